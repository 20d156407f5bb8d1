// The instances behind an Array and an ArrayBounded.

#pragma once

#include <limits>

#include "host/sdai/aggregates/array.h"
#include "host/sdai/aggregates/ordered_instance.h"

namespace KyDAI {

// Stores its members from position 0 and shifts indexes by the lower bound. The bounds are fixed
// when the instance is made, and setArray checks new content against them.
template <class T>
class KY_EXPORT Array<T>::ArrayInstance : public AggrOrdered::AggrOrderedInstance<T> {
public:
    explicit ArrayInstance(int lowerBound = 0, int upperBound = std::numeric_limits<int>::max())
        : m_lowerBound(lowerBound), m_upperBound(upperBound) {}

    // The kind tells an array from a list with the same members. A nil instance fails on its
    // members, and an ArrayBoundedInstance passes, since it shares this signature.
    static bool isClassOf(const AggrInstance& instance) noexcept {
        const AggrSignature found = instance.signature();
        return found.holds<T>() && found.kind == AggrType::Array;
    }

    KySharedPtr<Iterator> createIterator(Aggr* handle) final { return newIterator<Array>(handle); }
    KySharedPtr<ConstIterator> createConstIterator(const Aggr* handle) const final {
        return newConstIterator<Array>(handle);
    }

    // Always a plain ArrayInstance, even for a bounded array: members at 1 and 2 are found at 0
    // and 1 in the clone.
    Aggr* clone() const final { return this->cloneAs(new ArrayInstance); }

    int getLowerBound() const noexcept final { return m_lowerBound; }
    int getUpperBound() const noexcept final { return m_upperBound; }

    // Virtual, unlike the choice in clone(): copying a handle goes through here and so keeps the
    // bounds.
    AggrInstance* createEmptyInstance() const override { return new ArrayInstance; }
    AggrInstance* defaultInstance() const noexcept override { return Array::defaultInstance(); }
    AggrSignature signature() const noexcept final {
        return {AggrSignature::kMembers<T>, AggrType::Array};
    }

    // Runs before setArray swaps the content in, so a refusal leaves the old members. Bounds 1 and
    // 2 admit two members. The sum is done in 64 bits because the default bounds give 2147483647 +
    // 1, too much for an int.
    void checkArrayBeforeSet(const KyArray<T>& content) const final {
        if (content.size() > std::int64_t{m_upperBound} - m_lowerBound + 1)
            refuseHere(Refusals::kTooManyMembers, "checkArrayBeforeSet");
    }

    // With a lower bound of 1, index 2 is position 1. toExternalIndex() is the inverse, and the
    // two must change together.
    int toInternalIndex(int index) const final {
        if (index < m_lowerBound)
            refuseHere(Refusals::kBadIndex, "toInternalIndex");
        return index - m_lowerBound;
    }
    int toExternalIndex(int position) const final { return position + m_lowerBound; }

    // Of the members that the array holds, unset ones included. The lower bound if there are none.
    virtual int lastIndex() const {
        // With a lower bound of 1, two members give 2 and one gives 1. Without members, max()
        // turns the -1 into position 0.
        return toExternalIndex(std::max(this->getMemberCount() - 1, 0));
    }
    virtual int firstIndex() const { return m_lowerBound; }

    // Throws KyError_InvalidIndex if the array has not grown that far.
    bool unsetValueByIndex(int index) final {
        // The member is overwritten, not removed, so the count and the indexes of the others stay
        // as they are.
        this->m_members.at(this->checkedPosition(index)) = unsetValue<T>();
        return true;
    }

    int indexCheck(int index) const final { return index; }

private:
    [[noreturn]] static void refuseHere(Refusal refusal, const char* operation) {
        refuse(refusal, {"KyDAI::Array<", kSpelling<T>, ">::ArrayInstance::", operation});
    }

    int m_lowerBound;
    int m_upperBound;
};

// Adds the bounds as template arguments, so that each pair is a type of its own with its own nil
// instance.
template <class T, int lowerBound, int upperBound>
class KY_EXPORT ArrayBounded<T, lowerBound, upperBound>::ArrayBoundedInstance final
    : public Array<T>::ArrayInstance {
public:
    ArrayBoundedInstance() : Array<T>::ArrayInstance(lowerBound, upperBound) {}

    // The signature does not carry the bounds, so the type is recognised by the address of its nil
    // instance. That instance may name itself as the default too, hence the second test.
    static bool isClassOf(const Aggr::AggrInstance& instance) noexcept {
        return instance.defaultInstance() == ArrayBounded::defaultInstance() && !instance.isNil();
    }

    // Without this override, createEmpty() and copies would yield an array without these bounds.
    Aggr::AggrInstance* createEmptyInstance() const override { return new ArrayBoundedInstance; }
    Aggr::AggrInstance* defaultInstance() const noexcept override {
        return ArrayBounded::defaultInstance();
    }
};

} // namespace KyDAI

// The instance behind a List.

#pragma once

#include "host/sdai/aggregates/list.h"
#include "host/sdai/aggregates/ordered_instance.h"

namespace KyDAI {

template <class T>
class KY_EXPORT List<T>::ListInstance : public AggrOrdered::AggrOrderedInstance<T> {
public:
    // Goes by member type and kind alone, so the instances of typed lists and of lists of lists,
    // which share this signature, count as well.
    static bool isClassOf(const AggrInstance& instance) noexcept {
        const AggrSignature found = instance.signature();
        return found.holds<T>() && found.kind == AggrType::List;
    }

    // The iterator gets the handle, not this instance, so it goes on working when the handle
    // changes to another instance.
    KySharedPtr<Iterator> createIterator(Aggr* handle) override {
        return newIterator<List>(handle);
    }
    KySharedPtr<ConstIterator> createConstIterator(const Aggr* handle) const final {
        return newConstIterator<List>(handle);
    }

    int getLowerBound() const noexcept final { return 0; }
    // The count, not the last index. With three members indexCheck therefore admits 0 to 3:
    // reading 3 gives the unset value, and putting there appends.
    int getUpperBound() const noexcept final { return this->getMemberCount(); }

    AggrInstance* createEmptyInstance() const override { return new ListInstance; }
    AggrInstance* defaultInstance() const noexcept override { return List::defaultInstance(); }
    AggrSignature signature() const noexcept final {
        return {AggrSignature::kMembers<T>, AggrType::List};
    }

    // After the member at `index`, or at the end if that is the count.
    virtual void addByIndex(int index, const T& value) {
        // Has to come before the cast below: -1 would wrap round to position 0 and insert at the
        // front.
        if (!admitsAddingAt(index))
            refuseHere(Refusals::kBadIndex, "addByIndex");
        // In [a, b], index 0 gives position 1 and index 2 is cut from 3 to 2, the end. In an empty
        // list index 0 gives position 0.
        m_members.insertAt(std::min(static_cast<std::uint32_t>(index) + 1, m_members.size()),
                           value);
    }

    // The same with a new, nil row.
    virtual void addAggregateInstanceByIndex(int, Aggr*&) {
        refuseHere(Refusals::kNotOffered, "addAggregateInstanceByIndex");
    }

    virtual void removeByIndex(int index) {
        const std::uint32_t position = this->checkedPosition(index);
        // The index just past the last member is valid but has nothing to remove.
        if (position == m_members.size())
            return;
        // Copied out first and discarded last, so the array never holds a member that has been
        // discarded.
        const T removed = this->members()[position];
        m_members.removeAt(position);
        this->discard(removed);
    }

    // A value that does not convert is ignored without an exception, even if the index is bad. The
    // qualified call runs this class's addByIndex whatever a subclass overrides.
    void insertKyRxValueByIndex(int index, const KyRxValue& value) final {
        if (T converted = this->startValue(); value >> converted)
            ListInstance::addByIndex(index, converted);
    }

    // A list closes the gap instead of keeping an unset member, so later members move down by one.
    bool unsetValueByIndex(int index) final {
        removeByIndex(index);
        return true;
    }

protected:
    using AggrOrdered::AggrOrderedInstance<T>::m_members;

    bool admitsAddingAt(int index) const noexcept {
        return index >= 0 && index <= this->getMemberCount();
    }

private:
    [[noreturn]] static void refuseHere(Refusal refusal, const char* operation) {
        refuse(refusal, {"KyDAI::List<", kSpelling<T>, ">::ListInstance::", operation});
    }
};

} // namespace KyDAI

// What the instances of lists and arrays have in common: members that are reached by index.

#pragma once

#include "host/sdai/aggregates/aggr_instance.h"
#include "host/sdai/aggregates/nested_aggrs.h"

namespace KyDAI::AggrOrdered {

// A client's index goes through checkedPosition, which tests it against the bounds and turns it
// into a position. The array may be shorter than the bounds allow: places beyond its end read as
// unset, and putByIndex makes them when needed. Subclasses supply the bounds and, if indexes do
// not start at 0, the mapping.
template <class T>
class KY_EXPORT AggrOrderedInstance : public Aggr::AggrInstanceCommon<T>,
                                      public Aggr::OrderedLogic {
public:
    static bool isClassOf(const Aggr::AggrInstance& instance) noexcept {
        const AggrSignature found = instance.signature();
        return found.holds<T>() && (found.kind == AggrType::List || found.kind == AggrType::Array);
    }

    // Between an index as clients give it and a position among the members.
    virtual int toInternalIndex(int index) const { return index; }
    virtual int toExternalIndex(int position) const { return position; }

    // The unset value if the aggregate has not grown that far.
    const T& getByIndex(int index) const {
        // Static because a reference to it is returned.
        static const T kUnset = unsetValue<T>();
        const std::uint32_t position = checkedPosition(index);
        return position < m_members.size() ? m_members[position] : kUnset;
    }

    // By value, as it may be one of the members, and those may move.
    void putByIndex(int index, T value) {
        const std::uint32_t position = checkedPosition(index);
        // Never less than the present size, so nothing is cut off. With two members, putting at
        // position 4 gives a length of 5, and positions 2 and 3 become unset.
        const std::uint32_t length = std::max(m_members.size(), position + 1);
        if constexpr (std::is_same_v<T, Aggr*>) {
            kyResizeNestedAggrs(m_members, length, nullptr);
            // Deletes the row that was there, unless the same one is put back.
            kySetNestedAggr(m_members, position, value);
        } else {
            m_members.resize(length, unsetValue<T>());
            m_members[position] = std::move(value);
        }
    }

    Aggr::OrderedLogic* orderedLogic() noexcept final { return this; }

    KyRxValue getKyRxValueByIndex(int index) final {
        if constexpr (std::is_same_v<T, Select>) {
            const std::uint32_t position = checkedPosition(index);
            // A place that has not been made yet gives a null pointer, not an unset select.
            return position < m_members.size() ? &m_members[position] : nullptr;
        } else {
            return getByIndex(index);
        }
    }

    // A value that does not convert changes nothing and throws nothing. The index is only checked
    // after a conversion that worked.
    void putKyRxValueByIndex(int index, const KyRxValue& value) final {
        if (T converted = this->startValue(); value >> converted)
            putByIndex(index, std::move(converted));
    }

    void insertKyRxValueByIndex(int, const KyRxValue&) override {
        refuseHere(Refusals::kNotOffered, "insertKyRxValueByIndex");
    }

    // Both bounds are valid indexes. For a list the upper one is the count, one past the last
    // member.
    int indexCheck(int index) const override {
        if (index < this->getLowerBound() || index > this->getUpperBound())
            refuseHere(Refusals::kBadIndex, "indexCheck");
        return index;
    }

    // Only a list of lists can make a row; List2dInstance overrides this.
    void createAggrInstanceByIndex(int, Aggr*&) override {
        refuseHere(Refusals::kNotOffered, "createAggrInstanceByIndex");
    }

protected:
    using Aggr::AggrInstanceCommon<T>::m_members;

    // The result may lie at or beyond the end of m_members, so callers compare it with the size
    // before they read. The bounds apply to the client's index, so the check comes before the
    // mapping.
    std::uint32_t checkedPosition(int index) const {
        return static_cast<std::uint32_t>(toInternalIndex(AggrOrderedInstance::indexCheck(index)));
    }

private:
    [[noreturn]] static void refuseHere(Refusal refusal, const char* operation) {
        refuse(refusal,
               {"KyDAI::AggrOrdered::AggrOrderedInstance<", kSpelling<T>, ">::", operation});
    }
};

} // namespace KyDAI::AggrOrdered

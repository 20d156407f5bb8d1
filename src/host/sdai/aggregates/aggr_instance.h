// What a handle points at. See Aggr for ownership, threads and errors. An operation that is given
// a boxed value which does not convert does nothing, or answers false.

#pragma once

#include <algorithm>
#include <memory>
#include <type_traits>

#include "host/root/rx_value.h"
#include "host/sdai/aggregates/iterator.h"
#include "host/sdai/aggregates/refusals.h"
#include "host/sdai/values/equality.h"

namespace KyDAI {

// Enough to tell the class of an instance without dynamic_cast.
struct AggrSignature {
    enum class Members : std::uint8_t { Nil, Integers, Reals, Strings, References, Selects, Rows };

    template <class T>
    static constexpr Members kMembers = std::is_same_v<T, int>             ? Members::Integers
                                        : std::is_same_v<T, double>        ? Members::Reals
                                        : std::is_same_v<T, KyAnsiString>  ? Members::Strings
                                        : std::is_same_v<T, KyDAIObjectId> ? Members::References
                                        : std::is_same_v<T, Select>        ? Members::Selects
                                                                           : Members::Rows;

    Members members;
    AggrType kind;

    template <class T>
    bool holds() const noexcept {
        return members == kMembers<T>;
    }
};

// For the aggregate class A; see iterator_collection.h.
template <class A>
KY_EXPORT KySharedPtr<Iterator> newIterator(Aggr* handle);
template <class A>
KY_EXPORT KySharedPtr<ConstIterator> newConstIterator(const Aggr* handle);

// Access by index with boxed values, for lists and arrays.
class KY_EXPORT Aggr::OrderedLogic {
public:
    // A select is boxed as a pointer to the member, null at the count; all else as a copy.
    virtual KyRxValue getKyRxValueByIndex(int index) = 0;
    virtual void putKyRxValueByIndex(int index, const KyRxValue& value) = 0;

    // After the member at `index`.
    virtual void insertKyRxValueByIndex(int index, const KyRxValue& value) = 0;

    // A list removes the member; an array gives it the unset value.
    virtual bool unsetValueByIndex(int index) = 0;

    // Answers `index`. Only lists really check it.
    virtual int indexCheck(int index) const = 0;

    // Puts an empty row at `index` of a list of lists.
    virtual void createAggrInstanceByIndex(int index, Aggr*& created) = 0;

protected:
    ~OrderedLogic() = default;
};

// The same for sets. Each answers whether it has changed the set.
class KY_EXPORT Aggr::UnorderedLogic {
public:
    virtual bool addKyRxValue(const KyRxValue& value) = 0;
    virtual bool removeKyRxValue(const KyRxValue& value) = 0;

protected:
    ~UnorderedLogic() = default;
};

class KY_EXPORT Aggr::AggrInstance : public KyAllocated {
public:
    AggrInstance(const AggrInstance&) = delete;
    AggrInstance& operator=(const AggrInstance&) = delete;

    virtual KySharedPtr<Iterator> createIterator(Aggr* handle) = 0;
    virtual KySharedPtr<ConstIterator> createConstIterator(const Aggr* handle) const = 0;
    virtual const KyRxValueType& valueType() const noexcept = 0;

    // Does nothing if `other` is null or nil, or has members of another type.
    virtual void copyFrom(const AggrInstance* other) = 0;

    // By members alone: a list can equal an array or a set.
    virtual bool isEqualTo(const AggrInstance* other) const = 0;

    // A new handle with a copy of all members, which the caller deletes. That of an array is
    // indexed from 0 and has no bounds.
    virtual Aggr* clone() const = 0;

    virtual int getMemberCount() const noexcept = 0;
    virtual int getLowerBound() const noexcept = 0;
    virtual int getUpperBound() const noexcept = 0;
    virtual bool containsValue(const KyRxValue& value) const = 0;

    // Null if the instance is not of that kind.
    virtual OrderedLogic* orderedLogic() noexcept { return nullptr; }
    virtual UnorderedLogic* unorderedLogic() noexcept { return nullptr; }

    virtual AggrType aggrType() const noexcept { return signature().kind; }
    virtual ~AggrInstance() = default;

    // A new instance of this aggregate type, which the caller owns; and the type's nil instance.
    virtual AggrInstance* createEmptyInstance() const = 0;
    virtual AggrInstance* defaultInstance() const noexcept = 0;

    virtual AggrSignature signature() const noexcept = 0;

    // copyFrom without any refusal, for an empty instance that is to be a copy of `original`.
    virtual void fillFrom(const AggrInstance& original) = 0;

    bool isNil() const noexcept { return signature().members == AggrSignature::Members::Nil; }

    // Every class of instance has this, for Aggr::instance.
    static bool isClassOf(const AggrInstance&) noexcept { return true; }

protected:
    constexpr AggrInstance() = default;

    // A new handle that owns `instance`, which is freed if none can be made.
    static Aggr* newHandle(AggrInstance* instance) {
        Aggr handle(instance);
        return new Aggr(std::move(handle));
    }
};

template <class T>
class KY_EXPORT Aggr::AggrInstanceCommon : public AggrInstance {
public:
    ~AggrInstanceCommon() override {
        for (const T& member : members())
            discard(member);
    }

    static bool isClassOf(const AggrInstance& instance) noexcept {
        return instance.signature().holds<T>();
    }

    const KyArray<T>& members() const noexcept { return m_members; }
    KyArray<T>& writableMembers() noexcept { return m_members; }

    const KyRxValueType& valueType() const noexcept final {
        return KyRxValueType::Desc<T>::value();
    }
    int getMemberCount() const noexcept final { return static_cast<int>(m_members.size()); }

    void copyFrom(const AggrInstance* other) override {
        if (other && other != this && isClassOf(*other))
            setArray(membersOf(*other));
    }

    void fillFrom(const AggrInstance& original) override { copyFrom(&original); }

    bool isEqualTo(const AggrInstance* other) const override {
        return other && isClassOf(*other) &&
               std::ranges::equal(members(), membersOf(*other),
                                  [](const T& a, const T& b) { return isEqualValue(a, b); });
    }

    Aggr* clone() const override { return cloneAs(createEmptyInstance()); }

    bool containsValue(const KyRxValue& value) const final {
        T converted{};
        return value >> converted && contains(converted);
    }

    // Exactly: no tolerance for REALs, and a row only if it is that very one.
    virtual bool contains(const T& value) const {
        return std::ranges::find(m_members, value) != m_members.end();
    }

    virtual void checkArrayBeforeSet(const KyArray<T>&) const {}

    // False if the content is refused.
    virtual bool setArray(KyArray<T> content) {
        checkArrayBeforeSet(content);
        m_members.swap(content);
        return true;
    }

    // What a boxed value is converted into on its way to becoming a member.
    virtual T startValue() const { return unsetValue<T>(); }

protected:
    static const KyArray<T>& membersOf(const AggrInstance& instance) noexcept {
        return static_cast<const AggrInstanceCommon&>(instance).m_members;
    }

    // For a member that leaves the aggregate: rows are owned.
    static void discard([[maybe_unused]] const T& member) noexcept {
        if constexpr (std::is_same_v<T, Aggr*>)
            delete member;
    }

    Aggr* cloneAs(AggrInstance* empty) const {
        std::unique_ptr<AggrInstance> copy(empty);
        copy->fillFrom(*this);
        return newHandle(copy.release());
    }

    KyArray<T> m_members;
};

template <class Instance>
inline constexpr bool kIsCommonInstance = false;
template <class T>
inline constexpr bool kIsCommonInstance<Aggr::AggrInstanceCommon<T>> = true;

template <class Instance>
Instance& Aggr::checkedInstance() const {
    if (!Instance::isClassOf(*m_instance))
        refuse(Refusals::kNoInstance, {"KyDAI::Aggr::instance"});
    return static_cast<Instance&>(*m_instance);
}

template <class Instance>
auto* Aggr::instance() const {
    if constexpr (kIsCommonInstance<Instance>)
        return isNil() ? nullptr : &checkedInstance<Instance>().writableMembers();
    else
        return &checkedInstance<Instance>();
}

} // namespace KyDAI

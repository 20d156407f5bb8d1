// The iterators over the aggregate class A, whose members are T. See Iterator for what they do.

#pragma once

#include <string>

#include "host/sdai/aggregates/array_instance.h"
#include "host/sdai/aggregates/list_instance.h"
#include "host/sdai/aggregates/set_instance.h"

namespace KyDAI {
namespace IteratorImpl {

// What an iterator needs to know of its aggregate class: the kind, the spelling in exceptions, and
// the value that a conversion starts from.
template <class A>
struct Traits;

template <class T, AggrType aggrType>
struct PlainTraits {
    static constexpr AggrType kKind = aggrType;

    // For a list of int this gives "class KyDAI::List<int>", which then becomes part of the
    // function name in an exception.
    static std::string spelling() {
        const char* name = kKind == AggrType::List  ? "List"
                           : kKind == AggrType::Set ? "Set"
                                                    : "Array";
        return std::string("class KyDAI::") + name + '<' + kSpelling<T> + '>';
    }
    static T startValue() { return unsetValue<T>(); }
};

template <class T>
struct Traits<List<T>> : PlainTraits<T, AggrType::List> {};
template <class T>
struct Traits<Set<T>> : PlainTraits<T, AggrType::Set> {};
template <class T>
struct Traits<Array<T>> : PlainTraits<T, AggrType::Array> {};

template <class Provider>
struct Traits<ListTyped<Select, Provider>> {
    static constexpr AggrType kKind = AggrType::List;

    static std::string spelling() {
        return std::string("class KyDAI::ListTyped<class KyDAI::Select,class ") +
               Provider::kClassName + '>';
    }
    // A conversion for a typed list starts from an empty select that already carries the
    // Provider's type, not from the plain unset value.
    static Select startValue() { return Select(Provider::SchemaType()); }
};

// Moving and reading, which `Interface`, Iterator or ConstIterator, has in common with the other.
template <class Interface, class A, class T>
class Cursor : public Interface {
public:
    // Keeps only the pointer to the handle, so the handle must outlive the iterator.
    explicit Cursor(const Aggr* aggregate) noexcept : m_aggregate(aggregate) {}

    void beginning() final {
        m_isBeforeFirst = true;
        m_position = 0;
    }

    // From before the first, this only clears the flag, as m_position is already 0. With two
    // members, successive calls reach positions 0, 1 and 2 and answer true, true, false; further
    // calls stay at 2. On a nil aggregate nothing moves.
    bool next() final {
        if (!members())
            return false;
        if (!std::exchange(m_isBeforeFirst, false) && m_position < getMemberCount())
            ++m_position;
        return hasCurrentMember();
    }

    // At position 0 there is nothing to step to, so only the flag changes. From after the last of
    // three members, position 3 becomes 2 and the answer is true.
    bool previous() final {
        m_isBeforeFirst = m_isBeforeFirst || m_position == 0;
        if (!m_isBeforeFirst)
            --m_position;
        return !m_isBeforeFirst;
    }

    // Leaves m_isBeforeFirst alone, which is why a new iterator still needs one next() to get past
    // the last member. On a nil aggregate a writing iterator goes to position 0, a const one stays
    // where it is.
    void end() final {
        if (members() || kCanWrite)
            m_position = getMemberCount();
    }

    KyRxValue getCurrentMember() final {
        // Called for its check, before anything asks for a buffer of its own. A select is then
        // answered as a pointer into that buffer, which does not outlast a change that moves the
        // members.
        [[maybe_unused]] const T& shared = current("getCurrentMember");
        if constexpr (std::is_same_v<T, Select>)
            return &ownAtPosition();
        else if constexpr (kCanWrite)
            return ownAtPosition();
        else
            return shared; // Nothing is written, so threads can walk one aggregate side by side.
    }

    int getMemberCount() const final { return members() ? static_cast<int>(members()->size()) : 0; }
    // Compares with the count of the moment, so a member removed by other means can leave the
    // iterator without a current one.
    bool hasCurrentMember() const final {
        return !m_isBeforeFirst && m_position < getMemberCount();
    }
    const KyRxValueType& valueType() const final { return KyRxValueType::Desc<T>::value(); }

protected:
    // Null if the aggregate has become nil.
    KyArray<T>* members() const { return m_aggregate->instance<Aggr::AggrInstanceCommon<T>>(); }

    // Checks nothing: the aggregate must not be nil and m_position must be below the count. The
    // const access keeps a shared buffer shared.
    const T& atPosition() const {
        return std::as_const(*members())[static_cast<std::uint32_t>(m_position)];
    }

    // The same in a buffer that the aggregate shares with nobody.
    T& ownAtPosition() const { return (*members())[static_cast<std::uint32_t>(m_position)]; }

    // The check that must precede atPosition(). For a list of int the exception names
    // "KyDAI::IteratorCollection<class KyDAI::List<int>,int>::getCurrentMember".
    const T& current(const char* operation) const {
        if (!hasCurrentMember())
            refuse(Refusals::kNoCurrentMember,
                   {kCanWrite ? "KyDAI::IteratorCollection<" : "KyDAI::ConstIteratorCollection<",
                    Traits<A>::spelling(), ",", kSpelling<T>, ">::", operation});
        return atPosition();
    }

    const Aggr* m_aggregate;
    // Counts from 0 whatever the aggregate's lower bound, and equals the count after the last
    // member. It is 0 both before the first member and on it; m_isBeforeFirst tells the two apart.
    // Methods that use only m_position therefore treat a new iterator as if it stood on the first.
    int m_position = 0;

private:
    static constexpr bool kCanWrite = std::is_same_v<Interface, Iterator>;

    bool m_isBeforeFirst = true;
};

} // namespace IteratorImpl

template <class A, class T>
class ConstIteratorCollection final : public IteratorImpl::Cursor<ConstIterator, A, T> {
public:
    using IteratorImpl::Cursor<ConstIterator, A, T>::Cursor;
};

template <class A, class T>
class IteratorCollection final : public IteratorImpl::Cursor<Iterator, A, T> {
    using Cursor = IteratorImpl::Cursor<Iterator, A, T>;
    using Traits = IteratorImpl::Traits<A>;
    using Cursor::m_aggregate;
    using Cursor::m_position;

public:
    // Takes a handle that is not const, although the base stores it as const, because the methods
    // below change the aggregate through it.
    explicit IteratorCollection(Aggr* aggregate) noexcept : Cursor(aggregate) {}

    Aggr* createAggrInstanceAsCurrentMember() override {
        requireOffered(kHasRows, "createAggrInstanceAsCurrentMember");
        Aggr* created = nullptr;
        as<Aggr::AggrInstance>()->orderedLogic()->createAggrInstanceByIndex(m_position, created);
        return created;
    }

    Aggr* createAggrInstanceBeforeCurrentMember() override {
        requireOffered(kHasRows, "createAggrInstanceBeforeCurrentMember");
        // m_position stays as it is, so the iterator then stands on the new row: at position 2,
        // the row goes in after index 1 and becomes number 2, and the former current row becomes
        // number 3.
        return m_position == 0 ? nullptr : addRowAfter(m_position - 1);
    }

    Aggr* createAggrInstanceAfterCurrentMember() override {
        requireOffered(kHasRows, "createAggrInstanceAfterCurrentMember");
        return addRowAfter(m_position);
    }

    KyRxValue getCurrentMemberValue() override { return this->current("getCurrentMemberValue"); }

    void putCurrentMember(const KyRxValue& value) override {
        // The conversion and the checks for members run before the check for a set; this order
        // decides which exception a client gets when several apply.
        const T converted = processPasteValue(value);
        requireOffered(Traits::kKind != AggrType::Set, "putCurrentMember");
        // putByIndex takes an index as clients give it, so the lower bound is added: with a lower
        // bound of 1, position 0 is index 1.
        as<AggrOrdered::AggrOrderedInstance<T>>()->putByIndex(
            m_position + m_aggregate->getLowerBound(), converted);
    }

    void addBeforeCurrentMember(const KyRxValue& value) override {
        // At position 0 this passes -1, which the list refuses; the exception then leaves the
        // iterator where it was.
        addAfter(m_position - 1, value);
        // Follows the member that has just moved up. On b in [a, b], adding x gives [a, x, b], and
        // position 1 becomes 2, which is b again.
        this->next();
    }

    void addAfterCurrentMember(const KyRxValue& value) override { addAfter(m_position, value); }

    bool removeCurrentMember() override {
        requireOffered(Traits::kKind != AggrType::Array, "removeCurrentMember");
        bool removed = true;
        if constexpr (Traits::kKind == AggrType::Set) {
            // The count is tested first because atPosition() does not check. The member is copied,
            // since a reference into the array would not survive its own removal.
            removed = m_position < this->getMemberCount() &&
                      as<AggrUnordered::AggrUnorderedInstance<T>>()->remove(T(this->atPosition()));
        } else {
            as<typename List<T>::ListInstance>()->removeByIndex(m_position);
        }
        // Stepping back lets the following next() reach the member that closed the gap, so a loop
        // can remove as it goes. In the list [a, b, c], removing b at 1 leaves [a, c] and position
        // 0; next() then finds c.
        this->previous();
        return removed;
    }

private:
    static constexpr bool kHasRows = std::is_same_v<T, Aggr*>;

    template <class Instance>
    Instance* as() const {
        return m_aggregate->template instance<Instance>();
    }

    // Tested at run time, so every method compiles for every kind of aggregate and the unsuitable
    // ones throw. The cast to an instance class must come after this check.
    static void requireOffered(bool isOffered, const char* operation) {
        if (!isOffered)
            refuse(Refusals::kNotOfferedByIterator,
                   {"KyDAI::IteratorImpl::", operation, "<", Traits::spelling(), ",", kSpelling<T>,
                    ">::Impl"});
    }

    static T convert(const KyRxValue& value, const char* function) {
        T converted = Traits::startValue();
        if (!(value >> converted))
            refuse(Refusals::kWrongValue, {function});
        return converted;
    }

    // Converts before looking at the aggregate, so a wrong value is reported even for an empty
    // one. An iterator before the first member of a filled aggregate fails the last check.
    T processPasteValue(const KyRxValue& value) const {
        constexpr const char* kFunction = "KyDAI::IteratorImpl::processPasteValue";
        T converted = convert(value, kFunction);
        if (this->getMemberCount() == 0)
            refuse(Refusals::kEmpty, {kFunction});
        if (!this->hasCurrentMember())
            refuse(Refusals::kNoCurrentMember, {kFunction});
        return converted;
    }

    static T processPasteValueList(const KyRxValue& value) {
        constexpr const char* kFunction = "KyDAI::IteratorImpl::processPasteValueList";
        // Unlike in processPasteValue, the kind comes first: a set or an array is refused whatever
        // the value.
        if (Traits::kKind != AggrType::List)
            refuse(Refusals::kNotAList, {kFunction});
        return convert(value, kFunction);
    }

    void addAfter(int index, const KyRxValue& value) {
        const T converted = processPasteValueList(value);
        as<typename List<T>::ListInstance>()->addByIndex(index, converted);
    }

    // The caller gets a pointer to a row that the list owns, and must not delete it.
    Aggr* addRowAfter(int index) {
        Aggr* created = nullptr;
        as<typename List<T>::ListInstance>()->addAggregateInstanceByIndex(index, created);
        return created;
    }
};

// The member type comes from A::value_type, which a typed list inherits from its List.
template <class A>
KySharedPtr<Iterator> newIterator(Aggr* handle) {
    return KySharedPtr<Iterator>(new IteratorCollection<A, typename A::value_type>(handle));
}

template <class A>
KySharedPtr<ConstIterator> newConstIterator(const Aggr* handle) {
    return KySharedPtr<ConstIterator>(
        new ConstIteratorCollection<A, typename A::value_type>(handle));
}

} // namespace KyDAI

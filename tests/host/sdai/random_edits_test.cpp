// Seeded edits of an aggregate, each followed in a standard container. The container is edited
// second, so an edit that fails for want of memory has to leave the aggregate as it was.

#include <functional>
#include <random>
#include <set>

#include "support/failing_allocations.h"
#include "toy_schema.h"

namespace {

using namespace KyDAI;
using namespace toy;

// The member that stands for a number.
template <class T>
T memberFor(int number) {
    if constexpr (std::is_same_v<T, KyAnsiString>) {
        return KyAnsiString(std::to_string(number));
    } else if constexpr (std::is_same_v<T, Select>) {
        // Even numbers are held as integers and odd ones as text, 4 as an integer and 7 as a
        // string, so one aggregate mixes both forms.
        Select select(ValueProvider::SchemaType());
        number % 2 == 0 ? select.setInt32(number)
                        : select.setString(memberFor<KyAnsiString>(number));
        return select;
    } else {
        return number;
    }
}

// What all kinds have in common: an iterator with its expected place, and copies that share
// buffers.
template <class Handle, class Container>
class Editor {
public:
    // mt19937 gives a fixed sequence for a seed and pick() takes plain remainders, so the seed
    // named in a failure brings back the same edits.
    explicit Editor(unsigned seed) : m_random(seed) {
        m_handle.createEmpty();
        m_copy.createEmpty();
        m_iterator = m_handle.createIterator();
    }
    virtual ~Editor() = default;

    void step() {
        switch (pick(16)) {
        case 0:
            m_copy = m_handle;
            m_copied = m_expected;
            break;
        case 1:
            // The iterator is not told: its position stays, and may now lie beyond the count if
            // the copy is shorter.
            instanceOf(m_handle).copyFrom(&instanceOf(m_copy));
            m_expected = m_copied;
            break;
        case 2: {
            const std::unique_ptr<Aggr> clone(instanceOf(m_handle).clone());
            instanceOf(m_copy).copyFrom(&instanceOf(*clone));
            m_copied = m_expected;
            break;
        }
        case 3:
        case 4:
        case 5: EXPECT_EQ(m_iterator->next(), next()); break;
        case 6: EXPECT_EQ(m_iterator->previous(), previous()); break;
        case 7: jump(); break;
        default: edit();
        }
    }

    void check() const {
        ASSERT_EQ(contents(m_handle), m_expected);
        ASSERT_EQ(contents(m_copy), m_copied);
        ASSERT_EQ(m_handle.getMemberCount(), size());
        ASSERT_EQ(m_iterator->hasCurrentMember(), isOnMember());
        if (isOnMember()) {
            typename Handle::value_type current{};
            ASSERT_TRUE(m_iterator->getCurrentMemberValue() >> current);
            ASSERT_EQ(current, members(m_handle)[m_position]);
        }
    }

protected:
    virtual void edit() = 0;

    int pick(int choices) { return static_cast<int>(m_random() % choices); }
    int size() const { return static_cast<int>(m_expected.size()); }
    auto at(int index) { return std::next(m_expected.begin(), index); }
    bool isOnMember() const { return !m_isBeforeFirst && m_position < size(); }

    bool next() {
        // A fresh iterator has position 0 and the flag, so its first step clears the flag and
        // stays at 0. With two members the positions run 0, 1, 2 and then stay at 2, off the end.
        m_position += isOnMember();
        m_isBeforeFirst = false;
        return isOnMember();
    }

    bool previous() {
        // At the start the flag is set and the negated assignment returns false. Otherwise the
        // answer is true even if the step still lands beyond the members, as from 3 to 2 after the
        // count fell to 1.
        if (m_isBeforeFirst || m_position == 0)
            return !(m_isBeforeFirst = true);
        --m_position;
        return true;
    }

    // Runs `action`, which has to throw 470 exactly if `index` is outside 0 to the count.
    bool admits(int index, const std::function<void()>& action) {
        // The count itself is a valid index: a put there appends, and a removal there does
        // nothing. The caller changes the container after this returns.
        const bool isValid = index >= 0 && index <= size();
        EXPECT_THAT(refusalOf(action), testing::StartsWith(isValid ? "nothing" : "470"));
        return isValid;
    }

    void expectAddedAfter(int index, const typename Container::value_type& value) {
        // The index means add after it, capped at the end: with 3 members, 0 gives place 1, while
        // 2 and 3 both give place 3.
        m_expected.insert(at(std::min(index + 1, size())), value);
    }
    void expectPut(int index, const typename Container::value_type& value) {
        index == size() ? m_expected.push_back(value) : void(*at(index) = value);
    }
    void expectRemoved(int index) {
        if (index < size())
            m_expected.erase(at(index));
    }

    Handle m_handle;
    Container m_expected;
    KySharedPtr<Iterator> m_iterator;
    int m_position = 0;

private:
    static Container contents(const Handle& handle) {
        if constexpr (std::is_same_v<Handle, Table>) {
            return rowsOf(handle);
        } else {
            // For a set this container sorts and drops duplicates, so comparing it with the raw
            // members shows a wrong order or a repeated member.
            const Container all(members(handle).begin(), members(handle).end());
            EXPECT_TRUE(std::ranges::equal(all, members(handle))) << "out of order";
            return all;
        }
    }

    void jump() {
        const int where = pick(3);
        if (where == 0)
            m_iterator->end();
        else if (where == 1)
            m_iterator->beginning();
        else
            m_iterator = m_handle.createIterator();
        m_position = where == 0 ? size() : 0;
        // end() moves the position but does not clear the flag: an iterator before the first
        // member stays there until next(), which then finds itself at the count.
        m_isBeforeFirst = m_isBeforeFirst || where != 0;
    }

    std::mt19937 m_random;
    Handle m_copy;
    Container m_copied;
    bool m_isBeforeFirst = true;
};

template <class Handle, class T = typename Handle::value_type>
class ListEditor : public Editor<Handle, std::vector<T>> {
public:
    using ListEditor::Editor::Editor;

private:
    void edit() override {
        Handle& list = this->m_handle;
        Iterator& iterator = *this->m_iterator;
        Aggr::OrderedLogic& boxed = *instanceOf(list).orderedLogic();
        const int position = this->m_position;
        // From -1 to the count plus 1, one invalid index on either side.
        const int index = this->pick(this->size() + 3) - 1;

        // Often one of the list's own members, which the edit may move or free.
        const T fresh = memberFor<T>(this->pick(100));
        const int source = this->pick(2 * this->size() + 1);
        const T& value = source < this->size() ? members(list)[source] : fresh;
        // Taken before the edit, since value may refer into the list's buffer and be gone or
        // overwritten when the container is edited.
        const T copy = value;

        switch (this->pick(10)) {
        case 0:
            if (this->admits(index, [&] { list.putByIndex(index, value); }))
                this->expectPut(index, copy);
            break;
        case 1:
            if (this->admits(index, [&] { boxed.putKyRxValueByIndex(index, value); }))
                this->expectPut(index, copy);
            break;
        case 2:
            if (this->admits(index, [&] { list.addByIndex(index, value); }))
                this->expectAddedAfter(index, copy);
            break;
        case 3:
            if (this->admits(index, [&] { boxed.insertKyRxValueByIndex(index, value); }))
                this->expectAddedAfter(index, copy);
            break;
        case 4:
            if (this->admits(index, [&] { list.template removeByIndex<T>(index); }))
                this->expectRemoved(index);
            break;
        case 5:
            if (this->isOnMember()) {
                iterator.putCurrentMember(value);
                this->expectPut(position, copy);
            }
            break;
        case 6:
            // The position may exceed the count after copyFrom or createEmpty shortened the list;
            // that is when the refusal is due.
            if (this->admits(position, [&] { iterator.addAfterCurrentMember(value); }))
                this->expectAddedAfter(position, copy);
            break;
        case 7:
            if (this->admits(position - 1, [&] { iterator.addBeforeCurrentMember(value); })) {
                this->expectAddedAfter(position - 1, copy);
                // The new member took the iterator's position, so one step forward keeps it on the
                // member it was on: from 2 to 3.
                this->next();
            }
            break;
        case 8:
            if (this->admits(position, [&] { EXPECT_TRUE(iterator.removeCurrentMember()); })) {
                this->expectRemoved(position);
                // One step back, so that the following next() arrives at the member that came
                // after the removed one; from position 0 it goes before the first.
                this->previous();
            }
            break;
        default:
            if (index == 0) {
                list.createEmpty();
                this->m_expected.clear();
            }
        }
    }
};

template <class Handle, class T = typename Handle::value_type>
class SetEditor : public Editor<Handle, std::set<T>> {
public:
    using SetEditor::Editor::Editor;

private:
    void edit() override {
        Handle& set = this->m_handle;
        std::set<T>& expected = this->m_expected;
        Aggr::UnorderedLogic& boxed = *instanceOf(set).unorderedLogic();
        // Twenty values, -5 to 14, so that hits and misses are both frequent.
        const T value = memberFor<T>(this->pick(20) - 5);
        const bool isMember = expected.contains(value);
        EXPECT_EQ(instanceOf(set).containsValue(value), isMember);

        switch (this->pick(5)) {
        case 0:
            EXPECT_EQ(set.addOnce(value), !isMember);
            expected.insert(value);
            break;
        case 1:
            EXPECT_EQ(boxed.addKyRxValue(value), !isMember);
            expected.insert(value);
            break;
        case 2:
            EXPECT_EQ(boxed.removeKyRxValue(value), isMember);
            expected.erase(value);
            break;
        case 3:
            // The position decides, not whether the iterator has started: on a fresh iterator this
            // removes the first member.
            EXPECT_EQ(this->m_iterator->removeCurrentMember(), this->m_position < this->size());
            this->expectRemoved(this->m_position);
            this->previous();
            break;
        default:
            // Starts on the set's buffer; the insertion in front separates it and leaves an array
            // that may be out of order or hold value twice. setArray has to sort its own copy, not
            // the caller's, so value is still first afterwards.
            KyArray<T> unsorted = members(set);
            unsorted.insertAt(0, value);
            set.setArray(unsorted);
            EXPECT_EQ(std::as_const(unsorted)[0], value);
            expected.insert(value);
        }
    }
};

class TableEditor : public Editor<Table, std::vector<std::vector<int>>> {
public:
    using Editor::Editor;

private:
    void edit() override {
        auto& rows = *m_handle.instance<Table::List2dInstance>();
        const int index = pick(size() + 3) - 1;
        const int number = pick(100);
        Aggr* row = index >= 0 && index < size() ? members(m_handle)[index] : nullptr;

        switch (pick(12)) {
        case 0:
            // A created row reads as empty here, whether it replaces a row or, at the count, is
            // appended.
            if (admits(index, [&] { rows.createAggrInstanceByIndex(index, row); }))
                expectPut(index, {});
            break;
        case 1:
            if (admits(index, [&] { rows.addAggregateInstanceByIndex(index, row); }))
                expectAddedAfter(index, {});
            break;
        case 2:
            if (admits(index, [&] { rows.unsetValueByIndex(index); }))
                expectRemoved(index);
            break;
        case 3: {
            // The table takes over the row it is given, so it must be a separate object, and the
            // owner lets go only once the put was accepted; after a refusal the row is still
            // deleted here.
            std::unique_ptr<Aggr> given(instanceOf(make<List<int>>({number})).clone());
            if (admits(index, [&] { rows.putKyRxValueByIndex(index, given.get()); })) {
                std::ignore = given.release();
                expectPut(index, {number});
            }
            break;
        }
        case 4:
            // Puts a row where it already is, which must not delete it.
            if (row)
                m_handle.putByIndex(index, row);
            break;
        case 5: m_handle.setArray(members(m_handle)); break;
        case 6:
            if (admits(m_position, [&] { m_iterator->createAggrInstanceAsCurrentMember(); }))
                expectPut(m_position, {});
            break;
        case 7:
            if (admits(m_position, [&] { m_iterator->createAggrInstanceAfterCurrentMember(); }))
                expectAddedAfter(m_position, {});
            break;
        case 8:
            // At position 0 this returns null, where adding to a plain list refuses. Further on,
            // the iterator is not moved afterwards and so stands on the new row.
            if (m_position == 0)
                EXPECT_EQ(m_iterator->createAggrInstanceBeforeCurrentMember(), nullptr);
            else if (admits(m_position - 1,
                            [&] { m_iterator->createAggrInstanceBeforeCurrentMember(); }))
                expectAddedAfter(m_position - 1, {});
            break;
        case 9:
            if (admits(m_position, [&] { m_iterator->removeCurrentMember(); })) {
                expectRemoved(m_position);
                previous();
            }
            break;
        default:
            // Edits the row in place through its pointer. If the copy shared its rows, the number
            // would turn up there as well. A nil row has to be created before it takes a member.
            if (row) {
                if (row->isNil())
                    row->createEmpty();
                row->putByIndex(row->getMemberCount(), number);
                at(index)->push_back(number);
            }
        }
    }
};

template <class AnEditor>
void editAtRandom(AllocationWatch& watch, unsigned seed, int steps) {
    AnEditor editor(seed);
    for (int step = 0; step < steps; ++step) {
        // The check follows a step that failed as well, so a half-done edit is found at that step.
        watch.survives([&] { editor.step(); });
        editor.check();
        ASSERT_FALSE(testing::Test::HasFailure()) << "seed " << seed << ", step " << step;
    }
}

template <class AnEditor>
class RandomEdits : public testing::Test {
    // What is made once for the process must not count as a leak.
    void SetUp() override { memberFor<Select>(0); }
};

using Editors =
    testing::Types<ListEditor<List<double>>, ListEditor<List<KyAnsiString>>, ListEditor<ValueList>,
                   SetEditor<Set<int>>, SetEditor<ValueSet>, TableEditor>;
TYPED_TEST_SUITE(RandomEdits, Editors);

TYPED_TEST(RandomEdits, AgreeWithAStandardContainer) {
    AllocationWatch watch;
    for (unsigned seed = 0; seed < 20; ++seed)
        editAtRandom<TypeParam>(watch, seed, 500);
    EXPECT_EQ(watch.liveBlocks(), 0);
}

TYPED_TEST(RandomEdits, LeakNothingAndChangeNothingWhereverTheyFail) {
    std::size_t failures = 0;
    for (unsigned seed = 0; seed < 4; ++seed) {
        failures += failEachAllocation(
            [&](AllocationWatch& watch) { editAtRandom<TypeParam>(watch, seed, 80); });
    }
    // Guards against a run in which hardly an allocation was made to fail, which would pass
    // without testing much.
    EXPECT_GT(failures, 50U);
}

} // namespace

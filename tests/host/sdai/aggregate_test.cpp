// What random edits do not reach: nil, bounds, equality, copies and the texts of the refusals.

#include <bit>

#include "support/failing_allocations.h"
#include "toy_schema.h"

namespace {

using namespace KyDAI;
using namespace toy;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsNan;

const std::string kBadIndex = "470|Index invalid |";
const std::string kNotOffered = "270|Expression evaluation not supported |";

std::unique_ptr<Aggr> cloneOf(const Aggr& aggregate) {
    return std::unique_ptr<Aggr>(instanceOf(aggregate).clone());
}

std::pair<int, int> boundsOf(const Aggr& aggregate) {
    return {aggregate.getLowerBound(), aggregate.getUpperBound()};
}

// Takes one handle type through its states: nil, then empty after createEmpty(), then nil again
// after clear(). emptyBounds applies to the middle state alone; a nil handle has to report 0 and 0
// whatever its kind.
template <class Handle>
void expectNilThenEmpty(AggrType kind, std::pair<int, int> emptyBounds) {
    using T = typename Handle::value_type;
    SCOPED_TRACE(typeid(Handle).name());
    static_assert(sizeof(Handle) == sizeof(void*));

    Handle handle;
    // Kept by reference until the last line, which compares addresses: clear() has to bring the
    // handle back to this very instance and not to a new one.
    Aggr::AggrInstance& nil = instanceOf(handle);
    EXPECT_EQ(handle.aggrType(), kind);
    EXPECT_EQ(boundsOf(handle), std::pair(0, 0));
    EXPECT_FALSE(handle.createIterator() || handle.createConstIterator() || nil.containsValue(1));
    // A nil aggregate answers through both the ordered and the unordered logic, even for a kind
    // that lacks one of them once it is created. Through these, reading index 5 gives a void value
    // and adding returns false, with no refusal.
    EXPECT_TRUE(nil.orderedLogic()->getKyRxValueByIndex(5).isVoid());
    EXPECT_FALSE(nil.unorderedLogic()->addKyRxValue(1));
    EXPECT_TRUE(*cloneOf(handle) == Handle());
    EXPECT_EQ(handle.template instance<Aggr::AggrInstanceCommon<T>>(), nullptr);
    EXPECT_REFUSAL(members(handle), kNoInstance);
    EXPECT_REFUSAL(handle.template getByIndex<T>(0), kNoInstance);
    EXPECT_REFUSAL(handle.addOnce(T()), kNoInstance);

    EXPECT_TRUE(handle.createEmpty());
    EXPECT_TRUE(handle.empty() && !handle.isNil() && handle != Handle() && Handle() != handle);
    EXPECT_EQ(handle.aggrType(), kind);
    EXPECT_EQ(boundsOf(handle), emptyBounds);
    EXPECT_EQ(&instanceOf(handle).valueType(), &KyRxValueType::Desc<T>::value());
    EXPECT_EQ(instanceOf(handle).orderedLogic() == nullptr, kind == AggrType::Set);

    handle.clear();
    EXPECT_EQ(&instanceOf(handle), &nil);
}

TEST(Aggregates, StartNilWhichIsNotEmpty) {
    expectNilThenEmpty<List<KyAnsiString>>(AggrType::List, {0, 0});
    expectNilThenEmpty<Table>(AggrType::List, {0, 0});
    expectNilThenEmpty<ValueList>(AggrType::List, {0, 0});
    expectNilThenEmpty<Set<KyDAIObjectId>>(AggrType::Set, {0, -1});
    expectNilThenEmpty<ValueSet>(AggrType::Set, {0, -1});
    expectNilThenEmpty<Pair>(AggrType::Array, {1, 2});
}

TEST(Aggregates, RefuseAccessAsAnotherKindAndIgnoreAForeignSource) {
    auto list = make<List<int>>({1, 2});
    auto set = make<Set<int>>({3});
    EXPECT_REFUSAL(list.instance<Aggr::AggrInstanceCommon<double>>(), kNoInstance);
    EXPECT_REFUSAL(list.instance<Array<double>::ArrayInstance>(), kNoInstance);
    EXPECT_REFUSAL(list.Aggr::setArray<double>({1.0}), kNoInstance);
    EXPECT_REFUSAL(list.addOnce(1), kNoInstance);
    EXPECT_REFUSAL(set.getByIndex<int>(0), kNoInstance);
    EXPECT_REFUSAL(make<Pair>({1.0}).removeByIndex<double>(1), kNoInstance);

    KyArray<KyArray<int>> rows;
    EXPECT_REFUSAL(appendInnerArray(&set, rows), kNoInstance);

    // A source that does not fit is passed over without an exception, and the list keeps 1 and 2.
    // What has to fit is the element type and not the kind: further down a set of int takes a list
    // of int, where 2, 1, 2 becomes 1, 2.
    instanceOf(list).copyFrom(nullptr);
    instanceOf(list).copyFrom(List<int>::defaultInstance());
    instanceOf(list).copyFrom(&instanceOf(make<List<double>>({5.0})));
    EXPECT_THAT(members(list), ElementsAre(1, 2));
    instanceOf(set).copyFrom(&instanceOf(make<List<int>>({2, 1, 2})));
    EXPECT_THAT(members(set), ElementsAre(1, 2));

    Table table = makeTable({{1}});
    // Both tables hold their members as Aggr*, so the element type alone cannot tell them apart.
    // The rows here are lists of double, and that has to be enough for the table of int to ignore
    // the source.
    auto reals = make<List2d<List<double>>>({});
    Aggr* row = nullptr;
    instanceOf(reals).orderedLogic()->createAggrInstanceByIndex(0, row);
    row->putByIndex(0, 2.5);
    instanceOf(table).copyFrom(&instanceOf(reals));
    EXPECT_THAT(rowsOf(table), ElementsAre(ElementsAre(1)));
}

TEST(Aggregates, AreEqualByMembersAndRealsWithinTheTolerance) {
    // The tolerance lies between 5e-11 and 2e-10. An unset double is a NaN and two infinities have
    // a NaN as their difference, so a plain comparison of differences would deny the last two
    // rows.
    const struct {
        KyArray<double> a, b;
        bool equal;
    } cases[] = {
        {{1.0}, {1.0 + 5e-11}, true},         {{1.0}, {1.0 + 2e-10}, false},
        {{1.0}, {1.0, 2.0}, false},           {{unsetDouble}, {3.0}, false},
        {{unsetDouble}, {unsetDouble}, true}, {{HUGE_VAL}, {HUGE_VAL}, true},
    };
    for (const auto& [a, b, equal] : cases) {
        EXPECT_EQ(make<List<double>>(a) == make<Pair>(b), equal) << a[0] << ' ' << b[0];
        EXPECT_EQ(make<Pair>(b) == make<List<double>>(a), equal) << a[0] << ' ' << b[0];
    }
    EXPECT_FALSE(make<List<int>>({1}) == make<List<double>>({1.0}));
    // A set keeps its members sorted, so 2, 1 is held as 1, 2. Members are compared by place,
    // which makes the list 1, 2 equal to it and the list 2, 1 not.
    EXPECT_TRUE(make<ValueList>({count(1), count(2)}) == make<ValueSet>({count(2), count(1)}));
    EXPECT_FALSE(make<ValueList>({count(2), count(1)}) == make<ValueSet>({count(2), count(1)}));

    const auto reals = make<List<double>>({1.0, unsetDouble});
    EXPECT_TRUE(instanceOf(reals).containsValue(1.0));
    // Lookup is stricter than equality: a real 5e-11 away, which == accepts, is not found, nor is
    // the unset value although the list holds one, and text is not converted to a number.
    for (const KyRxValue& absent : {KyRxValue(1.0 + 5e-11), KyRxValue(unsetDouble), KyRxValue("1")})
        EXPECT_FALSE(instanceOf(reals).containsValue(absent));
}

template <class Handle>
void expectListRefusals(const std::string& spelling) {
    using T = typename Handle::value_type;
    const std::string ordered = "KyDAI::AggrOrdered::AggrOrderedInstance<" + spelling + ">::";
    const std::string own = "KyDAI::List<" + spelling + ">::ListInstance::";

    auto handle = make<Handle>({});
    auto& list = *handle.template instance<typename List<T>::ListInstance>();
    // With an empty list 0 is the one valid index, being the count, so -1 and 1 are its nearest
    // invalid neighbours.
    for (const int index : {-1, 1}) {
        EXPECT_REFUSAL(list.getKyRxValueByIndex(index), kBadIndex + ordered + "indexCheck");
        EXPECT_REFUSAL(list.putByIndex(index, T()), kBadIndex + ordered + "indexCheck");
        EXPECT_REFUSAL(list.unsetValueByIndex(index), kBadIndex + ordered + "indexCheck");
        EXPECT_REFUSAL(list.addByIndex(index, list.startValue()), kBadIndex + own + "addByIndex");
    }
    if constexpr (!std::is_same_v<T, Aggr*>) {
        Aggr* created = nullptr;
        EXPECT_REFUSAL(list.addAggregateInstanceByIndex(0, created),
                       kNotOffered + own + "addAggregateInstanceByIndex");
        EXPECT_REFUSAL(list.createAggrInstanceByIndex(0, created),
                       kNotOffered + ordered + "createAggrInstanceByIndex");
    }
    // A void value is ignored before the index is looked at, so 9 is not refused although the list
    // is empty.
    list.putKyRxValueByIndex(9, KyRxValue());
    list.insertKyRxValueByIndex(9, KyRxValue());
    EXPECT_TRUE(handle.empty());
}

TEST(Lists, NameTheFunctionThatRefuses) {
    expectListRefusals<List<int>>("int");
    expectListRefusals<List<double>>("double");
    expectListRefusals<List<KyAnsiString>>("class KyAnsiString");
    expectListRefusals<List<KyDAIObjectId>>("class KyDAIObjectId");
    expectListRefusals<ValueList>("class KyDAI::Select");
    expectListRefusals<Table>("class KyDAI::Aggr *");
}

TEST(Lists, ReadTheUnsetValueAtTheirCount) {
    const auto boxedAtCount = [](const Aggr& list) {
        return instanceOf(list).orderedLogic()->getKyRxValueByIndex(list.getMemberCount());
    };
    EXPECT_EQ(make<List<int>>({1}).getByIndex<int>(1), 0x7FFFFFFF);
    // Compared as bits, because a NaN is unequal to itself. getIf points into the temporary value,
    // so it has to be read within the same expression.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(*boxedAtCount(make<List<double>>({})).getIf<double>()),
              0x7FF0000000000001U);
    EXPECT_EQ(*boxedAtCount(make<List<KyAnsiString>>({})).getIf<KyAnsiString>(), "\xFF");
    EXPECT_EQ(*boxedAtCount(makeTable({{1}})).getIf<Aggr*>(), nullptr);
    EXPECT_EQ(*boxedAtCount(make<ValueList>({count(1)})).getIf<Select*>(), nullptr);
}

TEST(Arrays, KeepToTheirBounds) {
    const std::string ordered = "KyDAI::AggrOrdered::AggrOrderedInstance<double>::";
    const std::string own = "KyDAI::Array<double>::ArrayInstance::";
    auto pair = make<Pair>({});
    auto& array = *pair.instance<Array<double>::ArrayInstance>();
    // The last index is 1 before anything is put and moves to 2 with the put at 2, which fills the
    // skipped place 1 with the unset value.
    EXPECT_EQ(std::pair(array.firstIndex(), array.lastIndex()), std::pair(1, 1));
    EXPECT_THAT(pair.getByIndex<double>(2), IsNan());
    EXPECT_THROW(array.unsetValueByIndex(1), KyError_InvalidIndex);

    pair.putByIndex(2, 5.0);
    EXPECT_THAT(members(pair), ElementsAre(IsNan(), 5.0));
    EXPECT_EQ(std::pair(array.firstIndex(), array.lastIndex()), std::pair(1, 2));
    array.putKyRxValueByIndex(1, 4.0);
    EXPECT_TRUE(array.unsetValueByIndex(2));

    // Called on the array's instance, indexCheck lets 7 through, beyond the bounds 1 to 2, while
    // putByIndex is refused by the check in the ordered base.
    EXPECT_EQ(array.indexCheck(7), 7);
    EXPECT_REFUSAL(pair.putByIndex(0, 1.0), kBadIndex + ordered + "indexCheck");
    EXPECT_REFUSAL(pair.putByIndex(3, 1.0), kBadIndex + ordered + "indexCheck");
    EXPECT_REFUSAL(array.toInternalIndex(0), kBadIndex + own + "toInternalIndex");
    EXPECT_REFUSAL(array.insertKyRxValueByIndex(1, 1.0),
                   kNotOffered + ordered + "insertKyRxValueByIndex");
    EXPECT_REFUSAL(pair.setArray({1, 2, 3}),
                   "1000|Underlying system error|" + own + "checkArrayBeforeSet");
    EXPECT_THAT(members(pair), ElementsAre(4.0, IsNan()));

    EXPECT_EQ(boundsOf(Pair(pair)), std::pair(1, 2));
    // A clone drops the declared bounds and reports 0 to 0x7FFFFFFF. It still equals its source,
    // since equality goes by members.
    EXPECT_EQ(boundsOf(*cloneOf(pair)), std::pair(0, 0x7FFFFFFF));
    EXPECT_TRUE(*cloneOf(pair) == pair);
}

TEST(Sets, ARefusedValueCostsNoCopy) {
    auto set = make<Set<int>>({3, -5});
    // A second owner of the buffer: an edit that wrote would first have to move the set to a
    // buffer of its own, so an unchanged address shows that nothing was copied.
    const KyArray<int> sharer = members(set);
    EXPECT_FALSE(set.addOnce(3));
    EXPECT_FALSE(instanceOf(set).unorderedLogic()->removeKyRxValue(4));
    EXPECT_FALSE(instanceOf(set).unorderedLogic()->addKyRxValue("4"));
    EXPECT_EQ(members(set).data(), sharer.data());
    EXPECT_EQ(boundsOf(set), std::pair(0, 2));
}

TEST(SelectAggregates, SilentlyRefuseAnotherSelectType) {
    const Select foreign = count(9, "measure");
    auto list = make<ValueList>({count(1)});
    auto set = make<ValueSet>({count(1)});

    // Index 99 is far beyond the count, yet nothing is thrown, because the select's type is looked
    // at first.
    list.addByIndex(99, foreign);
    EXPECT_FALSE(list.setArray({count(2), foreign}) || set.setArray({foreign}));
    EXPECT_FALSE(set.addOnce(foreign));
    EXPECT_THAT(members(list), ElementsAre(count(1)));
    EXPECT_THAT(members(set), ElementsAre(count(1)));

    // Boxed, it is converted to the aggregate's type.
    EXPECT_TRUE(instanceOf(set).unorderedLogic()->addKyRxValue(foreign));
    EXPECT_TRUE(instanceOf(set).containsValue(foreign));
    EXPECT_EQ(members(set).last().getSchemaType(), ValueProvider::SchemaType());

    // Index 1 is the count, so this appends. Unlike addByIndex, putting does not turn away the
    // select's type, and the clone and the copy below keep the foreign one.
    list.putByIndex(1, foreign);
    EXPECT_THAT(*cloneOf(list)->getArray<Select>(), ElementsAre(count(1), foreign));
    EXPECT_THAT(members(ValueList(list)), ElementsAre(count(1), foreign));

    Select scratch = foreign;
    // Emptying also rids the select of its foreign type, or addOnce would still refuse it.
    ValueSet::emptyValue(scratch);
    EXPECT_TRUE(!scratch.exists() && set.addOnce(scratch) && !set.addOnce(scratch));
}

TEST(SelectAggregates, BoxAPointerIntoABufferOfTheirOwn) {
    const KyArray<Select> source{count(1), count(2)};
    // The list begins on the source's buffer. Boxing the pointer has to separate the two, or
    // setInt32 would write 7 into the source as well.
    auto list = make<ValueList>(source);
    (*instanceOf(list).orderedLogic()->getKyRxValueByIndex(1).getIf<Select*>())->setInt32(7);
    EXPECT_THAT(members(list), ElementsAre(count(1), count(7)));
    EXPECT_THAT(source, ElementsAre(count(1), count(2)));
}

// A plain list of rows would share them with its copies.
static_assert(!std::is_default_constructible_v<List<Aggr*>>);

TEST(ListsOfLists, ReadNullAndNilRowsAsEmptyAndCopyOnlyTheNilOnes) {
    Table table = makeTable({{1, 2}});
    Aggr* nil = nullptr;
    // Adding after row 0 gives a nil row at 1, and the put at 2, the count, appends a null, so the
    // table reads 1, 2; nil; null.
    table.instance<Table::List2dInstance>()->addAggregateInstanceByIndex(0, nil);
    table.putByIndex<Aggr*>(2, nullptr);
    EXPECT_TRUE(nil->isNil());

    KyArray<KyArray<int>> rows{{7}};
    EXPECT_TRUE(Table().getArrays(rows) && table.getArrays(rows));
    EXPECT_THAT(rows, ElementsAre(ElementsAre(7), ElementsAre(1, 2), IsEmpty(), IsEmpty()));

    const Table copy = table;
    EXPECT_TRUE(copy == makeTable({{1, 2}, {}}));
    EXPECT_TRUE(instanceOf(table).containsValue(nil));
    // Rows are looked up by address: the copy's first row has the same members but is another
    // object.
    EXPECT_FALSE(instanceOf(table).containsValue(members(copy)[0]));
    EXPECT_FALSE(table == makeTable({{1, 2}, {}, {}}));
    EXPECT_FALSE(makeTable({}) == make<List2d<List<double>>>({}));
}

TEST(ListsOfLists, NameTheFunctionThatRefuses) {
    const std::string own =
        "KyDAI::List2d<class KyDAI::List<class KyDAIObjectId> >::List2dInstance::";
    using Net = List2d<List<KyDAIObjectId>>;
    const auto net = make<Net>({});
    auto& rows = *net.instance<Net::List2dInstance>();
    Aggr* created = nullptr;
    EXPECT_REFUSAL(rows.addAggregateInstanceByIndex(1, created),
                   kBadIndex + own + "addAggregateInstanceByIndex");
    EXPECT_REFUSAL(rows.createAggrInstanceByIndex(1, created),
                   kBadIndex +
                       "KyDAI::AggrOrdered::AggrOrderedInstance<class KyDAI::Aggr *>::indexCheck");
    EXPECT_REFUSAL(rows.addByIndex(0, List<KyDAIObjectId>()), kNotOffered + own + "addByIndex");
    EXPECT_TRUE(net.empty() && !created);
}

TEST(ListsOfLists, RowsThatAreCutOffAreDeleted) {
    const Table table = makeTable({{1}, {2}, {3}});
    KyArray<Aggr*>& rows = *table.instance<Aggr::AggrInstanceCommon<Aggr*>>();
    EXPECT_THROW(kySetNestedAggr(rows, 3, nullptr), KyError_InvalidIndex);

    // Started after the table is built, so that blocks freed from here on count as negative: the
    // rows 2 and 3 give back three each.
    const AllocationWatch watch;
    kyResizeNestedAggrs(rows, 1, nullptr);
    EXPECT_EQ(watch.liveBlocks(), -6) << "two handles, instances and buffers";
    EXPECT_THAT(rowsOf(table), ElementsAre(ElementsAre(1)));
}

TEST(Aggregates, ABoxedPointerConvertsToTheMembers) {
    auto set = make<Set<int>>({2, 1});
    List<int> nil;
    Table table = makeTable({{1}, {2, 3}});
    Aggr* plain = nullptr;
    KyArray<int> integers;
    KyArray<double> reals;
    KyArray<KyArray<int>> rows;
    Table copy;

    EXPECT_TRUE(KyRxValue(&set) >> plain && plain == &set);
    EXPECT_TRUE(KyRxValue(&set) >> integers && integers == members(set));
    EXPECT_TRUE(KyRxValue(&nil) >> integers && integers.empty());
    EXPECT_FALSE(KyRxValue(&set) >> reals || KyRxValue(static_cast<Table*>(nullptr)) >> rows);
    EXPECT_TRUE(KyRxValue(&table) >> rows && KyRxValue(&table) >> copy);
    EXPECT_THAT(rows, ElementsAre(ElementsAre(1), ElementsAre(2, 3)));
    EXPECT_TRUE(copy == table && members(copy)[0] != members(table)[0]);
}

} // namespace

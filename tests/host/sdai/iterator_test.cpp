// What random edits do not reach: the refusals, their order, and arrays.

#include "toy_schema.h"

namespace {

using namespace KyDAI;
using namespace toy;
using testing::ElementsAre;

const std::string kNoMember = "460|Current member is not defined|";
const std::string kPaste = "KyDAI::IteratorImpl::processPasteValue";

std::string notOffered(const std::string& operation, const std::string& arguments) {
    return "270|Expression evaluation not supported|KyDAI::IteratorImpl::" + operation + '<' +
           arguments + ">::Impl";
}

// An iterator over an empty aggregate has no current member, so reading it refuses and the text
// shows the class with its arguments. ofConst is for a constant iterator whose class is spelled
// otherwise, here that of ValueList.
void expectSpelling(Aggr&& aggregate, const std::string& arguments, std::string ofConst = "") {
    ofConst = ofConst.empty() ? arguments : ofConst;
    aggregate.createEmpty();
    const auto member = aggregate.createIterator();
    const std::string own = kNoMember + "KyDAI::IteratorCollection<" + arguments + ">::";
    EXPECT_REFUSAL(member->getCurrentMember(), own + "getCurrentMember");
    EXPECT_REFUSAL(member->getCurrentMemberValue(), own + "getCurrentMemberValue");
    EXPECT_REFUSAL(aggregate.createConstIterator()->getCurrentMember(),
                   kNoMember + "KyDAI::ConstIteratorCollection<" + ofConst + ">::getCurrentMember");

    // A list of rows can create rows, so the refusals below do not apply to it.
    if (member->valueType() == KyRxValueType::Desc<Aggr*>::value())
        return;
    EXPECT_REFUSAL(member->createAggrInstanceAsCurrentMember(),
                   notOffered("createAggrInstanceAsCurrentMember", arguments));
    EXPECT_REFUSAL(member->createAggrInstanceBeforeCurrentMember(),
                   notOffered("createAggrInstanceBeforeCurrentMember", arguments));
    EXPECT_REFUSAL(member->createAggrInstanceAfterCurrentMember(),
                   notOffered("createAggrInstanceAfterCurrentMember", arguments));
}

TEST(Iterators, SpellTheirClassInRefusals) {
    expectSpelling(Pair(), "class KyDAI::Array<double>,double");
    expectSpelling(List<int>(), "class KyDAI::List<int>,int");
    expectSpelling(List<KyAnsiString>(),
                   "class KyDAI::List<class KyAnsiString>,class KyAnsiString");
    expectSpelling(Table(), "class KyDAI::List<class KyDAI::Aggr *>,class KyDAI::Aggr *");
    expectSpelling(Set<KyDAIObjectId>(),
                   "class KyDAI::Set<class KyDAIObjectId>,class KyDAIObjectId");
    expectSpelling(ValueSet(), "class KyDAI::Set<class KyDAI::Select>,class KyDAI::Select");
    expectSpelling(
        ValueList(),
        "class KyDAI::ListTyped<class KyDAI::Select,class toy::ValueProvider>,class KyDAI::Select",
        "class KyDAI::List<class KyDAI::Select>,class KyDAI::Select");
}

// Each step cures the complaint that came first and so brings up the next: text for an int, then
// an empty set, then an iterator before the first member, and last a set, which offers no
// replacement at all.
TEST(Iterators, PuttingChecksTheValueThenTheCountThenThePositionThenTheKind) {
    auto set = make<Set<int>>({});
    const auto member = set.createIterator();
    EXPECT_REFUSAL(member->putCurrentMember("one"), "440|Value type invalid |" + kPaste);
    EXPECT_REFUSAL(member->putCurrentMember(1), "400|Aggregate instance is empty|" + kPaste);
    set.addOnce(5);
    EXPECT_REFUSAL(member->putCurrentMember(1), kNoMember + kPaste);
    member->next();
    EXPECT_REFUSAL(member->putCurrentMember(1),
                   notOffered("putCurrentMember", "class KyDAI::Set<int>,int"));
}

TEST(Iterators, OnlyListsTakeInsertions) {
    auto set = make<Set<int>>({1});
    auto pair = make<Pair>({1.0});
    auto list = make<List<int>>({1});
    const std::string notAList = "390|The aggregate instance is not a list|" + kPaste + "List";
    // The value is wrong as well, but the kind of aggregate is checked first; for a list the value
    // comes next and the index last.
    EXPECT_REFUSAL(set.createIterator()->addAfterCurrentMember("one"), notAList);
    EXPECT_REFUSAL(pair.createIterator()->addBeforeCurrentMember(1.0), notAList);
    EXPECT_REFUSAL(list.createIterator()->addBeforeCurrentMember("one"),
                   "440|Value type invalid |" + kPaste + "List");
    // A new iterator stands before the first member, at position 0, so the index to add after is
    // -1.
    EXPECT_REFUSAL(list.createIterator()->addBeforeCurrentMember(1),
                   "470|Index invalid |KyDAI::List<int>::ListInstance::addByIndex");
}

TEST(Iterators, ReplaceButDoNotRemoveTheMembersOfAnArray) {
    auto pair = make<Pair>({1.0, 2.0});
    const auto member = pair.createIterator();
    while (member->next())
        member->putCurrentMember(*member->getCurrentMember().getIf<double>() * 10);
    // The loop ran past the end; one step back gives a current member, so that the refusal is
    // about the kind and not the position.
    member->previous();
    EXPECT_REFUSAL(member->removeCurrentMember(),
                   notOffered("removeCurrentMember", "class KyDAI::Array<double>,double"));
    EXPECT_THAT(members(pair), ElementsAre(10.0, 20.0));
}

TEST(Iterators, GiveASelectAsAPointerOrAsACopy) {
    const KyArray<Select> source{count(1)};
    auto list = make<ValueList>(source);
    const auto member = list.createIterator();
    member->next();
    // Taking the copy leaves the list on the source's buffer, whereas the pointer from
    // getCurrentMember is open to writing and has to separate them first. Otherwise the 2 set
    // below would reach the source too.
    const KyRxValue copy = member->getCurrentMemberValue();
    EXPECT_EQ(members(list).data(), source.data());

    (*member->getCurrentMember().getIf<Select*>())->setInt32(2);
    EXPECT_EQ(members(list)[0], count(2));
    EXPECT_EQ(source[0], count(1));
    EXPECT_EQ(*copy.getIf<Select>(), count(1));
}

TEST(Iterators, SurviveTheirAggregateBecomingNil) {
    Table table = makeTable({{1}, {2}});
    const auto writer = table.createIterator();
    const auto reader = table.createConstIterator();
    // Both iterators now stand on the second row, a position that clear() leaves without a row.
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(writer->next() && reader->next());
    table.clear();

    EXPECT_FALSE(writer->next() || reader->next() || writer->hasCurrentMember());
    // On a nil table, creating in place of the current row answers null, while creating after it
    // or removing refuses.
    EXPECT_EQ(writer->createAggrInstanceAsCurrentMember(), nullptr);
    EXPECT_REFUSAL(writer->createAggrInstanceAfterCurrentMember(), kNoInstance);
    EXPECT_REFUSAL(writer->removeCurrentMember(), kNoInstance);

    // Only the one that can write is taken back to the start.
    writer->end();
    reader->end();
    EXPECT_FALSE(writer->previous());
    // The reader still has a place above the start to step back from, although no row is left.
    EXPECT_TRUE(reader->previous());

    auto set = make<Set<int>>({1});
    const auto member = set.createIterator();
    set.clear();
    // On a nil set this is a plain false, not the refusal that the table gives.
    EXPECT_FALSE(member->removeCurrentMember());
}

} // namespace

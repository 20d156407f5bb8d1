#include <gmock/gmock.h>

#include <atomic>
#include <latch>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "host/root/class_registry.h"
#include "host/root/rx_property.h"
#include "support/fails_with.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Stands in for a module: it makes a member for each name, and keeps them all. "!" throws, once.
struct Maker {
    std::vector<std::string> names;
    std::vector<KyRxMemberPtr> made = {};

    static void build(KyRxMemberCollectionBuilder& builder, void* data) {
        Maker& maker = *static_cast<Maker*>(data);
        for (const std::string& name : std::vector(maker.names)) {
            if (name == "!" && std::erase(maker.names, name))
                throw std::runtime_error("no more members");
            const KyRxMemberPtr member = KyRxObjectImpl<KyRxProperty>::createObject();
            member->init(name.c_str(), &KyRxValueType::Desc<int>::value(), builder.owner());
            maker.made.push_back(member);
            builder.add(member.get());
        }
    }
    void attachTo(KyRxClass& rxClass) { kyrxSetMemberConstructor(&rxClass, build, this); }
};

std::vector<std::string> namesOf(const auto& members) {
    std::vector<std::string> names;
    for (const KyRxMember* member : members)
        names.emplace_back(KyAnsiString(member->name()).view());
    return names;
}

TEST(Members, AreBuiltOnTheFirstRequestAndKept) {
    KyRxClass base(u"Base", KyRxObject::desc());
    KyRxClass middle(u"Middle", &base);
    KyRxClass leaf(u"Leaf", &middle);
    Maker ofBase{{"a", "b"}};
    Maker ofLeaf{{"c", "a"}};
    ofBase.attachTo(base);
    ofLeaf.attachTo(leaf);
    EXPECT_THAT(ofLeaf.made, IsEmpty());

    EXPECT_THAT(namesOf(leaf.members()), ElementsAre("c", "a"));
    EXPECT_THAT(ofBase.made, IsEmpty());
    EXPECT_THAT(namesOf(kyrxAllMembers(&leaf)), ElementsAre("a", "b", "c", "a"));
    EXPECT_EQ(ofLeaf.made.size(), 2u);

    EXPECT_EQ(kyrxFindMember(&leaf, u"a")->owner(), &leaf);
    EXPECT_EQ(kyrxFindMember(&leaf, u"b")->owner(), &base);
    EXPECT_EQ(kyrxFindMember(&middle, u"c"), nullptr);
    EXPECT_THAT(kyrxAllMembers(nullptr), IsEmpty());
}

TEST(Members, OfABuilderThatThrewAreDiscarded) {
    KyRxClass rxClass(u"Class", nullptr);
    Maker maker{{"a", "!", "b"}};
    maker.attachTo(rxClass);
    EXPECT_THROW(rxClass.members(), std::runtime_error);
    EXPECT_THAT(namesOf(rxClass.members()), ElementsAre("a", "b"));
    EXPECT_EQ(maker.made.size(), 3u);
}

TEST(Members, LeaveTheirCollectionWhenDeletedOrDestroyed) {
    KyRxClass rxClass(u"Class", nullptr);
    Maker maker{{"a", "b", "c"}};
    maker.attachTo(rxClass);
    ASSERT_EQ(rxClass.members().size(), 3u);

    KyRxMember::deleteMember(maker.made[1].get());
    KyRxMember::deleteMember(maker.made[1].get());
    KyRxMember::deleteMember(nullptr);
    EXPECT_THAT(namesOf(rxClass.members()), ElementsAre("a", "c"));
    EXPECT_EQ(maker.made[1]->numRefs(), 1);
    EXPECT_EQ(maker.made[1]->name(), u"b");

    maker.made[0] = nullptr;
    EXPECT_THAT(namesOf(rxClass.members()), ElementsAre("c"));
}

TEST(Members, OutliveTheirClassWithoutPointingAtIt) {
    Maker maker{{"a"}};
    KyRxClass* rxClass = newKyRxClass(u"Passing", nullptr, nullptr, 0, 0, 0, {}, {}, nullptr, 0,
                                      Maker::build, &maker);
    ASSERT_EQ(rxClass->members().size(), 1u);
    deleteKyRxClass(rxClass);
    EXPECT_EQ(maker.made[0]->owner(), nullptr);
    EXPECT_EQ(maker.made[0]->type(), nullptr);
}

TEST(Members, AreBuiltOnceAndOneClassAtATimeWhateverThreadsAsk) {
    constexpr int kThreads = 8;
    KyRxClass first(u"First", nullptr);
    KyRxClass second(u"Second", nullptr);
    Maker shared{std::vector<std::string>(2000, "member")};
    shared.attachTo(first);
    shared.attachTo(second);

    std::atomic<std::size_t> seen = 0;
    std::latch start(kThreads);
    std::vector<std::jthread> threads;
    for (int index = 0; index < kThreads; ++index) {
        threads.emplace_back([&, index] {
            start.arrive_and_wait();
            seen += (index % 2 ? first : second).members().size();
        });
    }
    threads.clear();
    EXPECT_EQ(seen, kThreads * 2000u);
    EXPECT_EQ(shared.made.size(), 4000u);
}

TEST(Members, NullAndRepeatsAreRefused) {
    const KyRxMemberPtr member = KyRxObjectImpl<KyRxProperty>::createObject();
    EXPECT_EQ(member->attributes().add(nullptr), KyResult::InvalidInput);
    EXPECT_EQ(member->attributes().size(), 0u);

    KyRxMemberCollection collection;
    KyRxMemberCollectionBuilder builder(nullptr, collection);
    builder.add(member.get());
    EXPECT_THAT([&] { builder.add(member.get()); }, FailsWith(KyResult::InvalidInput));
    EXPECT_THAT([&] { builder.add(nullptr); }, FailsWith(KyResult::InvalidInput));
    EXPECT_EQ(collection.size(), 1u);
}

} // namespace

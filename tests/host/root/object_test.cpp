#include <gmock/gmock.h>

#include <thread>

#include "host/root/class_registry.h"
#include "host/root/rx_dictionary.h"
#include "host/root/shared_ptr.h"
#include "support/failing_allocations.h"
#include "support/fails_with.h"

namespace {

class Shape : public KyRxObject {
public:
    KY_MODULE_CLASS(Shape);
};

class Circle : public Shape {
public:
    KY_MODULE_CLASS(Circle);

    void copyFrom(const KyRxObject* source) override { label = cast(source)->label; }

    KyAnsiString label = "unnamed";
};

KY_DEFINE_MODULE_CLASS(Shape, KyRxObject, u"Shape")
KY_DEFINE_MODULE_CLASS(Circle, Shape, u"Circle")

class Objects : public testing::Test {
protected:
    Objects() {
        Shape::rxInit();
        Circle::rxInit();
    }
    ~Objects() override {
        Circle::rxUninit();
        Shape::rxUninit();
    }
};

TEST_F(Objects, AClassIsRegisteredOnce) {
    EXPECT_EQ(kyrxFindClass("Circle"), Circle::desc());
    EXPECT_EQ(Circle::desc()->parent(), Shape::desc());
    EXPECT_THAT([] { Circle::rxInit(); }, FailsWith(KyResult::ClassAlreadyRegistered));

    KyRxClass* namesake = nullptr;
    EXPECT_THAT([&] { kyrxRegisterClass(namesake, u"Circle", nullptr, nullptr, nullptr); },
                FailsWith(KyResult::ClassAlreadyRegistered));

    Circle::rxUninit();
    EXPECT_EQ(kyrxFindClass("Circle"), nullptr);
    EXPECT_THAT([] { Circle::rxUninit(); }, FailsWith(KyResult::ClassNotRegistered));
    EXPECT_THAT([] { kyrxCreate<Circle>(); }, FailsWith(KyResult::ClassNotRegistered));
    Circle::rxInit();
}

TEST_F(Objects, CastsFollowTheClassChainAndAddOneReference) {
    const KySmartPtr<Circle> circle = kyrxCreate<Circle>();
    KySmartPtr<Shape> shape = Shape::cast(circle.get());
    EXPECT_EQ(shape.get(), circle.get());
    EXPECT_EQ(circle->numRefs(), 2);
    shape.assignQueried(nullptr);
    EXPECT_EQ(shape.get(), circle.get());
    shape.release();
    shape.release();
    EXPECT_EQ(circle->numRefs(), 1);

    shape = kyrxCreate<Shape>();
    EXPECT_FALSE(Circle::cast(shape.get()));
    KySmartPtr<Circle> target = circle;
    EXPECT_THAT([&] { target.assignQueried(shape.get()); },
                testing::Throws<KyError_NotThatKindOfClass>(testing::AllOf(
                    testing::Property(&KyError_NotThatKindOfClass::actualClass, Shape::desc()),
                    testing::Property(&KyError_NotThatKindOfClass::expectedClass, Circle::desc()),
                    testing::Property(&KyError::what, testing::ContainsRegex("Shape.*Circle")))));
    EXPECT_EQ(target, circle);
}

TEST_F(Objects, AProtocolExtensionServesSubclassesUnlessTheyHaveTheirOwn) {
    const KyRxObjectPtr circle = kyrxCreate<Circle>();
    const auto general = KyRxDictionary::createObject();
    const auto special = KyRxDictionary::createObject();

    Shape::desc()->setX(KyRxDictionary::desc(), general);
    EXPECT_EQ(KyRxDictionary::cast(circle.get()), general);
    Circle::desc()->setX(KyRxDictionary::desc(), special);
    EXPECT_EQ(KyRxDictionary::cast(circle.get()), special);
    Circle::desc()->setX(KyRxDictionary::desc(), nullptr);
    EXPECT_EQ(KyRxDictionary::cast(circle.get()), general);
    EXPECT_EQ(special->numRefs(), 1);
}

TEST_F(Objects, CloningLeaksNothingWhereverItFails) {
    const KySmartPtr<Circle> circle = kyrxCreate<Circle>();
    circle->label = "wheel";
    failEachAllocation([&](AllocationWatch& watch) {
        watch.survives([&] { EXPECT_EQ(Circle::cast(circle->clone().get())->label, "wheel"); });
        watch.survives([] { KyRxObjectImpl<Circle>::tryCreateObject(); });
        EXPECT_THAT([] { kyrxCreate<Shape>()->clone(); }, FailsWith(KyResult::NotApplicable));
    });
}

TEST_F(Objects, TheLastReferenceOnAnyThreadDestroys) {
    const AllocationWatch watch;
    for (int round = 0; round < 20; ++round) {
        std::vector<std::jthread> threads;
        const KyRxObjectPtr circle = kyrxCreate<Circle>();
        for (int i = 0; i < 4; ++i)
            threads.emplace_back([circle] { const std::vector<KyRxObjectPtr> more(2000, circle); });
    }
    EXPECT_EQ(watch.liveBlocks(), 0);
}

TEST_F(Objects, ADictionaryHoldsOneReferenceToEach) {
    const auto dictionary = KyRxDictionary::createObject();
    const KyRxObjectPtr first = kyrxCreate<Shape>();
    const KyRxObjectPtr second = kyrxCreate<Shape>();
    EXPECT_FALSE(dictionary->putAt("key", first));
    EXPECT_EQ(dictionary->putAt("key", second), first);
    EXPECT_EQ(first->numRefs(), 1);
    EXPECT_EQ(second->numRefs(), 2);
    EXPECT_FALSE(dictionary->getAt("KEY"));
    EXPECT_EQ(dictionary->remove("key"), second);
    EXPECT_FALSE(dictionary->remove("key"));
}

TEST(SharedPtr, DeletesItsObjectOnceEvenIfItGetsNoCounter) {
    struct Thing : KyAllocated {
        int number = 5;
    };
    const auto failures = failEachAllocation([](AllocationWatch& watch) {
        KySharedPtr<Thing> survivor;
        const bool made = watch.survives([&] {
            const KySharedPtr<Thing> first(new Thing);
            survivor = first;
        });
        EXPECT_EQ(watch.liveBlocks(), made ? 2 : 0);
        EXPECT_TRUE(made ? survivor->number == 5 : !survivor);
    });
    EXPECT_EQ(failures, 2U);
}

} // namespace

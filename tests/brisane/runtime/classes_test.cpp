// Identity, kind, casts and creation.

#include <new>

#include "brisane/catalogue/catalogue.h"
#include "brisane/entities/IfcDoor.h"
#include "brisane/entities/IfcWall.h"
#include "brisane/module/instance_factory.h"
#include "brisane/running_module.h"
#include "host/root/class_registry.h"
#include "host/sdai/dictionary/schema.h"
#include "support/failing_allocations.h"
#include "support/fails_with.h"

namespace {

using namespace KyBrisane;
using express::EntityDecl;
using KyIfc::KyIfcEntity;
using KyIfc::KyIfcEntityPtr;

using Classes = RunningModule;

static_assert(std::is_abstract_v<IfcWall> && !std::is_copy_assignable_v<IfcWall>);

// No override hides another overload.
static_assert(requires(IfcWall & wall, KyDAI::AttributePtr attribute, KyDAI::Entity* entity) {
    wall.isKindOf("ifcroot");
    wall.isKindOf(entity);
    wall.testAttr(attribute);
    static_cast<IfcObjectDefinition&>(wall).getAttr("name");
    static_cast<IfcObjectDefinition&>(wall).putAttr("name", 0);
});

KyRxClass* registeredClassOf(const EntityDecl& entity) {
    return kyrxFindClass(("KyBrisane::" + entity.name).c_str());
}

TEST_F(Classes, EachEntityHasOneThatIsRegisteredBoundAndMakesItsInstances) {
    ASSERT_EQ(catalogue::classes().size(), 879u);
    for (const catalogue::Class& row : catalogue::classes()) {
        SCOPED_TRACE(row.name);
        const EntityDecl& entity = *samples::schema().findEntity(row.name);
        EXPECT_EQ(row.hasCreateObject, !entity.isAbstract);
        EXPECT_EQ(row.hasAnyCreateObject, !entity.isAbstract);

        const KyRxClass* descriptor = row.desc();
        ASSERT_TRUE(descriptor && descriptor == registeredClassOf(entity));
        EXPECT_EQ(descriptor->parent(),
                  entity.supertype ? registeredClassOf(*entity.supertype) : KyIfcEntity::desc());

        const KyIfcEntityPtr instance = KyIfcEntity::cast(descriptor->create().get());
        EXPECT_EQ(instance->numRefs(), 1);
        EXPECT_EQ(instance->isA(), descriptor);
        EXPECT_EQ(instance->type(), samples::typeNumberOf(row.name));
        EXPECT_EQ(instance->getInstanceType(), model().getEntityDefinition(row.name));
        EXPECT_FALSE(instance->hasStub());
    }
}

TEST_F(Classes, AnInstanceIsOfTheKindOfItsLineageAndOfNoOther) {
    for (const catalogue::Class& row : catalogue::classes()) {
        const KyIfcEntityPtr instance = KyIfcEntity::cast(row.desc()->create().get());
        std::vector<KyIfc::KyIfcEntityType> expectedKinds, kinds;
        std::vector<KyRxClass*> expectedClasses, classes;
        for (const EntityDecl* level :
             samples::lineageOf(*samples::schema().findEntity(row.name))) {
            expectedKinds.push_back(samples::typeNumberOf(level->name));
            expectedClasses.push_back(registeredClassOf(*level));
        }

        for (int number = -1; number <= 1080; ++number) {
            if (instance->isKindOf(KyIfc::KyIfcEntityType{number}))
                kinds.push_back(KyIfc::KyIfcEntityType{number});
        }
        for (const catalogue::Class& other : catalogue::classes()) {
            if (KyRxObjectPtr::adopt(instance->queryX(other.desc())) == KyRxObjectPtr(instance))
                classes.push_back(other.desc());
        }
        EXPECT_TRUE(std::ranges::is_permutation(kinds, expectedKinds)) << row.name;
        EXPECT_TRUE(std::ranges::is_permutation(classes, expectedClasses)) << row.name;
        EXPECT_EQ(instance->numRefs(), 1) << row.name;
    }
}

TEST_F(Classes, ACastHoldsOneReferenceOrIsEmpty) {
    const auto wall = IfcWall::createObject();
    const KySmartPtr<IfcRoot> root = IfcRoot::cast(wall.get());
    EXPECT_EQ(root.get(), wall.get());
    EXPECT_EQ(wall->numRefs(), 2);

    EXPECT_FALSE(IfcDoor::cast(wall.get()));
    EXPECT_FALSE(IfcWall::cast(&model()));
    EXPECT_FALSE(IfcWall::cast(nullptr));
}

TEST_F(Classes, TheNearestProtocolExtensionHidesTheInstanceItself) {
    const auto wall = IfcWall::createObject();
    const auto near = IfcDoor::createObject();
    IfcElement::desc()->setX(IfcRoot::desc(), IfcDoor::createObject());
    IfcBuiltElement::desc()->setX(IfcRoot::desc(), near);
    EXPECT_EQ(IfcRoot::cast(wall.get()).get(), near.get());
}

TEST_F(Classes, AQueryPassesOverAClassThatIsNotRegistered) {
    const auto wall = IfcWall::createObject();
    IfcWall::rxUninit();
    EXPECT_EQ(wall->isA(), nullptr);
    EXPECT_EQ(wall->getInstanceType(), nullptr);
    EXPECT_FALSE(IfcWall::cast(wall.get()));
    EXPECT_TRUE(IfcRoot::cast(wall.get()));
    EXPECT_THAT([] { IfcWall::createObject(); }, FailsWith(KyResult::ClassNotRegistered));
    EXPECT_THAT([] { IfcWall::createObject(nullptr); }, FailsWith(KyResult::ClassNotRegistered));
    const auto factory = KyBrisaneInstanceFactory::createObject();
    EXPECT_THAT([&] { factory->createEntityInstance("ifcwall"); },
                FailsWith(KyResult::ClassNotRegistered));

    // Registered again, but not bound.
    IfcWall::rxInit();
    EXPECT_TRUE(IfcWall::cast(wall.get()));
    EXPECT_FALSE(IfcWall::createObject(&model()));
    EXPECT_EQ(model().instanceCount(), 0u);
}

TEST_F(Classes, CreationInAModelAppendsIfTheModelIsOfTheModulesOwnSchema) {
    const auto wall = IfcWall::createObject(&model());
    EXPECT_EQ(wall->owningModel(), &model());
    EXPECT_EQ(wall->numRefs(), 2);

    const auto schema =
        ExpRT::initSchema("SCHEMA BRISANE; ENTITY IfcWall; END_ENTITY; END_SCHEMA;");
    const auto foreign = KyDAI::Model::createObject("foreign", {nullptr, schema, "BRISANE"});
    EXPECT_FALSE(IfcWall::createObject(foreign.get()));
    EXPECT_FALSE(IfcWall::createObject(nullptr));

    model().setMode(SdaiAccessMode::ReadOnly);
    EXPECT_THAT(refusalOf([&] { IfcWall::createObject(&model()); }), testing::StartsWith("180 "));
    EXPECT_EQ(model().instanceCount() + foreign->instanceCount(), 1u);
}

TEST_F(Classes, WithoutMemoryAnEntityCallsTheNewHandlerOnceWhereTheFactoryTriesAgain) {
    const auto withoutMemory = [](auto make) {
        AllocationWatch watch(0);
        KyRxObjectPtr made;
        return !watch.survives([&] { made = make(); }) ? "throws" : made ? "made" : "null";
    };
    const auto makeWall = [&] { return IfcWall::createObject(&model()); };
    EXPECT_STREQ(withoutMemory(makeWall), "throws");

    static int calls;
    calls = 0;
    const std::new_handler former = std::set_new_handler([] { ++calls; });
    EXPECT_STREQ(withoutMemory(makeWall), "null");
    EXPECT_STREQ(withoutMemory(KyBrisaneInstanceFactory::createObject), "made");
    std::set_new_handler(former);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(model().instanceCount(), 0u);
}

TEST_F(Classes, TheFactoryTakesOnlyTheExactNameOfAConcreteEntity) {
    const auto factory = KyBrisaneInstanceFactory::createObject();
    for (const EntityDecl& entity : samples::schema().entities) {
        for (const auto& made :
             {factory->createEntityInstance(samples::lowerCase(entity.name).c_str()),
              factory->createEntityInstance(model().getEntityDefinition(entity.name))}) {
            EXPECT_EQ(made ? made->isA() : nullptr,
                      entity.isAbstract ? nullptr : registeredClassOf(entity))
                << entity.name;
        }
    }
    for (const char* name :
         {"IfcWall", "ifcwal", "ifcwall ", "", "z", static_cast<const char*>(nullptr)})
        EXPECT_FALSE(factory->createEntityInstance(name));
    EXPECT_FALSE(factory->createEntityInstance(static_cast<KyDAI::Entity*>(nullptr)));

    // A definition of another schema counts by its name.
    const auto other = ExpRT::initSchema("SCHEMA Other; ENTITY IfcDoor; END_ENTITY; END_SCHEMA;");
    EXPECT_EQ(factory->createEntityInstance(other->findEntity("ifcdoor"))->isA(), IfcDoor::desc());
}

} // namespace

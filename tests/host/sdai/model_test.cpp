/*
 * Tests models, their instances and the repository that makes models for a registered schema. An
 * instance is created first and belongs to a model once appended, which gives it a number;
 * identifiers then lead to the instance and have to notice when it is erased. The model's mode
 * decides whether its instances may be read or changed. Inverse attributes live in numbered slots,
 * reached by name or by slot. Watches on allocations show what is freed and what a failed append
 * leaves behind.
 */
#include <thread>

#include "host/sdai/model/repository.h"
#include "support/failing_allocations.h"
#include "toy_schema.h"

namespace {

using namespace KyDAI;
using testing::ElementsAre;
using toy::append;

static_assert(sizeof(KyDAIObjectId) == sizeof(void*));

// The places of bolt's inverse attributes; the dictionary test pins the same numbers to the names
// groups and leads.
constexpr InverseSlot kGroups{0};
constexpr InverseSlot kLeads{1};

std::vector<std::int64_t> numbersIn(const Model& model) {
    std::vector<std::int64_t> numbers;
    for (const ApplicationInstance* instance : model.instances())
        numbers.push_back(instance->id().number());
    return numbers;
}

TEST(Model, CreatesByNameAndNeverReusesANumber) {
    const ModelPtr model = toy::makeModel();
    EXPECT_FALSE(model->createEntityInstance("Unknown"));

    const KyDAIObjectId bolt = append(*model, "BoLt");
    const KyDAIObjectId part = append(*model, "part");
    // This group had number 3. Erasing it does not free the number, so the next one gets 4.
    model->eraseEntityInstance(append(*model, "GROUP"));
    append(*model, "Group");
    EXPECT_THAT(numbersIn(*model), ElementsAre(1, 2, 4));
    EXPECT_EQ(model->instanceCount(), 3U);
    EXPECT_EQ(model->findInstance(2), part);
    EXPECT_TRUE(model->findInstance(3).isNull() && model->findInstance(5).isNull());

    const ApplicationInstancePtr opened = bolt.openObject();
    EXPECT_EQ(opened->owningModel(), model.get());
    EXPECT_TRUE(opened->isInstanceOf("BOLT") && opened->isKindOf("Thing"));
    EXPECT_FALSE(opened->isInstanceOf("Part") || opened->isKindOf("Unknown"));

    // Erases the instance the loop stands on, so walking through instances() has to bear that.
    for (ApplicationInstance* instance : model->instances())
        model->eraseEntityInstance(instance->id());
    EXPECT_THAT(numbersIn(*model), ElementsAre());
}

TEST(Model, RefusesWhatIsNotItsToTakeOrErase) {
    const ModelPtr model = toy::makeModel();
    const ModelPtr other = toy::makeModel();
    // Its schema is built separately, so that Part here is another entity than the Part of model,
    // in spite of the name.
    const ModelPtr alien = Model::createObject("", BoundSchema{nullptr, toy::makeSchema(), ""});
    const KyDAIObjectId foreign = append(*other, "Part");
    const KyDAIObjectId erased = append(*model, "Part");
    model->eraseEntityInstance(erased);

    for (const ApplicationInstancePtr& instance :
         {ApplicationInstancePtr(), foreign.openObject(), alien->createEntityInstance("Part")}) {
        EXPECT_REFUSAL(model->appendEntityInstance(instance),
                       "340|Entity instance invalid|KyDAI::Model::appendEntityInstance");
    }
    for (const KyDAIObjectId id : {KyDAIObjectId::kNull, foreign, erased}) {
        EXPECT_REFUSAL(model->eraseEntityInstance(id),
                       "320|Entity instance does not exist|KyDAI::Model::eraseEntityInstance");
    }
}

TEST(Model, ItsAccessModeGuardsItAndItsInstances) {
    const ModelPtr model = toy::makeModel();
    const KyDAIObjectId part = append(*model, "Part");
    const std::string notWritable = "180|SDAI-model access not read-write|";

    for (const SdaiAccessMode mode : {SdaiAccessMode::Undefined, SdaiAccessMode::ReadOnly}) {
        model->setMode(mode);
        EXPECT_REFUSAL(append(*model, "Part"), notWritable + "KyDAI::Model::appendEntityInstance");
        EXPECT_REFUSAL(model->eraseEntityInstance(part),
                       notWritable + "KyDAI::Model::eraseEntityInstance");
        EXPECT_REFUSAL(part.instance()->putAttr("name", "x"), notWritable + "toy::putAttr");
        // A new instance is not in the model until it is appended, so the mode does not hold it
        // back.
        EXPECT_TRUE(model->createEntityInstance("Part")->putAttr("name", "outside the model"));
    }
    // The loop ended in read-only mode, which allows reading; undefined mode refuses that too.
    EXPECT_NO_THROW(part.instance()->getAttr("name"));
    model->setMode(SdaiAccessMode::Undefined);
    EXPECT_REFUSAL(part.instance()->getAttr("name"),
                   "190|SDAI-model access not defined|toy::getAttr");
}

TEST(Model, IdentifiersOrderByNumberAndOutliveTheirInstances) {
    const ModelPtr older = toy::makeModel();
    const ModelPtr newer = toy::makeModel();
    const KyDAIObjectId newerFirst = append(*newer, "Part");
    const KyDAIObjectId first = append(*older, "Part");
    const KyDAIObjectId second = append(*older, "Part");
    older->eraseEntityInstance(first);

    // The null identifier comes first, then the numbers. Both models have a number 1, and the one
    // in the model made earlier goes ahead, though it was appended later and is erased.
    EXPECT_THAT(toy::members(toy::make<Set<KyDAIObjectId>>({second, newerFirst, first, {}})),
                ElementsAre(unsetObjectId, first, newerFirst, second));
    EXPECT_TRUE(first.isErased() && isUnset(first));
    EXPECT_FALSE(first.isNull() || first.openObject() || first.model());
    EXPECT_EQ(first.number(), 1);
}

TEST(Model, AnInstanceMayOutliveItAndKeepsTheSchema) {
    // What is made once and then kept must exist before the watch starts, or it would count as a
    // leak.
    toy::makeModel();
    toy::makeSchema();
    const AllocationWatch watch;
    {
        // The model gets a schema made for it alone, so once the model is gone the survivor has to
        // keep that schema alive for isKindOf.
        ModelPtr model = Model::createObject("", BoundSchema{nullptr, toy::makeSchema(), ""});
        const ApplicationInstancePtr survivor = append(*model, "Part").openObject();
        survivor->enterInverse(kLeads, append(*model, "Group"));
        model.release();

        EXPECT_EQ(survivor->owningModel(), nullptr);
        EXPECT_TRUE(survivor->isKindOf("Thing"));
        EXPECT_TRUE(survivor->inverseReference(kLeads).isErased());
    }
    EXPECT_EQ(watch.liveBlocks(), 0);
}

TEST(Model, StaysWholeWhereverAnAppendFails) {
    failEachAllocation([](AllocationWatch& watch) {
        ModelPtr model;
        if (!watch.survives([&] { model = toy::makeModel(); }))
            return;
        std::vector<std::int64_t> appended;
        for (int i = 0; i < 30; ++i)
            watch.survives([&] { appended.push_back(append(*model, "Part").number()); });
        // A number is noted only after its append succeeded, so an instance left behind by a
        // failed one would show up as a surplus.
        EXPECT_EQ(numbersIn(*model), appended);
        EXPECT_EQ(model->instanceCount(), appended.size());
    });
}

TEST(Repository, FindsTheSchemaOfAModuleAndLocksIt) {
    struct ToyModule : KyExpSchemaModule {
        void initApp() override { registerSchemaModule(*this, name, "TOY_FILE"); }
        void uninitApp() override {}
        const KyAnsiString& hostModuleName() const override { return name; }
        const KyAnsiString& schemaName() const override { return name; }
        KyRxObjectPtr getSchemaDef() override { return toy::schema(); }

        KyAnsiString name = "Toy";
    };
    void* handle = nullptr;
    KyRxModule* module = KyRxWin32Module<ToyModule>::createModule(handle);
    module->initApp();

    RepositoryPtr repository = Repository::createObject();
    EXPECT_FALSE(repository->createModel("none", "Other"));
    // The name asked for matches Toy without regard to case, while the header gets the other name
    // given at registration.
    EXPECT_EQ(repository->createModel("one", "tOY")->header().schemaName, "TOY_FILE");
    EXPECT_EQ(repository->models().size(), 1U);
    // The refused model took no lock; the one made holds the module until the repository goes.
    EXPECT_EQ(module->numRefs(), 1);
    repository.release();
    EXPECT_EQ(module->numRefs(), 0);

    module->deleteModule();
    EXPECT_FALSE(findSchema("Toy"));
}

TEST(Instance, HoldsItsInverseAttributesInheritedOnesIncluded) {
    const ModelPtr model = toy::makeModel();
    ApplicationInstance& bolt = *append(*model, "Bolt").instance();
    const KyDAIObjectId first = append(*model, "Group");
    const KyDAIObjectId second = append(*model, "Group");
    {
        const AllocationWatch watch;
        // Reading an inverse attribute that was never set must not create its set.
        EXPECT_EQ(bolt.inverseMembers(kGroups), nullptr);
        EXPECT_TRUE(bolt.getAttr("leads").getIf<KyDAIObjectId>()->isNull());
        EXPECT_EQ(watch.allocations(), 0);
    }

    // The set takes second once and sorts first before it, yet the repeated put still returns
    // true. The single reference is overwritten each time and ends as first.
    for (const KyDAIObjectId group : {second, second, first})
        EXPECT_TRUE(bolt.putInverseAttr("groups", group) && bolt.enterInverse(kLeads, group));
    KyArray<KyDAIObjectId> groups;
    EXPECT_TRUE(bolt.getAttrCaseInsensitive("Groups") >> groups);
    EXPECT_THAT(groups, ElementsAre(first, second));
    EXPECT_EQ(bolt.inverseReference(kLeads), first) << "the last to be entered";

    EXPECT_FALSE(bolt.putInverseAttr("groups", 5) || bolt.putInverseAttr("name", first));
    EXPECT_FALSE(bolt.enterInverse(InverseSlot{2}, first));
    EXPECT_TRUE(bolt.getAttr("unknown").isVoid() && bolt.getAttr(nullptr).isVoid());

    bolt.resetInverseCounterParts();
    EXPECT_EQ(bolt.inverseMembers(kGroups), nullptr);
    EXPECT_TRUE(bolt.inverseReference(kLeads).isNull());
}

TEST(Instance, ReadersOnSeveralThreadsGetOneInverseSet) {
    const ModelPtr model = toy::makeModel();
    for (int i = 0; i < 2000; ++i)
        append(*model, "Part");

    std::vector<const void*> seen[4];
    {
        std::vector<std::jthread> readers;
        for (auto& sets : seen) {
            // Each thread writes to a vector of its own, so what they compete for is the first
            // request for a part's set. The enclosing block ends by joining them, as jthread does
            // on destruction, before the results are compared.
            readers.emplace_back([&model, &sets] {
                for (const ApplicationInstance* part : model->instances())
                    sets.push_back(part->inverseSet(kGroups));
            });
        }
    }
    EXPECT_THAT(seen, testing::Each(seen[0]));
}

TEST(Instance, CopiesOnlyFromItsOwnEntity) {
    const ModelPtr model = toy::makeModel();
    const ApplicationInstancePtr named = model->createEntityInstance("Part");
    const ApplicationInstancePtr copy = model->createEntityInstance("Part");
    named->putAttr("name", "hub");

    copy->copyFrom(named.get());
    EXPECT_STREQ(*copy->getAttr("name").getIf<const char*>(), "hub");
    EXPECT_THROW(copy->copyFrom(model->createEntityInstance("Bolt").get()),
                 KyError_NotThatKindOfClass);
    EXPECT_THROW(copy->copyFrom(nullptr), KyError_NotThatKindOfClass);
    // Copying takes over an unset attribute as well: the name copied above is gone.
    copy->copyFrom(model->createEntityInstance("Part").get());
    EXPECT_FALSE(copy->testAttr("name"));
}

} // namespace

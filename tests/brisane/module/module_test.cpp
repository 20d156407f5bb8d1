// The module object, driven by hand: the dynamic linker would clear up after a failure before it
// could be looked at.

#include "brisane/catalogue/catalogue.h"
#include "brisane/module/brisane_module.h"
#include "brisane/module/instance_factory.h"
#include "brisane/running_module.h"
#include "host/root/class_registry.h"
#include "host/root/dynamic_linker.h"
#include "host/root/rx_dictionary.h"
#include "host/umbrane/umbrane_module.h"
#include "support/failing_allocations.h"
#include "support/fails_with.h"

extern "C" KY_EXPORT KyRxModule* kyrxCreateModuleObject(void** moduleHandle);
extern "C" KY_EXPORT void kyrxGetAPIVersion(int* major, int* minor, int* build, int* patch);

namespace {

using catalogue::Class;

const Class& classNamed(std::string_view name) {
    return *std::ranges::find(catalogue::classes(), name, &Class::name);
}

std::ptrdiff_t registeredClasses() {
    return std::ranges::count_if(catalogue::classes(), [](const Class& row) {
        return kyrxFindClass(("KyBrisane::" + std::string(row.name)).c_str()) != nullptr;
    });
}

// Classes and type providers together.
std::ptrdiff_t boundToTheSchema() {
    return std::ranges::count_if(catalogue::classes(), [](auto& row) { return *row.definition; }) +
           std::ranges::count_if(catalogue::providers(),
                                 [](auto& row) { return row.schemaType(); });
}

class Module : public testing::Test {
protected:
    ~Module() override {
        unregisterWhatIsLeft();
        module->deleteModule();
    }

    static void unregisterWhatIsLeft() {
        for (const Class& row : catalogue::classes()) {
            if (row.desc())
                row.rxUninit();
        }
        if (KyBrisaneInstanceFactory::desc())
            KyBrisaneInstanceFactory::rxUninit();
    }

    std::optional<KyHost> host{KyHostOptions{.modules = {}}};
    void* handle = this;
    KyExpSchemaModule* module = static_cast<KyExpSchemaModule*>(kyrxCreateModuleObject(&handle));
};

TEST_F(Module, ThereIsOneObjectAtATimeAndItTakesTheHandle) {
    EXPECT_EQ(handle, nullptr);
    EXPECT_EQ(module->moduleHandle(), this);
    EXPECT_EQ(module->numRefs(), 0);
    EXPECT_EQ(module->hostModuleName(), "Umbrane.dll");
    EXPECT_EQ(module->schemaName(), "BRISANE");

    void* another = &handle;
    EXPECT_EQ(kyrxCreateModuleObject(&another), module);
    EXPECT_EQ(another, &handle);

    module->deleteModule();
    module = static_cast<KyExpSchemaModule*>(kyrxCreateModuleObject(&another));
    EXPECT_EQ(module->moduleHandle(), &handle);

    int version[] = {-1, -1, -1, -1};
    kyrxGetAPIVersion(version, version + 1, version + 2, version + 3);
    EXPECT_THAT(version, testing::ElementsAre(kKyApiMajorVersion, kKyApiMinorVersion, 0, 0));
}

TEST_F(Module, StartsBindsStopsAndDoesItAllAgain) {
    for (int run = 0; run < 2; ++run) {
        module->initApp();
        EXPECT_EQ(registeredClasses(), 879);
        EXPECT_EQ(kyrxFindClass(u"KyBrisaneInstanceFactory")->parent(),
                  KyDAI::InstanceFactory::desc());
        EXPECT_EQ(KyIfc::UmbraneModule::instance().numRefs(), 0);
        EXPECT_EQ(boundToTheSchema(), 0);
        EXPECT_THAT([&] { module->initApp(); }, FailsWith(KyResult::ClassAlreadyRegistered));

        KyDAI::SchemaPtr schema = KyDAI::Schema::cast(module->getSchemaDef().get());
        EXPECT_EQ(schema->name(), "BRISANE");
        EXPECT_EQ(module->getSchemaDef().get(), schema.get());
        EXPECT_EQ(boundToTheSchema(), 879 + 308);
        for (const catalogue::Provider& provider : catalogue::providers())
            EXPECT_EQ(provider.schemaType(),
                      schema->types()->getAt(samples::lowerCase(provider.name).c_str()).get())
                << provider.name;

        module->uninitApp();
        EXPECT_EQ(schema->numRefs(), 1);
        EXPECT_EQ(registeredClasses(), 0);
        EXPECT_EQ(KyBrisaneInstanceFactory::desc(), nullptr);
        EXPECT_EQ(boundToTheSchema(), 0);
        EXPECT_THAT([&] { module->uninitApp(); }, FailsWith(KyResult::ClassNotRegistered));
    }
}

TEST_F(Module, RegistersNothingWithoutUmbrane) {
    host.reset();
    EXPECT_THAT([&] { module->initApp(); }, testing::ThrowsMessage<KyError>(testing::StrEq(
                                                "Host module for schema is not initialized.")));

    const auto impostor = KyDAI::Repository::createObject();
    kyrxDynamicLinker()->publishModule("Umbrane.dll", impostor.get());
    using Error = KyError_NotThatKindOfClass;
    EXPECT_THAT([&] { module->initApp(); },
                testing::Throws<Error>(
                    testing::AllOf(testing::Property(&Error::actualClass, impostor->isA()),
                                   testing::Property(&Error::expectedClass, KyRxModule::desc()))));
    kyrxDynamicLinker()->withdrawModule(impostor.get());

    EXPECT_EQ(registeredClasses(), 0);
    EXPECT_EQ(KyBrisaneInstanceFactory::desc(), nullptr);
}

// Both stop at the class that is not as they expect it, and undo nothing, which shows its position.
TEST_F(Module, RegistersAndUnregistersInItsOwnOrders) {
    const std::tuple<const char*, int, int> positions[] = {
        {"IfcActorRole", 1, 1},
        {"IfcAddress", 2, 4},
        {"IfcRepresentationItem", 184, 348},
        {"IfcRoot", 360, 846},
        {"IfcProduct", 396, 610},
        {"IfcWall", 439, 435},
        {"IfcVirtualGridIntersection", 879, 879},
    };
    for (const auto& [name, registration, unregistration] : positions) {
        SCOPED_TRACE(name);
        classNamed(name).rxInit();
        EXPECT_THAT([&] { module->initApp(); }, FailsWith(KyResult::ClassAlreadyRegistered));
        EXPECT_EQ(registeredClasses(), registration);
        unregisterWhatIsLeft();

        module->initApp();
        classNamed(name).rxUninit();
        EXPECT_THAT([&] { module->uninitApp(); }, FailsWith(KyResult::ClassNotRegistered));
        EXPECT_EQ(879 - registeredClasses(), unregistration);
        EXPECT_NE(KyBrisaneInstanceFactory::desc(), nullptr);
        unregisterWhatIsLeft();
    }
}

// The classes that it did not reach stay registered, but not bound to the schema it has released.
TEST_F(Module, AStopThatFailsLeavesNoClassBound) {
    module->initApp();
    module->getSchemaDef();
    classNamed("IfcWall").rxUninit();
    EXPECT_THAT([&] { module->uninitApp(); }, FailsWith(KyResult::ClassNotRegistered));
    EXPECT_EQ(registeredClasses(), 879 - 435);
    EXPECT_EQ(boundToTheSchema(), 0);
    const auto root = KyIfc::KyIfcEntity::cast(classNamed("IfcRoot").desc()->create().get());
    EXPECT_EQ(root->getInstanceType(), nullptr);
    EXPECT_TRUE(root->getAttr("isdecomposedby").isVoid());
}

TEST_F(Module, AskedForTheSchemaBeforeItStartsItStaysUnbound) {
    for (int attempt = 0; attempt < 2; ++attempt)
        EXPECT_THAT([&] { module->getSchemaDef(); }, FailsWith(KyResult::ClassNotRegistered));
    EXPECT_EQ(boundToTheSchema(), 0);
}

TEST_F(Module, ABindingThatRunsOutOfMemoryBindsNothingAndCanBeRepeated) {
    module->initApp();
    const std::ptrdiff_t needed = [&] {
        module->getSchemaDef(); // What is made once for the process does not count.
        module->uninitApp();
        module->initApp();
        const AllocationWatch watch;
        module->getSchemaDef();
        return watch.allocations();
    }();
    module->uninitApp();
    module->initApp();

    // The last allocations are those that bind the providers.
    for (const std::ptrdiff_t doomed : {std::ptrdiff_t{0}, needed / 2, needed - 100, needed - 1}) {
        AllocationWatch watch(static_cast<std::size_t>(doomed));
        EXPECT_FALSE(watch.survives([&] { module->getSchemaDef(); })) << doomed;
        EXPECT_EQ(boundToTheSchema(), 0) << doomed;
        EXPECT_EQ(watch.liveBlocks(), 0) << doomed;
    }
    module->getSchemaDef();
    EXPECT_EQ(boundToTheSchema(), 879 + 308);
    module->uninitApp();
}

} // namespace

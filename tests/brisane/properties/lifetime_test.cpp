// Properties as the module starts and stops, and when memory runs out.

#include <dlfcn.h>
#include <gmock/gmock.h>

#include <latch>
#include <thread>
#include <vector>

#include "brisane/properties/lookup.h"
#include "host/root/dynamic_linker.h"
#include "host/sdai/model/model.h"
#include "host/sdai/values/enum.h"
#include "host/startup/ky_host.h"
#include "support/failing_allocations.h"
#include "support/fails_with.h"

namespace {

std::size_t countMembers(const std::string& entity) {
    return kyrxAllMembers(classNamed(entity)).size();
}

KyDAI::ModelPtr newModel() {
    return KyDAI::Model::createObject("model", "BRISANE");
}

void* openIfMapped() {
    return dlopen(BRISANE_LIB_DIR "/Brisane.hxm", RTLD_LAZY | RTLD_NOLOAD);
}

TEST(PropertyLifetime, NothingIsPublishedWithoutPermissionOrLanternet) {
    for (const KyHostOptions& options :
         {KyHostOptions{.allowProperties = false}, KyHostOptions{.withLanternet = false}}) {
        const KyHost host(options);
        const KyDAI::ModelPtr model = newModel();
        for (const KyDAI::EntityPtr& entity : model->underlyingSchema()->entities())
            EXPECT_EQ(countMembers(entity->declaredName().c_str()), 0u);

        const KyDAI::ApplicationInstancePtr wall = model->createEntityInstance("IfcWall");
        EXPECT_TRUE(wall->putAttr("name", "Wall"));
        EXPECT_TRUE(wall->testAttr("name"));
    }
}

TEST(PropertyLifetime, ARestartedModuleBuildsThemAgainBeforeItIsBound) {
    KyHost host;
    const KyRxModulePtr module = host.load("Brisane");
    ASSERT_TRUE(newModel());
    EXPECT_EQ(countMembers("IfcWall"), 34u);
    const KySmartPtr<const KyRxProperty> former = &propertyOf("IfcWall", "PredefinedType");
    EXPECT_NE(former->type(), nullptr);

    module->uninitApp();
    EXPECT_EQ(former->numRefs(), 1);
    EXPECT_EQ(former->type(), nullptr);
    module->initApp();

    EXPECT_EQ(countMembers("IfcWall"), 34u);
    const KyRxProperty& early = propertyOf("IfcWall", "PredefinedType");
    EXPECT_NE(&early, former.get());
    KyRxValue value;
    EXPECT_EQ(int(early.readValue(classNamed("IfcWall")->create().get(), value)), 16);
    EXPECT_TRUE(value.getIf<KyDAI::Enum*>());

    // Once bound it reads well, but only those that are made later declare the type.
    const KyDAI::ModelPtr model = newModel();
    EXPECT_EQ(early.readValue(model->createEntityInstance("IfcWall").get(), value), KyResult::Ok);
    EXPECT_EQ(early.type(), nullptr);
    EXPECT_EQ(&value.type(), propertyOf("IfcWallType", "PredefinedType").type());
}

// Each trial loads the module, and unloads it.
TEST(PropertyLifetime, AFailedAllocationLosesNoPropertyAndLeaksNothing) {
    const auto trial = [](AllocationWatch& watch) {
        const KyHost host({.bindSchemas = false});
        const KyRxClass* withACollection = classNamed("IfcSpatialElement");
        watch.survives([&] { withACollection->members(); });
        EXPECT_EQ(withACollection->members().size(), 4u);
    };
    EXPECT_GT(failEachAllocation(trial), 20u);
    EXPECT_FALSE(openIfMapped());
}

TEST(PropertyLifetime, AModuleThatFailsToStopLeavesNothingBehind) {
    failEachAllocation([](AllocationWatch&) {
        const KyHost host;
        EXPECT_EQ(countMembers("IfcWall"), 34u);

        // IfcActor::rxUninit(), after which stopping gets no further than that class.
        void* file = openIfMapped();
        reinterpret_cast<void (*)()>(dlsym(file, "_ZN9KyBrisane8IfcActor8rxUninitEv"))();
        dlclose(file);

        EXPECT_THAT([] { kyrxDynamicLinker()->unloadModule(u"Brisane.hxm"); },
                    FailsWith(KyResult::ClassNotRegistered));
        EXPECT_FALSE(classNamed("IfcWall"));
        EXPECT_FALSE(openIfMapped());
    });
}

TEST(PropertyLifetime, ManyThreadsMayAskFirst) {
    constexpr int kThreads = 4;
    const KyHost host;
    const KyDAI::ModelPtr model = newModel();
    std::latch start(kThreads);
    std::vector<std::jthread> threads;
    for (int index = 0; index < kThreads; ++index) {
        threads.emplace_back([&] {
            start.arrive_and_wait();
            std::size_t count = 0;
            for (const KyDAI::EntityPtr& entity : model->underlyingSchema()->entities())
                count += classNamed(entity->declaredName().c_str())->members().size();
            EXPECT_EQ(count, 1788u);
        });
    }
}

} // namespace

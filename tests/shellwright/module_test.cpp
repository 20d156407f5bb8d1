/*
 * Loads, uses and unloads the Shellwright module, with Brisane and without it, and checks what is
 * left behind. Each test starts its own host, mostly in an inner scope, so that leaving the scope
 * shuts the host down while the test can still look at the result. The cube from builderWithCube
 * is the shared workload, and isMapped tells from the memory map of the process whether a library
 * is really gone.
 */
#include <fstream>
#include <sstream>

#include "host/brepbuilder/solids.h"
#include "host/root/class_registry.h"
#include "host/sdai/model/model.h"
#include "host/startup/ky_host.h"
#include "host/umbrane/compound.h"
#include "shellwright/module/creator.h"
#include "support/failing_allocations.h"
#include "support/fails_with.h"

namespace KyIfc {
namespace {

// The slash makes the name match from the start of a file name. A map that cannot be read counts
// as not mapped.
bool isMapped(const std::string& file) {
    std::ostringstream maps;
    maps << std::ifstream("/proc/self/maps").rdbuf();
    return maps.str().find('/' + file) != std::string::npos;
}

// Needs a running host with Shellwright loaded, since the creator is looked up at each call.
KyBrepBuilder builderWithCube() {
    KyBrepBuilder builder;
    EXPECT_EQ(KyShellwrightCreator::find()->initBrepBuilder(builder, BrepType::Solid),
              KyResult::Ok);
    solids::addUnitCube(*builder);
    return builder;
}

TEST(Module, RunsWithoutBrisaneAndReallyUnloads) {
    // The second round shows that the module can be loaded again after it has been unmapped.
    for (int round = 0; round < 2; ++round) {
        {
            const KyHost host({.modules = {"Shellwright"}});
            EXPECT_THAT([] { builderWithCube()->finish(); }, FailsWith(KyResult::NoModel));
            EXPECT_TRUE(isMapped("Shellwright.hxm"));
            EXPECT_FALSE(isMapped("Brisane.hxm"));
        }
        EXPECT_FALSE(isMapped("Shellwright.hxm"));
    }
}

TEST(Module, PublishesItsCreatorWhileItRuns) {
    KyHost host({.modules = {}});
    const KyRxModulePtr module = host.load("Shellwright");
    const KyRxClass* creatorClass = kyrxFindClass("KyShellwrightCreatorImpl");
    ASSERT_NE(creatorClass, nullptr);
    {
        const KyRxObjectPtr creator = kyrxServiceDictionary()->getAt("KyShellwrightCreator");
        EXPECT_EQ(creator->isA(), creatorClass);
        EXPECT_EQ(KyRxObjectPtr::adopt(creator->queryX(creatorClass)), creator);
        // One reference is the dictionary's and one is held here. The one from queryX was adopted
        // by a temporary that is already gone.
        EXPECT_EQ(creator->numRefs(), 2);
    }
    EXPECT_THAT([&] { module->initApp(); }, FailsWith(KyResult::ClassAlreadyRegistered));

    module->uninitApp();
    EXPECT_FALSE(KyShellwrightCreator::find());
    EXPECT_EQ(kyrxFindClass("KyShellwrightCreatorImpl"), nullptr);
    EXPECT_THAT([&] { module->uninitApp(); }, FailsWith(KyResult::ClassNotRegistered));

    module->initApp();
    EXPECT_TRUE(KyShellwrightCreator::find());
}

TEST(Module, WithoutMemoryThereIsAnExceptionAndNeverANullCreatorOrBuilder) {
    failEachAllocation([](AllocationWatch& watch) {
        KyHost host({.modules = {}});
        KyBrepBuilder builder;
        const bool survived = watch.survives([&] {
            host.load("Shellwright");
            KyShellwrightCreator::find()->initBrepBuilder(builder, BrepType::Sheet);
        });
        // Only a run that no exception cut short is sure to have reached initBrepBuilder.
        if (survived) {
            EXPECT_EQ(builder->getType(), BrepType::Sheet);
        }
    });
}

TEST(Module, WhatAServiceMadeBuilderWritesLastsUntilTheHostShutsDown) {
    // Declared outside the host's scope in order to outlive it.
    KyIfcCompoundPtr brep;
    {
        const KyHost host({.modules = {"Brisane", "Shellwright"}});
        brep = KyIfcCompound::cast(builderWithCube()->finish().get());
        const KyDAI::Model* model = brep->owningModel();
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->name(), "default");
        EXPECT_EQ(model->header().schemaName, "IFC4");
        EXPECT_EQ(model->instanceCount(), 162u);

        const KyBrepBuilder builder = builderWithCube();
        const auto first = KyIfcCompound::cast(builder->finish().get());
        // Another builder's result lies in another model, but finishing the same builder twice
        // stays in one model.
        EXPECT_NE(first->owningModel(), model);
        EXPECT_EQ(KyIfcCompound::cast(builder->finish().get())->owningModel(),
                  first->owningModel());
    }
    EXPECT_FALSE(isMapped("Brisane.hxm") || isMapped("Shellwright.hxm"));
    // The compound itself outlives its entity, and this pointer is its last owner.
    EXPECT_EQ(brep->entity(), nullptr);
    EXPECT_EQ(brep->numRefs(), 1);
}

} // namespace
} // namespace KyIfc

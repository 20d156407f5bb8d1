// Brisane.hxm as a foreign host sees it: through the dynamic linker alone.

#include "host/startup/ky_host.h"

#include <fstream>
#include <optional>
#include <sstream>

#include "host/root/class_registry.h"
#include "host/root/dynamic_linker.h"
#include "support/failing_allocations.h"
#include "support/fails_with.h"
#include "support/schema_samples.h"

namespace {

// The leading slash makes the whole file name match, and not the tail of a longer one.
bool isMapped() {
    std::ostringstream mappings;
    mappings << std::ifstream("/proc/self/maps").rdbuf();
    return mappings.str().find("/Brisane.hxm") != std::string::npos;
}

KyRxModulePtr brisane() {
    return KyRxModule::cast(kyrxDynamicLinker()->findModule("Brisane.hxm").get());
}

// Makes an instance of each entity that can have one, with all its attributes, and counts them.
int createEachEntityByName() {
    samples::Sampler sampler;
    int made = 0;
    for (const express::EntityDecl& entity : samples::schema().entities) {
        const auto instance = sampler.model().createEntityInstance(entity.name);
        // An abstract entity must give null and every other one an instance.
        EXPECT_EQ(!instance, entity.isAbstract) << entity.name;
        if (instance) {
            EXPECT_EQ(instance->isA()->name().compare(("KyBrisane::" + entity.name).c_str()), 0);
            sampler.fill(*KyIfc::KyIfcEntity::cast(instance.get()));
            ++made;
        }
    }
    return made;
}

// An ASSERT leaves just this function, so the caller goes on after a failure. The inner block ends
// the host before the last three checks.
void runTheModuleTwice() {
    ASSERT_FALSE(isMapped());
    {
        const KyHost host;
        EXPECT_TRUE(isMapped());
        EXPECT_TRUE(std::filesystem::equivalent(KyAnsiString(brisane()->moduleFileName()).c_str(),
                                                BRISANE_LIB_DIR "/Brisane.hxm"));
        EXPECT_EQ(createEachEntityByName(), 745);

        // Stops the module while its code stays mapped. Its classes must be gone then, and
        // starting it again must bring all 745 entities back.
        brisane()->uninitApp();
        EXPECT_EQ(kyrxFindClass("KyBrisane::IfcWall"), nullptr);
        brisane()->initApp();
        EXPECT_EQ(createEachEntityByName(), 745);
    }
    EXPECT_FALSE(isMapped());
    EXPECT_EQ(kyrxFindClass("KyBrisane::IfcWall"), nullptr);
    EXPECT_FALSE(KyDAI::findSchema("BRISANE"));
}

TEST(Host, LoadsStartsBindsStopsRestartsAndUnmapsTheModuleAndLeavesNothing) {
    // What is allocated once for the process is made in this first run, before the watch starts,
    // so whatever is still alive after the second run was left behind by it.
    runTheModuleTwice(); // The host keeps a few things for the whole process.
    const AllocationWatch watch;
    runTheModuleTwice();
    EXPECT_EQ(watch.liveBlocks(), 0);
}

TEST(Host, FindsTheOneSchemaUnderThreeNames) {
    const KyHost host;
    const char* const published = samples::schema().name.c_str();
    // The name asked for and the name that the model's header then carries. The module's own name
    // is replaced by the published one, and "ifc4" comes out in capitals.
    const std::pair<const char*, const char*> namesInFiles[] = {
        {"BRISANE", published}, {published, published}, {"ifc4", "IFC4"}};
    for (const auto& [name, nameInFiles] : namesInFiles) {
        const KyDAI::ModelPtr model = KyDAI::Model::createObject("model", name);
        EXPECT_EQ(model->underlyingSchema(), KyDAI::findSchema("BRISANE")->schema);
        EXPECT_EQ(model->header().schemaName, nameInFiles);
    }
    EXPECT_FALSE(KyDAI::Model::createObject("model", "IFC2X3"));
}

TEST(Host, BindsTheSchemaAtOnceSoThatInstancesWorkBeforeThereIsAModel) {
    for (const bool binds : {true, false}) {
        const KyHost host({.bindSchemas = binds});
        const auto wall =
            KyIfc::KyIfcEntity::cast(kyrxFindClass("KyBrisane::IfcWall")->create().get());
        // With no model yet, putAttr can work only if the host has bound the schema, so its result
        // equals the option.
        EXPECT_EQ(wall->putAttr("predefinedtype", "SHEAR"), binds);
    }
}

TEST(Host, ALiveModelKeepsTheModuleLoaded) {
    std::optional<KyHost> host(std::in_place);
    std::optional<samples::Sampler> sampler(std::in_place);
    // The sampler's model is in use, so the module refuses to be unloaded, and it stays mapped
    // even when the host goes.
    EXPECT_FALSE(kyrxDynamicLinker()->unloadModule("Brisane.hxm"));
    host.reset();
    ASSERT_TRUE(isMapped());
    EXPECT_TRUE(sampler->create(*samples::schema().findEntity("IfcWall"))->putAttr("name", "Wall"));

    // The next host takes it over.
    host.emplace();
    // The model has to go first. The host that took the module over can then unmap it.
    sampler.reset();
    host.reset();
    EXPECT_FALSE(isMapped());
}

TEST(Host, ThatFailsToStartLeavesNothingRunning) {
    EXPECT_THAT(
        [] {
            // Brisane loads before Missing fails, so the failure has to undo a module that had
            // already started.
            KyHost({.modules = {"Brisane", "Missing"}});
        },
        FailsWith(KyResult::ModuleError));
    EXPECT_THAT([] { KyHost({.moduleFolder = "elsewhere"}); }, FailsWith(KyResult::ModuleError));
    EXPECT_FALSE(isMapped());

    const KyHost host({.moduleFolder = BRISANE_LIB_DIR});
    // A second host is refused while one runs, and the refusal must leave the first one's schema
    // in place.
    EXPECT_THAT([] { KyHost(); }, FailsWith(KyResult::ModuleError));
    EXPECT_TRUE(KyDAI::findSchema("BRISANE"));
}

TEST(Host, AModuleThatCannotStartIsUnmappedAgain) {
    // Loaded without a host, the module maps, finds nothing to start in and throws, and the linker
    // has to unmap it on the way out.
    EXPECT_THAT([] { kyrxDynamicLinker()->loadModule(BRISANE_LIB_DIR "/Brisane.hxm"); },
                testing::ThrowsMessage<KyError>(
                    testing::StrEq("Host module for schema is not initialized.")));
    EXPECT_FALSE(isMapped());
}

} // namespace

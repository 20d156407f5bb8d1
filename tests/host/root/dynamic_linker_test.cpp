#include "host/root/dynamic_linker.h"

#include <gmock/gmock.h>

#include <fstream>

#include "host/root/class_registry.h"
#include "host/root/errors.h"
#include "host/root/rx_dictionary.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;

bool isMapped(const std::string& fileName) {
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        if (line.ends_with('/' + fileName))
            return true;
    }
    return false;
}

auto FailsSaying(testing::Matcher<std::string> message) {
    return testing::Throws<KyError>(AllOf(testing::Property(&KyError::code, KyResult::ModuleError),
                                          testing::Property(&KyError::what, message)));
}

void expectSampleGone() {
    EXPECT_FALSE(isMapped("Sample.hxm"));
    EXPECT_FALSE(kyrxDynamicLinker()->findModule("Sample.hxm"));
    EXPECT_EQ(kyrxFindClass("SampleService"), nullptr);
    EXPECT_FALSE(kyrxServiceDictionary()->getAt("sample"));
}

TEST(DynamicLinker, LoadsStartsStopsAndUnmapsAModuleTwice) {
    KyRxDynamicLinker& linker = *kyrxDynamicLinker();
    for (int round = 0; round < 2; ++round) {
        KyRxModulePtr module = linker.loadModule(SAMPLE_MODULE);
        EXPECT_TRUE(isMapped("Sample.hxm"));
        EXPECT_EQ(module->moduleFileName(), KyString(SAMPLE_MODULE));
        EXPECT_EQ(linker.loadModule(SAMPLE_MODULE), module);
        EXPECT_EQ(linker.findModule("Sample.hxm").get(), module.get());
        ASSERT_TRUE(kyrxServiceDictionary()->getAt("sample"));
        EXPECT_EQ(kyrxServiceDictionary()->getAt("sample")->isA()->name(), u"SampleService");

        EXPECT_FALSE(linker.unloadModule("Sample.hxm")) << "it is locked";
        EXPECT_TRUE(kyrxServiceDictionary()->getAt("sample"));

        module.release();
        EXPECT_TRUE(linker.unloadModule("Sample.hxm"));
        expectSampleGone();
        EXPECT_FALSE(linker.unloadModule("Sample.hxm"));
    }
}

TEST(DynamicLinker, SaysWhyAFileCannotBeLoaded) {
    std::ofstream("Text.hxm") << "These are just words.\n";
    const std::pair<const char*, const char*> cases[] = {
        {"Missing.hxm", "no such module file"},
        {"Text.hxm", "not a module"},
        {PLAIN_LIBRARY, "not a module: it has no kyrxGetAPIVersion"},
        {OUTDATED_MODULE, "built for API version 0.0, but this host has 1.0"},
    };
    for (const auto& bad : cases) {
        EXPECT_THAT([&] { kyrxDynamicLinker()->loadModule(bad.first); },
                    FailsSaying(AllOf(HasSubstr(bad.first), HasSubstr(bad.second))));
    }
    EXPECT_FALSE(isMapped("Outdated.hxm"));
}

TEST(DynamicLinker, AModuleThatThrowsLeavesNothingBehind) {
    for (const char* failure : {"fail to construct", "fail to start", "fail to stop"}) {
        SCOPED_TRACE(failure);
        kyrxServiceDictionary()->putAt(failure, KyRxDictionary::createObject());
        EXPECT_THAT(
            [] {
                kyrxDynamicLinker()->loadModule(SAMPLE_MODULE);
                kyrxDynamicLinker()->unloadModule("Sample.hxm");
            },
            FailsSaying(failure));
        kyrxServiceDictionary()->remove(failure);
        expectSampleGone();
    }
}

TEST(DynamicLinker, APartOfTheHostIsFoundUntilItIsWithdrawn) {
    const KyRxObjectPtr part = KyRxDictionary::createObject();
    kyrxDynamicLinker()->publishModule("Part", part.get());
    EXPECT_EQ(kyrxDynamicLinker()->findModule("Part"), part);
    EXPECT_FALSE(kyrxDynamicLinker()->unloadModule("Part"));
    kyrxDynamicLinker()->withdrawModule(part.get());
    EXPECT_FALSE(kyrxDynamicLinker()->findModule("Part"));
}

} // namespace

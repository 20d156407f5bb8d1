#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "host/root/errors.h"
#include "host/startup/ky_host.h"
#include "support/step_text.h"

// The tests of a suite share one host.
class StepTest : public testing::Test {
protected:
    static void SetUpTestSuite() { s_host.emplace(); }
    static void TearDownTestSuite() { s_host.reset(); }

private:
    static inline std::optional<KyHost> s_host;
};

// A small file of ours: values.ifc has every kind of value, inverses.ifc relationships.
inline std::string seed(const char* name) {
    return step_text::readFile(std::filesystem::path(BRISANE_SEEDS_DIR) / name);
}

// Matches a function that throws a KyError with this code and message.
inline auto FailsSaying(KyResult code, const testing::Matcher<std::string>& message) {
    const auto what = [](const KyError& error) { return std::string(error.what()); };
    return testing::Throws<KyError>(
        testing::AllOf(testing::Property(&KyError::code, code), testing::ResultOf(what, message)));
}

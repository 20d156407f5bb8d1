// A test suite that runs in a host with both modules loaded.

#pragma once

#include <optional>

#include <gmock/gmock.h>

#include "host/startup/ky_host.h"

class HostedTest : public testing::Test {
protected:
    static void SetUpTestSuite() { g_host.emplace(KyHostOptions{{"Brisane", "Shellwright"}}); }
    static void TearDownTestSuite() { g_host.reset(); }

private:
    static inline std::optional<KyHost> g_host;
};

// EXPECT_THAT([&] { builder.finish(); }, FailsWith(KyResult::EmptyList));

#pragma once

#include <gmock/gmock.h>

#include "host/root/errors.h"

// Matches a function that throws a KyError with this code.
inline auto FailsWith(KyResult code) {
    return testing::Throws<KyError>(testing::Property("code", &KyError::code, code));
}

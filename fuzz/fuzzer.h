// What each fuzzer defines, and how it reports a finding that no sanitizer would see.

#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string_view>

// Called once before the first input, and once for each. Both answer 0.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

inline void require(bool holds, std::string_view claim) {
    if (!holds) {
        std::cerr << "It should hold that " << claim << ".\n";
        std::abort();
    }
}

// Stands in for libFuzzer: gives a fuzzer each file that is named, once.

#include <fstream>
#include <iterator>
#include <span>
#include <vector>

#include "fuzzer.h"

int main(int argc, char** argv) {
    require(argc > 1, "there is a file to replay");
    LLVMFuzzerInitialize(&argc, &argv);
    for (const char* name : std::span(argv + 1, argv + argc)) {
        std::cerr << name << '\n';
        std::ifstream file(name, std::ios::binary);
        require(file.is_open(), "the file can be read");
        const std::vector<std::uint8_t> input(std::istreambuf_iterator<char>(file), {});
        LLVMFuzzerTestOneInput(input.data(), input.size());
    }
}

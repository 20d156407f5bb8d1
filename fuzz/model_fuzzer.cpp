// Any bytes load or are refused. What has loaded can be saved, loaded and saved again to the same
// bytes, and its B-reps can be walked or are refused.

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "brep_walk.h"
#include "fuzzer.h"
#include "host/root/errors.h"
#include "host/sdai/step/loader.h"
#include "host/sdai/step/saver.h"
#include "host/startup/ky_host.h"

namespace {

KyDAI::ModelPtr load(const std::string& bytes, std::vector<std::string>& warnings) {
    std::istringstream input(bytes);
    // The name given here opens the message of a refusal, and LLVMFuzzerTestOneInput checks for
    // it.
    return KyDAI::loadModel(input, "input", SdaiAccessMode::ReadOnly, &warnings);
}

std::string save(const KyDAI::Model& model) {
    std::ostringstream output;
    KyDAI::saveModel(model, output);
    return std::move(output).str();
}

// Bytes above 127 fail whether char is signed or not. A newline fails too, so saveTwice has to
// allow it separately.
bool isPrintable(char byte) {
    return byte >= ' ' && byte <= '~';
}

void saveTwice(const KyDAI::Model& model) {
    const std::string saved = save(model);
    require(std::ranges::all_of(saved, [](char byte) { return isPrintable(byte) || byte == '\n'; }),
            "a saved file is plain ASCII");

    std::vector<std::string> warnings;
    // Not guarded: if the saver's own output is refused, the exception escapes and is a finding.
    const KyDAI::ModelPtr again = load(saved, warnings);
    require(warnings.empty(), "a saved file loads without a warning");
    require(again->instanceCount() == model.instanceCount(), "every instance is saved");
    // The second save is compared with the first and not with the input, which may be laid out
    // differently.
    require(save(*again) == saved, "the two saves are equal");
}

} // namespace

int LLVMFuzzerInitialize(int*, char***) {
    // Static, so that one host serves every input and lasts until the process ends.
    static const KyHost host;
    return 0;
}

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    KyDAI::ModelPtr model;
    // Covers only the load. A KyError from the saves below is not an accepted answer and gets out.
    try {
        std::vector<std::string> warnings;
        model = load({data, data + size}, warnings);
    } catch (const KyError& error) {
        const std::string_view message = error.what();
        require(error.code() == KyResult::SyntaxError && message.starts_with("input:"),
                "a refusal names the file");
        require(std::ranges::all_of(message, isPrintable), "a refusal is one printable line");
        return 0;
    }
    saveTwice(*model);
    walkBreps(*model);
    return 0;
}

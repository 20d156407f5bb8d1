// The stand-in for a host application. It reaches the modules as a foreign host would: through the
// dynamic linker, generic access and run-time properties.

#include <algorithm>
#include <csignal>
#include <exception>
#include <iomanip>
#include <iostream>
#include <string_view>
#include <vector>

#include "kyhost/commands.h"

namespace {

// These become the process's exit status, so scripts may depend on the numbers.
enum ExitStatus { kDone = 0, kFailed = 1, kBadUsage = 2 };

struct Command {
    std::string_view name;
    std::string_view parameters;
    std::string_view purpose;
    void (*run)(KyHost&, kyhost::Arguments);

    // Counts the separating spaces and adds one: "IN OUT" has one space and gives 2, "FILE" has
    // none and gives 1. Parameters must therefore be separated by single spaces, and an empty
    // string would still count as 1.
    std::size_t parameterCount() const {
        return static_cast<std::size_t>(std::ranges::count(parameters, ' ')) + 1;
    }
};

constexpr Command kCommands[] = {
    {"info", "FILE", "the schema, and how many instances of each entity", kyhost::info},
    {"copy", "IN OUT", "loads a file and saves it; OUT may be IN", kyhost::copy},
    {"show", "FILE NUMBER", "the properties of one instance", kyhost::show},
    {"breps", "FILE", "walks each advanced B-rep, and counts its parts", kyhost::breps},
};

void printUsage(std::ostream& out) {
    out << "usage: kyhost COMMAND ARGUMENT... | --help | --version\n\n";
    for (const Command& command : kCommands) {
        // The width applies only to the next item written, so name and parameters are joined
        // first; "show FILE NUMBER" is 16 characters and gets 4 spaces.
        out << "  " << std::left << std::setw(20)
            << std::string(command.name) + ' ' + std::string(command.parameters) << command.purpose
            << '\n';
    }
}

ExitStatus run(const std::vector<std::string>& words) {
    const auto isJust = [&](std::string_view option) {
        return words.size() == 1 && words[0] == option;
    };
    if (isJust("--help")) {
        printUsage(std::cout);
        return kDone;
    }
    if (isJust("--version")) {
        std::cout << "kyhost " BRISANE_VERSION "\n";
        return kDone;
    }
    for (const Command& command : kCommands) {
        // Both the name and the number of words must match: copy needs 2 + 1 = 3. A known command
        // with too few arguments ends in the usage text.
        if (words.size() == command.parameterCount() + 1 && words[0] == command.name) {
            // Made only once a command has matched, so help, version and usage errors do not start
            // the host.
            KyHost host;
            command.run(host, std::span(words).subspan(1));
            return kDone;
        }
    }
    printUsage(std::cerr);
    return kBadUsage;
}

} // namespace

int main(int argc, char** argv) {
    std::signal(SIGXFSZ, SIG_IGN); // A file that may not grow is a failed write like any other.
    try {
        const ExitStatus status = run({argv + 1, argv + argc});
        // Buffered output may fail only when it is flushed, so a command that has finished can
        // still end with kFailed here.
        if (std::cout.flush())
            return status;
        std::cerr << "kyhost: cannot write to standard output\n";
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
    }
    return kFailed;
}

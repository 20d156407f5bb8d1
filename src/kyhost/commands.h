// What kyhost can do. Each command runs with the host started, prints to standard output, and
// fails by throwing.

#pragma once

#include <span>
#include <string>

#include "host/sdai/model/model.h"
#include "host/startup/ky_host.h"

namespace kyhost {

// Those after the command's name, as many as it takes.
using Arguments = std::span<const std::string>;

void info(KyHost& host, Arguments arguments);
void copy(KyHost& host, Arguments arguments);
void show(KyHost& host, Arguments arguments);
void breps(KyHost& host, Arguments arguments);

// Read-only, with the warnings printed.
KyDAI::ModelPtr load(const std::string& file);

} // namespace kyhost

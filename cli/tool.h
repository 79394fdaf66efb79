// The gamecfg command line.
#pragma once

#include <string_view>

namespace gc::cli {

// Runs the tool; `version` is what --version prints. Returns the process exit code. Never throws.
int run(int argc, char** argv, std::string_view version);

}  // namespace gc::cli

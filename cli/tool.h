// The gamecfg command line.
#pragma once

namespace gc::cli {

// Runs the tool; returns the process exit code. Never throws.
int run(int argc, char** argv);

}  // namespace gc::cli

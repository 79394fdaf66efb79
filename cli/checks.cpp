#include "cli/checks.h"

#include "config/world.h"

namespace gc::cli {

std::vector<std::string> descriptor_paths(const std::string&) { return {}; }

CheckReport run_checks(cfg::World&, const std::string&) { return {}; }

void add_commands(CLI::App&, const std::string&, const std::string&, std::function<int()>&) {}

}  // namespace gc::cli

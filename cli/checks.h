// What the tool adds beyond the tables: descriptors, schedule expressions, and their commands.
#pragma once

#include <CLI/CLI.hpp>
#include <functional>
#include <string>
#include <vector>

namespace gc::cfg {
class World;
}

namespace gc::cli {

// One fault `gamecfg check` reports: the module path or descriptor, the element or key path inside
// it (empty where the fault is the file's as a whole), the rule broken and what is wrong.
struct CheckFault {
  std::string file, element, rule, message;
};

struct CheckReport {
  std::vector<CheckFault> faults;
  std::size_t descriptors = 0;
  std::size_t expressions = 0;
};

std::vector<std::string> descriptor_paths(const std::string& res_root);
CheckReport run_checks(cfg::World& world, const std::string& res_root);
// Adds the schedule and layout commands; `action` is set to the chosen command's body. The world
// file and descriptor root are read when the action runs (after parsing).
void add_commands(CLI::App& app, const std::string& world_file, const std::string& res_root,
                  std::function<int()>& action);

}  // namespace gc::cli

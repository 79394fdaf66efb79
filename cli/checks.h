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

// Every descriptor under the root; a root that cannot be listed fails.
std::vector<std::string> descriptor_paths(const std::string& res_root);
// The faults of the loaded tables beyond their load (every schedule expression that does not
// parse), appended to `faults`; answers how many expressions were read.
std::size_t check_tables(cfg::World& world, std::vector<CheckFault>& faults);
// The faults of every descriptor under the root, appended to `faults`; answers how many there are.
// It needs no world: a check runs it once the tables are done with.
std::size_t check_descriptors(const std::string& res_root, std::vector<CheckFault>& faults);
// Adds the schedule and layout commands; `action` is set to the chosen command's body. The world
// file and descriptor root are read when the action runs (after parsing).
void add_commands(CLI::App& app, std::string& world_file, std::string& res_root, std::function<int()>& action);

}  // namespace gc::cli

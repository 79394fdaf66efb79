// What the tool adds beyond the tables: descriptors, schedule expressions, and their commands.
#pragma once

#include <CLI/CLI.hpp>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace gc::cfg {
class World;
}

namespace gc::cli {

struct CheckReport {
  std::vector<std::pair<std::string, std::string>> faults;  // (where, what)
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

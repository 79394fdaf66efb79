// What the tool's commands share: their error, the world they run in, and NAME lookup.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "config/world.h"
#include "standin/world.h"

namespace gc::cli {

// A command's failure: printed as one line "gamecfg: <message>", exit 1.
struct Failure {
  std::string message;
};
[[noreturn]] inline void fail(std::string message) { throw Failure{std::move(message)}; }

std::string read_file(const std::string& path, std::string_view what);

// The descriptor root found from the tool's own location: the installed data (share/gamecfg/gui
// beside its bin folder), else the source tree's config/local_res/gui seen from its build folder.
std::string default_res_dir();

// The tool's world records calls and is entered on this thread (the tool runs loaders and chunks
// by hand).
using ToolWorld = rt::EnteredWorld;

// The environment with every module loaded, the stand-in configured by the world file if one is named.
std::unique_ptr<ToolWorld> load_world(const std::string& world_file);

// What a NAME stands for: a loader's result (the list of its results when it returns several), a
// module path's own result (`table_manual_common/gameconfig`), or a global of the environment. `hint` is added to the message for an unknown name.
Value named(cfg::World& w, const std::string& name, std::string_view hint = {});

}  // namespace gc::cli

// What the tool's commands share: their error, the world they run in, and NAME lookup.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "config/world.h"
#include "core/keypath.h"
#include "standin/world.h"

namespace gc::cli {

// A command's failure: printed as one line "gamecfg: <message>", exit `code` (2 for a usage error).
struct Failure {
  std::string message;
  int code = 1;
};
[[noreturn]] inline void fail(std::string message) { throw Failure{std::move(message)}; }
[[noreturn]] inline void usage_error(std::string message) { throw Failure{std::move(message), 2}; }

std::string read_file(const std::string& path, std::string_view what);

// The descriptor root found from the tool's own location: the installed data (share/gamecfg/gui
// beside its bin folder), else the source tree's config/local_res/gui seen from its build folder.
std::string default_res_dir();

// The tool's world records calls and is entered on this thread (the tool runs loaders and chunks
// by hand).
using ToolWorld = rt::EnteredWorld;

// The environment with every module loaded, the stand-in configured by the world file if one is
// named. A world's channel must be one that an area of the channel-to-area table lists.
std::unique_ptr<ToolWorld> load_world(const std::string& world_file);

// The globals a global-table or global-function module assigns, in name order (serverConfig and
// GameServerList); empty for other kinds and for a module that fails to install.
std::vector<std::string> globals_of(const rt::Module& m);

// "; did you mean "a", "b" or "c"?" naming the at most three candidates closest to `wanted`, or
// nothing when none is close.
std::string did_you_mean(std::string_view wanted, const std::vector<std::string>& candidates);

// What a NAME stands for: a loader's result (the list of its results when it returns several), a
// module path's own result (`table_manual_common/gameconfig`), or a global of the environment. `hint` is added to the
// message for an unknown name.
Value named(cfg::World& w, const std::string& name, std::string_view hint = {});

// The value at a key path ("build.#2.name") inside `root`; a missing key names the keys closest to it.
Value at_path(const Value& root, const std::string& path, std::string_view name);
Value at_path(const Value& root, const KeyPath& path, std::string_view name);
KeyPath keypath(const std::string& text);

}  // namespace gc::cli

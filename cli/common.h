// What the tool's commands share: their error, the world they run in, and NAME lookup.
#pragma once

#include <CLI/CLI.hpp>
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

// A text from the command line or from a file as a message shows it: a JSON string, so that an
// error stays one line whatever the text holds.
std::string quote(std::string_view text);

// Prints "gamecfg: <message>" on standard error, as one line.
void print_error(std::string_view message);

// Prints a text, or a value as JSON, on standard output, ending with one line end.
void print_text(std::string text);
void print(const Value& v);

// The process exit code once a command's output is written: `code`, or 1 with an error line when
// standard output could not take it all (a full disk, a closed pipe).
int finish_output(int code);

// The most a world file may hold; a larger one, or a device that never ends, is refused.
inline constexpr std::size_t kMaxWorldFile = 4u << 20;

// The text of a file named on the command line, at most `limit` bytes; a folder, a file that
// cannot be opened or one larger than `limit` fails.
std::string read_file(const std::string& path, std::string_view what, std::size_t limit);

// The examples of a help page, one command line a line; `header` says where they run from (every
// page but the tool's own points to the tool's, which says how to put it on PATH).
std::string examples(
    std::initializer_list<const char*> lines,
    const char* header = "Examples (from the project root, with the tool on PATH: see gamecfg --help):");
// How to put the tool on PATH, as the tool's own help page says it.
inline constexpr const char* kOnPath =
    "The examples call gamecfg from the project root; after the build, put it on PATH there with\n"
    "  export PATH=\"$PWD/build/dev:$PATH\"\n";

// Adds --world and --res to a command, so that its help lists them and they may follow it.
void add_world_options(CLI::App& cmd, std::string& world_file, std::string& res_dir);

// The descriptor root found from the tool's own location: the installed data (share/gamecfg/gui
// beside its bin folder), else the source tree's config/local_res/gui seen from its build folder.
std::string default_res_dir();

// The tool's world records calls and is entered on this thread (the tool runs loaders and chunks
// by hand).
using ToolWorld = rt::EnteredWorld;

// The environment with every module loaded, the stand-in configured by the world file if one is
// named. A world's channel must be one that an area of the channel-to-area table lists.
std::unique_ptr<ToolWorld> load_world(const std::string& world_file);

// The globals a global-table, global-function or string-table module assigns, in name order
// (serverConfig and GameServerList); a module that fails on its deployment settings is asked with
// them at their defaults. Empty for loaders and chunks, and for a module that fails even so.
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

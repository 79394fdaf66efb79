// The module registry: every configuration module once, with its global name, module path, side
// and how to run it. The list itself is explicit (config/registry.cpp), so that no registration
// depends on a static initialiser surviving the link of a static library.
#pragma once

#include <span>
#include <string_view>

#include "core/value.h"

namespace gc::rt {

class Env;

enum class Side { common, client, server };
enum class ModuleKind {
  strings,          // the string-table loader: defines the string tables, before everything else
  loader,           // a global function that returns one or more freshly built tables
  global_table,     // assigns global tables
  global_function,  // defines global functions
  chunk,            // a hot-fix chunk the game server runs as a whole
};

std::string_view side_name(Side s) noexcept;
std::string_view kind_name(ModuleKind k) noexcept;

struct Module {
  std::string_view name;  // the global name: loader, table, function or chunk
  std::string_view path;  // the module path, as the game's layout names it
  Side side;
  ModuleKind kind;
  Values (*load)();         // loaders: the results, in order
  void (*install)(Env&);    // the other kinds: assigns globals or runs against the stand-in
  std::string_view handle;  // loaders kept by the table manager: the handle ("m_tableFaction"); may be empty
};

constexpr Module loader(std::string_view name, std::string_view path, Side side, Values (*load)(),
                        std::string_view handle = {}) {
  return {name, path, side, ModuleKind::loader, load, nullptr, handle};
}
constexpr Module installer(std::string_view name, std::string_view path, Side side, ModuleKind kind,
                           void (*install)(Env&)) {
  return {name, path, side, kind, nullptr, install, {}};
}

}  // namespace gc::rt

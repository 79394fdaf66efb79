/*
 * Turns the registry's enum values into fixed text for display, one switch for each enum, with "?"
 * for a value that matches no enumerator.
 */
#include "runtime/registry.h"

namespace gc::rt {

std::string_view side_name(Side s) noexcept {
  switch (s) {
    case Side::common: return "common";
    case Side::client: return "client";
    case Side::server: return "server";
  }
  // Reached only by a value cast from outside the enumerators.
  return "?";
}

std::string_view kind_name(ModuleKind k) noexcept {
  switch (k) {
    case ModuleKind::strings: return "string tables";
    case ModuleKind::loader: return "loader";
    case ModuleKind::global_table: return "global table";
    case ModuleKind::global_function: return "global function";
    case ModuleKind::chunk: return "chunk";
  }
  return "?";
}

}  // namespace gc::rt

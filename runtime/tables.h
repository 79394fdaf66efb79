// The table manager: runs every registered loader in load order, in its environment, keeps each
// result under its handle in g_global.m_tableMgr (as `handle.m_table`) and by loader name. The
// g_global is the runtime's own (docs/runtime.md lists what the tables call of it); the manager
// sets it as the environment's global `g_global`, and the runtime serves getTableConfig through
// the handles.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/value.h"
#include "runtime/registry.h"

namespace gc::rt {

struct LoadFault {
  std::string module;
  std::string what;
};

class TableManager {
 public:
  // g_global must be a table (any other value is a fault, under the module name "g_global"); a
  // missing m_tableMgr is made.
  TableManager(Env& env, Value g_global, std::span<const Module> modules);

  // Loads every loader and global-table module; chunks are only run on request. Faults are kept,
  // and the other modules still load.
  void load_all();
  // Loads one module by global name (the one in force, where two define it); false if none.
  bool load(std::string_view name);

  // The module of a global name; the last one registered where two define it (it loads last).
  const Module* find(std::string_view name) const noexcept;
  std::span<const Module> modules() const noexcept { return modules_; }
  // The results of a loaded loader; nullptr when not loaded (or loading failed).
  const Values* results(std::string_view name) const noexcept;
  const std::vector<LoadFault>& faults() const noexcept { return faults_; }

 private:
  void load_module(const Module& m);

  Env& env_;
  Value g_global_;
  std::span<const Module> modules_;
  std::map<std::string, Values, std::less<>> results_;
  std::vector<LoadFault> faults_;
};

}  // namespace gc::rt

// The table manager: runs every registered loader in load order, keeps each result under its
// handle in g_global.m_tableMgr (as `handle.m_table`) and by loader name, and serves
// g_global:getTableConfig through those handles.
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

class StandIn;

struct LoadFault {
  std::string module;
  std::string what;
};

class TableManager {
 public:
  TableManager(StandIn& standin, std::span<const Module> modules);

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

  StandIn& standin_;
  std::span<const Module> modules_;
  std::map<std::string, Values, std::less<>> results_;
  std::vector<LoadFault> faults_;
};

}  // namespace gc::rt

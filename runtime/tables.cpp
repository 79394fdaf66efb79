#include "runtime/tables.h"

#include <exception>
#include <string>

#include "core/build.h"
#include "runtime/env.h"

namespace gc::rt {

TableManager::TableManager(Env& env, Value g_global, std::span<const Module> modules)
    : env_(env), g_global_(std::move(g_global)), modules_(modules) {
  Scope in(env_);
  if (!g_global_.is_table()) {
    // Nothing could reach the runtime, nor keep a loaded table under its handle: said, not passed over.
    faults_.push_back({"g_global", "is " + std::string(kind_name(g_global_.kind())) +
                                       ", not a table: the runtime's methods answer nothing and no loaded "
                                       "table is kept under its handle"});
  } else if (!g_global_.get("m_tableMgr").is_table()) {
    g_global_.set("m_tableMgr", Table::make());
  }
  env_.set_global("g_global", g_global_);
}

const Module* TableManager::find(std::string_view name) const noexcept {
  // Where two modules define one name, the one loaded last is in force.
  for (auto it = modules_.rbegin(); it != modules_.rend(); ++it)
    if (it->name == name) return &*it;
  return nullptr;
}

const Values* TableManager::results(std::string_view name) const noexcept {
  auto it = results_.find(name);
  return it == results_.end() ? nullptr : &it->second;
}

void TableManager::load_module(const Module& m) {
  Scope in(env_);  // what the module builds belongs to the environment, and its functions run there
  try {
    if (m.kind == ModuleKind::loader) {
      Values r = m.load();
      if (r.empty() || !r.first().is_table()) {
        faults_.push_back({std::string(m.name), "the loader returned no table"});
        return;
      }
      if (!m.handle.empty()) {
        // The runtime's own members of a handle (queries, fields) stay beside the table.
        Value mgr = g_global_.get("m_tableMgr");
        Value handle = mgr.get(Value(m.handle));
        if (handle.is_table()) {
          handle.set("m_table", r.first());
        } else {
          mgr.set(Value(m.handle), rec({{"m_table", r.first()}}));
        }
      }
      // Read by name from now on, and walked by nothing yet: laid out for even lookups.
      for (const Value& t : r)
        if (Table* table = t.table()) table->settle();
      results_.insert_or_assign(std::string(m.name), std::move(r));
    } else if (m.kind != ModuleKind::chunk) {
      m.install(env_);
    }
  } catch (const std::exception& e) {
    faults_.push_back({std::string(m.name), e.what()});
  } catch (...) {
    faults_.push_back({std::string(m.name), "unknown failure"});
  }
}

void TableManager::load_all() {
  // String tables first, then global tables and functions: loaders read them while they build.
  for (const Module& m : modules_)
    if (m.kind == ModuleKind::strings) load_module(m);
  for (const Module& m : modules_)
    if (m.kind == ModuleKind::global_table || m.kind == ModuleKind::global_function) load_module(m);
  for (const Module& m : modules_)
    if (m.kind == ModuleKind::loader) load_module(m);
}

bool TableManager::load(std::string_view name) {
  const Module* m = find(name);
  if (!m) return false;
  load_module(*m);
  return true;
}

}  // namespace gc::rt

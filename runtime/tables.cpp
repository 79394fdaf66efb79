#include "runtime/tables.h"

#include <exception>

#include "core/build.h"
#include "runtime/standin.h"

namespace gc::rt {

TableManager::TableManager(StandIn& standin, std::span<const Module> modules)
    : standin_(standin), modules_(modules) {}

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
  try {
    if (m.kind == ModuleKind::loader) {
      Values r = m.load();
      if (r.empty() || !r.first().is_table()) {
        faults_.push_back({std::string(m.name), "the loader returned no table"});
        return;
      }
      if (!m.handle.empty()) {
        standin_.root().get("m_tableMgr").set(Value(m.handle), rec({{"m_table", r.first()}}));
      }
      results_.insert_or_assign(std::string(m.name), std::move(r));
    } else if (m.kind != ModuleKind::chunk) {
      m.install(standin_.environment());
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

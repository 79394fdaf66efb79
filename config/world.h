// A whole environment in load order: the enumerations (made with the environment), the runtime's
// g_global, the string tables and global tables, then every loader. A game server builds one per
// world it runs, with its own g_global; the tool and the tests use the stand-in's
// (standin/world.h).
#pragma once

#include <span>
#include <string_view>

#include "core/value.h"
#include "runtime/env.h"
#include "runtime/registry.h"
#include "runtime/tables.h"

namespace gc::cfg {

enum class Load { now, later };

class World {
 public:
  // Loads every module of `modules` (the whole registry by default) into `env`, with `g_global`
  // the runtime's root object (a g_global that is no table is a fault in tables().faults()). The
  // environment must outlive the world.
  World(rt::Env& env, Value g_global, Load load = Load::now);
  World(rt::Env& env, Value g_global, std::span<const rt::Module> modules, Load load = Load::now);
  virtual ~World() = default;
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // Loads every module (what the constructor does unless told later).
  void load_all() { tables_.load_all(); }

  rt::Env& env() noexcept { return env_; }
  const rt::Env& env() const noexcept { return env_; }
  rt::TableManager& tables() noexcept { return tables_; }
  const Value& g_global() const noexcept { return g_global_; }

  // The first result of a loaded loader, or a global of the environment; nil when neither exists.
  Value lookup(std::string_view name) const;

 private:
  rt::Env& env_;
  Value g_global_;
  rt::TableManager tables_;
};

}  // namespace gc::cfg

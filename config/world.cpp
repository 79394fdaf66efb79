/*
 * Sets up the tables over an environment it only refers to, and finds names among loader results
 * before globals.
 */
#include "config/world.h"

#include "config/registry.h"

namespace gc::cfg {

World::World(rt::Env& env, Value g_global, Load load) : World(env, std::move(g_global), registry(), load) {}

// g_global_ is declared before tables_, so it is copied before the argument is moved from.
World::World(rt::Env& env, Value g_global, std::span<const rt::Module> modules, Load load)
    : env_(env), g_global_(g_global), tables_(env, std::move(g_global), modules) {
  if (load == Load::now) tables_.load_all();
}

Value World::lookup(std::string_view name) const {
  if (const Values* r = tables_.results(name)) return r->first();
  return env_.global(name);
}

}  // namespace gc::cfg

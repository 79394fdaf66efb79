#include "config/world.h"

#include "config/registry.h"

namespace gc::cfg {

World::World() : standin_(env_), tables_(standin_, registry()) {
  tables_.load_all();
  standin_.clear_calls();  // loading is not part of what a later call did
}

World::World(std::string_view world_json) : standin_(env_), tables_(standin_, registry()) {
  if (!standin_.configure_json(world_json, error_)) return;
  tables_.load_all();
  standin_.clear_calls();  // loading is not part of what a later call did
}

Value World::lookup(std::string_view name) const {
  if (const Values* r = tables_.results(name)) return r->first();
  return env_.global(name);
}

}  // namespace gc::cfg

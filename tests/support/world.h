// The tests' world: the stand-in's, recording every call, and entered on this thread while it
// lives, so that a test reads and calls it as the runtime would (rt::g_global(), a loader run by
// hand). Worlds made later in a test are entered over it and leave it entered when they go.
#pragma once

#include <string_view>

#include "runtime/env.h"
#include "standin/world.h"

namespace gc::test {

class World : public rt::StandInWorld {
 public:
  World() : StandInWorld(rt::Recording::on), in_(env()) {}
  explicit World(std::string_view world_json) : StandInWorld(world_json, rt::Recording::on), in_(env()) {}

 private:
  rt::Scope in_;
};

}  // namespace gc::test

// A whole environment run by the stand-in runtime: the tool's, the tests' and the benchmarks'
// world. It owns its environment and stand-in, so it can be handed to another thread or dropped
// in any order against other worlds.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "config/world.h"
#include "runtime/env.h"
#include "standin/standin.h"

namespace gc::rt {

namespace detail {
// What the world is built on, made (and configured) before the world's modules load.
struct StandInParts {
  StandInParts(std::optional<std::string_view> world_json, Recording recording);
  std::unique_ptr<Env> own_env;
  std::unique_ptr<StandIn> own_standin;
  std::string world_error;
};
}  // namespace detail

class StandInWorld : private detail::StandInParts, public cfg::World {
 public:
  // Builds the environment and the stand-in, then loads every module.
  explicit StandInWorld(Recording recording = Recording::off);
  // Same, with the stand-in configured from a world file's text first; with a world that does not
  // read, nothing loads (see ok() and error()).
  explicit StandInWorld(std::string_view world_json, Recording recording = Recording::off);

  bool ok() const noexcept { return world_error.empty(); }
  const std::string& error() const noexcept { return world_error; }
  StandIn& standin() noexcept { return *own_standin; }

 private:
  StandInWorld(std::optional<std::string_view> world_json, Recording recording, int);
};

// The world as the tool and the tests use it: recording every call, and entered on this thread
// while it lives, so that code outside its functions (a loader run by hand, a chunk, a test's own
// reads of rt::g_global()) runs in it too. Worlds entered later are entered over it. Being entered on
// its thread, it is not handed to another: it ends on the thread that made it (see rt::Scope).
class EnteredWorld : public StandInWorld {
 public:
  EnteredWorld() : StandInWorld(Recording::on), in_(env()) {}
  explicit EnteredWorld(std::string_view world_json) : StandInWorld(world_json, Recording::on), in_(env()) {}

 private:
  Scope in_;
};

}  // namespace gc::rt

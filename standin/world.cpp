#include "standin/world.h"

namespace gc::rt {

detail::StandInParts::StandInParts(std::optional<std::string_view> world_json, Recording recording)
    : own_env(std::make_unique<Env>()), own_standin(std::make_unique<StandIn>(*own_env, recording)) {
  // An empty text still goes to configure_json; nullopt alone skips it.
  if (world_json)
    if (const Read read = own_standin->configure_json(*world_json); !read) world_error = read.why();
}

StandInWorld::StandInWorld(Recording recording) : StandInWorld(std::nullopt, recording, 0) {}

StandInWorld::StandInWorld(std::string_view world_json, Recording recording)
    : StandInWorld(std::optional<std::string_view>(world_json), recording, 0) {}

// The unnamed int only sets this overload apart from the public ones.
StandInWorld::StandInWorld(std::optional<std::string_view> world_json, Recording recording, int)
    : StandInParts(world_json, recording),
      World(*own_env, own_standin->root(), world_error.empty() ? cfg::Load::now : cfg::Load::later) {
  own_standin->clear_calls();  // loading is not part of what a later call did
}

}  // namespace gc::rt

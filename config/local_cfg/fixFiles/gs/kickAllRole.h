// Game-server hot-fix chunks: modules a running game server executes as a whole, in its global
// environment, where g_global is its game object.
#pragma once

namespace gc::rt {
class Env;
}

namespace gc::cfg {

// kickAllRole: disconnects every user online on the game server (one call, g_global:kickAllUser()).
void run_kickAllRole(rt::Env& env);

}  // namespace gc::cfg

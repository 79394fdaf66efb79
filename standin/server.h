// The stand-in game server's users: who is online, so that g_global:kickAllUser (which the hot-fix
// chunk kickAllRole calls) has someone to disconnect. kickAllUser disconnects every user online at
// the call; a user who logs in afterwards stays online until the next call.
//
// World section:
//   "onlineUsers"  a list of user ids (numbers): the users online when the world starts.
#pragma once

#include <vector>

#include "standin/standin.h"

namespace gc::rt::server {

// Logs a user in (once: a user already online stays so).
void log_in(StandIn& s, double id);
// The users online, in the order they logged in.
std::vector<double> online_users(StandIn& s);

}  // namespace gc::rt::server

namespace gc::rt {
void install_server(StandIn& s);
}  // namespace gc::rt

#include "standin/server.h"

#include <cmath>

namespace gc::rt {

namespace {

constexpr std::string_view kPart = "server";

Value online(StandIn& s) {
  Value st = s.part_state(kPart);
  Value users = st.get("online");
  if (!users.is_table()) {
    users = Table::make();
    st.set("online", users);
    st.set("seen", Table::make());  // id -> true, so that logging in stays one lookup however many are online
  }
  return users;
}

}  // namespace

namespace server {

void log_in(StandIn& s, double id) {
  if (!std::isfinite(id)) return;
  Value users = online(s);
  Value seen = s.part_state(kPart).get("seen");
  if (seen.get(id).truthy()) return;
  seen.set(id, true);
  users.table()->push(id);
}

std::vector<double> online_users(StandIn& s) {
  std::vector<double> out;
  for (const Value& u : online(s).table()->sequence()) out.push_back(u.number());
  return out;
}

}  // namespace server

void install_server(StandIn& s) {
  // Replaces the core's silent kickAllUser: the same recorded call, now disconnecting the users online.
  s.method(s.root(), "g_global", "kickAllUser", [&s](auto) -> Values {
    s.part_state(kPart).set("online", Value());  // made anew, with its index, by the next log-in
    return {};
  });
  s.add_section("onlineUsers", [](StandIn& st, const Value& v) -> Read {
    if (!is_list(v)) return fail("must be a list of user ids");
    for (const Value& u : v.table()->sequence())
      if (!u.is_number() || !std::isfinite(u.number())) return fail(named(u) + " is no user id (a finite number)");
    for (const Value& u : v.table()->sequence()) server::log_in(st, u.number());
    return {};
  });
}

}  // namespace gc::rt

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
  }
  return users;
}

}  // namespace

namespace server {

void log_in(StandIn& s, double id) {
  Value users = online(s);
  for (const Value& u : users.table()->sequence())
    if (u == Value(id)) return;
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
    s.part_state(kPart).set("online", Table::make());
    return {};
  });
  s.add_section("onlineUsers", [](StandIn& st, const Value& v, std::string& err) {
    const Table* t = v.table();
    if (!t || t->length() != t->size()) return err = "onlineUsers must be a list of user ids", false;
    for (const Value& u : t->sequence()) {
      if (!u.is_number() || !std::isfinite(u.number())) return err = "onlineUsers must hold numbers", false;
      server::log_in(st, u.number());
    }
    return true;
  });
}

}  // namespace gc::rt

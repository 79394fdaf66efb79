/*
 * Gives each role a guild part whose getFaction reads a small holder table, lets set_guild change
 * that holder later, and connects the guild and the divine-beast table to their world sections.
 */
#include "standin/faction.h"

#include <span>
#include <string>
#include <utility>

namespace gc::rt {

namespace {

void add_faction_part(StandIn& s, const Value& role) {
  if (!role.is_table()) return;
  // The method holds the holder of the guild, not the part: no object holds itself.
  Value holder = Table::make();
  Value part = Table::make();
  part.set("m_state", holder);
  // The closure and m_state share one holder table, so a later set_guild shows in getFaction
  // without the method being replaced.
  s.method(part, "m_faction", "getFaction", [holder](std::span<const Value>) -> Values {
    Value g = holder.get("guild");
    return g.is_nil() ? Values{} : Values{g};
  });
  role.set("m_faction", part);
}

}  // namespace

namespace faction {

bool set_guild(const Value& role, Value guild) {
  Value holder = role.get("m_faction").get("m_state");
  if (!holder.is_table()) return false;
  holder.set("guild", std::move(guild));
  return true;
}

void set_grow_boss(StandIn& s, Value table) {
  Value mgr = s.root().get("m_tableMgr");
  // Nil removes the whole handle, not just its m_table.
  if (table.is_nil()) {
    mgr.set("m_factionGrowBoss", Value());
    return;
  }
  Value handle = Table::make();
  handle.set("m_table", std::move(table));
  mgr.set("m_factionGrowBoss", handle);
}

}  // namespace faction

void install_faction(StandIn& s) {
  s.add_role_part(&add_faction_part);
  s.add_section("faction", [](StandIn& st, const Value& v) -> Read {
    // `true` is refused; null and false both reach set_guild as nil, which clears the guild.
    if (!(v.is_nil() || v.is_table() || v == Value(false)))
      return fail("must be the player's guild object, or null or false for none");
    if (!faction::set_guild(st.root().get("m_role"), v.is_table() ? v : Value()))
      return fail("the player has no guild part");
    return {};
  });
  s.add_section("factionGrowBoss", [](StandIn& st, const Value& v) -> Read {
    if (!(v.is_nil() || v.is_table())) return fail("must be the divine-beast table or null");
    faction::set_grow_boss(st, v);
    return {};
  });
}

}  // namespace gc::rt

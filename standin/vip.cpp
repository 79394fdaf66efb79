/*
 * Gives roles their VIP rights and lets a world set them. A role carries two tables under
 * m_newVip: rights granted one by one, and a state of level and trial that selects a rights set
 * from the loaded VIP table. getVipOneRights asks the first and falls back to the second. The two
 * world sections write into the current player's tables, so they need the role part that
 * install_vip registers first.
 */
#include "standin/vip.h"

#include <cmath>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "runtime/env.h"
#include "runtime/handles.h"

namespace gc::rt {

namespace {

Value right_members() { return global("g_macro").get("NEW_VIP_RIGHT"); }

bool is_right(const Value& right) {
  if (!right.is_number()) return false;
  bool found = false;
  // Valid rights are the values of NEW_VIP_RIGHT, not its names; if that table is absent, nothing
  // qualifies.
  if (const Table* members = right_members().table())
    members->each([&](const Value&, const Value& n) { found = found || n == right; });
  return found;
}

constexpr int kMaxVipLevel = 20;

bool is_vip_level(double level) { return whole_in(Value(level), 0, kMaxVipLevel).has_value(); }

// The set in force for a role's VIP state, from the VIP table loaded now; nil without a state.
Value state_rights(const Value& state) {
  Value level = state.get("level");
  if (!level.is_number()) return Value();
  Value rules = global("g_global").get("m_tableMgr").get(Value(handle::pay)).get("m_table");
  return vip::rights_in_force(rules, level.number(), state.get("trial").truthy());
}

void add_vip_part(StandIn& s, const Value& role) {
  if (!role.is_table()) return;
  Value rights = Table::make();
  Value state = Table::make();
  Value part = Table::make();
  part.set("m_rights", rights);
  part.set("m_vipState", state);
  // The method holds the rights set and the state, not the part: no object holds itself.
  s.method(part, "m_newVip", "getVipOneRights", [rights, state](std::span<const Value> a) -> Values {
    if (a.size() < 2 || a[1].is_nil()) return Value(false);
    Value v = rights.get(a[1]);
    // Only nil falls through to the level's set, so a right granted as false stays false even
    // where the level would give it.
    if (v.is_nil()) v = state_rights(state).get(a[1]);
    return v.is_nil() ? Value(false) : v;
  });
  role.set("m_newVip", part);
}

Read read_rights(StandIn& s, const Value& v) {
  if (!v.is_table()) return fail("must be an object from NEW_VIP_RIGHT member to value");
  Value set = vip::rights(s.root().get("m_role"));
  if (!set.is_table()) return fail("the player has no VIP part");
  // Collected first, so that a bad key leaves the player's present rights untouched.
  std::vector<std::pair<Value, Value>> granted;
  for (const auto& [k, x] : v.table()->sorted_pairs()) {
    Value right = world_key(k, right_members());
    if (!is_right(right)) return fail(named(k) + " is no NEW_VIP_RIGHT member");
    granted.emplace_back(right, x);
  }
  if (Read r = one_spelling(v, right_members(), "NEW_VIP_RIGHT member"); !r) return r;
  // The section is the player's whole rights set: what it does not name is not granted.
  for (const auto& [k, x] : set.table()->sorted_pairs()) set.set(k, Value());
  for (const auto& [right, x] : granted) set.set(right, x);
  return {};
}

Read read_state(StandIn& s, const Value& v) {
  if (!v.is_table()) return fail("must be {\"level\": 0..20, \"trial\": true or false}");
  for (const auto& [k, x] : v.table()->sorted_pairs())
    if (!(k == Value("level") || k == Value("trial")))
      return fail(named(k) + " is no field of the VIP state (level, trial)");
  Value level = v.get("level"), trial = v.get("trial");
  const std::optional<int> whole = whole_in(level, 0, kMaxVipLevel);
  if (!whole) return fail("\"level\" must be a whole number from 0 to 20");
  if (!(trial.is_nil() || trial.is_bool())) return fail("\"trial\" must be true or false");
  // A missing "trial" counts as false, also when an earlier state had it true.
  if (!vip::set_state(s.root().get("m_role"), *whole, trial.truthy())) return fail("the player has no VIP part");
  return {};
}

}  // namespace

namespace vip {

bool set_state(const Value& role, double level, bool trial) {
  Value state = role.get("m_newVip").get("m_vipState");
  // Both checks come before the writes, so a false result means nothing was changed.
  if (!state.is_table() || !is_vip_level(level)) return false;
  state.set("level", level);
  state.set("trial", trial);
  return true;
}

Value rights_in_force(const Value& rules, double level, bool trial) {
  Value set;
  // Level 0 has two sets, chosen by `trial`; from 1 to 20 the flag is ignored. Level 3 with a
  // trial reads vipLevelRights[3], while 2.5 or 21 gives nil.
  if (level == 0)
    set = rules.get(trial ? "tempVipRights" : "defaultRights");
  else if (is_vip_level(level))
    set = rules.get("vipLevelRights").get(level);
  return set.is_table() ? set : Value();
}

// Hands out the role's live table, which set_right and the vipRights section write through; nil if
// the role has no VIP part.
Value rights(const Value& role) {
  Value set = role.get("m_newVip").get("m_rights");
  return set.is_table() ? set : Value();
}

bool set_right(const Value& role, const Value& right, Value value) {
  Value set = rights(role);
  // The right must be given as its number here; member names are resolved only when a world
  // section is read.
  if (!set.is_table() || !is_right(right)) return false;
  set.set(right, std::move(value));
  return true;
}

}  // namespace vip

void install_vip(StandIn& s) {
  s.add_role_part(&add_vip_part);
  s.add_section("vipRights", &read_rights);
  s.add_section("vip", &read_state);
}

}  // namespace gc::rt

/*
 * Gives each role a rights table with a method that reads it, and lets a world section or a direct
 * call change that table. The method's capture, the `m_rights` field and the result of
 * `vip::rights` are all the same table, so writers edit it in place; putting a new table in
 * `m_rights` would leave the method reading the old one. Both writers check a right against
 * `NEW_VIP_RIGHT` before storing it.
 */
#include "runtime/standin_vip.h"

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "runtime/env.h"

namespace gc::rt {

namespace {

Value right_members() { return global("g_macro").get("NEW_VIP_RIGHT"); }

bool is_right(const Value& right) {
  if (!right.is_number()) return false;
  bool found = false;
  // Compares with the members' numbers, not their names; without the enumeration table no right is
  // accepted.
  if (const Table* members = right_members().table())
    members->each([&](const Value&, const Value& n) { found = found || n == right; });
  return found;
}

std::string key_text(const Value& k) {
  if (k.is_string()) return std::string(k.str());
  return k.is_number() ? std::to_string(k.number()) : "?";
}

void add_vip_part(StandIn& s, const Value& role) {
  if (!role.is_table()) return;
  Value rights = Table::make();
  Value part = Table::make();
  part.set("m_rights", rights);
  // The method holds the rights set, not the part: no object holds itself.
  s.method(part, "m_newVip", "getVipOneRights", [rights](std::span<const Value> a) -> Values {
    // The right is the second argument, after the object the method is called on. Only nil becomes
    // false, so a stored 0 is returned as 0.
    Value v = a.size() > 1 ? rights.get(a[1]) : Value();
    return v.is_nil() ? Value(false) : v;
  });
  role.set("m_newVip", part);
}

bool read_rights(StandIn& s, const Value& v, std::string& err) {
  // A positive length means a list, which is refused; an empty object passes and clears the whole
  // set.
  if (!v.is_table() || v.table()->length() > 0)
    return err = "vipRights must be an object from NEW_VIP_RIGHT member to value", false;
  Value role = s.root().get("m_role");
  Value set = vip::rights(role);
  if (!set.is_table()) return err = "the player has no VIP part", false;
  // Collected first and applied after the loop, so a bad key leaves the player's rights as they
  // were.
  std::vector<std::pair<Value, Value>> granted;
  for (const auto& [k, x] : v.table()->sorted_pairs()) {
    Value right = StandIn::world_key(k, right_members());
    if (!is_right(right)) return err = "\"" + key_text(k) + "\" is no NEW_VIP_RIGHT member", false;
    granted.emplace_back(right, x);
  }
  // The section is the player's whole rights set: what it does not name is not granted.
  for (const auto& [k, x] : set.table()->sorted_pairs()) set.set(k, Value());
  // If two keys name one right, such as "12" and "#12", the later in sorted order wins.
  for (const auto& [right, x] : granted) set.set(right, x);
  return true;
}

}  // namespace

namespace vip {

Value rights(const Value& role) {
  Value set = role.get("m_newVip").get("m_rights");
  return set.is_table() ? set : Value();
}

bool set_right(const Value& role, const Value& right, Value value) {
  Value set = rights(role);
  if (!set.is_table() || !is_right(right)) return false;
  set.set(right, std::move(value));
  return true;
}

}  // namespace vip

void install_vip(StandIn& s) {
  s.add_role_part(&add_vip_part);
  s.add_section("vipRights", &read_rights);
}

}  // namespace gc::rt

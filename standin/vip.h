// The VIP part of every role of the stand-in runtime, role.m_newVip. It answers
// getVipOneRights(right), a g_macro.NEW_VIP_RIGHT member, with the value the role's rights set holds
// for that right (a count, a switch, a drop row, ...), or false when the set does not grant it.
// Each call is recorded as "m_newVip:getVipOneRights".
//
// Every role starts with an empty rights set; each role's set is its own. The set is the plain
// field m_newVip.m_rights (right id -> value), so the tool shows it with the role.
//
// A role may also be given a VIP state (m_newVip.m_vipState: {level, trial}); then what its own set
// does not grant comes from the rights set in force for that state in the loaded VIP table
// (g_global.m_tableMgr.m_tablePay.m_table), read at each call. A role without a VIP state answers
// from its own set alone.
//
// World section "vipRights": an object from right (a NEW_VIP_RIGHT member name, or its number as
// "12" or "#12") to value; it replaces the rights set of the world's player, g_global.m_role.
// World section "vip": {"level": 0..20, "trial": true/false}, the player's VIP state.
#pragma once

#include "core/value.h"
#include "standin/standin.h"

namespace gc::rt::vip {

// The rights set that the role's m_newVip answers from; nil when the value has no VIP part.
Value rights(const Value& role);
// Grants `right` to `role` with `value`; nil withdraws it. False (nothing changed) when the role
// has no VIP part or the right is no member of NEW_VIP_RIGHT.
bool set_right(const Value& role, const Value& right, Value value);
// Gives `role` a VIP state; false when the role has no VIP part or the level is not 0..20 whole.
bool set_state(const Value& role, double level, bool trial);
// The rights set in force for a VIP state, from a VIP rules table: the trial's set (tempVipRights)
// while a level-0 role's trial runs, VIP level 0's (defaultRights) otherwise, the level's own
// (vipLevelRights[level]) for 1..20; nil for any other level or a table without the set.
Value rights_in_force(const Value& rules, double level, bool trial);

}  // namespace gc::rt::vip

namespace gc::rt {
void install_vip(StandIn& s);
}  // namespace gc::rt

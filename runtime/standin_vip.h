// The VIP part of every role of the stand-in runtime, role.m_newVip. It answers
// getVipOneRights(right), a g_macro.NEW_VIP_RIGHT member, with the value the role's rights set holds
// for that right (a count, a switch, a drop row, ...), or false when the set does not grant it.
// Each call is recorded as "m_newVip:getVipOneRights".
//
// Every role starts with an empty rights set; each role's set is its own. The set is the plain
// field m_newVip.m_rights (right id -> value), so the tool shows it with the role.
//
// World section "vipRights": an object from right (a NEW_VIP_RIGHT member name, or its number as
// "12" or "#12") to value; it replaces the rights set of the world's player, g_global.m_role.
#pragma once

#include "core/value.h"
#include "runtime/standin.h"

namespace gc::rt::vip {

// The rights set that the role's m_newVip answers from; nil when the value has no VIP part.
Value rights(const Value& role);
// Grants `right` to `role` with `value`; nil withdraws it. False (nothing changed) when the role
// has no VIP part or the right is no member of NEW_VIP_RIGHT.
bool set_right(const Value& role, const Value& right, Value value);

}  // namespace gc::rt::vip

namespace gc::rt {
void install_vip(StandIn& s);
}  // namespace gc::rt

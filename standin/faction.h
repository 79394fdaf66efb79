// The guild part of every role of the stand-in runtime, role.m_faction, and the runtime's
// divine-beast table.
//
//   role.m_faction:getFaction()   the role's guild object, or nothing when the role has none
//   g_global.m_tableMgr.m_factionGrowBoss.m_table   the divine-beast table ({uplevelCost = {...}})
//
// A guild object is a plain table: m_level (the guild level), m_skillMaxLevel = {level = ...},
// m_growFenceLevel, m_gongXianDu. Every role starts without a guild; there is no divine-beast table.
//
// World sections: "faction", the player's guild object (null or false: none); "factionGrowBoss",
// the divine-beast table (null: none).
#pragma once

#include "core/value.h"
#include "standin/standin.h"

namespace gc::rt::faction {

// Gives `role` the guild `guild` (nil: none); false when the value has no guild part.
bool set_guild(const Value& role, Value guild);
// Sets the runtime's divine-beast table (nil removes it).
void set_grow_boss(StandIn& s, Value table);

}  // namespace gc::rt::faction

namespace gc::rt {
void install_faction(StandIn& s);
}  // namespace gc::rt

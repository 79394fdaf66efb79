// The game constants table: game-wide settings, the combat formulas and the growth formulas that
// client and game server share, and the runtime's lookups over it.
#pragma once

#include "core/build.h"

namespace gc::cfg {

Values TableCommon_LoadGameConfig();

// The lookups the runtime makes in a loaded table `cfg`; each gives nil where the table has no answer
// (also when `cfg` is not the table at all).

// limitTime (s) of a role of `level`: the `limitLoadRole` band with minLevel <= level <= maxLevel.
Value load_limit_of_level(const Value& cfg, double level);
// The world experience ratio of a gap (world level - role level): the first row with gap >= diff_level.
Value exp_ratio_of_gap(const Value& cfg, double gap);
// The same for a role, where the prosperity applies: a world level from min_world_level and a role
// level from min_level.
Value world_exp_ratio(const Value& cfg, double world_level, double role_level);
// A container's capacity and name string id, by its CONTAINER_TYPE member.
Value container_capacity(const Value& cfg, const Value& kind);
Value container_name(const Value& cfg, const Value& kind);
// The damage function for a hit: the entry attacker kind × 1000 + target kind, else "default"; inside
// the monster siege a hero hitting a monster uses 10003.
Value damage_formula(const Value& cfg, double attacker_kind, double target_kind, bool monster_siege = false);
// The gain function of value id `value_id` for an equipment of strengthening level `strong_level`.
Value next_strong_gain_function(const Value& cfg, double strong_level, const Value& value_id);

namespace gameconfig {

// The parts of the table, each a record of its own keys (the loader joins them).
Value settings();  // plain settings
Value combat();    // damage formulas, curves, clamps, five elements
Value growth();    // skill, equipment and experience-item formulas

}  // namespace gameconfig

}  // namespace gc::cfg

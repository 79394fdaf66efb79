// The personal boss table: bosses a player fights alone, boss N in dungeon danrenboss<N>.
#pragma once

#include <optional>

#include "core/value.h"

namespace gc::cfg {

Values TableCommon_LoadSingleBoss();

// A role's personal boss challenges: the VIP right singleBossVipTimes that role.m_newVip answers.
// Nothing when the right is not granted or is no whole number of at least 0.
std::optional<int> single_boss_times(const Value& role);

}  // namespace gc::cfg

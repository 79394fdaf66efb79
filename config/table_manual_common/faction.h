// The faction (guild) rules table: membership, levels and offices, leadership change, guidance,
// the guild map, the guild skills, the three buildings, the warehouse, donation and the defence
// event. The runtime keeps it under the handle "m_tableFaction", through which the buildings'
// functions read it back.
#pragma once

#include "core/build.h"

namespace gc::cfg {

Values TableCommon_LoadFaction();

// Rules the runtime applies over a loaded table `t`; nil where the table has no answer.

// Leadership-change period of a guild of `level`: the first `changeLeaderTime` band holding it.
Value change_leader_time(const Value& t, double level);
// Cooldown after leaving by `cause` (1 by choice, 2 expelled, 3 dissolved) on server day `day`
// (the opening day is 0): none while day <= leaveFactionNoCDDay.
Value leave_cooldown(const Value& t, double cause, double day);

}  // namespace gc::cfg

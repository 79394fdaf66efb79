// The welfare table: online-time awards (tier lists for the first days after the server opened and a
// default list for every other day) and the gift mail of a newly created role.
#pragma once

#include "core/build.h"

namespace gc::cfg {

// "default" → welfare entry {online = {openDayAward, defaultAward}, firstCreateRoleMail}.
Values TableCommon_LoadWelfare();

// The online-time tier list in force on a day offset from the server's opening day (0 the opening
// day): the channel's entry, its openDayAward list of that day, else defaultAward. Nil when the table
// holds no entry or the day is not a whole number.
Value online_tiers(const Value& welfare, double dayOffset);

}  // namespace gc::cfg

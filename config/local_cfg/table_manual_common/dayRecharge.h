// The awards for a day's first and cumulative recharge and for the days of a week on which the player
// recharged enough. The content is under "default"; a channel may add an entry of the same form.
#pragma once

#include "core/build.h"

namespace gc::cfg {

// {"default" → {dayRechargeMail, dayRechargeAwards, weekDayRechargeAwards}}.
Values TableCommon_LoadDayRecharge();

// The daily awards a day total earns, in table order: the first-recharge award, then every
// cumulative tier reached.
Value daily_awards_earned(const Value& entry, double dayTotal);
// The weekly tiers (1-based positions) that a week with `qualifyingDays` qualifying days earns.
Value weekly_tiers_earned(const Value& entry, double qualifyingDays);

}  // namespace gc::cfg

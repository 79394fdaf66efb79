// The server-open and server-merge activities: events timed by day offsets from the server's opening
// day or merge day (day 0 the first), with their pages' texts and pictures and their award tiers.
#pragma once

#include <optional>

#include "core/value.h"

namespace gc::cfg {

// Builds fresh tables and returns, in this order:
//   cfg       "default" → {fixTimeTab, oldCfg, newCfg}: the server-open activity sets
//   mergeCfg  "default" → the server-merge activities (fundsInvest, rechargeAward)
Values TableCommon_LoadServerOpenPartyCfg();

// The rules the runtime applies to these tables.
namespace open_party {

// The server-open activity set of a server opened at `opened` (a date-time record): oldCfg before
// `fixTimeTab`, newCfg at or after it; nil when either moment is not a whole date-time record.
Value activity_set(const Value& cfg_default, const Value& opened);

// Checks that every day offset of a daily recharge activity's window (`duration`) has its record in
// `dayCfg`; throws std::invalid_argument naming the first day without one. The loader calls it, so a
// gap fails the load. A window switched off ({-1, -1}) needs no record.
void check_day_records(const Value& dayRecharge);

// Whether a day-offset window {startOffset, endOffset} holds day offset `day` (both ends included);
// a window starting at -1 holds no day, and so does anything that is not a window of numbers.
bool holds_day(const Value& window, double day);

// How many tiers of a daily recharge award list (ascending `totalRecharge`) a player reaches with
// `recharged` diamonds on the day: every tier whose threshold is at most that amount. The free tier
// (threshold 0) is reached with nothing recharged; a NaN amount reaches none.
int tiers_reached(const Value& award, double recharged);

// The tier number of one recharge of `diamonds` in a sub-activity's tiers (tier number → record):
// the tier whose diamondCount {min, max} holds it, both ends included; nothing when none does, or
// when the player has already received it `maxCount` times (`received` counts per tier number).
std::optional<int> recharge_award_tier(const Value& tiers, double diamonds, const Value& received = Value());

}  // namespace open_party

}  // namespace gc::cfg

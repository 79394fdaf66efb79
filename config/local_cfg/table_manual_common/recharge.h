// The recharge tables: the products a player can buy with real money, and the awards for a day's
// first and cumulative recharge and for the days of a week on which the player recharged enough.
// Both keep their content under "default"; a channel may add an entry of the same form.
#pragma once

#include <optional>

#include "core/build.h"

namespace gc::cfg {

// {"default" → {allItemList, channelToProductID}}; the load fails if two products share an
// identity amount (toIndexDiamondCount), since the recharge flow could not tell them apart.
Values TableCommon_LoadDiamondStore();
// {"default" → {dayRechargeMail, dayRechargeAwards, weekDayRechargeAwards}}.
Values TableCommon_LoadDayRecharge();

// The slot of the product a payment bought, by its identity amount; nothing when no product, or
// more than one, carries it.
std::optional<double> product_by_amount(const Value& allItemList, double amount);
// The daily awards a day total earns, in table order: the first-recharge award, then every
// cumulative tier reached.
Value daily_awards_earned(const Value& entry, double dayTotal);
// The weekly tiers (1-based positions) that a week with `qualifyingDays` qualifying days earns.
Value weekly_tiers_earned(const Value& entry, double qualifyingDays);

}  // namespace gc::cfg

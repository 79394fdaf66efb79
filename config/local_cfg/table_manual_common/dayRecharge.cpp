/*
 * Builds the recharge award table and works out which of its awards a player has earned. Both
 * queries take one entry, such as the one under "default", not the whole table, and compare its
 * thresholds with amounts the caller has already added up.
 */
#include "config/local_cfg/table_manual_common/dayRecharge.h"

#include "config/shared/activity.h"

namespace gc::cfg {

namespace {

constexpr int kBangyuan = 12;

Value award(double value, Value awards) { return rec({{"value", value}, {"awards", std::move(awards)}}); }

// Every weekly tier counts the same kind of day: one whose total reached 300.
Value week_tier(int days, int typeID) {
  return rec({{"days", days}, {"value", 300}, {"awards", list(item(typeID, 1, 1254))}});
}

// An amount equal to the threshold counts. A missing or non-numeric threshold is never reached, so
// an incomplete tier earns nothing.
bool reached(const Value& threshold, double amount) { return threshold.is_number() && amount >= threshold.number(); }

}  // namespace

Values TableCommon_LoadDayRecharge() {
  // This is a single record while the cumulative tiers form a list, which is why
  // daily_awards_earned tests it separately.
  Value first = award(60, list(item(202001002, 1), item(203002043, 5), item(kBangyuan, 120), item(211000101, 1),
                               item(211000201, 1), item(211000301, 1)));
  Value total = list(award(300, list(item(202001003, 1, 1254), item(203001006, 1, 1254), item(kBangyuan, 180),
                                     item(211000103, 1), item(211000203, 1), item(211000303, 1))),
                     award(680, list(item(202001004, 1, 1254), item(203001006, 1, 1254), item(kBangyuan, 300),
                                     item(211000103, 2), item(211000203, 2), item(211000303, 2))));
  Value week = list(week_tier(2, 203002002), week_tier(4, 203002001), week_tier(6, 206002036));
  return rec({{"default", rec({{"dayRechargeMail", 1001194},
                               {"dayRechargeAwards", rec({{"firstAwards", first}, {"totalAwards", total}})},
                               {"weekDayRechargeAwards", week}})}});
}

// A total of 300 returns the 60 award and the 300 tier; below 60 the list is empty. Claims already
// made are not considered.
Value daily_awards_earned(const Value& entry, double dayTotal) {
  Value out = list();
  Value awards = entry.get("dayRechargeAwards");
  Value first = awards.get("firstAwards");
  if (reached(first.get("value"), dayTotal)) out.table()->push(first);
  if (const Table* tiers = awards.get("totalAwards").table())
    for (std::size_t i = 1; i <= tiers->length(); ++i)
      if (Value t = tiers->get(static_cast<double>(i)); reached(t.get("value"), dayTotal)) out.table()->push(t);
  return out;
}

// Only days is compared, so qualifyingDays must already leave out days below the tier's value.
// Four days give positions 1 and 2.
Value weekly_tiers_earned(const Value& entry, double qualifyingDays) {
  Value out = list();
  if (const Table* tiers = entry.get("weekDayRechargeAwards").table())
    for (std::size_t i = 1; i <= tiers->length(); ++i)
      if (reached(tiers->get(static_cast<double>(i)).get("days"), qualifyingDays))
        out.table()->push(static_cast<double>(i));
  return out;
}

}  // namespace gc::cfg

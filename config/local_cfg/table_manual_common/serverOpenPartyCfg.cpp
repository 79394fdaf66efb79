/*
 * Builds the server-open and server-merge activity tables and holds the rules that read them. The
 * loader makes the daily recharge, checks that its window is covered day by day, and wraps each
 * result under "default". At run time `activity_set` picks a set by the server's opening moment,
 * `holds_day` tests a window, and two further functions turn a recharge into tiers. The builders
 * and the rules share conventions, such as ascending thresholds and a negative start for an event
 * that is off.
 */
#include "config/local_cfg/table_manual_common/serverOpenPartyCfg.h"

#include <initializer_list>
#include <stdexcept>
#include <string>

#include "config/shared/activity.h"
#include "config/shared/enums.h"
#include "config/shared/records.h"
#include "config/strings.h"
#include "core/bind.h"
#include "core/build.h"
#include "core/json.h"

namespace gc::cfg {

namespace {

constexpr int kShowEffect = 1254;
constexpr int kProfessions = 3;

// Filled by position: {203002041, 4} is four of item 203002041.
struct Award {
  int typeID, count;
};

// A per-profession award list: the same items for each profession, every list its own table.
Value per_profession(std::initializer_list<Award> awards, int effectID = 0) {
  // The one `effectID` goes to every item in the list; it cannot differ between items.
  return list_n(kProfessions, [&](int) {
    Value items = Table::make(awards.size());
    for (const Award& a : awards) items.table()->push(item(a.typeID, a.count, effectID));
    return items;
  });
}

// Both ends count, so {0, 14} spans fifteen days.
Value window(int startOffset, int endOffset) { return rec({{"startOffset", startOffset}, {"endOffset", endOffset}}); }
// The start must be negative, since that is what `holds_day` and `check_day_records` test; {0, 0}
// would still run on the first day.
Value off() { return window(-1, -1); }  // switches an event off: it neither runs nor shows

// ---- Server-open activities ----

constexpr int kDayRechargeMail = 1001129;

Value day_tier(int totalRecharge, Value items, UiText tip) {
  return rec({{"totalRecharge", totalRecharge}, {"items", items}, {"tip", text(tip)}, {"mailID", kDayRechargeMail}});
}

// The tiers of every day of the window, one list shared by the day records.
Value day_tiers() {
  // Keep the thresholds ascending (0, 300, 980): `tiers_reached` stops at the first one not met.
  return list(
      day_tier(0, per_profession({{203002041, 4}}), UI_TEXT_SERVEROPENPARTY_DAYRECHARGE_TIP1),
      day_tier(300, per_profession({{203002041, 20}, {203001001, 10}, {202006002, 2}}),
               UI_TEXT_SERVEROPENPARTY_DAYRECHARGE_TIP4),
      day_tier(980, per_profession({{203002041, 80}, {203001001, 30}, {202006002, 5}, {203002304, 1}}, kShowEffect),
               UI_TEXT_SERVEROPENPARTY_DAYRECHARGE_TIP4));
}

constexpr int kDayRechargeFirst = 0, kDayRechargeLast = 14;  // the window {0, 14}
constexpr int kFirstWeekEnd = 7;

// The record of day offset `day`: the first week's days run to day 7, as day 0 does, the second
// week's to the window's end.
Value day_record(int day, const Value& award) {
  // `endOffset` depends on the day: days 0 to 7 give 7, days 8 to 14 give 14.
  return rec({{"namePath", "gui/sgamenewhuikui/zi_ljcz_name.png"},
              {"guangGaoPath", "gui/sgamenewhuikui/zi_ljcz_guanggao.png"},
              {"iconPath", "gui/sgamenewhome/icon_meirileichong.png"},
              {"title", "gui/sgamenewhuikui/zi_ljcz_title.png"},
              {"zhanLiTip", text(UI_TEXT_dayRecharge_TIP_1)},
              {"surfaceID", 3104},
              {"modelType", DEVELOP_TYPE::pet},
              {"actionType", model_action::xiaodongzuo},
              {"endOffset", day <= kFirstWeekEnd ? kFirstWeekEnd : kDayRechargeLast},
              {"award", award}});
}

Value day_recharge() {
  const Value tiers = day_tiers();
  Value days = Table::make();
  // Keys are the day offsets themselves and start at 0, not list positions starting at 1.
  for (int d = kDayRechargeFirst; d <= kDayRechargeLast; ++d) days.set(Value(d), day_record(d, tiers));
  Value activity = rec({{"duration", window(kDayRechargeFirst, kDayRechargeLast)},
                        {"freeUIText", text(UI_TEXT_FREE_STR)},
                        {"actName", text(UI_TEXT_KFHD_11)},
                        {"actDesc", text(UI_TEXT_KFHD_12)},
                        {"dayCfg", days}});
  // Runs once the records are in place. It guards against a later change that widens the window
  // without adding its days.
  open_party::check_day_records(activity);
  return activity;
}

// Both sets hold the same daily recharge for now; servers opened from fixTimeTab on take the second.
Value open_activity_set() {
  // Each call builds its own tables, so the old and new sets can be changed apart from each other.
  return rec({{"showDenominator", 10}, {"dayRecharge", day_recharge()}, {"smashEggs", rec({{"duration", off()}})}});
}

// ---- Server-merge activities ----

Value funds_invest() { return rec({{"showTime", window(0, 7)}, {"mailID", 1001138}, {"fundTypeID", 3007}}); }

// `min` and `max` are the same, so only a recharge of exactly that amount matches: 300 finds its
// tier, while 500 finds none.
Value recharge_tier(int diamonds, std::initializer_list<Award> awards) {
  return rec({{"maxCount", 1},
              {"diamondCount", rec({{"min", diamonds}, {"max", diamonds}})},
              {"mailContent", text(UI_TEXT_SERVEROPENPARTY_RECHARGEAWARD_MAILCONTENT_ty)},
              {"items", per_profession(awards, kShowEffect)},
              {"desc", text(UI_TEXT_SERVEROPENPARTY_RECHARGEAWARD_DESC_ty)}});
}

// The tiers are numbered 3 and 4, and the counts of awards already received must use those same
// numbers. The outer key 1 links the duration, awards, name and description of one sub-activity.
Value recharge_award() {
  Value tiers = rec({{3, recharge_tier(300, {{27, 1000}, {9, 30000}, {10, 2}, {202001003, 3}})},
                     {4, recharge_tier(680, {{203002080, 2}, {10, 5}, {203001066, 1}, {203002073, 5}})}});
  return rec({{"duration", rec({{1, window(0, 5)}})},
              {"showTime", window(0, 5)},
              {"mailID", 1001098},
              {"awards", rec({{1, tiers}})},
              {"actName", rec({{1, text(UI_TEXT_KFHD_13)}})},
              {"actDesc", rec({{1, text(UI_TEXT_KFHD_14)}})}});
}

}  // namespace

Values TableCommon_LoadServerOpenPartyCfg() {
  Value open = rec({{"fixTimeTab", date_time(2020, 5, 11, 0, 0, 1)},
                    {"oldCfg", open_activity_set()},
                    {"newCfg", open_activity_set()}});
  Value merge = rec({{"fundsInvest", funds_invest()}, {"rechargeAward", recharge_award()}});
  return {rec({{"default", open}}), rec({{"default", merge}})};
}

namespace open_party {

Value activity_set(const Value& cfg_default, const Value& opened) {
  auto order = compare_date_time(opened, cfg_default.get("fixTimeTab"));
  // Must come before the dereference below, as `order` is empty when the moments cannot be
  // compared.
  if (!order) return {};
  return cfg_default.get(*order < 0 ? "oldCfg" : "newCfg");
}

void check_day_records(const Value& dayRecharge) {
  Value window = dayRecharge.get("duration");
  Value start = window.get("startOffset"), end = window.get("endOffset");
  if (!start.is_number() || !end.is_number())
    throw std::invalid_argument("dayRecharge: its duration is no day-offset window");
  // Without this return, a window of {-1, -1} would make the loop look for a record of day -1 and
  // throw.
  if (start.number() < 0) return;  // switched off: no day to cover
  for (double d = start.number(); d <= end.number(); ++d)
    if (!dayRecharge.get("dayCfg").get(d).is_table()) {
      std::string day;
      write_number(day, d);
      throw std::invalid_argument("dayRecharge: day " + day + " of its window has no day record");
    }
}

// The test for a negative start is needed because day -1 would otherwise lie inside {-1, -1}. A
// NaN day fails both comparisons and is not held.
bool holds_day(const Value& window, double day) {
  Value start = window.get("startOffset"), end = window.get("endOffset");
  if (!start.is_number() || !end.is_number() || start.number() < 0) return false;
  return start.number() <= day && day <= end.number();
}

// With thresholds 0, 300 and 980, a recharge of 500 passes the first two and stops at the third,
// giving 2.
int tiers_reached(const Value& award, double recharged) {
  int reached = 0;
  const Table* tiers = award.table();
  if (!tiers) return 0;
  for (const Value& tier : tiers->sequence()) {
    Value need = tier.get("totalRecharge");
    // Written as a negated "<=" so that a NaN amount stops at once; testing for "greater than"
    // would let NaN reach every tier.
    if (!need.is_number() || !(need.number() <= recharged)) break;  // ascending: the rest need more
    ++reached;
  }
  return reached;
}

std::optional<int> recharge_award_tier(const Value& tiers, double diamonds, const Value& received) {
  const Table* t = tiers.table();
  if (!t) return std::nullopt;
  for (const auto& [number, tier] : t->sorted_pairs()) {
    Value range = tier.get("diamondCount");
    Value lo = range.get("min"), hi = range.get("max");
    const std::optional<int> tier_number = whole_number<int>(number);
    // A malformed tier is passed over, and the search goes on with the next.
    if (!tier_number || !lo.is_number() || !hi.is_number()) continue;
    if (!(lo.number() <= diamonds && diamonds <= hi.number())) continue;
    double times = received.get(number).number_or(0);
    // A used-up tier ends the search, so a later tier with an overlapping range is not tried. With
    // maxCount 1, a recharge of 300 gives tier 3 when its count is 0 and nothing when it is 1. A
    // missing maxCount reads as 0 and grants nothing.
    if (!(times < tier.get("maxCount").number_or(0))) return std::nullopt;
    return tier_number;
  }
  return std::nullopt;
}

}  // namespace open_party

}  // namespace gc::cfg

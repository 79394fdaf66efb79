/*
 * Builds the welfare table and reads it back for one day. Each award row is written as a plain
 * list of items; tiers pairs row n with its seconds and its caption, and the loader hangs the
 * resulting lists under online. online_tiers then walks the same keys, so a key renamed in the
 * loader must be renamed there too. Captions are fetched while the table builds, so the language
 * tables must already be loaded.
 */
#include "config/local_cfg/table_manual_common/welfare.h"

#include <cmath>
#include <span>

#include "config/shared/activity.h"
#include "config/strings.h"
#include "runtime/channel.h"
#include "runtime/enums.h"

namespace gc::cfg {

namespace {

// Must stay nonzero: item leaves the effectID key out when the effect is 0.
constexpr int kShine = 1254;  // the effect shown on the richer awards
// Stands in the typeID place of an item record, so the count beside it is the amount.
constexpr int kBangyuan = valueIDList::bangyuan;

// The seconds of a day's online time at which tiers 1 to 6 are reached.
constexpr int kTierSeconds[] = {180, 600, 1800, 3600, 7200, 18000};

// A tier list: tier n is reached at kTierSeconds[n - 1] and captioned ONLINE_AWARDS_n.
Value tiers(std::span<const Value> awards) {
  // The list takes its length from awards, which may hold at most six rows, since kTierSeconds has
  // six entries. Captions are reached by adding to ONLINE_AWARDS_1, so those ids must stay
  // consecutive: n = 3 gives ONLINE_AWARDS_1 + 2, 1800 seconds and awards[2].
  return list_n(static_cast<int>(awards.size()), [&](int n) {
    return rec({{"desc", text(static_cast<CommonOther>(ONLINE_AWARDS_1 + n - 1))},
                {"second", kTierSeconds[n - 1]},
                {"awards", awards[static_cast<std::size_t>(n - 1)]}});
  });
}

// Days 0 and 1 share tiers 1 to 4; day 1 pays more in tiers 5 and 6. Built per day, so no list is shared.
Value opening_day(bool second_day) {
  Value tier5 = list(item(203001001, 2), item(203002041, 3), item(kBangyuan, 50, kShine), item(203005101, 1, kShine));
  // Pushed before the awards array takes tier5, so the row has four items on day 0 and five on day
  // 1.
  if (second_day) tier5.table()->push(item(202006002, 1, kShine));
  const Value awards[] = {
      list(item(203001001, 1), item(kBangyuan, 10)),
      list(item(203001001, 1), item(203002042, 1), item(kBangyuan, 10)),
      list(item(203001001, 1), item(203002042, 2), item(kBangyuan, 20, kShine)),
      list(item(203001001, 2), item(203002041, 2), item(kBangyuan, 20, kShine), item(203005101, 1, kShine)),
      tier5,
      list(item(203001001, 3), item(203002043, 5, kShine), item(kBangyuan, 100, kShine),
           item(second_day ? 203002062 : 203002061, 2, kShine), item(202006002, second_day ? 3 : 1, kShine)),
  };
  return tiers(awards);
}

// Pays the same kBangyuan amounts per tier as the opening days (10, 10, 20, 20, 50, 100); from
// tier 2 on, the other items differ.
Value default_award() {
  const Value awards[] = {
      list(item(203001001, 1), item(kBangyuan, 10)),
      list(item(203001001, 1), item(203002041, 2), item(kBangyuan, 10)),
      list(item(203001001, 1), item(203002042, 2), item(kBangyuan, 20)),
      list(item(203001001, 1), item(203002043, 2), item(kBangyuan, 20)),
      list(item(203001001, 2), item(203002045, 2, kShine), item(kBangyuan, 50, kShine)),
      list(item(202001002, 1), item(203002046, 2, kShine), item(kBangyuan, 100, kShine), item(206002301, 1, kShine)),
  };
  return tiers(awards);
}

}  // namespace

Values TableCommon_LoadWelfare() {
  Value online = rec(
      {{"openDayAward", rec({{0, opening_day(false)}, {1, opening_day(true)}})}, {"defaultAward", default_award()}});
  Value mail = rec({{"mailID", 1002124},
                    {"award", list(item(kBangyuan, 100), item(202001003, 1), item(203002041, 10), item(203002042, 10),
                                   item(203002043, 10), item(203001001, 10))}});
  // An entry added beside "default" needs the same shape, because online_tiers looks for "online"
  // in whichever entry by_channel returns.
  return rec({{"default", rec({{"online", online}, {"firstCreateRoleMail", mail}})}});
}

Value online_tiers(const Value& welfare, double dayOffset) {
  // NaN, infinities and fractions such as 1.5 give nil. Negative whole days pass and end at
  // defaultAward.
  if (!std::isfinite(dayOffset) || std::floor(dayOffset) != dayOffset) return {};
  Value online = rt::by_channel(welfare).get("online");
  // Only keys 0 and 1 exist, so day 1 returns here and day 2 falls through to the default list.
  if (Value day = online.get("openDayAward").get(dayOffset); !day.is_nil()) return day;
  return online.get("defaultAward");
}

}  // namespace gc::cfg

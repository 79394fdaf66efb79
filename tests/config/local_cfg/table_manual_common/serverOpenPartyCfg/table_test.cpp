/*
 * Checks the activity settings for a server's opening and for a merge, and the functions that
 * answer questions about them. The loader returns two tables, opening first and merge second, each
 * with its settings under "default"; the fixture reaches both through the results the test world
 * recorded. Some tests pin configured values, others pass those same tables to the functions for
 * day windows, activity sets and award tiers, with cases at the edges of the ranges.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "config/local_cfg/table_manual_common/serverOpenPartyCfg.h"
#include "config/shared/records.h"
#include "config/strings.h"
#include "core/build.h"
#include "runtime/enums.h"
#include "tests/support/world.h"

namespace gc {
namespace {

namespace op = cfg::open_party;

class ServerOpenParty : public ::testing::Test {
 protected:
  // n counts from 1, as in results(1) for the opening table, and must not exceed the number of
  // results. If no results were recorded, the answer is an empty Value.
  Value results(std::size_t n) {
    const Values* r = w.tables().results("TableCommon_LoadServerOpenPartyCfg");
    return r ? (*r)[n - 1] : Value();
  }
  Value open() { return results(1).get("default"); }
  Value merge() { return results(2).get("default"); }
  Value day_recharge() { return open().get("oldCfg").get("dayRecharge"); }
  Value recharge_award() { return merge().get("rechargeAward"); }
  test::World w;
};

// {typeID, count, effectID (0: none)} of an award list.
std::vector<std::vector<double>> awards(const Value& list) {
  // A missing typeID or count becomes NAN, which equals nothing, itself included, so comparing the
  // rows fails; a missing effectID counts as 0. A value that is no table gives an empty list.
  std::vector<std::vector<double>> out;
  if (const Table* t = list.table())
    for (const Value& a : t->sequence())
      out.push_back({a.get("typeID").number_or(NAN), a.get("count").number_or(NAN), a.get("effectID").number_or(0)});
  return out;
}

TEST_F(ServerOpenParty, LoadsTwoFreshResultsUnderDefault) {
  ASSERT_TRUE(open().is_table());
  ASSERT_TRUE(merge().is_table());
  // A second load must build new tables instead of handing out the first ones, while the table
  // manager keeps the first result. Comparing pointers shows both.
  Values again = cfg::TableCommon_LoadServerOpenPartyCfg();
  ASSERT_EQ(again.size(), 2u);
  EXPECT_NE(again[0].table(), results(1).table());
  EXPECT_EQ(w.standin().root().get("m_tableMgr").get("m_tableServerOpenPartyCfg").get("m_table").table(),
            results(1).table());
  EXPECT_TRUE(w.tables().faults().empty());
}

TEST_F(ServerOpenParty, DailyRechargeActivity) {
  Value dr = day_recharge();
  EXPECT_EQ(open().get("oldCfg").get("showDenominator"), Value(10));
  EXPECT_EQ(dr.get("freeUIText"), text(UI_TEXT_FREE_STR));
  EXPECT_EQ(dr.get("actName"), text(UI_TEXT_KFHD_11));
  EXPECT_EQ(dr.get("actDesc"), text(UI_TEXT_KFHD_12));
  EXPECT_EQ(dr.get("duration").get("startOffset"), Value(0));
  EXPECT_EQ(dr.get("duration").get("endOffset"), Value(14));
  Value day = dr.get("dayCfg").get(0);
  EXPECT_EQ(day.get("namePath"), Value("gui/sgamenewhuikui/zi_ljcz_name.png"));
  EXPECT_EQ(day.get("iconPath"), Value("gui/sgamenewhome/icon_meirileichong.png"));
  EXPECT_EQ(day.get("zhanLiTip"), text(UI_TEXT_dayRecharge_TIP_1));
  EXPECT_EQ(day.get("surfaceID"), Value(3104));
  EXPECT_EQ(day.get("modelType"), Value(g_macro::DEVELOP_TYPE::pet));
  EXPECT_EQ(day.get("actionType"), Value(g_macro::model_action::xiaodongzuo));
  EXPECT_EQ(day.get("endOffset"), Value(7));
  EXPECT_TRUE(day.get("guangGaoPath").is_string());
  EXPECT_TRUE(day.get("title").is_string());

  using Rows = std::vector<std::vector<double>>;
  // total is the recharge at which the tier begins, and items are typeID, count, effectID rows.
  // The first tier begins at 0, so it is reached without any recharge, and its row carries no
  // effect.
  struct Tier {
    double total;
    Rows items;
    UiText tip;
  } tiers[] = {
      {0, {{203002041, 4, 0}}, UI_TEXT_SERVEROPENPARTY_DAYRECHARGE_TIP1},
      {300, {{203002041, 20, 0}, {203001001, 10, 0}, {202006002, 2, 0}}, UI_TEXT_SERVEROPENPARTY_DAYRECHARGE_TIP4},
      {980,
       {{203002041, 80, 1254}, {203001001, 30, 1254}, {202006002, 5, 1254}, {203002304, 1, 1254}},
       UI_TEXT_SERVEROPENPARTY_DAYRECHARGE_TIP4},
  };
  Value award = day.get("award");
  ASSERT_EQ(award.table()->length(), std::size(tiers));
  for (std::size_t i = 0; i < std::size(tiers); ++i) {
    Value t = award.get(static_cast<double>(i + 1));
    EXPECT_EQ(t.get("totalRecharge"), Value(tiers[i].total));
    EXPECT_EQ(t.get("tip"), text(tiers[i].tip));
    EXPECT_EQ(t.get("mailID"), Value(1001129));
    for (int pro = 1; pro <= 3; ++pro)
      EXPECT_EQ(awards(t.get("items").get(pro)), tiers[i].items) << "tier " << i << " pro " << pro;
    // Each profession's list is its own table: changing one never changes another.
    EXPECT_NE(t.get("items").get(1).table(), t.get("items").get(2).table());
  }
}

TEST_F(ServerOpenParty, EveryDayOfTheDailyRechargeWindowHasItsRecord) {
  for (const char* set : {"oldCfg", "newCfg"}) {
    Value dr = open().get(set).get("dayRecharge");
    Value day0 = dr.get("dayCfg").get(0);
    // Both ends belong to the window, so 0 to 14 makes fifteen records, and day 15 must have none.
    for (double d = 0; d <= 14; ++d) {
      SCOPED_TRACE(std::string(set) + " day " + std::to_string(int(d)));
      Value day = dr.get("dayCfg").get(d);
      ASSERT_TRUE(day.is_table());
      // The day-0 form: the same fields, the same tiers; the first week runs to day 7, the second to 14.
      for (const auto& [k, v] : day0.table()->sorted_pairs()) EXPECT_FALSE(day.get(k).is_nil()) << k.str_or("?");
      // With every day-0 field found above, an equal size also rules out extra fields.
      EXPECT_EQ(day.table()->size(), day0.table()->size());
      EXPECT_TRUE(deep_equal(day.get("award"), day0.get("award")));
      EXPECT_EQ(day.get("endOffset"), Value(d <= 7 ? 7 : 14));
    }
    EXPECT_TRUE(dr.get("dayCfg").get(15).is_nil());
  }
  // A window day without a record fails the load, naming the day; a window switched off needs none.
  struct Case {
    Value activity;
    const char* names;
  } cases[] = {
      {rec({{"duration", rec({{"startOffset", 0}, {"endOffset", 2}})},
            {"dayCfg", rec({{0, Table::make()}, {2, Table::make()}})}}),
       "day 1 of its window has no day record"},
      {rec({{"duration", rec({{"startOffset", 3}, {"endOffset", 3}})}, {"dayCfg", rec({{0, Table::make()}})}}),
       "day 3"},
      {rec({{"dayCfg", rec({{0, Table::make()}})}}), "no day-offset window"},
  };
  // The cases miss a day inside the window, miss the only day of a one-day window, and lack a
  // window altogether. In the first, the window 0 to 2 has records for 0 and 2, so day 1 must be
  // named.
  for (const Case& c : cases) {
    try {
      op::check_day_records(c.activity);
      ADD_FAILURE() << c.names;
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find(c.names), std::string::npos) << e.what();
    }
  }
  // Offsets of -1 at both ends mark the window as switched off, so the missing dayCfg is accepted.
  EXPECT_NO_THROW(op::check_day_records(rec({{"duration", rec({{"startOffset", -1}, {"endOffset", -1}})}})));
}

// Both offsets are inclusive: for 0 to 14, days 0 and 14 run while 15 and -1 do not. Day -1 is
// also put to a switched-off window, where a plain range check on -1 to -1 would answer yes. NaN
// and an absent window answer no.
TEST_F(ServerOpenParty, WindowsByDayOffset) {
  struct Case {
    const char* what;
    Value window;
    double day;
    bool runs;
  } cases[] = {
      {"daily recharge, opening day", day_recharge().get("duration"), 0, true},
      {"daily recharge, last day", day_recharge().get("duration"), 14, true},
      {"daily recharge, day after", day_recharge().get("duration"), 15, false},
      {"daily recharge, before opening", day_recharge().get("duration"), -1, false},
      {"egg smashing is off", open().get("oldCfg").get("smashEggs").get("duration"), -1, false},
      {"egg smashing is off on day 0", open().get("oldCfg").get("smashEggs").get("duration"), 0, false},
      {"investment plan shown on merge day", merge().get("fundsInvest").get("showTime"), 0, true},
      {"investment plan shown on day 7", merge().get("fundsInvest").get("showTime"), 7, true},
      {"investment plan gone on day 8", merge().get("fundsInvest").get("showTime"), 8, false},
      {"first recharge, sub-activity 1, day 5", recharge_award().get("duration").get(1), 5, true},
      {"first recharge, sub-activity 1, day 6", recharge_award().get("duration").get(1), 6, false},
      {"NaN day", day_recharge().get("duration"), NAN, false},
      {"no window", Value(), 0, false},
  };
  for (const Case& c : cases) EXPECT_EQ(op::holds_day(c.window, c.day), c.runs) << c.what;
}

// The change falls just after midnight on 11 May 2020: 00:00:00 still gets the old set and
// 00:00:01 the new one. A date that does not exist, lacks fields or is absent selects neither.
TEST_F(ServerOpenParty, ActivitySetByOpeningMoment) {
  Value old_set = open().get("oldCfg"), new_set = open().get("newCfg");
  ASSERT_TRUE(new_set.is_table());
  EXPECT_NE(old_set.table(), new_set.table());
  struct Case {
    Value opened;
    Value expected;
  } cases[] = {
      {cfg::date_time(2020, 5, 11, 0, 0, 0), old_set},
      {cfg::date_time(2019, 12, 31, 23, 59, 59), old_set},
      {cfg::date_time(2020, 5, 11, 0, 0, 1), new_set},
      {cfg::date_time(2021, 1, 1, 0, 0, 0), new_set},
      {cfg::date_time(2025, 2, 30, 0, 0, 0), Value()},  // no such day: no moment to compare
      {rec({{"year", 2020}}), Value()},
      {Value(), Value()},
  };
  // Table pointers are compared, so the function must return the configured set itself, not an
  // equal copy.
  for (const Case& c : cases) EXPECT_EQ(op::activity_set(open(), c.opened).table(), c.expected.table());
}

// The result is the number of thresholds at or below the amount. With 0, 300 and 980, a recharge
// of 299 reaches one and 300 reaches two; -5 lies below even the first, and NaN or a missing award
// list reaches none.
TEST_F(ServerOpenParty, DailyRechargeTiersReached) {
  Value award = day_recharge().get("dayCfg").get(0).get("award");
  struct Case {
    double recharged;
    int reached;
  } cases[] = {{0, 1}, {299, 1}, {300, 2}, {979, 2}, {980, 3}, {1e9, 3}, {-5, 0}, {NAN, 0}};
  for (const Case& c : cases) EXPECT_EQ(op::tiers_reached(award, c.recharged), c.reached) << c.recharged;
  EXPECT_EQ(op::tiers_reached(Value(), 1000), 0);
}

TEST_F(ServerOpenParty, TieredFirstRecharge) {
  Value ra = recharge_award();
  EXPECT_EQ(ra.get("mailID"), Value(1001098));
  EXPECT_EQ(ra.get("actName").get(1), text(UI_TEXT_KFHD_13));
  EXPECT_EQ(ra.get("actDesc").get(1), text(UI_TEXT_KFHD_14));
  EXPECT_EQ(ra.get("showTime").get("endOffset"), Value(5));
  Value tiers = ra.get("awards").get(1);
  using Rows = std::vector<std::vector<double>>;
  EXPECT_EQ(awards(tiers.get(3).get("items").get(2)),
            (Rows{{27, 1000, 1254}, {9, 30000, 1254}, {10, 2, 1254}, {202001003, 3, 1254}}));
  EXPECT_EQ(awards(tiers.get(4).get("items").get(3)),
            (Rows{{203002080, 2, 1254}, {10, 5, 1254}, {203001066, 1, 1254}, {203002073, 5, 1254}}));
  for (int n : {3, 4}) {
    EXPECT_EQ(tiers.get(n).get("maxCount"), Value(1));
    EXPECT_EQ(tiers.get(n).get("mailContent"), text(UI_TEXT_SERVEROPENPARTY_RECHARGEAWARD_MAILCONTENT_ty));
    EXPECT_EQ(tiers.get(n).get("desc"), text(UI_TEXT_SERVEROPENPARTY_RECHARGEAWARD_DESC_ty));
  }

  Value none = Table::make();
  // Received awards map a tier number to how often it was taken. This one says tier 3 was taken
  // once, which uses up its maxCount of 1.
  Value once_3 = rec({{3, 1}});
  struct Case {
    double diamonds;
    Value received;
    std::optional<int> tier;
  } cases[] = {
      {300, none, 3},     // the first 300-diamond recharge
      {300, once_3, {}},  // a second one gives nothing more
      {680, once_3, 4},  {500, none, {}}, {299, none, {}}, {NAN, none, {}},
  };
  // Here a tier is a range, not a threshold: 500 is above the 300 of tier 3 yet falls in no tier,
  // whereas a daily recharge of 500 would still reach its second tier.
  for (const Case& c : cases) EXPECT_EQ(op::recharge_award_tier(tiers, c.diamonds, c.received), c.tier) << c.diamonds;

  // A tier keyed by a number no tier number can be is passed over, never cast.
  Value odd = rec({{1e10, rec({{"diamondCount", rec({{"min", 1}, {"max", 10}})}, {"maxCount", 1}})}});
  // The amount 5 lies within 1 to 10 and nothing was received, so only the key can rule the tier
  // out. 1e10 does not fit a 32-bit int, and casting an out-of-range double is undefined.
  EXPECT_EQ(op::recharge_award_tier(odd, 5, none), std::nullopt);
}

TEST_F(ServerOpenParty, InvestmentPlan) {
  Value fi = merge().get("fundsInvest");
  EXPECT_EQ(fi.get("mailID"), Value(1001138));
  EXPECT_EQ(fi.get("fundTypeID"), Value(3007));
  EXPECT_EQ(fi.get("showTime").get("startOffset"), Value(0));
}

}  // namespace
}  // namespace gc

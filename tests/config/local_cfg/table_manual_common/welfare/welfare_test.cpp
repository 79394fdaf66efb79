/*
 * Checks the welfare table and the three return award tables as their loaders hand them over,
 * together with the lookups that choose from them. Each test gets a test::World of its own and
 * asks it for tables by loader name. Some tests read rows directly and pin exact awards or rules
 * such as ascending order; others pass a day, level or channel to a cfg function and compare its
 * answer with rows of the same table.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "config/local_cfg/table_auto/returnActiveAward.h"
#include "config/local_cfg/table_auto/returnExpAward.h"
#include "config/local_cfg/table_auto/returnItemAward.h"
#include "config/local_cfg/table_manual_common/welfare.h"
#include "config/shared/channel_rows.h"
#include "core/json.h"
#include "runtime/enums.h"
#include "tests/support/world.h"

namespace gc {
namespace {

std::string js(const Value& v) { return to_json(v, {false}); }

class Welfare : public ::testing::Test {
 protected:
  test::World w;
  // Members are initialised in declaration order: w has to stay above table, and table above
  // online, since each is read from the one before it.
  Value table = w.lookup("TableCommon_LoadWelfare");
  Value online = table.get("default").get("online");
};

TEST_F(Welfare, DayOffsetsChooseTheirTierList) {
  Value day0 = online.get("openDayAward").get(0), day1 = online.get("openDayAward").get(1);
  Value fallback = online.get("defaultAward");
  // Days 0 and 1 have lists of their own. Other whole days, before or after them, take the default
  // list, as -1 and 400 do.
  struct Case {
    double day;
    const Value* list;
  } cases[] = {{0, &day0}, {1, &day1}, {2, &fallback}, {-1, &fallback}, {400, &fallback}};
  for (const auto& c : cases) EXPECT_TRUE(deep_equal(cfg::online_tiers(table, c.day), *c.list)) << c.day;
  // A day that is not whole gives nil instead of being rounded, so 0.5 has no tiers; neither has
  // NaN, nor a root that is not a table.
  EXPECT_TRUE(cfg::online_tiers(table, 0.5).is_nil());
  EXPECT_TRUE(cfg::online_tiers(table, NAN).is_nil());
  EXPECT_TRUE(cfg::online_tiers(Value(3), 0).is_nil());
}

TEST_F(Welfare, TiersAreSixAscendingWithTheirCaptions) {
  // Each tier's caption names its own online time: minutes below an hour, else hours.
  auto caption = [](double second) {
    // 180 seconds gives 180 / 60 = 3, so "在线3分钟"; 3600 is no longer below the limit and gives
    // "在线1小时".
    return second < 3600 ? "在线" + std::to_string(static_cast<int>(second / 60)) + "分钟"
                         : "在线" + std::to_string(static_cast<int>(second / 3600)) + "小时";
  };
  for (double day : {0.0, 1.0, 2.0}) {
    Value tiers = cfg::online_tiers(table, day);
    ASSERT_EQ(tiers.table()->length(), 6u) << day;  // the tier count never shrinks from day to day
    for (int n = 1; n <= 6; ++n) {
      // A missing second becomes NaN, which fails both the comparison and the whole-minute check
      // instead of passing as 0.
      const double second = tiers.get(n).get("second").number_or(NAN);
      if (n > 1) {
        EXPECT_GT(second, tiers.get(n - 1).get("second").number()) << n;
      }
      EXPECT_EQ(std::fmod(second, 60), 0) << n;
      EXPECT_EQ(tiers.get(n).get("desc"), Value(caption(second))) << n;
    }
  }
}

TEST_F(Welfare, DayOneDiffersFromDayZeroOnlyInTiersFiveAndSix) {
  Value day0 = online.get("openDayAward").get(0), day1 = online.get("openDayAward").get(1);
  for (int n = 1; n <= 4; ++n) EXPECT_TRUE(deep_equal(day0.get(n), day1.get(n))) << n;
  // Tier 5 of day one pays day zero's items and one more; tier 6 pays a list of its own.
  const Value awards0 = day0.get(5).get("awards"), awards1 = day1.get(5).get("awards");
  ASSERT_EQ(awards1.table()->length(), awards0.table()->length() + 1);
  // Compares just the shared places, so the one extra item has to be the last in day one's list.
  for (std::size_t n = 1; n <= awards0.table()->length(); ++n)
    EXPECT_TRUE(deep_equal(awards0.get(static_cast<double>(n)), awards1.get(static_cast<double>(n)))) << n;
  EXPECT_FALSE(deep_equal(day0.get(6).get("awards"), day1.get(6).get("awards")));
  // Lists are built per day: changing one never changes the other.
  day0.get(1).set("second", 1);
  // The loop above found both first tiers equal, so both began at 180; a shared tier would now
  // read 1 here.
  EXPECT_EQ(day1.get(1).get("second"), Value(180));
}

TEST_F(Welfare, DefaultListAndNewRoleMail) {
  EXPECT_EQ(
      js(online.get("defaultAward").get(6).get("awards")),
      R"([{"count":1,"typeID":202001002},{"count":2,"effectID":1254,"typeID":203002046},{"count":100,"effectID":1254,"typeID":12},{"count":1,"effectID":1254,"typeID":206002301}])");
  EXPECT_EQ(js(online.get("defaultAward").get(3).get("awards")),
            R"([{"count":1,"typeID":203001001},{"count":2,"typeID":203002042},{"count":20,"typeID":12}])");
  EXPECT_EQ(
      js(table.get("default").get("firstCreateRoleMail")),
      R"({"award":[{"count":100,"typeID":12},{"count":1,"typeID":202001003},{"count":10,"typeID":203002041},{"count":10,"typeID":203002042},{"count":10,"typeID":203002043},{"count":10,"typeID":203001001}],"mailID":1002124})");
}

class Returning : public ::testing::Test {
 protected:
  test::World w;
};

TEST_F(Returning, ActivityAwardRows) {
  // Six default rows in ascending activity points, each paying at least one item.
  Value rows = w.lookup("TableAuto_LoadreturnActiveAward");
  ASSERT_EQ(rows.table()->length(), 6u);
  double last = 0;
  for (const Value& row : rows.table()->sequence()) {
    EXPECT_EQ(row.get("channel"), Value("default"));
    // Missing points become NaN, and no comparison with NaN holds, so this row and the one after
    // it both fail.
    const double points = row.get("limitActive").number_or(NAN);
    EXPECT_GT(points, last);
    last = points;
    ASSERT_TRUE(row.get("award").is_table());
    ASSERT_GE(row.get("award").table()->length(), 1u) << points;
    for (const Value& item : row.get("award").table()->sequence())
      EXPECT_GT(item.get("count").number_or(0), 0) << points;
  }
}

TEST_F(Returning, ExperienceRule) {
  // One default row: claiming and buying pay on one base, bought with the premium currency.
  Value rows = w.lookup("TableAuto_LoadreturnExpAward");
  ASSERT_EQ(rows.table()->length(), 1u);
  Value rule = rows.get(1);
  EXPECT_EQ(rule.get("channel"), Value("default"));
  EXPECT_EQ(rule.get("buyBase"), rule.get("getBase"));
  EXPECT_GT(rule.get("cost").get(valueIDList::yuanbao).number_or(0), 0);
  EXPECT_GT(rule.get("buyMaxCount").number_or(0), 0);
  EXPECT_TRUE(rule.get("wenhao").get("title").is_string());
  EXPECT_TRUE(rule.get("wenhao").get("desc").is_string());
}

TEST_F(Returning, DailyItemRowByDayAndLevel) {
  Value rows = w.lookup("TableAuto_LoadreturnItemAward");
  ASSERT_EQ(rows.table()->length(), 7u);
  // The day picks the row, 1 to 7, and the level must lie from 1 to 9999: day 1 at 9999 is row 1,
  // at 10000 nothing. Days 0 and 8 match no row, and neither does a NaN level.
  struct Case {
    double day, level;
    int row;  // 0: none
  } cases[] = {{1, 1, 1},   {1, 9999, 1}, {7, 500, 7},   {3, 1, 3},  {8, 100, 0},
               {0, 100, 0}, {1, 0, 0},    {1, 10000, 0}, {1, NAN, 0}};
  for (const auto& c : cases) {
    Value got = cfg::return_item_row(rows, c.day, c.level);
    if (c.row) {
      // Same identity, not just equal content: the lookup returns the table's own row, so writing
      // to the result would change the table.
      EXPECT_EQ(got.identity(), rows.get(c.row).identity()) << c.day << " " << c.level;
    } else {
      EXPECT_TRUE(got.is_nil()) << c.day << " " << c.level;
    }
  }
  EXPECT_EQ(
      js(rows.get(1).get("award")),
      R"([{"count":1,"typeID":202001004},{"count":3,"typeID":202025003},{"count":1,"typeID":202025001},{"count":5,"typeID":203002072}])");
  EXPECT_EQ(
      js(rows.get(5).get("award")),
      R"([{"count":1,"typeID":206002706},{"count":2,"typeID":202025003},{"count":1,"typeID":202025001},{"count":30,"typeID":203002072}])");
  EXPECT_EQ(
      js(rows.get(7).get("award")),
      R"([{"count":1,"typeID":206002707},{"count":2,"typeID":202025003},{"count":1,"typeID":202025001},{"count":20,"typeID":203002073}])");
}

TEST_F(Returning, ChannelRowsElseDefault) {
  // The third row names no channel, so neither lookup below returns it. A channel with a row of
  // its own gets just day 2; one without gets the default rows, days 1 and 4, in table order.
  Value rows = list(rec({{"channel", "default"}, {"day", 1}}), rec({{"channel", "pavi-kr"}, {"day", 2}}),
                    rec({{"day", 3}}), rec({{"channel", "default"}, {"day", 4}}));
  EXPECT_EQ(js(cfg::rows_for_channel(rows, "pavi-kr")), R"([{"channel":"pavi-kr","day":2}])");
  EXPECT_EQ(js(cfg::rows_for_channel(rows, "ketto-tw")),
            R"([{"channel":"default","day":1},{"channel":"default","day":4}])");
  EXPECT_EQ(js(cfg::rows_for_channel(Value("x"), "brano")), "[]");
  // Every configured table serves an unknown channel with all its rows.
  for (const char* name :
       {"TableAuto_LoadreturnActiveAward", "TableAuto_LoadreturnExpAward", "TableAuto_LoadreturnItemAward"}) {
    Value all = w.lookup(name);
    // An unknown channel gets the default rows alone, so equal lengths mean that each row of these
    // tables is a default row.
    EXPECT_EQ(cfg::rows_for_channel(all, "brano").table()->length(), all.table()->length()) << name;
  }
}

}  // namespace
}  // namespace gc

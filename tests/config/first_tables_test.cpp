/*
 * Checks exported tables and the helpers that read them, mostly by fetching a table from a test
 * world by its loader's name and comparing rows, which count from 1. Where the identity of a
 * result or the moment of loading matters, the tests call the loader function itself and take
 * first(). Loaders read texts from the world's globals while they build, so a change to a global
 * must come before the load it is meant to affect. The tests of weekly time points need no world
 * and use no fixture.
 */
#include <gtest/gtest.h>

#include "config/local_cfg/table_manual_common/local_gameconfig.h"
#include "config/local_table_string/language/load_language.h"
#include "config/shared/records.h"
#include "config/strings.h"
#include "config/table_auto/channelToArea.h"
#include "config/table_auto/developSurfaceFactor.h"
#include "config/table_auto/itemcardWashMaterial.h"
#include "config/table_auto/rotaryDetail.h"
#include "config/table_auto/soulCardDetail.h"
#include "core/json.h"
#include "runtime/channel.h"
#include "tests/support/world.h"

namespace gc {
namespace {

// GoogleTest builds a new fixture object for each test, so a test that changes globals does so in
// a World of its own.
class FirstTables : public ::testing::Test {
 protected:
  test::World w;
};

TEST_F(FirstTables, AreaOfAChannel) {
  Value rows = w.lookup("TableAuto_LoadchannelToArea");
  struct Case {
    const char* channel;
    const char* area;  // nullptr: no area
  } cases[] = {{"ketto-na", "en"},    {"ketto-eu", "en"}, {"pavi-en", "en"},  {"pavi-eu", "en"},
               {"ketto-en", "en"},    {"brano", "cn"},    {"ketto-tw", "tw"}, {"pavi-kr", "kr"},
               {"ketto-kr", nullptr}, {"", nullptr},      {"BRANO", nullptr}};
  for (const auto& c : cases) {
    // The match is exact: "brano" gives "cn", while "BRANO" and the empty string give nil.
    Value area = cfg::area_of_channel(rows, c.channel);
    if (c.area) {
      EXPECT_EQ(area, Value(c.area)) << c.channel;
    } else {
      EXPECT_TRUE(area.is_nil()) << c.channel;
    }
  }
  // Rows that are not a table give nil too, not an error.
  EXPECT_TRUE(cfg::area_of_channel(Value(5), "brano").is_nil());
}

TEST_F(FirstTables, EveryChannelStandsInExactlyOneRow) {
  Value rows = w.lookup("TableAuto_LoadchannelToArea");
  // Counts how often each channel occurs over all rows. A count of 2 would leave that channel's
  // area ambiguous.
  std::map<std::string, int> seen;
  for (const Value& row : rows.table()->sequence())
    for (const Value& key : row.get("channels").table()->sequence()) ++seen[std::string(key.str())];
  EXPECT_EQ(seen.size(), 8u);
  for (const auto& [k, n] : seen) EXPECT_EQ(n, 1) << k;
}

TEST_F(FirstTables, CardWashCosts) {
  Value rows = w.lookup("TableAuto_LoaditemcardWashMaterial");
  ASSERT_EQ(rows.table()->length(), 6u);
  for (int grade = 1; grade <= 6; ++grade) {
    Value row = rows.get(grade);
    EXPECT_EQ(row.get("gradeID"), Value(grade));
    EXPECT_EQ(row.get("cost").get("typeID"), Value(203002041));
    // The cost grows by 5 with each grade: 5 for grade 1, 30 for grade 6.
    EXPECT_EQ(row.get("cost").get("count"), Value(5 * grade));
  }
}

TEST_F(FirstTables, SmallExportedRows) {
  EXPECT_EQ(w.lookup("TableAuto_LoadrotaryDetail").table()->length(), 1u);
  // The develop surfaces: ids by position, and each level raises every factor.
  Value factors = w.lookup("TableAuto_LoaddevelopSurfaceFactor");
  ASSERT_EQ(factors.table()->length(), 4u);
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(factors.get(i).get("id"), Value(i));
    // Row 1 has no row before it, so only its id is checked; from row 2 on each factor must be
    // strictly greater than in the row above.
    if (i == 1) continue;
    for (const char* factor : {"attrRate", "skillRate", "speed"})
      EXPECT_GT(factors.get(i).get(factor).number(), factors.get(i - 1).get(factor).number()) << i << " " << factor;
  }
}

TEST_F(FirstTables, SoulCardChoicesShowRealTexts) {
  Value choices = w.lookup("TableAuto_LoadsoulCardDetail").get(1).get("cardColorSelect");
  EXPECT_EQ(w.lookup("TableAuto_LoadsoulCardDetail").get(1).get("maxSoulCardLevel"), Value(10));
  ASSERT_EQ(choices.table()->length(), 5u);
  std::set<std::string> texts;
  for (const Value& c : choices.table()->sequence()) {
    EXPECT_EQ(c.get("sort"), Value(1));
    ASSERT_TRUE(c.get("text").is_string());
    // The bare word "gstr" does not count as a real text, although it would pass the string check
    // above.
    EXPECT_NE(c.get("text").str(), "gstr");
    texts.insert(std::string(c.get("text").str()));
  }
  // Five choices with five distinct texts: no two choices look the same to the player.
  EXPECT_EQ(texts.size(), 5u);
}

TEST_F(FirstTables, LoadersBuildFreshTablesOnEveryCall) {
  using Loader = Values (*)();
  for (Loader load : {Loader(&cfg::TableAuto_LoadchannelToArea), Loader(&cfg::TableAuto_LoaditemcardWashMaterial),
                      Loader(&cfg::TableCommon_LoadLocalGameConfig), Loader(&cfg::TableAuto_LoadsoulCardDetail)}) {
    Value a = load().first();
    Value b = load().first();
    // The two results are different tables with equal contents.
    EXPECT_NE(a.identity(), b.identity());
    EXPECT_TRUE(deep_equal(a, b));
    // Key 1 removes a row from the tables that are lists, "deployTime" an entry of the regional
    // settings, so the two lines together change whichever table was loaded.
    a.set(1, Value());
    a.set("deployTime", Value());
    // Neither the earlier result nor a later load may show the change made to a, which would
    // happen if loaders shared a cached table.
    EXPECT_TRUE(deep_equal(b, load().first()));
  }
}

TEST_F(FirstTables, LanguageModulesLoadInOrderBeforeTheLoaders) {
  auto mods = cfg::language_modules();
  ASSERT_EQ(mods.size(), 62u);
  EXPECT_EQ(mods.front().module, "achievement_desc");
  EXPECT_EQ(mods.back().module, "xianlian");
  // In byte order "da_ti" would come first, because '_' (0x5F) sorts below 't' (0x74).
  EXPECT_EQ(mods[5].module, "date");  // the listed order, not byte order
  EXPECT_EQ(mods[6].module, "da_ti");
  EXPECT_EQ(mods[44].module, "quiz_text");
  for (const auto& m : mods) EXPECT_TRUE(w.env().global(m.table).is_table()) << m.table;
  // A global's name need not follow its module's name: the module is quiz_text, yet there is no
  // gstr_quiz_text.
  EXPECT_TRUE(w.env().global("gstr_quiz").is_table());
  EXPECT_TRUE(w.env().global("gstr_quiz_text").is_nil());
  EXPECT_TRUE(w.env().global("gstr_msg_tip").is_table());  // the runtime's own
  // The id is also visible to the environment as a plain number equal to the C++ constant.
  EXPECT_EQ(w.env().global("UI_TEXT_SMALL_PACKAGE_TIP2"), Value(int{UI_TEXT_SMALL_PACKAGE_TIP2}));
}

TEST_F(FirstTables, AReferenceWithoutATextGivesNothing) {
  // Setting nil removes the text. It has to happen before the loader runs below, since the loader
  // looks texts up when called.
  w.env().global("gstr_ui_text").set(int{UI_TEXT_SMALL_PACKAGE_TIP5}, Value());
  EXPECT_TRUE(text(UI_TEXT_SMALL_PACKAGE_TIP5).is_nil());
  // Declared outside the macro, whose statement has a scope of its own, so that the checks below
  // can use it.
  Value t;
  ASSERT_NO_THROW(t = cfg::TableCommon_LoadLocalGameConfig().first());
  // the missing text leaves a gap; the loader still builds the rest
  EXPECT_EQ(t.get("small_package_tip").table()->length(), 3u);
  // TIP2 stands at position 1, so TIP5 stands at 4. The sequence length stops before that gap at
  // 3, while position 5 is still filled.
  EXPECT_TRUE(t.get("small_package_tip").get(5).is_string());
}

TEST_F(FirstTables, RegionalSettings) {
  Value t = w.lookup("TableCommon_LoadLocalGameConfig");
  Value tips = t.get("small_package_tip");
  ASSERT_EQ(tips.table()->length(), 17u);
  // Tips are shifted by one, position n holding TIP n+1, so the last of 17 is TIP18. The progress
  // names below are not shifted: position 10 holds NAME10.
  EXPECT_EQ(tips.get(1), text(UI_TEXT_SMALL_PACKAGE_TIP2));
  EXPECT_EQ(tips.get(17), text(UI_TEXT_SMALL_PACKAGE_TIP18));
  Value bars = t.get("small_package_progress");
  ASSERT_EQ(bars.table()->length(), 10u);
  EXPECT_EQ(bars.get(10), text(UI_TEXT_SMALL_PACKAGE_NAME10));
  EXPECT_EQ(t.get("small_package_level"), Value(220));
  EXPECT_EQ(t.get("small_package_protect"), Value(1080));
  EXPECT_EQ(t.get("small_package_skip_protect"), Value(120));
  EXPECT_EQ(t.get("small_package_eachCount"), Value(100));
  EXPECT_EQ(t.get("smallDownloadTip"), Value(true));
  // The limit lies between these two values: 3 still refuses, 4 is the first that allows.
  EXPECT_FALSE(cfg::may_delete_role(t, 3));
  EXPECT_TRUE(cfg::may_delete_role(t, 4));
}

TEST_F(FirstTables, DeployTimeByChannel) {
  Value deploy = w.lookup("TableCommon_LoadLocalGameConfig").get("deployTime");
  for (const char* channel : {"brano", "pavi-kr", "ketto-na", "default", "unknown"}) {
    Value point = rt::by_channel(deploy, channel);
    // One full day, 7 hours and 50 minutes after the start of Sunday: 31 * 3600 + 3000 = 114600
    // seconds, which is Monday 07:50. Known and unknown channels alike get this point.
    EXPECT_EQ(cfg::second_of_week(point), std::optional<int>(((1 * 24) + 7) * 3600 + 50 * 60)) << channel;
  }
  Value dst = rt::by_channel(w.lookup("TableCommon_LoadLocalGameConfig").get("daylightSavingTime"), "pavi-eu");
  ASSERT_TRUE(dst.is_table());
  EXPECT_TRUE(dst.table()->empty());  // no window: the server runs and starts at any time
  // A channel entry, where a table adds one, wins over the default.
  Value keyed = rec({{"default", 1}, {"pavi-kr", 2}});
  EXPECT_EQ(rt::by_channel(keyed, "pavi-kr"), Value(2));
  EXPECT_EQ(rt::by_channel(keyed, "brano"), Value(1));
  // With neither the channel nor "default" present, the entry under the number 0 is the fallback.
  EXPECT_EQ(rt::by_channel(rec({{0, 3}}), "brano"), Value(3));
}

// Seconds run from 0 to 604799. Day 7 at 23:59:59 is 6 * 86400 + 86399 = 604799, the same as 7 *
// 86400 - 1.
TEST(WeeklyTimePoint, SecondOfWeek) {
  struct Case {
    Value point;
    std::optional<int> second;
  } cases[] = {
      {cfg::weekly(1, 0, 0, 0), 0},                 // Sunday is day 1
      {cfg::weekly(2, 0, 0, 0), 86400},             // the first second of Monday
      {cfg::weekly(7, 23, 59, 59), 7 * 86400 - 1},  // Saturday is day 7
      {cfg::weekly(0, 0, 0, 0), std::nullopt},
      {cfg::weekly(8, 0, 0, 0), std::nullopt},
      {cfg::weekly(2, 24, 0, 0), std::nullopt},
      {rec({{"wday", 2}}), std::nullopt},
      {Value("Monday"), std::nullopt},
  };
  // Parts out of range or missing give nullopt and are not carried over: hour 24 of day 2 does not
  // become midnight of day 3.
  for (const auto& c : cases) EXPECT_EQ(cfg::second_of_week(c.point), c.second) << to_json(c.point, {false});
}

}  // namespace
}  // namespace gc

/*
 * Checks the raid formula table as a whole and then the formulas of the two zhanshendian halls.
 * The first tests pin the set of keys, the kinds of formula under a sample of them, and that each
 * load builds a new table. The rest call single formulas through the world's copy of the table:
 * attributes by level band, boss and monster drops by the average level of the roles, and
 * experience as a linear function of level. Boss rows are first read from the formula and then
 * reused as expected values, after checks that they differ from each other.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>

#include "config/local_cfg/table_manual_common/raidformulas.h"
#include "config/local_cfg/table_manual_common/raidformulas/machinery.h"
#include "runtime/enums.h"
#include "tests/config/local_cfg/table_manual_common/raidformulas/support.h"

namespace gc {
namespace {

using Rows = std::vector<std::vector<double>>;

// Derives from the plain GoogleTest fixture and holds a world of its own. A new fixture object is
// built for each test, so roles and recorded calls do not carry over from one test to the next.
class RaidFormulas : public ::testing::Test {
 protected:
  // Finds the table in the world under the loader's name, then takes the entry of one key. It
  // looks the table up again on each call and keeps no copy.
  Value entry(std::string_view key) { return w.lookup("TableCommon_LoadRaidFormulas").get(key); }
  Values call(std::string_view key, std::string_view kind, std::initializer_list<Value> args) {
    // The span only points into the initializer list. Its values live until the caller's full
    // expression ends, which is long enough because the formula runs within this statement.
    return entry(key).get(kind).call(std::span<const Value>(args.begin(), args.size()));
  }
  Value roles(std::initializer_list<double> levels) { return test::award_roles(w.standin(), levels); }

  test::World w;
};

// Every key of the table, all 180 of them.
TEST_F(RaidFormulas, HoldsExactlyItsKeys) {
  // clang-format off
  const std::set<std::string> expected = {
      "zhanshendian",        "zhanshendian_ex_monsterexp",     "zhanshendian_ex_bossexp",
      "zhanshendian_normal", "zhanshendian_normal_monsterexp", "zhanshendian_normal_bossexp",
      "rongyaozhizhan",      "timelimitraid",                  "crystalWarRaid",
      "pve", "pve_exp",
      "duobao", "defendCastle", "defendCastle_monsterexp", "defendCastle_bossexp", "yunzhonghuahai",
      "yunzhonghuahai_monsterexp", "yunzhonghuahai_monsterexp_high", "yunzhonghuahai_bossexp", "vipguaji",
      "territoryFight", "battleWar", "battleWarZhunbei", "pveboss", "shishenzhizhan",
      "vipbossraid", "noobboss",
      "zhuagui", "zhuagui_exp", "suqingluandao", "lianyao_1", "lianyao_2", "lianyao_3", "lianyao_4", "lianyao_5",
      "lianyao_6", "lianyao_7", "lianyao_8", "lianyao_exp",
      "timeLimitBoss", "weddingFeast_exp", "weddingFeast_calledmonster_exp", "weddingFeast_level",
      "picnic", "yaochixianjing",
      "xuyumengjing", "xuyumengjing_monsterexp", "plotDungeon", "plotDungeon_monsterexp",
      "defendGoddess", "defendGoddess_expMonster", "defendGoddess_guard",
      "yaoqidongxue", "xianfuyaodong", "xianfuyaodong_monster", "xiulian_exp", "xiulian_minexp",
      "fuqi", "yuansuruqin", "yuansuruqin_monsterexp", "yuansuruqin_bossexp",
      "baokufuben01", "baokufuben02", "baokufuben03", "baokufuben04", "baokufuben05",
      "baokufuben06", "baokufuben07", "baokufuben08", "baokufuben09", "baokufuben10",
      "baokufuben01_monsterexp", "baokufuben02_monsterexp", "baokufuben03_monsterexp", "baokufuben04_monsterexp",
      "baokufuben05_monsterexp", "baokufuben06_monsterexp", "baokufuben07_monsterexp", "baokufuben08_monsterexp",
      "baokufuben09_monsterexp", "baokufuben10_monsterexp",
      "baokufuben01_bossexp", "baokufuben02_bossexp", "baokufuben03_bossexp", "baokufuben04_bossexp",
      "baokufuben05_bossexp", "baokufuben06_bossexp", "baokufuben07_bossexp", "baokufuben08_bossexp",
      "baokufuben09_bossexp", "baokufuben10_bossexp",
      "duoqi", "duoqimianshang", "jingjiefuben",
      "xingluoqizhen", "shanggushizhenmonsterexp", "shanggushizhenbossexp", "yujiefuben_easy", "yujiefuben_normal",
      "yujiefuben_hard", "yujiefuben_monster_drop", "yujiefuben_exp", "yinbi", "wanmobaoku", "lianqingta",
      "kongjianzhita", "shilianzhidi",
      "renwufuben001", "renwufuben002", "renwufuben003", "renwufuben004", "renwufuben005", "renwufuben006",
      "renwufuben007", "renwufuben008", "renwufuben009", "renwufuben010", "renwufuben011", "renwufuben012",
      "renwufuben013", "renwufuben014", "renwufuben015", "renwufuben016", "renwufuben017", "renwufuben018",
      "renwufuben019", "renwufuben020", "renwufuben021", "renwufuben022", "renwufuben023", "renwufuben024",
      "renwufuben025", "renwufuben026", "renwufuben027", "renwufuben028", "renwufuben029", "renwufuben030",
      "renwufuben031", "renwufuben032", "renwufuben033", "renwufuben034", "renwufuben035", "renwufuben036",
      "renwufuben037", "renwufuben038", "renwufuben039", "renwufuben040", "renwufuben041", "renwufuben042",
      "renwufuben043", "renwufuben044", "renwufuben045", "renwufuben046", "renwufuben047", "renwufuben048",
      "renwufuben049", "renwufuben500", "renwufuben501", "renwufuben502", "renwufuben503", "renwufuben504",
      "renwufuben505", "renwufuben506", "renwufuben507", "renwufuben601", "renwufuben602", "renwufuben603",
      "renwufuben604", "renwufuben605", "renwufuben606", "renwufuben607", "renwufuben701",
      "bigBossGrag", "factionBoss", "yearMonster", "danrenboss", "provingGround",
      "xiangyaofumo", "xiyou_xiangyaofumo", "factionGrowBoss",
  };
  // clang-format on
  Value table = w.lookup("TableCommon_LoadRaidFormulas");
  // Stops the test when there is no table, since the walk below needs one.
  ASSERT_TRUE(table.is_table());
  std::set<std::string> keys;
  // An ASSERT inside the lambda returns from the lambda alone, so a key that is not a string is
  // reported and left out of keys without ending the test at that point.
  table.table()->each([&](const Value& k, const Value& v) {
    ASSERT_TRUE(k.is_string());
    EXPECT_TRUE(v.is_table()) << k.str();
    keys.insert(std::string(k.str()));
  });
  // Comparing whole sets finds a missing key and an extra one alike. A new entry in the table
  // therefore needs its name in expected and a new count below.
  EXPECT_EQ(keys, expected);
  // Guards the list itself: a set drops duplicates, so a name typed twice in place of another
  // would leave 179.
  EXPECT_EQ(expected.size(), 180u);
  // Kept by the table manager under its handle.
  Value kept = call_method(rt::g_global(), "getTableConfig", "m_raidFormulas").first();
  EXPECT_EQ(kept, table);
}

// Pins which formulas a key offers. Numbered families are sampled, for example lianyao_1,
// lianyao_4 and lianyao_8, so this is not a full copy of the key list above. The kinds are sets:
// their order inside an entry does not matter, but an added or removed kind fails.
TEST_F(RaidFormulas, EntriesHoldTheirKinds) {
  struct Case {
    const char* key;
    std::set<std::string> kinds;
  } cases[] = {
      {"zhanshendian", {"formulas", "dropOrder", "dropnormal"}},
      {"zhanshendian_normal", {"formulas", "dropOrder", "dropnormal"}},
      {"zhanshendian_ex_monsterexp", {"expformulas"}},
      {"zhanshendian_ex_bossexp", {"expformulas"}},
      {"zhanshendian_normal_monsterexp", {"expformulas"}},
      {"zhanshendian_normal_bossexp", {"expformulas"}},
      {"rongyaozhizhan", {"expformulas"}},
      {"timelimitraid", {"formulas", "dropOrderFunction"}},
      {"crystalWarRaid", {"formulas"}},
      {"pve", {"formulas", "dropOrder"}},
      {"pve_exp", {"expformulas"}},
      {"duobao", {"dropByDifficult", "expByDifficult", "monsterIDs"}},
      {"defendCastle", {"formulas", "dropOrder"}},
      {"defendCastle_monsterexp", {"expformulas"}},
      {"defendCastle_bossexp", {"expformulas"}},
      {"yunzhonghuahai", {"formulas", "dropnormal"}},
      {"yunzhonghuahai_monsterexp", {"expformulas"}},
      {"yunzhonghuahai_monsterexp_high", {"expformulas"}},
      {"yunzhonghuahai_bossexp", {"expformulas"}},
      {"vipguaji", {"formulas", "expformulas", "dropnormal"}},
      {"territoryFight", {"formulas"}},
      {"battleWar", {"formulas", "raidBuffs"}},
      {"battleWarZhunbei", {"expformulas"}},
      {"pveboss", {"formulas"}},
      {"shishenzhizhan", {"formulas"}},
      {"vipbossraid", {"monsterIDs", "dropByDifficult"}},
      {"noobboss", {"monsterIDs", "dropByDifficult"}},
      {"zhuagui", {"formulas", "dropnormal"}},
      {"zhuagui_exp", {"expformulas"}},
      {"suqingluandao", {"formulas", "dropnormal"}},
      {"lianyao_1", {"formulas", "dropnormal"}},
      {"lianyao_4", {"formulas", "dropnormal"}},
      {"lianyao_8", {"formulas", "dropnormal"}},
      {"lianyao_exp", {"expformulas"}},
      {"timeLimitBoss", {"formulas"}},
      {"weddingFeast_exp", {"expformulas"}},
      {"weddingFeast_calledmonster_exp", {"expformulas"}},
      {"weddingFeast_level", {"formulas"}},
      {"picnic", {"expByBlanket"}},
      {"yaochixianjing", {"expformulas"}},
      {"xuyumengjing", {"dropByDifficult"}},
      {"xuyumengjing_monsterexp", {"expformulas"}},
      {"plotDungeon", {"dropnormal"}},
      {"plotDungeon_monsterexp", {"expformulas"}},
      {"defendGoddess", {"floorFormulas", "expformulas"}},
      {"defendGoddess_expMonster", {"expformulas"}},
      {"defendGoddess_guard", {"floorFormulas"}},
      {"yaoqidongxue", {"formulas"}},
      {"xianfuyaodong", {"formulas"}},
      {"xianfuyaodong_monster", {"formulas"}},
      {"xiulian_exp", {"expformulas"}},
      {"xiulian_minexp", {"expformulas"}},
      {"fuqi", {"formulas"}},
      {"yuansuruqin", {"formulas", "dropnormal"}},
      {"yuansuruqin_monsterexp", {"expformulas"}},
      {"yuansuruqin_bossexp", {"expformulas"}},
      {"baokufuben01", {"formulas", "dropOrder"}},
      {"baokufuben05", {"formulas", "dropOrder"}},
      {"baokufuben10", {"formulas", "dropOrder"}},
      {"baokufuben01_monsterexp", {"expformulas"}},
      {"baokufuben10_monsterexp", {"expformulas"}},
      {"baokufuben01_bossexp", {"expformulas"}},
      {"baokufuben10_bossexp", {"expformulas"}},
      {"duoqi", {"raidBuffs"}},
      {"duoqimianshang", {"raidBuffs"}},
      {"jingjiefuben", {"monsterIDs"}},
      {"xingluoqizhen", {"formulas", "dropOrder", "dropnormal"}},
      {"shanggushizhenmonsterexp", {"expformulas"}},
      {"shanggushizhenbossexp", {"expformulas"}},
      {"yujiefuben_easy", {"formulas", "dropOrder"}},
      {"yujiefuben_normal", {"formulas", "dropOrder"}},
      {"yujiefuben_hard", {"formulas", "dropOrder"}},
      {"yujiefuben_monster_drop", {"dropnormal"}},
      {"yujiefuben_exp", {"expformulas"}},
      {"yinbi", {"dropByDifficult", "expByDifficult", "monsterIDs"}},
      {"wanmobaoku", {"monsterIDs", "expByDifficult", "dropByDifficult"}},
      {"lianqingta", {"floorFormulas"}},
      {"kongjianzhita", {"floorFormulas"}},
      {"shilianzhidi", {"dropByDifficult", "expByDifficult"}},
      {"renwufuben001", {"expByDifficult"}},
      {"renwufuben049", {"expByDifficult"}},
      {"renwufuben701", {"expByDifficult"}},
      {"bigBossGrag", {"formulasLevel", "formulas", "dropByLevel", "range20AllRoleAward"}},
      {"yearMonster", {"formulas"}},
      {"danrenboss", {"monsterIDs", "dropByDifficult"}},
      {"provingGround", {"expByDifficult"}},
      {"xiangyaofumo", {"dropByDifficult"}},
      {"xiyou_xiangyaofumo", {"dropByDifficult"}},
      {"factionGrowBoss",
       {"floorFormulas", "dropByDifficult", "dropOrderFunction", "expByDifficult", "huoyueByDifficult"}},
  };
  for (const auto& c : cases) {
    std::set<std::string> kinds;
    entry(c.key).table()->each([&](const Value& k, const Value& v) {
      EXPECT_TRUE(v.is_function()) << c.key;
      // A key that is not a string is recorded as a question mark, which no expected set holds, so
      // it fails the comparison below.
      kinds.insert(std::string(k.str_or("?")));
    });
    EXPECT_EQ(kinds, c.kinds) << c.key;
  }
}

// Calls the loader directly instead of using the world's table. The outer table and the entry
// inside it must both be new, since a shared entry would let a change to one load show in the
// other.
TEST_F(RaidFormulas, EveryLoadBuildsANewTable) {
  Value a = cfg::TableCommon_LoadRaidFormulas().first();
  Value b = cfg::TableCommon_LoadRaidFormulas().first();
  EXPECT_NE(a.identity(), b.identity());
  EXPECT_NE(a.get("zhanshendian").identity(), b.get("zhanshendian").identity());
}

// The twenty-level band over the light set, through both difficulties.
TEST_F(RaidFormulas, FormulasByTwentyLevelBand) {
  // Many cases sit on both sides of a band edge: 19.9 still gives life 0 and 20 gives 0.01; 199
  // gives 0.2 and 200 gives 0.38. From 480 the last band holds, up to 1e12, and levels below 0 use
  // the first band, so extreme input must not run off either end of the lists.
  struct Case {
    double level;
    double life, attack, defence, hit;  // the band's values
  } cases[] = {
      {0, 0, 0.01, 0.01, 0.01},      {19, 0, 0.01, 0.01, 0.01},      {19.9, 0, 0.01, 0.01, 0.01},
      {20, 0.01, 0.02, 0.02, 0.01},  {100, 0.05, 0.12, 0.11, 0.1},   {199, 0.2, 0.4, 0.4, 0.4},
      {200, 0.38, 0.84, 0.76, 0.76}, {220, 0.61, 1.44, 1.22, 1.22},  {280, 1.53, 4.72, 2.2, 3.06},
      {380, 3.26, 10.29, 4.8, 6.51}, {479, 5.26, 16.28, 7.6, 10.52}, {480, 5.84, 18, 8.4, 11.68},
      {10000, 5.84, 18, 8.4, 11.68}, {100000, 5.84, 18, 8.4, 11.68}, {-5, 0, 0.01, 0.01, 0.01},
      {1e12, 5.84, 18, 8.4, 11.68},  {-1e12, 0, 0.01, 0.01, 0.01},
  };
  for (const char* key : {"zhanshendian", "zhanshendian_normal"}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(key) + " at " + std::to_string(c.level));
      // The level expected back is the one passed in, not the start of its band: 19.9 must return
      // as 19.9.
      test::expect_band(call(key, "formulas", {c.level}).first(), {c.level, c.life, c.attack, c.defence, c.hit});
    }
  }
}

// An unusable level gives an empty result, not the table for level 0. The string 100 is refused
// too, so callers must pass a number.
TEST_F(RaidFormulas, FormulasGiveNothingWithoutALevel) {
  for (Value bad : {Value(), Value(NAN), Value("100"), Table::make()})
    EXPECT_TRUE(call("zhanshendian", "formulas", {bad}).empty()) << static_cast<int>(bad.kind());
}

// Overwrites life in one result and asks again: 0.38 in the second table shows that the write did
// not reach the stored values. The identity check also rules out one table being refilled and
// handed out twice.
TEST_F(RaidFormulas, FormulasBuildAFreshTableOnEveryCall) {
  Value a = call("zhanshendian", "formulas", {200}).first();
  a.set(valueIDList::maxhp_base, 99);
  Value b = call("zhanshendian", "formulas", {200}).first();
  EXPECT_NE(a.identity(), b.identity());
  EXPECT_EQ(b.get(valueIDList::maxhp_base), Value(0.38));
}

// The rows a hall pays a boss at the average level of the given roles (none: nothing paid).
class HallDrops : public RaidFormulas {
 protected:
  // Turns both an empty result and one that is not a list of rows into an empty Rows.
  // BossDropsByAwardBandAndBoss therefore checks for three rows before it uses such a list as an
  // expected value.
  Rows drop(const char* key, double boss, std::initializer_list<double> levels) {
    Values r = call(key, "dropOrder", {roles(levels), rec({{"bossIndex", boss}})});
    return r.empty() ? Rows{} : test::rows(r.first()).value_or(Rows{});
  }
};

// A band here is ten levels wide, found by flooring the average: 59.9 is band 5 and pays the low
// row, 60 is band 6 and pays the high row. Band 11 is the last that pays, so 120 gives nothing,
// and neither does -10, which is band -1.
TEST_F(HallDrops, BossDropsByAwardBandAndBoss) {
  // Each hall pays one row three times, by the boss and the band of the roles' average level: bosses
  // 1-3 share their rows, 4 and 5 have their own; a low band below 60, a high band from 60.
  const Rows elite_low123 = drop("zhanshendian", 1, {10}), elite_high123 = drop("zhanshendian", 1, {60}),
             elite_low4 = drop("zhanshendian", 4, {10}), elite_high4 = drop("zhanshendian", 4, {60}),
             elite_high5 = drop("zhanshendian", 5, {60}), normal_low123 = drop("zhanshendian_normal", 1, {10}),
             normal_high123 = drop("zhanshendian_normal", 1, {60}), normal_low4 = drop("zhanshendian_normal", 4, {10}),
             normal_high4 = drop("zhanshendian_normal", 4, {60}), normal_low5 = drop("zhanshendian_normal", 5, {10}),
             normal_high5 = drop("zhanshendian_normal", 5, {60});
  const Rows* all[] = {&elite_low123,   &elite_high123, &elite_low4,   &elite_high4, &elite_high5, &normal_low123,
                       &normal_high123, &normal_low4,   &normal_high4, &normal_low5, &normal_high5};
  for (const Rows* rows : all) {
    // Has to stop the test on failure, because the next lines index three rows.
    ASSERT_EQ(rows->size(), 3u);
    EXPECT_EQ((*rows)[0], (*rows)[1]);
    EXPECT_EQ((*rows)[0], (*rows)[2]);
  }
  // Compares the 11 lists in 55 pairs. If two were equal, a case that landed in the wrong band or
  // on the wrong boss could still pass.
  for (std::size_t a = 0; a < std::size(all); ++a)
    for (std::size_t b = a + 1; b < std::size(all); ++b) EXPECT_NE(*all[a], *all[b]) << a << " " << b;
  // The cases with two roles show that the average decides. {50, 69.8} averages 59.9 and pays the
  // low row although one role is above 60; {100, 140} averages 120 and pays nothing although a
  // role of 100 alone would be paid.
  struct Case {
    const char* key;
    double boss;
    std::initializer_list<double> levels;
    std::optional<Rows> rows;  // nullopt: nothing
  } cases[] = {
      {"zhanshendian", 1, {}, elite_low123},  // no role: average 0, band 0
      {"zhanshendian", 2, {10}, elite_low123},
      {"zhanshendian", 3, {59.9}, elite_low123},
      {"zhanshendian", 3, {60}, elite_high123},
      {"zhanshendian", 4, {59.9}, elite_low4},
      {"zhanshendian", 4, {50, 69.8}, elite_low4},  // average 59.9
      {"zhanshendian", 4, {60}, elite_high4},
      {"zhanshendian", 5, {119.9}, elite_high5},  // band 11
      {"zhanshendian", 5, {100, 139.8}, elite_high5},
      {"zhanshendian", 5, {120}, std::nullopt},  // band 12
      {"zhanshendian", 1, {100, 140}, std::nullopt},
      {"zhanshendian", 1, {-10}, std::nullopt},  // band -1
      {"zhanshendian", 0, {50}, std::nullopt},
      {"zhanshendian", 6, {50}, std::nullopt},
      {"zhanshendian", 6, {}, std::nullopt},
      {"zhanshendian", 2.5, {50}, std::nullopt},
      {"zhanshendian_normal", 1, {}, normal_low123},
      {"zhanshendian_normal", 3, {61, 59}, normal_high123},  // average 60
      {"zhanshendian_normal", 4, {30}, normal_low4},
      {"zhanshendian_normal", 4, {90}, normal_high4},
      {"zhanshendian_normal", 5, {0}, normal_low5},
      {"zhanshendian_normal", 5, {119}, normal_high5},
      {"zhanshendian_normal", 5, {120}, std::nullopt},
      {"zhanshendian_normal", 6, {50}, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " boss " + std::to_string(c.boss) + " roles " + std::to_string(c.levels.size()));
    Values r = call(c.key, "dropOrder", {roles(c.levels), rec({{"bossIndex", c.boss}})});
    // An unpaid case must return no value at all; an empty list would fail here.
    if (!c.rows) {
      EXPECT_TRUE(r.empty());
      continue;
    }
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(test::rows(r.first()), c.rows);
    // Three rows, three tables: the caller may change one without touching the others.
    Value list = r.first();
    EXPECT_NE(list.get(1).identity(), list.get(2).identity());
  }
}

// The average is (100 + 20 + 0) / 3 = 40, band 4, so the low row is due. The previous test shows
// that it differs from the high row, which makes a role left out of the walk visible.
TEST_F(HallDrops, BossDropsWalkEveryRole) {
  // Roles under keys 1, 3 and "x": a 1..n walk would see one role (average 100, band 10, high row).
  Value r = roles({100});
  r.set(3, w.standin().make_role(20, 3));
  r.set("x", w.standin().make_role(0, 4));
  Values got = call("zhanshendian", "dropOrder", {r, rec({{"bossIndex", 1}})});  // average 40
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(test::rows(got.first()), drop("zhanshendian", 1, {40}));
}

// No missing part is replaced by a default: without the role table, the record or a role's level,
// nothing is paid. This differs from an empty role table, which counts as average 0 and is paid.
TEST_F(RaidFormulas, DropsGiveNothingForMissingInput) {
  Value levelless = rec({{1, Table::make()}});  // a role that answers no level
  struct Case {
    const char* what;
    Value roles, doInfo;
  } cases[] = {
      {"no doInfo", roles({50}), Value()},
      {"doInfo without bossIndex", roles({50}), Table::make()},
      {"doInfo not a record", roles({50}), Value(1)},
      {"no awardRoles", Value(), rec({{"bossIndex", 1}})},
      {"a role without level", levelless, rec({{"bossIndex", 1}})},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(call("zhanshendian", "dropOrder", {c.roles, c.doInfo}).empty()) << c.what;
    EXPECT_TRUE(call("zhanshendian_normal", "dropOrder", {c.roles, c.doInfo}).empty()) << c.what;
  }
  // dropnormal takes the roles alone, so just the two role cases are repeated for it, without a
  // boss record.
  EXPECT_TRUE(call("zhanshendian", "dropnormal", {Value()}).empty());
  EXPECT_TRUE(call("zhanshendian", "dropnormal", {levelless}).empty());
}

// Both halls pay ordinary monsters alike. {59, 60} averages 59.5 and gives 10002, while {50, 71}
// averages 60.5 and gives 10003. An average of -1 is floored to band -1 and gives nothing; cutting
// toward zero would make it band 0 and pay 10002.
TEST_F(RaidFormulas, OrdinaryMonsterDrops) {
  struct Case {
    std::initializer_list<double> levels;
    std::optional<Rows> rows;
  } cases[] = {
      {{}, Rows{{10002}}},       {{59, 60}, Rows{{10002}}},  // average 59.5, band 5
      {{50, 71}, Rows{{10003}}},                             // average 60.5, band 6
      {{119.9}, Rows{{10003}}},  {{120}, std::nullopt},     {{-1}, std::nullopt},
  };
  for (const char* key : {"zhanshendian", "zhanshendian_normal"}) {
    for (const auto& c : cases) {
      Values r = call(key, "dropnormal", {roles(c.levels)});
      if (!c.rows) {
        EXPECT_TRUE(r.empty()) << key;
      } else {
        ASSERT_EQ(r.size(), 1u) << key;
        EXPECT_EQ(test::rows(r.first()), c.rows) << key;
      }
    }
  }
}

// Boss 6 pays nothing, yet each of the three roles must still be asked. The levels are thus read
// even when the boss has no row, and an early return for an unknown boss would bring the count to
// 0.
TEST_F(RaidFormulas, DropsAskEveryRoleItsLevel) {
  w.standin().clear_calls();
  call("zhanshendian", "dropOrder", {roles({10, 20, 30}), rec({{"bossIndex", 6}})});
  int asked = 0;
  for (const auto& c : w.standin().calls()) asked += c.name == "role:level";
  EXPECT_EQ(asked, 3);
}

// Each key is a straight line in the level: 2 × level + 22 and 24 × level + 22 for the ex monster
// and boss, level + 11 and 12 × level + 11 for the normal ones. At level 1 the ex boss gives 24 +
// 22 = 46. Level 0 still pays the constant, and 0.5 gives 11.5 without rounding.
TEST_F(RaidFormulas, LinearExperience) {
  struct Case {
    const char* key;
    double level, exp;
  } cases[] = {
      {"zhanshendian_ex_monsterexp", 100, 222},
      {"zhanshendian_ex_bossexp", 100, 24 * 100 + 22},
      {"zhanshendian_normal_monsterexp", 100, 111},
      {"zhanshendian_normal_bossexp", 100, 12 * 100 + 11},
      {"rongyaozhizhan", 100, 111},
      {"zhanshendian_ex_monsterexp", 0, 22},
      {"zhanshendian_ex_bossexp", 1, 46},
      {"zhanshendian_normal_bossexp", 0, 11},
      {"rongyaozhizhan", 0.5, 11.5},
  };
  for (const auto& c : cases) {
    Values r = call(c.key, "expformulas", {c.level, Value(), 1000});  // further arguments are ignored
    ASSERT_EQ(r.size(), 1u) << c.key;
    EXPECT_EQ(r.first(), Value(c.exp)) << c.key << " at " << c.level;
    // Without a level the call gives nothing, not the constant part.
    EXPECT_TRUE(call(c.key, "expformulas", {}).empty()) << c.key;
  }
}

}  // namespace
}  // namespace gc

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "config/table_manual_common/faction.h"
#include "core/json.h"
#include "runtime/enums.h"
#include "schedule/schedule.h"
#include "standin/faction.h"
#include "tests/support/world.h"

namespace gc {
namespace {

// Compact text for comparisons. As the expected strings below show, a number key prints with a
// hash, as in {"#12":30}, a sequence prints as a list, as in [50], and an empty table prints as
// [].
std::string json(const Value& v) { return to_json(v, {.pretty = false}); }

class Faction : public ::testing::Test {
 protected:
  // Must stay declared above t: members are initialised in declaration order, and t is looked up
  // in this world.
  test::World w;
  Value t = w.lookup("TableCommon_LoadFaction");

  Value up(int key, const char* f) { return t.get("buildUp").get(key).get(f); }
  Value build(int key, const char* f) { return t.get("build").get(key).get(f); }
  // Puts a guild into the role, replacing the one from an earlier call. ASSERT_TRUE needs a void
  // function and returns from this helper alone, so after a failure the calling test still runs
  // on.
  void guild(double level, double pavilion, double pen, double funds) {
    Value g = rec({{"m_level", level},
                   {"m_skillMaxLevel", rec({{"level", pavilion}})},
                   {"m_growFenceLevel", pen},
                   {"m_gongXianDu", funds}});
    ASSERT_TRUE(rt::faction::set_guild(w.standin().root().get("m_role"), g));
  }
  // The recorded calls other than the guild lookups, as "name args-json".
  std::vector<std::string> effects() {
    std::vector<std::string> out;
    for (const auto& c : w.standin().calls()) {
      // The table's functions look the guild up as they work. Leaving those lookups out keeps the
      // expected lists down to what a call does to the outside.
      if (c.name == "m_faction:getFaction") continue;
      std::string s = c.name;
      for (const Value& a : c.args) s += " " + json(a);
      out.push_back(s);
    }
    return out;
  }
};

TEST_F(Faction, KeptUnderItsHandle) {
  ASSERT_TRUE(t.is_table());
  // Second route to the table, through the handle instead of the loader name.
  Value kept = call_method(w.standin().root(), "getTableConfig", "m_tableFaction").first();
  EXPECT_TRUE(kept.is_table());
  EXPECT_EQ(t.get("maxLevel"), Value(10));
}

TEST_F(Faction, GuildLevels) {
  // Levels 5 and 6 sit on both sides of the step from one vice leader to two; 1 and 10 are the
  // ends of the range.
  struct Case {
    int level, members, vice, elder, elite;
  } cases[] = {{1, 24, 1, 2, 6}, {5, 40, 1, 4, 10}, {6, 44, 2, 4, 11}, {9, 56, 2, 6, 14}, {10, 60, 2, 6, 16}};
  for (const auto& c : cases) {
    EXPECT_EQ(t.get("maxMemberCount").get(c.level), Value(c.members)) << c.level;
    EXPECT_EQ(t.get("viceLeaderCountByLevel").get(c.level), Value(c.vice)) << c.level;
    EXPECT_EQ(t.get("elderCountByLevel").get(c.level), Value(c.elder)) << c.level;
    EXPECT_EQ(t.get("eliteCountByLevel").get(c.level), Value(c.elite)) << c.level;
  }
  // Level 10 is the maximum, so there is no next level to pay for and the entry is absent rather
  // than 0.
  EXPECT_TRUE(t.get("upgradeCostGongXianDu").get(10).is_nil());
  EXPECT_EQ(t.get("jobAwardRate").get(g_macro::FACTION_JOB::VICE_LEADER), Value(4));
  EXPECT_EQ(t.get("jobAwardRate").get(g_macro::FACTION_JOB::MEMBER), Value(1));
}

TEST_F(Faction, LeadershipAndLeavingRules) {
  // Times are in seconds: one day up to level 3, two days from level 4 to 10. Levels 3 and 4 pin
  // the edge between the two.
  struct Case {
    double level, time;
  } bands[] = {{1, 86400}, {3, 86400}, {4, 172800}, {6, 172800}, {7, 172800}, {10, 172800}};
  for (const auto& c : bands) EXPECT_EQ(cfg::change_leader_time(t, c.level), Value(c.time)) << c.level;
  // A level outside 1 to 10 gives nil; it is not pulled to the nearest band.
  EXPECT_TRUE(cfg::change_leader_time(t, 11).is_nil());
  EXPECT_TRUE(cfg::change_leader_time(t, 0).is_nil());

  EXPECT_EQ(cfg::leave_cooldown(t, 2, 3), Value(600));  // expelled on day 3
  EXPECT_EQ(cfg::leave_cooldown(t, 2, 2), Value(0));    // the first three days are free
  EXPECT_EQ(cfg::leave_cooldown(t, 1, 0), Value(0));
  EXPECT_EQ(cfg::leave_cooldown(t, 1, 3), Value(1800));
  EXPECT_EQ(cfg::leave_cooldown(t, 3, 9), Value(200));
  EXPECT_TRUE(cfg::leave_cooldown(t, 4, 9).is_nil());
  // Something other than a table as the first argument also gives nil instead of failing.
  EXPECT_TRUE(cfg::leave_cooldown(Value(3), 1, 9).is_nil());
}

TEST_F(Faction, GuidanceExperienceAndSpots) {
  Value z = t.get("zhidaoCfg");
  // The two levels get very different ratios so that a wrong lookup shows. If 45.9 were rounded up
  // to 46, the result would be 100 × 296806 = 29680600 instead of 593612.
  w.standin().set_exp_ratio(45, 2);
  w.standin().set_exp_ratio(46, 100);
  EXPECT_EQ(z.get("newPlayer").get("exp")(45.9).first(), Value(593612));  // floor(2 × 296806)
  EXPECT_EQ(z.get("oldPlayer").get("exp")(45).first(), Value(593612));
  // A level that is not a number returns no value at all, which differs from returning nil or 0.
  EXPECT_TRUE(z.get("newPlayer").get("exp")("x").empty());
  // Ten pairs of points: x runs from -27 to 5 in steps of 8, and at each x there is one pair at y
  // -60 and -56 and another at -45 and -41. The order is part of the check.
  EXPECT_EQ(json(z.get("posList")),
            "[[[-27,-60],[-27,-56]],[[-27,-45],[-27,-41]],[[-19,-60],[-19,-56]],[[-19,-45],[-19,-41]],"
            "[[-11,-60],[-11,-56]],[[-11,-45],[-11,-41]],[[-3,-60],[-3,-56]],[[-3,-45],[-3,-41]],"
            "[[5,-60],[5,-56]],[[5,-45],[5,-41]]]");
  EXPECT_EQ(z.get("modelCfg").get(1).get("action"), Value(g_macro::model_action::be_guideing));
  EXPECT_EQ(z.get("modelCfg").get(2).get("action"), Value(g_macro::model_action::guideing));
}

TEST_F(Faction, SkillFunctions) {
  // The amounts depend on the order of the arithmetic. 1.15 and 1.4 are stored slightly below
  // their decimal values, so a product that is whole on paper can land just under it and come out
  // one lower. Multiplying by the level before dividing by 100 could therefore change the rows for
  // levels 115 and 140.
  struct Case {
    int skill;  // 1-based position
    double level;
    int attr, amount;
  } cases[] = {
      {1, 1, 151, 449},     {3, 115, 157, 850},  // level / 100 × K in doubles: not 851
      {6, 140, 162, 468},   {7, 140, 168, 468},  // not 469
      {2, 999, 154, 40219}, {11, 100, 165, 1150},
  };
  for (const auto& c : cases) {
    Value s = t.get("factionSkill").get(c.skill);
    Value m = s.get("attrValuesFunc")(c.level).first();
    // Comparing the whole text checks the attribute, the amount and that no second attribute is
    // granted: skill 1 at level 1 must print exactly {"#151":449}.
    EXPECT_EQ(json(m), "{\"#" + std::to_string(c.attr) + "\":" + std::to_string(c.amount) + "}")
        << c.skill << " " << c.level;
  }
  Value s = t.get("factionSkill").get(4);
  EXPECT_EQ(s.get("upperLevelCostHuoYueDu")(1).first(), Value(10));
  EXPECT_EQ(s.get("upperLevelCostHuoYueDu")(999).first(), Value(2006));
  EXPECT_EQ(s.get("totalGradeFunc")(10).first(), Value(727));
  EXPECT_EQ(s.get("skillType"), Value(104));
  EXPECT_EQ(t.get("factionSkill").table()->length(), 11u);
  // A fresh map each call.
  Value f = t.get("factionSkill").get(1).get("attrValuesFunc");
  EXPECT_NE(f(1).first().identity(), f(1).first().identity());
}

TEST_F(Faction, EverySkillIsNamedAndDrawnForWhatItGrants) {
  // The attribute ids as the screen calls them, and their icons.
  struct Attr {
    int id;
    const char* word;
    const char* icon;
  } attrs[] = {{151, "生命", "shengming"}, {154, "攻击", "gongji"}, {157, "防御", "fangyu"},
               {160, "命中", "mingzhong"}, {161, "闪避", "shanbi"}, {162, "暴击", "baoji"},
               {163, "暴伤", "baoshang"},  {164, "护攻", "hugong"}, {165, "护防", "hufang"},
               {168, "抗暴", "kangbao"},   {169, "减暴", "jianbao"}};
  // Collects the attributes met in the loop. The table holds eleven skills, as SkillFunctions
  // checks, and attrs has eleven rows, so two skills granting the same attribute would leave this
  // set too small.
  std::set<int> granted;
  const Table& skills = *t.get("factionSkill").table();
  for (const Value& s : skills.sequence()) {
    // Plain auto copies the pairs, so they outlive the temporary map that the function returned.
    const auto pairs = s.get("attrValuesFunc")(100).first().table()->sorted_pairs();
    // Has to stop the test here, because front() on an empty list is undefined.
    ASSERT_EQ(pairs.size(), 1u) << json(s.get("skillType"));
    const int id = static_cast<int>(pairs.front().first.number());
    const Attr* a = std::find_if(std::begin(attrs), std::end(attrs), [id](const Attr& x) { return x.id == id; });
    // An unknown attribute leaves a at the end of the array, which must not be dereferenced below.
    ASSERT_NE(a, std::end(attrs)) << id;
    SCOPED_TRACE(json(s.get("skillType")));
    // For attribute 151 this asks for the name 仙盟生命 and the icon
    // gui/sgamerole/faction_shengming.png.
    EXPECT_EQ(s.get("name"), Value(std::string("仙盟") + a->word));
    EXPECT_EQ(s.get("iconPath"), Value(std::string("gui/sgamerole/faction_") + a->icon + ".png"));
    granted.insert(id);
  }
  EXPECT_EQ(granted.size(), std::size(attrs));  // each attribute by one skill
}

TEST_F(Faction, StoreScore) {
  using namespace g_macro::EQUIP_COLOR;
  // The score function expects the bag table itself as its first argument, so the calls below pass
  // it by hand.
  Value bag = t.get("factionBag");
  Value score = bag.get("calcStoreScore");
  const int bound = g_macro::BIND_STATE::bind, free = g_macro::BIND_STATE::notbind;
  // For grade 17 in PINK the base is 40441: star 3 multiplies it by 4 (161764), star 2 by 2
  // (80882), and stars 0 and 4 leave it alone. A bound item, grade 18 and colour 3 score 0, while
  // a missing star still gives a score.
  struct Case {
    int bind, grade, color;
    Value star;
    double expect;
  } cases[] = {
      {free, 17, PINK, 4, 40441},       {free, 17, PINK, 3, 4 * 40441},
      {free, 17, PINK, 2, 2 * 40441},   {free, 17, PINK, 0, 40441},
      {bound, 17, PINK, 3, 0},          {free, 18, PINK, 1, 0},
      {free, 1, PURPLE, 1, 23},         {free, 1, 3, 1, 0},
      {free, 12, PINK, Value(), 33460},
  };
  for (const auto& c : cases)
    EXPECT_EQ(score(bag, c.bind, c.grade, c.color, c.star).first(), Value(c.expect)) << c.grade << " " << c.color;
  // Without the bag table there is nothing to look the grade up in, and the result is 0 rather
  // than no value.
  EXPECT_EQ(score(Value(), free, 17, PINK, 3).first(), Value(0));
}

TEST_F(Faction, DonationCostsTheSameEveryTime) {
  for (int kind : {1, 2}) {
    Value cost = t.get("donateConfig").get(kind).get("cost");
    // Both costs are maps with one number key. Key 12 prints as an object, but key 1 alone forms a
    // sequence and so prints as a list.
    std::string want = kind == 1 ? "{\"#12\":30}" : "[50]";  // {1 → 50}
    EXPECT_EQ(json(cost(1).first()), want);
    EXPECT_EQ(json(cost(5).first()), want);
    // Two calls must hand out two maps, so that a caller changing one cost leaves the next
    // untouched.
    EXPECT_NE(cost(1).first().identity(), cost(1).first().identity());
  }
  EXPECT_EQ(t.get("donateClientShow").get(2).get("costValueID"), Value(valueIDList::yuanbao));
}

TEST_F(Faction, DefenceWindow) {
  Value d = t.get("defendGoddessConfig");
  auto win = sched::parse_window(d.get("startCron").str(), d.get("endCron").str());
  // Guards the dereference of win in the loop below.
  ASSERT_TRUE(win);
  // The window is half open: 19:40:00 is inside, 20:09:59 is the last second inside and 20:10:00
  // is outside. Thursday at 19:50 shows that the weekday counts as well as the time.
  struct Case {
    sched::Instant at;
    bool open;
  } cases[] = {
      {{2026, 12, 23, 19, 39, 59}, false}, {{2026, 12, 23, 19, 40, 0}, true},  // Wednesday
      {{2026, 12, 23, 20, 9, 59}, true},   {{2026, 12, 23, 20, 10, 0}, false},
      {{2026, 12, 24, 19, 50, 0}, false},  {{2026, 12, 25, 19, 50, 0}, true},  // Thursday, Friday
  };
  for (const auto& c : cases) EXPECT_EQ(sched::window_open(*win, c.at), c.open) << c.at.day << " " << c.at.hour;
  EXPECT_EQ(d.get("raidType"), Value(RAID_TYPE::defendGoddess));
}

// Two conventions apply when there is no guild. The level functions under build return a pair of
// zeros, while those under buildUp return nothing, except the maximum of entry 1, which is 10
// without a guild.
TEST_F(Faction, BuildingsWithoutAGuild) {
  for (int key : {2, 3, 4}) {
    Values v = build(key, "getLevelFunc")();
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0], Value(0));
    EXPECT_EQ(v[1], Value(0));
  }
  EXPECT_EQ(up(1, "getMaxLevelFunc")().first(), Value(10));
  for (int key : {1, 2, 3})
    for (const char* f : {"getLevelFunc", "getCapitalFunc", "getPayCapitalFunc"})
      EXPECT_TRUE(up(key, f)().empty()) << key << " " << f;
  for (int key : {2, 3}) EXPECT_TRUE(up(key, "getMaxLevelFunc")().empty()) << key;
}

TEST_F(Faction, BuildingLevelsCapsAndCosts) {
  // In these rows pavilion_cap is twice the guild level, so level 5 gives 10. A hall_cost of 0 at
  // level 10 goes with there being no further level.
  struct Case {
    double level, pavilion, pen;
    double hall_cost, pavilion_cap, pen_cap;
  } cases[] = {{1, 1, 0, 10000, 2, 0},
               {2, 4, 0, 20000, 4, 0},
               {5, 7, 1, 200000, 10, 1},
               {9, 12, 2, 800000, 18, 3},
               {10, 20, 3, 0, 20, 3}};
  for (const auto& c : cases) {
    guild(c.level, c.pavilion, c.pen, 1234);
    EXPECT_EQ(up(1, "getPayCapitalFunc")().first(), Value(c.hall_cost)) << c.level;
    EXPECT_EQ(up(2, "getMaxLevelFunc")().first(), Value(c.pavilion_cap)) << c.level;
    EXPECT_EQ(up(3, "getMaxLevelFunc")().first(), Value(c.pen_cap)) << c.level;
    EXPECT_EQ(up(2, "getPayCapitalFunc")().first(), Value(0));
    EXPECT_EQ(up(2, "getLevelFunc")().first(), Value(c.pavilion));
    EXPECT_EQ(up(3, "getCapitalFunc")().first(), Value(1234));
    Values pair = build(4, "getLevelFunc")();
    // The pair is ordered: the guild level first, the pen level second.
    EXPECT_EQ(pair[0], Value(c.level));
    EXPECT_EQ(pair[1], Value(c.pen));
  }
  EXPECT_EQ(build(4, "unlockLevel"), Value(3));

  // The beast pen's cost comes from the divine-beast table, 0 where it has none.
  guild(6, 2, 2, 0);
  // This has to run before set_grow_boss, since it covers a world where that table was not set.
  EXPECT_EQ(up(3, "getPayCapitalFunc")().first(), Value(0));  // no table
  rt::faction::set_grow_boss(w.standin(), rec({{"uplevelCost", list(500, 900)}}));
  // The cost list counts from 1 by the current pen level: level 2 picks the second of 500 and 900.
  EXPECT_EQ(up(3, "getPayCapitalFunc")().first(), Value(900));
  guild(9, 2, 3, 0);
  EXPECT_EQ(up(3, "getPayCapitalFunc")().first(), Value(0));  // no entry 3
  rt::faction::set_grow_boss(w.standin(), rec({}));
  EXPECT_EQ(up(3, "getPayCapitalFunc")().first(), Value(0));  // no list
}

TEST_F(Faction, EnterFunctionsOpenScreensAndSendRequests) {
  // Drops whatever was recorded before this point, so that the log holds the calls below alone.
  w.standin().clear_calls();
  for (int key : {2, 3, 4}) build(key, "enterFunc")();
  for (int key : {1, 2, 3}) up(key, "enterFunc")();
  // The repeated call gives two requests of the same kind, whose bodies are compared at the end.
  up(3, "enterFunc")();
  // Order matters here. The text also separates a request sent without a body, as for
  // FACTION_UPGRADE, from one sent with an empty table, which prints as [].
  EXPECT_EQ(effects(), (std::vector<std::string>{
                           "m_activityMgr:showLayerByName \"FactionBuildUp\"",
                           "m_activityMgr:showLayerByName \"FactionSkill\" {\"isLearnSkill\":true}",
                           "m_activityMgr:showLayerByName \"FactionTherion\"",
                           "g_global:send " + std::to_string(MSG_CG::FACTION_UPGRADE),
                           "g_global:send " + std::to_string(MSG_CG::FACTION_UPPER_SKILL_MAX_LEVEL) + " []",
                           "g_global:send " + std::to_string(MSG_CG::FACTION_BOSS_GROW_OPERATE) + " {\"operate\":7}",
                           "g_global:send " + std::to_string(MSG_CG::FACTION_BOSS_GROW_OPERATE) + " {\"operate\":7}",
                       }));
  // Each request carries a body of its own.
  const auto& calls = w.standin().calls();
  // The last two calls are the beast pen requests; args[0] holds the message number and args[1]
  // the body.
  EXPECT_NE(calls[calls.size() - 1].args[1].identity(), calls[calls.size() - 2].args[1].identity());
}

TEST_F(Faction, DescriptionsAndTips) {
  const std::string star =
      "<img src='gui/sgamefaction/buildup/xm_jianzhushengji_tipdian.png' layoutsizewidth=26 layoutsizeheight=26 "
      "contentwidth=26 contentheight=26 />";
  // The number of descriptions equals the highest level of each building: 10, 20 and 3.
  EXPECT_EQ(up(1, "decText").table()->length(), 10u);
  EXPECT_EQ(up(2, "decText").table()->length(), 20u);
  EXPECT_EQ(up(3, "decText").table()->length(), 3u);
  EXPECT_EQ(up(1, "decText").get(7).str(), star + "血战堂等级即仙盟等级\n" + star + "仙盟成员上限48人\n" + star +
                                               "副盟主2名，长老5名\n" + star + "精英12名");
  EXPECT_EQ(up(3, "decText").get(2).str(),
            star + "神兽栏等级决定仙盟神兽的成长上限\n" + star + "神兽栏2级，可培养第2阶仙盟神兽");

  // A tip stands at a level where the building is held back by the guild level. Guild level 2 caps
  // the pavilion at 4, so pavilion level 4 asks for guild level 3, while level 3 is still below
  // that cap and has no tip.
  struct Case {
    int key, level;
    const char* tip;  // nullptr: none
  } cases[] = {{1, 10, "已达到最高等级"},
               {1, 9, nullptr},
               {2, 2, "需要血战堂达到2级"},
               {2, 4, "需要血战堂达到3级"},
               {2, 18, "需要血战堂达到10级"},
               {2, 20, "已达到最高等级"},
               {2, 3, nullptr},
               {3, 1, "需要血战堂达到6级"},
               {3, 2, "需要血战堂达到9级"},
               {3, 3, "已达到最高等级"}};
  for (const auto& c : cases) {
    Value tip = up(c.key, "levelTip").get(c.level);
    if (c.tip) {
      EXPECT_EQ(tip, Value(c.tip)) << c.key << " " << c.level;
    } else {
      EXPECT_TRUE(tip.is_nil()) << c.key << " " << c.level;
    }
  }
  EXPECT_EQ(up(2, "path2"), Value("gui/sgamefaction/buildup/tab_jianzhushengji_zhanhunge_on.png"));
  EXPECT_EQ(up(3, "iconPath"), Value("gui/sgamefaction/build/xm_xuemengjianzhu_jianzhu4.png"));
  EXPECT_EQ(build(2, "Remind"), Value("xueZhanTan"));
  EXPECT_EQ(build(4, "openText"), Value("仙盟3级开启神兽栏"));
  // The build entries start at 2, which is why the loops over build in the other tests skip 1.
  EXPECT_TRUE(t.get("build").get(1).is_nil());
}

// Guild level 4 caps the pavilion at 8, and pen level 1 picks the first cost, 300. The state comes
// from the world text, without guild() or set_grow_boss.
TEST(FactionWorld, GuildFromTheWorldFile) {
  test::World w(R"({"faction": {"m_level": 4, "m_skillMaxLevel": {"level": 8}, "m_growFenceLevel": 1,
                   "m_gongXianDu": 77}, "factionGrowBoss": {"uplevelCost": [300]}})");
  ASSERT_TRUE(w.ok()) << w.error();
  Value up = w.lookup("TableCommon_LoadFaction").get("buildUp");
  EXPECT_EQ(up.get(2).get("getMaxLevelFunc")().first(), Value(8));
  EXPECT_EQ(up.get(3).get("getPayCapitalFunc")().first(), Value(300));
  EXPECT_EQ(up.get(1).get("getCapitalFunc")().first(), Value(77));

  // A guild that is a number instead of an object makes the world report failure through ok().
  test::World bad(R"({"faction": 3})");
  EXPECT_FALSE(bad.ok());
}

}  // namespace
}  // namespace gc

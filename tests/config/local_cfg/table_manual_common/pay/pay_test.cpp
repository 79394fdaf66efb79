/*
 * Checks which VIP rights a role has and what the VIP gift packs hold. A role's level and trial
 * flag select one set of rights from the rules table, and grants made to the role itself come
 * before that set. The cases first pin the sets, then ask for rights through a role, through the
 * selecting function and through a world built from JSON. The last one compares the gift packs,
 * which come as a second result of the same loader.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "config/local_cfg/table_manual_common/pay.h"
#include "core/build.h"
#include "runtime/enums.h"
#include "standin/vip.h"
#include "tests/support/world.h"

namespace gc {
namespace {

namespace R = g_macro::NEW_VIP_RIGHT;
namespace BOSS = g_macro::BOSS_LIST_TYPE;
namespace SKILL = g_macro::LIFE_SKILL;
constexpr int kBind = g_macro::BIND_STATE::bind, kNotBind = g_macro::BIND_STATE::notbind;

class Pay : public ::testing::Test {
 protected:
  Value rules() { return w.lookup("Table_LoadPay"); }
  Value gifts() { return (*w.tables().results("Table_LoadPay"))[1].get("default"); }
  // Goes through the role's own VIP object, so grants and state both count. A right that is not
  // held comes back as false, not nil.
  Value ask(const Value& role, int right) {
    return call_method(role.get("m_newVip"), "getVipOneRights", right).first();
  }
  Value role(double level, bool trial) {
    Value r = w.standin().make_role(100, 5000 + level);
    // A refused state fails the test but does not stop it, and the role is still returned.
    EXPECT_TRUE(rt::vip::set_state(r, level, trial));
    return r;
  }
  // Leaves effectID out when it is 0 instead of storing a zero, so the record can equal box items,
  // which have no such key.
  static Value item(int typeID, int count, int effect = 0) {
    Value v = rec({{"typeID", typeID}, {"count", count}});
    if (effect) v.set("effectID", effect);
    return v;
  }
  test::World w;
};

// Builds a new record on each call, so a test can add rights to one result without touching
// another.
Value level_zero_rights() {
  return rec({{R::bossDropBindRule, rec({{BOSS::homeBoss, kBind},
                                         {BOSS::singleBoss, kBind},
                                         {BOSS::factionGrowBoss, kBind},
                                         {BOSS::forbiddenArea, kBind}})},
              {R::singleBossVipTimes, 3},
              {R::lifeSkillProduceBindRule,
               rec({{SKILL::fumo, kNotBind}, {SKILL::liandan, kNotBind}, {SKILL::zhulian, kNotBind}})}});
}

TEST_F(Pay, RulesOfLevelZeroAndOfTheTrial) {
  EXPECT_TRUE(deep_equal(rules().get("defaultRights"), level_zero_rights()));
  Value trial = level_zero_rights();
  // The trial is level zero plus these two rights, and the comparison covers the whole set, not
  // just the additions.
  trial.set(R::liLianTaskFly, 1);
  trial.set(R::enterBossHome, 2);
  EXPECT_TRUE(deep_equal(rules().get("tempVipRights"), trial));
  // The trial repeats the three rights, as values of its own.
  EXPECT_NE(rules().get("tempVipRights").get(R::bossDropBindRule).identity(),
            rules().get("defaultRights").get(R::bossDropBindRule).identity());
  const std::pair<const char*, double> fields[] = {{"tempVipDuration", 1800},
                                                   {"tempVipSynInterval", 30},
                                                   {"tempVipTaskID", 101015001},
                                                   {"tempVipBuff", 29001001},
                                                   {"autoReceiveTempVipTime", 60}};
  for (auto [k, v] : fields) EXPECT_EQ(rules().get(k), Value(v)) << k;
}

TEST_F(Pay, EachLevelCarriesItsBuff) {
  Value buffs = rules().get("VIP_LEVEL_BUFF");
  // The same buff id as tempVipBuff, so level 1 and the trial share it. The ids then run on, with
  // level 20 at 29001020.
  EXPECT_EQ(buffs.get(1), Value(29001001));
  EXPECT_EQ(buffs.get(20), Value(29001020));
  // Level 0 has no buff, and the run ends at 20 without repeating its last entry.
  for (double outside : {0.0, 21.0, -1.0}) EXPECT_TRUE(buffs.get(outside).is_nil()) << outside;
  EXPECT_EQ(buffs.table()->length(), 20u);
}

TEST_F(Pay, EveryLevelSetIsCompleteByItself) {
  for (double n = 1; n <= 20; ++n) {
    // A level's set is handed out as it stands, with no merging of the level-zero set. A basic
    // right left out of one level would therefore be lost to roles of that level.
    Value set = rules().get("vipLevelRights").get(n);
    ASSERT_TRUE(set.is_table()) << n;
    for (int r : {R::bossDropBindRule, R::singleBossVipTimes, R::lifeSkillProduceBindRule})
      EXPECT_TRUE(set.get(r).is_table() || set.get(r).is_number()) << n << " " << r;
    // Three is what level zero grants, so a paid level must not give less.
    EXPECT_GE(set.get(R::singleBossVipTimes).number(), 3) << n;
  }
  // VIP experience needed grows with the level.
  for (double n = 2; n <= 20; ++n)
    EXPECT_GT(rules().get("VIP_LEVEL_EXP").get(n).number(), rules().get("VIP_LEVEL_EXP").get(n - 1).number()) << n;
}

TEST_F(Pay, RoleRightsFollowItsVipState) {
  Value plain = role(0, false), trial = role(0, true), top = role(20, false);
  // Expected answers for level zero without and with the trial. False marks a right that is in
  // neither the set nor the role's grants, as with moLongMiBaoDrop in both columns.
  const struct {
    int right;
    Value plain, trial;
  } cases[] = {
      {R::singleBossVipTimes, 3, 3},
      {R::liLianTaskFly, false, 1},
      {R::enterBossHome, false, 2},
      {R::moLongMiBaoDrop, false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ask(plain, c.right), c.plain) << c.right;
    EXPECT_EQ(ask(trial, c.right), c.trial) << c.right;
  }
  for (const Value& r : {plain, trial}) {
    Value bosses = ask(r, R::bossDropBindRule), skills = ask(r, R::lifeSkillProduceBindRule);
    for (int b : {BOSS::homeBoss, BOSS::singleBoss, BOSS::factionGrowBoss, BOSS::forbiddenArea})
      EXPECT_EQ(bosses.get(b), Value(kBind));
    // A boss kind outside the rule has no entry, so its binding is nil and not a default state.
    EXPECT_TRUE(bosses.get(BOSS::worldBoss).is_nil());
    for (int s : {SKILL::fumo, SKILL::liandan, SKILL::zhulian}) EXPECT_EQ(skills.get(s), Value(kNotBind));
  }
  EXPECT_EQ(ask(top, R::liLianTaskFly), Value(1));
  EXPECT_EQ(ask(top, R::singleBossVipTimes), Value(13));
  // A role's own grants come first; a role without a state has only those.
  ASSERT_TRUE(rt::vip::set_right(plain, R::singleBossVipTimes, 7));
  // The role's grant of 7 replaces the 3 from level zero; the two are not added.
  EXPECT_EQ(ask(plain, R::singleBossVipTimes), Value(7));
  // Without a VIP state not even the level-zero set applies, so the answer is false where a plain
  // level-zero role would get 3.
  EXPECT_EQ(ask(w.standin().make_role(1, 1), R::singleBossVipTimes), Value(false));
  // A level must be a whole number from 0 to 20; fractions and NaN are refused, not rounded.
  for (double bad : {-1.0, 21.0, 1.5, double(NAN)}) EXPECT_FALSE(rt::vip::set_state(plain, bad, false)) << bad;
  EXPECT_FALSE(rt::vip::set_state(Table::make(), 1, false));
}

TEST_F(Pay, RightsInForceByState) {
  Value r = rules();
  // Identity shows that the stored set itself is returned. Writing into the result would change
  // the rules for other roles.
  EXPECT_EQ(rt::vip::rights_in_force(r, 0, false).identity(), r.get("defaultRights").identity());
  EXPECT_EQ(rt::vip::rights_in_force(r, 0, true).identity(), r.get("tempVipRights").identity());
  // The trial flag counts at level 0 alone; at level 5 the level's own set wins.
  EXPECT_EQ(rt::vip::rights_in_force(r, 5, true).identity(), r.get("vipLevelRights").get(5).identity());
  for (double bad : {-1.0, 21.0, 2.5, double(INFINITY)})
    EXPECT_TRUE(rt::vip::rights_in_force(r, bad, false).is_nil()) << bad;
  // Nil rules give nil rather than an error.
  EXPECT_TRUE(rt::vip::rights_in_force(Value(), 0, false).is_nil());
}

TEST(PayWorld, TheVipSectionSetsThePlayersState) {
  // moLongMiBaoDrop is in neither the trial nor the level-zero set, so finding it later proves
  // that the role's own grant was read from the JSON.
  test::World w(R"({"vip": {"level": 0, "trial": true}, "vipRights": {"moLongMiBaoDrop": [5001]}})");
  ASSERT_TRUE(w.ok()) << w.error();
  Value vip = rt::g_global().get("m_role").get("m_newVip");
  EXPECT_EQ(call_method(vip, "getVipOneRights", R::enterBossHome).first(), Value(2));
  EXPECT_TRUE(deep_equal(call_method(vip, "getVipOneRights", R::moLongMiBaoDrop).first(), list(5001)));
  // In turn: a section that is not an object, a level above 20, a trial flag that is not a
  // boolean, and a missing level.
  for (const char* bad :
       {R"({"vip": 3})", R"({"vip": {"level": 21}})", R"({"vip": {"level": 1, "trial": 1}})", R"({"vip": {}})"}) {
    test::World b(bad);
    EXPECT_FALSE(b.ok()) << bad;
    // The message has to name the section, so that whoever wrote the world data can find the
    // mistake.
    EXPECT_NE(b.error().find("vip"), std::string::npos) << b.error();
  }
}

TEST_F(Pay, GiftPacksAndWeeklyBoxes) {
  // One row per VIP level from 1 to 4. Paid items carry effect 1275, while items in the free
  // weekly box have no effect key; whole records are compared, so a stray key would show.
  const struct {
    double level;
    Value items;
    int cost, oldPrice;
    Value box;
  } cases[] = {
      {1, list(item(203001001, 5, 1275), item(203002041, 2, 1275), item(203002042, 2, 1275), item(12, 180, 1275)), 38,
       278, list(item(203001001, 5))},
      {2,
       list(item(203001001, 10, 1275), item(203002041, 10, 1275), item(203002042, 10, 1275), item(203002043, 10, 1275)),
       68, 408, list(item(203001001, 5), item(203002041, 2))},
      {3, list(item(202007001, 1, 1275), item(206002109, 2, 1275), item(203002002, 1, 1275), item(203002305, 1, 1275)),
       298, 2168, list(item(203001001, 5), item(12, 50), item(203002042, 2))},
      {4,
       list(item(203001001, 60, 1275), item(203002102, 20, 1275), item(203002001, 1, 1275), item(203002043, 50, 1275)),
       398, 2508, list(item(203001001, 5), item(203002041, 2), item(203002042, 2), item(203002043, 2))},
  };
  for (const auto& c : cases) {
    Value g = gifts().get(c.level);
    EXPECT_TRUE(deep_equal(g.get("vipItems"),
                           rec({{"items", c.items}, {"cost", rec({{1, c.cost}})}, {"oldPrice", c.oldPrice}})))
        << c.level;
    EXPECT_TRUE(deep_equal(g.get("weekFreeBox"), rec({{"items", c.box}}))) << c.level;
  }
  // Calling the loader directly builds both results again, and the new rules table is not the one
  // the world already holds.
  Values again = cfg::Table_LoadPay();
  ASSERT_EQ(again.size(), 2u);
  EXPECT_NE(again.first().identity(), rules().identity());
}

}  // namespace
}  // namespace gc

/*
 * Checks three great-boss entries: level raising, attributes by level band, and rewards. For two
 * of them the attribute formula asks the entry passed to it for the raised level, so the tests
 * hand over the entry along with the level. Guild boss drops combine the boss type, its level and
 * the player's damage rank, and are tried on fighters built in code and on one loaded from JSON.
 * Many cases turn on whether a rule returns no value, an empty table or a filled one, since these
 * mean different things.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <string>

#include "config/local_cfg/table_manual_common/raidformulas.h"
#include "core/bind.h"
#include "core/json.h"
#include "runtime/enums.h"
#include "standin/fighter.h"
#include "tests/config/local_cfg/table_manual_common/raidformulas/support.h"

namespace gc {
namespace {

// Type ids of the guild boss. The damage-rank drops give kTimed the same rows as kDiamond and keep
// others for kFree, while the participant award differs for all three.
constexpr int kFree = 331401001, kDiamond = 331401002, kTimed = 331401003;

class GreatBosses : public ::testing::Test {
 protected:
  Value entry(std::string_view key) { return w.lookup("TableCommon_LoadRaidFormulas").get(key); }
  Values call(std::string_view key, std::string_view kind, std::initializer_list<Value> args) {
    return entry(key).get(kind).call(std::span<const Value>(args.begin(), args.size()));
  }
  // A guild boss of the given type and level, as the runtime hands it in.
  Value boss(Value type_id, double level) {
    Value m = rt::make_fighter(w.standin(), level, Value(), "boss");
    // The drop rule chooses its rows by this field, so it is set on the finished fighter.
    m.set("m_typeID", type_id);
    return m;
  }
  // Insists on exactly one result, because this rule answers with an empty row when nothing
  // matches, not with nothing.
  Value hurt_row(Value type_id, double level, Value rank) {
    Values r = call("factionBoss", "dropByHurtLevel", {boss(type_id, level), rank});
    EXPECT_EQ(r.size(), 1u);
    return r.first();
  }

  test::World w;
};

TEST_F(GreatBosses, EntriesHoldTheirKinds) {
  EXPECT_EQ(entry("factionBoss").get("mailTypeID"), Value(1001036));
  // Whole sets of keys are compared, so an additional kind fails just as a missing one does.
  const std::map<std::string, std::set<std::string>> expected = {
      {"bigBossGrag", {"formulasLevel", "formulas", "dropByLevel", "range20AllRoleAward"}},
      {"factionBoss", {"formulasLevel", "formulas", "dropByHurtLevel", "dropAllHeroAward", "mailTypeID"}},
      {"yearMonster", {"formulas"}},
  };
  for (const auto& row : expected) {
    const auto& key = row.first;  // a structured binding cannot be captured by the lambda below
    const auto& kinds = row.second;
    std::set<std::string> got;
    entry(key).table()->each([&](const Value& k, const Value& v) {
      got.insert(std::string(k.str()));
      // mailTypeID holds a plain number; the other kinds are rules and must be callable.
      if (k != Value("mailTypeID")) {
        EXPECT_TRUE(v.is_function()) << key << "." << k.str();
      }
    });
    EXPECT_EQ(got, kinds) << key;
  }
}

TEST_F(GreatBosses, FormulasLevelRaisesTheLevelTo49AndGivesItTwice) {
  for (const char* key : {"bigBossGrag", "factionBoss"}) {
    // Levels below 49 become 49, and higher ones pass unchanged: 49.5 keeps its fraction, and -3
    // is raised like 10.
    for (auto [level, raised] : {std::pair{200.0, 200.0}, {10.0, 49.0}, {49.0, 49.0}, {49.5, 49.5}, {-3.0, 49.0}}) {
      Values r = call(key, "formulasLevel", {level});
      ASSERT_EQ(r.size(), 2u) << key;
      EXPECT_EQ(r[0], Value(raised)) << key << " at " << level;
      EXPECT_EQ(r[1], Value(raised)) << key << " at " << level;
    }
    // Input that is not a usable number returns nothing. It is not raised to 49, and the text "60"
    // is not converted.
    EXPECT_TRUE(call(key, "formulasLevel", {NAN}).empty());
    EXPECT_TRUE(call(key, "formulasLevel", {"60"}).empty());
  }
}

// Level is what goes in and raised is what the table must report. Life, attack and defence are
// expected with the offset already multiplied in.
struct BossCase {
  const char* key;
  double level;
  double life, attack, defence, hit, dodge, crit, crit_res, raised;
};

// The assertion on the first line leaves only this helper, so the calling loop goes on with its
// next case.
void expect_boss(const Value& t, const BossCase& c) {
  ASSERT_TRUE(t.is_table());
  EXPECT_EQ(t.table()->size(), 15u);
  // The first three attributes are products of fractions and are compared with a small tolerance;
  // the hit group comes without the offset and must match exactly.
  EXPECT_DOUBLE_EQ(t.get(valueIDList::maxhp_base).number(), c.life);
  EXPECT_DOUBLE_EQ(t.get(valueIDList::maxgong_base).number(), c.attack);
  EXPECT_DOUBLE_EQ(t.get(valueIDList::mingong_base).number(), c.attack);
  EXPECT_DOUBLE_EQ(t.get(valueIDList::fangyu_base).number(), c.defence);
  EXPECT_EQ(t.get(valueIDList::mingzhong_base), Value(c.hit));  // the offset never touches these
  EXPECT_EQ(t.get(valueIDList::shanbi_base), Value(c.dodge));
  EXPECT_EQ(t.get(valueIDList::baoji_base), Value(c.crit));
  EXPECT_EQ(t.get(valueIDList::kangbaoji_base), Value(c.crit_res));
  test::expect_always_zero(t);
  EXPECT_EQ(t.get("level"), Value(c.raised));
}

TEST_F(GreatBosses, FormulasByTheBossFiveLevelBand) {
  // The offset is 1 plus 0.05 for each level above the last multiple of five. At 52.5 it is 1.125,
  // so life 486 becomes 546.75 and attack 2.1 becomes 2.3625. At 103 the band stays at the last
  // one, but the offset is 1.15 and life 5500 becomes 6325. The year monster at 200 is on a
  // multiple of five, so its offset is 1.
  const BossCase cases[] = {
      // Raised to 49: band 2 with offset 1.2.
      {"bigBossGrag", 1, 420, 1.56, 1.62, 3.18, 6.95, 3.4, 0.76, 49},
      {"bigBossGrag", 49, 420, 1.56, 1.62, 3.18, 6.95, 3.4, 0.76, 49},
      {"bigBossGrag", 50, 486, 2.1, 2.98, 3.18, 6.95, 3.99, 1.04, 50},
      {"bigBossGrag", 52.5, 546.75, 2.3625, 3.3525, 3.18, 6.95, 3.99, 1.04, 52.5},
      {"bigBossGrag", 99, 55 * 100 * 1.2, 17 * 1.2, 38 * 1.2, 5.81, 10.19, 11.78, 2.65, 99},
      {"bigBossGrag", 103, 6325, 19.55, 43.7, 5.81, 10.19, 11.78, 2.65, 103},  // past the cap the offset goes on
      {"factionBoss", 1, 420, 0.78, 1.62, 3.18, 6.95, 3.4, 0.76, 49},          // attack halved
      {"factionBoss", 103, 6325, 9.775, 43.7, 5.81, 10.19, 11.78, 2.65, 103},
      // Raised to 40, nine bands, life × 200.
      {"yearMonster", 30, 560, 0.48, 1.17, 3.18, 6.95, 2.52, 0.33, 40},
      {"yearMonster", 44, 2.8 * 200 * 1.2, 0.48 * 1.2, 1.17 * 1.2, 3.18, 6.95, 2.52, 0.33, 44},
      {"yearMonster", 87, 5720, 14.3, 37.4, 5.81, 10.19, 11.78, 2.65, 87},
      {"yearMonster", 200, 5200, 13, 34, 5.81, 10.19, 11.78, 2.65, 200},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " at " + std::to_string(c.level));
    // Passing the entry itself lets the formula find its own formulasLevel.
    expect_boss(call(c.key, "formulas", {entry(c.key), c.level}).first(), c);
  }
}

TEST_F(GreatBosses, FormulasAskTheEntryHandedInForTheLevel) {
  // Returns 60 whatever it is asked, so a table for level 60 out of input 1 proves that the level
  // came from this entry. One return value is enough, although the real rule gives two.
  Value cfg = rec({{"formulasLevel", fn([](double) { return 60; })}});
  // Level 60 from the handed-in entry: band 5, offset 1.
  expect_boss(call("bigBossGrag", "formulas", {cfg, 1}).first(),
              {"bigBossGrag", 1, 1068, 3.46, 6.15, 4.37, 7.98, 5.31, 1.33, 60});
  // Nil, a number, an entry without the rule, and a rule that answers with text: with no numeric
  // level to work from, the formula returns nothing.
  for (Value bad : {Value(), Value(1), Table::make(), rec({{"formulasLevel", fn([](double) { return "x"; })}})}) {
    EXPECT_TRUE(call("bigBossGrag", "formulas", {bad, 60}).empty());
    EXPECT_TRUE(call("factionBoss", "formulas", {bad, 60}).empty());
  }
  // The New-Year beast reads no entry.
  EXPECT_EQ(call("yearMonster", "formulas", {Value(), 30}).first().get("level"), Value(40));
  const double inf = std::numeric_limits<double>::infinity();
  for (const char* key : {"bigBossGrag", "factionBoss", "yearMonster"}) {
    // Infinite levels are refused in both directions, so minus infinity is not raised to the
    // floor, although the finite -1e12 below is.
    for (Value level : {Value(NAN), Value(inf), Value(-inf), Value("60")})
      EXPECT_TRUE(call(key, "formulas", {entry(key), level}).empty()) << key;
    // Any level below the floor is raised to it.
    EXPECT_EQ(call(key, "formulas", {entry(key), -1e12}).first().get("level"), Value(key[0] == 'y' ? 40 : 49));
  }
}

TEST_F(GreatBosses, DemonKingDropsNothingByLevelAndAwardsEveryoneInRange) {
  // From 0 up to but not including 120 the rule matches and hands back an empty list.
  for (double level : {0.0, 59.0, 60.0, 119.0, 119.9}) {
    Values r = call("bigBossGrag", "dropByLevel", {level});
    ASSERT_EQ(r.size(), 1u) << level;
    ASSERT_TRUE(r.first().is_table());
    EXPECT_TRUE(r.first().table()->empty()) << level;  // a list with no rows
  }
  // Outside that range there is no value at all, so a caller can tell "no drop" from "no such
  // level".
  for (Value level : {Value(120), Value(-1), Value(NAN), Value()})
    EXPECT_TRUE(call("bigBossGrag", "dropByLevel", {level}).empty());

  Value a = call("bigBossGrag", "range20AllRoleAward", {}).first();
  EXPECT_TRUE(deep_equal(a, list(rec({{"typeID", 202007001}, {"count", 10}}))));
  // A new list for each call keeps one caller's changes out of the next award.
  EXPECT_NE(a.identity(), call("bigBossGrag", "range20AllRoleAward", {}).first().identity());
}

TEST_F(GreatBosses, GuildBossDropsByKindLevelAndRank) {
  // One row per rank band (1, 2-3, 4-10, 11 on) and kind (paid or free): the rows of one band are
  // shared by every rank and level in it, a lower band drops less, and a paid kill never less than a free one.
  auto row = [&](int type, double level, Value rank) {
    // A result that is not a list of numbers turns into an empty row here, which the size checks
    // below then catch.
    return test::numbers(hurt_row(type, level, rank)).value_or(std::vector<double>{});
  };
  // Eight reference rows, all taken at level 75. The cases further down compare other ranks and
  // levels with these, so item numbers are not repeated here.
  const auto paid1 = row(kDiamond, 75, 1), paid2 = row(kDiamond, 75, 2), paid4 = row(kDiamond, 75, 4),
             paid11 = row(kDiamond, 75, 11), free1 = row(kFree, 75, 1), free2 = row(kFree, 75, 2),
             free4 = row(kFree, 75, 4), free11 = row(kFree, 75, 11);
  ASSERT_EQ(paid1.size(), 38u);
  ASSERT_EQ(free11.size(), 16u);
  // First index is the rank band, second is 0 for paid and 1 for free.
  const std::vector<double>* bands[][2] = {{&paid1, &free1}, {&paid2, &free2}, {&paid4, &free4}, {&paid11, &free11}};
  for (std::size_t b = 0; b < std::size(bands); ++b) {
    EXPECT_GE(bands[b][0]->size(), bands[b][1]->size()) << b;
    if (b > 0) {
      EXPECT_LT(bands[b][0]->size(), bands[b - 1][0]->size()) << b;
      EXPECT_LT(bands[b][1]->size(), bands[b - 1][1]->size()) << b;
    }
  }
  const std::vector<double> none;
  // Chosen at the edges: rank 3 still gets the row of rank 2, rank 10 that of rank 4, and 11 opens
  // the last band, which has no upper end. Level 1 drops but level 0 does not. Ranks of 0, below
  // 0, NaN, nil or text give an empty row.
  struct Case {
    int type;
    double level;
    Value rank;
    std::vector<double> row;
  } cases[] = {
      {kDiamond, 75, 3, paid2},      {kDiamond, 75, 2, paid2},   {kDiamond, 75, 1, paid1},    {kDiamond, 1, 4, paid4},
      {kDiamond, 75, 10, paid4},     {kDiamond, 75, 11, paid11}, {kDiamond, 75, 500, paid11}, {kTimed, 200, 1, paid1},
      {kTimed, 59, 11, paid11},      {kFree, 59, 1, free1},      {kFree, 60, 1, free1},       {kFree, 59, 3, free2},
      {kFree, 60, 3, free2},         {kFree, 1000, 7, free4},    {kFree, 60, 1e9, free11},    {kDiamond, 75, 0, none},
      {kDiamond, 75, -1, none},      {kDiamond, 0, 1, none},     {kDiamond, -5, 1, none},     {200530013, 75, 1, none},
      {kDiamond, 75, Value(), none}, {kDiamond, 75, "1", none},  {kFree, 75, NAN, none},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + " level " + std::to_string(c.level));
    // The unconverted result is compared, so an answer that is no list of numbers does not pass
    // for an empty row.
    EXPECT_EQ(test::numbers(hurt_row(c.type, c.level, c.rank)), c.row);
  }
  // Whatever is handed in, the answer is a row: empty when nothing matches.
  for (Value monster : {Value(), Value(kDiamond), rec({{"m_typeID", kDiamond}}), Table::make()}) {
    // The record with only m_typeID gives an empty row too: a matching type is not enough when no
    // level can be read from the monster.
    Values r = call("factionBoss", "dropByHurtLevel", {monster, 1});
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(test::numbers(r.first()), none);
  }
}

// A designer gives the guild boss in a world file: the fighter carries the type id the rule reads.
TEST_F(GreatBosses, AWorldFileFighterCarriesTheTypeTheDropReads) {
  test::World file(R"({"fighters": {"boss": {"level": 70, "m_typeID": 331401001}}})");
  ASSERT_TRUE(file.ok()) << file.error();
  Value boss = rt::g_global().get("m_fighters").get("boss");
  EXPECT_EQ(boss.get("m_typeID"), Value(kFree));
  // The loaded fighter goes straight into the rule with rank 2, with no field set by hand.
  Value row = file.lookup("TableCommon_LoadRaidFormulas").get("factionBoss").get("dropByHurtLevel")(boss, 2).first();
  ASSERT_TRUE(row.is_table());
  EXPECT_GT(row.table()->length(), 0u);
  // The expected row comes from the fixture's own world, for a fighter built in code with the same
  // type and level. Comparing JSON text matches contents and not table identity, which would
  // differ here.
  EXPECT_EQ(to_json(row), to_json(hurt_row(kFree, 70, 2)));
}

TEST_F(GreatBosses, GuildBossAwardForEveryParticipantByKind) {
  struct Case {
    // Each type has its own single item: 200 of item 12, 3000 of item 4, or 40000 of item 2.
    Value type;
    double typeID, count;
  } cases[] = {{kTimed, 12, 200}, {kDiamond, 4, 3000}, {kFree, 2, 40000}};
  for (const auto& c : cases) {
    Value a = call("factionBoss", "dropAllHeroAward", {c.type}).first();
    EXPECT_TRUE(deep_equal(a, list(rec({{"typeID", c.typeID}, {"count", c.count}})))) << c.typeID;
    EXPECT_NE(a.identity(), call("factionBoss", "dropAllHeroAward", {c.type}).first().identity());
  }
  // An unknown type, nil, and the digits of kTimed as text all give one empty list. The type is
  // compared as a number, so text does not match.
  for (Value other : {Value(200530013), Value(), Value("331401003")}) {
    Values r = call("factionBoss", "dropAllHeroAward", {other});
    ASSERT_EQ(r.size(), 1u);
    ASSERT_TRUE(r.first().is_table());
    EXPECT_TRUE(r.first().table()->empty());
  }
}

}  // namespace
}  // namespace gc

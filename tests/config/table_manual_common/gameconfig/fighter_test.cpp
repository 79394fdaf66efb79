#include <string>
#include <vector>

#include "standin/fighter.h"
#include "tests/config/table_manual_common/gameconfig/support.h"

namespace gc::test {
namespace {

// Keeps the order of the log, since the tests compare sequences of calls as well as their names.
std::vector<std::string> call_names(const rt::StandIn& s) {
  std::vector<std::string> names;
  for (const auto& c : s.calls()) names.push_back(c.name);
  return names;
}

TEST(StandInFighter, AnswersItsLevelAndValuesAndRecordsTheCalls) {
  test::World w;
  Value values = rec({{valueIDList::add_role_damage, 0.1}});
  Value f = rt::make_fighter(w.standin(), 42, values, "attacker");
  values.set(valueIDList::add_role_damage, 9);  // the fighter keeps its own copy
  EXPECT_EQ(call_method(f, "level").first(), Value(42));
  EXPECT_EQ(call_method(f, "getValue", valueIDList::add_role_damage).first(), Value(0.1));
  EXPECT_EQ(call_method(f, "getValue", 999).first(), Value(0));  // not given: 0, as a role's
  EXPECT_EQ(call_method(f, "getValue").first(), Value(0));
  // Calls are logged as owner:method whatever they answer, so the unknown id 999 and the call
  // without an id appear too.
  EXPECT_EQ(call_names(w.standin()), (std::vector<std::string>{"attacker:level", "attacker:getValue",
                                                               "attacker:getValue", "attacker:getValue"}));
  // Entry 1 is the first getValue, after level. Its first argument is the id, so the fighter
  // itself is not logged as an argument.
  EXPECT_EQ(w.standin().calls()[1].args[0], Value(valueIDList::add_role_damage));
  // Its state is the part's, read when called.
  w.standin().part_state("fighter").get("attacker").set("level", 43);
  // The state was edited after the fighter was made; a level captured at construction would still
  // answer 42 here.
  EXPECT_EQ(call_method(f, "level").first(), Value(43));
}

TEST(StandInFighter, FromTheWorldFile) {
  // A value id may be written in three ways: by name, as "#" and the number, or as the bare
  // number. The lookups below use the enumeration, so they show that each spelling reaches the
  // right id.
  test::World w(R"({"fighters": {"hero": {"level": 50, "values": {"add_role_damage": 0.1, "#124": 0.5}},
                                 "boss": {"level": 110, "values": {"122": 0.05}},
                                 "plain": {}}})");
  ASSERT_TRUE(w.ok()) << w.error();
  Value fighters = rt::g_global().get("m_fighters");
  Value hero = fighters.get("hero"), boss = fighters.get("boss"), plain = fighters.get("plain");
  EXPECT_EQ(call_method(hero, "getValue", valueIDList::add_role_damage).first(), Value(0.1));
  EXPECT_EQ(call_method(hero, "getValue", valueIDList::bossExtraDamage).first(), Value(0.5));
  EXPECT_EQ(call_method(boss, "getValue", valueIDList::dec_role_damage).first(), Value(0.05));
  // An empty object is a valid fighter, and its level is then 1.
  EXPECT_EQ(call_method(plain, "level").first(), Value(1));
  Value hurt = cfg::TableCommon_LoadGameConfig().first().get("hurt_formulas").get(1001);
  // An attack of 1000 on a defence of 100 gives 555.56 before bonuses; the factor 1 + 0.1 - 0.05 =
  // 1.05 makes it 583.33.
  EXPECT_NEAR(*number(hurt(1000, 100, hero, boss)), 583.33, kCents);
  // The formula asks the attacker first and the defender second, so the defender's call ends the
  // log.
  EXPECT_EQ(call_names(w.standin()).back(), "boss:getValue");
}

TEST(StandInFighter, BadWorldSectionsAreClearErrors) {
  struct Case {
    const char* world;
    const char* error;  // a part of the message
  } cases[] = {
      {R"({"fighters": 1})", "\"fighters\": must be an object"},
      {R"({"fighters": [1]})", "\"fighters\": 1 is no fighter name"},
      {R"({"fighters": {"a": 5}})", "\"a\" must be an object"},
      {R"({"fighters": {"a": {"level": "x"}}})", "\"a\".level must be a number"},
      {R"({"fighters": {"a": {"lvl": 3}}})", "\"a\": \"lvl\" is no field of a fighter"},
      {R"({"fighters": {"a": {"values": {"no_such_value": 1}}}})", "\"a\".values: \"no_such_value\" is no value id"},
      {R"({"fighters": {"a": {"values": {"12": "many"}}}})", "\"a\".values: \"12\" must be a number"},
      {R"({"fighters": {"a": {"values": 1}}})", "\"a\".values: must be an object"},
      {R"({"fighters": {"a": {"getValue": 1}}})", "\"a\": \"getValue\" is no field of a fighter"},
  };
  for (const auto& c : cases) {
    test::World w(c.world);
    EXPECT_FALSE(w.ok()) << c.world;
    // Looks for a part of the message only, so the text around it may change without breaking the
    // case.
    EXPECT_NE(w.error().find(c.error), std::string::npos) << w.error();
  }
}

}  // namespace
}  // namespace gc::test

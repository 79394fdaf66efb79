// Every section of a world file says what is wrong alike: the section, then the key at fault as a
// world file names it (a string in quotes, a number in its shortest form) and what it must be.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/bind.h"
#include "core/build.h"
#include "core/json.h"
#include "runtime/env.h"
#include "tests/support/world.h"

namespace gc {
namespace {

// Text that does not parse becomes nil, which the is_table check in the loop below reports as a
// broken case.
Value json(const char* text) { return parse_json(text).value_or(Value()); }

TEST(WorldFile, ErrorsNameTheSectionAndTheKeyAlike) {
  test::World w;
  // The world is held as a Value, not as text, so one list can mix worlds parsed from JSON with
  // worlds built by rec. Only the message tells the key's kind: the number 7 appears bare, the
  // string "7" in quotes.
  struct Case {
    Value world;
    const char* error;
  } cases[] = {
      // Keys built in C++ may be numbers: written as numbers, never "7.000000".
      {rec({{"npcEntrances", rec({{7, "x"}})}}), R"(world section "npcEntrances": 7 must be a number (the NPC id))"},
      {rec({{"events", rec({{2.5, true}})}}), R"(world section "events": 2.5 must be true or false)"},
      {json(R"({"npcEntrances": {"7": "x"}})"), R"(world section "npcEntrances": "7" must be a number (the NPC id))"},
      {json(R"({"npcEntrances": {"BOSS": 1}})"),
       R"(world section "npcEntrances": "BOSS" is no g_macro.NPC_ENTRANCE member)"},
      {json(R"({"vipRights": {"noSuchRight": 1}})"),
       R"(world section "vipRights": "noSuchRight" is no NEW_VIP_RIGHT member)"},
      {json(R"({"wornOrbs": {"NOPE": 1}})"), R"(world section "wornOrbs": "NOPE" is no FIVE_ELEMENTS member)"},
      {json(R"({"defaultMaxValues": {"yuanbao": "many"}})"),
       R"(world section "defaultMaxValues": "yuanbao" must be a number (its default maximum))"},
      {json(R"({"expRatios": {"x": 1}})"), R"(world section "expRatios": "x" is no level nor "default")"},
      {json(R"({"onlineUsers": [1, "x"]})"), R"(world section "onlineUsers": "x" is no user id (a finite number))"},
      {json(R"({"screens": {"Role": {"open": 1}}})"), R"(world section "screens": "Role".open must be true or false)"},
      {json(R"({"vip": {"level": 2.5}})"), R"(world section "vip": "level" must be a whole number from 0 to 20)"},
      {json(R"({"vip": {"level": 2, "trial": 1}})"), R"(world section "vip": "trial" must be true or false)"},
      {json(R"({"vip": {"lvl": 2}})"), R"(world section "vip": "lvl" is no field of the VIP state (level, trial))"},
      {json(R"({"spiritOrbs": [{"level": 1, "element": "gold"}, {"level": 1}]})"),
       R"(world section "spiritOrbs": orb 2 needs a level (a number) and an element (a FIVE_ELEMENTS member))"},
      {json(R"({"role": {"values": {"yuanbaoo": 5}}})"),
       R"(world section "role": "values": "yuanbaoo" is neither a value id nor a valueIDList member)"},
      {json(R"({"fighters": {"a": {"values": {"12": "many"}}}})"),
       R"(world section "fighters": "a".values: "12" must be a number)"},
      {json(R"({"dynamicActivities": {"a": 1}})"),
       R"(world section "dynamicActivities": must be a list of dynamic activity ids)"},
      {json(R"({"dynamicActivities": [3006, "x"]})"),
       R"(world section "dynamicActivities": "x" is no dynamic activity id (a number))"},
      // A number key written "#k" reads as a table with a list part; it is judged key by key.
      {json(R"({"npcEntrances": {"#1": "x"}})"), R"(world section "npcEntrances": 1 must be a number (the NPC id))"},
      {json(R"({"fighters": [1]})"), R"(world section "fighters": 1 is no fighter name (a string))"},
      {json(R"({"#1": 1})"), R"(1 is no world section (sections are named by strings))"},
  };
  // One world serves the whole list, since configure reports its outcome through the returned Read
  // and can be called again after a refusal.
  for (const Case& c : cases) {
    ASSERT_TRUE(c.world.is_table()) << c.error;
    const rt::Read read = w.standin().configure(c.world);
    EXPECT_FALSE(read) << c.error;
    // The whole message is compared, not a part of it, so a change of wording in any of these
    // sections has to be made here as well.
    EXPECT_EQ(read.why(), c.error);
  }
}

// Follows a dotted path of fields from g_global and calls a method on the object at its end,
// keeping the first result. An empty path would call the method on g_global itself. The answer
// comes from the world entered at the time of the call.
Value ask(const char* path, const char* method, std::initializer_list<Value> args) {
  Value obj = rt::g_global();
  // For "m_role.m_newVip" the first round takes m_role and leaves "m_newVip"; the second finds no
  // dot, takes the rest whole and leaves an empty string, which ends the loop.
  for (std::string_view rest = path; !rest.empty();) {
    const std::size_t dot = rest.find('.');
    obj = obj.get(Value(rest.substr(0, dot)));
    // The npos case needs its own branch: npos + 1 wraps round to 0, so substr would return the
    // same last name again and the loop would never end.
    rest = dot == std::string_view::npos ? "" : rest.substr(dot + 1);
  }
  // The object goes in as the first argument because the method is fetched as a plain function
  // here and has to be handed its receiver.
  Values a{obj};
  for (const Value& x : args) a.push_back(x);
  return obj.get(method).call(a).first();
}

// Every section keyed by numbers takes a key as "12" and as "#12" alike (the README's promise).
TEST(WorldFile, NumberKeysAreTakenPlainAndAsTheJsonFormWritesThem) {
  // The answer is a function, not a value, because it must be worked out after the case's world
  // has been made and entered, once for each spelling of the key.
  struct Case {
    const char* world;  // K stands for the key
    std::function<Value()> answer;
    Value want;
  } cases[] = {
      {R"({"npcEntrances": {"K": 5}})",
       [] { return ask("m_tableMgr.m_tableNpcEntrance", "getEntranceNpcByType", {1}); }, 5},
      {R"({"uiEntrances": {"K": {"x": 2}}})",
       [] { return ask("m_tableMgr.m_tableUIEntrance", "queryUIEntranceByEntranceName", {1}).get("x"); }, 2},
      {R"({"defaultMaxValues": {"K": 9}})",
       [] { return call_method(rt::global("g_macro"), "getDefaultMaxValue", 1).first(); }, 9},
      {R"({"wornOrbs": {"K": 4}})",
       [] { return call_method(ask("m_role.m_fiveElements", "getElementBallPart", {1}), "getStrongLevel").first(); },
       4},
      {R"({"taskTargets": {"K": {"guideID": 3}}})",
       [] { return rt::g_global().get("m_tableMgr").get("m_tableTask").get("m_taskTarget").get(1).get("guideID"); }, 3},
      {R"({"emojiToEntrance": {"K": {"defaultOpen": true}}})",
       [] {
         // Read field by field, since ask ends in a method call and this entry is plain data.
         return rt::g_global()
             .get("m_tableMgr")
             .get("m_tableChat")
             .get("m_table")
             .get("emojiToEntrance")
             .get(1)
             .get("defaultOpen");
       },
       true},
      {R"({"vipRights": {"K": 6}})", [] { return ask("m_role.m_newVip", "getVipOneRights", {1}); }, 6},
      {R"({"role": {"values": {"K": 7}}})", [] { return ask("m_role", "getValue", {1}); }, 7},
      {R"({"expRatios": {"K": 1.5}})",
       [] {
         return ask("m_tableMgr", "queryExpRatioByIndex", {1, 1});
       },
       1.5},
      {R"({"activities": {"K": {"state": 2}}})", [] { return ask("m_DAMgr", "getActivityConfig", {1}).get("state"); },
       2},
      {R"({"fiveElements": {"strongExp": {"K": 30}}})",
       [] { return ask("m_tableMgr.m_tableFiveElements", "queryStrongExpByLevel", {1}); }, 30},
      {R"({"fighters": {"a": {"values": {"K": 8}}}})", [] { return ask("m_fighters.a", "getValue", {1}); }, 8},
  };
  for (const Case& c : cases)
    for (const char* key : {"1", "#1"}) {
      std::string world = c.world;
      // Replaces the first capital K in the text, so a new case must not have one before its key.
      // {"K": 5} becomes {"1": 5} and then {"#1": 5}, and both must give the same answer.
      world.replace(world.find('K'), 1, key);
      test::World w(world);
      // A refused world ends the test here, since its answers would say nothing about the key.
      ASSERT_TRUE(w.ok()) << world << ": " << w.error();
      EXPECT_EQ(c.answer(), c.want) << world;
    }
}

// Two spellings of one key would leave which one is taken to the order of a table's keys.
TEST(WorldFile, TwoSpellingsOfOneKeyAreRefusedNamingBoth) {
  // Clashes are judged by what a key means, not how it is written, so a name can clash with a
  // number: "bangyuan" is value id 12. The messages list the two keys in text order, not file
  // order, which puts "#12" ahead of "12" although the file gives "12" first.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"role": {"values": {"12": 7, "#12": 8}}})",
       R"(world section "role": "values": "#12" and "12" are one value id (12))"},
      {R"({"role": {"values": {"12": 7, "bangyuan": 9}}})",
       R"(world section "role": "values": "12" and "bangyuan" are one value id (12))"},
      {R"({"expRatios": {"100": 1.5, "#100": 2}})",
       R"(world section "expRatios": "#100" and "100" are one level (100))"},
      {R"({"activities": {"7": {}, "#7": {}}})",
       R"(world section "activities": "#7" and "7" are one activity type (7))"},
      {R"({"npcEntrances": {"1": 5, "SEX_CHANGE": 6}})",
       R"(world section "npcEntrances": "1" and "SEX_CHANGE" are one g_macro.NPC_ENTRANCE member (1))"},
      {R"({"vipRights": {"#62": 1, "artiFactCDRate": 2}})",
       R"(world section "vipRights": "#62" and "artiFactCDRate" are one NEW_VIP_RIGHT member (62))"},
      {R"({"roleAnswers": {"m_develop": {"getDevelopStar": {"3": 1, "#3": 2}}}})",
       R"(world section "roleAnswers": "m_develop".getDevelopStar: "#3" and "3" are one argument list)"},
      {R"({"fighters": {"a": {"values": {"1.5": 1, "#1.5": 2}}}})",
       R"(world section "fighters": "a".values: "#1.5" and "1.5" are one value id (1.5))"},
  };
  for (auto [world, why] : cases) {
    test::World w(world);
    EXPECT_FALSE(w.ok()) << world;
    // An exact comparison also pins the order in which the two keys are named, so the message
    // cannot depend on how a table happens to be walked.
    EXPECT_EQ(w.error(), why);
  }
}

// A table no module builds (the treasure vault's) may be given; one a module builds may not.
TEST(WorldFile, GivesTheTablesNoModuleBuilds) {
  test::World w(
      R"({"g_global": {"m_tableMgr": {"m_treasureRaid": {"m_table": {"raidIndexConfig": [{"minLevel": 60}]}}}}})");
  ASSERT_TRUE(w.ok()) << w.error();
  Value raid = call_method(rt::g_global(), "getTableConfig", "m_treasureRaid").first();
  // The result is read without going through m_table, so getTableConfig answers with the handle's
  // inner table. The JSON list counts from 1, hence get(1) for its first row.
  EXPECT_EQ(raid.get("raidIndexConfig").get(1).get("minLevel"), Value(60));
  EXPECT_TRUE(ask("m_tableMgr", "queryExpRatioByIndex", {1, 1}).is_number());  // the manager is the stand-in's still

  // The first three names are already taken, by a module's table, a runtime part and a runtime
  // method; the others have the wrong shape. An empty list passes for a handle that lacks m_table,
  // so it gets the same complaint as "m_table": 5.
  const std::pair<const char*, const char*> refused[] = {
      {R"({"g_global": {"m_tableMgr": {"m_tablePay": {"m_table": {}}}}})",
       R"("m_tablePay" is the table of module "local_cfg/table_manual_common/pay" (Table_LoadPay) and cannot be given)"},
      {R"({"g_global": {"m_tableMgr": {"m_flower": {"m_table": {}}}}})",
       R"("m_flower" is a part the runtime provides)"},
      {R"({"g_global": {"m_tableMgr": {"queryExpRatioByIndex": {"m_table": {}}}}})",
       R"("queryExpRatioByIndex" is a method of the runtime)"},
      {R"({"g_global": {"m_tableMgr": 5}})", R"("m_tableMgr": must be an object from table handle)"},
      {R"({"g_global": {"m_tableMgr": {"m_treasureRaid": {"m_table": 5}}}})",
       R"("m_treasureRaid".m_table must be a table)"},
      {R"({"g_global": {"m_tableMgr": {"m_treasureRaid": {"table": {}}}}})",
       R"("m_treasureRaid": "table" is no field of a table handle (m_table))"},
      {R"({"g_global": {"m_tableMgr": {"m_treasureRaid": []}}})", R"("m_treasureRaid".m_table must be a table)"},
  };
  // expect_refused looks for the reason inside the error, so these cases can leave out the text
  // around it.
  for (auto [world, why] : refused) test::expect_refused(world, why);
}

// The seed is read from its digits: a double would round 2^64 - 1 up to 2^64, and 2^53 + 1 down.
TEST(WorldFile, SeedIsReadExactly) {
  // Compares seeds by their effect: a fresh world's first four random numbers stand for its seed.
  // The lambda returns a value, so it has to use EXPECT_TRUE; gtest's ASSERT macros work only in
  // functions returning void.
  auto draws = [](const std::string& world) {
    test::World w(world);
    EXPECT_TRUE(w.ok()) << world << ": " << w.error();
    std::vector<double> out;
    for (int i = 0; i < 4; ++i) out.push_back(w.env().random().uniform());
    return out;
  };
  // These are 2^64 - 1 and 2^64 - 2. Both would round to 2^64 as doubles and draw the same
  // numbers, so a difference shows that the last digit counted.
  EXPECT_NE(draws(R"({"seed": 18446744073709551615})"), draws(R"({"seed": 18446744073709551614})"));
  // The second seed is exactly what the first would turn into if it went through a double.
  EXPECT_NE(draws(R"({"seed": 9007199254740993})"), draws(R"({"seed": 9007199254740992})"));
  EXPECT_EQ(draws(R"({"s\u0065ed": 18446744073709551615, "channel": "default"})"),
            draws(R"({"channel": "default", "seed": 18446744073709551615})"));
  // Spaces around the key change nothing, and a "seed" nested inside another section is not
  // mistaken for the world's own.
  EXPECT_EQ(draws(R"({"seed": 7})"), draws(R"({ "seed" :7 , "g_global": {"seed": 8}})"));
  // The first is 2^64, one past the largest seed. 7.0 and 7e0 equal 7 in value but are refused for
  // their form, as is the quoted "7".
  for (const char* world : {R"({"seed": 18446744073709551616})", R"({"seed": -1})", R"({"seed": 7.0})",
                            R"({"seed": 7e0})", R"({"seed": "7"})"})
    test::expect_refused(world,
                         R"(world section "seed": must be a whole number from 0 to 2^64 - 1, written in digits)");
  // Built in C++, a seed is a whole double as ever.
  test::World w;
  // There are no digits to read in this case, because the seed arrives as a number already, so the
  // rule about its written form does not apply.
  EXPECT_TRUE(w.standin().configure(rec({{"seed", 7}})));
}

}  // namespace
}  // namespace gc

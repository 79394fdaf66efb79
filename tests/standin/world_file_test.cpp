// Every section of a world file says what is wrong alike: the section, then the key at fault as a
// world file names it (a string in quotes, a number in its shortest form) and what it must be.
#include <gtest/gtest.h>

#include <string>

#include "core/build.h"
#include "core/json.h"
#include "tests/support/world.h"

namespace gc {
namespace {

Value json(const char* text) { return parse_json(text).value_or(Value()); }

TEST(WorldFile, ErrorsNameTheSectionAndTheKeyAlike) {
  test::World w;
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
      {json(R"({"role": {"values": {"yuanbaoo": 5}}})"),
       R"(world section "role": "values": "yuanbaoo" is neither a value id nor a valueIDList member)"},
      {json(R"({"fighters": {"a": {"values": {"12": "many"}}}})"),
       R"(world section "fighters": "a".values: "12" must be a number)"},
      {json(R"({"dynamicActivities": {"a": 1}})"),
       R"(world section "dynamicActivities": must be a list of dynamic activity ids)"},
      {json(R"({"dynamicActivities": [3006, "x"]})"),
       R"(world section "dynamicActivities": "x" is no dynamic activity id (a number))"},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(c.world.is_table()) << c.error;
    const rt::Read read = w.standin().configure(c.world);
    EXPECT_FALSE(read) << c.error;
    EXPECT_EQ(read.why(), c.error);
  }
}

}  // namespace
}  // namespace gc

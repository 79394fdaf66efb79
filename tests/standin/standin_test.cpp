#include <gtest/gtest.h>

#include "core/bind.h"
#include "core/build.h"
#include "core/json.h"
#include "runtime/enums.h"
#include "tests/support/world.h"

namespace gc {
namespace {

TEST(StandIn, RecordsEveryCallInOrder) {
  test::World w;
  Value g = rt::g_global();
  call_method(g, "send", "MSG_CG_MAIN_TASK_TAKE", rec({{"taskID", 5}}));
  call_method(g, "showMsgTip", 12);
  Value role = g.get("m_role");
  call_method(role, "setValue", 1, 500, true);
  // The value set above comes back, while an index that has not been set reads as 0, not nil.
  EXPECT_EQ(call_method(role, "getValue", 1).first(), Value(500));
  EXPECT_EQ(call_method(role, "getValue", 99).first(), Value(0));
  call_method(g, "kickAllUser");
  const auto& calls = w.standin().calls();
  std::vector<std::string> names;
  for (const auto& c : calls) names.push_back(c.name);
  // Calls on different objects share one log, each under its object and method name.
  EXPECT_EQ(names, (std::vector<std::string>{"g_global:send", "g_global:showMsgTip", "m_role:setValue",
                                             "m_role:getValue", "m_role:getValue", "g_global:kickAllUser"}));
  EXPECT_EQ(calls[0].args.size(), 2u);
  // The receiver is not among the arguments: send was given a name and a table, so the table is at
  // index 1.
  EXPECT_EQ(calls[0].args[1].get("taskID"), Value(5));
  EXPECT_EQ(calls[2].args[2], Value(true));
}

TEST(StandIn, TableConfigThroughHandles) {
  test::World w;
  Value g = rt::g_global();
  Value t = call_method(g, "getTableConfig", "m_tableChannelToArea").first();
  // Comparing identity shows that this is the loaded table itself and not an equal copy.
  EXPECT_EQ(t.identity(), w.lookup("TableAuto_LoadchannelToArea").identity());
  EXPECT_EQ(g.get("m_tableMgr").get("m_tableChannelToArea").get("m_table").identity(), t.identity());
  // An unknown name and a missing one both give an empty result list.
  EXPECT_TRUE(call_method(g, "getTableConfig", "m_noSuchHandle").empty());
  EXPECT_TRUE(call_method(g, "getTableConfig").empty());
}

TEST(StandIn, WorldFileConfiguresTheState) {
  test::World w(R"({
    "channel": "pavi-kr",
    "g_global": {"m_worldMaxLevel": 320, "m_lastLoginCount": 4},
    "role": {"level": 150, "id": 7, "values": {"1": 1000, "#12": 30, "yinbi": 77}},
    "expRatios": {"default": 2, "100": 1.5},
    "activities": {"7": {"state": 1}}
  })");
  ASSERT_TRUE(w.ok()) << w.error();
  Value g = rt::g_global();
  EXPECT_EQ(w.env().channel(), "pavi-kr");
  EXPECT_EQ(g.get("m_worldMaxLevel"), Value(320));
  Value role = g.get("m_role");
  EXPECT_EQ(call_method(role, "level").first(), Value(150));
  EXPECT_EQ(call_method(role, "id").first(), Value(7));
  EXPECT_EQ(call_method(role, "getValue", 1).first(), Value(1000));
  // The key #12 in the world means the number 12, just as the plain key 1 means 1.
  EXPECT_EQ(call_method(role, "getValue", 12).first(), Value(30));
  EXPECT_EQ(call_method(role, "getValue", valueIDList::yinbi).first(), Value(77));  // by member name
  Value mgr = g.get("m_tableMgr");
  // The fraction is dropped, so 100.7 finds the entry for 100, while 101 has no entry and gets the
  // default of 2.
  EXPECT_EQ(call_method(mgr, "queryExpRatioByIndex", 100.7, 1).first(), Value(1.5));
  EXPECT_EQ(call_method(mgr, "queryExpRatioByIndex", 101, 1).first(), Value(2));
  EXPECT_TRUE(call_method(mgr, "queryExpRatioByIndex", "x", 1).empty());
  Value da = g.get("m_DAMgr");
  EXPECT_EQ(call_method(da, "getActivityConfig", 7).first().get("state"), Value(1));
  EXPECT_TRUE(call_method(da, "getActivityConfig", 8).empty());
  EXPECT_TRUE(w.standin().calls().size() > 0);
}

TEST(StandIn, BadWorldFilesAreRefusedWithAReason) {
  // Reading is strict: unknown names, repeated sections and values of the wrong type are errors,
  // not ignored. A key under values has to be a number or a known member name, so yuanbaoo is
  // refused where yinbi is accepted above. Activities are keyed by number, which rules out
  // limitBoss.
  struct Case {
    const char* json;
    const char* mentions;
  } cases[] = {
      {"[1]", "object"},
      {"{", "malformed"},
      {R"({"colour": 1})", "colour"},
      {R"({"role": {"level": "high"}})", R"(world section "role": "level" must be a number)"},
      {R"({"g_global": {"send": 1}})", "send"},
      {R"({"expRatios": {"x": 1}})", "expRatios"},
      {R"({"activities": {"limitBoss": {}}})", "activities"},
      {R"({"channel": 5})", "channel"},
      {R"({"role": {"level": 1}, "role": {"level": 2}})", "duplicate"},
      {R"({"role": {"values": {"yuanbaoo": 5}}})", "\"yuanbaoo\""},
      {R"({"role": {"values": {"1": 5, "level": 5}}})", "\"level\" is neither"},
      // Numbers in keys are written as JSON writes numbers; a world is an object, not an empty list.
      {R"({"role": {"values": {"0x10": 5}}})", "\"0x10\" is neither"},
      {R"({"role": {"values": {" 12": 5}}})", "\" 12\" is neither"},
      {"[]", "object"},
      {" [ ] ", "object"},
      // The parts the stand-in provides are configured by their sections, never replaced by a value.
      {R"({"g_global": {"m_role": 1}})", R"("m_role" is a part)"},
      {R"({"g_global": {"m_fighters": {}}})", R"("m_fighters" is a part)"},
      // A seed outside what a seed can be is refused before it becomes one.
      {R"({"seed": 1e20})", "seed"},
      {R"({"seed": {"$num": "nan"}})", "seed"},
      {R"({"seed": {"$num": "inf"}})", "seed"},
      {R"({"seed": 2.5})", "seed"},
  };
  for (const auto& c : cases) test::expect_refused(c.json, c.mentions);
}

}  // namespace
}  // namespace gc

// The demon-king invasion end to end: the world's present moment and opening day decide whether
// entry 8 runs, the dungeon formula entry asks the manager for it and passes the rank to its
// orderFun; through the library and through the tool, with the world files shipped beside this test.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "core/json.h"
#include "tests/config/local_cfg/table_manual_common/dynamicActivity/support.h"
#include "tests/support/tool.h"

namespace gc {
namespace {

using test::world_path;
namespace DA = test::DA;

std::string read(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

struct Road {
  const char* world;
  const char* state;    // of the invasion the manager gives; "none" for nothing
  Value rank5, rank20;  // the tiers; nil for no result
};
const Road kRoads[] = {
    {"invasion_running.json", "1", 3, 5},            // entry 8 inside its window from day 18 of the server
    {"invasion_waiting.json", "0", 3, 5},            // in the window but only day 4: still entry 8's tiers
    {"no_invasion.json", "none", Value(), Value()},  // every invasion over
};

TEST(InvasionRoad, ThroughTheLibrary) {
  for (const Road& r : kRoads) {
    SCOPED_TRACE(r.world);
    test::World w(read(world_path(r.world)));
    ASSERT_TRUE(w.ok()) << w.error();
    Value given = call_method(w.standin().root().get("m_DAMgr"), "getActivityConfig", DA::limitBossRaid).first();
    EXPECT_EQ(given.is_nil() ? std::string("none") : std::to_string(static_cast<int>(given.get("state").number())),
              r.state);
    Value tier = w.lookup("TableCommon_LoadRaidFormulas").get("timelimitraid").get("dropOrderFunction");
    EXPECT_EQ(tier(5).first(), r.rank5);
    EXPECT_EQ(tier(20).first(), r.rank20);
    EXPECT_EQ(tier(5).size(), r.rank5.is_nil() ? 0u : 1u);
    // The tier indexes the activity's drop rows.
    if (!given.is_nil()) {
      EXPECT_TRUE(given.get("serverCfg").get("dropsets").get(r.rank5).is_table());
    }
  }
}

TEST(InvasionRoad, ThroughTheTool) {
  for (const Road& r : kRoads) {
    SCOPED_TRACE(r.world);
    for (auto [rank, want] : {std::pair{"5", r.rank5}, std::pair{"20", r.rank20}}) {
      auto run = test::run_tool({"--world", world_path(r.world), "call", "TableCommon_LoadRaidFormulas",
                                 "timelimitraid.dropOrderFunction", rank});
      ASSERT_EQ(run.code, 0) << run.err;
      Value out = test::json_of(run);
      Value results = out.get("results");
      ASSERT_TRUE(results.is_table()) << run.out;
      EXPECT_EQ(results.table()->size(), want.is_nil() ? 0u : 1u) << run.out;
      EXPECT_EQ(results.get(1), want) << run.out;
      // The one call it made: the manager asked for the invasion.
      EXPECT_EQ(to_json(out.get("calls"), {.pretty = false}),
                R"([{"args":[)" + std::to_string(DA::limitBossRaid) + R"(],"fn":"m_DAMgr:getActivityConfig"}])");
    }
  }
  // The raid's monsters at level 100: band 6 of the long set.
  auto run = test::run_tool({"--world", world_path("invasion_running.json"), "call", "TableCommon_LoadRaidFormulas",
                             "timelimitraid.formulas", "100"});
  ASSERT_EQ(run.code, 0) << run.err;
  Value table = test::json_of(run).get("results").get(1);
  const std::pair<int, double> band6[] = {
      {valueIDList::maxhp_base, 0.32},    {valueIDList::maxgong_base, 0.31},     {valueIDList::mingong_base, 0.31},
      {valueIDList::fangyu_base, 0.34},   {valueIDList::mingzhong_base, 0.1},    {valueIDList::shanbi_base, 0.1},
      {valueIDList::baoji_base, 0.1},     {valueIDList::kangbaoji_base, 0.1},    {valueIDList::baoshang_base, 0},
      {valueIDList::wushigongji_base, 0}, {valueIDList::wushifangyu_base, 0},    {valueIDList::wushimingzhong_base, 0},
      {valueIDList::wushishanbi_base, 0}, {valueIDList::mianyibaoshang_base, 0},
  };
  for (auto [id, v] : band6) EXPECT_EQ(table.get(id), Value(v)) << id;
  EXPECT_EQ(table.get("level"), Value(100));
  EXPECT_EQ(table.table() ? table.table()->size() : 0, 15u);
}

}  // namespace
}  // namespace gc

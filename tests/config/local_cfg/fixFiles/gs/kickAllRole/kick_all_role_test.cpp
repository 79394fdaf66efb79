#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/build.h"
#include "standin/server.h"
#include "tests/config/local_cfg/table_manual_common/serverConfig/support.h"
#include "tests/support/cost.h"
#include "tests/support/tool.h"
#include "tests/support/world.h"

namespace gc {
namespace {

using test::json_of;
using Users = std::vector<double>;

// `gamecfg run kickAllRole` prints {"calls": [...]}: exactly one kickAllUser call, without arguments,
// whoever is online.
void expect_one_kick(const test::ToolRun& r) {
  // A failed ASSERT returns from this helper only; the calling test goes on with its next
  // statement.
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_TRUE(r.err.empty()) << r.err;
  Value calls = json_of(r).get("calls");
  ASSERT_TRUE(calls.is_table()) << r.out;
  ASSERT_EQ(calls.table()->length(), 1u) << r.out;
  EXPECT_EQ(calls.get(1).get("fn"), Value("g_global:kickAllUser"));
  // args is present as an empty table even when the call had no arguments.
  EXPECT_TRUE(calls.get(1).get("args").table()->empty()) << r.out;
}

TEST(KickAllRoleTool, MakesExactlyOneKickAllUserCall) {
  // Runs without a world, then with no users and with three: the number of calls must not follow
  // the number of users.
  expect_one_kick(test::run_tool({"run", "kickAllRole"}));
  for (const char* online : {R"({"onlineUsers": []})", R"({"onlineUsers": [1, 2, 3]})"}) {
    std::string world = test::temp_file("kick_world.json", online);
    expect_one_kick(test::run_tool({"--world", world, "run", "kickAllRole"}));
  }
}

TEST(KickAllRoleTool, ListedAsAServerChunkBesideTheServerSettings) {
  auto r = test::run_tool({"list"});
  ASSERT_EQ(r.code, 0) << r.err;
  bool chunk = false, settings = false;
  Value listed = json_of(r);
  // table() is null for a value that is not a table, so the test must stop here before the loop
  // dereferences it.
  ASSERT_TRUE(listed.is_table());
  for (const Value& m : listed.table()->sequence()) {
    if (m.get("name") == Value("kickAllRole")) {
      chunk = true;
      EXPECT_EQ(m.get("module"), Value("local_cfg/fixFiles/gs/kickAllRole"));
      EXPECT_EQ(m.get("side"), Value("server"));
      EXPECT_EQ(m.get("kind"), Value("chunk"));
    }
    if (m.get("name") == Value("serverConfig")) {
      settings = true;
      EXPECT_EQ(m.get("module"), Value("local_cfg/table_manual_common/serverConfig"));
      EXPECT_EQ(m.get("kind"), Value("global table"));
    }
  }
  EXPECT_TRUE(chunk);
  EXPECT_TRUE(settings);
}

TEST(KickAllRoleTool, ErrorsAreOneLine) {
  std::string bad = test::temp_file("kick_bad_world.json", R"({"onlineUsers": ["everyone"]})");
  struct Case {
    std::vector<std::string> args;
    const char* mentions;
  } cases[] = {
      {{"run", "serverConfig"}, "not a chunk"},
      {{"run", "kickAllRoles"}, "unknown chunk"},
      {{"--world", bad, "run", "kickAllRole"}, "onlineUsers"},
  };
  for (const Case& c : cases) {
    auto r = test::run_tool(c.args);
    // The commands are well formed and fail on a name or on the world's data, so the code is 1 and
    // not the 2 of a usage error.
    EXPECT_EQ(r.code, 1) << r.err;
    EXPECT_NE(r.err.find(c.mentions), std::string::npos) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_TRUE(r.out.empty()) << r.out;
  }
}

TEST(KickAllRoleTool, ABadDeploymentSettingIsAFaultNamedWithoutItsValue) {
  // env lives to the end of the test, so both tool runs below see the setting.
  test::ScopedEnv env({{"GAMECFG_MONITOR_HOST", "ops:s3cret@monitor.example.com"}});
  auto r = test::run_tool({"check"});
  EXPECT_EQ(r.code, 1) << r.out << r.err;
  EXPECT_NE(r.out.find("GAMECFG_MONITOR_HOST"), std::string::npos) << r.out;
  // The part before the @ holds a password, so the report may name the variable but must not
  // repeat its value.
  EXPECT_EQ(r.out.find("s3cret"), std::string::npos) << r.out;
  // The chunk itself still runs: it reads no setting.
  expect_one_kick(test::run_tool({"run", "kickAllRole"}));
}

TEST(KickAllRoleTool, ChannelListIsKeyedByDigitText) {
  auto r = test::run_tool({"dump", "GameServerList", "channelToServerID.test"});
  ASSERT_EQ(r.code, 0) << r.err;
  // Written as an object with the text key "0"; a number key would read "#0".
  Value lists = json_of(r);
  EXPECT_EQ(lists.get("0").get(1), Value(6));
  // The text "0" and the number 0 are different keys, so a lookup by number finds nothing.
  EXPECT_TRUE(lists.get(0).is_nil());
  EXPECT_NE(r.out.find("\"0\""), std::string::npos) << r.out;
}

// In-process: what the call does to the users online.
TEST(KickAllRole, DisconnectsOnlyTheUsersOnlineAtEachRun) {
  test::World w;
  auto& s = w.standin();
  const rt::Module* chunk = w.tables().find("kickAllRole");
  ASSERT_NE(chunk, nullptr);

  chunk->install(w.env());  // no one online: nothing changes
  EXPECT_EQ(rt::server::online_users(s), Users{});

  rt::server::log_in(s, 1);
  rt::server::log_in(s, 2);
  // A second log-in of the same user adds no second entry: the list stays {1, 2}.
  rt::server::log_in(s, 2);
  EXPECT_EQ(rt::server::online_users(s), (Users{1, 2}));
  chunk->install(w.env());
  EXPECT_EQ(rt::server::online_users(s), Users{});

  rt::server::log_in(s, 3);  // logged in after the run: online until the next one
  EXPECT_EQ(rt::server::online_users(s), Users{3});
  chunk->install(w.env());
  EXPECT_EQ(rt::server::online_users(s), Users{});
  // Three runs give three calls, the first among them although no one was online. Logging in
  // leaves no record.
  EXPECT_EQ(s.calls().size(), 3u);
}

TEST(KickAllRole, WorldSectionSetsTheUsersOnline) {
  test::World w(R"({"onlineUsers": [5, 9]})");
  ASSERT_TRUE(w.ok()) << w.error();
  EXPECT_EQ(rt::server::online_users(w.standin()), (Users{5, 9}));
  // Three wrong shapes: a number, an object and a list with an element that is not a number. World
  // reports them through ok() and error().
  for (const char* bad : {R"({"onlineUsers": 5})", R"({"onlineUsers": {"a": 1}})", R"({"onlineUsers": [true]})"}) {
    test::World b(bad);
    EXPECT_FALSE(b.ok()) << bad;
    EXPECT_NE(b.error().find("onlineUsers"), std::string::npos) << b.error();
  }
}

// Logging users in costs the same per user however many are online already: 20,000 distinct ids
// against 20,000 log-ins of one id.
TEST(KickAllRole, ManyUsersOnlineCostNoMoreThanOneLoggingInOften) {
  auto users = [](bool distinct) {
    std::string text = R"({"onlineUsers": [)";
    // Ids run from 100000 to 119999, all six digits long, so both texts have the same length and
    // cost the same to read. Only the number of distinct users differs.
    for (int i = 0; i < 20000; ++i) text += (i ? "," : "") + std::to_string(distinct ? 100000 + i : 100000);
    return text + "]}";
  };
  const std::string many = users(true), one = users(false);
  test::World w;
  auto load = [&](const std::string& text) {
    const rt::Read read = w.standin().configure_json(text);
    EXPECT_TRUE(read) << read.why();
    // Empties the list again, so each measured load starts with no one online and repeated loads
    // do not add up.
    call_method(rt::g_global(), "kickAllUser");
  };
  // A linear search at each log-in would need about 20000 * 20000 / 2 = 200 million comparisons
  // for the distinct ids and push the ratio far past 5. The margin leaves room for timing noise.
  EXPECT_LT(testing::cost_ratio([&] { load(many); }, [&] { load(one); }), 5.0);
}

}  // namespace
}  // namespace gc

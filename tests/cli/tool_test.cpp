/*
 * Drives the command-line tool from outside: each test hands test::run_tool an argument list and
 * judges the exit code, r.out and r.err that come back. JSON output is mostly parsed by json_of
 * and compared as Values, while help and layout output are searched as text. Exit code 0 is
 * success, 1 a name that finds nothing or a check with faults, and 2 a malformed command line or
 * path. Inputs that need a file are written to a temporary place first and handed over with
 * --world or --res.
 */
#include <gtest/gtest.h>

#include "core/json.h"
#include "tests/support/tool.h"

namespace gc {
namespace {

using test::json_of;

TEST(Tool, ListNamesEveryModuleWithPathSideAndKind) {
  auto r = test::run_tool({"list"});
  // Stops the test here with the tool's own error text; parsing the output of a failed run would
  // only hide the cause.
  ASSERT_EQ(r.code, 0) << r.err;
  Value list = json_of(r);
  // Guards against the known loader missing from the list: without it the loop would pass without
  // comparing one exact value.
  bool found = false;
  for (const Value& m : list.table()->sequence()) {
    EXPECT_TRUE(m.get("module").is_string());
    EXPECT_TRUE(m.get("side").is_string());
    EXPECT_TRUE(m.get("kind").is_string());
    if (m.get("name") == Value("TableAuto_LoadchannelToArea")) {
      found = true;
      EXPECT_EQ(m.get("module"), Value("table_auto/channelToArea"));
      EXPECT_EQ(m.get("side"), Value("common"));
      EXPECT_EQ(m.get("kind"), Value("loader"));
    }
  }
  EXPECT_TRUE(found);
}

TEST(Tool, DumpATableAndAKeyPath) {
  auto r = test::run_tool({"dump", "TableAuto_LoaditemcardWashMaterial"});
  ASSERT_EQ(r.code, 0) << r.err;
  Value rows = json_of(r);
  ASSERT_EQ(rows.table()->length(), 6u);
  // Rows count from 1, so this is the sixth and last row.
  EXPECT_EQ(rows.get(6).get("cost").get("count"), Value(30));

  // Dots separate the steps of a key path: row 4, its field channels, then the fifth entry. The
  // result is a bare JSON string, not a table.
  r = test::run_tool({"dump", "TableAuto_LoadchannelToArea", "4.channels.5"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(json_of(r), Value("ketto-na"));

  r = test::run_tool({"dump", "table_auto/channelToArea", "1.areaName"});  // by module path
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(json_of(r), Value("cn"));

  r = test::run_tool({"dump", "valueIDList", "bangyuan"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(json_of(r), Value(12));
}

TEST(Tool, CallPrintsResultsAndRecordedCalls) {
  std::string world = test::temp_file("world.json", R"({"role": {"level": 88}})");
  // The stand-in's own methods are reachable through @world: a role's level is a recorded call.
  auto r = test::run_tool({"--world", world, "call", "g_global", "m_role.level", "@world.m_role"});
  ASSERT_EQ(r.code, 0) << r.err;
  Value out = json_of(r);
  // The 88 written to the world file comes back as the first result, which shows that --world took
  // effect before the call.
  EXPECT_EQ(out.get("results").get(1), Value(88));
  ASSERT_EQ(out.get("calls").table()->length(), 1u);
  EXPECT_EQ(out.get("calls").get(1).get("fn"), Value("m_role:level"));

  // Arguments are read as JSON, so a string brings its own quotes and the object arrives as a
  // table. @self passes the receiver, which the record leaves out: args 1 is the message name and
  // args 2 the table.
  r = test::run_tool({"call", "g_global", "send", "@self", "\"MSG_CG_MAIN_TASK_TAKE\"", R"({"taskID": 3})"});
  ASSERT_EQ(r.code, 0) << r.err;
  out = json_of(r);
  // send returns nothing, so its effect can be seen only in the recorded calls.
  EXPECT_TRUE(out.get("results").table()->empty());
  EXPECT_EQ(out.get("calls").get(1).get("fn"), Value("g_global:send"));
  EXPECT_EQ(out.get("calls").get(1).get("args").get(1), Value("MSG_CG_MAIN_TASK_TAKE"));
  EXPECT_EQ(out.get("calls").get(1).get("args").get(2).get("taskID"), Value(3));
}

TEST(Tool, CheckLoadsEverything) {
  auto r = test::run_tool({"check"});
  EXPECT_EQ(r.code, 0) << r.out << r.err;
  Value out = json_of(r);
  EXPECT_TRUE(out.get("faults").table()->empty());
  // number_or(0) turns a missing field into 0, which fails the bound. The 6 is a lower limit, so
  // adding loaders does not break the test.
  EXPECT_GE(out.get("loaders_loaded").number_or(0), 6);
}

TEST(Tool, BadInputGivesAOneLineErrorAndNonZeroExit) {
  // Two kinds of bad world: this one is well-formed JSON whose level has the wrong type, the next
  // ends inside an object and fails while being parsed.
  std::string bad_world = test::temp_file("bad_world.json", R"({"role": {"level": "high"}})");
  std::string broken_world = test::temp_file("broken_world.json", "{");
  struct Case {
    std::vector<std::string> args;
    // Text that must occur somewhere in the error line, so that the message points at the argument
    // or file at fault.
    const char* mentions;
  } cases[] = {
      {{"dump", "NoSuchTable"}, "NoSuchTable"},
      {{"dump", "TableAuto_LoadchannelToArea", "9.areaName"}, "9"},
      {{"dump", "TableAuto_LoadchannelToArea", "1..x"}, "empty segment"},
      {{"dump", "TableAuto_LoadchannelToArea", "1.areaName.x"}, "not a table"},
      {{"call", "TableAuto_LoadchannelToArea", "1.areaName"}, "not a function"},
      {{"call", "g_global", "send", "{not json"}, "argument 1"},
      {{"call", "g_global", "send", "@world.m_nothing"}, "@world"},
      {{"--world", "/no/such/world.json", "list"}, "/no/such/world.json"},
      {{"--world", bad_world, "dump", "valueIDList"}, R"("role": "level" must be)"},
      {{"--world", broken_world, "dump", "valueIDList"}, "malformed"},
      {{"run", "TableAuto_LoadchannelToArea"}, "not a chunk"},
      {{"run", "nothing"}, "unknown chunk"},
      {{"dump", "table_auto/noSuchModule"}, "unknown module"},
  };
  for (const auto& c : cases) {
    auto r = test::run_tool(c.args);
    // Labels a failure with the first two arguments. args[0] is read without a check, so a case
    // needs at least one argument.
    std::string line = c.args[0] + " " + (c.args.size() > 1 ? c.args[1] : "");
    EXPECT_NE(r.code, 0) << line;
    // By shell convention a status of 128 or more means death by a signal, so this bound tells a
    // reported error from a crash.
    EXPECT_LT(r.code, 128) << line << ": crashed";
    EXPECT_NE(r.err.find(c.mentions), std::string::npos) << line << " -> " << r.err;
    // Exactly one newline: a message that does not end its line fails as well as one that runs to
    // a second line.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_TRUE(r.out.empty()) << line;
  }
}

TEST(Tool, UsageErrorsAndHelp) {
  // The first element spells out its type because nested braces alone give the loop no element
  // type to deduce. It is also the run without arguments.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{}, {"frobnicate"}, {"dump"}, {"--bogus", "list"}}) {
    auto r = test::run_tool(args);
    EXPECT_EQ(r.code, 2) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    // rfind with start position 0 can match only at the very beginning, so this tests a prefix.
    EXPECT_EQ(r.err.rfind("gamecfg: ", 0), 0u) << r.err;
  }
  // A negative number is an argument, not an option.
  auto neg = test::run_tool({"call", "TableCommon_LoadGameConfig", "hurt_formulas.default", "100", "-5"});
  EXPECT_EQ(neg.code, 0) << neg.err;
  // Help that was asked for is a success and goes to standard output, unlike the usage errors
  // above.
  auto r = test::run_tool({"--help"});
  EXPECT_EQ(r.code, 0);
  EXPECT_NE(r.out.find("dump"), std::string::npos);
  r = test::run_tool({"call", "--help"});
  EXPECT_EQ(r.code, 0);
  EXPECT_NE(r.out.find("@world"), std::string::npos);
}

}  // namespace
}  // namespace gc

namespace gc {
namespace {

TEST(ToolLayout, DescriptorsElementsAndLanguages) {
  auto r = test::run_tool({"layout", "sgamelogin/serverlistpsinfo"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.out.find("\"elements\""), std::string::npos);
  r = test::run_tool({"layout", "sgamelogin/serverlistpsinfo", "beijing", "--lang", "en"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.out.find("beijing"), std::string::npos);
  // A path refused whatever the root holds is a malformed argument (2); one that names nothing, 1.
  struct Case {
    std::vector<std::string> args;
    // For example, "a//b" breaks the rules for paths and gives 2, while "sgamelogin/nosuchscreen"
    // is well formed and merely absent, so it gives 1.
    int code;
    const char* mentions;
  } cases[] = {
      {{"layout", "../../../etc/passwd"}, 2, ".."},
      {{"layout", ".."}, 2, "'.' or '..' segment"},
      {{"layout", "/etc/passwd"}, 2, "refused: absolute"},
      {{"layout", "x.json"}, 2, "no .json extension"},
      {{"layout", "sgamelogin/serverlistpsinfo.json"}, 2, "did you mean \"sgamelogin/serverlistpsinfo\"?"},
      {{"layout", "a//b"}, 2, "empty segment"},
      {{"layout", "sgamelogin/nosuchscreen"}, 1, "nosuchscreen"},
      {{"layout", "sgamelogin/serverlistpsinfo", "no_such_element"}, 1, "no_such_element"},
  };
  for (const auto& c : cases) {
    auto e = test::run_tool(c.args);
    EXPECT_EQ(e.code, c.code) << c.args[1];
    EXPECT_NE(e.err.find(c.mentions), std::string::npos) << c.args[1] << " -> " << e.err;
    EXPECT_TRUE(e.out.empty());
  }
}

TEST(ToolLayout, CheckAndListSeeTheDescriptors) {
  auto r = test::run_tool({"list"});
  ASSERT_EQ(r.code, 0);
  EXPECT_NE(r.out.find("local_res/gui/sgamelogin/serverlistpsinfo"), std::string::npos);
  // The process id in the name keeps test processes running at the same time out of each other's
  // directory.
  std::string root = (std::filesystem::temp_directory_path() / ("gamecfg_res_" + std::to_string(::getpid()))).string();
  std::filesystem::create_directories(root + "/sgamebad");
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before the tool reads it.
  std::ofstream(root + "/sgamebad/psinfo.json") << R"({"elements": {"x": {"pos": [0, 0, 0, 0, 10, 10]}}})";
  r = test::run_tool({"--res", root, "check"});
  // Faults are the result of check, so they are looked for in r.out and not in r.err.
  EXPECT_EQ(r.code, 1) << r.out;
  EXPECT_NE(r.out.find("sgamebad"), std::string::npos) << r.out;
  // The EXPECT checks above do not leave the test when they fail, so the directory is removed then
  // too.
  std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace gc

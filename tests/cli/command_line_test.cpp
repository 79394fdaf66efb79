// The tool as a designer types it: command lines with what they print and their exit status.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <regex>

#include "core/build.h"
#include "core/json.h"
#include "tests/support/tool.h"
#include "tests/support/world.h"

namespace gc {
namespace {

const std::string kWorld = std::string(GAMECFG_SOURCE_DIR) + "/examples/world.json";

struct Line {
  std::vector<std::string> args;
  int code;
  std::vector<std::string> out;  // texts the standard output holds (none when the exit is not 0)
  std::string err;               // the one error line holds it; empty: nothing on standard error
  std::string env = {};          // one VARIABLE=value for the run
  std::string hidden = {};       // a text neither stream may show
};

void expect(const Line& l) {
  const std::string shown = [&] {
    std::string s;
    for (const std::string& a : l.args) s += " " + a;
    return s;
  }();
  std::string var, value;
  if (!l.env.empty()) {
    var = l.env.substr(0, l.env.find('='));
    value = l.env.substr(l.env.find('=') + 1);
    ::setenv(var.c_str(), value.c_str(), 1);
  }
  const test::ToolRun r = test::run_tool(l.args);
  if (!var.empty()) ::unsetenv(var.c_str());
  EXPECT_EQ(r.code, l.code) << shown << "\n" << r.err;
  for (const std::string& o : l.out)
    EXPECT_NE(r.out.find(o), std::string::npos) << shown << ": no " << o << "\n" << r.out;
  if (l.code != 0 && !l.err.empty()) {
    EXPECT_TRUE(r.out.empty()) << shown << "\n" << r.out;
  }
  if (l.err.empty()) {
    EXPECT_TRUE(r.err.empty()) << shown << "\n" << r.err;
  } else {
    EXPECT_EQ(r.err.rfind("gamecfg: ", 0), 0u) << shown << "\n" << r.err;
    EXPECT_NE(r.err.find(l.err), std::string::npos) << shown << "\n" << r.err;
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << shown << "\n" << r.err;
  }
  if (!l.hidden.empty()) {
    EXPECT_EQ(r.out.find(l.hidden), std::string::npos) << shown;
    EXPECT_EQ(r.err.find(l.hidden), std::string::npos) << shown;
  }
}

TEST(CommandLine, ArgumentsArriveAsWritten) {
  const Line lines[] = {
      // A JSON array is one list argument; [] an empty table.
      {{"call", "g_global", "send", "@self", "[2,7]", "[]"},
       0,
       {"\"args\": [\n        [2, 7],\n        []\n      ]"},
       ""},
      {{"call", "TableCommon_LoadRaidFormulas", "wanmobaoku.monsterIDs", "[2,7]"},
       0,
       {"\"results\": []"},
       "argument 1 is a table, expected a finite number"},
      // A call whose arguments do not fit says which and what each parameter takes; exit unchanged.
      {{"call", "table_manual_common/gameconfig", "hurt_formulas.default"},
       0,
       {"\"errors\": [\n    \"table_manual_common/gameconfig.hurt_formulas.default(a number, a number): argument 1 is "
        "missing, expected a number\""},
       "hurt_formulas.default(a number, a number): argument 1 is missing, expected a number"},
      {{"call", "table_manual_common/gameconfig", "hurt_formulas.default", "100", "\"x\""},
       0,
       {"\"results\": []"},
       "argument 2 is a string (\"x\"), expected a number"},
      {{"call", "TableCommon_LoadGameConfig", "hurt_formulas.default", "100", "-5"}, 0, {"\"results\": [11]"}, ""},
      // The module path names the real formula, not the test variant in force by load order.
      {{"call", "table_manual_common/gameconfig", "hurt_formulas.default", "100", "50"}, 0, {"\"results\": [20]"}, ""},
      // What a guard logged is in "errors" and, as one line, on standard error; the exit status unchanged.
      {{"call", "TableCommon_LoadHoroscope", "exp_formulas", "1", "1", "1"},
       0,
       {"\"errors\": [\"Horoscope Exp_Formulas Color Error!\"]"},
       "Horoscope Exp_Formulas Color Error!"},
      // A global function is called by its name alone.
      {{"call", "getSpecialSurfaceID", "@world.m_role", R"([{"typeID": 301001001, "limitCount": 2}])"},
       0,
       {"\"results\": [301001001, 2]", "m_role:getValue"},
       ""},
      {{"call", "getSpecialSurfaceID", "@self"}, 2, {}, "a global function has none"},
      // Keys as the output writes them.
      {{"dump", "TableCommon_LoadFaction", "build.#2.name"}, 0, {"\"血战堂\""}, ""},
      {{"dump", "TableCommon_LoadFaction", "build.2.name"}, 0, {"\"血战堂\""}, ""},
      // Global options after the command.
      {{"dump", "valueIDList", "bangyuan", "--world", kWorld}, 0, {"12"}, ""},
      {{"call", "g_global", "m_role.getValue", "@world.m_role", "1", "--world", kWorld},
       0,
       {"\"results\": [5000]"},
       ""},
      {{"schedule", "0 0 * * 2", "--at", "2025-03-14T10:00", "--world", kWorld}, 0, {"2025-03-17T00:00:00 Mon"}, ""},
      {{"call", "g_global", "send", "@self", "--bogus"}, 2, {}, "unknown option \"--bogus\""},
      // Usage errors exit 2.
      {{"call", "g_global", "send", "{not json"}, 2, {}, "argument 1 (\"{not json\"): malformed JSON"},
      {{"dump", "TableAuto_LoadchannelToArea", "1..x"}, 2, {}, "empty segment"},
      {{"call", "TableAuto_LoadchannelToArea"}, 2, {}, "call needs the key path of a function"},
  };
  for (const Line& l : lines) expect(l);
}

// Output that standard output does not take is an error, whatever the command.
TEST(CommandLine, AFailedWriteIsAnError) {
  const std::vector<std::vector<std::string>> commands = {
      {"list"},
      {"check"},
      {"dump", "valueIDList"},
      {"call", "table_manual_common/gameconfig", "hurt_formulas.default", "100", "50"},
      {"run", "kickAllRole"},
      {"layout", "sgamelogin/serverlistpsinfo"},
      {"schedule", "0 0 * * 2", "--at", "2025-03-14T10:00"},
      {"help"},
      {"help", "dump"},
      {"--help"},
      {"dump", "--help"},
      {"--version"},
  };
  for (const auto& args : commands) {
    std::string cmd = test::shell_quote(GAMECFG_BINARY);
    for (const std::string& a : args) cmd += " " + test::shell_quote(a);
    const test::ToolRun r = test::run_shell(cmd + " >/dev/full");
    EXPECT_EQ(r.code, 1) << args[0];
    EXPECT_EQ(r.err, "gamecfg: cannot write the output to standard output: No space left on device\n") << args[0];
  }
}

// What the tool does not know is named, with the closest it does.
TEST(CommandLine, UnknownWordsAreNamed) {
  const Line lines[] = {
      {{"dum"}, 2, {}, "unknown command \"dum\"; did you mean \"dump\"?"},
      {{"frobnicate"}, 2, {}, "unknown command \"frobnicate\" (see gamecfg --help)"},
      {{"-x"}, 2, {}, "unknown option \"-x\""},
      {{"--bogus"}, 2, {}, "unknown option \"--bogus\" (see gamecfg --help)"},
      {{"--wrold", kWorld, "list"}, 2, {}, "unknown option \"--wrold\"; did you mean \"--world\"?"},
      {{"dump", "-x"}, 2, {}, "unknown option \"-x\" for dump"},
      {{"dump", "valueIDList", "--nxt"}, 2, {}, "unknown option \"--nxt\" for dump"},
      {{"schedule", "0 0 * * 2", "--at", "2025-03-14T10:00", "--nxt", "3"}, 2, {}, "unknown option \"--nxt\""},
      {{"list", "--world", kWorld, "--bogus"}, 2, {}, "unknown option \"--bogus\" for list"},
      // A word of '-' and digits is a number, as the key of a list.
      {{"dump", "TableAuto_LoadchannelToArea", "-1"}, 1, {}, "no key \"-1\""},
      {{}, 2, {}, "A subcommand is required"},
  };
  for (const Line& l : lines) expect(l);
}

// Every input an error echoes is escaped there, so that an error is one line.
TEST(CommandLine, EchoedInputStaysOnOneLine) {
  const Line lines[] = {
      {{"dump", "foo\nbar"}, 1, {}, "unknown name \"foo\\nbar\""},
      {{"dump", "valueIDList", "no\nkey"}, 1, {}, "valueIDList: no key \"no\\nkey\""},
      // A key path holding quotes is quoted whole, and a suggestion is written as a key path takes it.
      {{"dump", "serverConfig", "webWhitelistIPs.\"203.0.113.21\""},
       1,
       {},
       "no key \"webWhitelistIPs.\\\"203.0.113.21\\\"\"; did you mean \"\\\"203.0.113.20\\\"\"?"},
      {{"call", "g_global", "send", "{\n"}, 2, {}, "argument 1 (\"{\\n\"): malformed JSON"},
      {{"call", "g_global", "no\rthing"}, 1, {}, "g_global: "},
      {{"run", "a\nb"}, 1, {}, "unknown chunk \"a\\nb\""},
      {{"schedule", "0 0 * * 8\n", "--at", "2025-03-14T10:00"}, 2, {}, "expression \"0 0 * * 8\\n\""},
      {{"schedule", "0 0 * * 2", "--at", "2025-03-14T10:00", "--next", "1\n"}, 2, {}, "--next \"1\\n\""},
      {{"--world", "/no/such\nworld.json", "list"}, 1, {}, "cannot read world file \"/no/such\\nworld.json\""},
      {{"layout", "sgamelogin/serverlistpsinfo", "no\nsuch"}, 1, {}, "no element"},
      {{"layout", "sgamelogin/serverlistpsinfo", "--lang", "v\ni"}, 2, {}, "unknown --lang \"v\\ni\""},
      {{"help", "du\nmp"}, 2, {}, "no command \"du\\nmp\""},
      {{"du\nmp"}, 2, {}, "unknown command \"du\\nmp\""},
  };
  for (const Line& l : lines) expect(l);
}

// The world file is read whole but never past its bound, and what is no file says so.
TEST(CommandLine, WorldFileIsAFileWithinItsBound) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::temp_directory_path() / ("gamecfg_world_dir_" + std::to_string(::getpid()));
  fs::create_directories(folder);
  const std::string big = test::temp_file("big_world.json", "{\"seed\": 7" + std::string(5 << 20, ' ') + "}");
  const Line lines[] = {
      {{"--world", "", "list"}, 2, {}, "--world: an empty path names no file"},
      {{"dump", "valueIDList", "--world", ""}, 2, {}, "--world: an empty path names no file"},
      {{"--world", folder.string(), "list"},
       1,
       {},
       "cannot read world file \"" + folder.string() + "\": Is a directory"},
      {{"--world", "/dev/zero", "list"}, 1, {}, "\"/dev/zero\": larger than 4 MiB"},
      {{"--world", big, "list"}, 1, {}, "larger than 4 MiB"},
  };
  for (const Line& l : lines) expect(l);
  // A pipe has no size to ask for first, and is read as a file is.
  const test::ToolRun piped = test::run_shell("echo '{\"seed\": 7}' | " + test::shell_quote(GAMECFG_BINARY) +
                                              " --world /dev/stdin dump valueIDList bangyuan");
  EXPECT_EQ(piped.code, 0) << piped.err;
  EXPECT_EQ(piped.out, "12\n");
  fs::remove_all(folder);
  fs::remove(big);
}

// A root that cannot be listed is said once; every entry named as a data file is listed only when
// layout reads it, and a check names each one it cannot read.
TEST(CommandLine, DescriptorRootFaultsAreEachSaidOnce) {
  namespace fs = std::filesystem;
  const Line lines[] = {
      {{"--res", "/nonexistent", "list"}, 1, {}, "descriptor root /nonexistent: No such file or directory"},
      {{"--res", "/nonexistent", "layout", "sgamelogin/serverlistpsinfo"}, 1, {}, "/nonexistent"},
  };
  for (const Line& l : lines) expect(l);
  const test::ToolRun missing = test::run_tool({"--res", "/nonexistent", "check"});
  EXPECT_EQ(missing.code, 1);
  Value faults = test::json_of(missing).get("faults");
  ASSERT_TRUE(faults.is_table()) << missing.out;
  EXPECT_EQ(faults.table()->length(), 1u) << missing.out;
  EXPECT_EQ(faults.get(1).get("file"), Value("/nonexistent"));

  const fs::path base = fs::temp_directory_path() / ("gamecfg_root_" + std::to_string(::getpid()));
  const fs::path root = base / "gui";
  fs::create_directories(root / "s");
  const std::string plain = R"({"elements": {"a": {"pos": [0, 0, 0, 0, 1136, 640]}}})";
  std::ofstream(root / "s/good.json") << plain;
  std::ofstream(base / "secret.json") << plain;
  std::ofstream(root / "s/bad\xff.json") << plain;
  fs::create_symlink(base / "secret.json", root / "s/leak.json");
  fs::create_symlink(root / "s/nothing.json", root / "s/dangling.json");
  fs::create_symlink(root / "s/loop.json", root / "s/loop.json");
  ASSERT_EQ(::mkfifo((root / "s/fifo.json").c_str(), 0600), 0);

  const test::ToolRun list = test::run_tool({"--res", root.string(), "list"});
  ASSERT_EQ(list.code, 0) << list.err;
  std::vector<std::string> listed;
  const Value rows = test::json_of(list);
  for (const Value& row : rows.table()->sequence())
    if (row.get("kind") == Value("descriptor")) listed.emplace_back(row.get("name").str());
  EXPECT_EQ(listed, std::vector<std::string>{"local_res/gui/s/good"});
  for (const std::string& d : listed) EXPECT_EQ(test::run_tool({"--res", root.string(), "layout", d}).code, 0) << d;

  // Every fault is valid JSON, a file name that is not UTF-8 among them.
  const test::ToolRun check = test::run_tool({"--res", root.string(), "check"});
  EXPECT_EQ(check.code, 1);
  std::map<std::string, std::string> by_file;
  const Value found = test::json_of(check).get("faults");
  ASSERT_TRUE(found.is_table()) << check.out;
  for (const Value& f : found.table()->sequence()) by_file[std::string(f.get("file").str())] = f.get("message").str();
  const std::pair<const char*, const char*> expected[] = {
      {"local_res/gui/s/bad\xef\xbf\xbd", "refused"}, {"local_res/gui/s/dangling", "a symlink to nothing"},
      {"local_res/gui/s/fifo", "not a regular file"}, {"local_res/gui/s/leak", "resolves outside the descriptor root"},
      {"local_res/gui/s/loop", "symbolic links"},
  };
  EXPECT_EQ(by_file.size(), std::size(expected)) << check.out;
  for (const auto& [file, says] : expected) EXPECT_NE(by_file[file].find(says), std::string::npos) << file;
  fs::remove_all(base);
}

// list names every global dump takes, with its kind.
TEST(CommandLine, ListNamesEveryGlobalDumpTakes) {
  const test::ToolRun r = test::run_tool({"list"});
  ASSERT_EQ(r.code, 0) << r.err;
  std::map<std::string, std::string> kinds;
  const Value rows = test::json_of(r);
  for (const Value& row : rows.table()->sequence()) kinds[std::string(row.get("name").str())] = row.get("kind").str();
  const std::pair<const char*, const char*> expected[] = {
      {"g_macro", "global table"},
      {"valueIDList", "global table"},
      {"g_client_macro", "global table"},
      {"MSG_CG", "global table"},
      {"ENTRANCE_TYPES", "global table"},
      {"RAID_TYPE", "global table"},
      {"g_global", "global table"},
      {"gstr_ui_text", "string tables"},
      {"gstr_msg_tip", "global table"},
      {"GameServerList", "global table"},
      {"getSpecialSurfaceID", "global function"},
  };
  for (const auto& [name, kind] : expected) EXPECT_EQ(kinds[name], kind) << name;
  test::World w;
  for (const auto& [k, v] : w.env().globals().table()->sorted_pairs())
    if (k.is_string()) {
      EXPECT_TRUE(kinds.count(std::string(k.str()))) << k.str() << " is not listed";
    }

  // A global of a module that failed to load is still listed, and dump says why it is missing.
  expect({{"list"}, 0, {"\"name\": \"GameServerList\""}, "", "GAMECFG_ZONE_PORT=70000x"});
}

TEST(CommandLine, NamesModulesAndFaults) {
  const Line lines[] = {
      {{"list"},
       0,
       {"\"name\": \"GameServerList\"", "\"name\": \"addSpecialSurfaceTimes\"", "\"in_force\": false",
        "\"in_force\": true"},
       ""},
      // A module that fails to load says so and why, naming the setting and never its value.
      {{"dump", "serverConfig"},
       1,
       {},
       "\"serverConfig\" failed to load: setting GAMECFG_ZONE_PORT",
       "GAMECFG_ZONE_PORT=70000x",
       "70000x"},
      {{"dump", "GameServerList"},
       1,
       {},
       "\"GameServerList\" failed to load: its module \"serverConfig\" "
       "(local_cfg/table_manual_common/serverConfig) failed: setting GAMECFG_ZONE_PORT",
       "GAMECFG_ZONE_PORT=70000x",
       "70000x"},
      {{"dump", "GameServerList", "channelToServerID"}, 0, {}, ""},
      // The closest names, at most three.
      {{"dump", "TableCommon_LoadFation"}, 1, {}, "did you mean \"TableCommon_LoadFaction\"?"},
      {{"dump", "TableCommon_LoadFaction", "buidl"}, 1, {}, "no key \"buidl\"; did you mean \"build\"?"},
      {{"run", "kickAllRol"}, 1, {}, "did you mean \"kickAllRole\"?"},
      {{"dump", "table_auto/channelToAre"}, 1, {}, "did you mean \"table_auto/channelToArea\"?"},
      // A module path names the module's loader, also where the module registers global functions beside it.
      {{"dump", "local_cfg/table_manual_common/newTreasure", "broadcastID"}, 0, {"16"}, ""},
      {{"dump", "local_cfg/fixFiles/gs/kickAllRole"},
       1,
       {},
       "module \"local_cfg/fixFiles/gs/kickAllRole\" is not a loader"},
      // A typo must not fall back silently.
      {{"layout", "sgamelogin/serverlistpsinfo", "--lang", "vi"},
       2,
       {},
       "unknown --lang \"vi\"; known: cn, tw, en, vn, kr"},
      {{"layout", "sgamelogin/serverlistpsinfo", "text_scdl", "--lang", "tw"}, 0, {"\"text_scdl\""}, ""},
      {{"help", "dum"}, 2, {}, "no command \"dum\"; did you mean \"dump\"?"},
      {{"layout", "sgamelogin/serverlistpsinf"}, 1, {}, "did you mean \"sgamelogin/serverlistpsinfo\"?"},
      {{"layout", "sgamelogin/serverlistpsinfo", "text_scd"},
       1,
       {},
       "did you mean \"text_scdl\" or \"text_scdl__vn\"?"},
  };
  for (const Line& l : lines) expect(l);

  const std::string typo = test::temp_file("channel_typo.json", R"({"channel": "pavi-k"})");
  expect({{"--world", typo, "list"}, 1, {}, "channel \"pavi-k\" is listed by no area; known: \"brano\", "});
}

TEST(CommandLine, SchedulesOfSeveralPointsAndWindows) {
  const Line lines[] = {
      {{"schedule", "TableServer_Time.luakStore", "--at", "2025-03-14T10:00"},
       0,
       {"\"points\": 4",
        "\"expression\": \"0 12 * * *\",\n      \"point\": 2,\n      \"time\": \"2025-03-14T12:00:00 Fri\""},
       ""},
      {{"schedule", "TableServer_Time.luakStore", "--at", "2025-03-14T22:00", "--next", "2"},
       0,
       {"\"point\": 1,\n      \"time\": \"2025-03-15T09:00:00 Sat\"",
        "\"point\": 2,\n      \"time\": \"2025-03-15T12:00:00 Sat\""},
       ""},
      {{"schedule", "TableServer_Time.luakStore", "--at", "2025-03-14T10:00", "--prev"},
       0,
       {"\"prev\": {\n    \"expression\": \"0 9 * * *\",\n    \"point\": 1,\n    \"time\": \"2025-03-14T09:00:00 "
        "Fri\""},
       ""},
      // A closed window tells when it opens; an open one when it closes.
      {{"schedule", "TableServer_Time.netherWorldOpenPoints", "--at", "2025-03-14T10:00", "--open"},
       0,
       {"\"open\": false", "\"opens\": \"2025-03-14T14:00:00 Fri\""},
       ""},
      {{"schedule", "TableServer_Time.netherWorldOpenPoints", "--at", "2025-03-14T15:00", "--open"},
       0,
       {"\"open\": true", "\"closes\": \"2025-03-15T02:00:00 Sat\""},
       ""},
      {{"schedule", "TableServer_Time.crystalLand", "--at", "2026-12-30T00:00", "--open"}, 0, {"\"opens\": "}, ""},
  };
  for (const Line& l : lines) expect(l);
}

TEST(CommandLine, CheckFaultsCarryTheirFields) {
  namespace fs = std::filesystem;
  const fs::path root = fs::temp_directory_path() / ("gamecfg_fields_" + std::to_string(::getpid()));
  fs::create_directories(root / "sgamebad");
  std::ofstream(root / "sgamebad/psinfo.json") << R"({"elements": {"x": {"pos": [0, 0, 0, 0, 10, 10]}}})";
  const test::ToolRun r = test::run_tool({"--res", root.string(), "check"});
  Value faults = test::json_of(r).get("faults");
  ASSERT_TRUE(faults.is_table()) << r.out;
  bool box = false;
  for (const Value& f : faults.table()->sequence()) {
    EXPECT_TRUE(f.get("file").is_string() && f.get("rule").is_string() && f.get("message").is_string()) << to_json(f);
    EXPECT_TRUE(f.get("module").is_nil()) << to_json(f);
    box = box || (f.get("file") == Value("local_res/gui/sgamebad/psinfo") && f.get("element") == Value("x") &&
                  f.get("rule") == Value("box"));
  }
  EXPECT_TRUE(box) << r.out;
  fs::remove_all(root);

  ::setenv("GAMECFG_ZONE_PORT", "0", 1);
  const test::ToolRun bad = test::run_tool({"check"});
  ::unsetenv("GAMECFG_ZONE_PORT");
  EXPECT_EQ(bad.code, 1);
  Value f = test::json_of(bad).get("faults").get(1);
  EXPECT_EQ(f.get("file"), Value("local_cfg/table_manual_common/serverConfig")) << bad.out;
  EXPECT_EQ(f.get("rule"), Value("load"));
  EXPECT_TRUE(f.get("element").is_nil());
}

TEST(CommandLine, VersionAndHelp) {
  const test::ToolRun v = test::run_tool({"--version"});
  EXPECT_EQ(v.code, 0);
  EXPECT_TRUE(std::regex_match(v.out, std::regex(R"(\d+(\.\d+)*\n)"))) << v.out;
  const test::ToolRun help = test::run_tool({"help"});
  const test::ToolRun dashes = test::run_tool({"--help"});
  EXPECT_EQ(help.code, 0);
  EXPECT_NE(help.out.find("Examples"), std::string::npos) << help.out;
  EXPECT_EQ(help.out, dashes.out);
  EXPECT_EQ(test::run_tool({"help", "call"}).out, test::run_tool({"call", "--help"}).out);

  // Every command's page shows how it is called and the options every command takes.
  const std::pair<const char*, const char*> usage[] = {
      {"list", "Usage: gamecfg list [OPTIONS]\n"},
      {"dump", "Usage: gamecfg dump [OPTIONS] NAME [KEYPATH]\n"},
      {"call", "Usage: gamecfg call [OPTIONS] NAME [KEYPATH] [ARG...]\n"},
      {"run", "Usage: gamecfg run [OPTIONS] CHUNK\n"},
      {"schedule", "Usage: gamecfg schedule [OPTIONS] EXPR-OR-KEYPATH\n"},  // exactly one
      {"layout", "Usage: gamecfg layout [OPTIONS] PATH [ELEMENT]\n"},
      {"check", "Usage: gamecfg check [OPTIONS]\n"},
  };
  for (const auto& [command, line] : usage) {
    const test::ToolRun r = test::run_tool({command, "--help"});
    EXPECT_NE(r.out.find(line), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\n  --world TEXT"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\n  --res TEXT"), std::string::npos) << r.out;
  }
  // The call example names the real formula by its module path, and says why.
  const test::ToolRun call = test::run_tool({"call", "--help"});
  EXPECT_NE(call.out.find("  gamecfg call table_manual_common/gameconfig hurt_formulas.default"), std::string::npos)
      << call.out;
  EXPECT_NE(call.out.find("the module path names the real formula"), std::string::npos) << call.out;
}

// Every example that --help shows, and every one the README gives, runs as shown from the project root,
// with the tool put on PATH as the README and the tool's own page say (the tested build's folder in
// place of the dev build's).
TEST(CommandLine, ExamplesRunAsShown) {
  std::vector<std::string> examples;
  auto collect = [&](const std::string& text, const std::string& indent) {
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
      if (line.rfind(indent + "gamecfg ", 0) == 0) examples.push_back(line.substr(indent.size() + 8));
  };
  const char* commands[] = {"list", "dump", "call", "run", "schedule", "layout", "check"};
  for (const char* c : commands) {
    const test::ToolRun r = test::run_tool({c, "--help"});
    const std::size_t before = examples.size();
    collect(r.out, "  ");
    EXPECT_GT(examples.size(), before) << c << " --help shows no example";
  }
  std::ifstream in(std::string(GAMECFG_SOURCE_DIR) + "/README.md");
  const std::string readme(std::istreambuf_iterator<char>(in), {});
  collect(readme, "    ");
  ASSERT_GT(examples.size(), 10u);
  const std::string on_path = "    export PATH=\"$PWD/build/dev:$PATH\"\n";
  ASSERT_NE(readme.find(on_path), std::string::npos) << "the README says how to put the tool on PATH";
  ASSERT_NE(test::run_tool({"--help"}).out.find(on_path.substr(2)), std::string::npos);
  const std::string tested = std::filesystem::path(GAMECFG_BINARY).parent_path().string();
  const std::string path = "export PATH=" + test::shell_quote(tested) + ":\"$PATH\"";
  for (const std::string& e : examples) {
    const test::ToolRun r =
        test::run_shell("cd " + test::shell_quote(GAMECFG_SOURCE_DIR) + " && " + path + " && gamecfg " + e);
    EXPECT_EQ(r.code, 0) << "gamecfg " << e << "\n" << r.err;
    EXPECT_TRUE(parse_json(r.out)) << "gamecfg " << e << "\n" << r.out;
  }
}

// Whole numbers as digits, long lists one value a line, and the whole dump readable back.
// Every command's output ends with exactly one line end, so that outputs concatenate and diff cleanly.
TEST(CommandLine, OutputEndsWithOneLineEnd) {
  const std::vector<std::vector<std::string>> commands = {
      {"dump", "TableAuto_LoadchannelToArea", "1"},
      {"layout", "sgamelogin/serverlistpsinfo", "text_scdl"},
      {"layout", "sgamenewhome/buff21/psinfo"},
      {"schedule", "0 0 * * 2", "--at", "2026-12-26T00:00"},
  };
  for (const auto& args : commands) {
    const test::ToolRun r = test::run_tool(args);
    ASSERT_EQ(r.code, 0) << args[0] << ": " << r.err;
    ASSERT_GE(r.out.size(), 2u);
    EXPECT_EQ(r.out.back(), '\n') << args[0];
    EXPECT_NE(r.out[r.out.size() - 2], '\n') << args[0] << " " << args[1] << " ends with a blank line";
  }
}

TEST(CommandLine, DumpsAreDiffableAndReadBack) {
  test::ToolRun r = test::run_tool({"dump", "Table_LoadPay", "1.VIP_LEVEL_EXP"});
  EXPECT_EQ(r.code, 0);
  EXPECT_NE(r.out.find("\n  500000,\n"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("e+"), std::string::npos) << r.out;

  // A line past 100 characters is one string value, never a list.
  r = test::run_tool({"dump", "TableCommon_LoadFaction"});
  std::istringstream in(r.out);
  for (std::string line; std::getline(in, line);)
    if (std::count_if(line.begin(), line.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }) >
        100) {
      EXPECT_TRUE(line.ends_with("\"") || line.ends_with("\",")) << line.substr(0, 120);
    }

  // Every table of data alone (a function is written, never read back) reads back equal.
  test::World w;
  std::size_t read_back = 0;
  for (const rt::Module& m : w.tables().modules()) {
    if (m.kind != rt::ModuleKind::loader || w.tables().find(m.name) != &m) continue;
    r = test::run_tool({"dump", std::string(m.name)});
    ASSERT_EQ(r.code, 0) << m.name << r.err;
    if (r.out.find("\"$fn\"") != std::string::npos) continue;
    std::string err;
    auto back = parse_json(r.out, &err);
    ASSERT_TRUE(back) << m.name << ": " << err;
    const Values& results = *w.tables().results(m.name);
    Value want = results.first();
    if (results.size() > 1) {
      want = Table::make();
      for (const Value& x : results) want.table()->push(x);
    }
    EXPECT_TRUE(deep_equal(want, *back)) << m.name;
    ++read_back;
  }
  EXPECT_GT(read_back, 5u);
}

}  // namespace
}  // namespace gc

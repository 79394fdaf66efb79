// Every key the output writes can be given back in a key path: a string of digits, a key with dots,
// a number key with a fraction, as the JSON form writes it (quotes included) or in the short forms.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <unordered_set>

#include "core/json.h"
#include "core/keypath.h"
#include "tests/support/tool.h"
#include "tests/support/world.h"

namespace gc {
namespace {

// A key as the JSON form writes it, with its quotes: "#2", "~#x", "0".
std::string as_output_writes(const Value& key) {
  std::string text;
  write_json_string(text, json_key_text(key));
  return text;
}

bool same(const Value& a, const Value& b) {
  if (a.is_number() && b.is_number() && std::isnan(a.number())) return std::isnan(b.number());
  if (a.is_table() || a.is_function()) return a.identity() == b.identity();
  return a == b;
}

struct RoundTrip {
  const Value& root;
  std::unordered_set<const void*> seen;
  std::size_t keys = 0;

  void visit(const Value& t, const KeyPath& path) {
    if (!t.is_table() || !seen.insert(t.identity()).second) return;
    for (const auto& [k, x] : t.table()->sorted_pairs()) {
      KeyPath here = path;
      here.emplace_back(k);
      const std::string prefix = path.empty() ? "" : keypath_text(path, path.size()) + ".";
      for (const std::string& text : {keypath_text(here, here.size()), prefix + as_output_writes(k)}) {
        std::string why;
        const auto parsed = parse_keypath(text, &why);
        ASSERT_TRUE(parsed) << text << ": " << why;
        const auto got = walk(root, *parsed, &why);
        ASSERT_TRUE(got) << text << ": " << why;
        ASSERT_TRUE(same(*got, x)) << text;
      }
      ++keys;
      visit(x, here);
    }
  }
};

TEST(KeyPathRoundTrip, EveryKeyOfEveryLoadedTable) {
  test::World w;
  // Every global (g_global holds every loaded table under its handle), then every loader's results.
  RoundTrip globals{w.env().globals(), {}};
  globals.visit(w.env().globals(), {});
  for (const rt::Module& m : w.tables().modules()) {
    const Values* r = w.tables().results(m.name);
    if (!r) continue;
    Value list = Table::make();
    for (const Value& v : *r) list.table()->push(v);
    RoundTrip results{list, globals.seen};
    results.visit(list, {});
  }
  EXPECT_GT(globals.keys, 10000u);
}

// A world of keys that look like other keys, given back through the tool in every form it takes.
TEST(KeyPathRoundTrip, AWorldOfLookalikeKeysThroughTheTool) {
  const char* fields = R"({
      "203.0.113.20": 1, "0": 2, "#0.5": 3, "~#x": 4, "": 5, "a\"b.c": 6, "#7": 7, "7": 8,
      "~~t": 9, "#-3": 10, "1e5": 11, "#inf": 12, "007": 13, "a\\b": 14, "\"q": 15})";
  const std::string world = test::temp_file("lookalike_world.json", std::string(R"({"role": )") + fields + "}");
  auto dump = [&](const std::string& path) { return test::run_tool({"--world", world, "dump", "g_global", path}); };
  const test::ToolRun all = dump("m_role");
  ASSERT_EQ(all.code, 0) << all.err;
  const Value given = *parse_json(fields);
  for (const auto& [k, x] : given.table()->sorted_pairs()) {
    // The key as the dump writes it, then every form that names it exactly.
    ASSERT_NE(all.out.find("\n  " + as_output_writes(k) + ": "), std::string::npos) << as_output_writes(k);
    for (const std::string& seg : {as_output_writes(k), keypath_segment(k)}) {
      const test::ToolRun one = dump("m_role." + seg);
      ASSERT_EQ(one.code, 0) << seg << ": " << one.err;
      EXPECT_EQ(test::json_of(one), x) << seg;
    }
  }
  // The short forms, as the README gives them.
  const std::pair<const char*, Value> cases[] = {
      {"7", 7},    // a whole number names the number key where there is one
      {"#7", 7},   // ... as "#7" does
      {"~7", 8},   // the string key "7"
      {"0", 2},    // and the string key of its digits where there is no such number key
      {"007", 7},  // a whole number however written; the string key "007" is given quoted
      {"#-3", 10}, {"~#x", 4}, {"~~t", 9}, {"1e5", 11}, {"#inf", 12},
  };
  for (const auto& [seg, want] : cases) {
    const test::ToolRun one = dump(std::string("m_role.") + seg);
    ASSERT_EQ(one.code, 0) << seg << ": " << one.err;
    EXPECT_EQ(test::json_of(one), want) << seg;
  }
  // Through @world too, as a call's argument.
  const test::ToolRun call = test::run_tool(
      {"--world", world, "call", "g_global", "m_role.getValue", "@world.m_role", "@world.m_role.\"203.0.113.20\""});
  ASSERT_EQ(call.code, 0) << call.err;
  EXPECT_EQ(test::json_of(call).get("calls").get(1).get("args").get(1), Value(1));
}

}  // namespace
}  // namespace gc

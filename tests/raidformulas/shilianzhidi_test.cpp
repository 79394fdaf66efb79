#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "core/bind.h"
#include "tests/raidformulas/support.h"

namespace gc {
namespace {

using Rows = std::vector<std::vector<double>>;

class TrialAndMainQuest : public ::testing::Test {
 protected:
  Value table() { return w.lookup("TableCommon_LoadRaidFormulas"); }
  // The span points into the initializer list, whose storage lasts until the caller's full
  // expression ends, so it is valid for this call but must not be kept.
  Values call(std::string_view key, std::string_view kind, std::initializer_list<Value> args) {
    Value f = table().get(key).get(kind);
    return f.call(std::span<const Value>(args.begin(), args.size()));
  }

  // GoogleTest builds the fixture anew for each test, so recorded calls and changes to the world
  // do not carry over.
  test::World w;
};

TEST_F(TrialAndMainQuest, StageDropsByStageAndBossIndex) {
  struct Case {
    double stage, boss;
    // nullopt means that the formula must return nothing, for an unknown stage as well as for a
    // boss number other than 1 or 2. Ids may repeat within a row, and both their order and their
    // number count.
    std::optional<Rows> rows;
  } cases[] = {
      {101001000, 1, Rows{{10001}}},
      {101001000, 2, Rows{{11233, 11234, 11233, 11234, 10004, 10004, 11241, 11241, 11241, 11242, 11242, 11242}}},
      {101001000, 3, std::nullopt},
      {101001000, 0, std::nullopt},
      {102006000, 2, Rows{{11233, 11234, 11233, 11234, 10005, 10005, 11249, 11249, 11249, 11250, 11250, 11250}}},
      {103001000, 2, Rows{{11233, 11234, 11233, 11234, 10005, 10005, 11251, 11251, 11251, 11252, 11252, 11252}}},
      // Stages with rows of their own.
      {101005000, 2, Rows{{11281, 11282, 11231, 11231, 11232, 11232, 10004, 10004, 11209}}},
      {102003000, 2, Rows{{11283, 11284, 11231, 11231, 11232, 11232, 10005, 10005}}},
      {102007000, 2, Rows{{11231, 11231, 11232, 11232, 10005, 10005, 11201}}},
      {102007000, 1, Rows{{10001}}},
      // Not a stage of the table.
      {101006000, 1, std::nullopt},
      {101001001, 1, std::nullopt},
      {0, 1, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.stage) + " boss " + std::to_string(c.boss));
    Values r = call("shilianzhidi", "dropByDifficult", {c.stage, c.boss});
    // An empty result is turned into nullopt first, so one comparison serves both outcomes.
    EXPECT_EQ(r.empty() ? std::nullopt : test::rows(r.first()), c.rows);
  }
  EXPECT_TRUE(call("shilianzhidi", "dropByDifficult", {101001000}).empty());  // no boss index
}

// Stages with the same first three digits pay the same here: 101001000 and 101005000 give 3,
// 102001000 and 102007000 give 8.
TEST_F(TrialAndMainQuest, StageExperienceByTheChapterTheRuntimeReads) {
  const std::pair<double, double> cases[] = {
      {101001000, 3}, {101005000, 3}, {102001000, 8}, {102007000, 8}, {103001000, 13}, {110002000, 48},
  };
  rt::StandIn& s = w.standin();
  for (const auto& [stage, exp] : cases) {
    // Clears the record so that the count below covers this stage alone.
    s.clear_calls();
    EXPECT_EQ(call("shilianzhidi", "expByDifficult", {stage}).first(), Value(exp)) << stage;
    // Exactly one request may reach the runtime, carrying the stage number unchanged; the
    // assertion also guards the two reads of entry 0.
    ASSERT_EQ(s.calls().size(), 1u);
    EXPECT_EQ(s.calls()[0].name, "g_macro:SORT");
    EXPECT_EQ(s.calls()[0].args.first(), Value(stage));
  }
  // The runtime reads no chapter from these: nothing to pay.
  for (Value bad : {Value(), Value("101001000"), Value(NAN), Value(INFINITY)})
    EXPECT_TRUE(call("shilianzhidi", "expByDifficult", {bad}).empty());
}

// Pads to three digits, so 1 becomes renwufuben001 and 500 becomes renwufuben500. The buffer has
// room for the ten letters, up to five digits and the closing zero; snprintf would cut off
// anything longer.
std::string quest_key(int n) {
  char key[16];
  std::snprintf(key, sizeof key, "renwufuben%03d", n);
  return key;
}

// Among the numbers tried, 1, 11, 21 and 31 pay 12 and 701 pays 66, while the others pay 23. The
// difficulty must be exactly 1; even 1.5 gives nothing.
TEST_F(TrialAndMainQuest, MainQuestDungeonsPayAtDifficultyOneOnly) {
  const std::pair<int, double> cases[] = {
      {1, 12},  {2, 23},  {10, 23}, {11, 12},  {12, 23},  {20, 23},  {21, 12},  {30, 23},
      {31, 12}, {32, 23}, {49, 23}, {500, 23}, {507, 23}, {601, 23}, {607, 23}, {701, 66},
  };
  for (const auto& [n, exp] : cases) {
    std::string key = quest_key(n);
    EXPECT_EQ(call(key, "expByDifficult", {1}).first(), Value(exp)) << key;
    for (Value other : {Value(2), Value(0), Value(1.5), Value()})
      EXPECT_TRUE(call(key, "expByDifficult", {other}).empty()) << key;
  }
}

TEST_F(TrialAndMainQuest, MainQuestKeysAreOnlyTheListedNumbers) {
  for (int n = 0; n <= 999; ++n) {
    // The ranges have gaps that must stay empty: 0, 50 to 499, 508 to 600, 608 to 700, and
    // everything from 702 on.
    bool held = (n >= 1 && n <= 49) || (n >= 500 && n <= 507) || (n >= 601 && n <= 607) || n == 701;
    EXPECT_EQ(table().get(quest_key(n)).is_table(), held) << quest_key(n);
  }
  // The unpadded form is not a second name for renwufuben001.
  EXPECT_TRUE(table().get("renwufuben1").is_nil());
}

}  // namespace
}  // namespace gc

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "core/bind.h"
#include "tests/config/local_cfg/table_manual_common/raidformulas/support.h"

namespace gc {
namespace {

using Rows = std::vector<std::vector<double>>;

class TrialAndMainQuest : public ::testing::Test {
 protected:
  Value table() { return w.lookup("TableCommon_LoadRaidFormulas"); }
  Values call(std::string_view key, std::string_view kind, std::initializer_list<Value> args) {
    Value f = table().get(key).get(kind);
    return f.call(std::span<const Value>(args.begin(), args.size()));
  }

  test::World w;
};

TEST_F(TrialAndMainQuest, StageDropsByStageAndBossIndex) {
  // Gives nullopt both for an empty answer and for a value that is not a list of rows, so cases
  // that expect a row assert its presence first.
  auto drop = [&](double stage, Value boss) -> std::optional<Rows> {
    Values r = call("shilianzhidi", "dropByDifficult", {stage, boss});
    if (r.empty()) return std::nullopt;
    return test::rows(r.first());
  };
  // The first boss of every stage pays one row of its own; the second pays its chapter's row, but
  // for the stages with rows of their own.
  const auto first = drop(101001000, 1);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->size(), 1u);
  EXPECT_EQ(drop(102007000, 1), first);
  const auto chapter1 = drop(101001000, 2), chapter2 = drop(102006000, 2), chapter3 = drop(103001000, 2);
  ASSERT_TRUE(chapter1 && chapter2 && chapter3);
  EXPECT_NE(chapter1, chapter2);
  EXPECT_NE(chapter2, chapter3);
  for (const auto& [stage, chapter] :
       {std::pair{101005000.0, chapter1}, {102003000.0, chapter2}, {102007000.0, chapter2}}) {
    const auto own = drop(stage, 2);
    // Needed before the comparison: a missing answer would also differ from the chapter's row and
    // let the next check pass.
    ASSERT_TRUE(own) << stage;
    EXPECT_NE(own, chapter) << stage;
  }
  // No third boss, no boss 0, and nothing for what is not a stage of the table.
  for (const auto& [stage, boss] :
       {std::pair{101001000.0, 3.0}, {101001000.0, 0.0}, {101006000.0, 1.0}, {101001001.0, 1.0}, {0.0, 1.0}})
    EXPECT_EQ(drop(stage, boss), std::nullopt) << stage << " boss " << boss;
  EXPECT_TRUE(call("shilianzhidi", "dropByDifficult", {101001000}).empty());  // no boss index
}

TEST_F(TrialAndMainQuest, StageExperienceByTheChapterTheRuntimeReads) {
  // The cases fit 5 * chapter - 2, with the chapter read from the first three digits less 100:
  // 110002000 is chapter 10 and gives 48.
  const std::pair<double, double> cases[] = {
      {101001000, 3}, {101005000, 3}, {102001000, 8}, {102007000, 8}, {103001000, 13}, {110002000, 48},
  };
  rt::StandIn& s = w.standin();
  for (const auto& [stage, exp] : cases) {
    // Emptied for each stage, so the size of 1 below counts the calls of this case alone.
    s.clear_calls();
    EXPECT_EQ(call("shilianzhidi", "expByDifficult", {stage}).first(), Value(exp)) << stage;
    ASSERT_EQ(s.calls().size(), 1u);
    EXPECT_EQ(s.calls()[0].name, "g_macro:SORT");
    EXPECT_EQ(s.calls()[0].args.first(), Value(stage));
  }
  // The runtime reads no chapter from these: nothing to pay.
  for (Value bad : {Value(), Value("101001000"), Value(NAN), Value(INFINITY)})
    EXPECT_TRUE(call("shilianzhidi", "expByDifficult", {bad}).empty());
}

// Pads to three digits, so 1 becomes renwufuben001. That is 13 characters and the terminator,
// which fits the 16 bytes.
std::string quest_key(int n) {
  char key[16];
  std::snprintf(key, sizeof key, "renwufuben%03d", n);
  return key;
}

TEST_F(TrialAndMainQuest, MainQuestDungeonsPayAtDifficultyOneOnly) {
  const std::pair<int, double> cases[] = {
      {1, 12},  {2, 23},  {10, 23}, {11, 12},  {12, 23},  {20, 23},  {21, 12},  {30, 23},
      {31, 12}, {32, 23}, {49, 23}, {500, 23}, {507, 23}, {601, 23}, {607, 23}, {701, 66},
  };
  for (const auto& [n, exp] : cases) {
    std::string key = quest_key(n);
    EXPECT_EQ(call(key, "expByDifficult", {1}).first(), Value(exp)) << key;
    // A difficulty of 1.5 is not cut down to 1, and a nil does not fall back to it.
    for (Value other : {Value(2), Value(0), Value(1.5), Value()})
      EXPECT_TRUE(call(key, "expByDifficult", {other}).empty()) << key;
  }
}

TEST_F(TrialAndMainQuest, MainQuestKeysAreOnlyTheListedNumbers) {
  // Walks the whole three-digit range, so gaps such as 50, 508 and 600 are checked along with the
  // 65 held numbers.
  for (int n = 0; n <= 999; ++n) {
    bool held = (n >= 1 && n <= 49) || (n >= 500 && n <= 507) || (n >= 601 && n <= 607) || n == 701;
    EXPECT_EQ(table().get(quest_key(n)).is_table(), held) << quest_key(n);
  }
  // The padding is part of the key: the bare number finds no entry.
  EXPECT_TRUE(table().get("renwufuben1").is_nil());
}

}  // namespace
}  // namespace gc

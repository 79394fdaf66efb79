/*
 * Checks a quiz table through a fresh test world for each case: three channel keys lead to one
 * shared action list, announcements and questions alternate in it, and selected guesses are right
 * or wrong. Question q takes two neighbouring ids, 2q - 1 for the shown answers and 2q for the
 * reveal, so the cases look at both halves.
 */
#include <gtest/gtest.h>

#include "config/strings.h"
#include "tests/support/world.h"

namespace gc {
namespace {

class GuessCompete : public ::testing::Test {
 protected:
  test::World w;
  Value table = w.lookup("TableCommon_GuessCompete");
  Value actions = table.get(0).get("actionList");
  // Whether a guess at `pos` of question q (1-based) is right by its reveal action.
  bool right(int q, int pos) { return actions.get(2 * q).get("trueAnswer").get(pos).truthy(); }
};

TEST_F(GuessCompete, EveryChannelRunsTheSameList) {
  // Compares the table handles rather than their contents, so an equal but separate list would
  // fail.
  for (const char* ch : {"kessal", "torwin", "brano"})
    EXPECT_EQ(table.get(ch).get("actionList").table(), actions.table()) << ch;
  EXPECT_TRUE(table.get("default").is_nil());
  EXPECT_EQ(table.get("keepQuestionNums"), Value(3));
  EXPECT_EQ(table.get("invlovePrize").get(1).get("count"), Value(100));
}

TEST_F(GuessCompete, SeriesShape) {
  // Stops here on a wrong length. The odd count leaves 13 pairs and a closing announcement at id
  // 27.
  ASSERT_EQ(actions.table()->length(), 27u);
  for (int id = 1; id <= 27; ++id) {
    Value a = actions.get(id);
    if (id % 2) {
      EXPECT_TRUE(a.get("preUpdateDesc").is_string()) << id;
    } else {
      EXPECT_EQ(a.get("questionActionID"), Value(id - 1));
      EXPECT_EQ(a.get("mails").get("typeID"), Value(1001174));
      EXPECT_EQ(a.get("mails").get("items").get(2).get("typeID"), Value(206002705));
    }
  }
  EXPECT_EQ(actions.get(27).get("preUpdateDesc"), text(QUIZ_TEXT_QUIZ14));
}

TEST_F(GuessCompete, RightPositions) {
  struct Case {
    int question, pos;
    bool right;
  } cases[] = {{10, 1, true}, {10, 2, true}, {10, 3, false}, {10, 4, true}, {6, 2, true}, {13, 2, true},
               {8, 2, true},  {7, 1, false}, {7, 4, true},   {1, 4, true},  {1, 1, false}};
  for (const Case& c : cases) EXPECT_EQ(right(c.question, c.pos), c.right) << c.question << "/" << c.pos;
  // Ids 11 and 25 are the showing halves of questions 6 and 13, which offer three answers.
  EXPECT_EQ(actions.get(11).get("answer").table()->length(), 3u);
  EXPECT_EQ(actions.get(25).get("answer").table()->length(), 3u);
  // Answer 3 stands at position 2 of question 8 (right) and position 1 of question 7 (wrong).
  EXPECT_EQ(actions.get(15).get("answer").get(2), text(QUIZ_TEXT_ANSWER3));
  EXPECT_EQ(actions.get(13).get("answer").get(1), text(QUIZ_TEXT_ANSWER3));
}

}  // namespace
}  // namespace gc

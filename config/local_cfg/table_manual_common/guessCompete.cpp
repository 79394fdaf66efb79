#include "config/local_cfg/table_manual_common/guessCompete.h"

#include <vector>

#include "config/shared/activity.h"
#include "config/strings.h"
#include "runtime/enums.h"

namespace gc::cfg {

namespace {

// One question of the series: its answer numbers by position and its right positions (none: not
// revealed yet). A reveal follows its question, so action ids follow from the order.
struct Question {
  std::vector<int> answers;
  std::vector<int> right;
};

const Question kSeries[] = {
    {{1, 2, 3, 4}, {4}},          {{3, 5, 2, 1}, {4}},      {{3, 6, 2, 5}, {2}},
    {{2, 5, 7, 3}, {1}},          {{3, 5, 8, 7}, {2}},      {{8, 7, 3}, {2}},
    {{3, 10, 8, 9}, {2, 4}},      {{8, 3, 12, 11}, {2, 4}}, {{12, 13, 8, 14}, {4}},
    {{15, 13, 12, 8}, {1, 2, 4}}, {{16, 17, 18, 12}, {1}},  {{19, 17, 18, 12}, {1}},
    {{17, 18, 12}, {2}},          {{17, 12, 19, 20}, {}},
};

Value reveal_mail() {
  return rec({{"typeID", 1001174}, {"items", list(item(valueIDList::bangyuan, 300), item(206002705, 3))}});
}

Value action_list() {
  Value actions = Table::make();
  int id = 0;
  int number = 0;
  for (const Question& q : kSeries) {
    ++number;
    const int questionID = ++id;
    Value answers = list_n(static_cast<int>(q.answers.size()), [&](int pos) {
      return text(static_cast<QuizText>(QUIZ_TEXT_ANSWER1 + q.answers[static_cast<std::size_t>(pos - 1)] - 1));
    });
    actions.table()->set(
        Value(questionID),
        rec({{"preUpdateDesc", text(static_cast<QuizText>(QUIZ_TEXT_QUIZ1 + number - 1))}, {"answer", answers}}));
    if (q.right.empty()) continue;
    Value right = Table::make();
    for (int pos : q.right) right.table()->set(Value(pos), Value(true));
    actions.table()->set(Value(++id),
                         rec({{"questionActionID", questionID}, {"trueAnswer", right}, {"mails", reveal_mail()}}));
  }
  return actions;
}

}  // namespace

Values TableCommon_GuessCompete() {
  // Every channel runs the very same series: one list under each key.
  Value actions = action_list();
  auto entry = [&] { return rec({{"actionList", actions}}); };
  return rec({{"invlovePrize", list(item(valueIDList::bangyuan, 100))},
              {"keepQuestionNums", 3},
              {0, entry()},
              {"kessal", entry()},
              {"torwin", entry()},
              {"brano", entry()}});
}

}  // namespace gc::cfg

#include "config/table_manual_common/skill.h"

#include <optional>
#include <utility>

#include "core/build.h"

namespace gc::cfg {

namespace {

// One skill at one grade. A skill id reads abbcddeee: kind (101 normal attack, 202 single target,
// 203 area), owner, the skill's number within its kind (here the grade) and the level.
struct Row {
  int typeID;
  double range, postposeCD, cd;
  std::optional<std::pair<double, double>> damage;  // fixed amount, factor
  double delay;
  int index;  // place in the owner's set, the same at every grade
  bool hasTarget = true;
  int aoe = 0;          // 0: no area effect
  int preFromBuff = 0;  // 0: none
};

using D = std::pair<double, double>;
// The warrior's first skills; each grade doubles the amount and raises the factor by a fixed step.
// clang-format off
const Row kRows[] = {
    {101001001,  8, 0.4,   0, D{20, 0.6},   0.35, 1},
    {101002001,  8, 0.4,   0, D{40, 0.66},  0.35, 1},
    {101003001,  8, 0.4,   0, D{80, 0.72},  0.35, 1},
    {101004001,  8, 0.4,   0, D{160, 0.78}, 0.35, 1},
    {101005001,  8, 0.4,   0, D{320, 0.84}, 0.35, 1},
    {202001001,  8, 0.64,  3, D{40, 1.3},   0.55, 2},
    {202002001,  8, 0.64,  3, D{80, 1.43},  0.55, 2},
    {202003001,  8, 0.64,  3, D{160, 1.56}, 0.55, 2},
    {202004001,  8, 0.64,  3, D{320, 1.69}, 0.55, 2},
    {202005001,  8, 0.64,  3, D{640, 1.82}, 0.55, 2},
    {203001001, 10, 0.704, 5, std::nullopt, 0.68, 3, false, 1001001},
    {203002001, 10, 0.704, 5, std::nullopt, 0.68, 3, false, 1002001},
    {203003001, 10, 0.704, 5, std::nullopt, 0.68, 3, false, 1003001},
    {203004001, 10, 0.704, 5, std::nullopt, 0.68, 3, false, 1004001},
    {203005001, 10, 0.704, 5, std::nullopt, 0.68, 3, false, 1005001},
    {202006001, 14, 0.5,   8, D{50, 1.6},   0.2,  4, true, 0, 20001001},
};
// clang-format on

Value row(const Row& r) {
  Value t = rec({{"typeID", r.typeID},
                 {"range", r.range},
                 {"postposeCD", r.postposeCD},
                 {"cd", r.cd},
                 {"delay", r.delay},
                 {"index", r.index}});
  if (r.damage) t.set("damage", list(r.damage->first, r.damage->second));
  if (!r.hasTarget) t.set("hasTarget", false);  // absent means it has one
  if (r.aoe) t.set("aoe", list(r.aoe));
  if (r.preFromBuff) t.set("preFromBuff", list(r.preFromBuff));
  return t;
}

}  // namespace

Values TableCommon_LoadSkill() {
  return list_n(static_cast<int>(std::size(kRows)), [](int i) { return row(kRows[i - 1]); });
}

}  // namespace gc::cfg

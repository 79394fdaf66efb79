// The trial grounds (`shilianzhidi`: drops by stage id and boss index, experience by chapter) and the
// main-quest dungeons (`renwufuben001` … `renwufuben701`: a fixed experience at difficulty 1).
#include <array>
#include <cstdio>
#include <span>

#include "config/local_cfg/table_manual_common/raidformulas/families.h"
#include "config/local_cfg/table_manual_common/raidformulas/machinery.h"
#include "runtime/env.h"

namespace gc::cfg::raid {

namespace {

// ---- Trial grounds ----
//
// A stage id is 1, the chapter in two digits, the stage within it in three digits, then 000.

// A stage's boss-2 row, up to the first 0.
using StageRow = std::array<int, 12>;

// Most stages: the shared opening, two of the chapter's set, three each of the stage's two sets.
constexpr StageRow pattern(int chapter_set, int first, int second) {
  return {11233, 11234, 11233, 11234, chapter_set, chapter_set, first, first, first, second, second, second};
}

struct Stage {
  int id;
  StageRow row;
};
constexpr Stage kStages[] = {
    {101001000, pattern(10004, 11241, 11242)},
    {101002000, pattern(10004, 11243, 11244)},
    {101003000, pattern(10004, 11245, 11246)},
    {101004000, pattern(10004, 11247, 11248)},
    {101005000, {11281, 11282, 11231, 11231, 11232, 11232, 10004, 10004, 11209}},
    {102001000, pattern(10005, 11241, 11242)},
    {102002000, pattern(10005, 11243, 11244)},
    {102003000, {11283, 11284, 11231, 11231, 11232, 11232, 10005, 10005}},
    {102004000, pattern(10005, 11245, 11246)},
    {102005000, pattern(10005, 11247, 11248)},
    {102006000, pattern(10005, 11249, 11250)},
    {102007000, {11231, 11231, 11232, 11232, 10005, 10005, 11201}},
    {103001000, pattern(10005, 11251, 11252)},
    {103002000, pattern(10005, 11253, 11254)},
    {103003000, pattern(10005, 11255, 11256)},
    {103004000, pattern(10005, 11257, 11258)},
    {103005000, pattern(10005, 11259, 11260)},
    {103006000, pattern(10005, 11261, 11262)},
};

// Boss index 1 of every stage.
constexpr int kFirstBossRow[] = {10001};

Value stage_drops() {
  return fn([](Finite stage, Finite bossIndex) -> std::optional<Value> {
    for (const Stage& s : kStages) {
      if (s.id != stage) continue;
      if (bossIndex == 1) return row_list(kFirstBossRow);
      if (bossIndex != 2) return std::nullopt;
      std::span<const int> row(s.row);
      std::size_t n = 0;
      while (n < row.size() && row[n] != 0) ++n;
      return row_list(row.first(n));
    }
    return std::nullopt;
  });
}

// 5 × chapter − 2, the chapter as the runtime reads it from the stage id.
Value stage_exp() {
  return fn([](Value stage) -> std::optional<double> {
    Value chapter = call_method(rt::global("g_macro"), "SORT", stage).first();
    if (!chapter.is_number()) return std::nullopt;
    return 5 * chapter.number() - 2;
  });
}

// ---- Main-quest dungeons ----

// Keys renwufuben<first> to renwufuben<last>, three digits each, and their experience.
struct QuestRun {
  int first, last;
  double exp;
};
constexpr QuestRun kQuests[] = {
    {1, 1, 12},   {2, 10, 23},  {11, 11, 12},   {12, 20, 23},   {21, 21, 12},   {22, 30, 23},
    {31, 31, 12}, {32, 49, 23}, {500, 507, 23}, {601, 607, 23}, {701, 701, 66},
};

}  // namespace

void add_shilianzhidi(Table& t) {
  add_entry(t, "shilianzhidi", rec({{kind::dropByDifficult, stage_drops()}, {kind::expByDifficult, stage_exp()}}));
  for (const QuestRun& q : kQuests) {
    for (int n = q.first; n <= q.last; ++n) {
      char key[16];
      std::snprintf(key, sizeof key, "renwufuben%03d", n);
      add_entry(t, key, rec({{kind::expByDifficult, exp_by_difficulty({q.exp})}}));
    }
  }
}

}  // namespace gc::cfg::raid

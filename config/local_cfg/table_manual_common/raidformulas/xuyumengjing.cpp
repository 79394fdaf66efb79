// The dream realm (`xuyumengjing`), four floors each closed by a boss at eleven difficulties, and
// the plot dungeon (`plotDungeon`), eight story stages; each with the kill experience of its
// monsters. Neither scales its monsters.
#include <array>
#include <optional>
#include <span>
#include <vector>

#include "config/local_cfg/table_manual_common/raidformulas/families.h"
#include "config/local_cfg/table_manual_common/raidformulas/machinery.h"

namespace gc::cfg::raid {

namespace {

// ---- Dream realm ----

// The bosses of floors 1 to 4 are keyed 100, 200, 300 and 400.
constexpr std::array<double, 4> kFloorKeys{100, 200, 300, 400};
// Floors 1 to 3 pay only this set, more often as the difficulty rises.
constexpr int kDreamCommonSet = 205001;

struct DreamDrops {
  std::array<int, 3> common;  // how often floors 1 to 3 pay the common set
  std::vector<Run> last;      // the floor-4 boss's row
};

// By difficulty 1 to 11.
const DreamDrops kDream[] = {
    {{4, 4, 4}, {{205002, 1}, {205003, 1}, {205004, 1}}},
    {{4, 5, 5}, {{205001, 1}, {205002, 1}, {205005, 1}, {205006, 1}, {205013, 1}}},
    {{5, 5, 6}, {{205001, 2}, {205002, 1}, {205007, 1}, {205008, 1}, {205014, 1}}},
    {{6, 6, 6}, {{205001, 2}, {205002, 1}, {205009, 1}, {205010, 1}, {205015, 1}}},
    {{7, 7, 7}, {{205001, 2}, {205002, 1}, {205011, 1}, {205012, 1}, {205016, 1}}},
    {{8, 8, 8}, {{205001, 3}, {205002, 1}, {205017, 1}, {205020, 1}, {205016, 1}}},
    {{8, 9, 9}, {{205001, 4}, {205002, 1}, {205018, 1}, {205021, 1}, {205016, 1}}},
    {{9, 9, 10}, {{205001, 5}, {205002, 1}, {205019, 1}, {205022, 1}, {205016, 1}}},
    {{10, 10, 11}, {{205001, 4}, {205002, 2}, {205023, 1}, {205024, 1}, {205016, 1}}},
    {{12, 12, 13}, {{205001, 8}, {205002, 2}, {205023, 1}, {205025, 1}, {205016, 1}}},
    {{13, 13, 14}, {{205001, 8}, {205002, 4}, {205023, 1}, {205026, 1}, {205016, 1}}},
};

// The list holding the one row of a difficulty and floor key; nothing outside the table.
Value dream_drop() {
  return fn([](Finite difficult, Finite bossIndex) -> std::optional<Value> {
    const DreamDrops* d = nth(std::span<const DreamDrops>(kDream), difficult);
    if (!d) return std::nullopt;
    for (std::size_t floor = 0; floor < kFloorKeys.size(); ++floor) {
      if (kFloorKeys[floor] != bossIndex) continue;
      if (floor == d->common.size()) return list(drop_row_runs(d->last));
      const Run common[] = {{kDreamCommonSet, d->common[floor]}};
      return list(drop_row_runs(common));
    }
    return std::nullopt;
  });
}

// ---- Plot dungeon ----

// Stages 1 to 8 are bosses 101 to 108; each row begins with a set of that stage's own.
constexpr double kFirstStageBoss = 101;
const std::vector<int> kStageRows[] = {
    {203017, 203002, 203003, 203007},
    {203018, 203002, 203004, 203008, 203011},
    {203019, 203002, 203005, 203009, 203012},
    {203020, 203002, 203006, 203010, 203013},
    {203021, 203002, 203006, 203010, 203014},
    {203022, 203025, 203006, 203010, 203015},
    {203023, 203026, 203016, 203006, 203010, 203015},
    {203024, 203027, 203028, 203006, 203010, 203015},
};

// The stage alone chooses the row: the players' levels play no part.
Value stage_drop() {
  return fn([](Value, Value doInfo) -> std::optional<Value> {
    auto boss = boss_index(doInfo);
    if (!boss) return std::nullopt;
    const std::vector<int>* row = nth(std::span<const std::vector<int>>(kStageRows), *boss - kFirstStageBoss + 1);
    if (!row) return std::nullopt;
    return list(drop_row(*row));
  });
}

}  // namespace

void add_xuyumengjing(Table& t) {
  // Both dungeons' monsters pay on the same line.
  Value monster_exp = exp_linear(1, 11);
  add_entry(t, "xuyumengjing", rec({{kind::dropByDifficult, dream_drop()}}));
  add_entry(t, "xuyumengjing_monsterexp", rec({{kind::expformulas, monster_exp}}));
  add_entry(t, "plotDungeon", rec({{kind::dropnormal, stage_drop()}}));
  add_entry(t, "plotDungeon_monsterexp", rec({{kind::expformulas, monster_exp}}));
}

}  // namespace gc::cfg::raid

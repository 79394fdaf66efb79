// The silver treasure cave (`yinbi`) and the demon-horde cave (`wanmobaoku`): driven by a difficulty
// number 1 to 3 (and, in the demon-horde cave, a boss number 1 to 9) instead of a level; they
// scale nothing and only name monsters, experience and drop rows.
#include <array>
#include <cmath>

#include "config/local_cfg/table_manual_common/raidformulas/families.h"
#include "config/local_cfg/table_manual_common/raidformulas/machinery.h"

namespace gc::cfg::raid {

namespace {

// A one-row drop of up to four runs of ids (unused runs count 0 and add nothing).
using Runs = std::array<Run, 4>;

Value runs_list(const Runs& runs) { return list(drop_row_runs(runs)); }

// ---- Silver treasure cave, by difficulty 1 to 3 ----

constexpr Runs kSilverRows[] = {
    {{{11401, 3}, {11402, 6}}},
    {{{11403, 3}, {11404, 6}}},
    {{{11405, 3}, {11406, 6}}},
};
constexpr int kSilverMonsterBase = 243010000;  // difficulty d places 24301000d

Value silver_drops() {
  return fn([](Finite difficult) -> std::optional<Value> {
    const Runs* runs = nth<Runs>(kSilverRows, difficult);
    if (!runs) return std::nullopt;
    return runs_list(*runs);
  });
}

Value silver_monster() {
  return fn([](Finite index) -> std::optional<double> {
    if (!nth<Runs>(kSilverRows, index)) return std::nullopt;
    return kSilverMonsterBase + index;
  });
}

// ---- Demon-horde cave, by difficulty 1 to 3, then boss 1 to 9 ----

// All nine bosses of a difficulty pay the same row: twice its half.
constexpr Runs kHordeRows[] = {
    {{{11411, 2}, {11412, 1}, {11411, 2}, {11412, 1}}},
    {{{11411, 4}, {11412, 1}, {11411, 4}, {11412, 1}}},
    {{{11411, 6}, {11412, 1}, {11411, 6}, {11412, 1}}},
};
constexpr int kHordeBosses = 9;
constexpr int kHordeMonsterBase = 241010000;  // index i, boss b places 24101i00b

bool is_horde_boss(double bossIndex) {
  return bossIndex >= 1 && bossIndex <= kHordeBosses && bossIndex == std::floor(bossIndex);
}

Value horde_drops() {
  return fn([](Finite difficult, Finite bossIndex) -> std::optional<Value> {
    const Runs* runs = nth<Runs>(kHordeRows, difficult);
    if (!runs || !is_horde_boss(bossIndex)) return std::nullopt;
    return runs_list(*runs);
  });
}

Value horde_monster() {
  return fn([](Finite index, Finite bossIndex) -> std::optional<double> {
    if (!nth<Runs>(kHordeRows, index) || !is_horde_boss(bossIndex)) return std::nullopt;
    return kHordeMonsterBase + index * 1000 + bossIndex;
  });
}

}  // namespace

void add_yinbi(Table& t) {
  add_entry(t, "yinbi",
            rec({{kind::dropByDifficult, silver_drops()},
                 {kind::expByDifficult, exp_by_difficulty({27, 31, 34})},
                 {kind::monsterIDs, silver_monster()}}));
  add_entry(t, "wanmobaoku",
            rec({{kind::monsterIDs, horde_monster()},
                 {kind::expByDifficult, exp_by_difficulty({56, 88, 108})},
                 {kind::dropByDifficult, horde_drops()}}));
}

}  // namespace gc::cfg::raid

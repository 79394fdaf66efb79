// The stone array (`xingluoqizhen`, experience under the stem `shanggushizhen`) and the desire realm
// (`yujiefuben_easy`, `_normal`, `_hard`, with ordinary-monster drops and experience shared by all
// three difficulties). Both scale by the five-level band over the five-level set, each with its own
// life list, and give the monster its level cut down to a multiple of 5.
#include <algorithm>
#include <array>
#include <cmath>

#include "config/local_cfg/table_manual_common/raidformulas/families.h"
#include "config/local_cfg/table_manual_common/raidformulas/machinery.h"

namespace gc::cfg::raid {

namespace {

constexpr std::array<double, 16> kStoneLife{0,    0.21,  0.41,  0.76,  1.3,   1.9,   2.86,  4.48,
                                            7.68, 10.43, 15.96, 20.01, 24.01, 28.01, 33.01, 38.01};
constexpr std::array<double, 16> kDesireLife{0,    0.21,  0.41,  0.86, 1.68, 2.45, 3.89, 6.78,
                                             8.54, 10.74, 12.77, 16,   19,   22,   25,   29};

Value five_formulas(std::span<const double> life) {
  return fn([set = five_level.with_life(life)](Finite level) -> std::optional<Value> {
    auto band = five_band(level, 16);
    if (!band) return std::nullopt;
    return coefficient_table(set.at(band->index), band->r);
  });
}

// Both dungeons have one boss.
constexpr double kBoss = 1;

// ---- Stone array: one band whatever the roles ----

constexpr Run kStoneBossRow[] = {{11102, 6}, {11103, 3}, {11104, 1}};
constexpr int kStoneMonsterRow[] = {11102};

Value stone_drop_order() {
  return fn([](Value awardRoles, Value doInfo) -> std::optional<Value> {
    average_award_level(awardRoles);  // asked as for every band; the single band holds whatever it is
    if (boss_index(doInfo) != kBoss) return std::nullopt;
    return list(drop_row_runs(kStoneBossRow));
  });
}

Value stone_drop_normal() {
  return fn([](Value awardRoles) {
    average_award_level(awardRoles);
    return row_list(kStoneMonsterRow);
  });
}

// ---- Desire realm: bands of 20 levels, below 60 the low row, from 60 up to 160 the high row ----

// The high row raises each 110xx set by 10 and pays 10006 for 10005.
constexpr int kEasyLow[] = {11001, 11002, 11003, 10005, 10005};
constexpr int kEasyHigh[] = {11011, 11012, 11013, 10006, 10006};
constexpr int kNormalLow[] = {11001, 11001, 11002, 11004, 11005, 10005, 10005};
constexpr int kNormalHigh[] = {11011, 11011, 11012, 11014, 11015, 10006, 10006};
constexpr int kHardLow[] = {11001, 11001, 11002, 11004, 11005, 11006, 10005, 10005};
constexpr int kHardHigh[] = {11011, 11011, 11012, 11014, 11015, 11016, 10006, 10006};

using BossDrops = std::array<BandRows, 2>;
constexpr BossDrops boss_drops(std::span<const int> low, std::span<const int> high) {
  return {{{0, 2, low, 3}, {3, 7, high, 3}}};
}
constexpr BossDrops kEasyDrops = boss_drops(kEasyLow, kEasyHigh);
constexpr BossDrops kNormalDrops = boss_drops(kNormalLow, kNormalHigh);
constexpr BossDrops kHardDrops = boss_drops(kHardLow, kHardHigh);

constexpr double kDesireAwardWidth = 20;

Value desire_drop_order(const BossDrops& drops) {
  return fn([&drops](Value awardRoles, Value doInfo) -> std::optional<Value> {
    auto band = award_band(awardRoles, kDesireAwardWidth);
    if (!band || boss_index(doInfo) != kBoss) return std::nullopt;
    return rows_for_band(drops, *band);
  });
}

constexpr int kDesireMonsterRow[] = {10008};

// The bounded line max(level − 8, 0).
Value desire_exp() {
  return fn([](Finite level) { return std::max(level - 8, 0.0); });
}

}  // namespace

void add_xingluoqizhen(Table& t) {
  add_entry(t, "xingluoqizhen",
            rec({{kind::formulas, five_formulas(kStoneLife)},
                 {kind::dropOrder, stone_drop_order()},
                 {kind::dropnormal, stone_drop_normal()}}));
  add_entry(t, "shanggushizhenmonsterexp", rec({{kind::expformulas, exp_linear(1, 11)}}));
  add_entry(t, "shanggushizhenbossexp", rec({{kind::expformulas, exp_linear(12, 11)}}));

  // The three difficulties scale alike and differ in their boss rows.
  Value formulas = five_formulas(kDesireLife);
  add_entry(t, "yujiefuben_easy", rec({{kind::formulas, formulas}, {kind::dropOrder, desire_drop_order(kEasyDrops)}}));
  add_entry(t, "yujiefuben_normal",
            rec({{kind::formulas, formulas}, {kind::dropOrder, desire_drop_order(kNormalDrops)}}));
  add_entry(t, "yujiefuben_hard", rec({{kind::formulas, formulas}, {kind::dropOrder, desire_drop_order(kHardDrops)}}));
  add_entry(t, "yujiefuben_monster_drop",
            rec({{kind::dropnormal, fn([](Value) { return row_list(kDesireMonsterRow); })}}));
  add_entry(t, "yujiefuben_exp", rec({{kind::expformulas, desire_exp()}}));
}

}  // namespace gc::cfg::raid

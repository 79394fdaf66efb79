// The many-player fights: the territory fight (`territoryFight`), the PVP battlefield (`battleWar`,
// with its buffs and its preparation area `battleWarZhunbei`) and the God-slaying battle (`pveboss`,
// `shishenzhizhan`). All scale by the five-level band over the strong five-level set.
#include <cmath>
#include <optional>
#include <span>

#include "config/local_cfg/table_manual_common/raidformulas/families.h"
#include "config/local_cfg/table_manual_common/raidformulas/machinery.h"

namespace gc::cfg::raid {

namespace {

// Life is the monster's HP multiplier times the band's value; each attack member takes half the
// attack value; "level" is the level cut down to a multiple of 5.
Value fight_table(const CoefficientSet& set, const FiveBand& band, double hp_multiplier) {
  Attrs a = set.at(band.index);
  a.life = hp_multiplier * a.life;
  a.max_attack = a.min_attack = 0.5 * a.max_attack;
  return coefficient_table(a, band.r);
}

// The monsters a fight places by slot number, with their HP multipliers.
struct Slot {
  double slot, hp;
};
constexpr Slot kTerritorySlots[] = {{10, 90}, {20, 90}, {11, 36}, {12, 36}, {21, 36}, {22, 36}};
constexpr Slot kBattleSlots[] = {{10, 45}, {20, 45}, {30, 18}};  // the two bases, the middle pillar

std::optional<double> slot_hp(std::span<const Slot> slots, double slot) {
  for (const Slot& s : slots)
    if (s.slot == slot) return s.hp;
  return std::nullopt;
}

// The battlefield's grade factor: the factor of the first step whose upper bound (excluded) lies
// above the average grade, testing from the lowest up; 35 from 3,000,000 on.
struct GradeStep {
  double below, factor;
};
constexpr GradeStep kGradeSteps[] = {
    {400000, 1},   {600000, 2.8},   {800000, 6},   {1000000, 12.5}, {1200000, 14}, {1400000, 16}, {1600000, 18},
    {1800000, 20}, {2000000, 22.5}, {2200000, 25}, {2400000, 27},   {2600000, 29}, {2800000, 31}, {3000000, 33},
};
constexpr double kTopGradeFactor = 35;

std::optional<double> grade_factor(double grade) {
  if (std::isnan(grade)) return std::nullopt;
  for (const GradeStep& s : kGradeSteps)
    if (grade < s.below) return s.factor;
  return kTopGradeFactor;
}

// The battlefield's buffs by average grade, minGrade <= grade < maxGrade; the last band also serves
// every grade no band holds.
struct BuffBand {
  double minGrade, maxGrade;
  int buff;
};
constexpr BuffBand kBuffBands[] = {
    {800000, 9990000, 12110004},
    {600000, 800000, 12110003},
    {400000, 600000, 12110002},
    {0, 400000, 12110001},
};

Value territory_formulas() {
  return fn([](Finite slot, Finite level) -> std::optional<Value> {
    auto band = five_band(level, 16);
    if (!band) return std::nullopt;
    auto hp = slot_hp(kTerritorySlots, slot);
    if (!hp) return std::nullopt;
    return fight_table(strong_five, *band, *hp);
  });
}

Value battle_formulas() {
  return fn([](Finite slot, Finite level, double averageGrade) -> std::optional<Value> {
    auto band = five_band(level, 16);
    auto factor = grade_factor(averageGrade);
    if (!band || !factor) return std::nullopt;
    auto hp = slot_hp(kBattleSlots, slot);
    if (!hp) return std::nullopt;
    return fight_table(strong_five, *band, *hp * *factor);
  });
}

Value battle_buffs() {
  return fn([](double averageGrade) {
    const BuffBand* held = &kBuffBands[std::size(kBuffBands) - 1];
    for (const BuffBand& b : kBuffBands)
      if (b.minGrade <= averageGrade && averageGrade < b.maxGrade) {
        held = &b;
        break;
      }
    return list(held->buff);
  });
}

constexpr double kGodSlayingHp = 90;

Value god_slaying_formulas() {
  return fn([](Finite level) -> std::optional<Value> {
    auto band = five_band(level, 37);
    if (!band) return std::nullopt;
    return fight_table(strong_five_long, *band, kGodSlayingHp);
  });
}

// Monsters to spawn: roleCount + floor(sqrt(roleCount - 1)). No count below one role.
Value god_slaying_count() {
  return fn([](Finite roleCount) -> std::optional<double> {
    if (!(roleCount >= 1)) return std::nullopt;
    return roleCount + std::floor(std::sqrt(roleCount - 1));
  });
}

}  // namespace

void add_territoryfight(Table& t) {
  add_entry(t, "territoryFight", rec({{kind::formulas, territory_formulas()}}));
  add_entry(t, "battleWar", rec({{kind::formulas, battle_formulas()}, {kind::raidBuffs, battle_buffs()}}));
  add_entry(t, "battleWarZhunbei", rec({{kind::expformulas, exp_linear(1, 11)}}));
  add_entry(t, "pveboss", rec({{kind::formulas, god_slaying_formulas()}}));
  add_entry(t, "shishenzhizhan", rec({{kind::formulas, god_slaying_count()}}));
}

}  // namespace gc::cfg::raid

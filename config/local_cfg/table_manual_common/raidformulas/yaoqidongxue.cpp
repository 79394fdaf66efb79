// The two demon caves. The demon-aura cave (`yaoqidongxue`) scales its monsters by grade tier and
// puts them 50 levels above the level passed. The manor's demon cave, an event the manor's travel
// can lead to, scales its boss (`xianfuyaodong`, 20 levels above) by grade tier and its minions
// (`xianfuyaodong_monster`) by twenty-level band, both stronger in life the more roles are inside;
// its kills pay by the level of the first role that entered (`xiulian_exp`, `xiulian_minexp` for
// a token amount). No entry here chooses drops.
#include <array>
#include <optional>

#include "config/local_cfg/table_manual_common/raidformulas/families.h"
#include "config/local_cfg/table_manual_common/raidformulas/machinery.h"

namespace gc::cfg::raid {

namespace {

constexpr double kCaveRaise = 50;
constexpr double kBossRaise = 20;
// Life factors for one, two, three or more roles.
constexpr std::array<double, 3> kBossFactors{1, 1.2, 1.5};
constexpr std::array<double, 3> kMinionFactors{1, 1.5, 2};
constexpr int kMinionCap = 40;

constexpr double kXiulianBase = 596250;
constexpr double kXiulianTokenBase = 1236;

// The tier's coefficients, life × factor, at the raised level.
std::optional<Value> tier_table(double level, double life_factor, double raise) {
  auto tier = grade_tier(level);
  if (!tier) return std::nullopt;
  Attrs a = grade_tier_set.at(*tier);
  a.life = a.life * life_factor;
  return coefficient_table(a, level + raise);
}

Value cave_formulas() {
  return fn([](Finite level) { return tier_table(level, 1, kCaveRaise); });
}

Value boss_formulas() {
  return fn([](Finite level, Finite roleCounts) -> std::optional<Value> {
    auto factor = role_step_factor(roleCounts, kBossFactors);
    if (!factor) return std::nullopt;
    return tier_table(level, *factor, kBossRaise);
  });
}

Value minion_formulas() {
  return fn([](Finite level, Finite roleCounts) -> std::optional<Value> {
    auto band = twenty_band(level, kMinionCap);
    auto factor = role_step_factor(roleCounts, kMinionFactors);
    if (!band || !factor) return std::nullopt;
    Attrs a = long_twenty_cut.at(*band);
    a.life = a.life * *factor;
    return coefficient_table(a, level);
  });
}

}  // namespace

void add_yaoqidongxue(Table& t) {
  add_entry(t, "yaoqidongxue", rec({{kind::formulas, cave_formulas()}}));
  add_entry(t, "xianfuyaodong", rec({{kind::formulas, boss_formulas()}}));
  add_entry(t, "xianfuyaodong_monster", rec({{kind::formulas, minion_formulas()}}));
  add_entry(t, "xiulian_exp", rec({{kind::expformulas, exp_by_ratio(kXiulianBase)}}));
  add_entry(t, "xiulian_minexp", rec({{kind::expformulas, exp_by_ratio(kXiulianTokenBase)}}));
}

}  // namespace gc::cfg::raid

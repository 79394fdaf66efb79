// The banquet (`picnic`), whose award grows with the role's VIP bonus and the blanket, and the
// fairyland (`yaochixianjing`), whose kills pay on a fixed base whatever the caller passes.
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <span>

#include "config/local_cfg/table_manual_common/raidformulas/families.h"
#include "config/local_cfg/table_manual_common/raidformulas/machinery.h"

namespace gc::cfg::raid {

namespace {

constexpr double kBanquetLevelCap = 900;
constexpr double kBanquetBase = 37101;
// Added rate by blanket level 0 to 3; the better blankets come in pairs.
constexpr std::array<double, 4> kBlanketBonus{0, 0, 1, 1};

constexpr double kFairylandBase = 26500;

// The VIP bonus and the blanket bonus add to each other; one floor, at the end. A blanket level
// the map does not hold pays nothing rather than a guess.
Value banquet_exp() {
  return fn([](Finite roleLevel, Finite vipRate, Finite blanketLevel) -> std::optional<double> {
    const double* bonus = nth(std::span<const double>(kBlanketBonus), blanketLevel + 1);
    auto ratio = exp_ratio(std::min(double(roleLevel), kBanquetLevelCap));
    if (!bonus || !ratio) return std::nullopt;
    return std::floor(*ratio * kBanquetBase * (1 + vipRate + *bonus));
  });
}

}  // namespace

void add_picnic(Table& t) {
  add_entry(t, "picnic", rec({{kind::expByBlanket, banquet_exp()}}));
  add_entry(t, "yaochixianjing", rec({{kind::expformulas, exp_by_ratio(kFairylandBase)}}));
}

}  // namespace gc::cfg::raid

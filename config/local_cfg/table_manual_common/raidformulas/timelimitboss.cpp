// The time-limited boss (`timeLimitBoss`), whose fourteen bosses come back with more life the faster
// their previous kill was, and the wedding feast: its monsters' and summoned monsters' experience
// and its scaling by level band and number of roles.
#include <cmath>
#include <optional>

#include "config/local_cfg/table_manual_common/raidformulas/families.h"
#include "config/local_cfg/table_manual_common/raidformulas/machinery.h"

namespace gc::cfg::raid {

namespace {

// ---- The time-limited boss ----

// First entry: 20000000 × 2.71828^(0.2624 × index), about × 1.3 a position.
double first_entry_life(double index) { return 20000000 * std::pow(2.71828, 0.2624 * index); }

// After a kill: A × 19.02796^(−0.001 × time) + B; the A term halves about every 235 seconds.
struct KillTimeLife {
  double a, b;
};
constexpr KillTimeLife kKillTimeLives[] = {
    {70000000, 12962020},    {90000000, 16793811},    {100000000, 30177708},  {200000000, 21188513},
    {200000000, 40913743},   {300000000, 45037289},   {300000000, 76887271},  {400000000, 95417544},
    {600000000, 110989404},  {700000000, 160587373},  {850000000, 220989446}, {1000000000, 308681536},
    {1200000000, 421662432}, {1500000000, 560387022},
};

// `time` is the previous kill's duration in seconds, 0 before any kill. A position without its
// own constants keeps the first-entry life whatever the time. The life is a figure, not a factor;
// one too large for a number (a position or a negative time far outside the game's) gives nothing.
Value boss_life() {
  return fn([](Finite time, Finite index) -> std::optional<Value> {
    const KillTimeLife* k = time == 0 ? nullptr : nth<KillTimeLife>(kKillTimeLives, index);
    double life = k ? k->a * std::pow(19.02796, -0.001 * time) + k->b : first_entry_life(index);
    if (!std::isfinite(life)) return std::nullopt;
    return life_table(life);
  });
}

// ---- The wedding feast ----

constexpr double kFeastExpBase = 1236;
constexpr double kSummonedExpBase = 12985;
constexpr int kFeastCap = 45;

// The long set by the twenty-level band, life / 6 × roleCounts (the count not clamped).
Value feast_formulas() {
  return fn([](Finite level, Finite roleCounts) -> std::optional<Value> {
    auto band = twenty_band(level, kFeastCap);
    if (!band) return std::nullopt;
    Attrs a = long_twenty.at(*band);
    a.life = a.life / 6 * roleCounts;
    return coefficient_table(a, level);
  });
}

}  // namespace

void add_timelimitboss(Table& t) {
  add_entry(t, "timeLimitBoss", rec({{kind::formulas, boss_life()}}));
  add_entry(t, "weddingFeast_exp", rec({{kind::expformulas, exp_by_ratio(kFeastExpBase)}}));
  add_entry(t, "weddingFeast_calledmonster_exp", rec({{kind::expformulas, exp_by_ratio(kSummonedExpBase)}}));
  add_entry(t, "weddingFeast_level", rec({{kind::formulas, feast_formulas()}}));
}

}  // namespace gc::cfg::raid

// The alliance defence: the members hold off waves of monsters from the goddess, helped by two
// guards. Its keys begin with the raid's name: `defendGoddess` scales the monsters and pays normal
// monsters (once per wave) and bosses, `defendGoddess_expMonster` pays experience monsters, and
// `defendGoddess_guard` gives the two guards their attack. Every scale goes by the alliance's
// highest role level.
#include <optional>

#include "config/local_cfg/table_manual_common/raidformulas/families.h"
#include "config/local_cfg/table_manual_common/raidformulas/machinery.h"

namespace gc::cfg::raid {

namespace {

constexpr int kMonsterCap = 45;
// The guards stop growing at band 40 (780 and above) while the monsters go on to band 45.
constexpr int kGuardCap = 40;

// Max attack alone: the guards keep every other attribute of their own.
Value guard_attack() {
  return fn([](Finite level) -> std::optional<Value> {
    auto band = twenty_band(level, kGuardCap);
    if (!band) return std::nullopt;
    return max_attack_table(long_twenty_cut.at(*band).max_attack, level);
  });
}

}  // namespace

void add_defendgoddess(Table& t) {
  // One rule for every kind of kill: the runtime tells them apart by the entry and the base it passes.
  Value kill_exp = exp_by_ratio();
  add_entry(t, "defendGoddess",
            rec({{kind::floorFormulas, twenty_formulas(long_twenty, kMonsterCap)}, {kind::expformulas, kill_exp}}));
  add_entry(t, "defendGoddess_expMonster", rec({{kind::expformulas, kill_exp}}));
  add_entry(t, "defendGoddess_guard", rec({{kind::floorFormulas, guard_attack()}}));
}

}  // namespace gc::cfg::raid

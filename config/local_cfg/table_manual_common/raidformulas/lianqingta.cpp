// The two towers, the love-refining tower (`lianqingta`, 500 floors) and the space tower
// (`kongjianzhita`, 1000 floors): monsters scaled by the floor reached through the floor curve, the
// same on floors 1 to 500. Neither pays experience or chooses drops here.
#include "config/local_cfg/table_manual_common/raidformulas/families.h"
#include "config/local_cfg/table_manual_common/raidformulas/machinery.h"

namespace gc::cfg::raid {

namespace {

// Hit and dodge are 1 on every floor, crit and crit resistance 0; the level comes back as given.
Value tower_formulas(double top_floor) {
  return fn([top_floor](Finite floor, Finite param1) -> std::optional<Value> {
    auto terms = floor_curve(floor, top_floor);
    if (!terms) return std::nullopt;
    Attrs a;
    a.life = terms->life;
    a.max_attack = a.min_attack = terms->attack;
    a.defence = terms->defence;
    a.hit = a.dodge = 1;
    return coefficient_table(a, param1);
  });
}

}  // namespace

void add_lianqingta(Table& t) {
  add_entry(t, "lianqingta", rec({{kind::floorFormulas, tower_formulas(500)}}));
  add_entry(t, "kongjianzhita", rec({{kind::floorFormulas, tower_formulas(1000)}}));
}

}  // namespace gc::cfg::raid

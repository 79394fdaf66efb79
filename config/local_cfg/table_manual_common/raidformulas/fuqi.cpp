// The couple dungeon (`fuqi`) and the element invasion (`yuansuruqin`, with its two experience
// companions). Both scale their monsters alike, by the twenty-level band over the long set; only the
// invasion pays, and its ordinary monsters drop nothing.
#include "config/local_cfg/table_manual_common/raidformulas/families.h"
#include "config/local_cfg/table_manual_common/raidformulas/machinery.h"

namespace gc::cfg::raid {

namespace {

// One empty row, whoever is rewarded: the runtime pays nothing but still gets a drop list.
Value no_drop() {
  return fn([]() { return row_list({}); });
}

}  // namespace

void add_fuqi(Table& t) {
  Value formulas = twenty_formulas(long_twenty, 45);
  add_entry(t, "fuqi", rec({{kind::formulas, formulas}}));
  add_entry(t, "yuansuruqin", rec({{kind::formulas, formulas}, {kind::dropnormal, no_drop()}}));
  // Monsters and bosses alike: exp-ratio experience on the base the caller gives.
  Value exp = exp_by_ratio();
  add_entry(t, "yuansuruqin_monsterexp", rec({{kind::expformulas, exp}}));
  add_entry(t, "yuansuruqin_bossexp", rec({{kind::expformulas, exp}}));
}

}  // namespace gc::cfg::raid

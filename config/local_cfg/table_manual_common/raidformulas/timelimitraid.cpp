// The demon-king invasion (`timelimitraid`) and the crystal contest (`crystalWarRaid`): monsters
// scaled by the twenty-level band of their level. The invasion keeps no rank bands or drops of its
// own: its reward tier is the one its dynamic activity gives for a damage rank.
#include "config/local_cfg/table_manual_common/raidformulas/families.h"
#include "config/local_cfg/table_manual_common/raidformulas/machinery.h"
#include "config/shared/enums.h"
#include "runtime/env.h"

namespace gc::cfg::raid {

namespace {

// Asks the dynamic-activity manager afresh on every call, so a change of the configured invasion
// counts from the next call; whether the activity is running does not matter.
Value invasion_tier() {
  return fn([](Value orderIndex) -> Values {
    Value activity =
        call_method(rt::g_global().get("m_DAMgr"), "getActivityConfig", DYNAMIC_ACTIVITY::limitBossRaid).first();
    Value orderFun = activity.get("serverCfg").get("orderFun");
    if (!orderFun.is_function()) return {};
    return orderFun(orderIndex);
  });
}

}  // namespace

void add_timelimitraid(Table& t) {
  add_entry(t, "timelimitraid",
            rec({{kind::formulas, twenty_formulas(long_twenty, 45)}, {kind::dropOrderFunction, invasion_tier()}}));
  // The contest's own life list is the heavy set's; its attacks, defence and hit family the light set's.
  add_entry(t, "crystalWarRaid",
            rec({{kind::formulas, twenty_formulas(light_twenty.with_life(heavy_twenty.life), 25)}}));
}

}  // namespace gc::cfg::raid

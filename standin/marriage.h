// The marriage services of the stand-in runtime, as the couple activities reach them:
//
//   the player               getMarryMonsterLimitTimes(), getMarryRunLoopLimitTimes()
//   g_macro                  getDefaultMaxValue(value id): the default maximum of a role value
//   g_global.m_tableMgr      m_flower.m_table.dayPartnerFlower: the daily flower limit toward the partner
//
// World sections: "marriage" {marryMonsterLimitTimes, marryRunLoopLimitTimes, dayPartnerFlower}
// (numbers; an absent limit answers 0, an absent flower limit is absent) and "defaultMaxValues"
// (valueIDList member or number to the default maximum; an id not given answers nothing).
#pragma once

#include "core/value.h"

namespace gc::rt {

class StandIn;

namespace marriage {

// The player's daily limits of the couple hunt and the couple task loop.
void set_monster_limit(StandIn& s, double limit);
void set_run_loop_limit(StandIn& s, double limit);
// The flower table's daily limit toward the partner; nil removes it.
void set_partner_flower_limit(StandIn& s, Value limit);
// What g_macro:getDefaultMaxValue answers for a value id; nil removes it.
void set_default_max(StandIn& s, double value_id, Value max);

}  // namespace marriage

}  // namespace gc::rt

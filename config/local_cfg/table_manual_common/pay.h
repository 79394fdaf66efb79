// The VIP table: the privilege rights of each VIP state (VIP level 0, the trial VIP, levels 1 to
// 20), the buff of each level, the trial VIP's timings, and the gift packs and weekly free boxes
// per VIP level.
#pragma once

#include "core/value.h"

namespace gc::cfg {

// Builds fresh tables and returns, in this order:
//   rules  {defaultRights, tempVipRights, vipLevelRights, VIP_LEVEL_BUFF, VIP_LEVEL_EXP, tempVip...}
//   gifts  "default" → VIP level → {vipItems, weekFreeBox}
// The role's VIP part (the stand-in's m_newVip) picks the rights set in force from the rules.
Values Table_LoadPay();

}  // namespace gc::cfg

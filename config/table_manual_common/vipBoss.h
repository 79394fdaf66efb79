// The VIP boss table: bosses open by role level and VIP level, boss N in dungeon vipbossraid<N>.
#pragma once

#include "core/value.h"

namespace gc::cfg {

Values TableCommon_LoadVipBoss();

}  // namespace gc::cfg

// The season pass table: the pass screen's tabs, the feature switch, the start day counted from a
// role's creation, the pass's mails and marquee, and the pass activities with their display and season
// tasks. It holds no function: the runtime keeps each role's pass state.
#pragma once

#include "core/build.h"

namespace gc::cfg {

Values TableCommon_Passport();

}  // namespace gc::cfg

// The dynamic activity table: the region's dated operational activities (cumulative recharge, the
// demon-king invasion, limited-time gifts, the entrance icon, the monster siege, double drops, ...),
// each an entry with its window, its start day counted from the server's opening day, a client part
// sent whole to the client and, where the type needs one, a server part.
#pragma once

#include "core/value.h"

namespace gc::cfg {

// Builds fresh tables and returns, in this order:
//   allConfig  "default" → dynamic activity id → entry
//   appendCfg  dynamic activity type → the client's display records of that type
//   itemCfg    dynamic activity type → type id → whole number
Values TableCommon_LoadDynamicActivity();

namespace da {
// The entries of allConfig's "default", by dynamic activity id.
Value entries();
}  // namespace da

}  // namespace gc::cfg

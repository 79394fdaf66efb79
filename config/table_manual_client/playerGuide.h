// table_manual_client/playerGuide: the tutorial guide table, which screen elements a running guide
// marks and the tests that say when.
#pragma once

#include "core/value.h"

namespace gc::cfg {

// The guide table: nodeEffectIDs, nodeList, guideList.
Values Table_LoadPlayerGuide();

}  // namespace gc::cfg

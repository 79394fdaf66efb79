// table_manual_client/upgradeHome: the main screen's become-stronger list, the ways to grow
// stronger with when to show each and where it goes.
#pragma once

#include "core/value.h"

namespace gc::cfg {

// The become-stronger list: 38 entries {name, remindName or canShowFunc, doFunc}, in display order.
Values Table_LoadUpgradeHome();

}  // namespace gc::cfg

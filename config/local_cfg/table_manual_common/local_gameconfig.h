// The region's own game settings.
#pragma once

#include "core/build.h"

namespace gc::cfg {

Values TableCommon_LoadLocalGameConfig();

// A role may be deleted only when the count is greater than the table's delRoleCount.
bool may_delete_role(const Value& settings, double count);

}  // namespace gc::cfg

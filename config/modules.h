// The loaders of the configuration modules (each defined in the file at its module path) and the
// small rules that read their tables.
#pragma once

#include "core/build.h"
#include "config/table_auto/channelToArea.h"

namespace gc::cfg {

// table_auto/
Values TableAuto_LoaddevelopSurfaceFactor();
Values TableAuto_LoaditemcardWashMaterial();
Values TableAuto_LoadrotaryDetail();
Values TableAuto_LoadsoulCardDetail();

// local_cfg/table_manual_common/
Values TableCommon_LoadLocalGameConfig();
// A role may be deleted only when the count is greater than the table's delRoleCount.
bool may_delete_role(const Value& settings, double count);

}  // namespace gc::cfg

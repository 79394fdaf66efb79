// The enumerations as every module writes them: a family of g_macro or g_client_macro by its own name
// (DEVELOP_TYPE::mounts for g_macro.DEVELOP_TYPE.mounts), every other enumeration by its name
// (valueIDList::yuanbao, RAID_TYPE::prepve, MSG_CG::FACTION_UPGRADE). No module declares an alias of its own.
#pragma once

#include "runtime/enums.h"

namespace gc::cfg {

using namespace g_macro;
using namespace g_client_macro;

}  // namespace gc::cfg

// The skill table: one row per skill and grade, keyed by its skill id in `typeID`.
#pragma once

#include "core/value.h"

namespace gc::cfg {

Values TableCommon_LoadSkill();

}  // namespace gc::cfg

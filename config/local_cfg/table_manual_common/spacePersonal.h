// The personal-space table: the topics the space offers and the tags a player picks to describe
// themselves, with the most tags one player may pick.
#pragma once

#include "core/build.h"

namespace gc::cfg {

// {maxFlagCount, topic, flagList}.
Values TableCommon_LoadSpacePersonal();

// Whether a pick of `count` tags is within the table's maxFlagCount (false when the table gives none).
bool may_pick_flags(const Value& space, double count);

}  // namespace gc::cfg

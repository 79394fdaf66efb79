// The dungeon formula table: for every dungeon, raid and combat activity, how its monsters scale,
// what its kills pay in experience and drops, and which monsters it places.
#pragma once

#include "core/value.h"

namespace gc::cfg {

// Builds every formula entry afresh and returns the table, keyed by formula key.
Values TableCommon_LoadRaidFormulas();

}  // namespace gc::cfg

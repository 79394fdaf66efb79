// The schedule table: the named expressions of the game's refreshes and timed features, read in the
// region's local time (its shapes are read by config/shared/schedule_shapes.h).
#pragma once

#include "core/build.h"

namespace gc::cfg {

Values TableServer_Time();

}  // namespace gc::cfg

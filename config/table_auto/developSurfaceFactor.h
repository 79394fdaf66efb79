// The develop surfaces' factors: rows {id, attrRate, skillRate, speed}.
#pragma once

#include "core/build.h"

namespace gc::cfg {

Values TableAuto_LoaddevelopSurfaceFactor();

}  // namespace gc::cfg

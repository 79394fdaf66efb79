// The wash material an item card of each grade costs.
#pragma once

#include "core/build.h"

namespace gc::cfg {

Values TableAuto_LoaditemcardWashMaterial();

}  // namespace gc::cfg

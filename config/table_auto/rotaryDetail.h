// The lucky wheel's settings.
#pragma once

#include "core/build.h"

namespace gc::cfg {

Values TableAuto_LoadrotaryDetail();

}  // namespace gc::cfg

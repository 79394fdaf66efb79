// The soul cards' settings.
#pragma once

#include "core/build.h"

namespace gc::cfg {

Values TableAuto_LoadsoulCardDetail();

}  // namespace gc::cfg

// The returning player's awards for activity points reached, by channel.
#pragma once

#include "core/build.h"

namespace gc::cfg {

// Rows {channel, limitActive, award}, ascending limitActive.
Values TableAuto_LoadreturnActiveAward();

}  // namespace gc::cfg

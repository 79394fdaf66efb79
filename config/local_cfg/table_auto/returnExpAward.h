// The returning player's experience claim and purchase rule, by channel.
#pragma once

#include "core/build.h"

namespace gc::cfg {

// One row {channel, openDay, offlineDay, cost, getBase, buyBase, buyLimitLevel, buyMaxCount, wenhao}.
Values TableAuto_LoadreturnExpAward();

}  // namespace gc::cfg

// The returning player's award row for each day of the comeback, by channel.
#pragma once

#include "core/build.h"

namespace gc::cfg {

// Rows {channel, day, minLevel, maxLevel, award}, days 1 to 7.
Values TableAuto_LoadreturnItemAward();

// The daily item row of a return day for a role level: the first row with that day whose band
// (both ends included) holds the level; nil when none does.
Value return_item_row(const Value& rows, double day, double level);

}  // namespace gc::cfg

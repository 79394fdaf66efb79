// The returning-player tables: awards for activity points reached, the experience claim and purchase
// rule, and one award row per day of the comeback. Every row names the channel it serves.
#pragma once

#include <string_view>

#include "core/build.h"

namespace gc::cfg {

// Rows {channel, limitActive, award}, ascending limitActive.
Values TableAuto_LoadreturnActiveAward();
// One row {channel, openDay, offlineDay, cost, getBase, buyBase, buyLimitLevel, buyMaxCount, wenhao}.
Values TableAuto_LoadreturnExpAward();
// Rows {channel, day, minLevel, maxLevel, award}, days 1 to 7.
Values TableAuto_LoadreturnItemAward();

// The rows that serve a channel: a fresh list of the rows whose channel is `channel`, else of those
// with "default" (empty when neither exists or `rows` is no list).
Value rows_for_channel(const Value& rows, std::string_view channel);

// The daily item row of a return day for a role level: the first row with that day whose band
// (both ends included) holds the level; nil when none does.
Value return_item_row(const Value& rows, double day, double level);

}  // namespace gc::cfg

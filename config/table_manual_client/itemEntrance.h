// table_manual_client/itemEntrance: where an item or a value comes from (the entrance records of
// its sources), and how the client sends the player there.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "core/value.h"

namespace gc::cfg {

// The item source table: entrance, levelToFrom, onlyTipIDs, specialItem, breadID.
Values Table_LoadItemEntrance();

// The level source band of a value in force at a player level: the last band of
// levelToFrom[value_id] whose `level` is at most `level`; nil when there is none.
Value level_band(const Value& table, const Value& value_id, double level);

// The source rows of an item, in display order: the ids whose record has a name, ordered by
// activity sort class (a record without activityType counts as 0); one class keeps its order.
std::vector<double> source_order(const Value& table, std::span<const double> ids);

// Sends the player to an entrance record, as the client does: opens its screen with its pages,
// then runs its go action, or else performs the activity go of its entrance type. A record with
// alertBoxText goes only when `confirm` accepts that text. False when the record offers no go.
bool go_to_entrance(const Value& table, double id, const Value& go_params,
                    const std::function<bool(const Value& text)>& confirm = {});

}  // namespace gc::cfg

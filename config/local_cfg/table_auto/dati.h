// The quiz bank and the item-use map: exported rows without functions.
#pragma once

#include <optional>

#include "core/build.h"

namespace gc::cfg {

// Quiz rows {index, name, answers = {1..4 → text}}; index equals the row's position. The bank's
// convention: answer 1 is the right one, so the activity shows the four answers shuffled.
Values TableAuto_Loaddati();
inline constexpr int kQuizRightAnswer = 1;

// Item-use rows {typeID, useFunc}; a type id stands in at most one row.
Values TableAuto_Loaditemuse();

// The use function of an item type id; nothing when no row names it.
std::optional<int> use_func_of(const Value& rows, double typeID);

}  // namespace gc::cfg

// The item-use map: exported rows without functions.
#pragma once

#include <optional>

#include "core/build.h"

namespace gc::cfg {

// Item-use rows {typeID, useFunc}; a type id stands in at most one row.
Values TableAuto_Loaditemuse();

// The use function of an item type id; nothing when no row names it.
std::optional<int> use_func_of(const Value& rows, double typeID);

}  // namespace gc::cfg

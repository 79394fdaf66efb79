// Exp-ratio experience: the experience rule of the task tables and many dungeon entries, the
// experience ratio of the role's whole level (column 1 of the runtime's ratio table) times a base.
#pragma once

#include <optional>

#include "core/value.h"

namespace gc::cfg {

// The experience ratio of floor(level), column 1, from the table manager; nothing for a NaN level or
// a level the runtime gives no ratio for.
std::optional<double> exp_ratio(double level);
// Exp-ratio experience: floor(ratio of floor(level) × base).
std::optional<double> exp_ratio_exp(double level, double base);
// `f(level, ...)`: exp-ratio experience on a constant base; further arguments are not read.
Value exp_by_ratio(double base);

}  // namespace gc::cfg

// The horoscope rules: settings, crystal balls, shop, recipes, suits and the formulas the runtime's
// horoscope logic calls with a colour, a level and an attribute count.
#pragma once

#include "core/build.h"

namespace gc::cfg {

Values TableCommon_LoadHoroscope();

// The suit id whose closed band [min, max] holds the suit measure; nil when none does.
Value horoscope_suit_of(const Value& horoscope, double measure);

}  // namespace gc::cfg

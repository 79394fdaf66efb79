// The word filter's white words: texts to let pass (config/shared/word_filter.h matches them).
#pragma once

#include "core/build.h"

namespace gc::cfg {

// Rows {word}.
Values TableAuto_Loadwhite_words();

}  // namespace gc::cfg

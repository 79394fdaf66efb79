// The word filter's sensitive words: texts to catch (config/shared/word_filter.h matches them).
#pragma once

#include "core/build.h"

namespace gc::cfg {

// Rows {word, type[, nopy = 1]}: nopy 1 catches the word by its characters alone, never by pinyin.
Values TableAuto_Loadsensitive_words();

}  // namespace gc::cfg

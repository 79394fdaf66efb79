// The word filter's matching rule over its two lists, the sensitive words (texts to catch) and the
// white words (texts to let pass).
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/value.h"

namespace gc::cfg {

// The character-to-pinyin conversion (the runtime's); it must map a text to its pinyin spelling.
using ToPinyin = std::function<std::string(std::string_view)>;

// The positions (1-based, ascending) of the sensitive rows that catch `text`. A row is caught where
// the text holds its word, outside every stretch that is a white word; a row without nopy is also
// caught where the pinyin of the text's non-white stretches holds the word's pinyin (skipped when
// `to_pinyin` is empty). Latin letters are compared without regard to case. Plain substring search:
// no pattern is built from the data, and the time is bounded by the text's length times the lists'.
std::vector<std::size_t> caught_words(const Value& sensitive, const Value& white, std::string_view text,
                                      const ToPinyin& to_pinyin = {});

}  // namespace gc::cfg

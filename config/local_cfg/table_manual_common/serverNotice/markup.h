// Rich-text markup: display texts that carry their own styling. A text is made of runs and two
// kinds of element: <div attr=value ...>...</div>, a styled run that may nest, and
// <img src='path' layoutsizewidth=.. layoutsizeheight=.. contentwidth=.. contentheight=.. />, an
// inline picture. "<" always begins a tag; every other character, ">" included, is text. An
// unquoted value runs to the next blank or ">"; a div left open closes at the end of the text.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gc::cfg::markup {

// The div attributes a text can be styled with, in the order of `Style::values`.
inline constexpr std::array<std::string_view, 7> div_attributes{"fontsize", "fontcolor",  "underline",     "touchtag",
                                                                "iosurl",   "androidurl", "createMainNode"};

// The attributes in force at one place: each taken from the innermost enclosing div that names it.
// A value is shared by every place it covers, so deep nesting never copies a long value.
struct Style {
  std::array<std::shared_ptr<const std::string>, div_attributes.size()> values;  // null: not in force

  friend bool operator==(const Style& a, const Style& b);
};

// A stretch of text (or one picture) with the attributes in force for it; none for text outside every
// element.
struct Run {
  std::string text;                            // empty for a picture
  std::shared_ptr<const Style> style;          // shared by every run of one div; null outside every div
  std::map<std::string, std::string> picture;  // the img attributes; empty for text

  // The value in force for a div attribute, "" where none is.
  std::string attr(std::string_view name) const;
  bool styled() const;
};

// The runs of a markup text, in order; nullopt with a reason for a malformed tag, an unknown
// element or attribute, a value of the wrong form, a name given twice or a stray "</div>".
std::optional<std::vector<Run>> read(std::string_view text, std::string* error = nullptr);

// Colours "#RRGGBB" compare without regard to the case of their digits.
bool same_colour(std::string_view a, std::string_view b);

}  // namespace gc::cfg::markup

// Rich-text markup: display texts that carry their own styling. A text is made of runs and two
// kinds of element: <div attr=value ...>...</div>, a styled run that may nest, and
// <img src='path' layoutsizewidth=.. layoutsizeheight=.. contentwidth=.. contentheight=.. />, an
// inline picture. "<" always begins a tag; every other character, ">" included, is text. An
// unquoted value runs to the next blank or ">"; a div left open closes at the end of the text.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gc::cfg::markup {

// A stretch of text (or one picture) with the attributes in force for it: each of them taken from
// the innermost enclosing div that names it; none for text outside every element.
struct Run {
  std::string text;                            // empty for a picture
  std::map<std::string, std::string> attrs;    // fontsize, fontcolor, underline, touchtag, ...
  std::map<std::string, std::string> picture;  // the img attributes; empty for text

  std::string attr(std::string_view name) const {
    auto it = attrs.find(std::string(name));
    return it == attrs.end() ? std::string() : it->second;
  }
};

// The runs of a markup text, in order; nullopt with a reason for a malformed tag, an unknown
// element or attribute, a value of the wrong form, a name given twice or a stray "</div>".
std::optional<std::vector<Run>> read(std::string_view text, std::string* error = nullptr);

// Colours "#RRGGBB" compare without regard to the case of their digits.
bool same_colour(std::string_view a, std::string_view b);

}  // namespace gc::cfg::markup

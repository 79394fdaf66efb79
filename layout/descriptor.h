// The layout descriptor model: element name to element record, and the lookups the screen code uses.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace gc::layout {

// Every box is given on this design frame, origin top-left, y growing downwards.
inline constexpr int frame_width = 1136;
inline constexpr int frame_height = 640;

// The one font of every text element.
inline constexpr std::string_view house_font = "font/STYuanti-SC-Bold.ttf";

// The box in its stored order; it covers x left..left+width and y top..top+height.
struct Box {
  int top = 0, bottom = 0, left = 0, right = 0, width = 0, height = 0;
  friend bool operator==(const Box&, const Box&) = default;
};

struct Color {
  int r = 0, g = 0, b = 0;
  friend bool operator==(const Color&, const Color&) = default;
};

enum class Align { left, centre, right };

std::string_view align_name(Align align) noexcept;
std::optional<Align> align_from_name(std::string_view name) noexcept;

struct TextStyle {
  Color color;
  std::optional<int> lineSpace;  // stays absent when the record has none: absent is not 0
  Align align = Align::centre;
  int fontSize = 0;
  std::string font;

  // The spacing a label takes: the stored value, else 0 (what the same captions store elsewhere).
  int line_space() const noexcept { return lineSpace.value_or(0); }
  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

// A plain element has only its box; a text element adds its style. The fields decide the kind, never the name.
struct Element {
  Box pos;
  std::optional<TextStyle> text;

  bool is_text() const noexcept { return text.has_value(); }
  friend bool operator==(const Element&, const Element&) = default;
};

// Element name to record. The format gives the map no order; a sorted map keeps dumps and walks deterministic
// and lets lookups take a string_view. Names compare case-sensitively.
using Descriptor = std::map<std::string, Element, std::less<>>;

// "text_sm_2__vn" is the Vietnamese variant of "text_sm_2". A name ending in two underscores and any other
// word ("zi_qianghuadengji__on") is an ordinary element.
struct VariantName {
  std::string_view base;
  std::string_view suffix;  // "en", "vn" or "kr"
};
std::optional<VariantName> split_variant(std::string_view name) noexcept;

// The suffix a client language takes its variants under: "en", "vn" and "kr" have one, every other language none.
std::optional<std::string_view> language_suffix(std::string_view lang) noexcept;

// The entry the screen code gets for `base` under `lang`: base + "__" + suffix where the descriptor holds it, else
// base. A name that is itself a locale variant is not resolved here: variants are reached through their base.
const Descriptor::value_type* find_entry(const Descriptor& d, std::string_view base, std::string_view lang) noexcept;
const Element* find(const Descriptor& d, std::string_view base, std::string_view lang) noexcept;

// The record stored under exactly `name`, variants included.
const Element* find_raw(const Descriptor& d, std::string_view name) noexcept;

// The descriptor as one language sees it: every base name with the record `find` gives it; variants folded away.
Descriptor view(const Descriptor& d, std::string_view lang);

}  // namespace gc::layout

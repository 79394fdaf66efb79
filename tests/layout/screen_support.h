// Helpers of the per-screen layout tests: loading a shipped descriptor, geometry in integers, a variant as a
// change of its base, and the checks that several screens run over their own tables of cases.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "layout/descriptor.h"
#include "layout/reader.h"
#include "tests/layout/support.h"

namespace gc::layout::testing {

inline Descriptor load_shipped(std::string_view path) {
  std::string error;
  auto d = read(shipped_root, path, &error);
  EXPECT_TRUE(d) << error;
  return d.value_or(Descriptor{});
}

// The record under exactly `name`; a missing one fails the test and reads as an empty plain element.
inline Element at(const Descriptor& d, std::string_view name) {
  const Element* e = find_raw(d, name);
  EXPECT_TRUE(e) << "no element " << name;
  return e ? *e : Element{};
}

// The right and bottom edges (centres doubled, to stay in integers, are centre2_x and centre2_y).
inline int x1(const Box& b) { return b.left + b.width; }
inline int y1(const Box& b) { return b.top + b.height; }

// A box moved by (dx, dy) and grown by (dw, dh) at its right and bottom edges, margins kept consistent.
inline Box shifted(Box b, int dx, int dy, int dw = 0, int dh = 0) {
  b.left += dx;
  b.right -= dx + dw;
  b.width += dw;
  b.top += dy;
  b.bottom -= dy + dh;
  b.height += dh;
  return b;
}

// What a variant changes of its base; every other field is the base's.
struct Change {
  std::optional<Box> pos = {};
  std::optional<int> fontSize = {};
  std::optional<Align> align = {};
  std::optional<int> lineSpace = {};
};

inline Element changed(Element e, const Change& c) {
  if (c.pos) e.pos = *c.pos;
  if (e.text) {
    if (c.fontSize) e.text->fontSize = *c.fontSize;
    if (c.align) e.text->align = *c.align;
    if (c.lineSpace) e.text->lineSpace = *c.lineSpace;
  }
  return e;
}

// Every variant of the descriptor, by name, is its base with the stated change; no other variant stands there.
inline void expect_variants(std::string_view path, const std::vector<std::pair<std::string, Change>>& cases) {
  const Descriptor d = load_shipped(path);
  for (const auto& [name, change] : cases) {
    const auto split = split_variant(name);
    ASSERT_TRUE(split) << name;
    EXPECT_EQ(at(d, name), changed(at(d, split->base), change)) << path << " " << name;
  }
  std::size_t variants = 0;
  for (const auto& [name, e] : d) variants += split_variant(name).has_value();
  EXPECT_EQ(variants, cases.size()) << path;
}

// Stored text boxes one off: element name to its two sums {top + bottom + height, left + right + width}. Every
// other text element of the descriptor meets both exactly.
using Sums = std::map<std::string, std::pair<int, int>, std::less<>>;

inline void expect_sums(std::string_view path, const Sums& off) {
  const Descriptor d = load_shipped(path);
  for (const auto& [name, e] : d) {
    if (!e.text) continue;
    const Box& b = e.pos;
    const std::pair sums{b.top + b.bottom + b.height, b.left + b.right + b.width};
    const auto stated = off.find(name);
    const std::pair expected = stated == off.end() ? std::pair{frame_height, frame_width} : stated->second;
    EXPECT_EQ(sums, expected) << path << " " << name;
  }
  for (const auto& [name, sums] : off) EXPECT_TRUE(d.contains(name)) << path << " " << name;
}

// The name a client language takes for a base name.
struct Pick {
  std::string base;
  std::string lang;
  std::string taken;  // empty: no record
};

inline void expect_picks(std::string_view path, const std::vector<Pick>& picks) {
  const Descriptor d = load_shipped(path);
  for (const Pick& p : picks) {
    const auto* entry = find_entry(d, p.base, p.lang);
    EXPECT_EQ(entry ? entry->first : std::string(), p.taken) << path << " " << p.base << " --lang " << p.lang;
  }
}

}  // namespace gc::layout::testing

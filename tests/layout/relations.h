// Relations between records for the per-screen layout tests: loading a shipped descriptor, the rectangle a box
// covers, box moves that keep the stored sums, and locale variants written as a change of their base.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "layout/reader.h"
#include "tests/layout/support.h"

// In a namespace of their own, so that same-named helpers of other screens' tests in this one test program (an
// `at` that returns a copy) never share a symbol with these.
namespace gc::layout::testing::relations {

inline Descriptor load(std::string_view path) {
  std::string error;
  auto d = read(shipped_root, path, &error);
  EXPECT_TRUE(d) << error;
  return d.value_or(Descriptor{});
}

// The record under exactly `name`; a missing one fails the test and reads as an empty plain element.
inline const Element& at(const Descriptor& d, const std::string& name) {
  static const Element none{};
  const Element* e = find_raw(d, name);
  EXPECT_TRUE(e) << "no element " << name;
  return e ? *e : none;
}

struct Rect {
  int x0, y0, x1, y1;
  friend bool operator==(const Rect&, const Rect&) = default;
};
inline Rect rect(const Element& e) {
  const Box& b = e.pos;
  return {b.left, b.top, b.left + b.width, b.top + b.height};
}
inline bool inside(const Element& inner, const Element& outer) {
  const Rect i = rect(inner), o = rect(outer);
  return o.x0 <= i.x0 && o.y0 <= i.y0 && i.x1 <= o.x1 && i.y1 <= o.y1;
}
inline bool overlaps(const Element& a, const Element& b) {
  const Rect p = rect(a), q = rect(b);
  return p.x0 < q.x1 && q.x0 < p.x1 && p.y0 < q.y1 && q.y0 < p.y1;
}
// Twice the centre, to stay in integers.
inline int centre2_x(const Element& e) { return 2 * e.pos.left + e.pos.width; }
inline int centre2_y(const Element& e) { return 2 * e.pos.top + e.pos.height; }

// The two box sums as stored: top + bottom + height and left + right + width.
struct BoxSums {
  int down, across;
  friend bool operator==(const BoxSums&, const BoxSums&) = default;
};
inline BoxSums sums(const Element& e) {
  const Box& b = e.pos;
  return {b.top + b.bottom + b.height, b.left + b.right + b.width};
}
inline void PrintTo(const BoxSums& s, std::ostream* os) { *os << "{down " << s.down << ", across " << s.across << "}"; }

// Box moves that keep both sums: up by n, right by n.
inline void up(Element& e, int n) {
  e.pos.top -= n;
  e.pos.bottom += n;
}
inline void right(Element& e, int n) {
  e.pos.left += n;
  e.pos.right -= n;
}
// The top `height` px of a box (the touch slot over a hanging close's art).
inline Element top_of(Element e, int height) {
  e.pos.bottom += e.pos.height - height;
  e.pos.height = height;
  return e;
}
// A new span across (or down) that keeps the stored sum.
inline void span_x(Element& e, int left, int width) {
  e.pos.right += (e.pos.left - left) + (e.pos.width - width);
  e.pos.left = left;
  e.pos.width = width;
}
inline void span_y(Element& e, int top, int height) {
  e.pos.bottom += (e.pos.top - top) + (e.pos.height - height);
  e.pos.top = top;
  e.pos.height = height;
}

// A locale variant given as its base changed: the case holds when the language's lookup takes `base__lang`
// and that record equals the base with `change` applied, every field the change leaves alone carried over.
struct VariantCase {
  std::string base, lang;
  std::function<void(Element&)> change;
};
inline void PrintTo(const VariantCase& c, std::ostream* os) { *os << c.base << "__" << c.lang; }

inline void expect_variant(const Descriptor& d, const VariantCase& c) {
  const Descriptor::value_type* entry = find_entry(d, c.base, c.lang);
  ASSERT_TRUE(entry) << c.base << " " << c.lang;
  EXPECT_EQ(entry->first, c.base + "__" + c.lang);
  Element expected = at(d, c.base);
  c.change(expected);
  EXPECT_EQ(entry->second, expected) << entry->first;
}

}  // namespace gc::layout::testing::relations

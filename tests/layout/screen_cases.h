// Helpers of the per-screen descriptor tests: the cases name elements and state how two records relate (the
// same record, one moved by a few pixels, one inset in another, which fields a variant changes), so that a
// record transcribed one pixel or one field wrong fails without the test restating the file.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "layout/reader.h"
#include "tests/layout/support.h"

namespace gc::layout::testing {

// A shipped descriptor; one that does not load fails the test and reads as empty.
inline Descriptor shipped(std::string_view path) {
  std::string error;
  auto d = read(shipped_root, path, &error);
  EXPECT_TRUE(d) << error;
  return d.value_or(Descriptor{});
}

// The record stored under exactly `name`; an absent one fails the test and reads as a plain full-frame element.
inline Element at(const Descriptor& d, const std::string& name) {
  if (const Element* e = find_raw(d, name)) return *e;
  ADD_FAILURE() << "no element " << name;
  return plain(full);
}

// `b` differs from `a` in exactly `fields`; with `size`, `b` is set at that font size.
struct Differs {
  std::string a, b;
  std::set<std::string> fields;
  std::optional<int> size = std::nullopt;
};
inline void expect_differs(const Descriptor& d, const Differs& c) {
  const Element a = at(d, c.a), b = at(d, c.b);
  EXPECT_EQ(differences(a, b), c.fields) << c.a << " against " << c.b;
  if (c.size) {
    ASSERT_TRUE(b.text) << c.b;
    EXPECT_EQ(b.text->fontSize, *c.size) << c.b;
  }
}

// `b` is `a`'s box moved `dx` right and `dy` down: all six values, the margins as well as the corner.
struct Moved {
  std::string a, b;
  int dx, dy;
};
inline void expect_moved(const Descriptor& d, const Moved& c) {
  const Box a = at(d, c.a).pos, b = at(d, c.b).pos;
  const Box want{a.top + c.dy, a.bottom - c.dy, a.left + c.dx, a.right - c.dx, a.width, a.height};
  EXPECT_EQ(b, want) << c.b << " against " << c.a << " moved by (" << c.dx << ", " << c.dy << ")";
}

// `inner` lies `by` pixels inside `outer` on every side.
struct Inset {
  std::string outer, inner;
  int by;
};
inline void expect_inset(const Descriptor& d, const Inset& c) {
  const Box o = at(d, c.outer).pos, i = at(d, c.inner).pos;
  const int n = c.by;
  const Box want{o.top + n, o.bottom + n, o.left + n, o.right + n, o.width - 2 * n, o.height - 2 * n};
  EXPECT_EQ(i, want) << c.inner << " inside " << c.outer;
}

// `part` stands at (dx, dy) from the top-left corner of `origin`.
struct Offset {
  std::string origin, part;
  int dx, dy;
};
inline void expect_offset(const Descriptor& d, const Offset& c) {
  const Box o = at(d, c.origin).pos, p = at(d, c.part).pos;
  EXPECT_EQ((std::pair{p.left - o.left, p.top - o.top}), (std::pair{c.dx, c.dy})) << c.part << " from " << c.origin;
}

// Text records whose sums are not exactly 640 and 1136: name to {top + bottom + height, left + right + width}.
using Sums = std::map<std::string, std::pair<int, int>>;
inline Sums uneven_sums(const Descriptor& d) {
  Sums out;
  for (const auto& [name, e] : d) {
    const Box& b = e.pos;
    const std::pair sums{b.top + b.bottom + b.height, b.left + b.right + b.width};
    if (sums != std::pair{640, 1136}) out[name] = sums;
  }
  return out;
}

// lineSpace of every text record: absent as nullopt.
inline std::map<std::string, std::optional<int>> line_spaces(const Descriptor& d) {
  std::map<std::string, std::optional<int>> out;
  for (const auto& [name, e] : d)
    if (e.text) out[name] = e.text->lineSpace;
  return out;
}

// The colours of a descriptor's base texts, each with the font sizes it is set at (variants left out).
using SizesByColour = std::map<std::tuple<int, int, int>, std::set<int>>;
inline SizesByColour sizes_by_colour(const Descriptor& d) {
  SizesByColour out;
  for (const auto& [name, e] : d)
    if (e.text && !split_variant(name))
      out[{e.text->color.r, e.text->color.g, e.text->color.b}].insert(e.text->fontSize);
  return out;
}

// The sums of a text box stored one off: 639 or 641 down, 1135 or 1137 across.
inline constexpr std::pair<int, int> v639{639, 1136}, v641{641, 1136}, h1135{640, 1135}, h1137{640, 1137};

// What is stated of a whole descriptor: its element count, the text boxes stored one off and its palette.
struct Shape {
  std::string path;
  std::size_t elements;
  Sums uneven;
  SizesByColour sizes;
};
inline void PrintTo(const Shape& s, std::ostream* os) { *os << s.path; }
inline void expect_shape(const Shape& s) {
  const Descriptor d = shipped(s.path);
  EXPECT_EQ(d.size(), s.elements) << s.path;
  EXPECT_EQ(uneven_sums(d), s.uneven) << s.path;
  EXPECT_EQ(sizes_by_colour(d), s.sizes) << s.path;
}
// The name of a parameterised case from its descriptor path: "sgamemall_mallpsinfo".
inline std::string case_name(std::string path) {
  std::replace(path.begin(), path.end(), '/', '_');
  return path;
}

// Cases by descriptor, each checked against the descriptor it names.
template <class Case>
using ScreenCases = std::vector<std::pair<std::string, std::vector<Case>>>;
template <class Case>
void expect_all(const ScreenCases<Case>& cases, void (*expect)(const Descriptor&, const Case&)) {
  for (const auto& [path, list] : cases) {
    SCOPED_TRACE(path);
    const Descriptor d = shipped(path);
    for (const Case& c : list) expect(d, c);
  }
}

}  // namespace gc::layout::testing

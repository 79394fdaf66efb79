// Helpers of the screen descriptor tests: a shipped descriptor by path, and the checks that catch a record
// transcribed wrong (a lost element, a box one pixel off, a variant that changed a field it should keep).
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "layout/reader.h"
#include "tests/layout/support.h"

namespace gc::layout::testing {

// A shipped descriptor, loaded once per path. One that does not load fails the test asking and reads as empty.
inline const Descriptor& screen(std::string_view path) {
  static std::map<std::string, Descriptor, std::less<>> loaded;
  if (auto at = loaded.find(path); at != loaded.end()) return at->second;
  std::string error;
  auto d = read(shipped_root, path, &error);
  EXPECT_TRUE(d) << error;
  return loaded.emplace(std::string(path), d.value_or(Descriptor{})).first->second;
}

// The record under exactly `name`; a missing one fails the test and reads as an empty plain element.
inline const Element& record(std::string_view path, std::string_view name) {
  static const Element none{};
  const Element* e = find_raw(screen(path), name);
  EXPECT_TRUE(e) << path << " holds no " << name;
  return e ? *e : none;
}

// The six values in the stored order, {top, bottom, left, right, width, height}; failures print them.
using Values = std::array<int, 6>;
inline Values values(const Box& b) { return {b.top, b.bottom, b.left, b.right, b.width, b.height}; }

// `to` less `from`, value by value.
inline Values delta(const Box& from, const Box& to) {
  const Values f = values(from), t = values(to);
  Values out{};
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = t[i] - f[i];
  return out;
}

// --- checks driven by tables of cases -----------------------------------------------------------------------

// English variants never enlarge the font: they keep the base's size or take one 1 to 6 smaller; Korean ones
// take one 2 smaller.
inline void expect_variant_sizes(const std::string& path) {
  for (const auto& [name, e] : screen(path)) {
    const auto v = split_variant(name);
    if (!v || !e.text || v->suffix == "vn") continue;
    const int smaller = record(path, v->base).text->fontSize - e.text->fontSize;
    if (v->suffix == "en") {
      EXPECT_TRUE(smaller >= 0 && smaller <= 6) << path << " " << name;
    } else {
      EXPECT_EQ(smaller, 2) << path << " " << name;
    }
  }
}

// How many base elements and variants of each language a descriptor holds.
struct Census {
  std::string path;
  std::size_t bases, en, vn, kr;
};

inline void expect_census(const Census& c) {
  std::map<std::string_view, std::size_t> n;
  for (const auto& [name, e] : screen(c.path)) ++n[split_variant(name) ? split_variant(name)->suffix : ""];
  EXPECT_EQ(n[""], c.bases) << c.path;
  EXPECT_EQ(n["en"], c.en) << c.path;
  EXPECT_EQ(n["vn"], c.vn) << c.path;
  EXPECT_EQ(n["kr"], c.kr) << c.path;
  expect_variant_sizes(c.path);
}

// Elements stored on one rectangle, each under its own name (a state pair, a slot on its frame, alternatives).
struct Stack {
  std::string path;
  std::vector<std::string> names;
};

inline void expect_stack(const Stack& s) {
  const Element& first = record(s.path, s.names.front());
  for (const std::string& name : s.names)
    EXPECT_EQ(values(record(s.path, name).pos), values(first.pos)) << s.path << " " << name;
}

// Two elements whose boxes differ by a stated step: `to` less `from`, value by value.
struct Step {
  std::string path, from, to;
  Values by;
};

inline void expect_step(const Step& s) {
  EXPECT_EQ(delta(record(s.path, s.from).pos, record(s.path, s.to).pos), s.by)
      << s.path << " " << s.from << " to " << s.to;
}

// A locale variant and the fields it changes from its base; every other field is its base's.
struct Twin {
  std::string path, variant;
  std::set<std::string> changes;
};

inline void expect_twin(const Twin& t) {
  const auto name = split_variant(t.variant);
  ASSERT_TRUE(name) << t.variant;
  EXPECT_EQ(differences(record(t.path, name->base), record(t.path, t.variant)), t.changes)
      << t.path << " " << t.variant;
}

// The record a client language takes for a base name, told by the name it is stored under.
struct Taken {
  std::string path, base, lang, name;
};

inline void expect_taken(const Taken& t) {
  const auto* entry = find_entry(screen(t.path), t.base, t.lang);
  ASSERT_TRUE(entry) << t.path << " " << t.base;
  EXPECT_EQ(entry->first, t.name) << t.path << " " << t.base << " in " << t.lang;
}

// The text elements whose stored sums are one off, by sum: these are kept as stored, and any other text
// element meets both sums exactly.
struct OffSums {
  std::string path;
  std::map<std::string, std::set<std::string>> by_sum;  // "across 1137", "down 641", ...
};

inline void expect_off_sums(const OffSums& o) {
  std::map<std::string, std::set<std::string>> found;
  for (const auto& [name, e] : screen(o.path)) {
    const Box& b = e.pos;
    if (const int across = b.left + b.right + b.width; across != frame_width)
      found["across " + std::to_string(across)].insert(name);
    if (const int down = b.top + b.bottom + b.height; down != frame_height)
      found["down " + std::to_string(down)].insert(name);
  }
  EXPECT_EQ(found, o.by_sum) << o.path;
}

// Names that a lookup must not find: the near-misses of a name as written, the members a template has elsewhere.
struct Absent {
  std::string path;
  std::vector<std::string> names;
};

inline void expect_absent(const Absent& a) {
  for (const std::string& name : a.names) {
    EXPECT_FALSE(find_raw(screen(a.path), name)) << a.path << " " << name;
    for (const char* lang : {"", "en", "vn", "kr"}) EXPECT_FALSE(find(screen(a.path), name, lang)) << a.path << name;
  }
}

}  // namespace gc::layout::testing

// Key paths: dot-separated segments, each naming one key.
//
//   3, -1, 0      a whole number: the number key, or the string key of those digits where the table
//                 has no such number key
//   #2, #inf      the number key only, as the JSON form writes it
//   ~#x, ~0       "~" before a string key: that string key only ("#x", "0")
//   "..."         a key exactly as the JSON form writes it, quotes included: the one form for a key
//                 with a dot, one that begins with a quote, and the empty key ("203.0.113.20",
//                 "#0.5", "0" the string key, "")
//   anything else the string key itself
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/value.h"

namespace gc {

struct KeySegment {
  Value key;
  Value otherwise;  // for a bare whole number, the string key of its digits; else nil
  KeySegment(Value k, Value o = Value()) : key(std::move(k)), otherwise(std::move(o)) {}  // a key alone is a segment
};
using KeyPath = std::vector<KeySegment>;

// nullopt (with a message) for an empty segment or a quoted one that does not read.
std::optional<KeyPath> parse_keypath(std::string_view path, std::string* error = nullptr);
// The first `upto` segments written so that parse_keypath reads them back to the same keys.
std::string keypath_text(const KeyPath& path, std::size_t upto);
// The segment that names `key` exactly.
std::string keypath_segment(const Value& key);

// The value under one segment of a table (nil when there is none, or for anything but a table).
Value step(const Value& table, const KeySegment& segment);
// The value at the path; nullopt with a message naming the first segment that is missing or that
// indexes something other than a table.
std::optional<Value> walk(const Value& root, const KeyPath& path, std::string* error = nullptr);

}  // namespace gc

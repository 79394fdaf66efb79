// Key paths: dot-separated keys; a segment that is a whole number ("3", "-1", "0") names the
// number key, any other segment the string key. Keys are also taken as the JSON form writes them:
// "#2" is the number key 2 (as "2" is; "#inf" and "#-inf" too), and "~#2" the string key "#2".
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/value.h"

namespace gc {

// nullopt (with a message) for an empty segment.
std::optional<std::vector<Value>> parse_keypath(std::string_view path, std::string* error = nullptr);
std::string keypath_text(const std::vector<Value>& path, std::size_t upto);

// The value at the path; nullopt with a message naming the first segment that is missing or that
// indexes something other than a table.
std::optional<Value> walk(const Value& root, const std::vector<Value>& path, std::string* error = nullptr);

}  // namespace gc

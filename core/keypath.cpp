#include "core/keypath.h"

#include <charconv>

namespace gc {

static bool whole_number(std::string_view s, double& out) {
  std::string_view digits = s;
  if (!digits.empty() && digits[0] == '-') digits.remove_prefix(1);
  if (digits.empty() || digits.size() > 15) return false;
  for (char c : digits)
    if (c < '0' || c > '9') return false;
  long long n = 0;
  std::from_chars(s.data(), s.data() + s.size(), n);
  out = static_cast<double>(n);
  return true;
}

std::optional<std::vector<Value>> parse_keypath(std::string_view path, std::string* error) {
  std::vector<Value> out;
  if (path.empty()) return out;
  std::size_t start = 0;
  while (true) {
    std::size_t dot = path.find('.', start);
    std::string_view seg = path.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
    if (seg.empty()) {
      if (error) *error = "empty segment in key path \"" + std::string(path) + "\"";
      return std::nullopt;
    }
    double n;
    out.push_back(whole_number(seg, n) ? Value(n) : Value(seg));
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  return out;
}

std::string keypath_text(const std::vector<Value>& path, std::size_t upto) {
  std::string s;
  for (std::size_t i = 0; i < upto && i < path.size(); ++i) {
    if (i) s.push_back('.');
    if (path[i].is_number()) {
      s += std::to_string(static_cast<long long>(path[i].number()));
    } else {
      s += path[i].str();
    }
  }
  return s;
}

std::optional<Value> walk(const Value& root, const std::vector<Value>& path, std::string* error) {
  Value cur = root;
  for (std::size_t i = 0; i < path.size(); ++i) {
    if (!cur.is_table()) {
      if (error)
        *error = "\"" + keypath_text(path, i) + "\" is a " + std::string(kind_name(cur.kind())) +
                 ", not a table";
      return std::nullopt;
    }
    Value next = cur.get(path[i]);
    if (next.is_nil()) {
      if (error) *error = "no key \"" + keypath_text(path, i + 1) + "\"";
      return std::nullopt;
    }
    cur = std::move(next);
  }
  return cur;
}

}  // namespace gc

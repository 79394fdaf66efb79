#include "core/keypath.h"

#include <charconv>
#include <cmath>

#include "core/json.h"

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

// A key as the JSON form writes it: "#k" the number key k, "~" before a string key that begins
// with '#', '$' or '~'.
static std::optional<Value> written_key(std::string_view seg) {
  if (seg.size() > 1 && seg[0] == '~') return Value(seg.substr(1));
  if (seg.size() < 2 || seg[0] != '#') return std::nullopt;
  std::string_view num = seg.substr(1);
  if (num == "inf") return Value(INFINITY);
  if (num == "-inf") return Value(-INFINITY);
  double d = 0;
  auto r = std::from_chars(num.data(), num.data() + num.size(), d);
  if (r.ec != std::errc() || r.ptr != num.data() + num.size() || std::isnan(d)) return std::nullopt;
  return Value(d);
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
    if (whole_number(seg, n)) {
      out.push_back(Value(n));
    } else if (std::optional<Value> k = written_key(seg)) {
      out.push_back(*k);
    } else {
      out.push_back(Value(seg));
    }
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
      const double d = path[i].number();
      if (std::trunc(d) == d && std::fabs(d) < 1e15) {
        s += std::to_string(static_cast<long long>(d));
      } else {
        s.push_back('#');
        write_number(s, d);
      }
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
        *error = "\"" + keypath_text(path, i) + "\" is a " + std::string(kind_name(cur.kind())) + ", not a table";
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

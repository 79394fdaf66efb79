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

// The number of a number key as the JSON form writes it, after its '#'.
static std::optional<Value> number_key(std::string_view num) {
  if (num == "inf") return Value(INFINITY);
  if (num == "-inf") return Value(-INFINITY);
  double d = 0;
  auto r = std::from_chars(num.data(), num.data() + num.size(), d);
  if (num.empty() || r.ec != std::errc() || r.ptr != num.data() + num.size() || std::isnan(d)) return std::nullopt;
  return Value(d);
}

// A key as the JSON form writes it: "#k" the number key k, "~" before a string key that begins
// with '#', '$' or '~'.
static std::optional<Value> written_key(std::string_view seg) {
  if (seg.size() > 1 && seg[0] == '~') return Value(seg.substr(1));
  if (seg.size() < 2 || seg[0] != '#') return std::nullopt;
  return number_key(seg.substr(1));
}

// A quoted segment starting at path[start]: the key and the end of its closing quote, or a message.
static std::optional<Value> quoted_key(std::string_view path, std::size_t start, std::size_t& end, std::string* error) {
  auto refuse = [&](std::string why) {
    if (error) *error = why + " in key path \"" + std::string(path) + "\"";
    return std::nullopt;
  };
  std::size_t i = start + 1;
  while (i < path.size() && path[i] != '"') i += path[i] == '\\' ? 2 : 1;
  if (i >= path.size()) return refuse("unterminated quoted key");
  end = i + 1;
  const std::string_view quoted = path.substr(start, end - start);
  std::string why;
  const std::optional<Value> text = parse_json(quoted, &why);
  if (!text || !text->is_string()) return refuse("quoted key " + std::string(quoted) + " does not read: " + why);
  const std::string_view k = text->str();
  if (!k.empty() && k[0] == '#') {
    if (std::optional<Value> n = number_key(k.substr(1))) return n;
    return refuse("quoted key " + std::string(quoted) + " is no number key");
  }
  if (!k.empty() && k[0] == '~') return Value(k.substr(1));
  if (!k.empty() && k[0] == '$') return refuse("quoted key " + std::string(quoted) + " names no key");
  return Value(k);
}

std::optional<KeyPath> parse_keypath(std::string_view path, std::string* error) {
  KeyPath out;
  if (path.empty()) return out;
  std::size_t start = 0;
  while (true) {
    std::size_t dot;
    if (path[start] == '"') {
      std::size_t end = 0;
      std::optional<Value> k = quoted_key(path, start, end, error);
      if (!k) return std::nullopt;
      if (end < path.size() && path[end] != '.') {
        if (error) *error = "a quoted key must end its segment in key path \"" + std::string(path) + "\"";
        return std::nullopt;
      }
      out.emplace_back(*k);
      dot = end < path.size() ? end : std::string_view::npos;
    } else {
      dot = path.find('.', start);
      std::string_view seg = path.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
      if (seg.empty()) {
        if (error) *error = "empty segment in key path \"" + std::string(path) + "\"";
        return std::nullopt;
      }
      double n;
      if (whole_number(seg, n)) {
        out.emplace_back(Value(n), Value(seg));
      } else if (std::optional<Value> k = written_key(seg)) {
        out.emplace_back(*k);
      } else {
        out.emplace_back(Value(seg));
      }
    }
    if (dot == std::string_view::npos) break;
    start = dot + 1;
    if (start == path.size()) {
      if (error) *error = "empty segment in key path \"" + std::string(path) + "\"";
      return std::nullopt;
    }
  }
  return out;
}

std::string keypath_segment(const Value& key) {
  if (!key.is_number() && !key.is_string()) return "<" + std::string(kind_name(key.kind())) + ">";  // none names it
  // As the JSON form writes it ("#3": bare digits could reach a string key instead); in its quotes
  // where a dot would split it or it would read otherwise.
  const std::string written = json_key_text(key);
  double n;
  if (!written.empty() && written[0] != '"' && written.find('.') == std::string::npos &&
      !(key.is_string() && whole_number(written, n)))
    return written;
  std::string s;
  write_json_string(s, written);
  return s;
}

// A path as a message quotes it: as a JSON string, so that a key holding quotes or line ends keeps
// the message one unambiguous line.
namespace {
std::string quoted(const std::string& path) {
  std::string out;
  write_json_string(out, path);
  return out;
}
}  // namespace

std::string keypath_text(const KeyPath& path, std::size_t upto) {
  std::string s;
  for (std::size_t i = 0; i < upto && i < path.size(); ++i) {
    if (i) s.push_back('.');
    // A bare number is written as it was given, digits naming either key.
    s += path[i].otherwise.is_string() ? std::string(path[i].otherwise.str()) : keypath_segment(path[i].key);
  }
  return s;
}

Value step(const Value& table, const KeySegment& segment) {
  if (!table.is_table()) return Value();
  Value v = table.get(segment.key);
  if (v.is_nil() && !segment.otherwise.is_nil()) v = table.get(segment.otherwise);
  return v;
}

std::optional<Value> walk(const Value& root, const KeyPath& path, std::string* error) {
  Value cur = root;
  for (std::size_t i = 0; i < path.size(); ++i) {
    if (!cur.is_table()) {
      if (error)
        *error = quoted(keypath_text(path, i)) + " is a " + std::string(kind_name(cur.kind())) + ", not a table";
      return std::nullopt;
    }
    Value next = step(cur, path[i]);
    if (next.is_nil()) {
      if (error) *error = "no key " + quoted(keypath_text(path, i + 1));
      return std::nullopt;
    }
    cur = std::move(next);
  }
  return cur;
}

}  // namespace gc

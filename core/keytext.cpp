#include "core/keytext.h"

#include <cmath>

#include "core/json.h"

namespace gc {

std::string key_text(const Value& key) {
  if (key.is_string()) return std::string(key.str());
  std::string s;
  if (key.is_number()) {
    write_number(s, key.number());
  } else {
    s = "<" + std::string(kind_name(key.kind())) + ">";
  }
  return s;
}

std::string json_key_text(const Value& key) {
  if (key.is_number()) {
    const double d = key.number();
    if (std::isinf(d)) return d > 0 ? "#inf" : "#-inf";
    std::string s = "#";
    write_number(s, d);
    return s;
  }
  const std::string_view k = key.is_string() ? key.str() : std::string_view();
  const bool marked = !k.empty() && (k[0] == '#' || k[0] == '$' || k[0] == '~');
  return marked ? "~" + std::string(k) : std::string(k);
}

}  // namespace gc

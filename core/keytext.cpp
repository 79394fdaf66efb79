/*
 * Renders a key as plain text by its kind.
 */
#include "core/keytext.h"

#include <cmath>

#include "core/json.h"

namespace gc {

std::string key_text(const Value& key) {
  // Unquoted, so string "7" and number 7 read alike.
  if (key.is_string()) return std::string(key.str());
  std::string s;
  if (key.is_number()) {
    write_number(s, key.number());
  } else {
    s = "<" + std::string(kind_name(key.kind())) + ">";
  }
  return s;
}

}  // namespace gc

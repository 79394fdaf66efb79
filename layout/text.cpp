/*
 * Helpers for optional error output and for quoting and shortening text.
 */
#include "layout/text.h"

#include <nlohmann/json.hpp>

namespace gc::layout::detail {

void set_error(std::string* error, std::string message) {
  if (error) *error = std::move(message);
}

void shorten(std::string& s, std::size_t limit, std::string_view tail) {
  if (s.size() <= limit || limit < tail.size()) return;
  // Steps back over UTF-8 continuation bytes. With limit 10 and "...", cut starts at 7; if a
  // two-byte character begins at 6, it drops to 6.
  std::size_t cut = limit - tail.size();
  while (cut > 0 && (static_cast<unsigned char>(s[cut]) & 0xC0) == 0x80) --cut;
  s.resize(cut);
  s += tail;
}

std::string json_quoted(std::string_view s, std::size_t limit) {
  std::string out = nlohmann::json(std::string(s)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  shorten(out, limit, "...\"");
  return out;
}

}  // namespace gc::layout::detail

// Small text helpers shared by the layout sources; not part of the public interface.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace gc::layout::detail {

// Leaves `message` in *error when the caller asked for it.
void set_error(std::string* error, std::string message);

// Cuts `s` to at most `limit` bytes, ending in `tail`, never inside a UTF-8 character.
void shorten(std::string& s, std::size_t limit, std::string_view tail);

// `s` as a JSON string literal (escaped, invalid UTF-8 replaced), cut to about `limit` characters when given.
std::string json_quoted(std::string_view s, std::size_t limit = std::string_view::npos);

}  // namespace gc::layout::detail

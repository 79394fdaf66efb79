// Tables whose rows each name the channel they serve (the returning-player tables).
#pragma once

#include <string_view>

#include "core/value.h"

namespace gc::cfg {

// The rows that serve a channel: a fresh list of the rows whose channel is `channel`, else of those
// with "default" (empty when neither exists or `rows` is no list).
Value rows_for_channel(const Value& rows, std::string_view channel);

}  // namespace gc::cfg

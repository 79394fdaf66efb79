// Channel keying: regional tables keep their content under "default" (or the number 0) and may add
// entries keyed by channel key; the deployment's channel entry is used, else the default.
#pragma once

#include <string_view>

#include "core/value.h"
#include "runtime/env.h"

namespace gc::rt {

inline Value by_channel(const Value& map, std::string_view channel) {
  if (Value v = map.get(Value(channel)); !v.is_nil()) return v;
  if (Value v = map.get(Value("default")); !v.is_nil()) return v;
  return map.get(Value(0));
}

// The entry of the current deployment's channel.
inline Value by_channel(const Value& map) { return by_channel(map, env().channel()); }

}  // namespace gc::rt

// The JSON form: whatever reads, writes and reads again to the same text, compact and pretty.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto v = gc::parse_json(text);
  if (!v) return 0;
  const std::string once = gc::to_json(*v, {false});
  for (bool pretty : {false, true}) {
    const auto back = gc::parse_json(gc::to_json(*v, {pretty}));
    if (!back || gc::to_json(*back, {false}) != once) std::abort();
  }
  return 0;
}

// Key paths: parsing never fails but with a message, and walking one over a small table is total.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/build.h"
#include "core/keypath.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const gc::Value root = gc::rec({{"a", gc::list(1, gc::rec({{"b", 2}}))}, {-1, "neg"}, {"0", "zero"}});
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const auto path = gc::parse_keypath(text, &error);
  if (!path) {
    if (error.empty()) std::abort();
    return 0;
  }
  (void)gc::keypath_text(*path, path->size());
  std::string why;
  if (!gc::walk(root, *path, &why) && why.empty()) std::abort();
  return 0;
}

// Descriptor files and paths: a file reads whole or not at all, validates without fault or crash, and
// what reads writes back to an equal descriptor; a path is refused or stays a plain relative path.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "layout/reader.h"
#include "layout/render.h"
#include "layout/validator.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  if (const auto d = gc::layout::parse(text, "fuzz.json", &error)) {
    (void)gc::layout::validate("local_res/gui/fuzz", *d);
    const auto back = gc::layout::parse(gc::layout::to_json(*d), "again.json", nullptr);
    if (!back || *back != *d) std::abort();
  } else if (error.empty()) {
    std::abort();  // a refusal always says why
  }
  if (const auto rel = gc::layout::relative_path(text, nullptr)) {
    if (rel->empty() || rel->front() == '/' || rel->find("..") != std::string_view::npos) std::abort();
  }
  return 0;
}

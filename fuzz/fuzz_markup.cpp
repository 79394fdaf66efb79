// Notice markup: any text reads into runs or is refused with a reason.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "config/local_cfg/table_manual_common/serverNotice/markup.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string why;
  const auto runs = gc::cfg::markup::read(text, &why);
  if (!runs && why.empty()) std::abort();
  if (runs)
    for (const auto& run : *runs)
      for (std::string_view name : gc::cfg::markup::div_attributes) (void)run.attr(name);
  return 0;
}

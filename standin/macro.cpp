// Methods the runtime gives the enumeration object g_macro.
#include <cmath>

#include "standin/standin.h"

namespace gc::rt {

void install_macro(StandIn& s) {
  // SORT(id): the chapter of a nine-digit stage id (1, chapter in two digits, stage in three, 000),
  // floor(id / 1000000) mod 100. Nothing for a value that is no finite number.
  s.method(s.environment().global("g_macro"), "g_macro", "SORT", [](std::span<const Value> a) -> Values {
    if (a.size() < 2 || !a[1].is_number() || !std::isfinite(a[1].number())) return {};
    return Value(std::fmod(std::floor(a[1].number() / 1000000), 100));
  });
}

}  // namespace gc::rt

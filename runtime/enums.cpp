/*
 * Builds the enumerations as nested tables by including the shared list with macros that call
 * three lambdas over a stack: opening pushes a table, a member goes into the top one, and closing
 * moves that table into its parent, or into a global once the stack is empty.
 */
#include "runtime/enums.h"

#include <string_view>
#include <utility>
#include <vector>

#include "runtime/env.h"

namespace gc::rt {

void install_enumerations(Env& env) {
  // Each open enumeration or family with the name it is stored under in its parent.
  std::vector<std::pair<std::string_view, Value>> open;
  auto begin = [&](std::string_view name) { open.emplace_back(name, Table::make()); };
  auto member = [&](std::string_view name, int number) { open.back().second.set(Value(name), Value(number)); };
  auto end = [&] {
    // Name and table are moved out before the pop, which destroys the stack's own element.
    auto [name, table] = std::move(open.back());
    open.pop_back();
    if (open.empty()) {
      env.set_global(name, std::move(table));
    } else {
      open.back().second.set(Value(name), std::move(table));
    }
  };
#define GC_ENUM(name) begin(#name);
#define GC_FAMILY(name) begin(#name);
#define GC_M(name, number) member(#name, number);
#define GC_END end();
#include "runtime/enums.def"
#undef GC_ENUM
#undef GC_FAMILY
#undef GC_M
#undef GC_END
}

}  // namespace gc::rt

// Where a failure inside an embedded function goes. The core knows no logger: the runtime installs
// one, and until then faults are dropped (a call that failed still returns nothing).
#pragma once

#include <string_view>

namespace gc {

using FaultHandler = void (*)(std::string_view function, std::string_view what);

// Returns the previous handler.
FaultHandler set_fault_handler(FaultHandler h) noexcept;
void report_fault(std::string_view function, std::string_view what) noexcept;

}  // namespace gc

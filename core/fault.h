// Where a failure inside an embedded function goes: to the host of the context in force (the
// environment the failing function was built in). With no host, faults are dropped (a call that
// failed still returns nothing). Defined in core/value.cpp, with the contexts and the calls it
// reports for.
#pragma once

#include <string_view>

namespace gc {

void report_fault(std::string_view function, std::string_view what) noexcept;

}  // namespace gc

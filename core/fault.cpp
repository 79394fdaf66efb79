#include "core/fault.h"

namespace gc {

namespace {
FaultHandler g_handler = nullptr;
}

FaultHandler set_fault_handler(FaultHandler h) noexcept {
  FaultHandler old = g_handler;
  g_handler = h;
  return old;
}

void report_fault(std::string_view function, std::string_view what) noexcept {
  if (g_handler) g_handler(function, what);
}

}  // namespace gc

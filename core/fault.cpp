/*
 * Reports reach the host through the current context; having no context drops them too.
 */
#include "core/fault.h"

#include "core/value.h"

namespace gc {

void report_fault(std::string_view function, std::string_view what) noexcept {
  if (Context* c = current_context())
    if (Host* h = c->host()) h->fault(function, what);
}

}  // namespace gc

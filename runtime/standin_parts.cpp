#include "runtime/standin.h"

namespace gc::rt {

// Each part lives in its own runtime/standin_<part>.cpp and adds its managers, objects, methods
// and world sections to the stand-in. One line each, in any order.
void install_fighter(StandIn& s);
void install_screens(StandIn& s);
void install_activity(StandIn& s);

void install_parts([[maybe_unused]] StandIn& s) {
  install_fighter(s);
  install_screens(s);
  install_activity(s);
}

}  // namespace gc::rt

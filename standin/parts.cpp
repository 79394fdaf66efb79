#include "standin/standin.h"

namespace gc::rt {

// Each part lives in its own standin/<part>.cpp and adds its managers, objects, methods
// and world sections to the stand-in. One line each, in any order.
void install_fighter(StandIn& s);
void install_screens(StandIn& s);
void install_activity(StandIn& s);
void install_guide(StandIn& s);
void install_vip(StandIn& s);
void install_macro(StandIn& s);
void install_faction(StandIn& s);
void install_server(StandIn& s);
void install_marriage(StandIn& s);

void install_parts([[maybe_unused]] StandIn& s) {
  install_fighter(s);
  install_screens(s);
  install_activity(s);
  install_guide(s);
  install_vip(s);
  install_macro(s);
  install_faction(s);
  install_server(s);
  install_marriage(s);
}

}  // namespace gc::rt

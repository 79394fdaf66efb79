// Fighters of the stand-in runtime: the attacker and target objects that the combat formulas ask for
// their level and values. Each answers `level()` and `getValue(id)` and records every call as
// "<owner>:level" or "<owner>:getValue", as the stand-in's other objects do.
#pragma once

#include <string>

#include "core/value.h"
#include "standin/standin.h"

namespace gc::rt {

// A fighter of `level` whose values are `values` (value id to amount); a value it was not given
// reads as 0, as a role's does. Its state (level, values) is kept under the stand-in's "fighter" part
// by owner name, and the methods read it when called.
Value make_fighter(StandIn& s, double level, const Value& values = Value(), std::string owner = "fighter");

// The world section "fighters": an object from fighter name to {"level": n, "values": {id: amount}}
// and plain fields of the object, named m_... as the runtime names them ("m_typeID": 40001), a value id
// written as a number or as the name of its `valueIDList` member. Each fighter stands at
// g_global.m_fighters.<name>, so that the tool reaches it as @world.m_fighters.<name>.
void install_fighter(StandIn& s);

}  // namespace gc::rt

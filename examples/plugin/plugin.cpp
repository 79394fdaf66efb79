// A game server's rule code as a plugin: a shared object that links the installed static libraries
// (they are position-independent) and answers one rule. This one runs over the stand-in runtime,
// so that its host needs nothing of the game:
//
//   c++ -std=c++20 -fPIC -shared plugin.cpp $(pkg-config --cflags --libs gamecfg-standin) -o plugin.so
#include <optional>

#include "core/bind.h"
#include "standin/world.h"

// The wedding feast's experience at a level, at the stand-in's experience ratio 1.5; -1 when the
// world does not read or the formula gives no number.
extern "C" double plugin_feast_exp(double level) {
  const gc::rt::StandInWorld world(R"({"expRatios": {"default": 1.5}})");
  if (!world.ok()) return -1;
  const gc::NumberFormula<1> exp(
      world.lookup("TableCommon_LoadRaidFormulas").get("weddingFeast_exp").get("expformulas"));
  return exp(level).value_or(-1);
}

// The tests' world: the stand-in's, recording every call, and entered on this thread while it
// lives, so that a test reads and calls it as the runtime would (rt::g_global(), a loader run by
// hand). Worlds made later in a test are entered over it and leave it entered when they go.
#pragma once

#include "standin/world.h"

namespace gc::test {

using World = rt::EnteredWorld;

}  // namespace gc::test

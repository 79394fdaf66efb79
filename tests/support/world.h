// The tests' world: the stand-in's, recording every call, and entered on this thread while it
// lives, so that a test reads and calls it as the runtime would (rt::g_global(), a loader run by
// hand). Worlds made later in a test are entered over it and leave it entered when they go.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "standin/world.h"

namespace gc::test {

using World = rt::EnteredWorld;

// A world file the stand-in refuses, with a reason that mentions `why`.
inline void expect_refused(std::string_view json, std::string_view why) {
  World w(json);
  EXPECT_FALSE(w.ok()) << json;
  EXPECT_NE(w.error().find(why), std::string::npos) << json << " -> " << w.error();
}

}  // namespace gc::test

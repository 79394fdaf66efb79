/*
 * Checks that a default-constructed world reports no faults in its tables.
 */
#include <gtest/gtest.h>

#include "config/world.h"

TEST(Smoke, WorldLoads) {
  gc::cfg::World w;
  EXPECT_TRUE(w.tables().faults().empty());
}

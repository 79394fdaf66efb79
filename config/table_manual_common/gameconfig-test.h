// The test variant of the game constants table. It defines the same loader as the main table
// (gameconfig.h) and builds a second data set: test damage formulas on plain levels, the experience
// of experience items, a wider hit clamp, fewer containers and load bands, and settings of its own.
// Both register under one name; the module loaded last is the one in force.
#pragma once

#include "core/build.h"

namespace gc::cfg::gameconfig_test {

// The main table with the variant's differences: every key it does not change is built by the main
// table's own parts.
Values TableCommon_LoadGameConfig();

}  // namespace gc::cfg::gameconfig_test

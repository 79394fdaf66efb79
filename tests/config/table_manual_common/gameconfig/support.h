// A loaded world with the game constants table at hand, and small readers of call results.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "config/table_manual_common/gameconfig.h"
#include "core/build.h"
#include "runtime/enums.h"
#include "tests/support/world.h"

namespace gc::test {

inline constexpr double kInf = std::numeric_limits<double>::infinity();

// A value that a rounded decimal of the rules stands for: two decimals.
inline constexpr double kCents = 0.005;
// Exact decimals of the rules that a double cannot hold.
inline constexpr double kUlps = 1e-12;

class GameConfig : public ::testing::Test {
 protected:
  test::World w;
  // The main table from its own loader: the test variant, loaded after it under the same name, is the
  // one the table manager keeps.
  Value cfg = cfg::TableCommon_LoadGameConfig().first();

  Value at(std::string_view key) const { return cfg.table()->get(key); }
};

// The single number a call returned; nullopt for nothing or anything else.
inline std::optional<double> number(const Values& r) {
  if (r.size() != 1 || !r.first().is_number()) return std::nullopt;
  return r.first().number();
}

}  // namespace gc::test

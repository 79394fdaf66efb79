// A loaded world with both data sets of the game constants at hand: the test variant, which the
// table manager keeps (it loads after the main table under the same name), and a main table from
// its own loader.
#pragma once

#include "config/table_manual_common/gameconfig-test.h"
#include "tests/config/table_manual_common/gameconfig/support.h"

namespace gc::test {

class Variant : public ::testing::Test {
 protected:
  test::World w;
  Value variant = w.lookup("TableCommon_LoadGameConfig");
  Value main_table = cfg::TableCommon_LoadGameConfig().first();

  Value at(std::string_view key) const { return variant.table()->get(key); }
  Value hurt(const Value& key) const { return at("hurt_formulas").get(key); }
};

}  // namespace gc::test

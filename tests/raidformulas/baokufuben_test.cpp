/*
 * Checks the ten treasure vaults of the dungeon formula table against one list of expected values,
 * `kVaults`. Each test goes through that list and calls the vault's formulas by key and kind, then
 * compares the first returned value. Band values and boss drops sit under the vault's own key,
 * experience under that key with _monsterexp or _bossexp added. Two tests also change a returned
 * table and call again, to show that results are not shared between calls.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "config/local_cfg/table_manual_common/raidformulas.h"
#include "runtime/enums.h"
#include "tests/raidformulas/support.h"

namespace gc {
namespace {

using Rows = std::vector<std::vector<double>>;

class TreasureVaults : public test::RaidTest {
 protected:
  Value roles(std::initializer_list<double> levels) { return test::award_roles(w.standin(), levels); }
  // Builds the record that dropOrder takes as its second argument; the boss number is a Value so
  // that tests can pass nil, text or NaN.
  Value boss(Value index) { return rec({{"bossIndex", index}}); }
};

// Every vault, as the game's rules give it.
struct Vault {
  const char* key;
  test::BandValues table;  // its fixed coefficients and monster level
  // Drop ids of the single row given for bossIndex 1 and for bossIndex 2.
  std::vector<double> boss1, boss2;
};
const Vault kVaults[] = {
    {"baokufuben01", {145, 0.65, 0.50, 0.52, 0.18}, {204005}, {204005}},
    {"baokufuben02", {190, 1, 1, 1, 0.45}, {204005}, {204006}},
    {"baokufuben03", {280, 5.85, 3.04, 3.02, 3.6}, {204005}, {204007, 204002}},
    {"baokufuben04", {390, 13.44, 7.66, 7.38, 7.43}, {204006}, {204007, 204002, 204003}},
    {"baokufuben05", {470, 23.7, 12.01, 11.08, 11.68}, {204007}, {204009, 204016}},
    {"baokufuben06", {550, 42.66, 18.01, 16.62, 11.68}, {204007}, {204011, 204016, 204003}},
    {"baokufuben07", {600, 76.78, 27.02, 24.93, 11.68}, {204008}, {204012, 204017}},
    {"baokufuben08", {670, 230, 200, 100, 21.02}, {204008}, {204013, 204017, 204003}},
    {"baokufuben09", {750, 300, 500, 250, 200}, {204008}, {204014, 204018}},
    {"baokufuben10", {850, 1800, 1500, 1000, 360}, {204010}, {204015, 204018, 204003}},
};

// The same table whatever level is passed, even none at all.
TEST_F(TreasureVaults, FormulasGiveTheVaultsFixedTable) {
  const double inf = std::numeric_limits<double>::infinity();
  for (const Vault& v : kVaults) {
    for (Value level : {Value(1), Value(900), Value(0), Value(-50), Value(inf), Value(NAN), Value(), Value("x")}) {
      SCOPED_TRACE(std::string(v.key));
      test::expect_band(call(v.key, "formulas", {level}).first(), v.table);
    }
  }
  // An empty argument list differs from the nil passed in the loop above, and both must work.
  EXPECT_TRUE(call("baokufuben05", "formulas", {}).first().is_table());
  // Each call a table of its own.
  Value a = call("baokufuben05", "formulas", {1}).first();
  // If the table were shared, this 0 would show up in the next call in place of 23.7.
  a.set(valueIDList::maxhp_base, 0);
  EXPECT_EQ(call("baokufuben05", "formulas", {1}).first().get(valueIDList::maxhp_base), Value(23.7));
}

// One row, the boss's own, whoever is rewarded; any other boss number gives nothing.
TEST_F(TreasureVaults, BossDropsByBossIndexAlone) {
  for (const Vault& v : kVaults) {
    SCOPED_TRACE(std::string(v.key));
    for (Value awardRoles : {roles({}), roles({100}), roles({1000, 1, 500}), Value()}) {
      // `Rows{v.boss1}` is a list of one row. `test::rows` gives nothing for a value of another
      // shape, so such a result can't equal it.
      EXPECT_EQ(test::rows(call(v.key, "dropOrder", {awardRoles, boss(1)}).first()), Rows{v.boss1});
      EXPECT_EQ(test::rows(call(v.key, "dropOrder", {awardRoles, boss(2)}).first()), Rows{v.boss2});
    }
    // The number must be exactly 1 or 2: 1.5 is not rounded and the text "1" is not read as a
    // number. The result is then empty.
    for (Value index : {Value(0), Value(3), Value(1.5), Value(-1), Value(NAN), Value("1"), Value()})
      EXPECT_TRUE(call(v.key, "dropOrder", {roles({100}), boss(index)}).empty());
    EXPECT_TRUE(call(v.key, "dropOrder", {roles({100}), Value()}).empty());   // no doInfo
    EXPECT_TRUE(call(v.key, "dropOrder", {roles({100}), Value(1)}).empty());  // doInfo not a record
  }
  // A fresh list every time.
  Value a = call("baokufuben04", "dropOrder", {roles({}), boss(2)}).first();
  // Indices start at 1, so this adds to the first row itself, not to the outer list. The rows must
  // be fresh as well, or the next call would give 204007, 204002, 204003, 1.
  a.get(1).table()->push(1);
  const Rows want{{204007, 204002, 204003}};
  EXPECT_EQ(test::rows(call("baokufuben04", "dropOrder", {roles({}), boss(2)}).first()), want);
}

// A level of 600 gives 600 * 2 = 1200 for a monster and 600 * 8 = 4800 for a boss. Negative levels
// are not raised to zero: -10 gives -20 and -80.
TEST_F(TreasureVaults, ExperienceIsTwoOrEightPerLevel) {
  struct Case {
    double level, monster, boss;
  } cases[] = {{600, 1200, 4800}, {0, 0, 0}, {1, 2, 8}, {145.5, 291, 1164}, {-10, -20, -80}};
  for (const Vault& v : kVaults) {
    const std::string key = v.key;
    for (const auto& c : cases) {
      // Further arguments are ignored; the product is not rounded.
      EXPECT_EQ(call(key + "_monsterexp", "expformulas", {c.level, Value(), 1000}).first(), Value(c.monster)) << key;
      EXPECT_EQ(call(key + "_bossexp", "expformulas", {c.level}).first(), Value(c.boss)) << key;
    }
    // Without a level there is no result at all, not a zero.
    EXPECT_TRUE(call(key + "_bossexp", "expformulas", {}).empty()) << key;
  }
}

}  // namespace
}  // namespace gc

/*
 * Pins the fixed data of the season pass table: its tabs and switch, and the default activity
 * stored under id 0 with its display model and first season's tasks.
 */
#include <gtest/gtest.h>

#include "config/strings.h"
#include "tests/support/world.h"

namespace gc {
namespace {

class Passport : public ::testing::Test {
 protected:
  test::World w;
  Value table = w.lookup("TableCommon_Passport");
};

TEST_F(Passport, TabsAndSwitch) {
  EXPECT_EQ(table.get("_OPEN_FLAG"), Value(true));
  EXPECT_EQ(table.get("mainTableName").get(100), text(UI_TEXT_TONGXINGZHENG_1));
  EXPECT_EQ(table.get("subTableName").get(203), Value("赛季挑战"));
  // Tab 100 has a menu table that is present but empty, while tab 200 lists three sub-tabs as keys
  // set to true.
  EXPECT_EQ(table.get("itemMenu").get(100).table()->size(), 0u);
  for (int sub : {201, 202, 203}) EXPECT_EQ(table.get("itemMenu").get(200).get(sub), Value(true)) << sub;
  EXPECT_EQ(table.get("startFromCreateRole"), Value(8));
}

TEST_F(Passport, DefaultActivity) {
  Value a = table.get("activityList").get(0);
  EXPECT_EQ(a.get("id"), Value(0));
  Value model = a.get("showCfg").get("modelConfig");
  EXPECT_EQ(model.get("ready"), Value("other/xiangzi/baoxianggaoji-ljcz.a3"));
  EXPECT_EQ(model.get("pos").get(1), Value(-0.7));
  EXPECT_EQ(model.get("rotateModel"), Value(true));
  Value tasks = a.get("seasonTask").get(1);
  // The length is settled first because the checks below index tasks 7 and 8.
  ASSERT_EQ(tasks.table()->length(), 8u);
  double total = 0;
  // Task 7 gives 300 of the 1400 points, so the other seven share 1100.
  for (const Value& t : tasks.table()->sequence()) total += t.get("passportExp").number();
  EXPECT_EQ(total, 1400);
  EXPECT_EQ(tasks.get(7).get("passportExp"), Value(300));
  EXPECT_EQ(tasks.get(8).get("targetID"), Value(3018));
}

}  // namespace
}  // namespace gc

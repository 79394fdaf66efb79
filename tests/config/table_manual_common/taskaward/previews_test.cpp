/*
 * Checks how a preview record is picked by level and how its fields are read for a profession. The
 * fixture passes the loaded table to preview_for_level, and the tests compare the record that
 * comes back with the table's own entries, with the text constants and with literal values. Fields
 * that may vary by profession go through preview_field, which is tried on the real record and on a
 * small one built by hand. The last test loads the table twice to show that the loads are
 * independent.
 */
#include <gtest/gtest.h>

#include <string>

#include "config/strings.h"
#include "config/table_manual_common/taskaward.h"
#include "core/build.h"
#include "runtime/enums.h"
#include "tests/support/world.h"

namespace gc {
namespace {

class Previews : public ::testing::Test {
 protected:
  Value table() { return w.lookup("TableCommon_LoadTaskAward"); }
  Value at(double level) { return cfg::preview_for_level(table(), level); }

  test::World w;
};

TEST_F(Previews, TheRecordWhoseBandHoldsTheLevel) {
  namespace dev = g_macro::DEVELOP_TYPE;
  // Both ends of each band are tried: 1 to 27, 28 to 48 and 49 to 53. position is the record's
  // 1-based place in development_review.
  const struct {
    double level;
    Value type;  // development_type; nil: the function preview
    int position;
  } cases[] = {{1, dev::mounts, 1}, {27, dev::mounts, 1}, {28, dev::pet, 2}, {48, dev::pet, 2},
               {49, Value(), 3},    {50, Value(), 3},     {53, Value(), 3}};
  Value review = table().get("development_review");
  for (const auto& c : cases) {
    Value r = at(c.level);
    // Compares identity, not contents: at() looks the table up again, so this also needs both
    // lookups to reach the same records.
    EXPECT_EQ(r.identity(), review.get(c.position).identity()) << c.level;
    EXPECT_EQ(r.get("development_type"), c.type) << c.level;
  }
  // Outside every band, between whole levels inside none, or no table: no preview.
  for (double level : {0.0, -1.0, 54.0, 27.5, double(NAN)}) EXPECT_TRUE(at(level).is_nil()) << level;
  EXPECT_TRUE(cfg::preview_for_level(Value(), 10).is_nil());
  // Neither 1 nor "x" is a record with a level band, so both must be passed over and the result is
  // nil.
  EXPECT_TRUE(cfg::preview_for_level(rec({{"development_review", list(1, "x")}}), 10).is_nil());
}

TEST_F(Previews, DevelopPreviews) {
  EXPECT_EQ(at(1).get("desc"), text(UI_TEXT_YUGAO_JIESUOZUOQI));
  // The check above ties the field to its text constant; this one also fixes the wording.
  EXPECT_EQ(at(1).get("desc"), Value("坐骑即将解锁，助你日行千里"));
  EXPECT_EQ(at(28).get("desc"), text(UI_TEXT_YUGAO_JIESUOCHONGWU));
  EXPECT_TRUE(deep_equal(at(1).get("level"), rec({{"minLevel", 1}, {"maxLevel", 27}})));
  EXPECT_TRUE(deep_equal(at(28).get("level"), rec({{"minLevel", 28}, {"maxLevel", 48}})));
  // Angles are 3.14 less a share of 3.14, not shares of pi.
  const struct {
    // level picks the preview record and surface is the key of one model in its modelInfo.
    int level, surface;
    double scale, rotate, x, y, z;
  } cases[] = {
      {1, 1101, 0.35, 3.14 - 3.14 / 6, 0.1, -70, 0.5},  {1, 1102, 0.30, 3.14 - 3.14 / 4, -1.2, -65, -0.5},
      {1, 1103, 0.35, 3.14 - 3.14 / 6, -1.1, -90, 0.5}, {28, 3101, 1.5, 3.14 - 3.14 / 6, -1, -100, 0},
      {28, 3102, 0.8, 3.14 - 3.14 / 12, -1.2, -80, 0},  {28, 3103, 1.2, 3.14 - 3.14 / 6, -5, -90, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.surface);
    Value m = at(c.level).get("modelInfo").get(c.surface);
    // The whole entry is compared, so an extra or missing field fails as well as a wrong number.
    EXPECT_TRUE(deep_equal(m, rec({{"scale", c.scale}, {"rotate", c.rotate}, {"offset", list(c.x, c.y, c.z)}})));
  }
  // 3.14 - 3.14 / 12 is 2.8783333, while 11 * pi / 12 is about 2.8797933. The gap of roughly
  // 0.00146 is why the bound of 1e-3 below can tell the two apart.
  EXPECT_NEAR(at(28).get("modelInfo").get(3102).get("rotate").number(), 2.8783333, 1e-7);
  EXPECT_NEAR(at(1).get("modelInfo").get(1102).get("rotate").number(), 2.355, 1e-12);
  EXPECT_GT(std::abs(at(28).get("modelInfo").get(3102).get("rotate").number() - 11 * M_PI / 12), 1e-3);
  // Together with the three surfaces found above for level 1, this rules out a fourth model.
  EXPECT_EQ(at(1).get("modelInfo").table()->size(), 3u);
}

TEST_F(Previews, FunctionPreviewByProfession) {
  Value r = at(50);
  const char* icons[] = {"gui/sgamenewhome/yugao/icon_yujian_skill.png",
                         "gui/sgamenewhome/yugao/icon_xuanling_skill.png",
                         "gui/sgamenewhome/yugao/icon_feiyu_skill.png"};
  // Professions count from 1 but the icons from 0, hence pro - 1. The text constants are reached
  // by the same offset, so the three NAME constants must stay consecutive, and so must the three
  // FUNCDESC ones: pro 3 reads the first plus 2.
  for (int pro = 1; pro <= 3; ++pro) {
    SCOPED_TRACE(pro);
    EXPECT_EQ(cfg::preview_field(r, "name", pro),
              text(static_cast<UiText>(UI_TEXT_TASKAWARD_YUGAO_NAME_28_1 + pro - 1)));
    EXPECT_EQ(cfg::preview_field(r, "funcDesc", pro),
              text(static_cast<UiText>(UI_TEXT_TASKAWARD_YUGAO_FUNCDESC_28_1 + pro - 1)));
    EXPECT_EQ(cfg::preview_field(r, "pic1", pro), Value(icons[pro - 1]));
    // The caption and the other texts are the same for every profession.
    EXPECT_EQ(cfg::preview_field(r, "pic2", pro), Value("gui/sgamenewhome/yugao/zi_shijieboss.png"));
    EXPECT_EQ(cfg::preview_field(r, "desc1", pro), text(UI_TEXT_TASKAWARD_YUGAO_DESC1_28));
    EXPECT_EQ(cfg::preview_field(r, "desc2", pro), text(UI_TEXT_TASKAWARD_YUGAO_DESC2_28));
    EXPECT_EQ(cfg::preview_field(r, "unlockDesc", pro), text(UI_TEXT_TASKAWARD_YUGAO_UNLOCKDESC_28));
  }
  EXPECT_EQ(cfg::preview_field(r, "name", 2), Value("玄灵诀"));
  EXPECT_TRUE(deep_equal(r.get("level"), rec({{"minLevel", 49}, {"maxLevel", 53}})));
  // These flags make name, pic1 and funcDesc vary by profession. pic2 stays a single value
  // although proPic is set.
  for (const char* flag : {"proName", "proPic", "proFuncDesc"}) EXPECT_EQ(r.get(flag), Value(true)) << flag;
  EXPECT_TRUE(r.get("development_type").is_nil());
}

TEST_F(Previews, AnAbsentFlagMeansOneValue) {
  // A record without development_type is a function preview, even with a desc; without its flag a
  // field is the one value for every profession.
  Value r = rec({{"level", rec({{"minLevel", 1}, {"maxLevel", 9}})},
                 {"desc", "d"},
                 {"name", "single"},
                 {"proPic", false},
                 {"pic1", "p.png"},
                 {"funcDesc", list("a", "b", "c")}});
  EXPECT_EQ(cfg::preview_field(r, "name", 2), Value("single"));
  // A flag that is present but false acts like an absent one.
  EXPECT_EQ(cfg::preview_field(r, "pic1", 3), Value("p.png"));
  // Without proFuncDesc the list comes back whole; profession 1 does not select "a".
  EXPECT_TRUE(cfg::preview_field(r, "funcDesc", 1).is_table());
  EXPECT_TRUE(cfg::preview_field(Value(), "name", 1).is_nil());
}

TEST_F(Previews, EveryLoadIsFresh) {
  Value a = cfg::TableCommon_LoadTaskAward().first();
  // Changes a value four tables down, so a copy of only the outer levels would still let the 99
  // reach the second load.
  a.get("development_review").get(1).get("modelInfo").get(1101).get("offset").set(1, 99);
  Value b = cfg::TableCommon_LoadTaskAward().first();
  EXPECT_EQ(b.get("development_review").get(1).get("modelInfo").get(1101).get("offset").get(1), Value(0.1));
  EXPECT_EQ(b.get("development_review").table()->length(), 3u);
}

}  // namespace
}  // namespace gc

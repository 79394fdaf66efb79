#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "config/strings.h"
#include "core/build.h"
#include "core/json.h"
#include "runtime/enums.h"
#include "standin/screens.h"
#include "tests/support/world.h"

namespace gc {
namespace {

std::string json(const Value& v) { return to_json(v, {.pretty = false}); }

class Heart : public ::testing::Test {
 protected:
  test::World w;
  Value table = w.lookup("TableCommon_LoadMarriageConfig");
};

TEST_F(Heart, TheAffectionPanelListsTheGiftFirst) {
  Value panel = table.get("devotedList");
  EXPECT_EQ(json(panel.get("cost")), "[98,298,398]");
  EXPECT_EQ(json(panel.get("timesFree")), "[1,1,1]");
  EXPECT_EQ(json(panel.get("timesLimit")), "[]");
  EXPECT_EQ(panel.get("name").get(1), text(UI_TEXT_MARRY_SHOW_DESC_LW));
  EXPECT_EQ(panel.get("bgPath").get(3), Value("gui/marry/activitytip/beijing_yongbao.png"));
  EXPECT_EQ(panel.get("title"), text(UIENTRANCE_MARRIAGE_LOVESHOW_NAME));

  // The panel and the acts are ordered differently: the hug is panel entry 3, at 398, but act 1,
  // and the gift is panel entry 1 but act 3. An index from one must not be used in the other.
  Value acts = table.get("xiuenai");
  EXPECT_EQ(acts.get(1).get("zuanshiCost"), Value(398));  // the hug is act 1
  Value gift = acts.get(3);
  for (const char* key : {"toEffectIndex", "effectTime", "addItems"}) EXPECT_TRUE(gift.get(key).is_nil()) << key;
  EXPECT_EQ(gift.get("serverID"), Value(115));
  EXPECT_EQ(json(acts.get(1).get("addItems")), json(list(rec({{"typeID", 203006105}, {"count", 2}}))));
}

TEST_F(Heart, StageThresholdsRiseStrictlyAndJoinTheNextStage) {
  Value stages = table.get("heartConfig");
  ASSERT_EQ(stages.table()->length(), 6u);
  for (int n = 1; n <= 6; ++n) {
    SCOPED_TRACE(n);
    Value levels = stages.get(n).get("levelCfg");
    ASSERT_EQ(levels.table()->length(), 10u);
    for (int l = 2; l <= 10; ++l) EXPECT_LT(levels.get(l - 1).number(), levels.get(l).number());
    // Stage 6 has no next stage to join. Stage 4 ends at 320, so stage 5 has to begin at 320.
    if (n < 6) {
      EXPECT_EQ(levels.get(10), stages.get(n + 1).get("levelCfg").get(1));
    }
    // The same number is kept in two places, so a changed first threshold needs the matching
    // limitTianmizhi changed too.
    EXPECT_EQ(levels.get(1), table.get("heartAddAttrConfig").get(n).get("limitTianmizhi"));
    EXPECT_EQ(stages.get(n).get("bgPath"), Value("gui/sgamemarriage/qt_yu_1.png"));
  }
  EXPECT_EQ(json(stages.get(4).get("levelCfg")), "[200,212,224,236,248,260,272,284,296,320]");
  EXPECT_EQ(stages.get(6).get("levelCfg").get(10), Value(600));
}

// The map grows with the stage: empty at stage 1, keys 2 and 3 at stage 3, keys 2 to 6 at stage 6.
TEST_F(Heart, UnlockBuffsAreAMapFromStageTwo) {
  Value unlocks = table.get("heartAddAttrConfig");
  EXPECT_EQ(unlocks.get(1).get("addBuffs").table()->size(), 0u);
  EXPECT_EQ(json(unlocks.get(6).get("addBuffs")),
            R"({"#2":12129001,"#3":12124001,"#4":12125001,"#5":12126001,"#6":12127001})");
  EXPECT_EQ(json(unlocks.get(3).get("addBuffs")), R"({"#2":12129001,"#3":12124001})");
  EXPECT_EQ(unlocks.get(1).get("skillName"), text(UI_TEXT_MARRY_TONGXINJIE_SKILL1_NAME));
  EXPECT_EQ(unlocks.get(6).get("skillName"), text(UI_TEXT_MARRY_SKILLNAME_5));
  EXPECT_EQ(json(unlocks.get(2).get("addAttrs")), R"({"#151":0,"#154":0,"#157":0,"#160":0,"#161":0})");
}

TEST_F(Heart, WeddingRingBonusIsTheCeilingOfItsShare) {
  Value ring = table.get("reactionHeartRing");
  // A fifth of 101 is 20.2, and 21 shows that it is rounded up; likewise 51 for a half, 50.5.
  EXPECT_EQ(ring.get(2).get("AddGrade")(101).first(), Value(21));
  EXPECT_EQ(ring.get(3).get("AddGrade")(101).first(), Value(51));
  EXPECT_EQ(ring.get(2).get("AddGrade")(0).first(), Value(0));
  const double inf = std::numeric_limits<double>::infinity();
  // Ring 1 has to answer a plain 0. Multiplying by a share of zero would give NaN for the
  // infinities.
  for (double v : {101.0, 0.0, -7.5, 1e300, inf, -inf, double(NAN)})
    EXPECT_EQ(ring.get(1).get("AddGrade")(v).first(), Value(0)) << v;
}

TEST_F(Heart, TheTransferCheckBoxShowsOnlyToAMarriedPlayer) {
  Value skills = table.get("heartSkillCfg");
  Value box = skills.get(1).get("checkbox");
  EXPECT_EQ(box.get("ctype"), Value(g_macro::SYS_SETTING::hideMarryTransfer));
  EXPECT_EQ(box.get("showFunc")().first(), Value(false));
  // The box was fetched before this change, so the next check shows that showFunc reads the
  // married state when called.
  rt::screens::set_married(w.standin(), true);
  EXPECT_EQ(box.get("showFunc")().first(), Value(true));
  for (int g = 2; g <= 6; ++g) EXPECT_TRUE(skills.get(g).get("checkbox").is_nil()) << g;
  EXPECT_EQ(skills.get(6).get("img"), Value("gui/icon/skill/icon_qy_gjqs.png"));
  EXPECT_EQ(skills.get(4).get("desc"), text(UI_TEXT_MARRY_TONGXINJIE_SKILL4_DESC));
}

}  // namespace
}  // namespace gc

// Showing affection and the heart ring, keys of the marriage rules.
#include <array>
#include <cmath>
#include <string_view>

#include "config/shared/activity.h"
#include "config/shared/enums.h"
#include "config/strings.h"
#include "config/table_manual_common/marriage.h"
#include "core/bind.h"
#include "runtime/env.h"

namespace gc::cfg::marriage {

namespace {

// Given twice for a hug and once for a kiss. The couple loop's mails name the same item by its
// number, so a change here doesn't reach them.
constexpr int kLoveTreeFruit = 203006105;

// The acts keyed 1 hug, 2 kiss, 3 gift; the gift plays no effect and gives no items.
Value affection_acts() {
  // The free uses and costs set here also fill the affection panel through devoted_list, so a new
  // price needs changing in one place only.
  return rec({
      {1, rec({{"freeTimes", 1},
               {"zuanshiCost", 398},
               {"toEffectIndex", 10},
               {"effectTime", 20},
               {"addTmz", 40},
               {"addQyz", 80},
               {"serverID", 117},
               {"addItems", list(item(kLoveTreeFruit, 2))}})},
      {2, rec({{"freeTimes", 1},
               {"zuanshiCost", 298},
               {"toEffectIndex", 11},
               {"effectTime", 10},
               {"addTmz", 30},
               {"addQyz", 60},
               {"serverID", 116},
               {"addItems", list(item(kLoveTreeFruit, 1))}})},
      {3, rec({{"freeTimes", 1}, {"zuanshiCost", 98}, {"addTmz", 10}, {"addQyz", 20}, {"serverID", 115}})},
  });
}

// The affection panel lists the acts gift first: positions 1, 2, 3 show acts 3, 2, 1.
Value devoted_list(const Value& acts) {
  // Collects one field of the three acts in panel order: i runs from 1 to 3 and 4 - i turns it
  // into act 3, 2, 1, so the cost list reads 98, 298, 398. The picture and name lists below are
  // written by hand in that same order and must move together with it.
  auto field = [&](std::string_view key) { return list_n(3, [&](int i) { return acts.get(4 - i).get(key); }); };
  return rec({
      {"basePath", "gui/marry/activitytip/beijing_xiuenai_1.png"},
      {"bgPath", list("gui/marry/activitytip/beijing_liwu.png", "gui/marry/activitytip/beijing_qingwen.png",
                      "gui/marry/activitytip/beijing_yongbao.png")},
      {"name",
       list(text(UI_TEXT_MARRY_SHOW_DESC_LW), text(UI_TEXT_MARRY_SHOW_DESC_QW), text(UI_TEXT_MARRY_SHOW_DESC_YB))},
      {"timesLimit", field("timesLimit")},  // no act has a use limit: stays empty
      {"timesFree", field("freeTimes")},
      {"cost", field("zuanshiCost")},
      {"title", text(UIENTRANCE_MARRIAGE_LOVESHOW_NAME)},
      {"desc", text(UIENTRANCE_MARRIAGE_LOVESHOW_DESC)},
  });
}

// Sweetness at level 1 of each stage, the step between its levels 1 to 9; level 10 is the next
// stage's level 1, and the last stage ends at 600.
struct Stage {
  // Stage 2 starts at 40 with step 8, so its level 9 needs 40 + 8 * 8 = 104. Level 10 then jumps
  // to 120, where stage 3 begins, which is two steps rather than one.
  int first, step;
  // The name goes to both the stage list and the skill list, while skillName goes to the unlock
  // rows; only stage 1 uses one text for both.
  UiText name, desc, skillName;
  std::string_view img;
  int buff;  // the buff the stage adds (none for stage 1)
};
// A stage's number is its position here plus one. The three builders below each write the count 6
// themselves, so adding a stage means changing them along with the array size, and the first
// values must keep rising because each one closes the stage before it.
constexpr std::array<Stage, 6> kStages = {{
    {0, 4, UI_TEXT_MARRY_TONGXINJIE_SKILL1_NAME, UI_TEXT_MARRY_TONGXINJIE_SKILL1_DESC,
     UI_TEXT_MARRY_TONGXINJIE_SKILL1_NAME, "gui/icon/skill/icon_qy_cxss.png", 0},
    {40, 8, UI_TEXT_MARRY_TONGXINJIE_SKILL2_NAME, UI_TEXT_MARRY_TONGXINJIE_SKILL2_DESC, UI_TEXT_MARRY_SKILLNAME_1,
     "gui/icon/skill/icon_qy_xrym.png", 12129001},
    {120, 8, UI_TEXT_MARRY_TONGXINJIE_SKILL3_NAME, UI_TEXT_MARRY_TONGXINJIE_SKILL3_DESC, UI_TEXT_MARRY_SKILLNAME_2,
     "gui/icon/skill/icon_qy_byqf.png", 12124001},
    {200, 12, UI_TEXT_MARRY_TONGXINJIE_SKILL4_NAME, UI_TEXT_MARRY_TONGXINJIE_SKILL4_DESC, UI_TEXT_MARRY_SKILLNAME_3,
     "gui/icon/skill/icon_qy_bylz.png", 12125001},
    {320, 16, UI_TEXT_MARRY_TONGXINJIE_SKILL5_NAME, UI_TEXT_MARRY_TONGXINJIE_SKILL5_DESC, UI_TEXT_MARRY_SKILLNAME_4,
     "gui/icon/skill/icon_qy_qshm.png", 12126001},
    {480, 12, UI_TEXT_MARRY_TONGXINJIE_SKILL6_NAME, UI_TEXT_MARRY_TONGXINJIE_SKILL6_DESC, UI_TEXT_MARRY_SKILLNAME_5,
     "gui/icon/skill/icon_qy_gjqs.png", 12127001},
}};
constexpr int kLastThreshold = 600;

Value heart_stages() {
  return list_n(6, [](int n) {
    const Stage& s = kStages[n - 1];
    // Index n is already the next stage, since the array counts from 0. Stage 6 has no successor,
    // so it takes the last threshold instead of reading past the array.
    int top = n < 6 ? kStages[n].first : kLastThreshold;
    return rec(
        {{"bgPath", "gui/sgamemarriage/qt_yu_1.png"},
         {"name", text(s.name)},
         {"levelCfg", list_n(10, [&](int level) { return level < 10 ? s.first + s.step * (level - 1) : top; })}});
  });
}

Value heart_skills() {
  return list_n(6, [](int grade) {
    const Stage& s = kStages[grade - 1];
    Value skill = rec({{"grade", grade}, {"name", text(s.name)}, {"desc", text(s.desc)}, {"img", s.img}});
    if (grade == 1) {
      // The check box shows only to a married player.
      skill.set("checkbox", rec({{"desc", text(UI_TEXT_MARRIAGE_BYCSAN)},
                                 {"ctype", SYS_SETTING::hideMarryTransfer},
                                 {"showFunc", fn([] {
                                    // The role is looked up when the check box asks, not when the
                                    // table is built, so the answer follows the player's current
                                    // state.
                                    return call_method(rt::g_global().get("m_role").get("m_marry"), "hasMarried");
                                  })}}));
    }
    return skill;
  });
}

// The percent is a fraction and the result rounds up: with 0.2, a value of 11 gives ceil(2.2) = 3.
// The function keeps its own copy of the percent because it outlives this call.
Value ring_bonus(double percent) {
  // Without a bonus the answer is 0 whatever the value.
  Value add = percent == 0 ? fn([](double) { return 0.0; })
                           : fn([percent](double value) { return std::ceil(value * percent); });
  return rec({{"percent", percent}, {"AddGrade", add}});
}

Value heart_unlocks() {
  return list_n(6, [](int n) {
    const Stage& s = kStages[n - 1];
    Value buffs = Table::make();  // keyed by stage from 2: walked as a map
    // Buffs add up over the stages: stage 3 carries 12129001 under key 2 and 12124001 under key 3.
    // Stage 1 gets an empty table, so its buff of 0 is never handed out.
    for (int k = 2; k <= n; ++k) buffs.set(Value(k), Value(kStages[k - 1].buff));
    return rec({{"limitAdvance", n},
                {"limitLevel", 1},
                {"limitTianmizhi", s.first},
                {"grade", 0},
                {"addAttrs", rec({{151, 0}, {154, 0}, {157, 0}, {160, 0}, {161, 0}})},
                {"addBuffs", buffs},
                {"loveFlyCD", 10},
                {"loveFlyCost", 0},
                {"skillName", text(s.skillName)}});
  });
}

}  // namespace

// The acts are built once and passed to the panel list, so both describe the same values. These
// keys land at the top level of the marriage rules, so a new one must not repeat a key used there.
Value heart_keys() {
  Value acts = affection_acts();
  return rec({
      {"xiuenai", acts},
      {"devotedList", devoted_list(acts)},
      {"heartConfig", heart_stages()},
      {"heartSkillCfg", heart_skills()},
      {"reactionHeartRing", rec({{1, ring_bonus(0)}, {2, ring_bonus(0.2)}, {3, ring_bonus(0.5)}})},
      {"heartRingGradeBroadcastID", 215},
      {"heartRingGradeDistance", 16},
      {"heartFlyCD", 10},
      {"heartFlyIconPath", "gui/icon/skill/icon_fuqichuansong.png"},
      {"heartAddAttrConfig", heart_unlocks()},
  });
}

}  // namespace gc::cfg::marriage

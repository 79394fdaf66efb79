/*
 * Builds the guild rules as one table at load and answers two questions about a loaded one. The
 * loader writes the constants first, lets the two part functions add their keys to the same table,
 * and last derives the maximum level from the upgrade costs. Functions stored by the buildings
 * part run later and read the finished table back, which is why they can use a key set after them.
 * The two lookups at the end take the table as an argument, only read it, and return nil where it
 * holds no answer.
 */
#include "config/table_manual_common/faction.h"

#include <cmath>
#include <limits>

#include "config/shared/enums.h"
#include "config/shared/experience.h"
#include "config/shared/records.h"
#include "config/strings.h"
#include "config/table_manual_common/faction/parts.h"
#include "core/bind.h"

namespace gc::cfg {

namespace {

// Upper end of the guidance level ranges, which have no top level.
constexpr double inf = std::numeric_limits<double>::infinity();

Value range(double min, double max) { return list(min, max); }

Value help(UiText title, UiText body) { return rec({{"title", text(title)}, {"miaoshu", text(body)}}); }

// Both ends belong to the band, since change_leader_time compares with <= on each side;
// neighbouring bands must therefore not share a level.
Value leader_band(int min, int max, int time) { return rec({{"min", min}, {"max", max}, {"time", time}}); }

Value scene_effect(int x, int y, const char* file) {
  return rec({{"pos", list(x, y)}, {"mode", 1}, {"effectFile", file}, {"scale", 0.5}});
}

Value guidance() {
  Value exp = exp_by_ratio(296806);  // both sides earn the same
  // Pairs stand two by two along x from -27 in steps of 8; the second of a pair 4 higher in y.
  Value spots = list_n(10, [](int k) {
    // Integer division puts k = 1 and 2 at x = -27, 3 and 4 at -19, and 9 and 10 at 5.
    int x = -27 + 8 * ((k - 1) / 2);
    // Odd k takes the row at -60, even k the row at -45. So k = 4 gives the pair {-19, -45} and
    // {-19, -41}.
    int y = k % 2 == 1 ? -60 : -45;
    return list(list(x, y), list(x, y + 4));
  });
  using model_action::be_guideing, model_action::guideing;
  // The level ranges of newPlayer and oldPlayer start at the same 45 and 60 as studentLevelLimit
  // and teacherLevelLimit. They are separate literals, so moving a limit means editing both
  // places.
  return rec({
      {"waitTime", 15},
      {"teacherLevelLimit", 60},
      {"studentLevelLimit", 45},
      {"mapTypeID", 1001001},
      {"difLevel", 3},
      {"timerSecond", 1},
      {"getExpTimes", 30},
      {"newPlayer", rec({{"level", range(45, inf)}, {"times", 2}, {"exp", exp}})},
      {"oldPlayer", rec({{"level", range(60, inf)}, {"times", 1}, {"exp", exp}})},
      {"modelCfg", list(rec({{"action", be_guideing},
                             {"height", 15},
                             {"effect", "res/effect/tongyon/chuangong/chuangong-bcg-effect"}}),
                        rec({{"action", guideing},
                             {"height", 15},
                             {"effect", "res/effect/tongyon/chuangong/chuangong-cg-effect"}}))},
      {"posList", spots},
  });
}

}  // namespace

Values TableCommon_LoadFaction() {
  using namespace FACTION_JOB;
  Value t = rec({
      // membership, applications and search
      {"minLevel", 85},
      {"maxApplyListCount", 100},
      {"quickApplyCD", 60},
      {"applyMgrSetting", rec({{"levelLimit", list(100, 800)},
                               {"gradeLimit", list(10000000, 90000000)},
                               {"levelChangeCount", 10},
                               {"gradeChangeCount", 10000}})},
      {"countPerPage", 10},
      {"showListTime", 86400},
      {"activityTotalGradeTimeLimit", 604800},
      {"evaluationTotalGradeCount", 5},
      // names, bulletin and costs
      {"maxNameLength", 9},
      {"maxBulltinLength", 100},
      {"bulletin", text(GUILDANNOUNCEMENT)},
      {"createZuanShi", 188},
      {"changeNameCost", 400},
      {"changeNameCD", 86400},
      // leaving, by cause: by choice, expelled, guild dissolved
      {"leaveCD", list(1800, 600, 200)},
      {"factionWarCD", list(172800, 172800, 172800)},
      {"leaveFactionNoCDDay", 2},
      {"factionLeaveContent", text(UI_TEXT_LIKAIXUEMENGYINGXIANG_DESC)},
      // by guild level; the last level has no upgrade cost
      {"upgradeCostGongXianDu", list(10000, 20000, 50000, 100000, 200000, 300000, 400000, 600000, 800000)},
      {"maxMemberCount", list(24, 28, 32, 36, 40, 44, 48, 52, 56, 60)},
      {"viceLeaderCountByLevel", list(1, 1, 1, 1, 1, 2, 2, 2, 2, 2)},
      {"elderCountByLevel", list(2, 2, 3, 3, 4, 4, 5, 5, 6, 6)},
      {"eliteCountByLevel", list(6, 7, 8, 9, 10, 11, 12, 13, 14, 16)},
      {"jobAwardRate", rec({{LEADER, 4}, {VICE_LEADER, 4}, {ELDER, 3}, {ELITE, 2}, {MEMBER, 1}})},
      {"maxDailyHuoYueDu", 99999},
      // leadership change
      {"changeLeaderTime", list(leader_band(1, 3, 86400), leader_band(4, 6, 172800), leader_band(7, 10, 172800))},
      {"limitOnlineTime", 86400},
      {"changeLeaderMail", 1001111},
      {"newLeaderMail", 1001137},
      // weekly reset (Monday 00:00:00) and dissolution
      {"weekFlushDataTime", weekly(2, 0, 0, 0)},
      {"zeroActiveDismiss", 4},
      {"zhidaoCfg", guidance()},
      // guild map and scene
      {"maps", list(rec({{"mapID", 2003124}, {"defaultPos", list(9, -23)}, {"defaultAngle", 2}}))},
      {"factionBossPos", rec({{"x", 23}, {"y", -2}})},
      {"factionBossEffect", scene_effect(23, 3, "effect/boss/chushen/chushen")},
      {"altarEffect", scene_effect(-20, -10, "effect/changjing/chuansongzhen/pkfz")},
      {"goPosX", -20},
      {"goPosY", -17},
      {"altarCallCD", 30},
      {"showCallTime", 1},
      {"showHelpTime", 1},
      // help texts
      {"treeTitle", text(UI_TEXT_TITLE_FACTION_LIFETREE)},
      {"treeDesc", text(UI_TEXT_DESC_FACTION_LIFETREE)},
      {"altarTitle", text(UI_TEXT_TITLE_FACTION_JITAN)},
      {"altarDesc", text(UI_TEXT_DESC_FACTION_JITAN)},
      {"factionMainTitle", text(UI_TEXT_TITLE_FACTION_HUOYUE)},
      {"factionMainDesc", text(UI_TEXT_DESC_FACTION_HUOYUE)},
      {"factionBossTitle", text(UI_TEXT_TITLE_FACTION_BOSS)},
      {"factionBossDesc", text(UI_TEXT_DESC_FACTION_BOSS)},
      {"factionTherionTitle", text(UI_TEXT_FACTION_XMSS_NOTE)},
      {"factionTherionDesc", text(UI_TEXT_FACTION_XMSS_CONTENT)},
      {"chuanGongTip", help(UI_TEXT_FACTION_CHUANGONGTIP_TITLE, UI_TEXT_FACTION_CHUANGONGTIP_MIAOSHU)},
      {"shouWeiTipGuiZe", help(UI_TEXT_FACTION_SHOUWEITIP_TITLE, UI_TEXT_FACTION_SHOUWEITIP_MIAOSHU)},
      {"yaYunTipGuiZe", help(UI_TEXT_FACTION_YAYUNTIP_TITLE, UI_TEXT_FACTION_YAYUNTIP_MIAOSHU)},
      {"daTiTipGuiZe", help(UI_TEXT_FACTION_DATITIP_TITLE, UI_TEXT_FACTION_DATITIP_MIAOSHU)},
      {"shuiJingTipGuiZe", help(UI_TEXT_FACTION_CANGJIANGUTIP_TITLE, UI_TEXT_FACTION_CANGJIANGUTIP_MIAOSHU)},
      {"txtDesc", help(UI_TEXT_XIANMENG_BT, UI_TEXT_XIANMENG_MS)},
      // logs
      {"maxOptLogCount", 50},
      {"cleanOptLogTime", 1209600},
  });
  // Refers to the table held by `t`, so what the parts write through it is in the value returned.
  Table& table = *t.table();
  faction::add_skills_and_events(table);
  faction::add_buildings(table);
  // One level above the last that still has an upgrade cost.
  table.set(Value("maxLevel"), Value(static_cast<double>(t.get("upgradeCostGongXianDu").table()->length() + 1)));
  // Nine upgrade costs give maxLevel 10, the length of the member and office lists. A new guild
  // level takes one more cost and one more entry in each of those lists, and the last leadership
  // band, which ends at 10, has to reach it as well.
  return t;
}

// Level 5 falls in the second band and gives 172800. Level 0 or 11 lies in no band and gives nil,
// so a caller must handle a missing period.
Value change_leader_time(const Value& t, double level) {
  const Table* bands = t.get("changeLeaderTime").table();
  if (!bands) return {};
  // Table lists count from 1, hence the start at 1 and the inclusive end.
  for (std::size_t i = 1; i <= bands->length(); ++i) {
    Value b = bands->get(Value(static_cast<double>(i)));
    Value lo = b.get("min"), hi = b.get("max");
    // A band lacking a numeric bound is passed over, and the search goes on with the next.
    if (lo.is_number() && hi.is_number() && lo.number() <= level && level <= hi.number()) return b.get("time");
  }
  return {};
}

Value leave_cooldown(const Value& t, double cause, double day) {
  Value free_days = t.get("leaveFactionNoCDDay");
  // The limit day itself is still free: with the value 2, days 0 to 2 give 0 and day 3 is the
  // first to look at the cause. This test comes first, so on free days even an unknown cause gives
  // 0. Without a numeric limit there are no free days.
  if (free_days.is_number() && day <= free_days.number()) return 0;
  // Cause is the position in leaveCD: 1 gives 1800, 2 gives 600, 3 gives 200. A cause outside the
  // list gives nil, not 0.
  return t.get("leaveCD").get(cause);
}

}  // namespace gc::cfg

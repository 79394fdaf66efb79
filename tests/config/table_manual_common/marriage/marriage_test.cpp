#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "config/strings.h"
#include "config/table_manual_common/marriage.h"
#include "core/bind.h"
#include "core/build.h"
#include "core/json.h"
#include "runtime/enums.h"
#include "runtime/strings.h"
#include "standin/marriage.h"
#include "standin/screens.h"
#include "tests/support/world.h"

namespace gc {
namespace {

namespace vid = valueIDList;
namespace acts = MARRYIAGE_ACTIVITY_TYPES;
namespace marriage = rt::marriage;
namespace screens = rt::screens;

std::string json(const Value& v) { return to_json(v, {.pretty = false}); }

// The fold pushes the arguments from left to right, so the text is the name, a space and the
// argument list as compact JSON. It has to stay in step with calls(), which builds the same text
// from a record.
template <class... A>
std::string call(const std::string& name, A&&... args) {
  Value list = Table::make();
  (list.table()->push(Value(std::forward<A>(args))), ...);
  return name + " " + json(list);
}
using Calls = std::vector<std::string>;

class Marriage : public ::testing::Test {
 protected:
  test::World w;
  // A reference into w, which therefore has to be declared first. Changes made through s are seen
  // by the table's functions.
  rt::StandIn& s = w.standin();
  Value table = w.lookup("TableCommon_LoadMarriageConfig");

  Value act(int member) const { return table.get("dailyActivitys").get("acts").get(member); }
  // Turns the recorded calls into text in the order they were made, so a comparison checks the
  // order as well as the arguments.
  Calls calls() const {
    Calls out;
    for (const rt::CallRecord& c : s.calls()) {
      Value list = Table::make();
      for (const Value& a : c.args) list.table()->push(a);
      out.push_back(c.name + " " + json(list));
    }
    return out;
  }
  // Clearing first leaves just the calls made by this one activity; calls from the setup or from
  // an earlier activity would otherwise be in the list.
  Calls go(int member) {
    s.clear_calls();
    act(member).get("func")();
    return calls();
  }
  // Today's count and the daily limit.
  std::pair<double, double> daily(int member) {
    Values r = act(member).get("dailyTimes")();
    EXPECT_EQ(r.size(), 2u);
    return {r[0].number(), r[1].number()};
  }
  // The value goes in through the role's own setValue, and the daily counts below read it back
  // from the role.
  void set_value(int id, Value v) { call_method(rt::g_global().get("m_role"), "setValue", id, v); }
};

// The tests that loop over the activities use this list, so an activity left out of it is not
// checked for the not-married message or its sort value.
constexpr int kActs[] = {acts::MARRY_LOVER_HUNTING, acts::MARRY_FLOWER_FOR_LOVE, acts::MARRY_FIELD_FOR_LOVE,
                         acts::MARRY_LOVER_INSTANCE, acts::MARRY_TASK_FOR_LOVER};

TEST_F(Marriage, TheTableManagerKeepsItWithTheFeastNpc) {
  // Asks the table manager and not the loader, so the handle m_marriageConfig is checked along
  // with the contents.
  Value kept = call_method(rt::g_global(), "getTableConfig", "m_marriageConfig").first();
  EXPECT_EQ(kept.get("weddingFeastNpc"), Value(160202005));
  EXPECT_EQ(kept.get("marriageNpc"), Value(160202003));
  // The item sources send a married player to the feast NPC of this table.
  screens::set_married(s, true);
  // Cleared after the married state is set, so the list holds the entrance's own calls: the
  // marriage test first, then the route to 160202005, the id read as weddingFeastNpc above.
  s.clear_calls();
  w.lookup("Table_LoadItemEntrance").get("entrance").get(159).get("specialGoFunc")();
  EXPECT_EQ(calls(), (Calls{call("m_marry:hasMarried"), call("m_route:goToNpcByConvenientEntrance", 160202005)}));
}

TEST_F(Marriage, APlayerWhoIsNotMarriedIsToldSoAndNothingIsSent) {
  // The text is read from the world's message table, so the check follows the message id and
  // survives a change of wording.
  const Value text = w.env().global("gstr_msg_tip").get(int{MSG_TIP_MARRIAGE_LOVETREE_UNLOCK});
  // Without this stop a missing text would go into the expected call as nil.
  ASSERT_TRUE(text.is_string());
  const Calls told = {call("m_marry:hasMarried"), call("m_layerMgr:queryLayerByName", "MsgTip"),
                      call("MsgTip:setText", text)};
  // The whole record is compared, so a message sent before or after the tip would fail too.
  for (int member : kActs) EXPECT_EQ(go(member), told) << member;
  EXPECT_FALSE(screens::is_open(s, "Plant"));
}

TEST_F(Marriage, AMarriedPlayersPickTakesTheTaskOpensTheFieldOrAsksForTheDungeon) {
  screens::set_married(s, true);
  const std::string married = call("m_marry:hasMarried");
  // Hunting and the loop task at the end send the same message id and differ in taskType alone.
  EXPECT_EQ(go(acts::MARRY_LOVER_HUNTING),
            (Calls{married, call("g_global:send", MSG_CG::MAIN_TASK_TAKE,
                                 rec({{"taskType", g_macro::TASK_TYPE::MARRY_MONSTER}}))}));
  // Besides the marriage test the flower activity makes no recorded call.
  EXPECT_EQ(go(acts::MARRY_FLOWER_FOR_LOVE), Calls{married});
  EXPECT_EQ(go(acts::MARRY_FIELD_FOR_LOVE), (Calls{married, call("m_activityMgr:showLayerByName", "Plant")}));
  EXPECT_TRUE(screens::is_open(s, "Plant"));
  EXPECT_EQ(go(acts::MARRY_LOVER_INSTANCE),
            (Calls{married, call("g_global:send", MSG_CG::MARRIAGE_COMMON_OP,
                                 rec({{"opType", g_macro::MARRIAGE_OP::coupleRaid}}))}));
  EXPECT_EQ(go(acts::MARRY_TASK_FOR_LOVER),
            (Calls{married, call("g_global:send", MSG_CG::MAIN_TASK_TAKE,
                                 rec({{"taskType", g_macro::TASK_TYPE::MARRY_LOOP}}))}));
}

TEST_F(Marriage, DailyCountsReadTheRoleAndTheLimits) {
  marriage::set_monster_limit(s, 2);
  marriage::set_run_loop_limit(s, 2);
  set_value(vid::marryMonsterTimes, 1);
  set_value(vid::marryLoopDailyTimes, 2);
  EXPECT_EQ(daily(acts::MARRY_LOVER_HUNTING), std::make_pair(1.0, 2.0));
  EXPECT_EQ(daily(acts::MARRY_TASK_FOR_LOVER), std::make_pair(2.0, 2.0));
  // Nothing was set for this activity, so it answers 0 of 1 without a value from the test.
  EXPECT_EQ(daily(acts::MARRY_FIELD_FOR_LOVE), std::make_pair(0.0, 1.0));

  // The couple dungeon counts what is left of the default maximum, never less than nothing.
  marriage::set_default_max(s, vid::coupleRaidTimes, 3);
  // Here the first number is what is left, unlike the other activities, which give what is done.
  // With a maximum of 3, one run done leaves 2, while 4 and 5 done would leave -1 and -2 and are
  // held at 0.
  struct Left {
    double done, left;
  } cases[] = {{3, 0}, {0, 3}, {1, 2}, {4, 0}, {5, 0}};
  for (const Left& c : cases) {
    set_value(vid::coupleRaidTimes, c.done);
    EXPECT_EQ(daily(acts::MARRY_LOVER_INSTANCE), std::make_pair(c.left, 3.0)) << c.done;
  }

  // The counts test no marriage and show nothing.
  s.clear_calls();
  daily(acts::MARRY_FIELD_FOR_LOVE);
  EXPECT_TRUE(calls().empty());
}

TEST_F(Marriage, TheFlowerCountNeverExceedsItsLimitAndNothingCountsAsZero) {
  struct Case {
    Value limit, value;
    double count, max;
  };
  // A value of 7 over a limit of 5 is cut to 5. A limit that is nil or a string makes both numbers
  // 0, whatever the value is.
  const Case cases[] = {
      {5, 7, 5, 5},       {5, 5, 5, 5}, {5, 3, 3, 5}, {Value(), 7, 0, 0}, {"five", 2, 0, 0}, {Value(), Value(), 0, 0},
      {5, Value(), 0, 5},  // from here on the role answers nothing
  };
  // The rows run in order on one world, and the first nil value replaces the role's getValue for
  // the rest of the test. Rows with a number to read back must therefore stand before the nil
  // ones.
  for (const Case& c : cases) {
    SCOPED_TRACE(json(c.limit) + " " + json(c.value));
    marriage::set_partner_flower_limit(s, c.limit);
    call_method(rt::g_global().get("m_role"), "setValue", vid::loveFlowerTimes, c.value);
    // The stand-in's role answers 0 for a value never set; the runtime may answer nothing.
    if (c.value.is_nil()) rt::g_global().get("m_role").set("getValue", fn([](Value, Value) { return Value(); }));
    EXPECT_EQ(daily(acts::MARRY_FLOWER_FOR_LOVE), std::make_pair(c.count, c.max));
  }
}

TEST_F(Marriage, CoupleActivityRecordsAndSettings) {
  Value hunt = act(acts::MARRY_LOVER_HUNTING);
  EXPECT_EQ(hunt.get("name"), text(UI_TEXT_MARRY_LOVER_HUNTING));
  EXPECT_EQ(hunt.get("img"), Value("gui/daily/ymdg.png"));
  EXPECT_EQ(hunt.get("title"), text(UIENTRANCE_MARRIAGE_SHOULIE_NAME));
  EXPECT_EQ(act(acts::MARRY_TASK_FOR_LOVER).get("desc"), text(UIENTRANCE_MARRIAGE_LIANAI_DESC));
  for (int member : kActs) EXPECT_EQ(act(member).get("sort"), Value(100)) << member;

  // Three ways of divorce share one text, so a change to one of the keys alone fails here.
  const Value divorce = text(UI_TEXT_DIVORCE_CONTENT_2);
  for (const char* key : {"forceDivorceContent", "appealDivorceContent", "agreementsDivorceContent"})
    EXPECT_EQ(table.get(key), divorce) << key;
  EXPECT_EQ(json(table.get("divorceByForceCost")), json(rec({{12, 886}})));
  EXPECT_EQ(table.get("appealNeedTime"), Value(172800));
  EXPECT_EQ(table.get("openServerDayAppeal"), Value(43200));
  EXPECT_EQ(json(table.get("marriageAward2").get(2)),
            json(list(rec({{"typeID", 203002510}, {"count", 1}}), rec({{"typeID", 203002801}, {"count", 1}}),
                      rec({{"typeID", 203002901}, {"count", 1}}))));
  EXPECT_EQ(table.get("dailyActivitys").get("killMonsterCfg").get("limitTimes"), Value(2));
  Value awards = table.get("dailyActivitys").get("loveFlower").get("awards");
  // Entry 999 is a full record with zeros and an empty list, so a reader of its fields finds
  // values and not nil.
  EXPECT_EQ(json(awards.get(999)), json(rec({{"tianmizhi", 0}, {"qingyuanzhi", 0}, {"items", list()}})));
}

// The experience factor is index × 0.05 + 0.95, which gives 1 at the first task and 1.95 at the
// twentieth, so 100 becomes 195. The silver formula ignores its first argument: 500 at index 20
// gives 8.6. Comparisons are exact, so the expected expressions use doubles in a fixed order of
// operations.
TEST_F(Marriage, LoopAwardAndQuickFinishFormulas) {
  Value loop = table.get("dailyActivitys").get("runLoopCfg");
  Value exp = loop.get("awardRatio").get("exp_formula"), yinbi = loop.get("awardRatio").get("yinbi_formula");
  EXPECT_EQ(exp(100, 1).first(), Value(100));
  EXPECT_EQ(exp(100, 20).first(), Value(195));
  EXPECT_EQ(exp(3, 7).first(), Value(3 * (7 * 0.05 + 0.95)));  // not rounded
  EXPECT_EQ(yinbi(1, 1).first(), Value(1));
  EXPECT_EQ(yinbi(500, 20).first(), Value(20 * 0.4 + 0.6));
  // Both checks fit a price of 2 for each task still to do, the current one included: 2 × (20 - 1
  // + 1) = 40 and 2 × (20 - 20 + 1) = 2.
  EXPECT_EQ(loop.get("quick_cost")(20, 1).first(), Value(40));
  EXPECT_EQ(loop.get("quick_cost")(20, 20).first(), Value(2));

  Value mail = loop.get("mailCfg");
  // The loop below reads six keys, 40 to 90 in tens, so this size leaves no room for another one.
  EXPECT_EQ(mail.table()->size(), 6u);
  for (int n = 40; n <= 90; n += 10)
    EXPECT_EQ(json(mail.get(n)),
              json(rec({{"mailID", 1001043}, {"items", list(rec({{"typeID", 203006105}, {"count", 2}}))}})));
}

TEST_F(Marriage, TheLoopGraphHasThreeRegionsAndEveryNamedTaskHasSuccessors) {
  Value sets = table.get("dailyActivitys").get("runLoopCfg").get("taskCfg");
  EXPECT_EQ(json(sets.get(3)), json(list(list(1, 99, 901007000))));
  EXPECT_EQ(json(cfg::couple_loop_successors(table, 901001000)), json(list(901002000, 901008000, 901013000)));
  EXPECT_EQ(json(cfg::couple_loop_successors(table, 901017000)), json(list(901008000, 901002000)));
  EXPECT_TRUE(cfg::couple_loop_successors(table, 901007000).is_nil());
  // Every task that a list names needs a list of its own, or a loop that draws it would have no
  // next task. The end task is outside this map, which is why its lookup above is nil.
  for (const auto& [task, successors] : sets.get(2).table()->sorted_pairs()) {
    for (const Value& next : successors.table()->sequence()) {
      EXPECT_NE(next, task);
      EXPECT_TRUE(cfg::couple_loop_successors(table, next).is_table()) << json(next);
    }
  }
  EXPECT_EQ(sets.get(2).table()->size(), 15u);
}

TEST_F(Marriage, ALoopOpensWithTheStartTaskDrawsFromSuccessorsAndClosesWithTheEndTask) {
  // Position 1 does not depend on a previous task, so nil is enough here.
  Value task = cfg::couple_loop_task(table, 1, Value());
  EXPECT_EQ(task, Value(901001000));
  // Positions 2 to 19 are drawn at random, so the test asks whether the draw is among the
  // successors and not for a fixed id.
  for (int index = 2; index <= 19; ++index) {
    Value next = cfg::couple_loop_task(table, index, task);
    Value allowed = cfg::couple_loop_successors(table, task);
    ASSERT_TRUE(allowed.is_table());
    bool found = false;
    for (const Value& a : allowed.table()->sequence()) found = found || a == next;
    EXPECT_TRUE(found) << index << " " << json(next);
    // The next step starts from the task just drawn, so the walk follows a real loop.
    task = next;
  }
  EXPECT_EQ(cfg::couple_loop_task(table, 20, task), Value(901007000));
  // Positions before 1, after 20, between whole numbers or NaN give nil, even with a valid
  // previous task.
  for (double index : {0.0, 21.0, 2.5, -1.0, double(NAN)})
    EXPECT_TRUE(cfg::couple_loop_task(table, index, task).is_nil()) << index;
  EXPECT_TRUE(cfg::couple_loop_task(table, 5, 901007000).is_nil());  // the end task has no successors
  EXPECT_TRUE(cfg::couple_loop_task(Value(), 1, Value()).is_nil());

  // Every successor of a task can be drawn.
  std::set<double> drawn;
  // If the three successors are drawn evenly, the chance that 200 draws miss one of them is about
  // 3 × (2/3)^200, far too small to matter.
  for (int i = 0; i < 200; ++i) drawn.insert(cfg::couple_loop_task(table, 2, 901001000).number());
  EXPECT_EQ(drawn, (std::set<double>{901002000, 901008000, 901013000}));
}

// The limits come from the world's own text here and not from setters as in the tests above, so
// this covers the reading of that text.
TEST(MarriageWorld, TheWorldFileSetsTheLimitsAndDefaultMaxima) {
  test::World w(R"({"roleParts": {"married": true},
                   "marriage": {"marryMonsterLimitTimes": 4, "dayPartnerFlower": 9},
                   "defaultMaxValues": {"coupleRaidTimes": 3}})");
  ASSERT_TRUE(w.ok()) << w.error();
  Value a = w.lookup("TableCommon_LoadMarriageConfig").get("dailyActivitys").get("acts");
  EXPECT_EQ(a.get(acts::MARRY_LOVER_HUNTING).get("dailyTimes")()[1], Value(4));
  EXPECT_EQ(a.get(acts::MARRY_FLOWER_FOR_LOVE).get("dailyTimes")()[1], Value(9));
  // The first result is what is left: a maximum of 3 with no run done gives 3.
  EXPECT_EQ(a.get(acts::MARRY_LOVER_INSTANCE).get("dailyTimes")()[0], Value(3));
  // The text sets no limit for the loop task, and its limit then reads as 0.
  EXPECT_EQ(a.get(acts::MARRY_TASK_FOR_LOVER).get("dailyTimes")()[1], Value(0));

  // In order: an unknown key, a string for a number, an unknown value name, a boolean for a number
  // and a list where an object belongs. Each has to make the world report failure.
  for (const char* bad : {R"({"marriage": {"limit": 1}})", R"({"marriage": {"dayPartnerFlower": "9"}})",
                          R"({"defaultMaxValues": {"noSuchValue": 3}})",
                          R"({"defaultMaxValues": {"coupleRaidTimes": true}})", R"({"marriage": [1]})"}) {
    test::World bad_world(bad);
    EXPECT_FALSE(bad_world.ok()) << bad;
  }
}

}  // namespace
}  // namespace gc

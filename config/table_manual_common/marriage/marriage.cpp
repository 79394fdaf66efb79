/*
 * Builds the marriage rule table and answers which task comes next in the couple task loop. The
 * loader fills in plain values and nested tables, then merges the affection and heart ring keys
 * into the same top level. The activity entries hold functions that reach the role and the
 * managers through the runtime globals when they are called, not while the table is built. The
 * loop queries read the task sets from a finished rule table and keep no position of their own:
 * the caller passes the index and the previous task.
 */
#include "config/table_manual_common/marriage.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>

#include "config/shared/activity.h"
#include "config/shared/enums.h"
#include "config/strings.h"
#include "core/bind.h"
#include "core/keytext.h"
#include "runtime/env.h"
#include "runtime/strings.h"

namespace gc::cfg {

namespace {

// ---- The runtime services the couple activities use, reached when they run ----

Value own_role() { return rt::g_global().get("m_role"); }

// A number the runtime answers; nothing (or anything else) reads as 0.
double number_or_zero(const Value& v) { return v.is_number() ? v.number() : 0; }

// Takes the first result of the role's getValue; an answer that is not a number counts as 0, so
// the daily counts stay plain numbers.
double role_value(int id) { return number_or_zero(call_method(own_role(), "getValue", id).first()); }
double role_answer(std::string_view method) { return number_or_zero(call_method(own_role(), method).first()); }

// Asks the role afresh on each call, so a marriage or divorce takes effect without reloading the
// table.
bool married() { return call_method(own_role().get("m_marry"), "hasMarried").first().truthy(); }

void send(int message, Value body) { call_method(rt::g_global(), "send", message, std::move(body)); }

// A player who is not married is told so on the message-tip screen.
void tell_not_married() {
  Value tip = call_method(rt::g_global().get("m_layerMgr"), "queryLayerByName", "MsgTip").first();
  Value text = rt::global("gstr_msg_tip").get(int{MSG_TIP_MARRIAGE_LOVETREE_UNLOCK});
  call_method(tip, "setText", text);
}

// ---- The daily couple activities ----

using Counts = std::tuple<double, double>;  // today's count, the daily limit

// The two actions are plain function pointers, so the lambdas in the table below can't capture
// anything and must fetch what they need from the globals.
struct Activity {
  int member;
  UiText name;
  std::string_view img;
  UiEntrance title, desc;
  void (*go)();  // what a married player's pick does
  Counts (*daily)();
};

// Each entry is stored under its member value, so two entries sharing one would leave only the
// later. The flower entry has an empty go: a married player's pick does nothing there, while an
// unmarried player still gets the tip.
const Activity kActivities[] = {
    {MARRYIAGE_ACTIVITY_TYPES::MARRY_LOVER_HUNTING, UI_TEXT_MARRY_LOVER_HUNTING, "gui/daily/ymdg.png",
     UIENTRANCE_MARRIAGE_SHOULIE_NAME, UIENTRANCE_MARRIAGE_SHOULIE_DESC,
     [] {
       send(MSG_CG::MAIN_TASK_TAKE, rec({{"taskType", TASK_TYPE::MARRY_MONSTER}}));
     },
     [] {
       return Counts{role_value(valueIDList::marryMonsterTimes), role_answer("getMarryMonsterLimitTimes")};
     }},
    {MARRYIAGE_ACTIVITY_TYPES::MARRY_FLOWER_FOR_LOVE, UI_TEXT_MARRY_FLOWER_FOR_LOVE, "gui/daily/zhongzhi.png",
     UIENTRANCE_MARRIAGE_XIANHUA_NAME, UIENTRANCE_MARRIAGE_XIANHUA_DESC, [] {},
     [] {
       // The limit comes from the flower table at the time of the call, and a missing one reads as
       // 0.
       Value flower = rt::g_global().get("m_tableMgr").get("m_flower").get("m_table");
       double limit = number_or_zero(flower.get("dayPartnerFlower"));
       double count = role_value(valueIDList::loveFlowerTimes);
       // The count is held at the limit: 7 flowers against a limit of 5 report 5 of 5.
       return Counts{count >= limit ? limit : count, limit};
     }},
    {MARRYIAGE_ACTIVITY_TYPES::MARRY_FIELD_FOR_LOVE, UI_TEXT_MARRY_FIELD_FOR_LOVE, "gui/daily/xmsms.png",
     UIENTRANCE_MARRIAGE_TIANDI_NAME, UIENTRANCE_MARRIAGE_TIANDI_DESC,
     [] { call_method(rt::g_global().get("m_activityMgr"), "showLayerByName", "Plant"); },
     [] {
       return Counts{0, 1};
     }},
    {MARRYIAGE_ACTIVITY_TYPES::MARRY_LOVER_INSTANCE, UI_TEXT_MARRY_LOVER_INSTANCE, "gui/daily/slrw.png",
     UIENTRANCE_MARRIAGE_FUBEN_NAME, UIENTRANCE_MARRIAGE_FUBEN_DESC,
     [] {
       send(MSG_CG::MARRIAGE_COMMON_OP, rec({{"opType", MARRIAGE_OP::coupleRaid}}));
     },
     [] {
       double limit = number_or_zero(
           call_method(rt::global("g_macro"), "getDefaultMaxValue", valueIDList::coupleRaidTimes).first());
       // What is left of the limit; a role value above it leaves nothing, never a negative count.
       const double left = limit - role_value(valueIDList::coupleRaidTimes);
       // The first number here is what remains, not what was done: a limit of 3 with a role value
       // of 1 reports 2 of 3.
       return Counts{left > 0 ? left : 0, limit};
     }},
    {MARRYIAGE_ACTIVITY_TYPES::MARRY_TASK_FOR_LOVER, UI_TEXT_MARRY_TASK_FOR_LOVER, "gui/daily/jjc.png",
     UIENTRANCE_MARRIAGE_LIANAI_NAME, UIENTRANCE_MARRIAGE_LIANAI_DESC,
     [] {
       send(MSG_CG::MAIN_TASK_TAKE, rec({{"taskType", TASK_TYPE::MARRY_LOOP}}));
     },
     [] {
       return Counts{role_value(valueIDList::marryLoopDailyTimes), role_answer("getMarryRunLoopLimitTimes")};
     }},
};

// The stored functions copy the go and daily pointers out of the entry. Marriage is checked at the
// moment of the pick, before go runs, so the go actions don't check it themselves; dailyTimes
// answers for unmarried players too.
Value couple_activities() {
  Value t = Table::make();
  for (const Activity& a : kActivities) {
    t.set(Value(a.member), rec({{"name", text(a.name)},
                                {"img", a.img},
                                {"func", fn([go = a.go] {
                                   if (!married()) return tell_not_married();
                                   go();
                                 })},
                                {"dailyTimes", fn([daily = a.daily] { return daily(); })},
                                {"sort", 100},
                                {"title", text(a.title)},
                                {"desc", text(a.desc)}}));
  }
  return t;
}

// ---- The couple task loop ----

constexpr double kStartTask = 901001000;
// No successor list names this task, so a draw can't reach it; it comes only from the end set, at
// the loop's last position.
constexpr double kEndTask = 901007000;

// Three regions: a travel task, three inner tasks, an exit task that leads to the other regions.
Value task_graph() {
  // An inner task leads to the other two of its region or to the exit, so a region can be left
  // after one inner task or wandered through for longer. One possible path is 901002000,
  // 901004000, 901003000, 901006000, 901013000. Every task named in a list has a row of its own,
  // which keeps the draw from running dry; a new task needs a row as well.
  Value process = rec({
      {901002000, list(901003000, 901004000, 901005000)},
      {901008000, list(901009000, 901010000, 901011000)},
      {901013000, list(901014000, 901015000, 901016000)},
      {901003000, list(901004000, 901005000, 901006000)},
      {901004000, list(901003000, 901005000, 901006000)},
      {901005000, list(901003000, 901004000, 901006000)},
      {901006000, list(901008000, 901013000)},
      {901009000, list(901010000, 901011000, 901012000)},
      {901010000, list(901011000, 901009000, 901012000)},
      {901011000, list(901010000, 901009000, 901012000)},
      {901012000, list(901002000, 901013000)},
      {901014000, list(901015000, 901016000, 901017000)},
      {901015000, list(901014000, 901016000, 901017000)},
      {901016000, list(901014000, 901015000, 901017000)},
      {901017000, list(901008000, 901002000)},
  });
  // The positions matter to the lookups below: 1 is the start set, 2 the process set, both keyed
  // by task, and 3 a list of end rows whose third field is the end task.
  return rec({{1, rec({{kStartTask, list(901002000, 901008000, 901013000)}})},
              {2, process},
              {3, list(list(1, 99, kEndTask))}});
}

Value loop_mail() {
  Value mail = Table::make();
  // The rows for 40, 50 and so on up to 90 differ only in their key; each gets its own items list.
  for (int n = 40; n <= 90; n += 10)
    mail.set(Value(n), rec({{"mailID", 1001043}, {"items", list(item(203006105, 2))}}));
  return mail;
}

// singleTimes also decides where couple_loop_task places the end task. The quick cost counts the
// current task: at task 5 of 20 it is 2 * (20 - 5 + 1) = 32, and at the last task it is still 2.
Value run_loop() {
  return rec({
      {"singleTimes", 20},
      {"dailyTimes", 2},
      {"taskCfg", task_graph()},
      {"mailCfg", loop_mail()},
      {"awardRatio",
       rec({{"exp_formula", fn([](Finite level, Finite taskCount) -> std::optional<double> {
               // The first task gives the level itself, as 0.05 + 0.95 is 1, and each further task
               // adds a twentieth of the level: level 50 at task 20 gives 50 * 1.95 = 97.5.
               const double ratio = level * (taskCount * 0.05 + 0.95);
               if (!std::isfinite(ratio)) return std::nullopt;  // beyond any number: no ratio
               return ratio;
             })},
            {"yinbi_formula", fn([](Value /*level*/, Finite taskCount) { return taskCount * 0.4 + 0.6; })}})},
      // Two diamonds for each task from the current one to the last.
      {"quick_cost", fn([](Finite taskCount, Finite curIndex) { return 2 * (taskCount - curIndex + 1); })},
  });
}

Value love_flower() {
  Value awards = Table::make();
  // The points are 0 and the item lists empty, but the fields are present, so a reader finds a
  // number and a list rather than nil.
  for (int n : {1, 99, 999}) awards.set(Value(n), rec({{"tianmizhi", 0}, {"qingyuanzhi", 0}, {"items", list()}}));
  return rec({{"awards", awards}});
}

// Adds the keys of `part` to `table`; a key given twice is a programming error.
void join(const Value& table, const Value& part) {
  // The sorted walk makes the first clash reported the same on every run. Keys before the clash
  // have already been added when it throws, so the target must not be used after a failure.
  for (const auto& [k, v] : part.table()->sorted_pairs()) {
    if (!table.get(k).is_nil()) throw std::logic_error("marriage rules: key \"" + key_text(k) + "\" defined twice");
    table.set(k, v);
  }
}

}  // namespace

Values TableCommon_LoadMarriageConfig() {
  Value t = rec({
      {"divorceMailID", 1001108},
      {"divorceByForceCost", rec({{valueIDList::bangyuan, 886}})},
      {"specialDivorceByForceCost", rec({{valueIDList::bangyuan, 88}})},
      {"appealNeedTime", 2 * 24 * 3600},
      {"openServerDay", 5},
      {"openServerDayAppeal", 12 * 60 * 60},
      {"forceDivorceContent", text(UI_TEXT_DIVORCE_CONTENT_2)},
      {"appealDivorceContent", text(UI_TEXT_DIVORCE_CONTENT_2)},
      {"agreementsDivorceContent", text(UI_TEXT_DIVORCE_CONTENT_2)},
      {"agreementDivorceNpc", 160202004},
      {"agreementDivorceCost", rec({{valueIDList::bangyuan, 0}})},
      {"agreementDivorceDown", 30},
      {"changeSexCost", list(item(203001042, 1))},
      {"changeSexInterval", 2},
      {"marriageAward2", rec({{1, list(item(203002510, 1))},
                              {2, list(item(203002510, 1), item(203002801, 1), item(203002901, 1))},
                              {3, list(item(203006104, 1))}})},
      {"marriageSeekingCost", 68},
      {"expireSeekingTime", 604800},
      {"marriageSeekingLevel", 40},
      {"weddingFeastNpc", 160202005},
      {"marriageNpc", 160202003},
      {"dailyActivitys", rec({{"acts", couple_activities()},
                              {"killMonsterCfg", rec({{"limitTimes", 2}})},
                              {"runLoopCfg", run_loop()},
                              {"loveFlower", love_flower()}})},
  });
  // Joined last, so the heart keys are checked against everything set above, and a clash makes the
  // whole load fail.
  join(t, marriage::heart_keys());
  return t;
}

// Tries the start set first, then the process set. The end task is in neither, so it yields nil,
// as does a row that is not a table.
Value couple_loop_successors(const Value& marriage, const Value& task) {
  Value sets = marriage.get("dailyActivitys").get("runLoopCfg").get("taskCfg");
  Value row = sets.get(1).get(task);
  if (row.is_nil()) row = sets.get(2).get(task);
  return row.is_table() ? row : Value();
}

Value couple_loop_task(const Value& marriage, double index, const Value& previous) {
  Value loop = marriage.get("dailyActivitys").get("runLoopCfg");
  Value size = loop.get("singleTimes");
  // The range test is written as a negated pass so that NaN, which fails both comparisons, is
  // turned away too; a fraction such as 2.5 is stopped by the floor test.
  if (!size.is_number() || !(index >= 1 && index <= size.number()) || std::floor(index) != index) return {};
  Value sets = loop.get("taskCfg");
  // The first position ignores the previous task and takes the lowest key of the start set,
  // 901001000 with the rules built here.
  if (index == 1) {
    const Table* start = sets.get(1).table();
    if (!start) return {};
    auto starts = start->sorted_pairs();
    return starts.empty() ? Value() : starts.front().first;
  }
  // Position 1 was answered above, so a loop of one task would give the start task, not the end
  // task. The end task follows whatever came before it, even in the middle of a region.
  if (index == size.number()) return sets.get(3).get(1).get(3);  // {from, to, end task}
  // At position 2 the previous task is the start task, whose row offers the three travel tasks;
  // from then on the rows come from the process set.
  Value row = couple_loop_successors(marriage, previous);
  const Table* list = row.table();
  // An empty list must stop here, because the draw below needs at least one position to choose
  // from.
  if (!list || list->length() == 0) return {};
  auto n = static_cast<std::int64_t>(list->length());
  // List positions count from 1, so three successors mean a draw from 1 to 3.
  return list->get(Value(static_cast<double>(rt::env().random().between(1, n))));
}

}  // namespace gc::cfg

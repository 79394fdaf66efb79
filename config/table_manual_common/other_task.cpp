#include "config/table_manual_common/other_task.h"

#include <cmath>
#include <initializer_list>
#include <limits>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "config/shared/activity.h"
#include "config/shared/enums.h"
#include "config/shared/experience.h"
#include "config/strings.h"
#include "core/bind.h"
#include "core/keytext.h"

namespace gc::cfg {

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
// The bounty order that both quick finishes take.
constexpr int kBountyOrder = 203002098;

using Ids = std::vector<double>;

// Task ids from `from` to `to`, both included, `step` apart (task ids run in steps of 1000).
Ids ids(double from, double to, double step = 1000) {
  Ids out;
  for (double id = from; id <= to; id += step) out.push_back(id);
  return out;
}

Ids join(std::initializer_list<Ids> parts) {
  Ids out;
  for (const Ids& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

Value list_of_ids(const Ids& v) {
  return list_n(static_cast<int>(v.size()), [&](int i) { return v[static_cast<std::size_t>(i - 1)]; });
}

// The keys of a map, as a list in the deterministic walk.
Value keys_of(const Value& map) {
  Value out = Table::make();
  if (const Table* t = map.table())
    for (const auto& [k, v] : t->sorted_pairs()) out.table()->push(k);
  return out;
}

// A set: each member maps to true.
Value set_of(std::initializer_list<int> members) {
  Value out = Table::make();
  for (int m : members) out.set(Value(m), true);
  return out;
}

// ---- Type sets, limits and completion events ----

Value finish_by_event() {
  return rec({
      {EVENT::FIVEELEMENTS_PRODUCE_TIMES, UNWANTED_TYPE::FIVEELEMENTS_PRODUCE_TIMES},
      {EVENT::WEAR_SPIRIT_BALL, UNWANTED_TYPE::WEAR_SPIRIT_BALL},
      {EVENT::SPIRIT_BALL_LEVEL_UP, UNWANTED_TYPE::SPIRIT_BALL_LEVEL_UP},
      {EVENT::ACITVE_RESONANCE, UNWANTED_TYPE::ACITVE_RESONANCE},
      {EVENT::ACTIVE_LINEUP, UNWANTED_TYPE::ACTIVE_LINEUP},
      {EVENT::TAKE_INSTRUSION_NPC, UNWANTED_TYPE::CSINTRUSION_NPC},
      {EVENT::TAKE_INSTRUSION_DAN, UNWANTED_TYPE::CSINTRUSION_DAN},
      {EVENT::TAKE_INSTRUSION_BOX, UNWANTED_TYPE::CSINTRUSION_BOX},
      {EVENT::TOTAL_FACTIONWAR_TIME, UNWANTED_TYPE::FINISH_FACTION_WAR},
  });
}

// ---- Task sets ----

// The seeker loop: start set, process set (successor list by task), end set; one task per series.
// A seeker task id reads 120S NNN 000: series S 1 to 4, start task 001, process tasks 002 to 124,
// end task 125 (placed as the loop's last task, never drawn).
constexpr int kSeekerSeries = 4;
constexpr int kSeekerLastProcess = 124;
constexpr int kSeekerProcessTasks = kSeekerLastProcess - 1;
// A later process task hands over to the tasks that follow it in its series, wrapping past the last.
constexpr int kSeekerStride = 31;

double seeker_task(int series, int n) { return 1200000000.0 + series * 1000000.0 + n * 1000.0; }

Ids seeker_successors(int series, int n) {
  const double base = seeker_task(series, 0);
  auto task = [base](int k) { return base + k * 1000.0; };
  auto run = [&](int from, int to) { return ids(task(from), task(to)); };
  // The opening rows: the low tasks of the series, and six later tasks to hand over to.
  const Ids later = {task(81), task(85), task(89), task(93), task(97), task(101)};
  switch (n) {
    case 1: return run(2, 32);
    case 2: return join({run(3, 33), later});
    case 3: return join({{task(2)}, run(5, 33), later});
    case 4: return join({{task(2), task(3)}, run(5, 33), later});
    default: break;
  }
  Ids out;
  for (int k = 1; k <= kSeekerStride; ++k) out.push_back(task(2 + (n - 2 + k) % kSeekerProcessTasks));
  return out;
}

Value zentia_random_tasks() {
  Value starts = Table::make(), process = Table::make(), ends = Table::make();
  for (int s = 1; s <= kSeekerSeries; ++s) {
    starts.table()->push(seeker_task(s, 1));
    ends.table()->push(seeker_task(s, kSeekerLastProcess + 1));
    for (int n = 1; n <= kSeekerLastProcess; ++n)
      process.set(Value(seeker_task(s, n)), list_of_ids(seeker_successors(s, n)));
  }
  return list(starts, process, ends);
}

// The guild task loop: one element of two phases, the start set (its start task to the loop's 74
// tasks) and the process set, where each of those tasks may hand over to any of the other 73.
Value faction_random_tasks() {
  const Ids loop = ids(401007000, 401080000);
  Value process = Table::make(0, loop.size());
  for (double task : loop) {
    Ids others;
    for (double o : loop)
      if (o != task) others.push_back(o);
    process.set(Value(task), list_of_ids(others));
  }
  return list(list(rec({{401001000, list_of_ids(loop)}}), process));
}

// A side-task chain: the start task leads to any of its six process tasks, each process task to any
// of the other five; the chain ends with its end task.
struct Chain {
  double start, end;
  int maxTaskCount, endLevel;
};
constexpr Chain kChains[] = {
    {261001000, 261008000, 31, 50},
    {261009000, 261016000, 37, 55},
};

Value sub_task_config() {
  Value process = Table::make(), bounds = Table::make();
  for (const Chain& c : kChains) {
    const Ids steps = ids(c.start + 1000, c.end - 1000);
    process.set(Value(c.start), list_of_ids(steps));
    for (double task : steps) {
      Ids others;
      for (double o : steps)
        if (o != task) others.push_back(o);
      process.set(Value(task), list_of_ids(others));
    }
    bounds.set(Value(c.start),
               rec({{"maxTaskCount", c.maxTaskCount}, {"endLevel", c.endLevel}, {"endTaskTypeID", c.end}}));
  }
  return rec({{"processTasks", process}, {"oneTaskConfig", bounds}});
}

// The demon-sealing tasks a role may take, by world region: 1101 RR N 000 for regions 1 to 12 (N
// from 1 to the region's count), then groups running on in steps of 1000.
Value demons_can_take() {
  constexpr int kRegionTasks[] = {5, 6, 7, 6, 6, 6, 5, 6, 5, 7, 5, 6};
  struct Run {
    double from, to, step;
  };
  constexpr Run kLaterGroups[] = {
      {1101127000, 1101128000, 1000}, {1101129000, 1101132000, 1000}, {1101133000, 1101137000, 1000},
      {1101138000, 1101143000, 1000}, {1101144000, 1101148000, 1000}, {1101149000, 1101154000, 1000},
      {1101155000, 1101159000, 2000}, {1101160000, 1101168000, 1000}, {1101169000, 1101173000, 1000},
      {1101174000, 1101178000, 1000}, {1101179000, 1101183000, 1000},
  };
  Ids all;
  for (int r = 1; r <= 12; ++r) {
    double first = 1101000000 + r * 10000 + 1000;
    Ids region = ids(first, first + (kRegionTasks[r - 1] - 1) * 1000);
    all.insert(all.end(), region.begin(), region.end());
  }
  for (const Run& g : kLaterGroups) {
    Ids group = ids(g.from, g.to, g.step);
    all.insert(all.end(), group.begin(), group.end());
  }
  return list_of_ids(all);
}

// ---- Loop task configs ----

Value quick_cost_item(int count) { return list(item(kBountyOrder, count)); }

Value exp_award(double base) { return rec({{"exp_formula", exp_by_ratio(base)}}); }

Value client_show(UiText task_name, UiText second_award) {
  return rec({{"task_name", text(task_name)},
              {"awards_name", list(text(UI_TEXT_FACTION_WEEKEND_CONTRIBUTE), text(second_award))}});
}

Value faction_run_loop() {
  return rec({
      {"limitLevel", 170},
      {"maxPerTaskCount", 20},
      {"maxDailyTimes", 5},
      {"maxPerDailyTimes", list(3, 3, 3, 3)},
      {"openTime", 2},
      {"awardRatio", exp_award(1300283)},
      {"quickCost", 120},
      {"quickCostItem", quick_cost_item(4)},
      {"client_shows", list(client_show(UI_TEXT_FACTION_TASKNAME_WUZI, UI_TEXT_FACTION_AWARDSNAME_WUZI2),
                            client_show(UI_TEXT_FACTION_TASKNAME_JINGJI, UI_TEXT_FACTION_AWARDSNAME_JINGJI2),
                            client_show(UI_TEXT_FACTION_TASKNAME_JUNBEI, UI_TEXT_FACTION_AWARDSNAME_JUNBEI2),
                            client_show(UI_TEXT_FACTION_TASKNAME_ZHIYAO, UI_TEXT_FACTION_AWARDSNAME_ZHIYAO2))},
      {"randomTasks", faction_random_tasks()},
  });
}

// The training loop's finish award by level band: one item of the 114 family, its last two digits the band.
struct FinishBand {
  double min, max;
  int item;
};
constexpr FinishBand kFinishBands[] = {
    {1, 189, 114000101},   {190, 239, 114000102}, {240, 274, 114000103}, {275, 299, 114000104},
    {300, 319, 114000105}, {320, 349, 114000106}, {350, 379, 114000107}, {380, 449, 114000108},
    {450, 519, 114000109}, {520, 549, 114000110}, {550, 579, 114000111}, {580, 609, 114000112},
    {610, 634, 114000113}, {635, 659, 114000114}, {660, 699, 114000115}, {700, kInf, 114000116},
};

Value shilian() {
  Value bands = list_n(std::size(kFinishBands), [](int i) {
    const FinishBand& b = kFinishBands[i - 1];
    return rec({{"min", b.min}, {"max", b.max}, {"awards", list(item(b.item, 1))}});
  });
  return rec({
      {"limitLevel", 107},
      {"maxPerTaskCount", 10},
      {"maxDailyTimes", 2},
      {"awardRatio", exp_award(4452083)},
      {"quickCost", 30},
      {"quickCostItem", quick_cost_item(1)},
      {"finishAward", bands},
  });
}

Value zentia() {
  Value token_award = item(203006104, 1);
  token_award.set("bind", BIND_STATE::bind);
  return rec({
      {"maxPerTaskCount", 20},  // the start, process and end tasks together
      {"awardRatio", exp_award(389557)},
      {"zentiaTokenTimes", 100},
      {"zentiaTotalTimesAward", list(token_award)},
      {"randomTasks", zentia_random_tasks()},
  });
}

// ---- Monster stars and task maps ----

Value monster_star() {
  return rec({
      {"freeReStarTimes", 4},
      {"reStarCost", item(203001024, 1)},
      {"fullStarCost", rec({{valueIDList::yuanbao, 20}})},
      {"perStarWeight", list(30, 25, 20, 15, 10)},
      // By star: the award factor, then the monster-count factor.
      {"starToRatio", list(list(1, 1), list(1.5, 1.5), list(2, 2), list(3, 2.5), list(5, 3))},
  });
}

struct MapRun {
  int from, to, exp;
};
constexpr MapRun kTaskMaps[] = {
    {2008001, 2008065, 42},
    {2008500, 2008507, 42},
    {2008601, 2008607, 42},
    {2008701, 2008708, 66},
};

Value monster_maps() {
  Value name = text(MAPNAME1);
  Value no_exp = fn([] {});  // a task map pays no experience by formula
  Value out = Table::make();
  for (const MapRun& r : kTaskMaps)
    for (int id = r.from; id <= r.to; ++id)
      out.table()->push(rec({{"name", name},
                             {"mapID", id},
                             {"awards", rec({{valueIDList::exp, r.exp}})},
                             {"awardRatio", rec({{"exp_formula", no_exp}})}}));
  return out;
}

}  // namespace

Values TableCommon_LoadOtherTask() {
  Value tasks = rec({
      {"guideTaskFinishByEventID", finish_by_event()},
      {"taskLimit", 20},
      {"limitTaskType", set_of({TASK_TYPE::DEMONS, TASK_TYPE::GHOSTCHASE})},
      {"canGiveUpTaskType", set_of({TASK_TYPE::SUB, TASK_TYPE::DEMONS, TASK_TYPE::ZENTIA, TASK_TYPE::GHOSTCHASE,
                                    TASK_TYPE::TASK_DAN, TASK_TYPE::CS_TASK_BOX, TASK_TYPE::CS_TASK_NPC})},
      {"canOnlyTakeOneTask", set_of({TASK_TYPE::DEMONS, TASK_TYPE::ZENTIA, TASK_TYPE::GHOSTCHASE, TASK_TYPE::TASK_DAN,
                                     TASK_TYPE::CS_TASK_BOX, TASK_TYPE::CS_TASK_NPC, TASK_TYPE::FAIRYDEMONSBLEACH})},
      {"canSubmitTargetType",
       set_of({TARGET_TYPE::DIALOG, TARGET_TYPE::COLLECT, TARGET_TYPE::USEITEM, TARGET_TYPE::SURVEY,
               TARGET_TYPE::BE_SUPER, TARGET_TYPE::UN_SUPER, TARGET_TYPE::DOWNLOAD_FULL_RES, TARGET_TYPE::CHECK_ITEM,
               TARGET_TYPE::SUBMIT_TASK, TARGET_TYPE::BATCH_COLLECT, TARGET_TYPE::CSDIALOG,
               TARGET_TYPE::LEFT_TIME_FORMAT_GOBACK})},
      {"centerServerCanTaskTaskType", Table::make()},  // no task is taken on the centre server
      {"huntingConfig", rec({{"limitLevel", 31},
                             {"maxDailyTimes", 2},
                             {"awardRatio", rec({{"exp_formula", fn([](Finite level) { return double(level); })},
                                                 {"yinbi_formula", fn([] { return 1; })}})}})},
      {"factionRunLoopConfig", faction_run_loop()},
      {"shilianConfig", shilian()},
      {"monsterStarConfig", monster_star()},
      {"monsterMapConfig", monster_maps()},
      {"subTaskConfig", sub_task_config()},
      {"demonsConfig", rec({{"dayHighAwardsTimes", 0},  // no demon-sealing task pays the high award
                            {"awardRatio", exp_award(3153559)},
                            {"canTake", demons_can_take()}})},
      {"zentiaConfig", zentia()},
  });
  // The sets are built to their rule; a task left without a successor list fails the load.
  Value seeker = tasks.get("zentiaConfig").get("randomTasks");
  check_task_sets("seeker loop", seeker.get(1), {seeker.get(2)});
  Value guild = tasks.get("factionRunLoopConfig").get("randomTasks").get(1);
  check_task_sets("guild task loop", keys_of(guild.get(1)), {guild.get(1), guild.get(2)});
  Value side = tasks.get("subTaskConfig");
  check_task_sets("side-task chains", keys_of(side.get("oneTaskConfig")), {side.get("processTasks")});
  return tasks;
}

void check_task_sets(std::string_view loop, const Value& starts, std::initializer_list<Value> sets) {
  auto fail = [loop](const std::string& what) { throw std::invalid_argument(std::string(loop) + ": " + what); };
  auto name = [](const Value& id) { return id.is_number() ? key_text(id) : "a " + std::string(kind_name(id.kind())); };
  auto list_of = [&](const Value& task) {
    for (const Value& set : sets)
      if (Value l = set.get(task); !l.is_nil()) return l;
    return Value();
  };
  auto series = [](double id) { return std::floor(id / 1000000); };
  const Table* first = starts.table();
  if (!first || first->length() == 0) fail("no start task");
  for (const Value& start : first->sequence())
    if (!list_of(start).is_table()) fail("start task " + name(start) + " has no successor list");
  for (const Value& set : sets) {
    const Table* rows = set.table();
    if (!rows) fail("a task set that is no table");
    for (const auto& [task, list] : rows->sorted_pairs()) {
      const Table* named = list.table();
      if (!task.is_number() || !named || named->length() == 0 || !named->is_sequence())
        fail("the successor list of task " + name(task) + " is no list of tasks");
      std::set<double> seen;
      for (const Value& next : named->sequence()) {
        if (!next.is_number()) fail("task " + name(task) + " names " + name(next));
        if (next == task) fail("task " + name(task) + " names itself");
        if (!seen.insert(next.number()).second) fail("task " + name(task) + " names " + name(next) + " twice");
        if (series(next.number()) != series(task.number()))
          fail("task " + name(task) + " names " + name(next) + " of another series");
        if (!list_of(next).is_table())
          fail("task " + name(next) + ", named by " + name(task) + ", has no successor list");
      }
    }
  }
}

// ---- Lookups ----

Value finish_award(const Value& tasks, double level) {
  Table* bands = tasks.get("shilianConfig").get("finishAward").table();
  if (!bands) return {};
  for (const Value& b : bands->sequence()) {
    Value lo = b.get("min"), hi = b.get("max");
    if (lo.is_number() && hi.is_number() && lo.number() <= level && level <= hi.number()) return b.get("awards");
  }
  return {};
}

Value task_map(const Value& tasks, double map_id) {
  Table* maps = tasks.get("monsterMapConfig").table();
  if (!maps) return {};
  for (const Value& m : maps->sequence())
    if (m.get("mapID") == Value(map_id)) return m;
  return {};
}

std::optional<double> chain_end_task(const Value& tasks, double start, double done, double level) {
  Value bounds = tasks.get("subTaskConfig").get("oneTaskConfig").get(Value(start));
  Value count = bounds.get("maxTaskCount"), end_level = bounds.get("endLevel"), end = bounds.get("endTaskTypeID");
  if (!count.is_number() || !end_level.is_number() || !end.is_number()) return std::nullopt;
  if (done >= count.number() || level >= end_level.number()) return end.number();
  return std::nullopt;
}

bool may_take_task(const Value& tasks, const TakeRequest& r) {
  Value cfg = tasks.get(Value(r.kind));
  if (!cfg.is_table()) return false;
  // A limit the kind lacks is no limit; a NaN count never passes one.
  auto below = [](double count, const Value& limit) { return !limit.is_number() || count < limit.number(); };
  auto from = [](double value, const Value& least) { return !least.is_number() || value >= least.number(); };
  auto in = [&](std::string_view set) { return r.task_type && tasks.get(Value(set)).get(*r.task_type).truthy(); };
  Value per_kind = cfg.get("maxPerDailyTimes");
  return from(r.level, cfg.get("limitLevel")) && from(r.server_day, cfg.get("openTime")) &&
         below(r.done_today, cfg.get("maxDailyTimes")) &&
         (!per_kind.is_table() ||
          (per_kind.get(r.guild_kind).is_number() && below(r.guild_kind_done_today, per_kind.get(r.guild_kind)))) &&
         !(r.holds_type && in("canOnlyTakeOneTask")) &&
         (!in("limitTaskType") || below(r.limited_count, tasks.get("taskLimit"))) &&
         (!r.centre_server || in("centerServerCanTaskTaskType"));
}

}  // namespace gc::cfg

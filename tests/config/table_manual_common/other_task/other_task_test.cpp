// The task rules table: type sets, completion events, loop settings and their award formulas, the
// task chains, the training finish awards, the monster stars and the task maps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "config/table_manual_common/other_task.h"
#include "core/build.h"
#include "runtime/enums.h"
#include "tests/support/world.h"

namespace gc::test {
namespace {

namespace T = g_macro::TASK_TYPE;

// Gives each test a world of its own with the task rules table looked up in it, so an experience
// ratio set by one test does not reach another. The world is declared before the table because the
// lookup uses it.
class OtherTask : public ::testing::Test {
 protected:
  test::World w;
  Value tasks = w.lookup("TableCommon_LoadOtherTask");

  Value at(std::string_view key) const { return tasks.get(Value(key)); }
  // Anything that is not a table gives an empty vector, so callers treat empty as having no list.
  // An element that is not a number becomes -1, which fails a comparison with real task ids and
  // does not vanish from the count.
  std::vector<double> ids(const Value& list) const {
    std::vector<double> out;
    if (const Table* t = list.table())
      for (const Value& v : t->sequence()) out.push_back(v.number_or(-1));
    return out;
  }
  // Set 2 of randomTasks maps a task to the tasks that may follow it. A task without an entry
  // gives an empty vector.
  std::vector<double> successors(std::string_view cfg, double task) const {
    return ids(at(cfg).get("randomTasks").get(2).get(task));
  }
};

// Both ends are included: run(1201002000, 1201032000) gives 31 ids. Doubles hold whole numbers of
// this size exactly, so the steps meet the end without drift.
std::vector<double> run(double from, double to, double step = 1000) {
  std::vector<double> out;
  for (double id = from; id <= to; id += step) out.push_back(id);
  return out;
}

TEST_F(OtherTask, KeptUnderItsOwnHandleBesideTheTaskTargets) {
  ASSERT_TRUE(tasks.is_table());
  EXPECT_TRUE(w.tables().faults().empty());
  Value served = call_method(w.standin().root(), "getTableConfig", "m_tableOtherTask").first();
  // Table values are equal when they are the same table: two fresh loads, compared at the end of
  // this test, are unequal. Equality here therefore shows that the manager hands out the very
  // table the lookup returned.
  EXPECT_EQ(served, tasks);
  // The runtime's own task table stays where the guide reads it.
  EXPECT_TRUE(w.standin().root().get("m_tableMgr").get("m_tableTask").get("m_taskTarget").is_table());
  // Each call builds a new table.
  EXPECT_NE(cfg::TableCommon_LoadOtherTask().first(), cfg::TableCommon_LoadOtherTask().first());
}

TEST_F(OtherTask, TaskTypeSets) {
  struct Case {
    int type;
    bool limited, give_up, only_one;
  };
  const Case cases[] = {
      {T::SUB, false, true, false},        {T::DEMONS, true, true, true},
      {T::ZENTIA, false, true, true},      {T::GHOSTCHASE, true, true, true},
      {T::TASK_DAN, false, true, true},    {T::CS_TASK_BOX, false, true, true},
      {T::CS_TASK_NPC, false, true, true}, {T::FAIRYDEMONSBLEACH, false, false, true},
  };
  // A member is stored as true and a type outside the set is nil. Any other value, false included,
  // fails the inner check, although it would also count as not in the set.
  auto in = [&](std::string_view set, int type) {
    Value v = at(set).get(type);
    EXPECT_TRUE(v.is_nil() || v == Value(true)) << set;
    return v == Value(true);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    EXPECT_EQ(in("limitTaskType", c.type), c.limited);
    EXPECT_EQ(in("canGiveUpTaskType", c.type), c.give_up);
    EXPECT_EQ(in("canOnlyTakeOneTask", c.type), c.only_one);
  }
  EXPECT_EQ(at("taskLimit"), Value(20));
  // The sizes are the numbers of true entries in the three columns, 2, 7 and 7, so a set cannot
  // hold a type that has no row above. A new type needs a row and a new size.
  EXPECT_EQ(at("limitTaskType").table()->size(), 2u);
  EXPECT_EQ(at("canGiveUpTaskType").table()->size(), 7u);
  EXPECT_EQ(at("canOnlyTakeOneTask").table()->size(), 7u);
  ASSERT_TRUE(at("centerServerCanTaskTaskType").is_table());
  // The set is present but empty, so a lookup in it gives nil for any type. The case on the centre
  // server further down is refused accordingly.
  EXPECT_TRUE(at("centerServerCanTaskTaskType").table()->empty());
}

TEST_F(OtherTask, SubmittableTargetKinds) {
  namespace G = g_macro::TARGET_TYPE;
  const Value set = at("canSubmitTargetType");
  for (int kind : {G::DIALOG, G::COLLECT, G::USEITEM, G::SURVEY, G::BE_SUPER, G::UN_SUPER, G::DOWNLOAD_FULL_RES,
                   G::CHECK_ITEM, G::SUBMIT_TASK, G::BATCH_COLLECT, G::CSDIALOG, G::LEFT_TIME_FORMAT_GOBACK})
    EXPECT_EQ(set.get(kind), Value(true)) << kind;
  // Twelve kinds are checked above, so this size rules out a thirteenth; the two lookups that
  // follow name kinds that must stay out.
  EXPECT_EQ(set.table()->size(), 12u);
  EXPECT_TRUE(set.get(G::KILL_MONSTER).is_nil());
  EXPECT_TRUE(set.get(G::GUIDE).is_nil());
}

TEST_F(OtherTask, SideTaskCompletionEvents) {
  // Each completion event is an EVENT member and completes its own side-task kind, an UNWANTED_TYPE member.
  const Value events = w.env().global("g_macro").get("EVENT");
  const Value kinds = w.env().global("g_macro").get("UNWANTED_TYPE");
  // Gathers the numbers of an enum table and drops the names, so membership can be tested by
  // number.
  auto members = [](const Value& family) {
    std::set<double> out;
    for (const auto& [name, number] : family.table()->sorted_pairs()) out.insert(number.number());
    return out;
  };
  // Both sets come from the world's own enums, so the test holds no copy of the event or kind
  // numbers.
  const std::set<double> event_ids = members(events), kind_ids = members(kinds);
  const Value map = at("guideTaskFinishByEventID");
  std::set<double> completed;
  for (const auto& [event, kind] : map.table()->sorted_pairs()) {
    EXPECT_TRUE(event_ids.contains(event.number())) << event.number();
    EXPECT_TRUE(kind_ids.contains(kind.number())) << kind.number();
    // insert reports false for a number already in the set, which catches two events mapped to one
    // kind. The reverse needs no check, since a map holds an event once.
    EXPECT_TRUE(completed.insert(kind.number()).second) << "two events complete kind " << kind.number();
  }
  EXPECT_EQ(map.table()->size(), 9u);
  EXPECT_TRUE(map.get(999).is_nil());  // an event that is not a key completes no side task
}

// ---- Loop settings and their award formulas ----

TEST_F(OtherTask, LoopSettings) {
  struct Case {
    const char* cfg;
    const char* field;
    Value value;  // nil: the kind has no such field
  };
  const Case cases[] = {
      {"huntingConfig", "limitLevel", 31},
      {"huntingConfig", "maxDailyTimes", 2},
      {"huntingConfig", "maxPerTaskCount", {}},
      {"factionRunLoopConfig", "limitLevel", 170},
      {"factionRunLoopConfig", "maxPerTaskCount", 20},
      {"factionRunLoopConfig", "maxDailyTimes", 5},
      {"factionRunLoopConfig", "openTime", 2},
      {"factionRunLoopConfig", "quickCost", 120},
      {"shilianConfig", "limitLevel", 107},
      {"shilianConfig", "maxPerTaskCount", 10},
      {"shilianConfig", "maxDailyTimes", 2},
      {"shilianConfig", "quickCost", 30},
      {"shilianConfig", "openTime", {}},
      {"demonsConfig", "dayHighAwardsTimes", 0},
      {"demonsConfig", "limitLevel", {}},
      {"demonsConfig", "maxDailyTimes", {}},
      {"zentiaConfig", "maxPerTaskCount", 20},
      {"zentiaConfig", "zentiaTokenTimes", 100},
      {"zentiaConfig", "limitLevel", {}},
  };
  // A case written with {} holds nil, and a missing field must read as nil, so a field added to a
  // kind that should lack it fails here.
  for (const Case& c : cases) EXPECT_EQ(at(c.cfg).get(c.field), c.value) << c.cfg << "." << c.field;

  // A list built here is a different table from the loaded one and would be unequal under ==, so
  // the contents are compared instead.
  EXPECT_TRUE(deep_equal(at("factionRunLoopConfig").get("maxPerDailyTimes"), list(3, 3, 3, 3)));
  EXPECT_TRUE(
      deep_equal(at("factionRunLoopConfig").get("quickCostItem"), list(rec({{"typeID", 203002098}, {"count", 4}}))));
  EXPECT_TRUE(deep_equal(at("shilianConfig").get("quickCostItem"), list(rec({{"typeID", 203002098}, {"count", 1}}))));
  EXPECT_TRUE(deep_equal(at("zentiaConfig").get("zentiaTotalTimesAward"),
                         list(rec({{"typeID", 203006104}, {"count", 1}, {"bind", g_macro::BIND_STATE::bind}}))));
}

TEST_F(OtherTask, GuildLoopKindTexts) {
  const char* names[][2] = {
      {"物资筹集", "帮派物资"}, {"荆棘清剿", "帮派繁荣度"}, {"军备整顿", "帮派军备"}, {"制药炼丹", "帮派药材"}};
  const Value shows = at("factionRunLoopConfig").get("client_shows");
  ASSERT_EQ(shows.table()->length(), 4u);
  // The table counts kinds from 1 and the array of names from 0, hence k - 1. The first award name
  // is the same for all four kinds and the second belongs to the kind.
  for (int k = 1; k <= 4; ++k) {
    EXPECT_EQ(shows.get(k).get("task_name"), Value(names[k - 1][0]));
    EXPECT_TRUE(deep_equal(shows.get(k).get("awards_name"), list("帮派贡献", names[k - 1][1]))) << k;
  }
}

TEST_F(OtherTask, ExpRatioExperienceOfTheFourLoopKinds) {
  // Two levels get ratios of their own, so a formula that ignored the level or skipped the lookup
  // would give the same result for both and fail.
  w.standin().set_exp_ratio(200, 0.5);
  w.standin().set_exp_ratio(300, 1.37);
  struct Case {
    const char* cfg;
    double base;
  };
  const Case kinds[] = {{"factionRunLoopConfig", 1300283},
                        {"shilianConfig", 4452083},
                        {"demonsConfig", 3153559},
                        {"zentiaConfig", 389557}};
  for (const Case& k : kinds) {
    SCOPED_TRACE(k.cfg);
    Value f = at(k.cfg).get("awardRatio").get("exp_formula");
    // For the guild loop 0.5 × 1300283 is 650141.5, and the result has to be 650141.
    EXPECT_EQ(f(200, 3, 1).first(), Value(std::floor(0.5 * k.base)));    // half the odd base, rounded down
    EXPECT_EQ(f(200.7, 3, 1).first(), Value(std::floor(0.5 * k.base)));  // looked up as level 200
    // Called with the level alone, so the formula must not depend on the other two arguments being
    // there.
    EXPECT_EQ(f(300).first(), Value(std::floor(1.37 * k.base)));
    EXPECT_EQ(f(150, 1, 1).first(), Value(k.base));  // the stand-in's ratio 1 elsewhere
    // NaN and a string, even one that reads as a number, give no result at all and not 0.
    EXPECT_TRUE(f(std::nan("")).empty());
    EXPECT_TRUE(f("200").empty());
    EXPECT_TRUE(at(k.cfg).get("awardRatio").get("yinbi_formula").is_nil());
  }
  // back() needs at least one entry, so the test stops here if no lookup was recorded.
  ASSERT_FALSE(w.standin().calls().empty());
  EXPECT_EQ(w.standin().calls().back().name, "m_tableMgr:queryExpRatioByIndex");
  EXPECT_EQ(w.standin().calls().back().args[1], Value(1));  // column 1
}

TEST_F(OtherTask, HuntingAwardsGiveTheLevelAndOneSilver) {
  Value ratio = at("huntingConfig").get("awardRatio");
  Value exp = ratio.get("exp_formula"), yinbi = ratio.get("yinbi_formula");
  EXPECT_EQ(exp(31, 1, 1).first(), Value(31));
  EXPECT_EQ(exp(31.5, 9, 2).first(), Value(31.5));  // unchanged, no floor
  EXPECT_TRUE(exp("31").empty());
  // The silver formula ignores its arguments: a full call, none and wrong types all give 1.
  for (const Values& r : {yinbi(31, 1, 1), yinbi(), yinbi("x", nil, 7)}) EXPECT_EQ(r.first(), Value(1));
}

// Covers the rules for taking a task with one request per case, mostly in pairs just inside and
// just outside a limit. The limits are those read in LoopSettings, so a changed setting there
// moves the edges here too. Counts in a request are tasks already done, so a count equal to the
// limit is refused.
TEST_F(OtherTask, TakingATaskOfALoopKind) {
  using R = cfg::TakeRequest;
  const double nan = std::nan("");
  // The request is filled by position, so a field added in the middle of TakeRequest would shift
  // these values. The last two arguments are the kind of guild loop and the loops done of that
  // kind.
  auto guild = [](double level, double day, double done, int kind, double kind_done) {
    return R{"factionRunLoopConfig", {}, level, day, done, kind, kind_done};
  };
  // Fixes level 300, day 30 and zero counts, so that just the held task, the number of limited
  // tasks and the centre server flag decide the answer.
  auto typed = [](const char* kind, int type, bool holds, double limited = 0, bool centre = false) {
    return R{kind, type, 300, 30, 0, 0, 0, holds, limited, centre};
  };
  struct Case {
    const char* what;
    R request;
    bool allowed;
  };
  // Two guild limits work together, 5 loops a day and 3 of one kind. With 4 done, 2 of them of the
  // kind asked for, both leave room; 5 done fails the first and 3 of the kind fails the second.
  // The opening day counts as 0 and the loop opens on day 2. For limited tasks, 19 held pass and
  // 20 do not.
  const Case cases[] = {
      {"hunting at 31", R{"huntingConfig", {}, 31}, true},
      {"hunting at 30", R{"huntingConfig", {}, 30}, false},
      {"hunting at NaN", R{"huntingConfig", {}, nan}, false},
      {"third hunting task of a day", R{"huntingConfig", {}, 31, 0, 2}, false},
      {"guild loop at 170 on day 2", guild(170, 2, 0, 1, 0), true},
      {"guild loop at 169", guild(169, 2, 0, 1, 0), false},
      {"guild loop on the opening day", guild(300, 0, 0, 1, 0), false},
      {"guild loop on day 1", guild(300, 1, 0, 1, 0), false},
      {"sixth guild loop, every kind below three", guild(300, 9, 5, 2, 1), false},
      {"fourth loop of one kind", guild(300, 9, 3, 4, 3), false},
      {"third loop of one kind, fifth in all", guild(300, 9, 4, 4, 2), true},
      {"no such guild loop kind", guild(300, 9, 0, 5, 0), false},
      {"training at 107", R{"shilianConfig", {}, 107}, true},
      {"training at 106", R{"shilianConfig", {}, 106}, false},
      {"a second seeker task", typed("zentiaConfig", T::ZENTIA, true), false},
      {"a seeker task beside a demon-sealing task", typed("zentiaConfig", T::ZENTIA, false), true},
      {"a demon-sealing task beside a seeker task", typed("demonsConfig", T::DEMONS, false, 19), true},
      {"a demon-sealing task at the task limit", typed("demonsConfig", T::DEMONS, false, 20), false},
      {"on the centre server", typed("demonsConfig", T::DEMONS, false, 0, true), false},
      {"a kind the table lacks", R{"noSuchConfig", {}, 300}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(cfg::may_take_task(tasks, c.request), c.allowed) << c.what;
  // This request is allowed with the table, so the refusal comes from the missing table alone.
  EXPECT_FALSE(cfg::may_take_task(nil, R{"huntingConfig", {}, 31}));
}

// ---- Task chains and takeable tasks ----

TEST_F(OtherTask, SeekerLoopSets) {
  // The sets have three parts: start tasks, the successor map and end tasks. A start and an end at
  // the same position belong to one series.
  Value sets = at("zentiaConfig").get("randomTasks");
  EXPECT_EQ(ids(sets.get(1)), (std::vector<double>{1201001000, 1202001000, 1203001000, 1204001000}));
  EXPECT_EQ(ids(sets.get(3)), (std::vector<double>{1201125000, 1202125000, 1203125000, 1204125000}));
  // These ids lie beyond the unbroken run and are 4000 apart, so run() with its default step does
  // not produce them.
  const std::vector<double> later = {1201081000, 1201085000, 1201089000, 1201093000, 1201097000, 1201101000};
  // Takes the vector by value and returns the longer copy, so the caller's list stays as it was.
  // The later ids go last because the comparisons check order too.
  auto with_later = [&](std::vector<double> v) {
    v.insert(v.end(), later.begin(), later.end());
    return v;
  };
  // The list of 1201003000 leaves out 1201004000 besides itself, while that of 1201004000 leaves
  // out just itself. Hence 1 + 29 + 6 = 36 entries for the first, against 31 + 6 = 37 for the list
  // of 1201002000.
  std::vector<double> after3 = {1201002000}, after4 = {1201002000, 1201003000};
  for (double id : run(1201005000, 1201033000)) after3.push_back(id), after4.push_back(id);
  // The start task's list stops at 1201032000 and has none of the later ids, unlike the three
  // lists checked after it.
  EXPECT_EQ(successors("zentiaConfig", 1201001000), run(1201002000, 1201032000));
  EXPECT_EQ(successors("zentiaConfig", 1201002000), with_later(run(1201003000, 1201033000)));
  EXPECT_EQ(successors("zentiaConfig", 1201003000), with_later(after3));
  EXPECT_EQ(successors("zentiaConfig", 1201004000), with_later(after4));
  EXPECT_EQ(successors("zentiaConfig", 1201002000).size(), 37u);
  EXPECT_EQ(successors("zentiaConfig", 1201003000).size(), 36u);
}

TEST_F(OtherTask, GuildLoopStartSet) {
  // The guild sets are nested one level deeper than the seeker's: part 1 is itself split into
  // maps, and its map 1 holds the start task alone.
  Value start = at("factionRunLoopConfig").get("randomTasks").get(1).get(1);
  EXPECT_EQ(start.table()->size(), 1u);
  EXPECT_EQ(ids(start.get(401001000)), run(401007000, 401080000));
  // 80 - 7 + 1 = 74, both ends included.
  EXPECT_EQ(ids(start.get(401001000)).size(), 74u);
}

TEST_F(OtherTask, NoSuccessorListNamesItsOwnTaskOrATaskTwice) {
  std::vector<std::pair<std::string, Value>> maps = {
      {"seeker", at("zentiaConfig").get("randomTasks").get(2)},
      {"guild", at("factionRunLoopConfig").get("randomTasks").get(1).get(1)},
      {"side", at("subTaskConfig").get("processTasks")},
  };
  for (const auto& [name, map] : maps)
    for (const auto& [task, list] : map.table()->sorted_pairs()) {
      // Order does not matter to these rules, so the list is searched and counted as it stands. An
      // empty list would pass both checks, so it is ruled out first.
      std::vector<double> s = ids(list);
      ASSERT_FALSE(s.empty()) << name;
      EXPECT_EQ(std::count(s.begin(), s.end(), task.number()), 0) << name << " " << task.number();
      // A set drops repeats, so a smaller size than the list's means that some task is named
      // twice.
      EXPECT_EQ(std::set<double>(s.begin(), s.end()).size(), s.size()) << name << " " << task.number();
    }
}

// Draws loops as the runtime does: each next task uniformly from the successor list of the one before.
TEST_F(OtherTask, EveryLoopDrawsToItsEnd) {
  Value seeker = at("zentiaConfig").get("randomTasks");
  Value guild = at("factionRunLoopConfig").get("randomTasks").get(1);
  // Uses the first map that has a list for the task. No value means that none of the maps has one,
  // so a loop standing on that task could not go on.
  auto draw = [&](const std::vector<Value>& sets, double task) -> std::optional<double> {
    for (const Value& set : sets) {
      std::vector<double> next = ids(set.get(task));
      if (next.empty()) continue;
      // The drawn number starts at 1 and the vector at 0, hence the minus one. The range is never
      // empty, because empty lists are skipped above.
      return next[static_cast<std::size_t>(w.env().random().between(1, static_cast<std::int64_t>(next.size())) - 1)];
    }
    return std::nullopt;
  };
  // The series is the id without its last six digits: 1201002000 gives 1201.
  auto series = [](double id) { return std::floor(id / 1000000); };
  // A seeker loop: the start task, 18 drawn tasks, the end task of the start's series.
  const std::vector<double> starts = ids(seeker.get(1)), ends = ids(seeker.get(3));
  // The walks use one index for both lists, so unequal lengths would pair a start with the wrong
  // end or read past the shorter list.
  ASSERT_EQ(starts.size(), ends.size());
  std::set<double> visited;
  for (std::size_t s = 0; s < starts.size(); ++s)
    for (int walk = 0; walk < 200; ++walk) {
      double task = starts[s];
      // The start task, 18 draws and the end task make 20, the maxPerTaskCount of the seeker loop.
      for (int drawn = 1; drawn <= 18; ++drawn) {
        // The assertion below must come before the value is used: an empty optional may not be
        // dereferenced.
        std::optional<double> next = draw({seeker.get(2)}, task);
        ASSERT_TRUE(next) << "no successor list for " << task;
        EXPECT_NE(*next, task);
        EXPECT_EQ(series(*next), series(starts[s])) << *next;
        EXPECT_NE(*next, ends[s]);  // the end task is placed last, never drawn
        // The assignment inside the call records the task and also moves the walk on to it.
        visited.insert(task = *next);
      }
      EXPECT_EQ(series(ends[s]), series(task));  // the loop ends with its series' end task
    }
  EXPECT_EQ(ends[2], 1203125000);
  // Four starts with 200 walks of 18 draws are 14400 draws. Lists that kept the walks within a few
  // tasks would stay under this number even though every single step passed.
  EXPECT_GT(visited.size(), 400u);  // the walks reach the process tasks of every series
  // A guild loop: the start task and 19 drawn tasks, each with a list of its own.
  for (int walk = 0; walk < 200; ++walk) {
    double task = 401001000;
    for (int drawn = 1; drawn <= 19; ++drawn) {
      // Two maps are passed because the start task has its list in map 1 and the tasks drawn later
      // have theirs in map 2.
      std::optional<double> next = draw({guild.get(1), guild.get(2)}, task);
      ASSERT_TRUE(next) << "no successor list for " << task;
      EXPECT_NE(*next, task);
      EXPECT_GE(*next, 401007000);
      EXPECT_LE(*next, 401080000);
      task = *next;
    }
  }
  // The first process task may be followed by any later one up to 401080000, but not by itself.
  EXPECT_EQ(ids(guild.get(2).get(401007000)), run(401008000, 401080000));
}

// Feeds the checker small sets with a broken rule and reads the exception text, because a failed
// load has to tell a maintainer which task to mend. The names field holds the part of the message
// that must appear.
TEST_F(OtherTask, TaskSetsThatBreakTheirRuleFailTheLoadNamingTheTask) {
  struct Case {
    const char* what;
    Value starts, process;
    const char* names;
  };
  // In the first case two tasks name 101003000, and the message is expected to give 101001000, the
  // lower of them. The series is the leading part of the id, so 102002000 does not belong to a
  // loop that starts at 101001000.
  const Case cases[] = {
      {"a named task without a list", list(101001000),
       rec({{101001000, list(101002000, 101003000)}, {101002000, list(101003000)}}),
       "task 101003000, named by 101001000, has no successor list"},
      {"a start task without a list", list(101001000, 102001000),
       rec({{101001000, list(101002000)}, {101002000, list(101001000)}}), "start task 102001000 has no successor list"},
      {"a task naming itself", list(101001000), rec({{101001000, list(101001000)}}), "task 101001000 names itself"},
      {"a task named twice", list(101001000),
       rec({{101001000, list(101002000, 101002000)}, {101002000, list(101001000)}}), "names 101002000 twice"},
      {"a task of another series", list(101001000), rec({{101001000, list(102002000)}, {102002000, list(101001000)}}),
       "names 102002000 of another series"},
      {"an empty list", list(101001000), rec({{101001000, Table::make()}}), "task 101001000 is no list"},
  };
  for (const Case& c : cases) {
    // A call that returns normally reaches ADD_FAILURE, as otherwise a rule that is not enforced
    // would pass unseen. An exception of another type is not caught here and fails the test as
    // well.
    try {
      cfg::check_task_sets("test loop", c.starts, {c.process});
      ADD_FAILURE() << c.what << " passed";
    } catch (const std::invalid_argument& e) {
      // The label given as first argument must open the text that names the loop, so that the same
      // rule broken in two loops can be told apart.
      EXPECT_NE(std::string(e.what()).find(std::string("test loop: ")), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.names), std::string::npos) << c.what << ": " << e.what();
    }
  }
  // The loaded sets keep the rule.
  Value seeker = at("zentiaConfig").get("randomTasks");
  EXPECT_NO_THROW(cfg::check_task_sets("seeker", seeker.get(1), {seeker.get(2)}));
}

TEST_F(OtherTask, SideTaskChains) {
  Value process = at("subTaskConfig").get("processTasks");
  EXPECT_EQ(process.table()->size(), 14u);  // each chain's start task and six process tasks
  // The end task 261008000 is not among the successors; it is found through endTaskTypeID and not
  // drawn.
  EXPECT_EQ(ids(process.get(261001000)), run(261002000, 261007000));
  EXPECT_EQ(ids(process.get(261009000)), run(261010000, 261015000));
  // A process task's list has the other five process tasks, its own id left out, and does not lead
  // back to the start task.
  EXPECT_EQ(ids(process.get(261004000)), (std::vector<double>{261002000, 261003000, 261005000, 261006000, 261007000}));
  // Every task a list names has a list of its own; the end tasks close the chains.
  for (const auto& [task, list] : process.table()->sorted_pairs())
    for (double next : ids(list)) EXPECT_TRUE(process.get(next).is_table()) << next;
  // The end task has no list of its own, so nothing can follow it.
  EXPECT_TRUE(process.get(261008000).is_nil());
  EXPECT_TRUE(
      deep_equal(at("subTaskConfig").get("oneTaskConfig"),
                 rec({{261001000, rec({{"maxTaskCount", 31}, {"endLevel", 50}, {"endTaskTypeID", 261008000}})},
                      {261009000, rec({{"maxTaskCount", 37}, {"endLevel", 55}, {"endTaskTypeID", 261016000}})}})));
}

TEST_F(OtherTask, SideTaskChainEnds) {
  struct Case {
    double start, done, level;
    std::optional<double> end;
  };
  // A chain ends when either limit is reached. For 261001000 these are 31 tasks or level 50: 10
  // tasks at level 50 and 31 tasks at level 45 both end it, while 30 tasks at level 49 do not. For
  // 261009000 they are 37 tasks or level 55, so 36 tasks at level 54.9 go on.
  const Case cases[] = {
      {261001000, 10, 50, 261008000},  // reached endLevel before 31 tasks
      {261001000, 30, 49, std::nullopt},    {261001000, 31, 45, 261008000},    {261009000, 37, 54, 261016000},
      {261009000, 36, 54.9, std::nullopt},  {261002000, 99, 99, std::nullopt},  // a process task opens no chain
      {std::nan(""), 99, 99, std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(cfg::chain_end_task(tasks, c.start, c.done, c.level), c.end)
        << c.start << " " << c.done << " " << c.level;
  // Without a table there is no end task, even for counts and levels far beyond both limits.
  EXPECT_EQ(cfg::chain_end_task(nil, 261001000, 99, 99), std::nullopt);
}

TEST_F(OtherTask, TakeableDemonSealingTasks) {
  std::vector<double> can = ids(at("demonsConfig").get("canTake"));
  ASSERT_EQ(can.size(), 125u);
  EXPECT_EQ(can.front(), 1101011000);
  EXPECT_EQ(can.back(), 1101183000);
  EXPECT_TRUE(std::is_sorted(can.begin(), can.end()));
  EXPECT_EQ(std::set<double>(can.begin(), can.end()).size(), can.size());
  // Asks for exactly one occurrence, so a repeated id would count as missing.
  auto has = [&](double id) { return std::count(can.begin(), can.end(), id) == 1; };
  // Each of the twelve regions offers a run of tasks from its first one without a gap, five to seven
  // (region 12's run goes on into the later groups, which start at 1101127000).
  for (int r = 1; r <= 12; ++r) {
    // Region 3 has base 1101030000 and its first task is 1101031000.
    const double base = 1101000000 + r * 10000;
    // Counts the unbroken tasks from the region's first one. It stops at 9 because a tenth step
    // would land on the next region's base. Inside this loop the name hides the run() helper.
    int run = 0;
    while (run < 9 && has(base + (run + 1) * 1000)) ++run;
    EXPECT_GE(run, 5) << r;
    if (r == 12) continue;
    EXPECT_LE(run, 7) << r;
    // Task run + 1 is known to be missing, since the count stopped there, so the search for strays
    // after the gap begins at run + 2.
    for (int t = run + 2; t <= 9; ++t) EXPECT_FALSE(has(base + t * 1000)) << r << " task " << t;
  }
  // The later groups: within
  // 1101155000-1101159000 every second task is takeable.
  for (double id : {1101155000, 1101157000, 1101159000, 1101127000, 1101154000, 1101160000}) EXPECT_TRUE(has(id)) << id;
  for (double id : {1101156000, 1101158000, 1101010000, 1101184000}) EXPECT_FALSE(has(id)) << id;
}

// ---- Finish awards, monster stars and task maps ----

TEST_F(OtherTask, TrainingFinishAwardByLevel) {
  // The levels are chosen on both sides of band edges: 189 and 190, 274 and 275, 699 and 700.
  const std::pair<double, int> cases[] = {{1, 114000101},   {189, 114000101}, {190, 114000102}, {274, 114000103},
                                          {275, 114000104}, {699, 114000115}, {700, 114000116}, {1000, 114000116}};
  for (const auto& [level, item] : cases)
    EXPECT_TRUE(deep_equal(cfg::finish_award(tasks, level), list(rec({{"typeID", item}, {"count", 1}})))) << level;
  // Levels under 1 and NaN lie in no band and give nil, so a caller has to expect no award.
  for (double level : {0.0, -5.0, std::nan("")}) EXPECT_TRUE(cfg::finish_award(tasks, level).is_nil()) << level;
  EXPECT_TRUE(cfg::finish_award(nil, 200).is_nil());

  // Every whole level lies in exactly one band, and the band's number ends its item id.
  Value bands = at("shilianConfig").get("finishAward");
  // The loops below read bands 1 to 16 without a check for nil, so a missing band stops the test
  // here.
  ASSERT_EQ(bands.table()->length(), 16u);
  EXPECT_EQ(bands.get(16).get("max"), Value(std::numeric_limits<double>::infinity()));
  // The range goes well past 700, where the last band begins, to show that its infinite end holds.
  for (int level = 1; level <= 2000; ++level) {
    // A gap between bands leaves this at 0 and an overlap raises it to 2, so the check for 1 after
    // the inner loop catches both.
    int holding = 0;
    for (int b = 1; b <= 16; ++b) {
      Value band = bands.get(b);
      if (band.get("min").number() <= level && level <= band.get("max").number()) {
        ++holding;
        // Band 4 gives item 114000104, the same item that level 275 gets from finish_award above.
        EXPECT_EQ(band.get("awards").get(1).get("typeID"), Value(114000100 + b));
      }
    }
    ASSERT_EQ(holding, 1) << level;
  }
}

TEST_F(OtherTask, MonsterStars) {
  Value star = at("monsterStarConfig");
  EXPECT_EQ(star.get("freeReStarTimes"), Value(4));
  EXPECT_TRUE(deep_equal(star.get("reStarCost"), rec({{"typeID", 203001024}, {"count", 1}})));
  EXPECT_TRUE(deep_equal(star.get("fullStarCost"), rec({{valueIDList::yuanbao, 20}})));
  // Five stars: the weights are percentages, rarer as the stars rise, and each star pays at least
  // what the one below it does; the weighted means are what the award balance is built on.
  ASSERT_EQ(star.get("perStarWeight").table()->length(), 5u);
  // The loop reads a ratio for each weight, so both lists must have five entries.
  ASSERT_EQ(star.get("starToRatio").table()->length(), 5u);
  double sum = 0, mean_award = 0, mean_count = 0;
  for (int s = 1; s <= 5; ++s) {
    const double weight = star.get("perStarWeight").get(s).number();
    const Value ratio = star.get("starToRatio").get(s);
    // The first star has none below it to compare with. Weights must fall strictly, while the two
    // ratios may stay equal from one star to the next.
    if (s > 1) {
      EXPECT_LT(weight, star.get("perStarWeight").get(s - 1).number()) << s;
      EXPECT_GE(ratio.get(1).number(), star.get("starToRatio").get(s - 1).get(1).number()) << s;
      EXPECT_GE(ratio.get(2).number(), star.get("starToRatio").get(s - 1).get(2).number()) << s;
    }
    sum += weight;
    // Entry 1 of a ratio goes into the award mean and entry 2 into the count mean; both are
    // weighted by the star's percentage and divided by the sum afterwards.
    mean_award += weight * ratio.get(1).number();
    mean_count += weight * ratio.get(2).number();
  }
  EXPECT_EQ(sum, 100);
  // The products can carry rounding errors of doubles, so this comparison allows a few units in
  // the last place, while the sum of the weights above must be exactly 100.
  EXPECT_DOUBLE_EQ(mean_award / sum, 2.025);
  EXPECT_DOUBLE_EQ(mean_count / sum, 1.75);
}

TEST_F(OtherTask, TaskMaps) {
  Value maps = at("monsterMapConfig");
  ASSERT_EQ(maps.table()->length(), 88u);
  double previous = 0;
  for (const Value& m : maps.table()->sequence()) {
    // Strictly rising ids also rule out a map listed twice.
    EXPECT_GT(m.get("mapID").number(), previous);
    previous = m.get("mapID").number();
    EXPECT_EQ(m.get("name"), Value("降妖秘境"));
    EXPECT_EQ(m.get("awards").table()->size(), 1u);
    Value f = m.get("awardRatio").get("exp_formula");
    ASSERT_TRUE(f.is_function());
    // The formula must exist and yet return nothing, so a caller has to accept an empty result for
    // these maps.
    EXPECT_TRUE(f(300).empty());
  }
  // These are the first and last ids of four ranges. Their sizes, 65 + 8 + 7 + 8, add up to the 88
  // maps counted above, so a range that grows or shrinks changes both places.
  const std::pair<double, int> paying[] = {{2008001, 42}, {2008065, 42}, {2008500, 42}, {2008507, 42},
                                           {2008601, 42}, {2008607, 42}, {2008701, 66}, {2008708, 66}};
  for (const auto& [map, exp] : paying)
    EXPECT_TRUE(deep_equal(cfg::task_map(tasks, map).get("awards"), rec({{3, exp}}))) << map;
  // The ids directly before and after each range must find no map, which shows that the lookup
  // wants an exact id and does not take the nearest one.
  for (double map : {2008000.0, 2008066.0, 2008499.0, 2008508.0, 2008600.0, 2008608.0, 2008700.0, 2008709.0})
    EXPECT_TRUE(cfg::task_map(tasks, map).is_nil()) << map;
}

}  // namespace
}  // namespace gc::test

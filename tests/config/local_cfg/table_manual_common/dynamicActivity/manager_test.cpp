#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "config/shared/records.h"
#include "standin/activity.h"
#include "tests/config/local_cfg/table_manual_common/dynamicActivity/support.h"

namespace gc {
namespace {

using test::DynamicActivity;
namespace DA = test::DA;

// "none", or the state of what the manager gives.
std::string state(const Value& config) {
  if (config.is_nil()) return "none";
  return std::to_string(static_cast<int>(config.get("state").number_or(-1)));
}

TEST_F(DynamicActivity, WithoutAPresentMomentNoEntryIsHeld) {
  for (int type : {DA::totalRecharge, DA::limitBossRaid, DA::monsterSiege, DA::enterIcon})
    EXPECT_TRUE(config(type).is_nil()) << type;
}

TEST_F(DynamicActivity, WindowEndsCountToTheSecond) {
  struct Case {
    const char* now;
    const char* state;
  } cases[] = {
      {"2017-08-19T23:59:59", "0"},  // waiting
      {"2017-08-20T00:00:00", "0"},  // the window opens a second later
      {"2017-08-20T00:00:01", "1"}, {"2017-08-23T12:00:00", "1"},
      {"2017-08-26T23:59:59", "1"}, {"2017-08-27T00:00:00", "none"},  // over: no longer held
  };
  for (const auto& c : cases) {
    at(c.now);
    EXPECT_EQ(state(config(DA::totalRecharge)), c.state) << c.now;
  }
}

TEST_F(DynamicActivity, StartDayCountsCalendarDaysFromTheOpeningDay) {
  struct Case {
    double id;
    int type;
    const char* open_day;
    const char* now;
    const char* state;
  } cases[] = {
      // start day 7: from the eighth calendar day of the server on
      {1, DA::totalRecharge, "2017-08-14", "2017-08-20T12:00:00", "0"},  // day 6
      {1, DA::totalRecharge, "2017-08-14", "2017-08-20T23:59:59", "0"},
      {1, DA::totalRecharge, "2017-08-14", "2017-08-21T00:00:00", "1"},  // day 7
      {1, DA::totalRecharge, "2017-08-13", "2017-08-20T00:00:01", "1"},
      {1, DA::totalRecharge, "2017-08-22", "2017-08-24T00:00:00", "0"},  // never reaches day 7 in its window
      // start day 0: from the opening day on, also when it lies inside the window
      {12, DA::enterIcon, "2017-09-20", "2017-09-20T00:00:00", "1"},
      {12, DA::enterIcon, "2017-09-21", "2017-09-20T12:00:00", "0"},  // not open yet
  };
  for (const auto& c : cases) {
    at(c.now, c.open_day);
    EXPECT_EQ(state(config(c.type)), c.state) << c.id << " opened " << c.open_day << " at " << c.now;
  }
  // Without an opening day every start day counts as reached.
  test::World fresh(R"({"now": "2017-08-20T00:00:01"})");
  ASSERT_TRUE(fresh.ok()) << fresh.error();
  Value given = call_method(fresh.standin().root().get("m_DAMgr"), "getActivityConfig", DA::totalRecharge).first();
  EXPECT_EQ(state(given), "1");
}

// A window that ends on a day that does not exist holds nothing, rather than running to it.
TEST_F(DynamicActivity, WindowEndingOnADayThatDoesNotExistIsNotHeld) {
  Value window = entry(1).get("timeConfig");
  window.set("startTime", cfg::date_time(2025, 2, 1, 0, 0, 0));
  for (auto [day, held] : {std::pair{28, "1"}, std::pair{30, "none"}}) {
    window.set("endTime", cfg::date_time(2025, 2, day, 23, 59, 59));
    at("2025-02-27T12:00:00");
    EXPECT_EQ(state(config(DA::totalRecharge)), held) << "ends 2025-02-" << day;
  }
}

// Of two invasions, the running one, else the one to run next.
TEST_F(DynamicActivity, SharedTypeGivesTheRunningEntryElseTheNextToRun) {
  struct Case {
    const char* now;
    double start_year;  // which entry: 8 starts in 2017, 3006 in 2020
    const char* state;
  } cases[] = {
      {"2017-09-01T00:00:00", 2017, "0"},  // both waiting: the earlier start
      {"2017-09-19T00:00:00", 2017, "1"},
      {"2017-09-24T00:00:00", 2020, "0"},  // 8 is over
      {"2020-10-20T18:00:00", 2020, "1"},
  };
  for (const auto& c : cases) {
    at(c.now);
    Value given = config(DA::limitBossRaid);
    EXPECT_EQ(state(given), c.state) << c.now;
    EXPECT_EQ(given.get("timeConfig").get("startTime").get("year"), Value(c.start_year)) << c.now;
  }
  at("2020-10-24T00:00:00");
  EXPECT_TRUE(config(DA::limitBossRaid).is_nil());

  // The running siege before the one to come.
  at("2018-04-25T13:00:00");
  EXPECT_EQ(config(DA::monsterSiege).get("activityCfg").get("DAname"), Value("兵临城下"));
}

TEST_F(DynamicActivity, HeldEntriesCanBeChosenAndAnExplicitConfigurationWins) {
  rt::Read read = w.standin().configure_json(
      R"({"now": "2017-09-20T12:00:00", "serverOpenDay": "2017-01-01", "dynamicActivities": [3006, "12"]})");
  ASSERT_TRUE(read) << read.why();
  EXPECT_EQ(config(DA::limitBossRaid).get("timeConfig").get("startTime").get("year"), Value(2020));
  EXPECT_EQ(state(config(DA::enterIcon)), "1");
  EXPECT_TRUE(config(DA::totalRecharge).is_nil());
  read = w.standin().configure_json(R"({"dynamicActivities": []})");
  ASSERT_TRUE(read) << read.why();
  EXPECT_TRUE(config(DA::limitBossRaid).is_nil());

  const double ids[] = {8};
  rt::activity::hold_only(w.standin(), ids);
  EXPECT_EQ(state(config(DA::limitBossRaid)), "1");
  w.standin().set_activity(DA::limitBossRaid, rec({{"state", 7}}));
  EXPECT_EQ(state(config(DA::limitBossRaid)), "7");
  // One call, one record.
  w.standin().clear_calls();
  config(DA::limitBossRaid);
  ASSERT_EQ(w.standin().calls().size(), 1u);
  EXPECT_EQ(w.standin().calls()[0].name, "m_DAMgr:getActivityConfig");
  EXPECT_EQ(w.standin().calls()[0].args.first(), Value(DA::limitBossRaid));
}

TEST_F(DynamicActivity, WhatTheManagerGivesIsAFreshCopyOfTheEntryWithItsState) {
  at("2017-09-19T13:00:00");
  Value a = config(DA::limitBossRaid), b = config(DA::limitBossRaid);
  EXPECT_NE(a.identity(), b.identity());
  for (const char* field : {"DA_type", "timeConfig", "startDayFromOpenServer", "activityCfg", "serverCfg"})
    EXPECT_TRUE(deep_equal(a.get(field), entry(8).get(field))) << field;
  EXPECT_EQ(a.get("serverCfg").get("orderFun"), server(8).get("orderFun"));  // the function itself
  EXPECT_TRUE(entry(8).get("state").is_nil());
  a.get("serverCfg").get("dropsets").set(1, "changed");
  EXPECT_TRUE(server(8).get("dropsets").get(1).is_table());
  // Only an entry's own type answers, whatever the channel.
  const rt::Read read = w.standin().configure_json(R"({"channel": "pavi-kr"})");
  ASSERT_TRUE(read) << read.why();
  EXPECT_EQ(config(DA::limitBossRaid).get("DA_type"), Value(DA::limitBossRaid));
  EXPECT_TRUE(config(DA::valentinesDay2).is_nil());
  EXPECT_TRUE(call_method(w.standin().root().get("m_DAMgr"), "getActivityConfig", "19").empty());
}

TEST_F(DynamicActivity, BadWorldSectionsAreRefusedWithAReason) {
  struct Case {
    const char* json;
    const char* mentions;
  } cases[] = {
      {R"({"now": "2017-09-31T00:00:00"})", "now"},
      {R"({"now": 20170919})", "now"},
      {R"({"serverOpenDay": "2017-9-1"})", "serverOpenDay"},
      {R"({"serverOpenDay": "2017-02-29"})", "serverOpenDay"},
      {R"({"serverOpenDay": "2017-09-01T00:00"})", "serverOpenDay"},
      {R"({"dynamicActivities": {"8": true}})", "dynamicActivities"},
      {R"({"dynamicActivities": ["eight"]})", "dynamicActivities"},
  };
  for (const auto& c : cases) test::expect_refused(c.json, c.mentions);
}

}  // namespace
}  // namespace gc

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "config/local_cfg/table_manual_common/raidformulas.h"
#include "core/bind.h"
#include "runtime/enums.h"
#include "tests/config/local_cfg/table_manual_common/raidformulas/support.h"

namespace gc {
namespace {

class InvasionAndContest : public test::RaidTest {};

using BandCase = test::BandValues;
using test::expect_band;

TEST_F(InvasionAndContest, InvasionScalesByTheFortyFiveBandsOfTheLongSet) {
  // A band starts at its lower edge: 19.9 is still in the first and 20 is in the next. Levels
  // below 0 use the first band, and 880 and above use the last.
  const BandCase cases[] = {
      {0, 0.01, 0.01, 0.02, 0.01},       {19.9, 0.01, 0.01, 0.02, 0.01},     {20, 0.02, 0.01, 0.03, 0.01},
      {100, 0.32, 0.31, 0.34, 0.1},      {199.5, 0.81, 0.81, 0.82, 0.4},     {200, 1, 1, 1, 0.76},
      {880, 70.07, 52.86, 48.55, 51.89}, {5000, 70.07, 52.86, 48.55, 51.89}, {-5, 0.01, 0.01, 0.02, 0.01},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    expect_band(call("timelimitraid", "formulas", {c.level}).first(), c);
  }
}

TEST_F(InvasionAndContest, ContestTakesTheHeavyLifeAndTheLightAttackDefenceAndHit) {
  // Here the last band is reached by level 480, well before the 880 of the invasion's set.
  const BandCase cases[] = {
      {0, 0.02, 0.01, 0.01, 0.01}, {199, 1, 0.4, 0.4, 0.4},      {200, 1.43, 0.84, 0.76, 0.76},
      {480, 26.3, 18, 8.4, 11.68}, {1000, 26.3, 18, 8.4, 11.68}, {-5, 0.02, 0.01, 0.01, 0.01},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    expect_band(call("crystalWarRaid", "formulas", {c.level}).first(), c);
  }
}

// The tier comes from whatever the manager gives for the invasion, passed on unchanged.
TEST_F(InvasionAndContest, RankTierIsTheActivitysOrderFun) {
  rt::StandIn& s = w.standin();
  const int type = g_macro::DYNAMIC_ACTIVITY::limitBossRaid;
  EXPECT_TRUE(call("timelimitraid", "dropOrderFunction", {1}).empty());  // none configured

  // The function takes a number, so rank 9 gives floor(4.5) = 4 and the string "9" gives no
  // answer.
  Value halved = fn([](double rank) { return std::floor(rank / 2); });
  // The tier function is read from serverCfg.orderFun; the later cases break this path first at
  // orderFun and then at serverCfg.
  s.set_activity(type, rec({{"state", 0}, {"serverCfg", rec({{"orderFun", halved}})}}));
  EXPECT_EQ(call("timelimitraid", "dropOrderFunction", {9}).first(), Value(4));  // not running, still a tier
  EXPECT_TRUE(call("timelimitraid", "dropOrderFunction", {"9"}).empty());        // the activity's answer: none

  // Asked afresh on every call.
  s.set_activity(type, rec({{"state", 1}, {"serverCfg", rec({{"orderFun", 7}})}}));
  EXPECT_TRUE(call("timelimitraid", "dropOrderFunction", {9}).empty());  // no orderFun to ask
  s.set_activity(type, rec({{"state", 1}}));
  EXPECT_TRUE(call("timelimitraid", "dropOrderFunction", {9}).empty());  // no server part
}

}  // namespace
}  // namespace gc

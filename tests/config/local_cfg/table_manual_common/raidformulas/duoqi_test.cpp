#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "config/local_cfg/table_manual_common/raidformulas.h"
#include "tests/config/local_cfg/table_manual_common/raidformulas/support.h"

namespace gc {
namespace {

using Ids = std::vector<double>;

class FlagCaptureAndRealm : public test::RaidTest {
 protected:
  // The buff ids for (grade, level); nothing when the call gives nothing.
  std::optional<Ids> buffs(std::string_view key, Value grade, Value level) {
    Values r = call(key, "raidBuffs", {grade, level});
    if (r.empty()) return std::nullopt;
    return test::numbers(r.first());
  }
};

TEST_F(FlagCaptureAndRealm, BuffsByFlagLevel) {
  const double inf = std::numeric_limits<double>::infinity();
  const Ids flag{28000001, 12130001};
  // Above 4 the top row; below 1, or between two whole levels, none.
  struct Case {
    Value level;
    std::optional<Ids> duoqi, mianshang;  // nullopt: no buffs
  } cases[] = {
      {1, flag, Ids{12110001}},          {2, flag, Ids{12110002}},          {3, flag, Ids{12110003}},
      {4, flag, Ids{12110004}},          {5, flag, Ids{12110004}},          {9, flag, Ids{12110004}},
      {100, flag, Ids{12110004}},        {1e12, flag, Ids{12110004}},       {0, std::nullopt, std::nullopt},
      {-3, std::nullopt, std::nullopt},  {inf, std::nullopt, std::nullopt}, {-inf, std::nullopt, std::nullopt},
      {2.5, std::nullopt, std::nullopt}, {NAN, std::nullopt, std::nullopt}, {Value(), std::nullopt, std::nullopt},
      {"2", std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    // The grade plays no part, whatever it is.
    for (Value grade : {Value(0), Value(3500000), Value(), Value("x")}) {
      EXPECT_EQ(buffs("duoqi", grade, c.level), c.duoqi) << c.level.number_or(-99);
      EXPECT_EQ(buffs("duoqimianshang", grade, c.level), c.mianshang) << c.level.number_or(-99);
    }
  }
  // A list of its own on every call.
  Value a = call("duoqi", "raidBuffs", {0, 1}).first();
  a.table()->push(1);
  EXPECT_EQ(buffs("duoqi", 0, 1), flag);
}

// One group per monster, each a list holding one monster type id.
std::vector<Ids> groups(double monster, int count) {
  return std::vector<Ids>(static_cast<std::size_t>(count), Ids{monster});
}

TEST_F(FlagCaptureAndRealm, RealmSpawnListsByFloorAndSpawnPoint) {
  struct Case {
    Value floor, point;
    double monster;
    int count;  // 0: nothing at that point
  } cases[] = {
      {1, 11, 400100001, 1},
      {1, 12, 400100002, 1},
      {1, 13, 400101001, 1},
      {1, 14, 400101001, 2},
      {1, 15, 400101001, 3},
      {1, 23, 400101002, 1},
      {1, 24, 400101002, 2},
      {1, 25, 400101002, 3},
      {1, 26, 400101002, 8},
      {1, 33, 400101003, 1},
      {1, 34, 400101003, 2},
      {1, 35, 400101003, 3},
      {1, 43, 400101003, 1},
      {1, 44, 400101003, 1},
      {1, 45, 400101003, 1},
      {2, 10, 400100001, 1},
      {2, 11, 400100002, 1},
      {2, 12, 400100003, 1},
      {2, 13, 400102001, 6},
      {2, 14, 400100004, 2},
      {2, 15, 400202001, 1},
      {2, 16, 400102004, 2},
      {2, 17, 400102004, 2},
      {2, 23, 400102002, 6},
      {2, 25, 400202002, 1},
      {2, 26, 400102005, 2},
      {2, 27, 400102005, 2},
      {2, 28, 400102002, 4},
      {2, 29, 400202004, 1},
      {2, 30, 400102002, 8},
      {2, 31, 400202003, 1},
      {2, 32, 400102003, 4},
      // Points a floor does not hold.
      {1, 10, 0, 0},
      {1, 16, 0, 0},
      {1, 1, 0, 0},
      {2, 18, 0, 0},
      {2, 22, 0, 0},
      {2, 24, 0, 0},
      {2, 33, 0, 0},
      // Floors the table does not hold, and arguments that are no floor or point.
      {0, 11, 0, 0},
      {5, 11, 0, 0},
      {-1, 11, 0, 0},
      {1.5, 11, 0, 0},
      {1, 11.5, 0, 0},
      {NAN, 11, 0, 0},
      {1, NAN, 0, 0},
      {Value(), 11, 0, 0},
      {1, Value(), 0, 0},
      {"1", 11, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.floor.number_or(-99)) + " / " + std::to_string(c.point.number_or(-99)));
    Values r = call("jingjiefuben", "monsterIDs", {c.floor, c.point});
    if (c.count == 0) {
      EXPECT_TRUE(r.empty());
      continue;
    }
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(test::rows(r.first()), groups(c.monster, c.count));
  }
}

// The floors after the second follow the same form: guides at points 10-12, every point a list of
// one-id groups of a single monster type.
TEST_F(FlagCaptureAndRealm, LaterFloorsKeepTheSameForm) {
  for (double floor : {3, 4}) {
    for (double point = 10; point <= 12; ++point)
      EXPECT_EQ(test::rows(call("jingjiefuben", "monsterIDs", {floor, point}).first()),
                groups(400100001 + (point - 10), 1))
          << floor;
    int points = 0;
    for (double point = 0; point <= 60; ++point) {
      Values r = call("jingjiefuben", "monsterIDs", {floor, point});
      if (r.empty()) continue;
      ++points;
      auto got = test::rows(r.first());
      ASSERT_TRUE(got && !got->empty()) << floor << "/" << point;
      for (const Ids& g : *got) EXPECT_EQ(g, got->front()) << floor << "/" << point;
      EXPECT_EQ(got->front().size(), 1u);
    }
    EXPECT_GT(points, 3) << floor;
  }
}

TEST_F(FlagCaptureAndRealm, SpawnListsAreFreshOnEveryCall) {
  Value a = call("jingjiefuben", "monsterIDs", {1, 26}).first();
  a.get(1).table()->push(1);
  a.table()->push(list(1));
  EXPECT_EQ(test::rows(call("jingjiefuben", "monsterIDs", {1, 26}).first()), groups(400101002, 8));
}

}  // namespace
}  // namespace gc

/*
 * Calls the floor formulas stored under lianqingta and kongjianzhita through the loaded formula
 * table and compares the returned attribute tables with worked numbers. One list of floors runs
 * against both keys, as their curves agree up to floor 500; above that the first gives nothing
 * while the second goes on to 1000. The shared check also covers the members that stay constant
 * and the level, which is handed back as it came in.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/bind.h"
#include "runtime/enums.h"
#include "tests/config/local_cfg/table_manual_common/raidformulas/support.h"

namespace gc {
namespace {

class Towers : public ::testing::Test {
 protected:
  Values call(std::string_view key, std::initializer_list<Value> args) {
    Value f = w.lookup("TableCommon_LoadRaidFormulas").get(key).get("floorFormulas");
    return f.call(std::span<const Value>(args.begin(), args.size()));
  }

  test::World w;
};

struct FloorCase {
  double floor;
  double life, attack, defence;
};

// The terms as real numbers, and the members no term feeds: hit and dodge 1, the rest 0.
void expect_floor(const Value& t, const FloorCase& c, double level) {
  ASSERT_TRUE(t.is_table());
  // Six members with a curve value or a 1, eight that are 0, and the level: 6 + 8 + 1 = 15, so an
  // extra or a missing key shows up here.
  EXPECT_EQ(t.table()->size(), 15u);
  // The tolerance is relative above 1 and absolute below it: at 112511.30298 it is about 0.0001,
  // at 1 it is 1e-9.
  auto near = [](const Value& v, double want) { EXPECT_NEAR(v.number(), want, 1e-9 * std::max(1.0, std::abs(want))); };
  near(t.get(valueIDList::maxhp_base), c.life);
  near(t.get(valueIDList::maxgong_base), c.attack);
  EXPECT_EQ(t.get(valueIDList::mingong_base), t.get(valueIDList::maxgong_base));
  near(t.get(valueIDList::fangyu_base), c.defence);
  EXPECT_EQ(t.get(valueIDList::mingzhong_base), Value(1));
  EXPECT_EQ(t.get(valueIDList::shanbi_base), Value(1));
  for (int id : {valueIDList::baoji_base, valueIDList::baoshang_base, valueIDList::wushigongji_base,
                 valueIDList::wushifangyu_base, valueIDList::wushimingzhong_base, valueIDList::wushishanbi_base,
                 valueIDList::kangbaoji_base, valueIDList::mianyibaoshang_base})
    EXPECT_EQ(t.get(id), Value(0)) << id;
  EXPECT_EQ(t.get("level"), Value(level));
}

// Floors 1 to 500 are the same in both towers.
const FloorCase kShared[] = {
    {1, 1, 1, 1},
    {8, std::pow(1.28, 7), std::pow(1.28, 7), std::pow(1.141, 7)},  // a multiple of 4, no step below 9
    {9, 6.1262, 20.13036, 2.518},
    {12, 7.7336, 23.137632, 2.518},  // 22.03584 × 1.05
    {50, 39.779, 120.582, 2.518},
    {51, 41.0506, 129.6725, 2.518},
    {300, 1540.429, 6860.1296, 2.518},    // 6660.32 × 1.03
    {301, 1550.1704, 6705.5003, 2.518},   // below floor 300: the new piece starts without the step
    {500, 5362.493, 25292.78598, 2.518},  // 24796.849 × 1.02
};

TEST_F(Towers, FloorCurveOnTheSharedFloors) {
  for (const char* key : {"lianqingta", "kongjianzhita"}) {
    for (const auto& c : kShared) {
      SCOPED_TRACE(std::string(key) + " floor " + std::to_string(c.floor));
      expect_floor(call(key, {c.floor, 123}).first(), c, 123);
    }
  }
  // The expected values for floor 8 come from std::pow, so these two lines tie them to written-out
  // numbers.
  EXPECT_NEAR(std::pow(1.28, 7), 5.6295, 1e-4);
  EXPECT_NEAR(std::pow(1.141, 7), 2.5177, 1e-4);
}

TEST_F(Towers, OnlyTheSpaceTowerGoesOnToFloor1000) {
  EXPECT_TRUE(call("lianqingta", {501, 10}).empty());
  expect_floor(call("kongjianzhita", {501, 10}).first(), {501, 5386.1504, 24910.6803, 2.518}, 10);
  // Floor 1000 still takes a step: 110305.199 × 1.02 = 112511.30298.
  expect_floor(call("kongjianzhita", {1000, 10}).first(), {1000, 65854.9704, 112511.30298, 2.518}, 10);
  EXPECT_TRUE(call("kongjianzhita", {1001, 10}).empty());
}

TEST_F(Towers, LevelComesBackUnchangedAndBadFloorsGiveNothing) {
  for (double level : {0.0, 77.5, -3.0, 1e9}) expect_floor(call("lianqingta", {1, level}).first(), {1, 1, 1, 1}, level);
  // The text "9" is refused like nil and is not read as floor 9.
  for (Value bad : {Value(), Value(NAN), Value(INFINITY), Value("9")})
    for (const char* key : {"lianqingta", "kongjianzhita"}) EXPECT_TRUE(call(key, {bad, 10}).empty()) << key;
  EXPECT_TRUE(call("lianqingta", {9}).empty());  // no level argument
}

}  // namespace
}  // namespace gc

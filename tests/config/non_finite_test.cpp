// A level, count, floor or time that is NaN or infinite gives nothing, in every table: the rule of
// the binding, whatever the function computes from it.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/build.h"
#include "core/json.h"
#include "core/keypath.h"
#include "tests/support/world.h"

namespace gc {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

struct Case {
  const char* loader;
  const char* path;         // the function inside the loader's result
  std::vector<Value> args;  // finite arguments that give a result
  std::size_t position;     // the argument made NaN, then infinite, then minus infinite
};

TEST(NonFinite, ALevelCountFloorOrTimeThatIsNotFiniteGivesNothing) {
  test::World w;
  const Value expConfig = 1000;
  const Case cases[] = {
      // The dungeon formula table's linear experience lines.
      {"TableCommon_LoadRaidFormulas", "zhanshendian_ex_bossexp.expformulas", {100}, 0},
      {"TableCommon_LoadRaidFormulas", "shanggushizhenbossexp.expformulas", {100}, 0},
      {"TableCommon_LoadRaidFormulas", "defendCastle_monsterexp.expformulas", {100}, 0},
      {"TableCommon_LoadRaidFormulas", "xuyumengjing_monsterexp.expformulas", {100}, 0},
      {"TableCommon_LoadRaidFormulas", "baokufuben01_monsterexp.expformulas", {100}, 0},
      {"TableCommon_LoadRaidFormulas", "baokufuben10_bossexp.expformulas", {100}, 0},
      {"TableCommon_LoadRaidFormulas", "vipguaji.expformulas", {100}, 0},
      {"TableCommon_LoadRaidFormulas", "factionGrowBoss.expByDifficult", {3}, 0},
      // The banquet's VIP rate, the callers' experience bases, the feast's roles, the boss's time.
      {"TableCommon_LoadRaidFormulas", "picnic.expByBlanket", {100, 0.5, 2}, 1},
      {"TableCommon_LoadRaidFormulas", "lianyao_exp.expformulas", {100, Value(), expConfig, 1}, 2},
      {"TableCommon_LoadRaidFormulas", "pve_exp.expformulas", {100, Value(), expConfig}, 2},
      {"TableCommon_LoadRaidFormulas", "yuansuruqin_bossexp.expformulas", {100, Value(), expConfig}, 2},
      {"TableCommon_LoadRaidFormulas", "weddingFeast_level.formulas", {100, 3}, 1},
      {"TableCommon_LoadRaidFormulas", "timeLimitBoss.formulas", {300, 2}, 0},
      // Their neighbours, which scale by a level band.
      {"TableCommon_LoadRaidFormulas", "timelimitraid.formulas", {100}, 0},
      {"TableCommon_LoadRaidFormulas", "defendGoddess_guard.floorFormulas", {100}, 0},
      // Levels and counts of the other tables' formulas.
      {"TableCommon_LoadFaction", "factionSkill.7.attrValuesFunc", {100}, 0},
      {"TableCommon_LoadFaction", "factionSkill.1.totalGradeFunc", {100}, 0},
      {"TableCommon_LoadOtherTask", "huntingConfig.awardRatio.exp_formula", {100}, 0},
      {"TableCommon_LoadOtherTask", "zentiaConfig.awardRatio.exp_formula", {100}, 0},
      {"TableCommon_LoadMarriageConfig", "dailyActivitys.runLoopCfg.awardRatio.exp_formula", {100, 20}, 1},
      {"TableCommon_LoadMarriageConfig", "dailyActivitys.runLoopCfg.awardRatio.yinbi_formula", {100, 20}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.loader) + " " + c.path);
    std::optional<KeyPath> keys = parse_keypath(c.path);
    ASSERT_TRUE(keys);
    std::optional<Value> f = walk(w.lookup(c.loader), *keys);
    ASSERT_TRUE(f && f->is_function());
    ASSERT_EQ(f->function()->call(c.args).size(), 1u);  // the finite arguments give a result
    for (double odd : {double(NAN), kInf, -kInf}) {
      std::vector<Value> args = c.args;
      args[c.position] = odd;
      const Values out = f->function()->call(args);
      EXPECT_TRUE(out.empty()) << odd << " gives " << (out.empty() ? "" : to_json(out.first(), {.pretty = false}));
    }
  }
}

}  // namespace
}  // namespace gc

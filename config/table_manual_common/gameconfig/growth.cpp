#include <cmath>
#include <limits>

#include "config/shared/enums.h"
#include "config/shared/gameconfig_arithmetic.h"
#include "config/table_manual_common/gameconfig.h"
#include "core/bind.h"

namespace gc::cfg::gameconfig {

namespace {

// Thresholds of each strengthened value, against the ratios of kStrongRatios.
constexpr StrongThresholds kTotalGrade = {588, 1467, 2930, 4689, 7329, 10259, 13190, 17587, 29310, 43967, 73277};
constexpr StrongThresholds kMaxHp = {747, 1868, 3735, 5976, 9338, 13073, 16808, 22410, 37350, 56025, 93375};
constexpr StrongThresholds kAttack = {60, 150, 300, 480, 750, 1050, 1350, 1800, 3000, 4500, 7500};
constexpr StrongThresholds kDefence = {27, 67, 133, 213, 333, 466, 599, 799, 1331, 1997, 3328};

// A level below 0 has no power (its fractional power is no real number), and one far past any real
// level none that a number holds: nothing, never NaN or infinity.
Value skill(double k) {
  return fn(
      [k](Finite level) -> std::optional<double> {
        const double power = skill_power(k, level);
        if (!std::isfinite(power)) return std::nullopt;
        return power;
      },
      "skillGrade");
}

Value gain(const StrongThresholds& thresholds, const char* name) {
  return fn([t = &thresholds](double v) { return next_strong_gain(*t, v); }, name);
}

}  // namespace

Value growth() {
  // Both strengthening bands hold the same gain functions.
  Value formula = rec({{valueIDList::total_grade, gain(kTotalGrade, "gain.total_grade")},
                       {valueIDList::maxhp_plus, gain(kMaxHp, "gain.maxhp_plus")},
                       {valueIDList::maxgong_plus, gain(kAttack, "gain.maxgong_plus")},
                       {valueIDList::mingong_plus, gain(kAttack, "gain.mingong_plus")},
                       {valueIDList::fangyu_plus, gain(kDefence, "gain.fangyu_plus")}});
  return rec({
      // No skill 6.
      {"roleSkillGrade",
       rec({{1, skill(5)}, {2, skill(8)}, {3, skill(9)}, {4, skill(11)}, {5, skill(12)}, {7, skill(15)}})},
      {"petSkillGrade", rec({{1, fn([](double) { return 0.0; }, "skillGrade")},
                             {2, skill(6)},
                             {3, skill(6)},
                             {4, skill(9)},
                             {5, skill(9)}})},
      // Entry n is 1.15^n rounded to two decimals.
      {"equip_strong_to_grade",
       list(1.15, 1.32, 1.52, 1.75, 2.01, 2.31, 2.66, 3.06, 3.52, 4.05, 4.65, 5.35, 6.15, 7.08, 8.14)},
      {"equip_next_strong_formula",
       list(rec({{"min", 0}, {"max", 15}, {"formula", formula}}),
            rec({{"min", 16}, {"max", std::numeric_limits<double>::infinity()}, {"formula", formula}}))},
      {"itemExpendFunc", Table::make()},
  });
}

}  // namespace gc::cfg::gameconfig

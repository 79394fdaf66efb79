// The ghost-catching task (`zhuagui`), the eight demon-refining realms (`lianyao_1` … `lianyao_8`)
// and the purge dungeon (`suqingluandao`), all with fixed drops. Ghost-catching and purge scale
// alike, by the twenty-level band over the heavy set; the realms fix their monsters' level and
// scale life and experience by the number of roles. The purge dungeon is the table's last entry.
#include <cmath>
#include <optional>

#include "config/local_cfg/table_manual_common/raidformulas/families.h"
#include "config/local_cfg/table_manual_common/raidformulas/machinery.h"

namespace gc::cfg::raid {

namespace {

constexpr int kZhuaguiRow[] = {212303};
constexpr double kZhuaguiExpBase = 4155277;
constexpr int kPurgeRow[] = {217003, 217004};

struct Realm {
  const char* key;
  double level;  // the realm's monster level, whatever level the runtime passes
  int drop;
};
constexpr Realm kRealms[] = {
    {"lianyao_1", 168, 210001}, {"lianyao_2", 228, 210002}, {"lianyao_3", 288, 210003}, {"lianyao_4", 348, 210004},
    {"lianyao_5", 408, 210005}, {"lianyao_6", 468, 210006}, {"lianyao_7", 528, 210007}, {"lianyao_8", 588, 210008},
};

// The same drops for every kill: the award roles are not read.
Value fixed_drops(std::span<const int> row) {
  return fn([row]() { return row_list(row); });
}

// Life is the role-count factor itself; a count outside 1..3 leaves "level" alone.
Value realm_formulas(double realm_level) {
  return fn([realm_level](Value, Value roleCounts) {
    std::optional<double> life;
    if (roleCounts.is_number()) life = role_list_factor(roleCounts.number());
    return life ? life_table(*life, realm_level) : rec({{"level", realm_level}});
  });
}

// floor(ratio × expConfig × factor), multiplied in that order and floored once.
Value realm_exp() {
  return fn([](Finite level, Value, Finite expConfig, Finite roleCount) -> std::optional<double> {
    auto ratio = exp_ratio(level);
    auto factor = role_list_factor(roleCount);
    if (!ratio || !factor) return std::nullopt;
    return std::floor(*ratio * expConfig * *factor);
  });
}

}  // namespace

void add_zhuagui(Table& t) {
  // Ghost-catching and purge give equal tables for equal levels.
  Value formulas = twenty_formulas(heavy_twenty, 25);
  add_entry(t, "zhuagui", rec({{kind::formulas, formulas}, {kind::dropnormal, fixed_drops(kZhuaguiRow)}}));
  add_entry(t, "zhuagui_exp", rec({{kind::expformulas, exp_by_ratio(kZhuaguiExpBase)}}));
  for (const Realm& r : kRealms)
    add_entry(t, r.key,
              rec({{kind::formulas, realm_formulas(r.level)}, {kind::dropnormal, fixed_drops(std::span(&r.drop, 1))}}));
  add_entry(t, "lianyao_exp", rec({{kind::expformulas, realm_exp()}}));
  add_entry(t, "suqingluandao", rec({{kind::formulas, formulas}, {kind::dropnormal, fixed_drops(kPurgeRow)}}));
}

}  // namespace gc::cfg::raid

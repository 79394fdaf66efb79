// The three great bosses scaled by the boss five-level band: the demon-king boss (`bigBossGrag`),
// the guild boss (`factionBoss`) and the New-Year beast (`yearMonster`). The guild boss also pays
// each participant by its kind, its level and the participant's damage rank.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <span>

#include "config/local_cfg/table_manual_common/raidformulas/families.h"
#include "config/local_cfg/table_manual_common/raidformulas/machinery.h"
#include "runtime/enums.h"

namespace gc::cfg::raid {

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// The boss constants of one entry: the band cap, the life factor and the attack divisor.
struct BossRule {
  int cap;
  double life_factor;
  double attack_divisor;
};

// The coefficient table of raised level L; hit, dodge, crit and crit resistance take no offset.
std::optional<Value> boss_table(double raised, const BossRule& rule) {
  auto band = boss_five_band(raised, rule.cap);
  if (!band) return std::nullopt;
  Attrs a = boss_five.at(band->index);
  const double f = band->offset;
  a.life = rule.life_factor * a.life * f;
  a.max_attack = a.max_attack * f / rule.attack_divisor;
  a.min_attack = a.min_attack * f / rule.attack_divisor;
  a.defence = a.defence * f;
  return coefficient_table(a, raised);
}

// The demon-king boss and the guild boss raise the level to 49; both results are the raised level.
Value formulas_level() {
  return fn([](Finite level) -> Values {
    double raised = std::max(49.0, double(level));
    return {raised, raised};
  });
}

// `formulas(formulasCfg, level)`: the raised level comes from the entry handed in.
Value formulas_through_level(BossRule rule) {
  return fn([rule](Value formulasCfg, Finite level) -> std::optional<Value> {
    Value raised = formulasCfg.get(kind::formulasLevel)(double(level)).first();
    if (!raised.is_number()) return std::nullopt;
    return boss_table(raised.number(), rule);
  });
}

// The New-Year beast raises the level to 40 itself; the entry handed in is not read.
Value year_monster_formulas() {
  return fn([](Value, Finite level) -> std::optional<Value> {
    return boss_table(std::max(40.0, double(level)), {9, 200, 1});
  });
}

// ---- The demon-king boss ----

// Two bands of 60 levels, each an empty drop row list: nothing drops through this function.
Value drop_by_level() {
  return fn([](Finite level) -> std::optional<Value> {
    double key = std::floor(level / 60);
    if (key == 0 || key == 1) return Table::make();
    return std::nullopt;
  });
}

Value range20_all_role_award() {
  return fn([] { return list(rec({{"typeID", 202007001}, {"count", 10}})); });
}

// ---- The guild boss ----

// Each row's drop sets in this column order, each id its count times.
constexpr std::array<int, 9> kColumns{19141, 19142, 19143, 19144, 19145, 19146, 19121, 19147, 19148};
using Counts = std::array<int, 9>;

struct RankRow {
  double min, max;  // damage ranks, both inclusive
  Counts counts;
};
using RankRows = std::array<RankRow, 4>;

// The diamond and time-limited kinds share their rows; the free kind has its own.
constexpr RankRows kPaidRows{{
    {1, 1, {10, 7, 4, 3, 1, 0, 5, 4, 4}},
    {2, 3, {8, 4, 3, 2, 1, 0, 5, 4, 2}},
    {4, 10, {4, 4, 1, 2, 1, 0, 4, 3, 2}},
    {11, kInf, {4, 4, 1, 2, 0, 1, 3, 2, 2}},
}};
constexpr RankRows kFreeRows{{
    {1, 1, {10, 4, 4, 2, 0, 0, 5, 4, 4}},
    {2, 3, {9, 4, 3, 1, 0, 0, 5, 4, 2}},
    {4, 10, {4, 4, 1, 2, 0, 0, 4, 3, 2}},
    {11, kInf, {3, 4, 1, 1, 0, 0, 3, 2, 2}},
}};

// The three kinds of guild boss, told apart by monster type id.
struct GuildBossKind {
  int monster_type_id;
  const RankRows* rows;
  int award_type_id, award_count;  // the award for every participant
};
constexpr GuildBossKind kKinds[] = {
    {331401001, &kFreeRows, 2, 40000},                    // free
    {331401002, &kPaidRows, 4, 3000},                     // diamond
    {331401003, &kPaidRows, valueIDList::bangyuan, 200},  // time-limited
};

const GuildBossKind* guild_boss_kind(const Value& monster_type_id) {
  for (const GuildBossKind& k : kKinds)
    if (monster_type_id == Value(k.monster_type_id)) return &k;
  return nullptr;
}

// The boss's level bands (both ends inclusive); both of a kind hold the same rows.
struct LevelBand {
  double min, max;
};
constexpr LevelBand kLevelBands[] = {{1, 59}, {60, kInf}};

Value counted_row(const Counts& counts) {
  std::array<Run, 9> runs{};
  for (std::size_t i = 0; i < runs.size(); ++i) runs[i] = {kColumns[i], counts[i]};
  return drop_row_runs(runs);
}

// `dropByHurtLevel(monster, hurtLv)`: one drop row, empty when nothing matches.
Value drop_by_hurt_level() {
  return fn([](Value monster, Value hurtLv) -> Value {
    const GuildBossKind* boss = guild_boss_kind(monster.get("m_typeID"));
    if (!boss) return Table::make();
    Value level = call_method(monster, "level").first();
    if (!level.is_number()) return Table::make();
    double lv = level.number();
    bool in_band = std::any_of(std::begin(kLevelBands), std::end(kLevelBands),
                               [lv](const LevelBand& b) { return b.min <= lv && lv <= b.max; });
    if (!in_band || !hurtLv.is_number()) return Table::make();
    const double rank = hurtLv.number();
    for (const RankRow& r : *boss->rows)
      if (r.min <= rank && rank <= r.max) return counted_row(r.counts);
    return Table::make();
  });
}

Value drop_all_hero_award() {
  return fn([](Value monsterTypeId) -> Value {
    const GuildBossKind* boss = guild_boss_kind(monsterTypeId);
    if (!boss) return Table::make();
    return list(rec({{"typeID", boss->award_type_id}, {"count", boss->award_count}}));
  });
}

}  // namespace

void add_bigBossGrag(Table& t) {
  add_entry(t, "bigBossGrag",
            rec({{kind::formulasLevel, formulas_level()},
                 {kind::formulas, formulas_through_level({12, 100, 1})},
                 {kind::dropByLevel, drop_by_level()},
                 {kind::range20AllRoleAward, range20_all_role_award()}}));
  add_entry(t, "factionBoss",
            rec({{kind::formulasLevel, formulas_level()},
                 {kind::formulas, formulas_through_level({12, 100, 2})},
                 {kind::dropByHurtLevel, drop_by_hurt_level()},
                 {kind::dropAllHeroAward, drop_all_hero_award()},
                 {"mailTypeID", 1001036}}));
  add_entry(t, "yearMonster", rec({{kind::formulas, year_monster_formulas()}}));
}

}  // namespace gc::cfg::raid

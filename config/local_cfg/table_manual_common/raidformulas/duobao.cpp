// Treasure snatching (`duobao`), goddess defence (`defendCastle`), the spider nest
// (`yunzhonghuahai`) and the VIP idle dungeon (`vipguaji`), with their experience companions.
#include <array>
#include <cmath>
#include <optional>
#include <span>

#include "config/local_cfg/table_manual_common/raidformulas/families.h"
#include "config/local_cfg/table_manual_common/raidformulas/machinery.h"

namespace gc::cfg::raid {

namespace {

// ---- Treasure snatching: everything by difficulty 1..3 and monster index ----

// Index 1 is the first floor's boss, 2 the second floor's, 3 the minions (a type id only).
constexpr Run kFirstBoss[] = {{11901, 12}, {11902, 12}, {11903, 1}, {11904, 1}};
constexpr Run kSecondBossEasy[] = {{11901, 18}, {11902, 12}, {11903, 1}, {11904, 2}};
constexpr Run kSecondBoss[] = {{11901, 18}, {11902, 12}, {11903, 1}, {11904, 3}};

struct DuobaoMonster {
  double difficulty, index;
  int monster_type_id;
  std::optional<double> exp;   // minions pay none
  std::span<const Run> drops;  // minions drop nothing
};

constexpr DuobaoMonster kDuobao[] = {
    {1, 1, 331091001, 480, kFirstBoss},  {1, 2, 331094001, 720, kSecondBossEasy}, {1, 3, 331090001, {}, {}},
    {2, 1, 331092001, 960, kFirstBoss},  {2, 2, 331095001, 1440, kSecondBoss},    {2, 3, 331090002, {}, {}},
    {3, 1, 331093001, 1440, kFirstBoss}, {3, 2, 331096001, 2160, kSecondBoss},    {3, 3, 331090003, {}, {}},
};

const DuobaoMonster* duobao_monster(double difficulty, double index) {
  for (const DuobaoMonster& m : kDuobao)
    if (m.difficulty == difficulty && m.index == index) return &m;
  return nullptr;
}

Value duobao_entry() {
  return rec({
      {kind::dropByDifficult, fn([](Finite difficult, Finite monsterIndex) -> std::optional<Value> {
         const DuobaoMonster* m = duobao_monster(difficult, monsterIndex);
         if (!m || m->drops.empty()) return std::nullopt;
         return list(drop_row_runs(m->drops));
       })},
      {kind::expByDifficult, fn([](Finite difficult, Finite monsterIndex) -> std::optional<double> {
         const DuobaoMonster* m = duobao_monster(difficult, monsterIndex);
         if (!m) return std::nullopt;
         return m->exp;
       })},
      {kind::monsterIDs, fn([](Finite difficult, Finite monsterIndex) -> std::optional<int> {
         const DuobaoMonster* m = duobao_monster(difficult, monsterIndex);
         if (!m) return std::nullopt;
         return m->monster_type_id;
       })},
  });
}

// ---- Goddess defence ----

// Award bands of 30 levels from an average of 100: bands 0..13 cover averages 100 to under 520.
constexpr double kCastleWidth = 30, kCastleFrom = 100;
constexpr int kSmallBoss = 1, kChest = 98;
constexpr int kSmallBossRow[] = {201001};
constexpr BandRows kSmallBossDrops[] = {{0, 13, kSmallBossRow}};

// The chest pays every participant alike: so many 201002, then 201003, then one 201004.
struct ChestBand {
  int first, last, n201002, n201003;
};
constexpr ChestBand kChestDrops[] = {
    {0, 5, 7, 4},    {6, 6, 7, 6},    {7, 7, 8, 6},    {8, 8, 9, 6},    {9, 9, 10, 6},
    {10, 10, 10, 8}, {11, 11, 11, 8}, {12, 12, 12, 8}, {13, 13, 13, 8},
};

std::optional<Value> chest_rows(double band) {
  for (const ChestBand& b : kChestDrops)
    if (b.first <= band && band <= b.last) {
      const Run runs[] = {{201002, b.n201002}, {201003, b.n201003}, {201004, 1}};
      return list(drop_row_runs(runs));
    }
  return std::nullopt;
}

Value castle_drop_order() {
  return fn([](Value awardRoles, Value doInfo) -> std::optional<Value> {
    auto band = award_band(awardRoles, kCastleWidth, kCastleFrom);
    auto boss = boss_index(doInfo);
    if (!band || !boss) return std::nullopt;
    if (*boss == kSmallBoss) return rows_for_band(kSmallBossDrops, *band);
    if (*boss == kChest) return chest_rows(*band);
    return std::nullopt;
  });
}

// The heavy set with its attack unscaled: both attack members 0.
CoefficientSet castle_set() {
  CoefficientSet s = heavy_twenty;
  s.max_attack = s.min_attack = {};
  return s;
}

// ---- Spider nest: no drops through the table ----

Value nest_drop_normal() {
  return fn([](Value awardRoles) {
    average_award_level(awardRoles);  // asked as for every band; the single band 0 holds whatever it is
    return row_list({});
  });
}

// ---- VIP idle dungeon ----

// Its own life list over the five-level set; life falls twice (bands 5 to 6 and 10 to 11).
constexpr std::array<double, 16> kIdleLife{0,    0.21, 0.41, 0.86, 2.52, 2.45, 2.53, 3.39,
                                           3.74, 4.7,  3.99, 4.4,  4.9,  5.4,  6.1,  6.8};

Value idle_formulas() {
  return fn([set = five_level.with_life(kIdleLife)](Finite level) -> std::optional<Value> {
    auto band = five_band(level, 16);
    if (!band) return std::nullopt;
    return coefficient_table(set.at(band->index), level);  // the level as passed, not cut to 5
  });
}

constexpr int kIdleRow[] = {10008};
constexpr BandRows kIdleDrops[] = {{0, 12, kIdleRow}};  // averages below 130

Value idle_drop_normal() {
  return fn([](Value awardRoles) -> std::optional<Value> {
    auto band = award_band(awardRoles, 10);
    if (!band) return std::nullopt;
    return rows_for_band(kIdleDrops, *band);
  });
}

}  // namespace

void add_duobao(Table& t) {
  add_entry(t, "duobao", duobao_entry());

  add_entry(t, "defendCastle",
            rec({{kind::formulas, twenty_formulas(castle_set(), 25)}, {kind::dropOrder, castle_drop_order()}}));
  add_entry(t, "defendCastle_monsterexp", rec({{kind::expformulas, exp_linear(1, 11)}}));
  add_entry(t, "defendCastle_bossexp", rec({{kind::expformulas, exp_linear(12, 11)}}));

  add_entry(t, "yunzhonghuahai",
            rec({{kind::formulas, twenty_formulas(light_twenty, 25)}, {kind::dropnormal, nest_drop_normal()}}));
  add_entry(t, "yunzhonghuahai_monsterexp", rec({{kind::expformulas, exp_linear(1, 11)}}));
  add_entry(t, "yunzhonghuahai_monsterexp_high", rec({{kind::expformulas, exp_linear(10, 11)}}));
  add_entry(t, "yunzhonghuahai_bossexp", rec({{kind::expformulas, exp_linear(12, 22)}}));

  add_entry(t, "vipguaji",
            rec({{kind::formulas, idle_formulas()},
                 {kind::expformulas, fn([](Finite level) { return std::floor(2.22 * level); })},
                 {kind::dropnormal, idle_drop_normal()}}));
}

}  // namespace gc::cfg::raid

// The War God Hall, elite (`zhanshendian`) and normal (`zhanshendian_normal`), five bosses each,
// and the battle of honour, which only pays experience.
#include <array>
#include <cstddef>

#include "config/local_cfg/table_manual_common/raidformulas/families.h"
#include "config/local_cfg/table_manual_common/raidformulas/machinery.h"

namespace gc::cfg::raid {

namespace {

// Boss rows below an average award level of 60 (bands 0-5). From 60 up to 120 (bands 6-11) the
// high row pays each 115xx set raised by 10 and 10006 for 10005.
constexpr int raised(int id) { return id == 10005 ? 10006 : id / 100 == 115 ? id + 10 : id; }

template <std::size_t N>
constexpr std::array<int, N> high(const std::array<int, N>& low) {
  std::array<int, N> out{};
  for (std::size_t i = 0; i < N; ++i) out[i] = raised(low[i]);
  return out;
}

constexpr std::array kElite123{11501, 11502, 11501, 11502, 11505, 10005, 10005};
constexpr std::array kElite4{11501, 11502, 11503, 11501, 11502, 11505, 10005, 10005};
constexpr std::array kElite5{11501, 11502, 11503, 11501, 11502, 11503, 10005, 10005};
constexpr std::array kNormal123{11501, 11502, 10005, 10005};
constexpr std::array kNormal4{11501, 11502, 11501, 11503, 10005, 10005};
constexpr std::array kNormal5{11501, 11502, 11503, 11501, 11503, 10005, 10005};

constexpr auto kElite123High = high(kElite123);
constexpr auto kElite4High = high(kElite4);
constexpr auto kElite5High = high(kElite5);
constexpr auto kNormal123High = high(kNormal123);
constexpr auto kNormal4High = high(kNormal4);
constexpr auto kNormal5High = high(kNormal5);

// One boss's drop table: three identical rows per band.
using BossDrops = std::array<BandRows, 2>;
constexpr BossDrops boss_drops(std::span<const int> low, std::span<const int> high_row) {
  return {{{0, 5, low, 3}, {6, 11, high_row, 3}}};
}

// Each difficulty's tables by boss number 1 to 5.
constexpr BossDrops kEliteBosses[] = {
    boss_drops(kElite123, kElite123High), boss_drops(kElite123, kElite123High), boss_drops(kElite123, kElite123High),
    boss_drops(kElite4, kElite4High),     boss_drops(kElite5, kElite5High),
};
constexpr BossDrops kNormalBosses[] = {
    boss_drops(kNormal123, kNormal123High), boss_drops(kNormal123, kNormal123High),
    boss_drops(kNormal123, kNormal123High), boss_drops(kNormal4, kNormal4High),
    boss_drops(kNormal5, kNormal5High),
};

// Ordinary monsters of both difficulties.
constexpr int kMonsterLow[] = {10002};
constexpr int kMonsterHigh[] = {10003};
constexpr BandRows kMonsterDrops[] = {{0, 5, kMonsterLow}, {6, 11, kMonsterHigh}};

constexpr double kAwardWidth = 10;

Value drop_order(std::span<const BossDrops> bosses) {
  return fn([bosses](Value awardRoles, Value doInfo) -> std::optional<Value> {
    auto band = award_band(awardRoles, kAwardWidth);
    auto boss = boss_index(doInfo);
    if (!band || !boss) return std::nullopt;
    const BossDrops* drops = nth(bosses, *boss);
    if (!drops) return std::nullopt;
    return rows_for_band(*drops, *band);
  });
}

Value drop_normal() {
  return fn([](Value awardRoles) -> std::optional<Value> {
    auto band = award_band(awardRoles, kAwardWidth);
    if (!band) return std::nullopt;
    return rows_for_band(kMonsterDrops, *band);
  });
}

}  // namespace

void add_zhanshendian(Table& t) {
  // Both difficulties scale alike and pay ordinary monsters alike.
  Value formulas = twenty_formulas(light_twenty, 25);
  Value dropnormal = drop_normal();
  add_entry(
      t, "zhanshendian",
      rec({{kind::formulas, formulas}, {kind::dropOrder, drop_order(kEliteBosses)}, {kind::dropnormal, dropnormal}}));
  add_entry(t, "zhanshendian_ex_monsterexp", rec({{kind::expformulas, exp_linear(2, 22)}}));
  add_entry(t, "zhanshendian_ex_bossexp", rec({{kind::expformulas, exp_linear(24, 22)}}));
  add_entry(
      t, "zhanshendian_normal",
      rec({{kind::formulas, formulas}, {kind::dropOrder, drop_order(kNormalBosses)}, {kind::dropnormal, dropnormal}}));
  add_entry(t, "zhanshendian_normal_monsterexp", rec({{kind::expformulas, exp_linear(1, 11)}}));
  add_entry(t, "zhanshendian_normal_bossexp", rec({{kind::expformulas, exp_linear(12, 11)}}));
  add_entry(t, "rongyaozhizhan", rec({{kind::expformulas, exp_linear(1, 11)}}));
}

}  // namespace gc::cfg::raid

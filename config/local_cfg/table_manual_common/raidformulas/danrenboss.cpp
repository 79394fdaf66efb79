// The personal boss dungeons (`danrenboss`), boss N fought in dungeon danrenboss<N>, and the proving
// ground (`provingGround`): plain lookups by boss number or stage, no scaling.
#include <array>
#include <span>
#include <vector>

#include "config/local_cfg/table_manual_common/raidformulas/families.h"
#include "config/local_cfg/table_manual_common/raidformulas/machinery.h"

namespace gc::cfg::raid {

namespace {

// The monster of boss 1 to 18, as the personal boss table shows it.
constexpr int kBossMonsters[] = {
    200530013, 200530018, 200530014, 200530001, 200530002, 200530003, 200530004, 200530005, 200530006,
    200530007, 200530008, 200530009, 200530010, 200530011, 200530012, 200530015, 200530016, 200530019,
};

// The drop row of each boss's monster index 2, the boss itself; repeats counted.
// clang-format off
const std::vector<int> kBossRows[] = {
    {302079, 302080, 302081, 302082, 302087},
    {302107, 302108, 302109, 302110, 302111, 302111, 302087},
    {302083, 302084, 302085, 302086, 302088, 302089, 302090, 302090, 302087},
    {302001, 302001, 302001, 302001, 302001, 302001, 302002, 302003, 302004, 302029, 302030, 302037, 302038},
    {302005, 302005, 302005, 302005, 302005, 302005, 302006, 302007, 302008, 302029, 302031, 302037, 302039},
    {302009, 302009, 302009, 302009, 302009, 302009, 302010, 302011, 302012, 302029, 302032, 302037, 302040, 302041},
    {302013, 302013, 302013, 302013, 302013, 302013, 302014, 302014, 302015, 302016, 302029, 302033, 302037, 302042, 302043},
    {302017, 302017, 302017, 302017, 302017, 302017, 302018, 302018, 302019, 302020, 302029, 302034, 302037, 302044, 302045},
    {302021, 302021, 302021, 302021, 302021, 302021, 302022, 302022, 302023, 302024, 302029, 302035, 302037, 302046, 302047},
    {302025, 302025, 302025, 302025, 302025, 302025, 302026, 302026, 302027, 302028, 302029, 302036, 302037, 302048, 302049},
    {302050, 302050, 302050, 302050, 302050, 302050, 302051, 302051, 302052, 302053, 302029, 302054, 302037, 302055, 302056},
    {302057, 302057, 302057, 302057, 302057, 302057, 302058, 302058, 302059, 302060, 302029, 302078, 302061, 302037, 302062},
    {302063, 302063, 302063, 302063, 302063, 302063, 302064, 302064, 302065, 302066, 302029, 302078, 302067, 302077, 302037, 302112},
    {302068, 302068, 302068, 302068, 302068, 302068, 302069, 302069, 302070, 302071, 302029, 302078, 302072, 302077, 302037, 302112},
    {302073, 302073, 302073, 302073, 302073, 302073, 302074, 302074, 302075, 302076, 302029, 302078, 302091, 302077, 302037, 302112},
    {302092, 302092, 302092, 302092, 302092, 302092, 302093, 302093, 302094, 302095, 302029, 302078, 302096, 302077, 302037, 302112},
    {302097, 302097, 302097, 302097, 302097, 302097, 302098, 302098, 302099, 302100, 302029, 302078, 302101, 302077, 302037, 302112},
    {302113, 302113, 302113, 302113, 302113, 302113, 302114, 302114, 302115, 302116, 302029, 302078, 302117, 302077, 302037, 302112},
};
// clang-format on
static_assert(std::size(kBossRows) == std::size(kBossMonsters), "a boss number stands in both maps or in neither");

constexpr double kBossMonsterIndex = 2;

// Looks the boss number up as a 1-based position, so boss 1 gives 200530013 and boss 4 gives
// 200530001. A number that matches no position gives no result instead of a default monster.
Value boss_monster() {
  return fn([](Finite boss) -> std::optional<int> {
    const int* id = nth(std::span<const int>(kBossMonsters), boss);
    if (!id) return std::nullopt;
    return *id;
  });
}

// Answers only when both the boss number has a row and the monster index is 2. Boss 2 with index 2
// gives seven ids, with 302111 listed twice, while index 1 gives no result for any boss.
Value boss_drops() {
  return fn([](Finite boss, Value monsterIndex) -> std::optional<Value> {
    const std::vector<int>* row = nth(std::span<const std::vector<int>>(kBossRows), boss);
    // The row pointer is tested before it is dereferenced below; the index is compared as a
    // `Value`, so it is never used as a position.
    if (!row || monsterIndex != Value(kBossMonsterIndex)) return std::nullopt;
    return row_list(*row);
  });
}

// Proving-ground experience by stage 1 to 16: the ordinary monster (index 1), the boss (index 2).
struct StageExp {
  double monster, boss;
};
// The table is computed at compile time by a lambda that is called on the spot.
constexpr auto kStageExp = [] {
  std::array<StageExp, 16> s{};
  // The fill must come before the single exception, or it would overwrite the 1500. Index 0 is
  // stage 1, so the bosses of stages 2 to 16 pay 10, the same as an ordinary monster.
  s.fill({10, 10});
  s[0].boss = 1500;
  return s;
}();

// The stage decides whether there is a result at all, and the index only picks the member. Stage 1
// pays 1500 for index 2 and 10 for index 1, stage 5 pays 10 for either, and stage 17 has no row
// and gives no result.
Value proving_ground_exp() {
  return fn([](Finite stage, Value monsterIndex) -> std::optional<double> {
    const StageExp* e = nth(std::span<const StageExp>(kStageExp), stage);
    if (!e) return std::nullopt;
    // Any index but the boss's pays as the ordinary monster.
    return monsterIndex == Value(2) ? e->boss : e->monster;
  });
}

}  // namespace

// Both functions of `danrenboss` take the same boss number, so a new boss needs its monster and
// its drop row at the same position in the two arrays. `provingGround` gets experience only, with
// no drop function in its entry.
void add_danrenboss(Table& t) {
  add_entry(t, "danrenboss", rec({{kind::monsterIDs, boss_monster()}, {kind::dropByDifficult, boss_drops()}}));
  add_entry(t, "provingGround", rec({{kind::expByDifficult, proving_ground_exp()}}));
}

}  // namespace gc::cfg::raid

// The flag-capture battle's buffs (`duoqi`, and `duoqimianshang` for its damage reduction) and the
// realm dungeon's spawn lists (`jingjiefuben`). Neither scales nor pays: they only name buffs and
// monsters.
#include <algorithm>
#include <optional>
#include <span>

#include "config/local_cfg/table_manual_common/raidformulas/families.h"
#include "config/local_cfg/table_manual_common/raidformulas/machinery.h"

namespace gc::cfg::raid {

namespace {

// ---- Flag capture: one buff row per flag level 1..4 ----

using BuffRow = std::span<const int>;

constexpr int kFlagBuffs[] = {28000001, 12130001};  // the same two at every level
constexpr BuffRow kFlagRows[] = {kFlagBuffs, kFlagBuffs, kFlagBuffs, kFlagBuffs};

// The battlefield's grade-band damage reduction, one step per level.
constexpr int kDamageCut1[] = {12110001};
constexpr int kDamageCut2[] = {12110002};
constexpr int kDamageCut3[] = {12110003};
constexpr int kDamageCut4[] = {12110004};
constexpr BuffRow kDamageCutRows[] = {kDamageCut1, kDamageCut2, kDamageCut3, kDamageCut4};

// `raidBuffs(grade, level)`: the grade is not read; a level past the last keeps the last row, a
// level below 1 (or between two whole levels) has no buffs.
Value flag_buffs(std::span<const BuffRow> rows) {
  return fn([rows](Value, Finite level) -> std::optional<Value> {
    const BuffRow* row = nth(rows, std::min(double(level), static_cast<double>(rows.size())));
    if (!row) return std::nullopt;
    return list_n(static_cast<int>(row->size()), [row](int i) { return (*row)[static_cast<std::size_t>(i) - 1]; });
  });
}

// ---- Realm dungeon: floor → spawn point → spawn groups ----

// One figure in one state (waiting, fighting, moving) on a floor: its monster type and, at each
// spawn point of its own, how many to place. Spawn points are sparse; unused slots hold point 0.
// The fighters of point 23 on floor 2 need a short pursuit range, or they leave the floor's scene.
struct At {
  int point, count;
};
struct Figure {
  int floor, monster;
  At at[4];
};
constexpr Figure kRealmFigures[] = {
    {1, 400100001, {{11, 1}}},                             // guide, early stage
    {1, 400100002, {{12, 1}}},                             // guide, middle stage
    {1, 400101001, {{13, 1}, {14, 2}, {15, 3}}},           // challengers, waiting
    {1, 400101002, {{23, 1}, {24, 2}, {25, 3}, {26, 8}}},  // challengers, fighting
    {1, 400101003, {{33, 1}, {34, 2}, {35, 3}}},           // challengers, moving
    {1, 400101003, {{43, 1}, {44, 1}, {45, 1}}},           // challengers, moving
    {2, 400100001, {{10, 1}}},                             // guide, early stage
    {2, 400100002, {{11, 1}}},                             // guide, middle stage
    {2, 400100003, {{12, 1}}},                             // guide, late stage
    {2, 400102001, {{13, 6}}},                             // male challengers, waiting
    {2, 400100004, {{14, 2}}},                             // guards
    {2, 400202001, {{15, 1}}},                             // senior sister, waiting
    {2, 400102004, {{16, 2}, {17, 2}}},                    // female challengers, waiting
    {2, 400102002, {{23, 6}}},                             // male challengers, fighting (see above)
    {2, 400202002, {{25, 1}}},                             // senior sister, fighting
    {2, 400102005, {{26, 2}, {27, 2}}},                    // female challengers, fighting
    {2, 400102002, {{28, 4}}},                             // male challengers, fighting
    {2, 400202004, {{29, 1}}},                             // senior brother, fighting
    {2, 400102002, {{30, 8}}},                             // male challengers, fighting
    {2, 400202003, {{31, 1}}},                             // senior brother, moving
    {2, 400102003, {{32, 4}}},                             // male challengers, moving
    {3, 400100001, {{10, 1}}},                             // guide, early stage
    {3, 400100002, {{11, 1}}},                             // guide, middle stage
    {3, 400100003, {{12, 1}}},                             // guide, late stage
    {3, 400103001, {{13, 6}}},                             // challengers, waiting
    {3, 400100004, {{14, 4}}},                             // guards
    {3, 400203001, {{15, 1}}},                             // realm keeper, waiting
    {3, 400103002, {{23, 6}, {24, 8}}},                    // challengers, fighting
    {3, 400203002, {{25, 1}}},                             // realm keeper, fighting
    {3, 400103003, {{33, 4}}},                             // challengers, moving
    {3, 400203003, {{35, 1}}},                             // realm keeper, moving
    {4, 400100001, {{10, 1}}},                             // guide, early stage
    {4, 400100002, {{11, 1}}},                             // guide, middle stage
    {4, 400100003, {{12, 1}}},                             // guide, late stage
    {4, 400104001, {{13, 8}}},                             // challengers, waiting
    {4, 400100004, {{14, 4}}},                             // guards
    {4, 400204001, {{15, 1}}},                             // senior brother, waiting
    {4, 400204003, {{16, 1}}},                             // senior sister, waiting
    {4, 400104002, {{23, 8}}},                             // challengers, fighting
    {4, 400204002, {{25, 1}}},                             // senior brother, fighting
    {4, 400204004, {{26, 1}}},                             // senior sister, fighting
    {4, 400104003, {{33, 6}}},                             // challengers, moving
};

// `monsterIDs(militaryFloor, index)`: the groups placed at that spawn point of that floor.
Value realm_spawns() {
  return fn([](Finite militaryFloor, Finite index) -> std::optional<Value> {
    for (const Figure& f : kRealmFigures) {
      if (f.floor != militaryFloor) continue;
      for (const At& a : f.at)
        if (a.point != 0 && a.point == index) return spawn_groups(f.monster, a.count);
    }
    return std::nullopt;
  });
}

}  // namespace

void add_duoqi(Table& t) {
  add_entry(t, "duoqi", rec({{kind::raidBuffs, flag_buffs(kFlagRows)}}));
  add_entry(t, "duoqimianshang", rec({{kind::raidBuffs, flag_buffs(kDamageCutRows)}}));
  add_entry(t, "jingjiefuben", rec({{kind::monsterIDs, realm_spawns()}}));
}

}  // namespace gc::cfg::raid

// The ten treasure vaults (`baokufuben01` … `baokufuben10`), each with its ordinary-monster and boss
// experience companions. A vault scales nothing by level: its monsters get one fixed table and one
// fixed level, its bosses pay by boss number alone, and its experience is linear in the level.
#include <array>
#include <span>
#include <string>
#include <vector>

#include "config/local_cfg/table_manual_common/raidformulas/families.h"
#include "config/local_cfg/table_manual_common/raidformulas/machinery.h"

namespace gc::cfg::raid {

namespace {

// A boss's drop row: its drop sets in order, up to the first 0.
using BossRow = std::array<int, 3>;

// The hit family value serves hit, dodge, crit and crit resistance; attack serves both attack ids.
struct Vault {
  const char* key;
  double life, attack, defence, hit;
  double level;          // the vault's monster level, whatever level the runtime passes
  BossRow boss1, boss2;  // boss index 1 (the first two bosses), boss index 2 (the third)
};
constexpr Vault kVaults[] = {
    {"baokufuben01", 0.65, 0.50, 0.52, 0.18, 145, {204005}, {204005}},
    {"baokufuben02", 1, 1, 1, 0.45, 190, {204005}, {204006}},
    {"baokufuben03", 5.85, 3.04, 3.02, 3.6, 280, {204005}, {204007, 204002}},
    {"baokufuben04", 13.44, 7.66, 7.38, 7.43, 390, {204006}, {204007, 204002, 204003}},
    {"baokufuben05", 23.7, 12.01, 11.08, 11.68, 470, {204007}, {204009, 204016}},
    {"baokufuben06", 42.66, 18.01, 16.62, 11.68, 550, {204007}, {204011, 204016, 204003}},
    {"baokufuben07", 76.78, 27.02, 24.93, 11.68, 600, {204008}, {204012, 204017}},
    {"baokufuben08", 230, 200, 100, 21.02, 670, {204008}, {204013, 204017, 204003}},
    {"baokufuben09", 300, 500, 250, 200, 750, {204008}, {204014, 204018}},
    {"baokufuben10", 1800, 1500, 1000, 360, 850, {204010}, {204015, 204018, 204003}},
};

// Experience per level, the same in every vault.
constexpr double kMonsterExpPerLevel = 2;
constexpr double kBossExpPerLevel = 8;

std::vector<int> ids_of(const BossRow& row) {
  std::vector<int> ids;
  for (int id : row) {
    if (id == 0) break;
    ids.push_back(id);
  }
  return ids;
}

Value vault_formulas(const Vault& v) {
  Attrs a{v.life, v.attack, v.attack, v.defence, v.hit, v.hit, v.hit, v.hit};
  return fn([a, level = v.level]() { return coefficient_table(a, level); });
}

// The roles are not read: every rewarded party gets the boss's own row.
Value vault_drops(const Vault& v) {
  return fn([boss1 = ids_of(v.boss1), boss2 = ids_of(v.boss2)](Value, Value doInfo) -> std::optional<Value> {
    auto boss = boss_index(doInfo);
    if (boss == 1.0) return row_list(boss1);
    if (boss == 2.0) return row_list(boss2);
    return std::nullopt;
  });
}

}  // namespace

void add_baokufuben(Table& t) {
  Value monster_exp = exp_linear(kMonsterExpPerLevel, 0);
  Value boss_exp = exp_linear(kBossExpPerLevel, 0);
  for (const Vault& v : kVaults) {
    const std::string key = v.key;
    add_entry(t, key, rec({{kind::formulas, vault_formulas(v)}, {kind::dropOrder, vault_drops(v)}}));
    add_entry(t, key + "_monsterexp", rec({{kind::expformulas, monster_exp}}));
    add_entry(t, key + "_bossexp", rec({{kind::expformulas, boss_exp}}));
  }
}

}  // namespace gc::cfg::raid

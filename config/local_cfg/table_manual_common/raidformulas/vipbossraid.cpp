// The VIP boss dungeons (`vipbossraid`, one dungeon and one boss per boss number 1 to 15, in the
// order of the VIP boss table) and the four newcomer bosses (`noobboss`, paid by the player's rank).
// Both only name monsters and their drop rows; nothing is computed.
#include <array>
#include <vector>

#include "config/local_cfg/table_manual_common/raidformulas/families.h"
#include "config/local_cfg/table_manual_common/raidformulas/machinery.h"

namespace gc::cfg::raid {

namespace {

// ---- VIP bosses ----

// Boss N is monster 2005400NN; adding a boss adds its row below.
constexpr int kVipMonsterBase = 200540000;

// A boss's drop row: its first set five times, then the rest in order (up to the first 0).
struct VipRow {
  int first;
  std::array<int, 10> rest;
};
constexpr int kFirstCopies = 5;

// By boss number; boss N has grade N + 2.
constexpr VipRow kVipRows[] = {
    {305001, {305002, 305003, 305022, 305023, 305032}},
    {305004, {305005, 305006, 305022, 305024, 305035, 305032}},
    {305007, {305008, 305009, 305022, 305025, 305036, 305033}},
    {305010, {305011, 305012, 305022, 305026, 305037, 305033}},
    {305013, {305014, 305015, 305022, 305027, 305038, 305034}},
    {305016, {305017, 305018, 305022, 305028, 305038, 305034, 305071, 305072, 305073}},
    {305019, {305020, 305021, 305022, 305029, 305038, 305039, 305071, 305072, 305073}},
    {305040, {305041, 305042, 305022, 305043, 305039, 305038, 305071, 305072, 305073}},
    {305044, {305045, 305046, 305022, 305047, 305048, 305038, 305071, 305072, 305073}},
    {305049, {305050, 305051, 305022, 305052, 305048, 305038, 305070, 305071, 305072, 305073}},
    {305054, {305055, 305056, 305022, 305057, 305053, 305038, 305070, 305071, 305072, 305073}},
    {305058, {305059, 305060, 305022, 305061, 305053, 305038, 305070, 305071, 305072, 305073}},
    {305062, {305063, 305064, 305022, 305065, 305053, 305038, 305070, 305071, 305072, 305073}},
    {305066, {305067, 305068, 305022, 305069, 305053, 305038, 305070, 305071, 305072, 305073}},
    {305075, {305076, 305077, 305022, 305078, 305053, 305038, 305070, 305071, 305072, 305073}},
};

// Only the boss itself (monster index 1) pays.
constexpr double kBossMonsterIndex = 1;

std::vector<int> ids_of(const VipRow& r) {
  std::vector<int> ids(kFirstCopies, r.first);
  for (int id : r.rest) {
    if (id == 0) break;
    ids.push_back(id);
  }
  return ids;
}

Value vip_monster() {
  return fn([](Finite index) -> std::optional<double> {
    if (!nth<VipRow>(kVipRows, index)) return std::nullopt;
    return kVipMonsterBase + index;
  });
}

Value vip_drops() {
  return fn([](Finite difficult, Finite monsterIndex) -> std::optional<Value> {
    const VipRow* r = nth<VipRow>(kVipRows, difficult);
    if (!r || monsterIndex != kBossMonsterIndex) return std::nullopt;
    return row_list(ids_of(*r));
  });
}

// ---- Newcomer bosses ----

// Boss k is monster 20057000k.
constexpr int kNoobMonsterBase = 200570000;

// Each boss's own two sets, paid at every rank; ranks 1 and 2 add a set shared by all four.
using OwnSets = std::array<int, 2>;
constexpr OwnSets kNoobOwn[] = {{320037, 320038}, {320041, 320042}, {320043, 320044}, {320045, 320046}};
constexpr int kRankOneSet = 320039;
constexpr int kRankTwoSet = 320040;

Value noob_monster() {
  return fn([](Finite index) -> std::optional<Value> {
    if (!nth<OwnSets>(kNoobOwn, index)) return std::nullopt;
    return spawn_groups(kNoobMonsterBase + static_cast<int>(index), 1);
  });
}

// Rank 1, 2 and 3 to one drop row each; the runtime takes the row of the player's rank.
Value noob_drops() {
  return fn([](Finite difficult) -> std::optional<Value> {
    const OwnSets* own = nth<OwnSets>(kNoobOwn, difficult);
    if (!own) return std::nullopt;
    auto [a, b] = *own;
    return list(drop_row({a, b, kRankOneSet}), drop_row({a, b, kRankTwoSet}), drop_row({a, b}));
  });
}

}  // namespace

void add_vipbossraid(Table& t) {
  add_entry(t, "vipbossraid", rec({{kind::monsterIDs, vip_monster()}, {kind::dropByDifficult, vip_drops()}}));
  add_entry(t, "noobboss", rec({{kind::monsterIDs, noob_monster()}, {kind::dropByDifficult, noob_drops()}}));
}

}  // namespace gc::cfg::raid

// The demon sealing (`xiangyaofumo`) and its rare variant (`xiyou_xiangyaofumo`), which add each
// entitled role's VIP extra row to the sealing level's drops, and the guild divine beast
// (`factionGrowBoss`), scaled by the twenty-level band and paid by the guild's highest level and
// each fighter's damage rank.
#include <array>
#include <cmath>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "config/local_cfg/table_manual_common/raidformulas/families.h"
#include "config/local_cfg/table_manual_common/raidformulas/machinery.h"
#include "config/shared/enums.h"
#include "runtime/env.h"

namespace gc::cfg::raid {

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// ---- The demon sealing ----

// Copies of drop set 214001 by sealing level 1 to 7 (level 7 takes ten, not nine).
constexpr int kSealingCopies[] = {3, 4, 5, 6, 7, 8, 10};

Value sealing_row(int copies, bool rare) {
  std::vector<Run> runs{{214001, copies}, {214002, 1}};
  if (rare) runs.push_back({214003, 1});
  return drop_row_runs(runs);
}

// Files the role's VIP extra row under its id. The shared row stands at key 1 and the runtime reads
// each extra row by role id, so an id that is no key, or is 1, has no place of its own: that role's
// extra row is left out (and logged), never put over the row every rewarded role is paid.
void add_vip_row(Value& drops, const Value& role, std::string_view key) {
  Value extra = call_method(role.get("m_newVip"), "getVipOneRights", NEW_VIP_RIGHT::moLongMiBaoDrop).first();
  if (!extra.truthy()) return;
  Value id = call_method(role, "id").first();
  if (id == Value(1) || !drops.set(id, extra))
    rt::log_error(std::string(key) + ": a role whose id is no key of its own loses its VIP drop row");
}

// `dropByDifficult(level, bossIndex, teamLevel, awardRoles)`; the boss index and team level are not read.
Value sealing_drops(bool rare) {
  return fn([rare](Finite level, Value, Value, Value awardRoles) -> std::optional<Value> {
    const int* copies = nth(std::span<const int>(kSealingCopies), level);
    if (!copies) return std::nullopt;
    Value drops = list(sealing_row(*copies, rare));
    if (const Table* roles = awardRoles.table()) {
      // Walked from a snapshot: asking a role runs runtime code, which may change the collection.
      std::vector<Value> all;
      roles->each([&](const Value&, const Value& role) { all.push_back(role); });
      for (const Value& role : all) add_vip_row(drops, role, rare ? "xiyou_xiangyaofumo" : "xiangyaofumo");
    }
    return drops;
  });
}

// ---- The guild divine beast ----

// `floorFormulas(level, count)`: life / 20 × count over the long set; a count of 0 or less counts as 1.
Value beast_formulas() {
  return fn([](Finite level, Finite count) -> std::optional<Value> {
    auto band = twenty_band(level, 45);
    if (!band) return std::nullopt;
    const double c = count > 0 ? double(count) : 1.0;  // NaN counts as 1 too
    Attrs a = long_twenty.at(*band);
    a.life = a.life / 20 * c;
    return coefficient_table(a, level);
  });
}

// Difficulty bands by the guild's highest level (both ends inclusive); band k pays from the ids
// 304001 + 10 × (k − 1) on. The top band is open, so that no guild outgrows its drops.
struct LevelBand {
  double min, max;
};
constexpr LevelBand kDifficultyBands[] = {
    {1, 240}, {241, 270}, {271, 295}, {296, 320}, {321, 350}, {351, 380}, {381, 420}, {421, 470}, {471, kInf},
};

// The band-wide extra id of tier t (1-5) in band k, 0 for none: band 1 gives one to tiers 1 and 2,
// band 2 one to tiers 1 and 2 and another to tier 3; from band 3 on tiers 1-2, 3-4 and 5 take one each.
int tier_extra(int k, int tier) {
  if (k == 1) return tier <= 2 ? 304201 : 0;
  if (k == 2) return tier <= 2 ? 304202 : tier == 3 ? 304203 : 0;
  const int x = 304204 + 3 * (k - 3);
  return tier <= 2 ? x : tier <= 4 ? x + 1 : x + 2;
}

// The row of reward tier t in band k: the tier's own drop set, the band's four counted ids, then
// the tier's further ids and its extra.
Value tier_row(int k, int tier) {
  const int b = 304001 + 10 * (k - 1);
  std::vector<Run> runs{{304300 + tier, 1}, {b, 2}, {b + 1, 5}, {b + 2, 3}, {b + 3, tier <= 3 ? 2 : 3}};
  static constexpr int kFurther[5][2] = {{4, 5}, {4, 6}, {4, 7}, {8, -1}, {4, -1}};  // offsets from b; -1 none
  for (int off : kFurther[tier - 1])
    if (off >= 0) runs.push_back({b + off, 1});
  if (int extra = tier_extra(k, tier)) runs.push_back({extra, 1});
  return drop_row_runs(runs);
}

// `dropByDifficult(level, index)`: the tier map (tier 1-5 to row) of the band holding the level.
Value beast_drops() {
  return fn([](Finite level) -> std::optional<Value> {
    for (std::size_t i = 0; i < std::size(kDifficultyBands); ++i) {
      const LevelBand& b = kDifficultyBands[i];
      if (b.min <= level && level <= b.max) {
        const int k = static_cast<int>(i) + 1;
        return list_n(5, [k](int tier) { return tier_row(k, tier); });
      }
    }
    return std::nullopt;
  });
}

// `dropOrderFunction(rank)`: the reward tier is the position of the first rank band holding the
// rank; there is no fallback tier.
struct RankBand {
  double minRank, maxRank;
};
constexpr RankBand kRankBands[] = {{1, 1}, {2, 3}, {4, 6}, {7, 15}, {16, kInf}};

Value beast_tier() {
  return fn([](double rank) -> std::optional<int> {
    for (std::size_t i = 0; i < std::size(kRankBands); ++i)
      if (kRankBands[i].minRank <= rank && rank <= kRankBands[i].maxRank) return static_cast<int>(i) + 1;
    return std::nullopt;
  });
}

}  // namespace

void add_xiangyaofumo(Table& t) {
  add_entry(t, "xiangyaofumo", rec({{kind::dropByDifficult, sealing_drops(false)}}));
  add_entry(t, "xiyou_xiangyaofumo", rec({{kind::dropByDifficult, sealing_drops(true)}}));
  add_entry(t, "factionGrowBoss",
            rec({{kind::floorFormulas, beast_formulas()},
                 {kind::dropByDifficult, beast_drops()},
                 {kind::dropOrderFunction, beast_tier()},
                 {kind::expByDifficult, fn([](Finite level) { return 30 * level + 168; })},
                 {kind::huoyueByDifficult, fn([] { return 500; })}}));
}

}  // namespace gc::cfg::raid

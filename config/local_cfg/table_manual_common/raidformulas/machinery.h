// What every entry of the dungeon formula table shares: the entry model and the kinds of embedded
// function, the attribute coefficient table, the coefficient sets, the band rules, the average award
// level and award band, drop rows, spawn groups and the experience forms.
//
// Every function here is total: a level that is NaN, a missing `doInfo`, a role without a level or
// an experience ratio the runtime does not give ends in nothing (std::nullopt), never in a failure.
// The entries' levels, counts, floors and times are `Finite` parameters, so a NaN or infinite one
// gives nothing before any rule runs.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>

#include "config/shared/experience.h"
#include "core/bind.h"
#include "core/build.h"

namespace gc::cfg::raid {

// ---- The entry model ----
//
// A formula entry is a record of embedded functions under fixed kind names; the runtime calls the
// kind it needs with positional arguments (missing ones read as nil, extra ones are ignored).
namespace kind {
// Parameters of each kind, its variants apart by "|".
// level | level, roleCounts | formulasCfg, level | monsterIndex, level[, averageGrade] | roleCount | time, index
inline constexpr std::string_view formulas = "formulas";
inline constexpr std::string_view floorFormulas = "floorFormulas";    // floor, param1 | level, count | level
inline constexpr std::string_view formulasLevel = "formulasLevel";    // level; the effective level, twice
inline constexpr std::string_view expformulas = "expformulas";        // level[, role[, expConfig[, roleCount]]]
inline constexpr std::string_view expByDifficult = "expByDifficult";  // difficult[, monsterIndex | index]
inline constexpr std::string_view expByBlanket = "expByBlanket";      // roleLevel, vipRate, blanketLevel
inline constexpr std::string_view dropOrder = "dropOrder";            // awardRoles, doInfo
inline constexpr std::string_view dropnormal = "dropnormal";          // awardRoles[, doInfo]
// difficult[, bossIndex | monsterIndex | index] | level, bossIndex, teamLevel, awardRoles
inline constexpr std::string_view dropByDifficult = "dropByDifficult";
inline constexpr std::string_view dropOrderFunction = "dropOrderFunction";      // orderIndex (a damage rank)
inline constexpr std::string_view dropByHurtLevel = "dropByHurtLevel";          // monster, hurtLv
inline constexpr std::string_view dropAllHeroAward = "dropAllHeroAward";        // monsterTypeId
inline constexpr std::string_view dropByLevel = "dropByLevel";                  // level
inline constexpr std::string_view range20AllRoleAward = "range20AllRoleAward";  // none
inline constexpr std::string_view huoyueByDifficult = "huoyueByDifficult";      // difficult, index
// index[, bossIndex] | difficult, monsterIndex | militaryFloor, index
inline constexpr std::string_view monsterIDs = "monsterIDs";
inline constexpr std::string_view raidBuffs = "raidBuffs";  // averageGrade | grade, level
}  // namespace kind

// Adds one formula entry under its key. A key contributed twice, or an entry that is no record,
// is a fault of the build: it throws, and the load of the table fails with the key named.
void add_entry(Table& table, std::string_view key, Value entry);

// The n-th item (1-based) of a list; nullptr when n is not a whole number in 1..size.
template <class T>
const T* nth(std::span<const T> items, double n) noexcept {
  if (!(n >= 1 && n <= static_cast<double>(items.size())) || static_cast<double>(static_cast<std::size_t>(n)) != n)
    return nullptr;
  return &items[static_cast<std::size_t>(n) - 1];
}

// ---- The attribute coefficient table ----

// The list-fed coefficients of one band. The six members no list feeds (crit damage, the four
// ignore members, crit damage reduction) are always 0.
struct Attrs {
  double life = 0, max_attack = 0, min_attack = 0, defence = 0, hit = 0, dodge = 0, crit = 0, crit_res = 0;
};

// The full table: all 14 `_base` members of valueIDList (the always-0 ones written as 0) and "level".
Value coefficient_table(const Attrs& a, double level);
// Partial tables: `maxhp_base` alone, with "level" where one is given; `maxgong_base` and "level".
Value life_table(double life, std::optional<double> level = std::nullopt);
Value max_attack_table(double max_attack, double level);

// ---- Coefficient sets ----

// Per-band lists, one per attribute, all of one length; a list the set does not hold is empty and
// reads 0 (the grade-tier set's hit family; the five-level set's life, which each entry brings).
struct CoefficientSet {
  std::span<const double> life, max_attack, min_attack, defence, hit, dodge, crit, crit_res;

  // The number of bands: the length of the set's lists.
  int bands() const noexcept;
  // The coefficients of a band; the band is clamped into 1..bands(), so no band reads outside.
  Attrs at(int band) const noexcept;
  // The set with every list cut to its first n values.
  CoefficientSet cut(std::size_t n) const noexcept;
  // The set with an entry's own life list.
  CoefficientSet with_life(std::span<const double> own_life) const noexcept;
};

// Twenty-level sets: the hit family (hit, dodge, crit, crit resistance) is one and the same list,
// and so are the two attack lists.
extern const CoefficientSet light_twenty;     // 25 bands
extern const CoefficientSet heavy_twenty;     // 25 bands: the long set shifted by one band, life
                                              // only for its first ten; the light set's hit family
extern const CoefficientSet long_twenty;      // 46 bands (45 read)
extern const CoefficientSet long_twenty_cut;  // its first 41 values (40 read)
// Five-level sets: each of hit, dodge, crit and crit resistance has its own list.
extern const CoefficientSet five_level;        // 16 bands, no life list
extern const CoefficientSet strong_five;       // 16 bands
extern const CoefficientSet strong_five_long;  // 37 bands extending the strong set (the God-slaying battle)
extern const CoefficientSet boss_five;         // 12 bands; hit family the five-level set's from band 5
// Grade tiers: separate upper and lower attack lists; hit to crit resistance 0.
extern const CoefficientSet grade_tier_set;  // 16 tiers

// ---- Band rules ----
//
// Every rule clamps into its list; a NaN level falls in no band and gives nothing.

// A band index computed in double, clamped before it becomes an int.
inline int clamp_index(double index, int cap) { return static_cast<int>(std::clamp(index, 1.0, double(cap))); }

// floor(level / 20) + 1, clamped to 1..cap (cap 25 over 25-value lists, 45 over 46, 40 over 41).
// Inline, as the band rules below: an optional int given back from a call is stored in two parts
// and read back as one word, which stalls.
inline std::optional<int> twenty_band(double level, int cap) {
  if (std::isnan(level) || cap < 1) return std::nullopt;
  return clamp_index(std::floor(level / 20) + 1, cap);
}

// The five-level band: r = 5 × floor(level / 5); index = r / 5 − 3, clamped to 1..cap.
struct FiveBand {
  int index;
  double r;  // the level cut down to a multiple of 5
};
inline std::optional<FiveBand> five_band(double level, int cap) {
  if (std::isnan(level) || cap < 1) return std::nullopt;
  double r = 5 * std::floor(level / 5);
  return FiveBand{clamp_index(r / 5 - 3, cap), r};
}

// The boss five-level band of an already raised level L: r = 5 × floor(L / 5); index = r / 5 − 7,
// clamped to 1..cap; offset = 1 + 0.05 × (L − r). An infinite level has no offset and gives nothing.
struct BossBand {
  int index;
  double r;
  double offset;
};
std::optional<BossBand> boss_five_band(double raised_level, int cap);

// The grade tier 1..16 of a level, by lower thresholds (below 180 tier 1, 700 and above tier 16).
std::optional<int> grade_tier(double level);

// The floor curve of the towers: life, attack and defence terms by pieces of floors, attack raised
// on every floor above 8 divisible by 4; nothing above `top_floor` (500, or 1000 with the last piece).
struct FloorTerms {
  double life, attack, defence;
};
std::optional<FloorTerms> floor_curve(double floor, double top_floor);

// Role-count factors: life / per × count (per 6 or 20, applied by the entry); one of three
// factors for one, two, three or more players; the count-th value of 1, 2, 3 (nothing outside).
std::optional<double> role_step_factor(double count, const std::array<double, 3>& factors);
std::optional<double> role_list_factor(double count);

// ---- Award roles and award bands ----

// The average `level` of every role in `awardRoles` (all of its values, not a 1..n walk), a real
// number; 0 for no role. Nothing when `awardRoles` is no table or a role answers no number.
std::optional<double> average_award_level(const Value& awardRoles);
// floor((average − from) / width).
std::optional<double> award_band(const Value& awardRoles, double width, double from = 0);
// `bossIndex` of `doInfo`; nothing when doInfo is no record or holds no number there.
std::optional<double> boss_index(const Value& doInfo);

// ---- Drops ----
//
// A drop row is a list of drop-set ids, repeats counted; a drop row list is a 1-based list of rows.
// Three results stay apart: nothing (std::nullopt), a list with no rows, a list of one empty row.

struct Run {
  int id;
  int count;
};
Value drop_row(std::span<const int> ids);
Value drop_row(std::initializer_list<int> ids);
Value drop_row_runs(std::span<const Run> runs);  // each id `count` times, in order
// A list of `copies` fresh copies of one row (0 copies: a list with no rows).
Value row_list(std::span<const int> row, int copies = 1);

// A drop table by award band: the bands first..last pay `copies` copies of `row`.
struct BandRows {
  int first, last;
  std::span<const int> row;
  int copies = 1;
};
// The list of the entry holding `band`; nothing for a band no entry holds (or not a whole number).
std::optional<Value> rows_for_band(std::span<const BandRows> table, double band);

// ---- Monster placement ----

// A list of `count` spawn groups, each a list holding one monster type id.
Value spawn_groups(int monster_type_id, int count);

// ---- Experience ----

// Exp-ratio experience, shared with the task tables: exp_ratio, exp_ratio_exp and, on a constant
// base (the caller's base not used), exp_by_ratio(base).
using cfg::exp_by_ratio;
using cfg::exp_ratio;
using cfg::exp_ratio_exp;

// `expformulas(level)`: a × level + b.
Value exp_linear(double a, double b);
// `expformulas(level, role, expConfig)` on the caller's base.
Value exp_by_ratio();
// `expByDifficult(difficult)`: the fixed amount of difficulty 1..n, nothing for any other.
Value exp_by_difficulty(std::initializer_list<double> amounts);

// `formulas(level)` by the twenty-level band over a set, capped: the full table, "level" as passed.
Value twenty_formulas(const CoefficientSet& set, int cap);

}  // namespace gc::cfg::raid

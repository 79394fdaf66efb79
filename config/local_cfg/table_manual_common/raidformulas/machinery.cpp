/*
 * Turns levels, floors, player counts and award roles into the tables that the dungeon entries
 * return. For monsters, a level rule picks a 1-based band, a coefficient set reads that band into
 * attributes, and these are written out under the attribute keys; the towers get their terms from
 * a curve instead of a set. For drops, the roles' average level is cut into a band, which is then
 * looked up in a list of band ranges. Input a rule cannot place comes back as an empty optional
 * that callers test before use, whereas a bad entry throws while the table is being built.
 */
#include "config/local_cfg/table_manual_common/raidformulas/machinery.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "runtime/enums.h"
#include "runtime/env.h"

namespace gc::cfg::raid {

void add_entry(Table& table, std::string_view key, Value entry) {
  if (!entry.is_table()) throw std::invalid_argument("raid formula entry " + std::string(key) + " is not a record");
  // Checked before the write, because set would otherwise replace the earlier family's entry
  // unnoticed.
  if (!table.get(key).is_nil()) throw std::invalid_argument("raid formula key " + std::string(key) + " given twice");
  table.set(Value(key), std::move(entry));
}

// ---- The attribute coefficient table ----

namespace {
// In the order every entry writes them.
// clang-format off
const Shape kCoefficientKeys{
    valueIDList::maxhp_base,
    valueIDList::maxgong_base,
    valueIDList::mingong_base,
    valueIDList::fangyu_base,
    valueIDList::mingzhong_base,
    valueIDList::shanbi_base,
    valueIDList::baoji_base,
    valueIDList::baoshang_base,
    valueIDList::wushigongji_base,
    valueIDList::wushifangyu_base,
    valueIDList::wushimingzhong_base,
    valueIDList::wushishanbi_base,
    valueIDList::kangbaoji_base,
    valueIDList::mianyibaoshang_base,
    "level",
};
// clang-format on
}  // namespace

Value coefficient_table(const Attrs& a, double level) {
  // Values are matched to kCoefficientKeys by position, so both lists must change together. The
  // five zeros after crit fill baoshang_base to wushishanbi_base; the one after crit_res fills
  // mianyibaoshang_base.
  return kCoefficientKeys.make(
      {a.life, a.max_attack, a.min_attack, a.defence, a.hit, a.dodge, a.crit, 0, 0, 0, 0, 0, a.crit_res, 0, level});
}

Value life_table(double life, std::optional<double> level) {
  Value out = Table::make(0, 2);
  out.set(Value(valueIDList::maxhp_base), life);
  if (level) out.set(Value("level"), *level);
  return out;
}

Value max_attack_table(double max_attack, double level) {
  return rec({{valueIDList::maxgong_base, max_attack}, {"level", level}});
}

// ---- Coefficient sets ----

int CoefficientSet::bands() const noexcept {
  std::size_t n = 0;
  // The longest list counts, so a set whose life list is empty still reports its bands.
  for (auto l : {life, max_attack, min_attack, defence, hit, dodge, crit, crit_res}) n = std::max(n, l.size());
  return static_cast<int>(n);
}

Attrs CoefficientSet::at(int band) const noexcept {
  // The inner max keeps the clamp's bounds in order when every list is empty. With 25 bands, band
  // 30 reads index 24 and band 0 reads index 0.
  std::size_t i = static_cast<std::size_t>(std::clamp(band, 1, std::max(bands(), 1)) - 1);
  auto read = [i](std::span<const double> l) { return i < l.size() ? l[i] : 0.0; };
  return {read(life), read(max_attack), read(min_attack), read(defence),
          read(hit),  read(dodge),      read(crit),       read(crit_res)};
}

CoefficientSet CoefficientSet::cut(std::size_t n) const noexcept {
  // span::first must not be asked for more than the span holds, so an empty list stays empty here.
  auto first = [n](std::span<const double> l) { return l.first(std::min(n, l.size())); };
  return {first(life), first(max_attack), first(min_attack), first(defence),
          first(hit),  first(dodge),      first(crit),       first(crit_res)};
}

// Only the view is stored, so the caller's list must outlive the returned set. A life list longer
// than the others raises bands(), and the other attributes then read 0 in the extra bands.
CoefficientSet CoefficientSet::with_life(std::span<const double> own_life) const noexcept {
  CoefficientSet s = *this;
  s.life = own_life;
  return s;
}

// ---- Band rules ----

std::optional<BossBand> boss_five_band(double raised_level, int cap) {
  // For an infinite level the offset would be infinity minus infinity, a NaN; a cap below 1 would
  // turn the clamp's bounds round.
  if (!std::isfinite(raised_level) || cap < 1) return std::nullopt;
  double r = 5 * std::floor(raised_level / 5);
  // Level 53 gives r = 50, index 3 and offset 1.15. Only the index is clamped; r and the offset
  // still follow the real level.
  return BossBand{clamp_index(r / 5 - 7, cap), r, 1 + 0.05 * (raised_level - r)};
}

std::optional<int> grade_tier(double level) {
  static constexpr double lower[] = {180, 230, 265, 290, 320, 350, 380, 450, 520, 550, 580, 610, 635, 660, 700};
  // NaN fails every comparison below and would otherwise pass as tier 1.
  if (std::isnan(level)) return std::nullopt;
  int tier = 1;
  // Counts the thresholds reached: level 265 meets 180, 230 and 265, giving tier 4.
  for (double t : lower)
    if (level >= t) ++tier;
  return tier;
}

std::optional<FloorTerms> floor_curve(double f, double top_floor) {
  if (!(f <= top_floor)) return std::nullopt;  // also NaN
  // Floor 1 is the unit, with all three terms 1. Returning here keeps floors 4 and 8 clear of the
  // every-fourth-floor raise below.
  if (f <= 8) return FloorTerms{std::pow(1.28, f - 1), std::pow(1.28, f - 1), std::pow(1.141, f - 1)};
  double life, attack, step;
  if (f <= 50) {
    life = 0.0075 * (f * f) + 0.3783 * f + 2.114;
    attack = 0.04776 * (f * f) - 0.3678 * f + 19.572;
    step = 1.05;
  } else if (f <= 300) {
    life = 0.0150 * (f * f) + 0.7566 * f - 36.551;
    attack = 0.0764 * (f * f) - 0.5889 * f - 39.010;
    step = 1.03;
  } else if (f <= 500) {
    life = 0.0225 * (f * f) + 1.1349 * f - 829.957;
    attack = 0.1146 * (f * f) - 0.8833 * f - 3411.501;
    step = 1.02;
  } else if (f <= 1000) {
    // Reached only with a top_floor above 500; the attack terms equal the previous piece's, and
    // only life changes.
    life = 0.08 * (f * f) + 1.1 * f - 15245.0296;
    attack = 0.1146 * (f * f) - 0.8833 * f - 3411.501;
    step = 1.02;
  } else {
    return std::nullopt;
  }
  // Floor 12 has attack 22.036 before the step and 23.138 after it; life is not raised.
  if (std::fmod(f, 4) == 0) attack = attack * step;
  // Defence stops growing after floor 8, whose 1.141^7 is already about 2.518.
  return FloorTerms{life, attack, 2.518};
}

std::optional<double> role_step_factor(double count, const std::array<double, 3>& factors) {
  // Without this test NaN would fail both comparisons and get the factor for three or more.
  if (std::isnan(count)) return std::nullopt;
  return count < 2 ? factors[0] : count < 3 ? factors[1] : factors[2];
}

std::optional<double> role_list_factor(double count) {
  if (count == 1 || count == 2 || count == 3) return count;  // the count-th value of 1, 2, 3
  return std::nullopt;
}

// ---- Award roles and award bands ----

std::optional<double> average_award_level(const Value& awardRoles) {
  const Value held = awardRoles;  // a role's level() may change the list under the walk
  const Table* roles = held.table();
  if (!roles) return std::nullopt;
  double total = 0;
  double count = 0;
  bool ok = true;
  roles->each([&](const Value&, const Value& role) {
    // After the first role without a numeric level the result is settled, so no further level() is
    // called.
    if (!ok) return;
    Value level = call_method(role, "level").first();
    if (!level.is_number()) {
      ok = false;
      return;
    }
    total = total + level.number();
    count = count + 1;
  });
  if (!ok) return std::nullopt;
  // An empty list would otherwise divide 0 by 0.
  return count != 0 ? total / count : 0.0;
}

std::optional<double> award_band(const Value& awardRoles, double width, double from) {
  auto avg = average_award_level(awardRoles);
  if (!avg) return std::nullopt;
  // The band is not clamped: with width 100 and from 0, an average of 799 gives 7, while an
  // average below from gives a negative band.
  return std::floor((*avg - from) / width);
}

std::optional<double> boss_index(const Value& doInfo) {
  Value i = doInfo.get("bossIndex");
  if (!i.is_number()) return std::nullopt;
  return i.number();
}

// ---- Drops ----

Value drop_row(std::span<const int> ids) {
  Value row = Table::make(ids.size());
  for (int id : ids) row.table()->push(id);
  return row;
}

Value drop_row(std::initializer_list<int> ids) { return drop_row(std::span<const int>(ids.begin(), ids.size())); }

Value drop_row_runs(std::span<const Run> runs) {
  std::size_t n = 0;
  // A negative count would become a huge size when cast; it counts as 0 here, and the loop below
  // skips it too.
  for (const Run& r : runs) n += static_cast<std::size_t>(std::max(r.count, 0));
  Value row = Table::make(n);
  for (const Run& r : runs)
    for (int k = 0; k < r.count; ++k) row.table()->push(r.id);
  return row;
}

Value row_list(std::span<const int> row, int copies) {
  Value out = Table::make(static_cast<std::size_t>(std::max(copies, 0)));
  // Each pass builds its own row, so changing one copy leaves the others alone.
  for (int k = 0; k < copies; ++k) out.table()->push(drop_row(row));
  return out;
}

std::optional<Value> rows_for_band(std::span<const BandRows> table, double band) {
  // An infinite band passes this test but lies in no int range, so it also ends in nothing.
  if (std::floor(band) != band) return std::nullopt;  // a fraction, or NaN
  for (const BandRows& b : table)
    if (b.first <= band && band <= b.last) return row_list(b.row, b.copies);
  return std::nullopt;
}

// ---- Monster placement ----

Value spawn_groups(int monster_type_id, int count) {
  return list_n(count, [monster_type_id](int) { return list(monster_type_id); });
}

// ---- Experience ----

Value exp_linear(double a, double b) {
  return fn([a, b](Finite level) { return a * level + b; });
}

Value exp_by_ratio() {
  // The unnamed second parameter is the role; it is unused but keeps expConfig in third place.
  return fn([](Finite level, Value, Finite expConfig) { return exp_ratio_exp(level, expConfig); });
}

Value exp_by_difficulty(std::initializer_list<double> amounts) {
  // The amounts are copied into a vector because an initializer_list's array does not outlive the
  // call, while the returned function does.
  return fn([v = std::vector<double>(amounts)](Finite difficult) -> std::optional<double> {
    const double* amount = nth(std::span<const double>(v), difficult);
    if (!amount) return std::nullopt;
    return *amount;
  });
}

Value twenty_formulas(const CoefficientSet& set, int cap) {
  // The set is captured by value but holds only views, so its lists must live as long as the
  // function. With cap 45, level 45 reads band 3 and level 1000 reads band 45, yet "level" stays
  // 1000.
  return fn([set, cap](Finite level) -> std::optional<Value> {
    auto band = twenty_band(level, cap);
    if (!band) return std::nullopt;
    return coefficient_table(set.at(*band), level);
  });
}

}  // namespace gc::cfg::raid

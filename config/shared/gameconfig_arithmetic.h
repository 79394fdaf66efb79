// The arithmetic of the game constants' formulas as plain C++, written once: the embedded functions
// of the table wrap these, and benchmarks compare against them. Every expression keeps the order the
// rules write it in (the build forbids contraction), so results are the exact doubles of the game.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <utility>

namespace gc::cfg::gameconfig {

// A quotient whose denominator is 0 counts as 0. Within the formulas' domain (attack and defence not
// below 0) that only happens as 0 / 0, whose limit is 0; outside it the guard keeps results finite.
inline double quotient(double num, double den) noexcept { return den == 0 ? 0 : num / den; }

// ---- damage of one hit; g the attacker's attack, d the target's defence ----

// Hero and pet attack against defence: g² / (g + 8d).
inline double hurt_default(double g, double d) noexcept { return quotient(g * g, g + 8 * d); }

// Hero hits hero: the default hit scaled by the shares; A the attacker's extra share, D the
// target's share taken off.
inline double hero_hero_scale(double A, double D) noexcept { return 1 + A - D; }
inline double hurt_hero_hero(double g, double d, double A, double D) noexcept {
  return hurt_default(g, d) * hero_hero_scale(A, D);
}

// Monster hits hero: the defence counts an eighth here, and a monster more than 20 levels above the
// hero hits harder with the square of the excess. R the hero's share of monster damage taken off.
inline double hurt_monster_hero(double g, double d, double from_level, double to_level, double R) noexcept {
  double L = from_level - 20, T = to_level, a = g / 5;
  double base = quotient(a * a, a + d / 8);
  if (L <= T) return base * (1 - R);
  return base * (1 + 0.0006 * ((L - T) * (L - T))) * (1 - R);
}

// The hero-to-monster base, 2 × g^1.7 / (g + d).
inline double hero_monster_base(double g, double d) noexcept { return quotient(2 * std::pow(g, 1.7), g + d); }

// Pet or robot hits monster: a target more than 20 levels above takes less, 40 / (gap + 20).
inline double hurt_pet_monster(double g, double d, double F, double T) noexcept {
  double base = hero_monster_base(g, d);
  if (F + 20 >= T) return base;
  return base * 4 / (0.1 * ((T - F) + 20));
}

// Hero hits monster: as a pet, times (1 + B), B the hero's extra damage against monsters.
inline double hurt_hero_monster(double g, double d, double F, double T, double B) noexcept {
  return hurt_pet_monster(g, d, F, T) * (1 + B);
}

// Hero hits monster inside the monster siege: 9,000 to 10,000 by u in [0, 1), plus a tenth of the base.
inline double hurt_siege(double g, double d, double u) noexcept {
  return 1000 * u + 9000 + 0.1 * hero_monster_base(g, d);
}

// ---- curves ----

// A rising curve whose slope drops at each knee: base + slope × x − Σ drop × max(x − at, 0), the
// terms taken in order.
struct Knee {
  double at;
  double drop;
};
// max(t, 0) with no branch: the inputs cross the knees in every order, and a branch there would be
// mispredicted (GCC makes one of std::max, and of t > 0 ? t : 0 too). On x86 it is maxsd into t's
// own register, with no copy of t or clearing of its upper half as the intrinsics make. It differs
// from std::max(t, 0.0) only for NaN (0 here), and a NaN input has already made the curve's sum NaN.
inline double above_zero(double t) noexcept {
#if defined(__SSE2__) && defined(__GNUC__)
  asm("maxsd %1, %0" : "+x"(t) : "x"(0.0));
  return t;
#else
  return std::max(t, 0.0);
#endif
}

// The knees are a fixed array, so that the terms unroll into straight-line code.
template <std::size_t N>
struct Curve {
  double base;
  double slope;
  std::array<Knee, N> knees;
};

template <std::size_t N, std::size_t... I>
inline double eval_terms(const Curve<N>& c, double x, std::index_sequence<I...>) noexcept {
  double r = c.base + c.slope * x;
  ((r = r - c.knees[I].drop * above_zero(x - c.knees[I].at)), ...);
  return r;
}

template <std::size_t N>
inline double eval(const Curve<N>& c, double x) noexcept {
  return eval_terms(c, x, std::make_index_sequence<N>{});
}

// Hit (and, from 0, dodge): slopes 0.000075, 0.00005, 0.000025, 0.000008, 0.000003, 0.000001.
inline constexpr std::array<Knee, 5> kHitKnees = {
    {{1000, 0.000025}, {5000, 0.000025}, {20000, 0.000017}, {200000, 0.000005}, {600000, 0.000002}}};
// Crit (and, from 0, crit resistance): slopes 0.00012, 0.00006, 0.000025, 0.000006.
inline constexpr std::array<Knee, 3> kCritKnees = {{{1000, 0.00006}, {5000, 0.000035}, {20000, 0.000019}}};

inline constexpr Curve<5> kHitCurve{0.7, 0.000075, kHitKnees};
inline constexpr Curve<5> kDodgeCurve{0, 0.000075, kHitKnees};
inline constexpr Curve<3> kCritCurve{0.18, 0.00012, kCritKnees};
inline constexpr Curve<3> kCritResistCurve{0, 0.00012, kCritKnees};

inline double mingzhong_ratio(double h) noexcept { return eval(kHitCurve, h); }
inline double shanbi_ratio(double v) noexcept { return eval(kDodgeCurve, v); }
inline double baoji_ratio(double c) noexcept { return eval(kCritCurve, c); }
inline double kangbao_ratio(double k) noexcept { return eval(kCritResistCurve, k); }

// The final chances: hit within [0.5, 0.98], crit within [0.05, 0.8].
inline double final_mingzhong(double r) noexcept { return std::min(0.98, std::max(r, 0.5)); }
inline double final_baoji(double r) noexcept { return std::min(0.8, std::max(r, 0.05)); }

// ---- five elements ----

// The bonus 0.3 × (1 − 1 / (1 + 0.002 × gap)) falls without bound as the gap nears −500, divides by
// zero at −500 and turns positive below it, which would reward a far weaker attacker. The gap is
// taken as no less than −499 (bonus −149.7): the formula as written for every gap from −499 up, and
// a curve that is finite and never rises as the attacker falls further behind.
inline constexpr double kFiveElementGapFloor = -499;

inline double five_element_bonus(double attack, double resist) noexcept {
  double gap = attack - resist;
  if (gap < kFiveElementGapFloor) gap = kFiveElementGapFloor;
  return 0.3 * (1 - 1 / (1 + 0.002 * gap));
}

// ---- growth ----

// Combat power of a skill of level L with the factor k of its entry.
inline double skill_power(double k, double L) noexcept { return k * std::pow(L, 1.418); }

// The ratios of the next strengthening's gain by threshold; above the last threshold 0.15 holds.
inline constexpr std::array<double, 11> kStrongRatios = {0.35,  0.32,  0.3,  0.27,  0.23, 0.192,
                                                         0.175, 0.164, 0.16, 0.155, 0.15};
using StrongThresholds = std::array<double, 11>;

// The gain of the next strengthening for the current value v: ceil(v × ratio), the ratio of the first
// threshold with v ≤ threshold.
inline double next_strong_gain(const StrongThresholds& thresholds, double v) noexcept {
  double ratio = 0.15;
  for (std::size_t i = 0; i < thresholds.size(); ++i) {
    if (v <= thresholds[i]) {
      ratio = kStrongRatios[i];
      break;
    }
  }
  return std::ceil(v * ratio);
}

}  // namespace gc::cfg::gameconfig

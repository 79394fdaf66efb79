// The coefficient sets, each written once. Where one set is a slice of another, it is built from
// that other list, so the two can never drift apart. Bands between the values the game fixes are
// filled in so that every list keeps rising (or staying level) from band to band.
#include <array>
#include <cstddef>

#include "config/local_cfg/table_manual_common/raidformulas/machinery.h"

namespace gc::cfg::raid {

namespace {

// The length is part of the type, so `bands`, `join` and `repeat` work out the size of a derived
// list at compile time. Too many values in a braced list fail to compile, but too few are accepted
// and the missing tail becomes 0, so count the values after editing a list.
template <std::size_t N>
using List = std::array<double, N>;

// Bands first..last (1-based, inclusive) of a list.
template <std::size_t First, std::size_t Last, std::size_t N>
constexpr List<Last - First + 1> bands(const List<N>& l) {
  // Bad bounds stop the build here: asking a 16-band list for bands 5 to 17 does not compile.
  static_assert(1 <= First && First <= Last && Last <= N);
  List<Last - First + 1> out{};
  // Turns the 1-based band into a 0-based index: `bands<5, 16>` starts reading at l[4] and yields
  // 12 values.
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = l[First - 1 + i];
  return out;
}

// Puts all of `a` before all of `b`. The result's length is the sum of both, and since callers
// store it as `auto`, a wrong count in either part changes the length without an error.
template <std::size_t A, std::size_t B>
constexpr List<A + B> join(const List<A>& a, const List<B>& b) {
  List<A + B> out{};
  for (std::size_t i = 0; i < A; ++i) out[i] = a[i];
  for (std::size_t i = 0; i < B; ++i) out[A + i] = b[i];
  return out;
}

// Supplies the flat tail of a list that has stopped growing; `fill` can run in a constant
// expression since C++20.
template <std::size_t N>
constexpr List<N> repeat(double v) {
  List<N> out{};
  out.fill(v);
  return out;
}

// Four lists serve eight attributes: maximum and minimum attack share one, and hit, dodge, crit
// and crit resistance share another. The spans do not own their values, so the lists handed in
// need static storage, as the constants above have.
constexpr CoefficientSet twenty(std::span<const double> life, std::span<const double> attack,
                                std::span<const double> defence, std::span<const double> hit) {
  return {life, attack, attack, defence, hit, hit, hit, hit};
}

// Here only the two attack attributes share a list. The argument order must match the member order
// of the set, because every parameter has the same type and a swap would compile.
constexpr CoefficientSet five(std::span<const double> life, std::span<const double> attack,
                              std::span<const double> defence, std::span<const double> hit,
                              std::span<const double> dodge, std::span<const double> crit,
                              std::span<const double> crit_res) {
  return {life, attack, attack, defence, hit, dodge, crit, crit_res};
}

// The long twenty-level set: 46 bands, of which the band rules read 45.
constexpr List<46> kLongLife{0.01,  0.02,  0.1,   0.15,  0.22,  0.32,  0.4,   0.51,  0.64,  0.81,  1,     1.3,
                             1.64,  2.07,  2.61,  3.3,   4.17,  5.26,  6.64,  8.38,  9.6,   10.87, 12.32, 13.95,
                             15.8,  17.41, 19.18, 21.14, 23.29, 25.66, 28.23, 30.24, 32.38, 34.68, 37.15, 39.79,
                             42.62, 45.64, 48.89, 52.36, 55.5,  58.83, 62.36, 66.1,  70.07, 74.27};
// Band 11 is exactly 1 here, as in the long life and defence lists. The hit list reads 0.76 in
// that band and passes 1 only in band 12.
constexpr List<46> kLongAttack{0.01,  0.01,  0.08,  0.13,  0.2,   0.31,  0.39,  0.5,   0.64,  0.81,  1,     1.27,
                               1.57,  1.93,  2.38,  2.93,  3.61,  4.46,  5.49,  6.77,  7.66,  8.57,  9.59,  10.73,
                               12.01, 13.22, 14.54, 15.99, 17.59, 19.35, 21.29, 22.8,  24.43, 26.16, 28.02, 30.02,
                               32.15, 34.44, 36.89, 39.51, 41.88, 44.39, 47.05, 49.87, 52.86, 56.03};
constexpr List<46> kLongDefence{0.02,  0.03,  0.1,   0.15,  0.23,  0.34,  0.42,  0.53,  0.66,  0.82,  1,     1.27,
                                1.52,  1.81,  2.3,   2.93,  3.72,  4.73,  5.57,  6.55,  7.38,  8.17,  9.04,  10.01,
                                11.08, 12.14, 13.36, 14.69, 16.16, 17.78, 19.56, 20.95, 22.44, 24.03, 25.74, 27.56,
                                29.52, 31.62, 33.86, 36.27, 38.45, 40.76, 43.21, 45.8,  48.55, 51.46};
constexpr List<46> kLongHit{0.01,  0.01,  0.02,  0.03,  0.06,  0.1,   0.14,  0.2,   0.28,  0.4,   0.76,  1.22,
                            1.89,  2.4,   3.06,  3.58,  4.19,  4.85,  5.62,  6.51,  7.43,  8.34,  9.37,  10.52,
                            11.68, 12.87, 14.19, 15.64, 17.24, 19,    20.9,  22.39, 23.98, 25.68, 27.51, 29.46,
                            31.55, 33.8,  36.2,  38.77, 41.1,  43.57, 46.18, 48.95, 51.89, 55};

// The hit family of the light and heavy sets: the first 25 values of the long one.
constexpr std::span<const double> kHitFamily25 = std::span(kLongHit).first(25);

// The light twenty-level set's own lists.
constexpr List<25> kLightLife{0,    0.01, 0.01, 0.02, 0.03, 0.05, 0.07, 0.1,  0.14, 0.2,  0.38, 0.61, 0.83,
                              1.13, 1.53, 1.78, 2.07, 2.41, 2.8,  3.26, 3.67, 4.14, 4.67, 5.26, 5.84};
// Unlike the long set, no band is exactly 1: the list goes from 0.84 in band 11 to 1.44 in band
// 12.
constexpr List<25> kLightAttack{0.01, 0.02, 0.03, 0.05, 0.08, 0.12, 0.16,  0.22,  0.3,   0.4,   0.84,  1.44, 2.14,
                                3.18, 4.72, 5.52, 6.45, 7.53, 8.8,  10.29, 11.54, 12.94, 14.52, 16.28, 18};
constexpr List<25> kLightDefence{0.01, 0.02, 0.03, 0.05, 0.07, 0.11, 0.15, 0.21, 0.29, 0.4,  0.76, 1.22, 1.48,
                                 1.81, 2.2,  2.57, 3.01, 3.51, 4.11, 4.8,  5.38, 6.04, 6.78, 7.6,  8.4};

// The heavy set's life follows the long set (shifted by one band) for its first ten bands only.
constexpr auto kHeavyLife = join(bands<2, 11>(kLongLife), List<15>{1.43, 1.82, 2.32, 3.17, 4.33, 5.92, 8.09, 9.58,
                                                                   11.35, 13.44, 15.37, 17.58, 20.11, 23, 26.3});

// The five-level set: sixteen bands; each entry brings its own life list.
constexpr List<16> kFiveAttack{0, 0, 0.03, 0.18, 0.48, 1.3, 2.1, 2.26, 3.46, 4.94, 7.07, 9.4, 9.4, 9.4, 9.4, 9.4};
// Flat from band 12 on, like the attack, hit, dodge and crit lists of this set. Only a life list
// brought by the entry can still grow in bands 13 to 16.
constexpr List<16> kFiveDefence{0,    0.27, 0.63,  0.81,  1.17,  1.35,  2.98,  4.79,
                                6.15, 8.05, 17.28, 26.15, 26.15, 26.15, 26.15, 26.15};
constexpr List<16> kFiveHit{0, 0.3, 0.97, 2.28, 3.18, 3.18, 3.18, 3.18, 4.37, 4.37, 5.81, 5.81, 5.81, 5.81, 5.81, 5.81};
constexpr List<16> kFiveDodge{0,    0,    2.33,  4.65,  6.95,  6.95,  6.95,  6.95,
                              7.98, 7.98, 10.19, 10.19, 10.19, 10.19, 10.19, 10.19};
constexpr List<16> kFiveCrit{0,    0.59, 1.18,  1.76,  2.52,  3.4,   3.99,  3.99,
                             5.31, 5.31, 11.78, 11.78, 11.78, 11.78, 11.78, 11.78};
constexpr List<16> kFiveCritRes{0, 0, 0, 0, 0.33, 0.76, 1.04, 1.04, 1.33, 1.33, 2.65, 2.65, 2.65, 2.65, 2.65, 2.65};

// The strong five-level set.
constexpr List<16> kStrongLife{1.2, 1.2, 1.8, 2.3, 2.8, 3.5, 4.86, 8.48, 10.68, 13.43, 15.96, 20.01, 26, 32, 39, 48};
// Equal to the plain five-level attack in bands 8 to 12 and above it everywhere else, for example
// 13 against 9.4 from band 13 on.
constexpr List<16> kStrongAttack{0.18, 0.18, 0.38, 0.58, 0.78, 1.2, 1.9, 2.26, 3.46, 4.94, 7.07, 9.4, 13, 13, 13, 13};
constexpr List<16> kStrongDefence{0.87, 0.87, 0.97,  1.07,  1.17, 1.35, 2.98, 4.79,
                                  6.15, 8.05, 17.28, 26.15, 34,   36,   39,   44};
constexpr List<16> kStrongHit{3.18, 3.18, 3.18, 3.18, 3.18, 3.18, 3.18, 3.18,
                              4.37, 4.37, 5.81, 5.81, 5.81, 5.81, 5.81, 5.81};
constexpr List<16> kStrongDodge{6.95, 6.95, 6.95,  6.95,  6.95,  6.95,  6.95,  6.95,
                                7.98, 7.98, 10.19, 10.19, 10.19, 10.19, 10.19, 10.19};
constexpr List<16> kStrongCrit{2.52, 2.52, 2.52,  2.52,  2.52,  3.4,   3.99,  3.99,
                               5.31, 5.31, 11.78, 11.78, 11.78, 11.78, 11.78, 11.78};
constexpr List<16> kStrongCritRes{0.33, 0.33, 0.33, 0.33, 0.33, 0.76, 1.04, 1.04,
                                  1.33, 1.33, 2.65, 2.65, 2.65, 2.65, 2.65, 2.65};

// Its 37-band extension: each list begins with the strong set's values and then goes on.
constexpr auto kStrongLongLife =
    join(join(bands<1, 13>(kStrongLife), List<6>{30, 34, 38, 42, 46, 50}),
         List<18>{60, 70, 80, 90, 100, 110, 120, 130, 140, 150, 160, 170, 180, 190, 200, 210, 220, 230});
// The tail of 21 completes the 16 shared bands to 37. The strong attack already stands at 13 from
// band 13, so the join leaves no step.
constexpr auto kStrongLongAttack = join(kStrongAttack, repeat<21>(13));
// Only bands 1 to 12 come from the strong set. From band 13 on the value stays at 34, so bands 14
// to 16 hold 34 here but 36, 39 and 44 in `strong_five`.
constexpr auto kStrongLongDefence = join(bands<1, 12>(kStrongDefence), repeat<25>(34));
// Index 15 is band 16, the last of the strong list, so bands 17 to 37 keep its final 5.81. The
// three lists below extend their own last value in the same way.
constexpr auto kStrongLongHit = join(kStrongHit, repeat<21>(kStrongHit[15]));
constexpr auto kStrongLongDodge = join(kStrongDodge, repeat<21>(kStrongDodge[15]));
constexpr auto kStrongLongCrit = join(kStrongCrit, repeat<21>(kStrongCrit[15]));
constexpr auto kStrongLongCritRes = join(kStrongCritRes, repeat<21>(kStrongCritRes[15]));

// The boss five-level set: boss band 1 and five-level band 5 both stand for levels 40 to 44.
constexpr List<12> kBossLife{2.8, 3.5, 4.86, 8.48, 10.68, 13.43, 15.96, 20.01, 26, 35, 45, 55};
// Bands 1 to 8 repeat bands 5 to 12 of the five-level attack (0.48 to 9.4). From band 9 the boss
// list keeps climbing where the other stays at 9.4.
constexpr List<12> kBossAttack{0.48, 1.3, 2.1, 2.26, 3.46, 4.94, 7.07, 9.4, 13, 15, 16, 17};
constexpr List<12> kBossDefence{1.17, 1.35, 2.98, 4.79, 6.15, 8.05, 17.28, 26.15, 34, 35, 36, 38};
// Boss band n reads five-level band n + 4, which gives exactly the 12 bands of the boss life list.
// Boss band 7, for example, takes the 5.81 of five-level band 11.
constexpr auto kBossHit = bands<5, 16>(kFiveHit);
constexpr auto kBossDodge = bands<5, 16>(kFiveDodge);
constexpr auto kBossCrit = bands<5, 16>(kFiveCrit);
constexpr auto kBossCritRes = bands<5, 16>(kFiveCritRes);

// The grade-tier set; the two attack lists part from tier 12 on.
constexpr List<16> kGradeLife{1,     1.39,  9.33,   14.44,  25.03,  32.54,  42.3,   54.99,
                              71.48, 92.93, 120.81, 157.05, 204.16, 265.41, 345.03, 441.64};
constexpr List<16> kGradeMinAttack{1,     1.36,  3.98,  4.81,  6.78,  8.14,  9.76,  11.72,
                                   14.06, 16.87, 20.24, 26.32, 34.21, 44.48, 57.82, 80.95};
// Sharing the first 11 tiers makes maximum and minimum attack equal there. From tier 12 the
// maximum is the larger, 28.34 against 26.32, and any edit has to keep it at or above the minimum.
constexpr auto kGradeMaxAttack = join(bands<1, 11>(kGradeMinAttack), List<5>{28.34, 39.68, 55.55, 77.77, 108.88});
constexpr List<16> kGradeDefence{1,     1.7,   3.99,  4.82,  6.39,  7.66,  9.19,  11.03,
                                 13.24, 15.88, 19.06, 22.87, 27.44, 32.93, 39.52, 987.88};

}  // namespace

const CoefficientSet long_twenty = twenty(kLongLife, kLongAttack, kLongDefence, kLongHit);
// Has to stay below `long_twenty`, since objects of one source file are initialised in the order
// they are defined. `guard_attack` reads this set with its band capped at 40, so check that cap
// before changing the 41.
const CoefficientSet long_twenty_cut = long_twenty.cut(41);
const CoefficientSet light_twenty = twenty(kLightLife, kLightAttack, kLightDefence, kHitFamily25);
// Attack and defence skip the first long band to match the shifted life list, so all three are 1
// in heavy band 10. The hit family is not shifted and reads 0.4 there. `castle_set` copies this
// set and empties both attack members.
const CoefficientSet heavy_twenty =
    twenty(kHeavyLife, std::span(kLongAttack).subspan(1, 25), std::span(kLongDefence).subspan(1, 25), kHitFamily25);

// Life is left empty on purpose: an entry supplies its own through `with_life` before reading
// bands, as `idle_formulas` does.
const CoefficientSet five_level = five({}, kFiveAttack, kFiveDefence, kFiveHit, kFiveDodge, kFiveCrit, kFiveCritRes);
const CoefficientSet strong_five =
    five(kStrongLife, kStrongAttack, kStrongDefence, kStrongHit, kStrongDodge, kStrongCrit, kStrongCritRes);
const CoefficientSet strong_five_long = five(kStrongLongLife, kStrongLongAttack, kStrongLongDefence, kStrongLongHit,
                                             kStrongLongDodge, kStrongLongCrit, kStrongLongCritRes);
const CoefficientSet boss_five =
    five(kBossLife, kBossAttack, kBossDefence, kBossHit, kBossDodge, kBossCrit, kBossCritRes);

// Built without a helper because the two attack lists differ. Maximum comes before minimum;
// swapping them would put the minimum above the maximum from tier 12. The last four attributes
// have no list in this set.
const CoefficientSet grade_tier_set = {kGradeLife, kGradeMaxAttack, kGradeMinAttack, kGradeDefence, {}, {}, {}, {}};

}  // namespace gc::cfg::raid

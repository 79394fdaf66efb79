#include <bit>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/shared/gameconfig_arithmetic.h"
#include "core/json.h"
#include "standin/fighter.h"
#include "tests/config/table_manual_common/gameconfig/support.h"

namespace gc::test {
namespace {

namespace V = valueIDList;

// A random source that always answers `u` and counts its draws.
class FixedRandom final : public rt::Random {
 public:
  explicit FixedRandom(double u, int* draws) : u_(u), draws_(draws) {}
  double uniform() override { return ++*draws_, u_; }
  std::int64_t between(std::int64_t lo, std::int64_t) override { return ++*draws_, lo; }

 private:
  double u_;
  int* draws_;
};

class Combat : public GameConfig {
 protected:
  Value fighter(double level, std::initializer_list<Field> values, std::string owner) {
    return rt::make_fighter(w.standin(), level, rec(values), std::move(owner));
  }
  std::optional<double> hurt(const Value& key, double g, double d, const Value& from, const Value& to) {
    return number(at("hurt_formulas").get(key)(g, d, from, to));
  }
  std::vector<std::string> calls() {
    std::vector<std::string> names;
    for (const auto& c : w.standin().calls()) {
      std::string arg = c.args.empty() ? "" : std::to_string(static_cast<int>(c.args[0].number_or(-1)));
      names.push_back(c.name + "(" + arg + ")");
    }
    return names;
  }
};

TEST_F(Combat, DamageOfOneHit) {
  struct Side {
    double level;
    double value;  // the one value the formula asks of this fighter, if any
  };
  struct Case {
    int key;  // 0: "default"
    double g, d;
    Side from, to;
    double expected;
    double tolerance;
  } cases[] = {
      {0, 1000, 100, {1, 0}, {1, 0}, 555.56, kCents},
      {0, 1000, 0, {1, 0}, {1, 0}, 1000, 0},  // no defence: the attack itself
      {0, 0, 0, {1, 0}, {1, 0}, 0, 0},        // 0 / 0 counts as 0
      {0, 0, 500, {1, 0}, {1, 0}, 0, 0},
      {1001, 1000, 100, {1, 0.1}, {1, 0.05}, 583.33, kCents},
      {1001, 0, 0, {1, 0.1}, {1, 0.05}, 0, 0},
      {3001, 1000, 800, {70, 0}, {50, 0}, 133.33, kCents},   // 70 - 20 is not above 50
      {3001, 1000, 800, {100, 0}, {50, 0}, 205.33, kCents},  // excess 30, factor 1.54
      {3001, 1000, 800, {100, 0}, {50, 0.2}, 164.27, kCents},
      {3001, 0, 0, {100, 0}, {50, 0}, 0, 0},
      {1003, 1000, 1000, {50, 0}, {70, 0}, 125.89, kCents},  // a gap of exactly 20 has no penalty
      {1003, 1000, 1000, {50, 0}, {71, 0}, 122.82, kCents},
      {1003, 1000, 1000, {50, 0}, {110, 0}, 62.95, kCents},  // factor 0.5
      {1003, 1000, 1000, {50, 0.5}, {110, 0}, 94.42, kCents},
      {1003, 0, 0, {50, 0.5}, {110, 0}, 0, 0},
      {2003, 1000, 1000, {50, 0.5}, {110, 0}, 62.95, kCents},  // no bonus, whatever the values
      {6003, 1000, 1000, {50, 0.5}, {70, 0}, 125.89, kCents},
      {6003, 0, 0, {50, 0}, {110, 0}, 0, 0},
  };
  for (const auto& c : cases) {
    // Every value a formula may ask carries the case's amount; formulas ask only their own.
    auto values = [](double v) {
      return rec(
          {{V::add_role_damage, v}, {V::dec_role_damage, v}, {V::dec_monster_damage_rate, v}, {V::bossExtraDamage, v}});
    };
    Value from = rt::make_fighter(w.standin(), c.from.level, values(c.from.value), "from");
    Value to = rt::make_fighter(w.standin(), c.to.level, values(c.to.value), "to");
    Value key = c.key ? Value(c.key) : Value("default");
    auto r = hurt(key, c.g, c.d, from, to);
    ASSERT_TRUE(r) << c.key;
    EXPECT_NEAR(*r, c.expected, c.tolerance) << c.key << " " << c.g << " " << c.d;
  }
}

TEST_F(Combat, FormulasAskTheFightersOnlyForWhatTheyUse) {
  Value from = fighter(100, {}, "from"), to = fighter(50, {}, "to");
  struct Case {
    Value key;
    std::vector<std::string> calls;
  } cases[] = {
      {Value("default"), {}},
      {Value(1001), {"from:getValue(121)", "to:getValue(122)"}},
      {Value(3001), {"from:level()", "to:level()", "to:getValue(123)"}},
      {Value(1003), {"from:level()", "to:level()", "from:getValue(124)"}},
      {Value(2003), {"from:level()", "to:level()"}},
      {Value(6003), {"from:level()", "to:level()"}},
  };
  for (const auto& c : cases) {
    w.standin().clear_calls();
    EXPECT_TRUE(hurt(c.key, 1000, 100, from, to));
    EXPECT_EQ(calls(), c.calls) << to_json(c.key);
  }
  EXPECT_EQ(V::add_role_damage, 121);  // the ids the expectations above name
  EXPECT_EQ(V::bossExtraDamage, 124);
}

TEST_F(Combat, AFormulaWithoutUsableFightersGivesNothing) {
  Value good = fighter(50, {}, "good");
  Value no_methods = rec({{"level", 50}});
  Value wordy = Table::make();
  w.standin().method(wordy, "wordy", "level", [](auto) -> Values { return Value("fifty"); });
  w.standin().method(wordy, "wordy", "getValue", [](auto) -> Values { return {}; });
  for (int key : {1001, 3001, 1003, 2003}) {
    for (const Value& bad : {Value(), Value(7), no_methods, wordy}) {
      EXPECT_FALSE(hurt(key, 1000, 100, good, bad)) << key;
      EXPECT_FALSE(hurt(key, 1000, 100, bad, good)) << key;
    }
  }
  // "default" reads only the two numbers.
  EXPECT_TRUE(hurt("default", 1000, 100, Value(), Value()));
  EXPECT_FALSE(number(at("hurt_formulas").get("default")(Value("1000"), 100)));
}

// Fighters laid out apart (other fields first, the methods set in another order, a bigger table)
// answer each for itself, whichever the formula asked before, through the number call a server
// makes and the call with values alike.
TEST_F(Combat, FightersLaidOutApartAnswerEachForItself) {
  auto bare = [](double level, double value, bool crowded) {
    Value f = Table::make();
    if (crowded) {
      for (int i = 0; i < 20; ++i) f.set("field" + std::to_string(i), i);
      f.set("getValue", fn([value](const Value&, double) { return value; }));
      f.set("level", fn([level](const Value&) { return level; }));
    } else {
      f.set("level", fn([level](const Value&) { return level; }));
      f.set("getValue", fn([value](const Value&, double) { return value; }));
    }
    return f;
  };
  const Value plain = bare(50, 0.1, false), crowded = bare(60, 0.05, true);
  const Value formula = at("hurt_formulas").get(1001);
  const double g = 1000, d = 100;
  const double want_pc = cfg::gameconfig::hurt_hero_hero(g, d, 0.1, 0.05);
  const double want_cp = cfg::gameconfig::hurt_hero_hero(g, d, 0.05, 0.1);
  for (int round = 0; round < 3; ++round) {
    EXPECT_EQ(formula.number_of(g, d, plain, crowded), want_pc);
    EXPECT_EQ(formula.number_of(g, d, crowded, plain), want_cp);
    EXPECT_EQ(hurt(1001, g, d, crowded, crowded), cfg::gameconfig::hurt_hero_hero(g, d, 0.05, 0.05));
    EXPECT_EQ(hurt(1001, g, d, plain, plain), cfg::gameconfig::hurt_hero_hero(g, d, 0.1, 0.1));
  }
  // A pet's formula asks the levels.
  EXPECT_EQ(hurt(2003, g, d, crowded, plain), cfg::gameconfig::hurt_pet_monster(g, d, 60, 50));
  EXPECT_EQ(hurt(2003, g, d, plain, crowded), cfg::gameconfig::hurt_pet_monster(g, d, 50, 60));
}

// A fighter whose level() binds itself on first use (it replaces itself with a method of the level it
// found, then reads its own capture), and a reload that drops the formula from its table while the
// formula runs: both calls run to their end, through the server's number call on the formula in its
// slot.
TEST_F(Combat, AMethodOrAFormulaDroppedWhileItRunsRunsToItsEnd) {
  auto fighter_with = [](Value level) {
    Value f = Table::make();
    f.set("level", std::move(level));
    f.set("getValue", fn([](const Value&, double) { return 0.0; }));
    return f;
  };
  auto lazy = [&](double level) {
    return fighter_with(fn([level](const Value& self) {
      self.set("level", fn([level](const Value&) { return level; }));
      return level;
    }));
  };
  const Value formulas = at("hurt_formulas");
  const Table& slots = *formulas.table();
  const std::optional<double> want = hurt(3001, 1000, 800, fighter(100, {}, "a"), fighter(50, {}, "b"));
  ASSERT_TRUE(want);
  const Value from = lazy(100), to = lazy(50);
  EXPECT_EQ(slots.at(Value(3001)).number_of(1000, 800, from, to), want);  // each binds itself
  EXPECT_EQ(slots.at(Value(3001)).number_of(1000, 800, from, to), want);  // bound already
  const Value reloading = fighter_with(fn([formulas](const Value&) {
    formulas.set(3001, Value());  // the reload drops the running formula from its table
    return 50.0;
  }));
  EXPECT_EQ(slots.at(Value(3001)).number_of(1000, 800, from, reloading), want);
  EXPECT_TRUE(formulas.get(3001).is_nil());
}

TEST_F(Combat, MissingKindPairsFallBackToDefault) {
  Value formulas = at("hurt_formulas");
  Value fallback = formulas.get("default");
  struct Case {
    double from, to;
    bool siege;
    Value expected_key;
  } cases[] = {
      {2, 1, false, Value("default")},  // pet hits hero
      {3, 2, false, Value("default")},  // monster hits pet
      {1, 7, false, Value("default")},  // hero hits escort cart
      {1, 1, false, Value(1001)},      {3, 1, false, Value(3001)}, {1, 3, false, Value(1003)},
      {2, 3, false, Value(2003)},      {6, 3, false, Value(6003)}, {1, 3, true, Value(10003)},
      {2, 3, true, Value(2003)},       {1, 1, true, Value(1001)},  {NAN, 3, false, Value("default")},
  };
  for (const auto& c : cases) {
    Value f = cfg::damage_formula(cfg, c.from, c.to, c.siege);
    EXPECT_EQ(f.identity(), formulas.get(c.expected_key).identity()) << c.from << " " << c.to << " " << c.siege;
  }
  EXPECT_TRUE(fallback.is_function());
}

TEST_F(Combat, SiegeDamageDrawsOnceFromTheRandomSource) {
  struct Case {
    double u, g, d, expected, tolerance;
  } cases[] = {{0, 1000, 1000, 9012.59, kCents},
               {0.5, 1000, 1000, 9512.59, kCents},
               {0.9999999, 1000, 1000, 10012.59, kCents},
               {0.25, 0, 0, 9250, 0}};
  for (const auto& c : cases) {
    int draws = 0;
    w.env().set_random(std::make_unique<FixedRandom>(c.u, &draws));
    auto r = number(at("hurt_formulas").get(10003)(c.g, c.d));
    ASSERT_TRUE(r);
    EXPECT_NEAR(*r, c.expected, c.tolerance) << c.u;
    EXPECT_EQ(draws, 1);
  }
}

TEST_F(Combat, Curves) {
  struct Case {
    const char* curve;
    double x, expected;
  } cases[] = {
      {"mingzhongRatio", 0, 0.7},       {"mingzhongRatio", 1000, 0.775},  {"mingzhongRatio", 5000, 0.975},
      {"mingzhongRatio", 5200, 0.98},   {"mingzhongRatio", 20000, 1.35},  {"mingzhongRatio", 200000, 2.79},
      {"mingzhongRatio", 600000, 3.99}, {"mingzhongRatio", 700000, 4.09}, {"shanBiRatio", 0, 0},
      {"shanBiRatio", 1000, 0.075},     {"shanBiRatio", 5000, 0.275},     {"shanBiRatio", 20000, 0.65},
      {"shanBiRatio", 200000, 2.09},    {"shanBiRatio", 600000, 3.29},    {"baoJiRatio", 0, 0.18},
      {"baoJiRatio", 1000, 0.30},       {"baoJiRatio", 5000, 0.54},       {"baoJiRatio", 15400, 0.8},
      {"baoJiRatio", 20000, 0.915},     {"baoJiRatio", 30000, 0.975},     {"kangBaoRatio", 1000, 0.12},
      {"kangBaoRatio", 5000, 0.36},     {"kangBaoRatio", 20000, 0.735},   {"finalMingZhong", 0.3, 0.5},
      {"finalMingZhong", 1.2, 0.98},    {"finalMingZhong", 0.7, 0.7},     {"finalBaoJi", 0.01, 0.05},
      {"finalBaoJi", 0.915, 0.8},       {"finalBaoJi", 0.3, 0.3},
  };
  for (const auto& c : cases) {
    auto r = number(at(c.curve)(c.x));
    ASSERT_TRUE(r) << c.curve;
    EXPECT_NEAR(*r, c.expected, kUlps) << c.curve << " " << c.x;
  }
  // The clamps give their bounds exactly.
  EXPECT_EQ(number(at("finalMingZhong")(-kInf)), 0.5);
  EXPECT_EQ(number(at("finalMingZhong")(kInf)), 0.98);
  EXPECT_EQ(number(at("finalBaoJi")(kInf)), 0.8);
}

// Each curve is the rules' sum, term by term in their order, to the bit: at and around every knee,
// below zero, far out, at the infinities and at NaN (a NaN stays NaN).
TEST_F(Combat, CurvesAreTheRulesSumExactly) {
  using std::max;
  auto hit = [](double h) {
    return 0.7 + 0.000075 * h - 0.000025 * max(h - 1000, 0.0) - 0.000025 * max(h - 5000, 0.0) -
           0.000017 * max(h - 20000, 0.0) - 0.000005 * max(h - 200000, 0.0) - 0.000002 * max(h - 600000, 0.0);
  };
  auto crit = [](double c) {
    return 0.18 + 0.00012 * c - 0.00006 * max(c - 1000, 0.0) - 0.000035 * max(c - 5000, 0.0) -
           0.000019 * max(c - 20000, 0.0);
  };
  std::vector<double> xs = {-1e6, -1, -0.0, 0, 0.5, 1e300, -kInf, kInf};
  for (const double knee : {1000.0, 5000.0, 20000.0, 200000.0, 600000.0})
    for (const double d : {-1.0, -1e-9, 0.0, 1e-9, 1.0, 7.25}) xs.push_back(knee + d);
  for (const double x : xs) {
    const double want_hit = hit(x), want_crit = crit(x);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(*number(at("mingzhongRatio")(x))), std::bit_cast<std::uint64_t>(want_hit))
        << x;
    EXPECT_EQ(std::bit_cast<std::uint64_t>(*number(at("baoJiRatio")(x))), std::bit_cast<std::uint64_t>(want_crit)) << x;
  }
  EXPECT_TRUE(std::isnan(*number(at("mingzhongRatio")(NAN))));
  EXPECT_TRUE(std::isnan(*number(at("shanBiRatio")(NAN))));
}

TEST_F(Combat, FiveElementPairsShareOneBonus) {
  namespace E = g_macro::FIVE_ELEMENTS;
  EXPECT_EQ(E::soil - E::gold, 4);  // consecutive, gold lowest
  struct Pair {
    int element, attack, resist;
  } pairs[] = {{E::gold, V::jingong_f, V::jinkang_f},
               {E::wood, V::mugong_f, V::mukang_f},
               {E::water, V::shuigong_f, V::shuikang_f},
               {E::fire, V::huogong_f, V::huokang_f},
               {E::soil, V::tugong_f, V::tukang_f}};
  Value bonus = at("fiveElementFormuals").get(E::gold);
  for (const auto& p : pairs) {
    Value pair = at("fiveElementAttrs").get(p.element);
    EXPECT_EQ(pair.get(1), Value(p.attack));
    EXPECT_EQ(pair.get(2), Value(p.resist));
    EXPECT_EQ(at("fiveElementFormuals").get(p.element).identity(), bonus.identity());
  }
}

TEST_F(Combat, FiveElementBonusAndItsEdge) {
  Value bonus = at("fiveElementFormuals").get(g_macro::FIVE_ELEMENTS::gold);
  auto of_gap = [&](double gap) { return *number(bonus(1000 + gap, 1000)); };
  // The formula holds for every gap from -499 up, however far below -1 the bonus falls there.
  struct Case {
    double gap, expected, tolerance;
  } cases[] = {{0, 0, 0},           {100, 0.05, kUlps},    {250, 0.1, kUlps},   {500, 0.15, kUlps},
               {1000, 0.2, kUlps},  {-100, -0.075, kUlps}, {-250, -0.3, kUlps}, {-375, -0.9, kUlps},
               {-400, -1.2, kUlps}, {-450, -2.7, kUlps},   {-499, -149.7, 1e-9}};
  for (const auto& c : cases) EXPECT_NEAR(of_gap(c.gap), c.expected, c.tolerance) << c.gap;
  // Below -499 (where the formula nears its pole, divides by zero, then turns positive) the bonus
  // is that of -499: finite, never positive.
  const double edge = of_gap(-499);
  for (double gap : {-499.5, -500.0, -501.0, -1000.0, -1e9}) EXPECT_EQ(of_gap(gap), edge) << gap;
  EXPECT_EQ(*number(bonus(-kInf, 0)), edge);
  // It never falls as the gap grows, between whole gaps too, and stays below 0.3.
  double last = -kInf;
  for (double gap = -1000; gap <= 2000; gap += 0.25) {
    double b = of_gap(gap);
    ASSERT_TRUE(std::isfinite(b)) << gap;
    ASSERT_GE(b, last) << gap;
    last = b;
  }
  EXPECT_LT(last, 0.3);
}

}  // namespace
}  // namespace gc::test

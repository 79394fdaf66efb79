// Cost of calling the game constants' combat formulas through the loaded table, against the same
// arithmetic as plain C++: the hit curve, and the hero-to-hero damage with fighter objects.
#include <benchmark/benchmark.h>

#include <array>
#include <span>
#include <unordered_map>

#include "config/shared/gameconfig_arithmetic.h"
#include "config/table_manual_common/gameconfig.h"
#include "core/bind.h"
#include "runtime/enums.h"
#include "standin/fighter.h"
#include "standin/world.h"

namespace {

using namespace gc;
namespace gcfg = gc::cfg::gameconfig;

// Varied inputs, so that nothing folds into a constant; they cross every knee of the hit curve.
constexpr std::size_t kInputs = 64;
const std::array<double, kInputs> kHits = [] {
  std::array<double, kInputs> a{};
  for (std::size_t i = 0; i < kInputs; ++i) a[i] = static_cast<double>(i * i * i) * 3.1;  // 0 .. ~775,000
  return a;
}();
const std::array<double, kInputs> kAttack = [] {
  std::array<double, kInputs> a{};
  for (std::size_t i = 0; i < kInputs; ++i) a[i] = 500 + 25.0 * static_cast<double>(i);
  return a;
}();

// The main table itself: the test variant, registered under the same name, is the one in force.
// Laid out as the table manager lays out what it loads.
Value game_config(rt::StandInWorld&) {
  Value t = cfg::TableCommon_LoadGameConfig().first();
  t.table()->settle();
  return t;
}

void BM_Plain_MingzhongRatio(benchmark::State& state) {
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(gcfg::mingzhong_ratio(kHits[i++ % kInputs]));
}
BENCHMARK(BM_Plain_MingzhongRatio);

// The hit curve through the table: `call(cfg, key, x)` gives the number for the caller's number x,
// `cfg` the loaded table and `key` the entry's name made once in the world's environment and held,
// as a caller holds it (`key.key()` the name as a value). The calls with values make them from x,
// as a caller does.
template <class Call>
void run_mingzhong(benchmark::State& state, Call call) {
  rt::StandInWorld w;
  rt::Scope in(w.env());
  const Value cfg = game_config(w);
  const HeldKey key(Value("mingzhongRatio"));
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(call(cfg, key, kHits[i++ % kInputs]));
}

// The function looked up once and held.
void BM_Table_MingzhongRatio(benchmark::State& state) {
  Value f;
  run_mingzhong(state, [&](const Value& cfg, const HeldKey& key, double x) {
    if (f.is_nil()) f = cfg.get(key.key());
    const Value arg[] = {Value(x)};
    return f.call(arg).first().number();
  });
}
BENCHMARK(BM_Table_MingzhongRatio);

// The same through the one-value call: no result list.
void BM_Table_MingzhongRatio_One(benchmark::State& state) {
  Value f;
  run_mingzhong(state, [&](const Value& cfg, const HeldKey& key, double x) {
    if (f.is_nil()) f = cfg.get(key.key());
    const Value arg[] = {Value(x)};
    return f.call_one(arg).number();
  });
}
BENCHMARK(BM_Table_MingzhongRatio_One);

// The same through the number call with the number as it is: no Value is made either way.
void BM_Table_MingzhongRatio_Number(benchmark::State& state) {
  Value f;
  run_mingzhong(state, [&](const Value& cfg, const HeldKey& key, double x) {
    if (f.is_nil()) f = cfg.get(key.key());
    return f.number_of(x).value_or(0);
  });
}
BENCHMARK(BM_Table_MingzhongRatio_Number);

// The same held as a number formula: the caller's number goes straight to the formula's entry, as
// the plain function takes it.
void BM_Table_MingzhongRatio_Formula(benchmark::State& state) {
  rt::StandInWorld w;
  rt::Scope in(w.env());
  const NumberFormula<1> f(game_config(w).get("mingzhongRatio"));
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(f(kHits[i++ % kInputs]).value_or(0));
}
BENCHMARK(BM_Table_MingzhongRatio_Formula);

// The same with the lookup of the entry by name at every call.
void BM_Table_MingzhongRatio_WithLookup(benchmark::State& state) {
  run_mingzhong(state, [](const Value& cfg, const HeldKey&, double x) {
    const Value arg[] = {Value(x)};
    return cfg.table()->get("mingzhongRatio").call(arg).first().number();
  });
}
BENCHMARK(BM_Table_MingzhongRatio_WithLookup);

void BM_Table_MingzhongRatio_WithLookupOne(benchmark::State& state) {
  run_mingzhong(state, [](const Value& cfg, const HeldKey&, double x) {
    const Value arg[] = {Value(x)};
    return cfg.table()->get("mingzhongRatio").call_one(arg).number();
  });
}
BENCHMARK(BM_Table_MingzhongRatio_WithLookupOne);

void BM_Table_MingzhongRatio_WithLookupNumber(benchmark::State& state) {
  run_mingzhong(state, [](const Value& cfg, const HeldKey&, double x) {
    return cfg.table()->get("mingzhongRatio").number_of(x).value_or(0);
  });
}
BENCHMARK(BM_Table_MingzhongRatio_WithLookupNumber);

// The same with the held key at every call.
void BM_Table_MingzhongRatio_HeldKey(benchmark::State& state) {
  run_mingzhong(state, [](const Value& cfg, const HeldKey& key, double x) {
    const Value arg[] = {Value(x)};
    return cfg.get(key.key()).call(arg).first().number();
  });
}
BENCHMARK(BM_Table_MingzhongRatio_HeldKey);

void BM_Table_MingzhongRatio_HeldKeyOne(benchmark::State& state) {
  run_mingzhong(state, [](const Value& cfg, const HeldKey& key, double x) {
    const Value arg[] = {Value(x)};
    return key.in(cfg).call_one(arg).number();
  });
}
BENCHMARK(BM_Table_MingzhongRatio_HeldKeyOne);

// The number call through the held key, which remembers its slot.
void BM_Table_MingzhongRatio_HeldKeyNumber(benchmark::State& state) {
  run_mingzhong(state,
                [](const Value& cfg, const HeldKey& key, double x) { return key.in(cfg).number_of(x).value_or(0); });
}
BENCHMARK(BM_Table_MingzhongRatio_HeldKeyNumber);

// A lookup by text alone, as a caller that names an entry does.
void BM_LookupByText(benchmark::State& state) {
  rt::StandInWorld w;
  rt::Scope in(w.env());
  const Value cfg = game_config(w);
  for (auto _ : state) benchmark::DoNotOptimize(cfg.table()->get("mingzhongRatio"));
}
BENCHMARK(BM_LookupByText);

// A plain C++ fighter as a runtime would have it: level and values behind virtual calls.
struct PlainFighter {
  virtual ~PlainFighter() = default;
  virtual double level() const = 0;
  virtual double getValue(int id) const = 0;
};
struct MapFighter final : PlainFighter {
  double lv;
  std::unordered_map<int, double> values;
  MapFighter(double l, std::unordered_map<int, double> v) : lv(l), values(std::move(v)) {}
  double level() const override { return lv; }
  double getValue(int id) const override {
    auto it = values.find(id);
    return it == values.end() ? 0 : it->second;
  }
};

double plain_hurt_1001(double g, double d, const PlainFighter& from, const PlainFighter& to) {
  return gcfg::hurt_hero_hero(g, d, from.getValue(valueIDList::add_role_damage),
                              to.getValue(valueIDList::dec_role_damage));
}

void BM_Plain_Hurt1001(benchmark::State& state) {
  const MapFighter from(50, {{valueIDList::add_role_damage, 0.1}}), to(60, {{valueIDList::dec_role_damage, 0.05}});
  const PlainFighter* pf = &from;
  const PlainFighter* pt = &to;
  benchmark::DoNotOptimize(pf);
  benchmark::DoNotOptimize(pt);
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(plain_hurt_1001(kAttack[i++ % kInputs], 300, *pf, *pt));
}
BENCHMARK(BM_Plain_Hurt1001);

void run_hurt_1001(benchmark::State& state, rt::StandInWorld& w, const Value& from, const Value& to) {
  const Value f = game_config(w).get("hurt_formulas").get(1001);
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(f.number_of(kAttack[i % kInputs], 300, from, to).value_or(0));
    if (++i % 4096 == 0) w.standin().clear_calls();  // the record of calls is part of the cost; its growth is not
  }
}

// Through the table, with the stand-in's fighters: recorded (every level and value asked, as the
// tool shows them) or not (as a run that never asks for the record).
void run_hurt_1001_standin(benchmark::State& state, rt::Recording recording) {
  rt::StandInWorld w(recording);
  rt::Scope in(w.env());
  Value from = rt::make_fighter(w.standin(), 50, rec({{valueIDList::add_role_damage, 0.1}}), "from");
  Value to = rt::make_fighter(w.standin(), 60, rec({{valueIDList::dec_role_damage, 0.05}}), "to");
  run_hurt_1001(state, w, from, to);
}
void BM_Table_Hurt1001_StandInFighters(benchmark::State& state) { run_hurt_1001_standin(state, rt::Recording::on); }
BENCHMARK(BM_Table_Hurt1001_StandInFighters);
void BM_Table_Hurt1001_StandInFighters_Unrecorded(benchmark::State& state) {
  run_hurt_1001_standin(state, rt::Recording::off);
}
BENCHMARK(BM_Table_Hurt1001_StandInFighters_Unrecorded);

// Through the table, with fighters whose methods are bare natives (nothing recorded): the cost of the
// embedded formula and its two method calls alone.
void BM_Table_Hurt1001_BareFighters(benchmark::State& state) {
  rt::StandInWorld w;
  rt::Scope in(w.env());
  auto bare = [](double level, double value) {
    Value f = Table::make();
    f.set("level", fn([level](const Value&) { return level; }));
    f.set("getValue", fn([value](const Value&, double) { return value; }));
    return f;
  };
  run_hurt_1001(state, w, bare(50, 0.1), bare(60, 0.05));
}
BENCHMARK(BM_Table_Hurt1001_BareFighters);

}  // namespace

BENCHMARK_MAIN();

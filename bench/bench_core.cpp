// Building every registered table, and the cost of calling a small embedded formula through a
// table against the same arithmetic as a plain C++ function.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <optional>

#include "config/registry.h"
#include "core/bind.h"
#include "core/build.h"
#include "standin/world.h"

// The replacement operator new below counts allocations; GCC sees the inlined free() of a
// new'd pointer as a mismatch, which it is not once both are replaced.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {

std::atomic<std::size_t> g_allocations{0};
std::atomic<std::size_t> g_bytes{0};

}  // namespace

void* operator new(std::size_t n) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  g_bytes.fetch_add(n, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace gc;

void BuildEveryTable(benchmark::State& state) {
  std::size_t allocs = 0, bytes = 0;
  for (auto _ : state) {
    std::size_t before = g_allocations.load(), before_bytes = g_bytes.load();
    rt::StandInWorld w;
    benchmark::DoNotOptimize(w.tables().results("TableCommon_LoadLocalGameConfig"));
    allocs = g_allocations.load() - before;
    bytes = g_bytes.load() - before_bytes;
  }
  state.counters["allocs"] = static_cast<double>(allocs);
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BuildEveryTable);

void LoadersOnly(benchmark::State& state) {
  rt::StandInWorld w;
  rt::Scope in(w.env());
  for (auto _ : state) {
    for (const rt::Module& m : cfg::registry())
      if (m.kind == rt::ModuleKind::loader) benchmark::DoNotOptimize(m.load());
  }
}
BENCHMARK(LoadersOnly);

[[gnu::noinline]] double plain_formula(double level, double rate) { return level * 1.5 + rate * 20 - 3; }

void PlainFunction(benchmark::State& state) {
  double level = 120, rate = 0.3;
  for (auto _ : state) {
    benchmark::DoNotOptimize(level);
    benchmark::DoNotOptimize(rate);
    benchmark::DoNotOptimize(plain_formula(level, rate));
  }
}
BENCHMARK(PlainFunction);

// The table and the caller's keys are made in one environment, as a server makes the keys it
// holds inside its world's scope: its lookups compare pointers.
void FormulaThroughTable(benchmark::State& state) {
  rt::Env env;
  std::optional<rt::Scope> in(std::in_place, env);
  Value table =
      rec({{"zhanshen", rec({{"formulas", fn([](double level, double rate) { return level * 1.5 + rate * 20 - 3; })}})},
           {"other", rec({{"x", 1}})}});
  Value key = "zhanshen", name = "formulas";
  in.reset();  // the calls come from outside the environment
  double level = 120, rate = 0.3;
  std::size_t before = g_allocations.load();
  for (auto _ : state) {
    benchmark::DoNotOptimize(level);
    Values r = table.get(key).get(name)(level, rate);
    benchmark::DoNotOptimize(r.first().number());
  }
  state.counters["allocs_per_call"] =
      benchmark::Counter(static_cast<double>(g_allocations.load() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(FormulaThroughTable);

// The same with the caller's keys made outside the table's environment: each lookup compares the
// key's text once the hashes agree.
void FormulaThroughTableForeignKeys(benchmark::State& state) {
  rt::Env env;
  Value table = [&] {
    rt::Scope in(env);
    return rec(
        {{"zhanshen", rec({{"formulas", fn([](double level, double rate) { return level * 1.5 + rate * 20 - 3; })}})},
         {"other", rec({{"x", 1}})}});
  }();
  Value key = "zhanshen", name = "formulas";
  double level = 120, rate = 0.3;
  for (auto _ : state) {
    benchmark::DoNotOptimize(level);
    Values r = table.get(key).get(name)(level, rate);
    benchmark::DoNotOptimize(r.first().number());
  }
}
BENCHMARK(FormulaThroughTableForeignKeys);

// The same call with the entry looked up once, as a caller that keeps the function would do; the
// function runs in its environment, entered and left by the call.
void FormulaHeld(benchmark::State& state) {
  rt::Env env;
  Value f = [&] {
    rt::Scope in(env);
    return fn([](double level, double rate) { return level * 1.5 + rate * 20 - 3; });
  }();  // called from outside its environment, as a server calls a function it holds
  double level = 120, rate = 0.3;
  for (auto _ : state) {
    benchmark::DoNotOptimize(level);
    Values r = f(level, rate);
    benchmark::DoNotOptimize(r.first().number());
  }
}
BENCHMARK(FormulaHeld);

void FormulaLookupByText(benchmark::State& state) {
  rt::Env env;
  std::optional<rt::Scope> in(std::in_place, env);
  Value table = rec(
      {{"zhanshen", rec({{"formulas", fn([](double level, double rate) { return level * 1.5 + rate * 20 - 3; })}})}});
  in.reset();
  double level = 120, rate = 0.3;
  for (auto _ : state) {
    benchmark::DoNotOptimize(level);
    Values r = table.table()->get("zhanshen").table()->get("formulas")(level, rate);
    benchmark::DoNotOptimize(r.first().number());
  }
}
BENCHMARK(FormulaLookupByText);

}  // namespace

BENCHMARK_MAIN();

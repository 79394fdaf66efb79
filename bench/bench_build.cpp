// The cost of building tables: two whole configuration tables as a server loads them, and lists of
// small records at growing sizes, where a flat time per record shows that nothing grows with the
// list. bench/peers runs the same work as script tables and compares.
#include <benchmark/benchmark.h>

#include <vector>

#include "config/local_cfg/table_manual_common/dynamicActivity.h"
#include "config/table_manual_common/gameconfig.h"
#include "core/build.h"
#include "runtime/env.h"

namespace {

using namespace gc;

void BuildGameConfig(benchmark::State& state) {
  rt::Env env;
  rt::Scope in(env);
  for (auto _ : state) benchmark::DoNotOptimize(cfg::TableCommon_LoadGameConfig());
}
BENCHMARK(BuildGameConfig);

void BuildDynamicActivity(benchmark::State& state) {
  rt::Env env;
  rt::Scope in(env);
  for (auto _ : state) benchmark::DoNotOptimize(cfg::TableCommon_LoadDynamicActivity());
}
BENCHMARK(BuildDynamicActivity);

// A list of n records {id = i, count = 2i}, as a drop or award list is written.
void BuildRecords(benchmark::State& state) {
  rt::Env env;
  rt::Scope in(env);
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(list_n(n, [](int i) { return rec({{"id", i}, {"count", 2 * i}}); }));
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BuildRecords)->Arg(10)->Arg(1000)->Arg(10000);

// The same records as plain C++ structs.
void BuildRecordsPlain(benchmark::State& state) {
  struct Record {
    double id, count;
  };
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    std::vector<Record> v;
    v.reserve(static_cast<std::size_t>(n));
    for (int i = 1; i <= n; ++i) v.push_back({static_cast<double>(i), 2.0 * i});
    benchmark::DoNotOptimize(v.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BuildRecordsPlain)->Arg(10)->Arg(1000)->Arg(10000);

}  // namespace

BENCHMARK_MAIN();

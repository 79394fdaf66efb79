// The War God Hall's hot calls through the loaded dungeon formula table: a `formulas` call, which
// builds a fresh 15-entry coefficient table, and a boss `dropOrder` over three award roles. The
// direct build of the same coefficient table, without the call, shows what the call itself costs.
#include <benchmark/benchmark.h>

#include "config/local_cfg/table_manual_common/raidformulas/machinery.h"
#include "standin/world.h"

namespace {

using namespace gc;

Value entry(rt::StandInWorld& w, std::string_view key) { return w.lookup("TableCommon_LoadRaidFormulas").get(key); }

void Formulas(benchmark::State& state) {
  rt::StandInWorld w;
  rt::Scope in(w.env());
  Value formulas = entry(w, "zhanshendian").get("formulas");
  double level = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(formulas(level));
    level = level < 600 ? level + 7 : 0;  // walk the bands, the cap included
  }
}
BENCHMARK(Formulas)->Repetitions(9)->ReportAggregatesOnly(true);

void CoefficientTableDirect(benchmark::State& state) {
  rt::StandInWorld w;  // the same heap as the calls through the table
  rt::Scope in(w.env());
  double level = 0;
  for (auto _ : state) {
    auto band = cfg::raid::twenty_band(level, 25);
    benchmark::DoNotOptimize(cfg::raid::coefficient_table(cfg::raid::light_twenty.at(*band), level));
    level = level < 600 ? level + 7 : 0;
  }
}
BENCHMARK(CoefficientTableDirect)->Repetitions(9)->ReportAggregatesOnly(true);

void DropOrderThreeRoles(benchmark::State& state) {
  rt::StandInWorld w;
  rt::Scope in(w.env());
  Value dropOrder = entry(w, "zhanshendian").get("dropOrder");
  Value roles = list(w.standin().make_role(55, 1), w.standin().make_role(62, 2), w.standin().make_role(71, 3));
  Value doInfo = rec({{"bossIndex", 4}});
  for (auto _ : state) {
    benchmark::DoNotOptimize(dropOrder(roles, doInfo));
    w.standin().clear_calls();  // the stand-in records every level asked; keep its log from growing
  }
}
BENCHMARK(DropOrderThreeRoles)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();

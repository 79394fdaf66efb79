// Cost per element of the readers that take outside input, at growing sizes: a linear reader shows a
// flat time per element. Descriptor files by element count, notice markup by nesting depth, tables by
// number of outside keys.
#include <benchmark/benchmark.h>

#include <string>

#include "config/local_cfg/table_manual_common/serverNotice/markup.h"
#include "core/json.h"
#include "layout/reader.h"

namespace {

void BM_DescriptorPerElement(benchmark::State& state) {
  const auto n = static_cast<int>(state.range(0));
  std::string text = R"({"elements": {)";
  for (int i = 0; i < n; ++i)
    text += (i ? ", \"e" : "\"e") + std::to_string(i) + R"(": {"pos": [0, 0, 0, 0, 1136, 640]})";
  text += "}}";
  for (auto _ : state) benchmark::DoNotOptimize(gc::layout::parse(text, "bench.json", nullptr));
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_DescriptorPerElement)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_MarkupPerNestedDiv(benchmark::State& state) {
  const auto n = static_cast<int>(state.range(0));
  std::string text = "<div iosurl=msgapp://" + std::string(4096, 'x') + ">";
  for (int i = 0; i < n; ++i) text += "<div fontsize=1>a";
  for (auto _ : state) benchmark::DoNotOptimize(gc::cfg::markup::read(text));
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_MarkupPerNestedDiv)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_JsonObjectPerKey(benchmark::State& state) {
  const auto n = static_cast<int>(state.range(0));
  std::string text = "{";
  for (int i = 0; i < n; ++i) text += (i ? ",\"#" : "\"#") + std::to_string(i * 7 + 0.5) + "\":1";
  text += "}";
  for (auto _ : state) benchmark::DoNotOptimize(gc::parse_json(text));
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_JsonObjectPerKey)->Arg(1000)->Arg(10000)->Arg(80000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

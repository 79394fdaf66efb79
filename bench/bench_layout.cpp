// Descriptor loading (cold: file read and parse every time) and element lookup by language (warm).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "layout/descriptor.h"
#include "layout/reader.h"

namespace {

#ifdef GAMECFG_DEFAULT_RES
const std::filesystem::path root = GAMECFG_DEFAULT_RES;
#else
const std::filesystem::path root = "config/local_res/gui";
#endif

// The largest shipped descriptor, with a Vietnamese variant.
constexpr const char* path = "sgamelogin/serverlistpsinfo";

void BM_LoadCold(benchmark::State& state) {
  for (auto _ : state) {
    auto d = gc::layout::read(root, path, nullptr);
    if (!d) state.SkipWithError("descriptor did not load");
    benchmark::DoNotOptimize(d);
  }
}
BENCHMARK(BM_LoadCold);

void BM_FindByLanguage(benchmark::State& state) {
  const auto d = gc::layout::read(root, path, nullptr);
  if (!d) return state.SkipWithError("descriptor did not load");
  const char* lang = state.range(0) ? "vn" : "en";  // vn takes the variant, en falls back to the base
  for (auto _ : state) benchmark::DoNotOptimize(gc::layout::find(*d, "text_scdl", lang));
}
BENCHMARK(BM_FindByLanguage)->Arg(0)->Arg(1);

void BM_CacheFind(benchmark::State& state) {
  const gc::layout::Cache cache(root);
  if (!cache.load(path)) return state.SkipWithError("descriptor did not load");
  for (auto _ : state) benchmark::DoNotOptimize(cache.find(path, "text_scdl", "vn"));
}
BENCHMARK(BM_CacheFind);

}  // namespace

BENCHMARK_MAIN();

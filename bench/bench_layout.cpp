// Descriptor loading (cold: file read and parse every time) and element lookup by language (warm).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <string>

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

// Cold load of the whole root, as `gamecfg check` does it: list the descriptors, then read and parse each file.
void BM_LoadRootCold(benchmark::State& state) {
  std::size_t descriptors = 0, elements = 0;
  for (auto _ : state) {
    descriptors = elements = 0;
    for (const std::string& name : gc::layout::list_descriptors(root, nullptr)) {
      const auto d = gc::layout::read(root, name, nullptr);
      if (!d) return state.SkipWithError("a descriptor did not load");
      ++descriptors;
      elements += d->size();
    }
    benchmark::DoNotOptimize(elements);
  }
  state.counters["descriptors"] = static_cast<double>(descriptors);
  state.counters["elements"] = static_cast<double>(elements);
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * descriptors));
}
BENCHMARK(BM_LoadRootCold)->Unit(benchmark::kMillisecond);

// The skill tree's hint: English takes its variant (another colour), Korean falls back to the base.
void BM_FindSkillTreeHint(benchmark::State& state) {
  const auto d = gc::layout::read(root, "sgamemilitaryrank/skillpsinfo", nullptr);
  if (!d) return state.SkipWithError("descriptor did not load");
  const char* lang = state.range(0) ? "en" : "kr";
  for (auto _ : state) benchmark::DoNotOptimize(gc::layout::find(*d, "text_tishi", lang));
}
BENCHMARK(BM_FindSkillTreeHint)->Arg(0)->Arg(1);

}  // namespace

BENCHMARK_MAIN();

// Descriptor loading (cold: file read and parse every time) and element lookup by language (warm).
#include <benchmark/benchmark.h>

#include <cstddef>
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

// Every descriptor under the root, read and parsed from its file each time (what `gamecfg check` loads).
void BM_LoadRootCold(benchmark::State& state) {
  const auto names = gc::layout::list_descriptors(root, nullptr);
  if (names.empty()) return state.SkipWithError("no descriptor under the root");
  std::size_t elements = 0;
  for (auto _ : state) {
    elements = 0;
    for (const std::string& name : names) {
      auto d = gc::layout::read(root, name, nullptr);
      if (!d) return state.SkipWithError("descriptor did not load");
      elements += d->size();
      benchmark::DoNotOptimize(d);
    }
  }
  state.counters["descriptors"] = static_cast<double>(names.size());
  state.counters["elements"] = static_cast<double>(elements);
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(names.size()));
}
BENCHMARK(BM_LoadRootCold);

// The daily screen's figures line as each language sees it: English and Vietnamese take their variants of the
// count, a Chinese client the base, and the power-transfer label has an English variant only.
void BM_FindDailyFigures(benchmark::State& state) {
  const auto d = gc::layout::read(root, "sgamenewdaily/psinfo", nullptr);
  if (!d) return state.SkipWithError("descriptor did not load");
  const char* langs[] = {"zh", "en", "vn", "kr"};
  for (auto _ : state)
    for (const char* lang : langs) {
      benchmark::DoNotOptimize(gc::layout::find(*d, "zi_cishu", lang));
      benchmark::DoNotOptimize(gc::layout::find(*d, "text_jieshouchuangong", lang));
    }
  state.SetItemsProcessed(state.iterations() * 8);
}
BENCHMARK(BM_FindDailyFigures);

// The marriage screen's information block in Vietnamese (every line a variant) and in English (the bases).
void BM_FindMarriageInformationLine(benchmark::State& state) {
  const auto d = gc::layout::read(root, "sgamemarriage/mainpsinfo", nullptr);
  if (!d) return state.SkipWithError("descriptor did not load");
  const char* lang = state.range(0) ? "vn" : "en";
  for (auto _ : state) benchmark::DoNotOptimize(gc::layout::find(*d, "text_xinwu", lang));
}
BENCHMARK(BM_FindMarriageInformationLine)->Arg(0)->Arg(1);

// The alliance war page holds English and Vietnamese variants side by side: en and vn take theirs, zh the base.
void BM_FindAllianceWarPage(benchmark::State& state) {
  const auto d = gc::layout::read(root, "sgamefaction/activity/mengzhan/mainpsinfo", nullptr);
  if (!d) return state.SkipWithError("descriptor did not load");
  const char* langs[] = {"en", "vn", "zh"};
  const char* lang = langs[state.range(0)];
  for (auto _ : state) benchmark::DoNotOptimize(gc::layout::find(*d, "text_2", lang));
}
BENCHMARK(BM_FindAllianceWarPage)->Arg(0)->Arg(1)->Arg(2);

// The skill tree's hint: English takes its variant (another colour), Korean falls back to the base.
void BM_FindSkillTreeHint(benchmark::State& state) {
  const auto d = gc::layout::read(root, "sgamemilitaryrank/skillpsinfo", nullptr);
  if (!d) return state.SkipWithError("descriptor did not load");
  const char* lang = state.range(0) ? "en" : "kr";
  for (auto _ : state) benchmark::DoNotOptimize(gc::layout::find(*d, "text_tishi", lang));
}
BENCHMARK(BM_FindSkillTreeHint)->Arg(0)->Arg(1);

// A lookup in the chaos-core page, which holds variants in both languages: Vietnamese and English take theirs,
// the default language the base.
void BM_FindChaosCore(benchmark::State& state) {
  const auto d = gc::layout::read(root, "sgamelingzhu/chaoscorepsinfo", nullptr);
  if (!d) return state.SkipWithError("descriptor did not load");
  const char* langs[] = {"", "en", "vn"};
  const char* lang = langs[state.range(0)];
  for (auto _ : state) benchmark::DoNotOptimize(gc::layout::find(*d, "text_shuxingshuzhi", lang));
}
BENCHMARK(BM_FindChaosCore)->Arg(0)->Arg(1)->Arg(2);

}  // namespace

BENCHMARK_MAIN();

// Cost of the schedule searches: a dense and a sparse expression, and the shapes built on them.
#include <benchmark/benchmark.h>

#include <vector>

#include "schedule/schedule.h"

namespace {

using namespace gc::sched;

Expr parsed(const char* text) { return *parse_expr(text); }

const Instant kFrom{2026, 12, 26, 13, 37, 12};

void BM_NextDense(benchmark::State& state) {
    const Expr e = parsed("55 9,10,14,16,21 * * *");
    for (auto _ : state) benchmark::DoNotOptimize(next_occurrence(e, kFrom));
}
BENCHMARK(BM_NextDense);

void BM_NextLeapDay(benchmark::State& state) {
    const Expr e = parsed("0 0 29 2 *");
    const Instant from{2097, 3, 1, 0, 0, 0};  // the next one is seven years away, past 2100
    for (auto _ : state) benchmark::DoNotOptimize(next_occurrence(e, from));
}
BENCHMARK(BM_NextLeapDay);

void BM_NextImpossible(benchmark::State& state) {
    const Expr e = parsed("0 0 31 4,6,9,11 *");
    for (auto _ : state) benchmark::DoNotOptimize(next_occurrence(e, kFrom));
}
BENCHMARK(BM_NextImpossible);

void BM_PrevWeekly(benchmark::State& state) {
    const Expr e = parsed("30 21 * * 1");
    for (auto _ : state) benchmark::DoNotOptimize(prev_occurrence(e, kFrom));
}
BENCHMARK(BM_PrevWeekly);

void BM_PrevLeapDay(benchmark::State& state) {
    const Expr e = parsed("0 0 29 2 *");
    const Instant from{2103, 12, 31, 23, 59, 0};
    for (auto _ : state) benchmark::DoNotOptimize(prev_occurrence(e, from));
}
BENCHMARK(BM_PrevLeapDay);

void BM_SegmentInForce(benchmark::State& state) {
    const std::vector<Expr> points{parsed("0 9 * * *"), parsed("0 12 * * *"), parsed("0 18 * * *"), parsed("0 21 * * *")};
    for (auto _ : state) benchmark::DoNotOptimize(segment_at(points, kFrom));
}
BENCHMARK(BM_SegmentInForce);

void BM_WindowState(benchmark::State& state) {
    const Window crystal = *parse_window("0 0 * * 3,5,7", "0 0 * * 4,6,1");
    for (auto _ : state) benchmark::DoNotOptimize(window_state(crystal, kFrom));
}
BENCHMARK(BM_WindowState);

void BM_Parse(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(parse_expr("45 4-23/5 1,10,22 * *"));
}
BENCHMARK(BM_Parse);

}  // namespace

BENCHMARK_MAIN();

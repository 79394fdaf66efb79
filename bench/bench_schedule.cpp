// Cost of the schedule searches, of the shapes built on them, and of a minute-by-minute scan that
// answers the same questions (the baseline the field-by-field search replaces). Every figure is the
// median of five repetitions.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <vector>

#include "schedule/schedule.h"

namespace {

using namespace gc::sched;

// The text must parse: the result is dereferenced without a check, which suits the fixed
// expressions used here.
Expr parsed(const char* text) { return *parse_expr(text); }

// Saturday afternoon, 2026-12-26.
constexpr Instant kFrom{2026, 12, 26, 13, 37, 12};

struct Case {
  const char* name;
  const char* text;
  Instant from;
  bool scan;  // sparse: also time the minute-by-minute baseline
};

// Weekdays count from Sunday as 1, so the 2 in the weekly case is Monday. April, June, September
// and November have no 31st, so the last case has no answer in either direction.
const Case kCases[] = {
    {"dense", "55 9,10,14,16,21 * * *", kFrom, false},
    {"weekly", "0 0 * * 2", kFrom, true},  // next Monday 12-28, previous 12-21
    // Next 2104-02-29 (2100 is no leap year), previous 2096-02-29: years away both ways.
    {"leapDay", "0 0 29 2 *", {2100, 6, 1, 12, 0, 0}, true},
    {"sparseDays", "45 4-23 1,10,22 * *", kFrom, true},  // next 2027-01-01 04:45, previous 12-22 23:45
    {"impossible", "0 0 31 4,6,9,11 *", kFrom, false},
};

// ---- the baseline: step one minute at a time and test each ----

Instant step(Instant t, int dir) {
  // Dropping the seconds puts each candidate on a whole minute. The carry then runs from minute to
  // hour, day, month and year, returning at the first field still in range: 2026-12-31 23:59
  // stepped forward ends as 2027-01-01 00:00.
  t.second = 0;
  t.minute += dir;
  if (t.minute >= 0 && t.minute <= 59) return t;
  t.minute = dir > 0 ? 0 : 59;
  t.hour += dir;
  if (t.hour >= 0 && t.hour <= 23) return t;
  t.hour = dir > 0 ? 0 : 23;
  t.day += dir;
  if (t.day >= 1 && t.day <= days_in_month(t.year, t.month)) return t;
  t.month += dir;
  if (t.month < 1 || t.month > 12) {
    t.year += dir;
    t.month = dir > 0 ? 1 : 12;
  }
  // Set last, because the length of the month depends on the month and year just settled: one
  // minute before 2100-03-01 00:00 is 2100-02-28 23:59.
  t.day = dir > 0 ? 1 : days_in_month(t.year, t.month);
  return t;
}

// Ten years of minutes, 5,270,400 steps, enough for the leap day case, whose answers lie about
// four years away on either side.
constexpr long kScanLimit = 10L * 366 * 24 * 60;

// Steps before it tests, so the starting minute is never an answer: from 13:37:12 the first
// candidate is 13:38:00.
std::optional<Instant> scan_next(const Expr& e, Instant t) {
  for (long i = 0; i < kScanLimit; ++i)
    if (matches(e, t = step(t, 1))) return t;
  return std::nullopt;
}

// Tests before it steps, so the starting minute counts: from 13:37:12 the first candidate is
// 13:37:00.
std::optional<Instant> scan_prev(const Expr& e, Instant t) {
  t.second = 0;
  for (long i = 0; i < kScanLimit; ++i, t = step(t, -1))
    if (matches(e, t)) return t;
  return std::nullopt;
}

// ---- the queries ----

using Query = std::optional<Instant> (*)(const Expr&, Instant);

std::optional<Instant> engine_next(const Expr& e, Instant t) { return next_occurrence(e, t); }
std::optional<Instant> engine_prev(const Expr& e, Instant t) { return prev_occurrence(e, t); }

void occurrence(benchmark::State& state, const Case& c, Query query, Query check) {
  const Expr e = parsed(c.text);
  // Compared once ahead of the timed loop, so the scan adds nothing to the figure. After a
  // mismatch the loop runs no iterations and the benchmark reports the error.
  if (check && query(e, c.from) != check(e, c.from)) state.SkipWithError("the scan and the search disagree");
  for (auto _ : state) benchmark::DoNotOptimize(query(e, c.from));
}

void segment_in_force(benchmark::State& state) {
  const std::vector<Expr> luak{parsed("0 9 * * *"), parsed("0 12 * * *"), parsed("0 18 * * *"), parsed("0 21 * * *")};
  for (auto _ : state) benchmark::DoNotOptimize(segment_at(luak, kFrom));
}

void window_state_of(benchmark::State& state, const char* start, const char* end) {
  const Window w = *parse_window(start, end);
  for (auto _ : state) benchmark::DoNotOptimize(window_state(w, kFrom));
}

void treasure(benchmark::State& state) {
  const TreasureConfig c{parsed("50  9 * * *"), parsed("0  24 * * *"), parsed("25 * * * *"), parsed("0  * * * *")};
  for (auto _ : state) benchmark::DoNotOptimize(treasure_state(c, kFrom));
}

void parse(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(parse_expr("45 4-23/5 1,10,22 * *"));
}

void median_of_five(benchmark::internal::Benchmark* b) { b->Repetitions(5)->ReportAggregatesOnly(true); }

}  // namespace

int main(int argc, char** argv) {
  for (const Case& c : kCases) {
    const std::string name = c.name;
    median_of_five(benchmark::RegisterBenchmark(("next/" + name).c_str(), occurrence, c, engine_next,
                                                c.scan ? scan_next : nullptr));
    median_of_five(benchmark::RegisterBenchmark(("prev/" + name).c_str(), occurrence, c, engine_prev,
                                                c.scan ? scan_prev : nullptr));
    // A scan of the impossible case would walk to kScanLimit on every call.
    if (!c.scan) continue;
    median_of_five(benchmark::RegisterBenchmark(("next_scan/" + name).c_str(), occurrence, c, scan_next, nullptr));
    median_of_five(benchmark::RegisterBenchmark(("prev_scan/" + name).c_str(), occurrence, c, scan_prev, nullptr));
  }
  median_of_five(benchmark::RegisterBenchmark("segment/luakStore", segment_in_force));
  median_of_five(benchmark::RegisterBenchmark("window/netherWorld", window_state_of, "0 14 * * *", "0 2 * * *"));
  // Opens on Tuesday, Thursday and Saturday at midnight and closes a day later, so the Saturday
  // afternoon of kFrom falls inside; the window above, from 14:00 to 02:00, is still 23 minutes
  // from opening.
  median_of_five(benchmark::RegisterBenchmark("window/crystalLand", window_state_of, "0 0 * * 3,5,7", "0 0 * * 4,6,1"));
  median_of_five(benchmark::RegisterBenchmark("treasure", treasure));
  median_of_five(benchmark::RegisterBenchmark("parse", parse));

  benchmark::Initialize(&argc, argv);
  // Initialize has removed the flags it knows from argv, so whatever remains is a mistyped
  // argument and ends the run before anything is timed.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

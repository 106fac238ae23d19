// SPDX-License-Identifier: GPL-3.0-or-later
// The almanac of one day and of a year of days, and what a day costs in calls of Swiss Ephemeris:
// each benchmark reports the library calls of one day beside its time (the sky's own benchmarks
// give the cost of each kind of call).
#include <benchmark/benchmark.h>

#include <cstdint>

#include "almanac/almanac.h"
#include "calendar/calendar.h"
#include "sky/swiss.h"

namespace vedoria {
namespace {

const AlmanacPlace kPune{"Pune, MH, India", {18.5167, 73.85, 0}, 5.5};

// The date `offset` days after 1 January 2026.
CivilDate DateAfterNewYear(int offset) {
  return DateOfDayNumber(DayNumber({2026, 1, 1}) + offset);
}

// The library calls per result since `before`, as a counter of the benchmark.
benchmark::Counter CallsPer(std::uint64_t before, std::int64_t results) {
  return benchmark::Counter(static_cast<double>(swiss::LibraryCalls() - before) / static_cast<double>(results));
}

// One day on its own: each repetition reckons the next day of 2026 once, so that the median is
// the median of single days over a year (new and full moons, eclipses and all) and no day's work
// is found ready.
void BM_DayAlmanac(benchmark::State& state) {
  static int offset = 0;
  const Zone zone = Zone::Fixed(5.5, false);
  const std::uint64_t before = swiss::LibraryCalls();
  for (auto _ : state) benchmark::DoNotOptimize(DayAlmanac(DateAfterNewYear(offset), kPune, zone));
  offset = (offset + 1) % 365;
  state.counters["library_calls"] = CallsPer(before, state.iterations());
}
BENCHMARK(BM_DayAlmanac)->Unit(benchmark::kMicrosecond)->Iterations(1)->Repetitions(365)->ReportAggregatesOnly(true);

// The 365 days of 2026 through the span, which shares the work of neighbouring days.
void BM_AlmanacYear(benchmark::State& state) {
  const Zone zone = Zone::Fixed(5.5, false);
  const std::uint64_t before = swiss::LibraryCalls();
  std::int64_t days = 0;
  for (auto _ : state) {
    ForEachAlmanacDay({2026, 1, 1}, {2026, 12, 31}, kPune, zone, [&](const AlmanacDay& day) {
      benchmark::DoNotOptimize(day.tithi.data());
      ++days;
    });
  }
  state.counters["library_calls_per_day"] = CallsPer(before, days);
}
BENCHMARK(BM_AlmanacYear)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace vedoria

// SPDX-License-Identifier: GPL-3.0-or-later
// A year of `vedoria-cli range --view almanac` (budget: 0.25 s on one core), with the calls into
// Swiss Ephemeris each day costs, and the same year reckoned day by day without the span's shared
// work, for comparison.
#include <benchmark/benchmark.h>

#include <ostream>
#include <streambuf>

#include "almanac/almanac.h"
#include "calendar/calendar.h"
#include "cli/almanac_range.h"
#include "sky/swiss.h"

namespace vedoria {
namespace {

constexpr int kDays = 365;

// Output that goes nowhere, as into /dev/null.
class NullBuffer : public std::streambuf {
 protected:
  std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
  int_type overflow(int_type c) override { return traits_type::not_eof(c); }
};

// The year 2026 with the shipped location file: the whole command but the process start.
void RunYear(benchmark::State& state, const char* location, const char* zoneName, AlmanacRangeFormat format) {
  NullBuffer nowhere;
  std::ostream out(&nowhere);
  std::ostream err(&nowhere);
  AlmanacSpanOptions options;
  options.from = "2026-01-01";
  options.to = "2026-12-31";
  options.place.location = location;
  if (zoneName) options.place.zoneName = zoneName;
  options.place.ini = VEDORIA_BINARY_DIR "/Location.ini";
  const std::uint64_t before = swiss::LibraryCalls();
  for (auto _ : state) benchmark::DoNotOptimize(RunAlmanacRange(options, format, out, err));
  state.SetItemsProcessed(state.iterations() * kDays);
  state.counters["sky_calls_per_day"] =
      static_cast<double>(swiss::LibraryCalls() - before) / static_cast<double>(state.iterations() * kDays);
}

void BM_AlmanacYearCsv(benchmark::State& state) { RunYear(state, "pune", nullptr, AlmanacRangeFormat::Csv); }
void BM_AlmanacYearJsonLines(benchmark::State& state) { RunYear(state, "pune", nullptr, AlmanacRangeFormat::JsonLines); }
// A named zone asks the time-zone database for the offset of every instant.
void BM_AlmanacYearCsvNamedZone(benchmark::State& state) {
  RunYear(state, "new york", "America/New_York", AlmanacRangeFormat::Csv);
}

// The same 365 days at Pune, each reckoned alone as `vedoria-cli almanac` does.
void BM_AlmanacYearDayByDay(benchmark::State& state) {
  const AlmanacPlace pune{"Pune", {18.5167, 73.85, 0}, 5.5};
  const Zone zone = Zone::Fixed(5.5, false);
  const double first = JulianDay({2026, 1, 1}, 12);
  const std::uint64_t before = swiss::LibraryCalls();
  for (auto _ : state) {
    for (int i = 0; i < kDays; ++i) {
      benchmark::DoNotOptimize(DayAlmanac(DateOfDayNumber(first + i), pune, zone));
    }
  }
  state.SetItemsProcessed(state.iterations() * kDays);
  state.counters["sky_calls_per_day"] =
      static_cast<double>(swiss::LibraryCalls() - before) / static_cast<double>(state.iterations() * kDays);
}

BENCHMARK(BM_AlmanacYearCsv)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_AlmanacYearJsonLines)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_AlmanacYearCsvNamedZone)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_AlmanacYearDayByDay)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace vedoria

// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <array>
#include <ostream>

#include "calendar/calendar.h"
#include "cli/range.h"
#include "null_buffer.h"
#include "request/month_context.h"

namespace vedoria {
namespace {

constexpr const char* kPune = "Pune, Maharashtra, India       18 N 31  073 E 52  +05:30";

// The day of a month whose shared values are already computed: the per-day cost of a span.
void BM_CalculateDayOfAMonth(benchmark::State& state) {
  const MonthContext month = MonthContextOf(2026, 4, ParseLocationLine(kPune), false);
  const NoteLookup noNotes = [](std::string_view) { return std::string(); };
  int day = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(CalculateDay(month, day % 31 + 1, noNotes));
    ++day;
  }
}
BENCHMARK(BM_CalculateDayOfAMonth)->Repetitions(9)->ReportAggregatesOnly(true);

// The same, as a span walks its days: the longitudes of the midnights around the day are given,
// one more is computed here (the span moves them on by one each day).
void BM_CalculateDayOfASpan(benchmark::State& state) {
  const MonthContext month = MonthContextOf(2026, 4, ParseLocationLine(kPune), false);
  const NoteLookup noNotes = [](std::string_view) { return std::string(); };
  const double first = JulianDay({2026, 5, 1});
  std::array<MidnightLongitudes, 31> around;
  for (std::size_t d = 0; d < around.size(); ++d) {
    for (std::size_t i = 0; i < 6; ++i) around[d][i] = TithiLongitudesAt(first + static_cast<double>(d + i) - 2);
  }
  int day = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(TithiLongitudesAt(first + day % 31 + 3));
    benchmark::DoNotOptimize(CalculateDay(month, day % 31 + 1, noNotes, around[static_cast<std::size_t>(day % 31)]));
    ++day;
  }
}
BENCHMARK(BM_CalculateDayOfASpan)->Repetitions(9)->ReportAggregatesOnly(true);

// The shared values of one month: the ingress search, the lunation and its four phases.
void BM_MonthContext(benchmark::State& state) {
  const LocationEntry pune = ParseLocationLine(kPune);
  int month = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(MonthContextOf(2026, month % 12, pune, false));
    ++month;
  }
}
BENCHMARK(BM_MonthContext)->Repetitions(9)->ReportAggregatesOnly(true);

// A century of CSV rows, 36,525 days, at Pune with the shipped notes: the whole of
// `vedoria-cli range --format csv` but the process start.
void BM_RangeCsvCentury(benchmark::State& state) {
  NullBuffer nowhere;
  std::ostream out(&nowhere);
  std::ostream err(&nowhere);
  SpanOptions options{"1926-01-01", "2025-12-31", {}, false};
  options.place.location = "pune";
  options.place.ini = VEDORIA_BINARY_DIR "/Location.ini";
  for (auto _ : state) benchmark::DoNotOptimize(RunRange(options, RangeFormat::Csv, out, err));
  state.SetItemsProcessed(state.iterations() * 36525);
}
BENCHMARK(BM_RangeCsvCentury)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace vedoria

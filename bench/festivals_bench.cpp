// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "almanac/almanac.h"
#include "almanac/zone.h"
#include "festivals/festivals.h"
#include "sky/swiss.h"

namespace vedoria {
namespace {

const AlmanacPlace kPune{"Pune, MH, India", {18 + 31 / 60.0, 73 + 51 / 60.0, 0}, 5.5};
const Zone kIndia = Zone::Fixed(5.5, false);

// The almanac days of 2026 at Pune and the margins around it, reckoned once.
const std::vector<AlmanacDay>& YearWithMargins() {
  static const std::vector<AlmanacDay> days = [] {
    std::vector<AlmanacDay> year;
    ForEachAlmanacDay({2025, 12, 32 - kFestivalMarginDays}, {2027, 1, kFestivalMarginDays}, kPune, kIndia,
                      [&](const AlmanacDay& day) { year.push_back(day); });
    return year;
  }();
  return days;
}

// A year's festivals at a place from its almanac days: the festival engine alone, with every row
// of the shipped table (200 and more) read by the rows of the region given: 0 Maharashtra (Pune's),
// 1 the North, whose rows are the most, 2 Kerala, whose Onam looks back from Thiruvonam.
void BM_FestivalsOfAYear(benchmark::State& state) {
  std::vector<AlmanacDay> days = YearWithMargins();
  const RegionChoice region = state.range(0) == 0   ? RegionOfPlace(kPune.name)
                              : state.range(0) == 1 ? RegionChoice{Region::North, "chosen"}
                                                    : RegionChoice{Region::Kerala, "chosen"};
  for (auto _ : state) {
    MarkFestivals(days, Tradition::Smarta, region);
    benchmark::DoNotOptimize(days.data());
  }
  state.counters["rows"] = static_cast<double>(ShippedFestivalRules().size());
}
BENCHMARK(BM_FestivalsOfAYear)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

// A year of almanac days with their festivals, as range --view almanac walks it: the almanac's
// days, the margins and the festival engine.
void BM_FestivalDaysOfAYear(benchmark::State& state) {
  for (auto _ : state) {
    int festivals = 0;
    ForEachFestivalDay({2026, 1, 1}, {2026, 12, 31}, kPune, kIndia, Tradition::Smarta, RegionOfPlace(kPune.name),
                       [&](const AlmanacDay& day) { festivals += static_cast<int>(day.festivals.size()); });
    benchmark::DoNotOptimize(festivals);
  }
}
BENCHMARK(BM_FestivalDaysOfAYear)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true);

// One day with its festivals, as `vedoria-cli almanac` reckons it: each repetition takes the next
// day of 2026, so that the median is that of single days over a year, eclipses and all, with the
// library calls a day costs.
void BM_FestivalDay(benchmark::State& state) {
  static int offset = 0;
  const RegionChoice region = RegionOfPlace(kPune.name);
  const std::uint64_t before = swiss::LibraryCalls();
  for (auto _ : state) {
    benchmark::DoNotOptimize(FestivalDay(DateOfDayNumber(DayNumber({2026, 1, 1}) + offset), kPune, kIndia, Tradition::Smarta, region));
  }
  offset = (offset + 1) % 365;
  state.counters["library_calls"] =
      benchmark::Counter(static_cast<double>(swiss::LibraryCalls() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_FestivalDay)->Unit(benchmark::kMicrosecond)->Iterations(1)->Repetitions(365)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace vedoria

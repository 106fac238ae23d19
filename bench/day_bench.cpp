// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include "day/day.h"

namespace vedoria {
namespace {

const DayAsk kPune{{"Pune, MH, India", {18 + 31 / 60.0, 73 + 51 / 60.0, 0}, 5.5}, {}, Tradition::Smarta};

// A lone day with its festivals, as `vedoria-cli almanac` and the day's window ask for it: the day,
// the margins its festivals need and the festival engine, a different date each time.
void BM_LoneDay(benchmark::State& state) {
  int step = 0;
  for (auto _ : state) {
    const CivilDate date{2027, 1 + step % 12, 1 + step % 28};
    ++step;
    benchmark::DoNotOptimize(ReckonDay(date, kPune));
  }
}
BENCHMARK(BM_LoneDay)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(60)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace vedoria

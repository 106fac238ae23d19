// The lunar series and the two searches for the end of a tithi, over a spread of dates.

#include <benchmark/benchmark.h>

#include <array>

#include "calendar/calendar.h"
#include "ephemeris/moon.h"
#include "panchang/tithi.h"

namespace {

// 997 consecutive 0:00 UT dates from 1 January 2000 on, each given as year, month and day.
struct Date {
  double year;
  int month;
  int day;
};

const std::array<Date, 997>& Dates() {
  static const std::array<Date, 997> dates = [] {
    std::array<Date, 997> d{};
    const double first = vedoria::JulianDay(2000, 1, 1, 0, 0, 0);
    for (std::size_t i = 0; i < d.size(); ++i) {
      const vedoria::CivilDateTime c = vedoria::LocalDateTime(first + i, 0, false);
      d[i] = {c.year, c.month, c.day};
    }
    return d;
  }();
  return dates;
}

void BM_LunarLongitudeCorrection(benchmark::State& state) {
  double jd = 2451545.0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(vedoria::LunarLongitudeCorrection(jd));
    jd += 0.37;
  }
}
BENCHMARK(BM_LunarLongitudeCorrection);

template <vedoria::TithiEnd (*Search)(double, int, int)>
void BM_TithiEnd(benchmark::State& state) {
  const auto& dates = Dates();
  std::size_t i = 0;
  double evaluations = 0;
  for (auto _ : state) {
    const Date& d = dates[i];
    const vedoria::TithiEnd end = Search(d.year, d.month, d.day);
    benchmark::DoNotOptimize(end);
    evaluations += end.evaluations;
    i = (i + 1) % dates.size();
  }
  state.counters["evaluations"] = benchmark::Counter(evaluations, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_TithiEnd<vedoria::TithiEndScan>)->Name("BM_TithiEndingTimeScan");
BENCHMARK(BM_TithiEnd<vedoria::TithiEndSearch>)->Name("BM_TithiEndingTimeFast");

void BM_TithiEndingTime(benchmark::State& state) {
  const auto& dates = Dates();
  std::size_t i = 0;
  for (auto _ : state) {
    const Date& d = dates[i];
    benchmark::DoNotOptimize(vedoria::TithiEndingTime(d.year, d.month, d.day, 5.5));
    i = (i + 1) % dates.size();
  }
}
BENCHMARK(BM_TithiEndingTime);

}  // namespace

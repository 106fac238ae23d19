// SPDX-License-Identifier: GPL-3.0-or-later
// The lunar series and the two searches for the end of a tithi, over a spread of dates.

#include <benchmark/benchmark.h>

#include <array>

#include "calendar/calendar.h"
#include "ephemeris/moon.h"
#include "panchang/tithi.h"

namespace {

// 997 consecutive dates from 1 January 2000 on.
const std::array<vedoria::TypedDate, 997>& Dates() {
  static const std::array<vedoria::TypedDate, 997> dates = [] {
    std::array<vedoria::TypedDate, 997> d{};
    const double first = vedoria::JulianDay({2000, 1, 1});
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

// The search as a day on its own asks it, from the longitudes of the date's 0:00.
vedoria::TithiEnd SearchFromMidnight(const vedoria::TypedDate& date) {
  return vedoria::TithiEndSearch(date, vedoria::TithiLongitudesAt(vedoria::TypedJulianDay(date)));
}

template <vedoria::TithiEnd (*Search)(const vedoria::TypedDate&)>
void BM_TithiEnd(benchmark::State& state) {
  const auto& dates = Dates();
  std::size_t i = 0;
  long moments = 0;
  vedoria::SetTithiMomentCounter(&moments);
  for (auto _ : state) {
    benchmark::DoNotOptimize(Search(dates[i]));
    i = (i + 1) % dates.size();
  }
  vedoria::SetTithiMomentCounter(nullptr);
  state.counters["evaluations"] = benchmark::Counter(static_cast<double>(moments), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_TithiEnd<vedoria::TithiEndScan>)->Name("BM_TithiEndingTimeScan");
BENCHMARK(BM_TithiEnd<SearchFromMidnight>)->Name("BM_TithiEndingTimeFast");

// The search and the text of its end at a zone.
void BM_TithiEndingTime(benchmark::State& state) {
  const auto& dates = Dates();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(vedoria::TithiEndText(SearchFromMidnight(dates[i]), 5.5));
    i = (i + 1) % dates.size();
  }
}
BENCHMARK(BM_TithiEndingTime);

}  // namespace

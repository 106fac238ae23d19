// SPDX-License-Identifier: GPL-3.0-or-later
// The gazetteer's searches as the add dialog and the terminal make them: the matches of a few
// letters, typed one more at a time, and the closest names when nothing matches (a walk over all
// 24,361 places).
#include <benchmark/benchmark.h>

#include <string>

#include "places/gazetteer.h"

namespace {

void BM_FindPlaces(benchmark::State& state, std::string query) {
  for (auto _ : state) benchmark::DoNotOptimize(vedoria::FindPlaces(query, 12));
}
BENCHMARK_CAPTURE(BM_FindPlaces, TwoLetters, std::string("Pu"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FindPlaces, ThreeLetters, std::string("Pun"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FindPlaces, Accented, std::string("tromsø"))->Unit(benchmark::kMillisecond);

void BM_ClosestPlaceTitles(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(vedoria::ClosestPlaceTitles("Kathmandoo", 3));
}
BENCHMARK(BM_ClosestPlaceTitles)->Unit(benchmark::kMillisecond);

}  // namespace

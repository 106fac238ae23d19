// SPDX-License-Identifier: GPL-3.0-or-later
// The month sheets of a year as a PDF: the whole of `vedoria-cli sheet --year 2027` but the
// terminal program's own start (the sheet program it runs starts Qt each time), and the almanac
// and texts of its twelve months alone. The year's PDF is meant to take at most 2 s.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <ostream>
#include <streambuf>

#include "almanac/zone.h"
#include "cli/sheet.h"
#include "day/day.h"
#include "sheet/month_sheet.h"
#include "sheet/sheet_pdf.h"

namespace vedoria {
namespace {

namespace fs = std::filesystem;

// Output that goes nowhere, as into /dev/null.
class NullBuffer : public std::streambuf {
 protected:
  std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
  int_type overflow(int_type c) override { return traits_type::not_eof(c); }
};

void BM_SheetYearPdf(benchmark::State& state) {
  NullBuffer nowhere;
  std::ostream err(&nowhere);
  SheetOptions options;
  options.year = 2027;
  options.place.location = "pune";
  options.place.ini = VEDORIA_BINARY_DIR "/Location.ini";
  options.output = fs::temp_directory_path() / "vedoria-sheet-bench.pdf";
  options.program = VEDORIA_BINARY_DIR "/vedoria-sheet";
  for (auto _ : state) {
    if (RunSheet(options, err) != 0) state.SkipWithError("the PDF was not written");
  }
  fs::remove(options.output);
}
BENCHMARK(BM_SheetYearPdf)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true);

// The twelve months' almanac, festivals included, and their squares' texts: no Qt.
void BM_SheetYearTexts(benchmark::State& state) {
  const DayAsk pune{{"Pune, MH, India", {18 + 31 / 60.0, 73 + 51 / 60.0, 0}, 5.5}, {}, Tradition::Smarta};
  const Zone zone = Zone::Fixed(5.5, false);
  for (auto _ : state) {
    std::vector<MonthSheet> sheets;
    for (int month = 1; month <= 12; ++month) {
      sheets.push_back(MonthSheetOf(*ReckonMonth(2027, month, pune).value, zone, Language::Marathi));
    }
    benchmark::DoNotOptimize(sheets);
  }
}
BENCHMARK(BM_SheetYearTexts)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace vedoria

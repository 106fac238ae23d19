// SPDX-License-Identifier: GPL-3.0-or-later
// The month sheet window once its month's almanac is known: from the constructor until the window
// is shown with its sheet painted. Meant to take at most 150 ms. The almanac of the month (about
// 40 ms) is reckoned once, before the clock runs.
#include <QApplication>
#include <QTest>
#include <benchmark/benchmark.h>

#include <vector>

#include "almanac/zone.h"
#include "sheet/sheet_pdf.h"
#include "ui/month_sheet_window.h"

namespace {

using vedoria::AlmanacDay;
using vedoria::ui::AlmanacSelection;

void BM_MonthSheetWindowShown(benchmark::State& state) {
  const AlmanacSelection month{{"Pune, MH, India", {18 + 31 / 60.0, 73 + 51 / 60.0, 0}, 5.5}, {2027, 1, 0}, false};
  const std::vector<AlmanacDay> days =
      *vedoria::ReckonMonth(2027, 1, vedoria::ui::AskOfSelection(month)).value;
  for (auto _ : state) {
    vedoria::ui::MonthSheetWindow window(month, days);
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) state.SkipWithError("window not exposed");
    window.repaint();  // the sheet painted, whether or not the platform has painted it yet
  }
}
BENCHMARK(BM_MonthSheetWindowShown)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

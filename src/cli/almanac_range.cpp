// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/almanac_range.h"

#include <ostream>

#include "almanac/almanac.h"
#include "almanac/format.h"
#include "calendar/calendar.h"
#include "cli/almanac_csv.h"
#include "cli/csv.h"
#include "day/day.h"
#include "cli/output_failed.h"
#include "cli/progress.h"

namespace vedoria {

int RunAlmanacRange(const AlmanacSpanOptions& options, AlmanacRangeFormat format, std::ostream& out, std::ostream& err) {
  const Checked<SpanDates> dates = DatesOfSpan(options.from, options.to, err);
  if (!dates.value) return dates.exitCode;
  const std::optional<DayAsk> ask = ChosenAsk(options.place, err);
  if (!ask) return kExitBadArgument;
  const auto [from, to] = *dates.value;
  const Language script = LanguageOfCode(options.language).value_or(Language::Marathi);
  const MonthSystem months = options.months == "purnimanta" ? MonthSystem::Purnimanta : MonthSystem::Amanta;
  std::string text;
  SpanProgress progress(options.progress ? &err : nullptr, static_cast<long>(DayNumber(to) - DayNumber(from)) + 1);
  std::optional<DayRefusal> refusal;
  try {
    // The header comes with the first day, so that a refused span writes nothing.
    bool first = true;
    refusal = ReckonDays(from, to, *ask, [&](const AlmanacDay& day) {
      text.clear();
      if (format == AlmanacRangeFormat::Csv) {
        if (first) AppendCsvRecord(text, AlmanacCsvColumns);
        AppendCsvRecord(text, AlmanacRow(day, script, months));
      } else {
        AppendDayJson(text, day, script);
        text += '\n';
      }
      first = false;
      progress.DayStarts(day.date);
      out.write(text.data(), static_cast<std::streamsize>(text.size()));
      StopUnlessWritten(out);
    });
  } catch (const OutputFailed&) {
    // the days end here; the failed output below gives the exit code
  }
  if (refusal) return RefusalExitCode(*refusal, err);
  return WrittenExitCode(out, err);
}

}  // namespace vedoria

// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/almanac_range.h"

#include <ostream>

#include "almanac/almanac.h"
#include "almanac/format.h"
#include "calendar/calendar.h"
#include "cli/almanac_csv.h"
#include "cli/almanac_place.h"
#include "cli/csv.h"
#include "cli/day.h"
#include "cli/output_failed.h"
#include "cli/progress.h"
#include "festivals/festivals.h"

namespace vedoria {
namespace {

double DayNumberOf(const CivilDate& date) { return JulianDay(date, 12); }

}  // namespace

Checked<AlmanacSpan> CheckAlmanacSpan(const AlmanacSpanOptions& options, std::ostream& err) {
  const Checked<SpanDates> dates = DatesOfSpan(options.from, options.to, err);
  if (!dates.value) return {std::nullopt, dates.exitCode};
  const std::optional<AlmanacPlace> place = ChosenAlmanacPlace(options.ini, options.location, err);
  if (!place) return {std::nullopt, kExitBadArgument};
  const std::optional<Zone> zone = SelectedZone(options.zoneName, place->zoneHours, options.daylightSaving, err);
  if (!zone) return {std::nullopt, kExitBadArgument};
  const auto [from, to] = *dates.value;
  for (const CivilDate& end : {from, to}) {
    const Checked<AlmanacDay> day = ReckonedDay(end, *place, *zone, Tradition::Smarta, ChosenRegion(options.region, *place), err);
    if (!day.value) return {std::nullopt, day.exitCode};
  }
  return {AlmanacSpan{from, to, *place, *zone, static_cast<long>(DayNumberOf(to) - DayNumberOf(from)) + 1},
          kExitAnswered};
}

int RunAlmanacRange(const AlmanacSpanOptions& options, AlmanacRangeFormat format, std::ostream& out, std::ostream& err) {
  const Checked<AlmanacSpan> checked = CheckAlmanacSpan(options, err);
  if (!checked.value) return checked.exitCode;
  const std::optional<AlmanacSpan>& span = checked.value;
  const Language script = LanguageOfCode(options.language).value_or(Language::Marathi);
  const MonthSystem months = options.months == "purnimanta" ? MonthSystem::Purnimanta : MonthSystem::Amanta;
  std::string text;
  if (format == AlmanacRangeFormat::Csv) {
    AppendCsvRecord(text, AlmanacCsvColumns);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
  }
  SpanProgress progress(options.progress ? &err : nullptr, span->days);
  const Tradition tradition = TraditionOfKey(options.tradition).value_or(Tradition::Smarta);
  try {
    ForEachFestivalDay(span->from, span->to, span->place, span->zone, tradition, ChosenRegion(options.region, span->place), [&](const AlmanacDay& day) {
      text.clear();
      if (format == AlmanacRangeFormat::Csv) {
        AppendCsvRecord(text, AlmanacRow(day, script, months));
      } else {
        AppendDayJson(text, day, script);
        text += '\n';
      }
      progress.DayStarts(day.date);
      out.write(text.data(), static_cast<std::streamsize>(text.size()));
      StopUnlessWritten(out);
    });
  } catch (const OutputFailed&) {
    // the days end here; the failed output below gives the exit code
  }
  return WrittenExitCode(out, err);
}

}  // namespace vedoria

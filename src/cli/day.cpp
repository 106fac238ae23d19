// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/day.h"

#include <ostream>

#include "cli/answer.h"
#include "cli/range.h"
#include "location/location_line.h"
#include "request/display.h"

namespace vedoria {

int RunDay(const DayOptions& options, const CivilDate& today, std::ostream& out, std::ostream& err) {
  const Checked<CivilDate> asked = DateOrToday(options.date, today, err);
  if (!asked.value) return asked.exitCode;
  const CivilDate& date = *asked.value;
  const std::optional<ChosenLocation> chosen = ChosenLocationOf(options.place.ini, options.place.location, err);
  if (!chosen) return kExitBadArgument;

  const PanchangRequest request = DayRequest(date, chosen->line, options.place.daylightSaving);
  LocationEntry location;
  const PanchangOutcome outcome = CalculatePanchang(request, location, options.place.ini);

  if (outcome.message) {
    err << "vedoria-cli: --date " << IsoDateText(date) << ": " << *outcome.message << '\n';
    return kExitRefused;
  }
  if (options.json) {
    out << RangeRowJson(RangeRow(request, outcome.result)) << '\n';
  } else {
    if (!chosen->gazetteerTitle.empty()) out << "From the gazetteer: " << chosen->gazetteerTitle << "\n";
    out << ReadableAnswer(request, outcome.result, location);
  }
  return kExitAnswered;
}

}  // namespace vedoria

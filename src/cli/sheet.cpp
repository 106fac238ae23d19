// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/sheet.h"

#include <ostream>
#include <stdexcept>
#include <vector>

#include "almanac/names.h"
#include "almanac/zone.h"
#include "cli/almanac_place.h"
#include "cli/day.h"
#include "festivals/festivals.h"
#include "sheet/sheet_pdf.h"

namespace vedoria {

int RunSheet(const SheetOptions& options, std::ostream& err) {
  if (options.year < kFirstAlmanacYear || options.year > kLastAlmanacYear) {
    err << "vedoria-cli: --year must be " << kFirstAlmanacYear << " to " << kLastAlmanacYear << ", not " << options.year << "\n";
    return kExitRefused;
  }
  const std::optional<AlmanacPlace> chosen = ChosenAlmanacPlace(options.ini, options.location, err);
  if (!chosen) return kExitBadArgument;
  const AlmanacPlace& place = *chosen;
  const Zone zone = Zone::Fixed(place.zoneHours, options.daylightSaving);
  const Language script = LanguageOfCode(options.language).value_or(Language::Marathi);
  const Tradition tradition = TraditionOfKey(options.tradition).value_or(Tradition::Smarta);
  std::vector<MonthSheet> sheets;
  try {
    sheets = YearSheets(options.year, options.month, place, zone, script, tradition,
                        options.latinDigits ? Digits::Latin : Digits::Native);
  } catch (const std::out_of_range& beyond) {
    // The ephemeris reaches a few centuries beyond its files, not every four-digit year.
    err << "vedoria-cli: the almanac cannot reckon " << options.year << " (" << beyond.what() << ")\n";
    return kExitRefused;
  }
  if (const auto failure = WriteSheetsPdf(sheets, options.output)) {
    err << "vedoria-cli: " << options.output.string() << ": " << *failure << "\n";
    return kExitRefused;
  }
  return kExitAnswered;
}

}  // namespace vedoria

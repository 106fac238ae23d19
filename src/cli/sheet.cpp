// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/sheet.h"

#include <ostream>
#include <vector>

#include "almanac/names.h"
#include "day/day.h"
#include "sheet/sheet_pdf.h"

namespace vedoria {

int RunSheet(const SheetOptions& options, std::ostream& err) {
  const std::optional<DayAsk> ask = ChosenAsk(options.place, err);
  if (!ask) return kExitBadArgument;
  const Reckoned<Zone> zone = ZoneOf(*ask);
  if (zone.refusal) return RefusalExitCode(*zone.refusal, err);
  const Script script = options.script == "latin" ? Script::Latin : Script::Devanagari;
  std::vector<MonthSheet> sheets;
  for (int month = options.month.value_or(1); month <= options.month.value_or(12); ++month) {
    const Reckoned<std::vector<AlmanacDay>> days = ReckonMonth(options.year, month, *ask);
    if (days.refusal) return RefusalExitCode(*days.refusal, err);
    sheets.push_back(MonthSheetOf(*days.value, *zone.value, script));
  }
  if (const auto failure = WriteSheetsPdf(sheets, options.output)) {
    err << "vedoria-cli: " << options.output.string() << ": " << *failure << "\n";
    return kExitRefused;
  }
  return kExitAnswered;
}

}  // namespace vedoria

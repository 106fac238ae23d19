// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/almanac_mode.h"

#include <ostream>

#include "almanac/almanac.h"
#include "almanac/format.h"
#include "cli/almanac_place.h"
#include "cli/day.h"
#include "festivals/festivals.h"

namespace vedoria {

int RunAlmanac(const AlmanacOptions& options, const CivilDate& today, std::ostream& out, std::ostream& err) {
  const Checked<CivilDate> asked = DateOrToday(options.date, today, err);
  if (!asked.value) return asked.exitCode;
  const CivilDate& date = *asked.value;
  const std::optional<AlmanacPlace> chosen = ChosenAlmanacPlace(options.ini, options.location, err);
  if (!chosen) return kExitBadArgument;
  const AlmanacPlace& place = *chosen;
  const std::optional<Zone> zone = SelectedZone(options.zoneName, place.zoneHours, options.daylightSaving, err);
  if (!zone) return kExitBadArgument;
  const Checked<AlmanacDay> day = ReckonedDay(date, place, *zone, options.vaishnava ? Tradition::Vaishnava : Tradition::Smarta,
                                              ChosenRegion(options.region, place), err);
  if (!day.value) return day.exitCode;
  if (options.json) {
    std::string text;
    AppendDayJson(text, *day.value, LanguageOfCode(options.language).value_or(Language::Marathi));
    text += '\n';
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
  } else {
    out << ReadableDay(*day.value, LanguageOfCode(options.language).value_or(Language::Marathi),
                       options.purnimanta ? MonthSystem::Purnimanta : MonthSystem::Amanta, false,
                       options.latinDigits ? Digits::Latin : Digits::Native);
  }
  return kExitAnswered;
}

}  // namespace vedoria

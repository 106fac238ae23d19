// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// vedoria-cli almanac: the day from sunrise to sunrise at a stored location, on the true sky,
// readable in Devanagari or Latin script, or as the JSON of the day, with its festivals. This
// header leaves the almanac's own out, so that the command line's other modes need not see them.

#include <iosfwd>
#include <optional>
#include <string>

#include "calendar/calendar.h"
#include "cli/options.h"

namespace vedoria {

struct AlmanacOptions {
  std::optional<std::string> date;  // "YYYY-MM-DD"; today when absent
  PlaceOptions place;
  std::string language = "mr";  // "mr" Marathi, "hi" Hindi or "en" English (the names in IAST)
  bool latinDigits = false;     // Marathi and Hindi with the digits 0-9, else ०-९
  bool purnimanta = false;  // the months full moon to full moon, else amanta
  bool json = false;
  std::optional<std::string> birthNakshatra = std::nullopt;  // a number 1..27 or a name: the day's tarabala
  std::optional<std::string> birthRashi = std::nullopt;      // a number 1..12 or a name: its chandrabala
  bool hora = false;  // the readable day lists the horas
};

// Exit code kExitAnswered printed; with one line on err, kExitBadArgument for a bad date, a birth
// nakshatra or rashi that names none, no location or a zone refused, kExitRefused for a day the calendar lacks or the almanac does not
// reckon (the day step's refusal).
int RunAlmanac(const AlmanacOptions& options, const CivilDate& today, std::ostream& out, std::ostream& err);

// The birth nakshatra that --birth-nakshatra names: 0 where none was given, nothing (with one
// line on err) where the text names none.
std::optional<int> BirthNakshatra(const std::optional<std::string>& text, std::ostream& err);

}  // namespace vedoria

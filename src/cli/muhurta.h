// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// vedoria-cli muhurta: the windows from --from to --to in which every condition asked for holds,
// in order, one a line with the day's names, or as one JSON array.

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "almanac/good_times.h"
#include "cli/options.h"

namespace vedoria {

struct MuhurtaOptions {
  std::string from, to;                 // "YYYY-MM-DD"
  PlaceOptions place;                   // the location, daylight saving, zone and file are read
  // Each a number or a name; a tithi's name stands for both pakshas ("ekadashi": 11 and 26).
  std::vector<std::string> tithis, nakshatras, varas, yogasNot;
  bool goodChoghadiya = false;
  bool noBhadra = false, noRahu = false, noPanchaka = false;
  std::optional<std::string> birthNakshatra;
  bool json = false;
  std::string language = "mr";  // "mr", "hi" or "en": the language of the readable lines
  bool latinDigits = false;     // Marathi and Hindi with the digits 0-9, else ०-९
};

// Exit code kExitAnswered; kExitBadArgument with one line on err for a text that names nothing,
// a span longer than kMostSearchedDays and every refusal of range --view almanac; kExitRefused
// for a day the almanac does not reckon (the day step's refusal) or an output that cannot be
// written.
int RunMuhurta(const MuhurtaOptions& options, std::ostream& out, std::ostream& err);

}  // namespace vedoria

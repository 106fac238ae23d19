// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// vedoria-cli range --view almanac: the almanac of every day of a span, one row a day, as CSV
// (RFC 4180, the columns of almanac_csv.h) or as JSON Lines, each line the JSON of
// `vedoria-cli almanac --json` for that day. The days stream out as they are reckoned.

#include <iosfwd>
#include <string>

#include "cli/options.h"

namespace vedoria {

struct AlmanacSpanOptions {
  std::string from, to;               // "YYYY-MM-DD"
  PlaceOptions place;
  std::string language = "mr";        // "hi" or "en": the names of the CSV
  std::string months = "amanta";      // or "purnimanta": whose adhik month the CSV marks
  bool progress = false;              // a progress line on err (only a terminal asks for it)
};

enum class AlmanacRangeFormat { Csv, JsonLines };

// Writes the header (CSV) and a row per day. Exit code kExitAnswered; with one line on err and
// nothing on out, kExitBadArgument for a text of the wrong form, a place or zone not found, and
// kExitRefused for a day the almanac does not reckon (the day step's refusal); kExitRefused also when the
// output cannot be written.
int RunAlmanacRange(const AlmanacSpanOptions& options, AlmanacRangeFormat format, std::ostream& out, std::ostream& err);

}  // namespace vedoria

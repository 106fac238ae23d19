// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// vedoria-cli range --view almanac: the almanac of every day of a span, one row a day, as CSV
// (RFC 4180, the columns of almanac_csv.h) or as JSON Lines, each line the JSON of
// `vedoria-cli almanac --json` for that day. The days stream out as they are reckoned.

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>

#include "almanac/almanac.h"
#include "cli/day.h"

namespace vedoria {

struct AlmanacSpanOptions {
  std::string from, to;                 // "YYYY-MM-DD"
  std::optional<std::string> location;  // a piece of the location line, any case
  bool daylightSaving = false;
  std::optional<std::string> zoneName;  // an IANA zone ("America/New_York") instead of the place's
  std::filesystem::path ini;            // the location file
  std::string language = "mr";          // "hi" or "en": the names of the CSV
  std::string months = "amanta";        // or "purnimanta": whose adhik month the CSV marks
  std::string tradition = "smarta";     // or "vaishnava": whose rules give the festivals
  std::optional<std::string> region = std::nullopt;  // the festivals' region ("tamil"), else the place's own
  bool progress = false;                // a progress line on err (only a terminal asks for it)
};

// The days of a span at one place, checked.
struct AlmanacSpan {
  CivilDate from, to;
  AlmanacPlace place;
  Zone zone;
  long days = 0;  // from .. to, both counted
};

// The span of --from and --to at the place and zone chosen, both of its ends days the almanac
// reckons, or the exit code with the one line on err that says why not.
Checked<AlmanacSpan> CheckAlmanacSpan(const AlmanacSpanOptions& options, std::ostream& err);

enum class AlmanacRangeFormat { Csv, JsonLines };

// Writes the header (CSV) and a row per day. Exit code kExitAnswered; with one line on err and
// nothing on out, kExitBadArgument for a text of the wrong form, a place or zone not found, and
// kExitRefused for a day the almanac does not reckon (ReckonedDay); kExitRefused also when the
// output cannot be written.
int RunAlmanacRange(const AlmanacSpanOptions& options, AlmanacRangeFormat format, std::ostream& out, std::ostream& err);

}  // namespace vedoria

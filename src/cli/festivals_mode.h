// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// vedoria-cli festivals: the festivals and fasts of a span, one line each (date, weekday, name,
// reason), and the answer to "when is Diwali?": with --find and no span, the next day of each
// festival whose name or alias holds the text, from today on.

#include <iosfwd>
#include <optional>
#include <string>

#include "calendar/calendar.h"
#include "cli/options.h"

namespace vedoria {

enum class FestivalsFormat { Text, Csv, Json };

struct FestivalsOptions {
  std::optional<std::string> year;        // "YYYY": the whole year
  std::optional<std::string> from, to;    // "YYYY-MM-DD": a span of days
  std::optional<std::string> find;        // a name or alias, any of the three languages
  PlaceOptions place;                     // its kinds of festival (--only) among them
  std::string language = "mr";
  bool latinDigits = false;
  FestivalsFormat format = FestivalsFormat::Text;
};

// The span: --year's days, else --from to --to, else the year from today on (with --find, the next
// day of each festival that answers it, looked for up to three years ahead, the span of an adhik
// month's returns). Exit code 0 with the list; 1 with one line on err when no festival answers
// --find or the span holds none of the kinds asked, or the almanac cannot reckon a day; 2 for a bad
// argument. JSON is an array of {date, key, names: {mr, hi, en}, category, reason}; CSV has a header.
int RunFestivals(const FestivalsOptions& options, const CivilDate& today, std::ostream& out, std::ostream& err);

}  // namespace vedoria

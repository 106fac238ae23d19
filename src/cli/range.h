// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// vedoria-cli range: the panchang of every day of a span as CSV (RFC 4180) or JSON Lines, and the
// options of a span that `range` and `ics` share, with their checks.

#include <array>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "cli/csv.h"
#include "cli/options.h"
#include "request/span.h"

namespace vedoria {

struct SpanOptions {
  std::string from, to;  // "YYYY-MM-DD"
  PlaceOptions place;    // range reads the location, daylight saving and file; ics all of it
  bool progress = false; // a progress line on err (only a terminal asks for it)
  std::string language = "mr";  // "hi" or "en": the language of the names (ics only)
  bool tithiTimes = false;      // ics: the ekadashi, purnima and amavasya tithis and the sankrantis at
                                // their instants, in place of their all-day events
};

// The span, or the exit code with the one line that says why it cannot be calculated: a date that
// is no YYYY-MM-DD or no day of the calendar, an end before the start, a location that matches
// nothing, or a first or last day that the request refuses (the request's own message). `zone`,
// when given, receives the place's IANA zone ("" for a line without one).
Checked<DaySpan> CheckSpan(const SpanOptions& options, std::ostream& err, std::string* zone = nullptr);

// ForEachDay over the span; with `progress`, a span of more than a year shows on it how far the
// walk has come, the line cleared at the end.
void WalkSpan(const DaySpan& span, const DayVisitor& visit, std::ostream* progress);

// The range columns, in order; they are the CSV header and the JSON Lines keys.
inline constexpr std::array<std::string_view, 13> RangeColumns = {
    "date",     "weekday", "month",     "paksha",     "tithi",   "tithi_end", "nakshatra",
    "yoga",     "sun_rashi", "moon_rashi", "sunrise", "sunset",  "note",
};

// The row of a day: every value as the labels show it, Devanagari as Unicode, without the labels'
// caption words and the blanks that only separate words.
std::array<std::string, 13> RangeRow(const PanchangRequest& request, const PanchangResult& result);

// The row as one JSON object on one line, keyed by RangeColumns: the JSON Lines row of a day and
// the --json answer of the one-day mode.
std::string RangeRowJson(const std::array<std::string, 13>& row);

enum class RangeFormat { Csv, JsonLines };

// Writes the header (CSV) and a row per day. Exit code kExitAnswered; CheckSpan's code with one
// line on err and nothing on out when the span is refused; kExitRefused when the output cannot be
// written.
int RunRange(const SpanOptions& options, RangeFormat format, std::ostream& out, std::ostream& err);

}  // namespace vedoria

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// vedoria-cli ics: an iCalendar file (RFC 5545) of the festival days of a span: an all-day event
// for each day with an auspicious-day note; then, from the almanac's days, an all-day event for
// each festival (purnima and amavasya among them) with its reason as the description, a timed
// event (UTC) from the start to the end of each purnima, amavasya and ekadashi tithi, and one at
// each sankranti (the sun entering a rashi).

#include <cstdint>
#include <ctime>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "cli/range.h"

namespace vedoria {

// A content line as written: folded into lines of at most 75 octets, each continuation starting
// with a blank, never inside a UTF-8 character, every line ending in CRLF.
std::string FoldedLine(std::string_view line);

// A TEXT value with its backslashes, semicolons, commas and line breaks escaped.
std::string IcsText(std::string_view text);

// The stamp of the run: SOURCE_DATE_EPOCH (whole seconds since 1970, up to the end of 9999) when
// it is set, the clock otherwise; nothing when the variable holds anything else.
std::optional<std::time_t> StampTime(const char* sourceDateEpoch, std::time_t now);

// Writes the calendar. Exit code 0; 2 with one line on err and nothing on out when the span or
// the stamp is refused; 1 when the output cannot be written.
int RunIcs(const SpanOptions& options, std::time_t stamp, std::ostream& out, std::ostream& err);

}  // namespace vedoria

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one-day mode of vedoria-cli: the panchang of a date at a stored location, readable or as
// the batch answer.

#include <iosfwd>
#include <optional>
#include <string>

#include "calendar/calendar.h"
#include "cli/options.h"

namespace vedoria {

struct DayOptions {
  std::optional<std::string> date;  // "YYYY-MM-DD"; today when absent
  PlaceOptions place;               // the location, daylight saving and file are read
  bool json = false;
};

// Exit code kExitAnswered, kExitRefused with the calendar's message on err after the program's name and
// the date, as range says it, or kExitBadArgument.
int RunDay(const DayOptions& options, const CivilDate& today, std::ostream& out, std::ostream& err);

}  // namespace vedoria

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The offset of local time from universal time at an instant: the place's fixed zone (with the
// daylight-saving hour when asked), or a named zone of the system's time-zone database.

#include <optional>
#include <string>
#include <string_view>

#include "calendar/calendar.h"

namespace vedoria {

struct ZoneRules;

// "+05:30": an offset from universal time, minutes east, as a sign, two digits of hours and two
// of minutes.
std::string OffsetText(int offsetMinutes);

class Zone {
 public:
  // The fixed offset hours east of Greenwich, one hour more with daylight saving.
  static Zone Fixed(double hours, bool daylightSaving);

  // The IANA zone of that name ("America/New_York") in the operating system's time-zone database
  // (/usr/share/zoneinfo), read from its own file; nothing when the database holds no zone of that
  // exact name or its file cannot be read. Names are case-sensitive, as in the database.
  static std::optional<Zone> Named(std::string_view name);

  // Minutes to add to universal time for the local time at jdUt. A named zone gives the offset in
  // force at that instant: a change takes effect at the instant of the change itself.
  int OffsetMinutesAt(UtInstant jdUt) const;

  // The offset of the zone's standard time around jdUt, minutes east: the smaller of the offsets
  // in force at jdUt and half a year later, as daylight saving moves the clocks ahead for part of
  // the year (Europe/Dublin's winter hour back as well). A fixed zone's offset as it is.
  int StandardOffsetMinutes(UtInstant jdUt) const;

  // The universal time of local midnight that starts a civil day (the Julian Day number of the
  // date's noon, `dayNumber`). Where a named zone's clocks skip midnight, the day starts at the
  // instant of the change; where they pass midnight twice, at the first.
  UtInstant LocalMidnightUt(NoonDayNumber dayNumber) const;

  // "+05:30", or the zone's name ("America/New_York").
  std::string Name() const;

  // Whether the zone is one of the database's, whose offset may change, rather than fixed.
  bool IsNamed() const { return named_ != nullptr; }

 private:
  int fixedMinutes_ = 0;
  const ZoneRules* named_ = nullptr;  // read by Named once, kept as long as the program lives
};

}  // namespace vedoria

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tithi end search as a day on its own asks it: from the longitudes of the date's 0:00 UT.

#include "calendar/calendar.h"
#include "panchang/tithi.h"

namespace vedoria {

inline TithiEnd SearchFromMidnight(const TypedDate& date) {
  return TithiEndSearch(date, TithiLongitudesAt(TypedJulianDay(date)));
}

// The date of a Julian Day at universal time.
inline TypedDate DateOf(double jd) {
  const CivilDateTime date = LocalDateTime(jd, 0, false);
  return {date.year, date.month, date.day};
}

}  // namespace vedoria

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The places of the almanac's fixtures, and the local time of an instant in minutes.

#include <optional>
#include <string>

#include "almanac/almanac.h"
#include "almanac/zone.h"
#include "calendar/calendar.h"

namespace vedoria::fixtures {

inline const AlmanacPlace kNewDelhi{"New Delhi", {28.6139, 77.2090, 0}, 5.5};
inline const AlmanacPlace kPune{"Pune", {18.5204, 73.8567, 0}, 5.5};
inline const AlmanacPlace kNewYork{"New York", {40.7128, -74.0060, 0}, -5};
inline const AlmanacPlace kSydney{"Sydney", {-33.8688, 151.2093, 0}, 10};
// The point for which the US Naval Observatory's "Sun and Moon Data for One Day" gives Tromso.
inline const AlmanacPlace kTromso{"Tromso", {69.5, 19.0, 0}, 1};

// The place's fixed zone, or the named zone of the system's database.
inline Zone ZoneOf(const AlmanacPlace& place, const char* name) {
  if (name == nullptr) return Zone::Fixed(place.zoneHours, false);
  return Zone::Named(name).value_or(Zone::Fixed(place.zoneHours, false));
}

// Minutes of local time since JD 0 of an instant, and of a local date and time.
inline double LocalMinutes(const Instant& instant) { return (instant.jdUt * 1440) + instant.offsetMinutes; }
inline double LocalMinutes(int year, int month, int day, int hour, int minute) {
  return JulianDay({year, month, day}, hour, minute) * 1440;
}

}  // namespace vedoria::fixtures

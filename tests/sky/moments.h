// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Instants of the fixtures: universal time of a civil date, and differences in seconds.

#include <cmath>

#include "calendar/calendar.h"

namespace vedoria::testing {

inline double Ut(int year, int month, int day, int hour = 0, int minute = 0, double second = 0) {
  return JulianDay({year, month, day}, hour, minute, second);
}

inline double SecondsBetween(double jdA, double jdB) { return std::abs(jdA - jdB) * 86400; }

}  // namespace vedoria::testing

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tithi: the moon's elongation from the sun in 30 steps of 12 degrees, and the moment within
// a civil date at which the tithi current at its start gives way.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "calendar/calendar.h"

namespace vedoria {

// Tithi 0..29 (0 = amavasya, 1..14 bright half, 15 = purnima, 16..29 dark half) from the moon's
// and the sun's mean longitudes and their corrections, in the order moon, sun, moon, sun.
// Any elongation is folded into 0..29; one that is not finite gives 0.
double TithiNumber(double moonMean, double sunMean, double moonCorrection, double sunCorrection);

// The tithi at a Julian Day, from the four longitude procedures at that moment.
double TithiAt(double jd);

// The moon's and the sun's mean longitudes and their corrections at one moment, degrees.
struct TithiLongitudes {
  double moonMean = 0, sunMean = 0, moonCorrection = 0, sunCorrection = 0;
};

// The four longitude procedures at jd.
TithiLongitudes TithiLongitudesAt(double jd);

// "ahoratra", all day and night, in Xdvng bytes: the ending time of a tithi that does not give
// way on any searched second of the date.
inline constexpr std::string_view AhoratraWord = "Ah:\xF0ra*:";

// The outcome of searching a date, in universal time, for the end of the tithi of its 0:00.
struct TithiEnd {
  int lastSecond = 86399;  // seconds after 0:00 UT: the last tested second still in that tithi
  bool ends = false;       // false when no tested second of the date (up to 23:59:59) differs
};

// The longitudes at six midnights in a row, 0:00 UT of the date two days before it to three days
// after it (TithiLongitudesAt(JD0 + i - 2)); a span of days computes each midnight once.
using MidnightLongitudes = std::array<TithiLongitudes, 6>;
inline constexpr std::size_t kMidnightOfTheDate = 2;

// When the tithi of the date's 0:00 UT ends: the first changed second homed in on from a
// predicted crossing, then with secant steps, from the longitudes that the caller holds for 0:00
// UT of the date (TithiLongitudesAt(TypedJulianDay(date))). Without `midnights` the first prediction
// comes from an estimate of the elongation (about three moments computed); with the six
// midnights around the date, from a polynomial through their elongations, which on most days
// leaves little more than the changed second and the one before it to test.
TithiEnd TithiEndSearch(const TypedDate& date, const TithiLongitudes& atMidnight,
                        const MidnightLongitudes* midnights = nullptr);

// The coarse-to-fine scan that the search answers like: hours 0..23, then the minutes of the
// last hour still in the tithi, then the seconds of its last such minute, stopping at the first
// moment whose tithi differs from that of 0:00. At most 24 + 59 + 59 = 142 moments.
TithiEnd TithiEndScan(const TypedDate& date);

// Test seam: while set, each moment at which the search or the scan computes the tithi adds one
// to *counter, the 0:00 whose longitudes the caller gave among them. nullptr (the default)
// counts nothing.
void SetTithiMomentCounter(long* counter);

// "hhHmmHss" of the searched moment shifted by the zone (hours east, no daylight hour), on
// whole seconds; AhoratraWord when the tithi does not end on the date.
std::string TithiEndText(const TithiEnd& end, double timeZone);

}  // namespace vedoria

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Nakshatra, yoga and rashi indices, and the sun's ingress into a new rashi within a month.

#include <optional>
#include <string>

#include "calendar/calendar.h"

namespace vedoria {

// The sun's sidereal longitude: (MeanSolarLongitude + SolarLongitudeCorrection) - Ayanamsh, at jd,
// not reduced.
double SiderealSolarLongitude(double jd);

double NaxatraNumber(double siderealMoon);        // 0..26
double ChandraRaashiNumber(double siderealMoon);  // 0..11
double YogaNumber(double reducedSum);             // 0..26
// RaasNumber keeps its established name ("raas", a rashi): the sun's sidereal rashi at jd, 0..11;
// the second argument plays no part.
double RaasNumber(double jd, double unused);

// The sun's rashi 0..11 at a sidereal longitude: the 30-degree quotient folded by floor-modulo,
// so that a longitude below 0 is Mina and one of 360 or more is Mesha.
int SolarRaashiIndex(double siderealLongitude);

// The ingress text of an ingress into `rashi` at the moment jd, in local time: the day and the
// hour 7..30 of the moment rounded to a whole minute, where 24..30 are the small hours after the
// day named (5:26:54 AM of the 14th is day 13, 29H27).
std::string IngressText(double jd, double timeZone, bool daylightSaving, int rashi);

// The sun's entry into a rashi, found between two midnights of a month.
struct SolarIngress {
  int day = 0;    // the day of the month whose 0:00 UT first shows the new rashi
  int rashi = 0;  // the rashi entered, 0..11
  double jd = 0;  // the crossing, interpolated linearly between the two midnights
};

// The first day from `from` to the end of its month whose folded rashi at 0:00 UT differs from
// that of the midnight before it; nothing when every such day keeps the rashi.
std::optional<SolarIngress> FindSolarIngress(const TypedDate& from);

// SolarRaasIngress keeps its established name: the text of the sun's ingress into a rashi within
// the month of `date` (its day plays no part), in Xdvng bytes, or "" when it enters none.
std::string SolarRaasIngress(const TypedDate& date, double timeZone, bool daylightSaving);

}  // namespace vedoria

#pragma once
// Nakshatra, yoga and rashi indices, and the sun's ingress into a new rashi within a month.

#include <string>

namespace vedoria {

// The sun's sidereal longitude: (MeanSolarLongitude + SolarLongitudeCorrection) - Ayanamsh, at jd,
// not reduced.
double SiderealSolarLongitude(double jd);

double NaxatraNumber(double siderealMoon);        // 0..26
double ChandraRaashiNumber(double siderealMoon);  // 0..11
double YogaNumber(double reducedSum);             // 0..26
double RaasNumber(double jd, double unused);      // the sun's rashi, 0..11

// The sun's rashi 0..11 at a sidereal longitude: the 30-degree quotient folded by floor-modulo,
// so that a longitude below 0 is Mina and one of 360 or more is Mesha.
int SolarRaashiIndex(double siderealLongitude);

// The ingress text of an ingress into `rashi` at the moment jd, in local time: the day and the
// hour 7..30 of the moment rounded to a whole minute, where 24..30 are the small hours after the
// day named (5:26:54 AM of the 14th is day 13, 29H27).
std::string IngressText(double jd, double timeZone, bool daylightSaving, int rashi);

// The ingress text of the month (Xdvng bytes), or "" when the sun enters no rashi in it.
std::string SolarRaasIngress(double year, int monthIndex, double timeZone, bool daylightSaving);

}  // namespace vedoria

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

// The ingress text of the month (Xdvng bytes), or "" when the sun enters no rashi in it.
std::string SolarRaasIngress(double year, int monthIndex, double timeZone, bool daylightSaving);

}  // namespace vedoria

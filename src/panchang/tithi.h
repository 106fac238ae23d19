#pragma once
// The tithi: the moon's elongation from the sun in 30 steps of 12 degrees, and the moment within
// a civil date at which the tithi current at its start gives way.

#include <string>

namespace vedoria {

// Tithi 0..29 (0 = amavasya, 1..14 bright half, 15 = purnima, 16..29 dark half) from the moon's
// and the sun's mean longitudes and their corrections, in the order moon, sun, moon, sun.
double TithiNumber(double moonMean, double sunMean, double moonCorrection, double sunCorrection);

// The tithi at a Julian Day, from the four longitude procedures at that moment.
double TithiAt(double jd);

// The searched end of the tithi of 0:00 UT of the date, shifted by the zone (no daylight hour),
// as "hhHmmHss"; or the stored word for "all day and night" when the tithi does not change.
std::string TithiEndingTime(double year, int month, int day, double timeZone);

}  // namespace vedoria

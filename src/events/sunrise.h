#pragma once
// Sunrise and sunset of the Almanac for Computers (Nautical Almanac Office, 1990).

#include <string>

namespace vedoria {

// The date text of the event at local time (zone plus the daylight hour), or the date text of the
// requested date followed by " none (polar night)" or " none (midnight sun)".
std::string SunRiseSetTime(int month, double year, int day, double latitude, double longitude,
                           bool rise, double timeZone, bool daylightSaving);

}  // namespace vedoria

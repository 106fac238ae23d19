// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The location line: one value of the location file, in fixed columns. Columns 1..31 hold the
// description (city, state, country) padded with blanks, column 31 always a blank; columns 32..56
// the latitude, longitude and time zone, ASCII, e.g.
//   "Pune, Maharashtra, India       18 N 31  073 E 52  +05:30"
// A line is read by position from its end, so a longer description shifts nothing; the whole line
// must fit the kIniValueBytes (79) bytes that a read of the file keeps.

#include <optional>
#include <string>
#include <string_view>

namespace vedoria {

// The fields of a line as they are read: texts as the window shows them, and their values.
struct LocationEntry {
  std::string LatitudeText;   // "18 N 31 "
  std::string LongitudeText;  // "073 E 52"
  std::string TimeZoneText;   // " +05:30"
  double Latitude = 0;   // degrees, north positive
  double Longitude = 0;  // degrees, east positive
  double TimeZone = 0;   // hours ahead of universal time
};

// The fields of the last 26 characters of the line, read by position: latitude degrees and
// minutes, "N" or "S", longitude degrees and minutes, "E" or "W", and the zone "+05:30" (minutes
// :00, :15, :30 and :45 read as a fraction of the hour, any others not at all). Any text reads as
// something; missing fields read as 0.
LocationEntry ParseLocationLine(std::string_view line);

// Why a parsed line does not fit the file's layout, the first failure in this order deciding:
//   LatitudeText   "18 N 31 ": two digits, a blank, N or S, a blank, two digits, a blank;
//                  degrees 0 to 90, minutes 0 to 59, minutes 00 at 90 degrees;
//   LongitudeText  "073 E 51": three digits, a blank, E or W, a blank, two digits;
//                  degrees 0 to 180, minutes 0 to 59, minutes 00 at 180 degrees;
//   TimeZoneText   " +05:30": a blank, + or -, two digits, ":", two digits; minutes 00, 15, 30
//                  or 45; from -12:00 to +14:00.
// Nothing when all three fit.
std::optional<std::string> LocationLayoutRefusal(const LocationEntry& entry);

// The description of a line: everything before its last 26 characters, without the blanks that
// pad it at its end ("Pune, Maharashtra, India"), nor the opening quote of a value in the file
// whose closing one is missing.
std::string LocationDescription(std::string_view line);

// What a new line is made of: the three texts as UTF-8 and the text of each field's choice.
struct LocationInput {
  std::string city;
  std::string state;
  std::string country;
  std::string latDegrees;
  std::string latMinutes;
  std::string northSouth;
  std::string longDegrees;
  std::string longMinutes;
  std::string eastWest;
  std::string zoneHours;
  std::string zoneMinutes;
};

// The line: "city, state, country " padded with blanks to 31 characters (code points; control
// characters become blanks), then latitude, longitude and time zone in their columns, numbers
// zero-padded and the zone's hours signed. Nothing when the description is longer than 31
// characters or the line would not fit the kIniValueBytes bytes of a value.
std::optional<std::string> ComposeLocationLine(const LocationInput& input);

// A place known by its names, coordinates and standard offset, as a gazetteer gives it.
struct NamedPlace {
  std::string city, state, country;  // UTF-8
  std::string countryCode;           // "IN": stands for the country when the description is too long
  double latitude = 0;               // degrees, north positive
  double longitude = 0;              // degrees, east positive
  int zoneMinutes = 0;               // the standard time's minutes ahead of universal time
};

// The fields of a new line for the place: latitude and longitude rounded to whole minutes of arc,
// the offset as signed hours and minutes ("-3" and "30" for -03:30). The names as given when the
// description fits the line; else the country's code for the country, then the state shortened,
// and last the city, a word at a time (a single word a character at a time) until it fits.
LocationInput LocationInputOf(const NamedPlace& place);

}  // namespace vedoria

// SPDX-License-Identifier: GPL-3.0-or-later
#include "location/location_line.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <cstddef>
#include <optional>

#include "calendar/text.h"
#include "location/ini.h"

namespace vedoria {
namespace {

constexpr std::size_t kDescriptionChars = 31;  // columns 1..31; column 31 is always a blank
constexpr std::size_t kCoordinateBytes = 25;   // columns 32..56, ASCII
constexpr std::size_t kFieldChars = 26;        // the blank of column 31 and the coordinates

// The first `count` characters of a text, the whole text when it is shorter.
std::string_view FirstCharacters(std::string_view text, std::size_t count) {
  return text.substr(0, count);
}

// The last `count` characters of a text, the whole text when it is shorter.
std::string_view LastCharacters(std::string_view text, std::size_t count) {
  return text.size() <= count ? text : text.substr(text.size() - count);
}

bool EndsWith(std::string_view text, std::string_view ending) {
  return text.size() >= ending.size() && text.substr(text.size() - ending.size()) == ending;
}

// A time zone written with minutes ":30", ":00", ":45" or ":15" is rewritten as hours with a
// decimal fraction, so that the leading number reads it whole. Any other minutes stay, and the
// leading number then stops at the colon (whole hours).
std::string DecimalTimeZone(std::string_view t) {
  struct Minutes {
    std::string_view written, fraction;
  };
  static constexpr std::array<Minutes, 4> kMinutes = {{
      {":30", ".50"}, {":00", ".00"}, {":45", ".75"}, {":15", ".25"},
  }};
  for (const Minutes& minutes : kMinutes) {
    if (EndsWith(t, minutes.written)) return std::string(FirstCharacters(t, 23)) + std::string(minutes.fraction);
  }
  return std::string(t);
}

// Degrees in the first 4 characters of the field, minutes in its last 3.
double DegreesAndMinutes(std::string_view field) {
  return LeadingNumber(FirstCharacters(field, 4)) + LeadingNumber(LastCharacters(field, 3)) / 60;
}

bool CharacterIs(std::string_view text, std::size_t position, char letter) {
  return position < text.size() && text[position] == letter;
}

// A location line is one line of the file: control characters (a pasted tab or line break)
// become blanks.
std::string OneLine(std::string text) {
  std::replace_if(
      text.begin(), text.end(),
      [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == '\x7f'; }, ' ');
  return text;
}

// "+" before a zone of 0 or more, then a sign and one digit become a sign and two: 5 -> +05,
// -5 -> -05, 0 -> +00; -12, +10 and +14 stay.
std::string ZoneHoursText(std::string hours) {
  if (LeadingNumber(hours) >= 0) hours.insert(hours.begin(), '+');
  if (hours.size() == 2) hours.insert(hours.begin() + 1, '0');
  return hours;
}

// The number written in `count` ASCII digits at text[at..]; nothing when one of them is no digit.
std::optional<int> DigitsAt(std::string_view text, std::size_t at, std::size_t count) {
  int value = 0;
  for (const char c : text.substr(at, count)) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

// "<degrees> <letter> <minutes>": `digits` digits of degrees 0..maxDegrees, one of `letters`, two
// digits of minutes 0..59, and minutes 00 at maxDegrees.
bool IsAngle(std::string_view text, std::size_t digits, std::string_view letters, int maxDegrees) {
  if (text.size() != digits + 5 || text[digits] != ' ' || text[digits + 2] != ' ' ||
      letters.find(text[digits + 1]) == std::string_view::npos) {
    return false;
  }
  const std::optional<int> degrees = DigitsAt(text, 0, digits);
  const std::optional<int> minutes = DigitsAt(text, digits + 3, 2);
  return degrees && minutes && *degrees <= maxDegrees && *minutes <= 59 && (*degrees < maxDegrees || *minutes == 0);
}

bool FitsLatitude(std::string_view text) {  // "18 N 31 "
  return text.size() == 8 && text.back() == ' ' && IsAngle(text.substr(0, 7), 2, "NS", 90);
}

bool FitsLongitude(std::string_view text) { return IsAngle(text, 3, "EW", 180); }  // "073 E 51"

bool FitsTimeZone(std::string_view text) {  // " +05:30"
  if (text.size() != 7 || text[0] != ' ' || (text[1] != '+' && text[1] != '-') || text[4] != ':') return false;
  const std::optional<int> hours = DigitsAt(text, 2, 2);
  const std::optional<int> minutes = DigitsAt(text, 5, 2);
  if (!hours || !minutes || (*minutes != 0 && *minutes != 15 && *minutes != 30 && *minutes != 45)) return false;
  const int offset = (text[1] == '-' ? -1 : 1) * (*hours * 60 + *minutes);  // minutes ahead of UT
  return offset >= -12 * 60 && offset <= 14 * 60;
}

struct LayoutRule {
  std::string LocationEntry::*text;
  bool (*fits)(std::string_view);
  std::string_view message;
};

// In the order they are checked.
constexpr std::array<LayoutRule, 3> kLayoutRules = {{
    {&LocationEntry::LatitudeText, &FitsLatitude,
     "The location's latitude is not in the form 18 N 31 (degrees 0 to 90, minutes 0 to 59)."},
    {&LocationEntry::LongitudeText, &FitsLongitude,
     "The location's longitude is not in the form 073 E 51 (degrees 0 to 180, minutes 0 to 59)."},
    {&LocationEntry::TimeZoneText, &FitsTimeZone,
     "The location's time zone is not in the form +05:30 (hours -12 to +14, minutes 00, 15, 30 or 45)."},
}};

}  // namespace

std::optional<std::string> LocationLayoutRefusal(const LocationEntry& entry) {
  for (const LayoutRule& rule : kLayoutRules) {
    if (!rule.fits(entry.*rule.text)) return std::string(rule.message);
  }
  return std::nullopt;
}

LocationEntry ParseLocationLine(std::string_view line) {
  LocationEntry entry;
  std::string t(LastCharacters(line, kFieldChars));  // columns 31 to 56 of a line in the file's layout
  entry.TimeZoneText = LastCharacters(t, 7);
  t = DecimalTimeZone(t);
  entry.TimeZone = LeadingNumber(LastCharacters(t, 7));
  // Drops the blank before the latitude; works on positions, so a short t keeps its blanks.
  for (std::size_t n = kFieldChars; n > 21; --n) {
    if (!t.empty() && t.front() == ' ') t = LastCharacters(t, n - 1);
  }
  entry.LatitudeText = FirstCharacters(t, 8);
  entry.LongitudeText = t.size() > 9 ? t.substr(9, 8) : std::string();
  entry.Latitude = DegreesAndMinutes(entry.LatitudeText);
  if (CharacterIs(entry.LatitudeText, 3, 'S')) entry.Latitude = -entry.Latitude;
  entry.Longitude = DegreesAndMinutes(entry.LongitudeText);
  if (CharacterIs(entry.LongitudeText, 4, 'W')) entry.Longitude = -entry.Longitude;
  return entry;
}

std::string LocationDescription(std::string_view line) {
  std::string_view description = TrimmedRight(line.substr(0, line.size() > kFieldChars ? line.size() - kFieldChars : 0));
  // A value whose closing quote is missing keeps its opening one when the file is read; it is no
  // letter of the place's name.
  if (!description.empty() && description.front() == '"') description.remove_prefix(1);
  return std::string(description);
}

std::optional<std::string> ComposeLocationLine(const LocationInput& input) {
  std::string description =
      OneLine(input.city) + ", " + OneLine(input.state) + ", " + OneLine(input.country) + " ";
  const std::size_t characters = Utf8CharacterCount(description);
  if (characters > kDescriptionChars) return std::nullopt;
  description.append(kDescriptionChars - characters, ' ');
  // Letters beyond ASCII take more than one byte each; a line longer than a value of the file can
  // hold would be read back cut, coordinates and all.
  if (description.size() + kCoordinateBytes > kIniValueBytes) return std::nullopt;

  return description + PaddedLeft(input.latDegrees, 2, '0') + " " + input.northSouth + " " +
         PaddedLeft(input.latMinutes, 2, '0') + "  " + PaddedLeft(input.longDegrees, 3, '0') + " " +
         input.eastWest + " " + PaddedLeft(input.longMinutes, 2, '0') + "  " +
         ZoneHoursText(input.zoneHours) + ":" + PaddedLeft(input.zoneMinutes, 2, '0');
}

}  // namespace vedoria

namespace vedoria {
namespace {

// Degrees and minutes of arc of an angle's size, rounded to the nearest minute.
std::pair<int, int> WholeMinutes(double degrees) {
  const long long minutes = std::llround(std::fabs(degrees) * 60);
  return {static_cast<int>(minutes / 60), static_cast<int>(minutes % 60)};
}

// The text without its last word ("Newfoundland and Labrador" -> "Newfoundland and"), or of one
// word without its last character (a whole UTF-8 character).
std::string Shortened(std::string text) {
  if (const std::size_t blank = text.rfind(' '); blank != std::string::npos) {
    return std::string(TrimmedRight(std::string_view(text).substr(0, blank)));
  }
  while (!text.empty() && IsUtf8Continuation(text.back())) text.pop_back();
  if (!text.empty()) text.pop_back();
  return text;
}

}  // namespace

LocationInput LocationInputOf(const NamedPlace& place) {
  const auto [latDegrees, latMinutes] = WholeMinutes(place.latitude);
  const auto [longDegrees, longMinutes] = WholeMinutes(place.longitude);
  const int zoneHours = place.zoneMinutes / 60;  // toward zero: -210 minutes are -3 h and 30 min
  LocationInput input{place.city,
                      place.state,
                      place.country,
                      std::to_string(latDegrees),
                      std::to_string(latMinutes),
                      place.latitude < 0 ? "S" : "N",
                      std::to_string(longDegrees),
                      std::to_string(longMinutes),
                      place.longitude < 0 ? "W" : "E",
                      std::to_string(zoneHours),
                      std::to_string(std::abs(place.zoneMinutes % 60))};
  if (!ComposeLocationLine(input) && !place.countryCode.empty()) input.country = place.countryCode;
  while (!ComposeLocationLine(input) && !input.state.empty()) input.state = Shortened(input.state);
  while (!ComposeLocationLine(input) && !input.city.empty()) input.city = Shortened(input.city);
  return input;
}

}  // namespace vedoria

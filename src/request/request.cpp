#include "request/request.h"

#include <array>
#include <string>

#include "calendar/calendar.h"
#include "calendar/text.h"
#include "location/location_file.h"
#include "request/month_context.h"

namespace vedoria {
namespace {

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

// The checks of the selection, before the location is read. A month or day text with a position
// outside its list cannot come from the lists; it is refused rather than used as an index.
std::optional<std::string> SelectionRefusal(const PanchangRequest& request) {
  if (request.MonthText.empty()) return "You must select a Month";
  if (request.MonthIndex < 0 || request.MonthIndex > 11) return "The selected month is not one of January to December";
  if (request.DayText.empty()) return "You must select a Date";
  if (request.DayIndex < 0 || request.DayIndex > 30) return "The selected day is not one of 1 to 31";
  if (request.YearText.empty()) return "You must Type an Year";
  return std::nullopt;
}

// The checks of the date, after the location is read; the first that fails decides.
std::optional<std::string> DateRefusal(const PanchangRequest& request, double year) {
  const double days = DaysOfMonth(request.MonthIndex, year);
  if (LeadingNumber(request.DayText) > days) return "Invalid date. Select a date after Sept. 30, 1582";
  if (year < 1582) return "Invalid Year. Must be 1582 or above.";
  // The Kali Yugabda date, 3102 years on, is the furthest any stage reaches; beyond the year 9999
  // the date texts no longer hold four-digit years.
  if (year > 9999) return "Invalid Year. Must be 9999 or below.";
  if (year == 1582 && request.MonthIndex < 9) return "Invalid date. Select a date after Sept. 30, 1582";
  return std::nullopt;
}

}  // namespace

LocationEntry ParseLocationLine(std::string_view line) {
  LocationEntry entry;
  std::string t(LastCharacters(line, 26));  // columns 31 to 56 of a line in the file's layout
  entry.TimeZoneText = LastCharacters(t, 7);
  t = DecimalTimeZone(t);
  entry.TimeZone = LeadingNumber(LastCharacters(t, 7));
  // Drops the blank before the latitude; works on positions, so a short t keeps its blanks.
  for (std::size_t n = 26; n > 21; --n) {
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

PanchangOutcome CalculatePanchang(const PanchangRequest& request, LocationEntry& location,
                                  const std::filesystem::path& locationFile) {
  PanchangOutcome outcome;
  outcome.message = SelectionRefusal(request);
  if (outcome.message) return outcome;
  if (request.LocationLine.size() > 2) {
    location = ParseLocationLine(request.LocationLine);
    outcome.locationParsed = true;
  }

  const double year = LeadingNumber(request.YearText);
  outcome.message = DateRefusal(request, year);
  if (outcome.message) return outcome;

  const MonthContext month = MonthContextOf(year, request.MonthIndex, location, request.DaylightSaving);
  outcome.result = CalculateDay(month, request.DayIndex + 1, [&](std::string_view key) {
    return ReadAuspiciousNote(locationFile, key);
  });
  return outcome;
}

}  // namespace vedoria

#include "request/request.h"

#include <array>
#include <string>

#include "calendar/calendar.h"
#include "calendar/text.h"
#include "ephemeris/angles.h"
#include "ephemeris/moon.h"
#include "ephemeris/sun.h"
#include "events/phases.h"
#include "events/sunrise.h"
#include "location/location_file.h"
#include "panchang/eras.h"
#include "panchang/maas.h"
#include "panchang/names.h"
#include "panchang/tithi.h"
#include "panchang/zodiac.h"

namespace vedoria {
namespace {

// The Kali Yugabda date lies this many days after the selected date.
constexpr double kKaliYugaShift = 1132959;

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

// The year of a date text: after the second "/" up to the first blank.
std::string YearOfDateText(std::string_view dateText) {
  const std::size_t first = dateText.find('/');
  if (first == std::string_view::npos) return {};
  const std::size_t second = dateText.find('/', first + 1);
  if (second == std::string_view::npos) return {};
  const std::string_view rest = dateText.substr(second + 1);
  return std::string(rest.substr(0, rest.find(' ')));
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

// Stages 1 to 3: the calendar values of the day.
void CalendarStages(PanchangResult& result, double year, int month, int day) {
  result.YearDay = DayOfYear(month, day, year);
  result.JD0 = JulianDay(year, month, day, 0, 0, 0);
  result.Weekday = WeekdayNumber(result.JD0);
}

// Stage 4: sunrise and sunset at the location, in local time.
void SunStage(PanchangResult& result, const LocationEntry& location, double year, int month, int day,
              bool daylightSaving) {
  result.SunriseText = SunRiseSetTime(month, year, day, location.Latitude, location.Longitude, true,
                                      location.TimeZone, daylightSaving);
  result.SunsetText = SunRiseSetTime(month, year, day, location.Latitude, location.Longitude, false,
                                     location.TimeZone, daylightSaving);
}

// Stage 5: every position of the day is taken at 0 h universal time, whatever the zone.
void LongitudeStage(PanchangResult& result) {
  result.LunarMeanLongitude = MeanLunarLongitude(result.JD0);
  result.SolarMeanLongitude = MeanSolarLongitude(result.JD0);
  result.SolarCorrection = SolarLongitudeCorrection(result.JD0);
  result.LunarCorrection = LunarLongitudeCorrection(result.JD0);
}

// Stages 6 and 7: the tithi of 0 h universal time and the local time at which it ends.
void TithiStage(PanchangResult& result, const LocationEntry& location, double year, int month, int day) {
  result.Tithi = FoldedIndex(TithiNumber(result.LunarMeanLongitude, result.SolarMeanLongitude,
                                         result.LunarCorrection, result.SolarCorrection),
                             30);
  result.TithiEndText = TithiEndingTime(year, month, day, location.TimeZone);
}

// Stages 8 and 9: the sun's rashi at 0 h universal time and its ingress within the month.
void SolarRashiStage(PanchangResult& result, const LocationEntry& location, double year, int monthIndex,
                     bool daylightSaving) {
  result.SuryaRaashi = FoldedIndex(RaasNumber(result.JD0, 0), 12);
  result.IngressText = SolarRaasIngress(year, monthIndex, location.TimeZone, daylightSaving);
}

// Stage 10: the lunar month of the day and whether it is adhik or nija.
void MaasStage(PanchangResult& result) {
  const Maas maas = MaasNumber(result.JD0, result.Tithi);
  result.Maas = maas.month;
  result.MaasKind = maas.kind;
}

// Stage 11: the eras of the mean reckoning.
void EraStage(PanchangResult& result) {
  result.Shake = ShalivahanShake(result.JD0);
  result.Samvatsara = SamvatsaraNumber(result.Shake);
  result.VikramSamvat = Vikram_Samvat(result.JD0);
}

// Stage 12: the year of the local date 1132959 days after the selected one.
void KaliYugabdaStage(PanchangResult& result, const LocationEntry& location, bool daylightSaving) {
  result.KaliYugabda =
      YearOfDateText(CalendarDate(result.JD0 + kKaliYugaShift, location.TimeZone, daylightSaving));
}

// Stages 15 to 17: nakshatra, yoga and the moon's rashi from the sidereal longitudes. The moon's
// is passed unreduced; the yoga adds the two sidereal longitudes, each less the ayanamsha.
void SiderealStages(PanchangResult& result) {
  const double siderealMoon = (result.LunarMeanLongitude + result.LunarCorrection) - result.Ayanamsha;
  const double siderealSun = (result.SolarMeanLongitude + result.SolarCorrection) - result.Ayanamsha;
  result.Naxatra = FoldedIndex(NaxatraNumber(siderealMoon), 27);
  result.Yoga = FoldedIndex(YogaNumber(Reducer(siderealMoon + siderealSun)), 27);
  result.ChandraRaashi = FoldedIndex(ChandraRaashiNumber(siderealMoon), 12);
}

// Stage 18: the four phases of the lunation around the middle of the month, all of lunation k,
// in the order new, full, first quarter, last quarter.
void MoonPhaseStage(PanchangResult& result, const LocationEntry& location, double year, int month,
                    bool daylightSaving) {
  const double k = LunationOfMonth(month, year);
  result.LunationNumber = k;
  result.NewMoon = MoonPhaseDate(0, k, location.TimeZone, daylightSaving);
  result.FullMoon = MoonPhaseDate(2, k, location.TimeZone, daylightSaving);
  result.FirstQuarter = MoonPhaseDate(1, k, location.TimeZone, daylightSaving);
  result.LastQuarter = MoonPhaseDate(3, k, location.TimeZone, daylightSaving);
}

// A number 0..99 in two digits, "0" in front of a single one.
std::string TwoDigitText(int value) {
  std::string text = DecimalText(value);
  return text.size() == 1 ? "0" + text : text;
}

// Stage 13: the note stored under the lunar month and the tithi (0..29, not folded to a half
// month): Ashvin purnima is 0615. The kind of the month plays no part.
void AuspiciousNoteStage(PanchangResult& result, const std::filesystem::path& locationFile) {
  result.AuspiciousNote = ReadAuspiciousNote(locationFile, TwoDigitText(result.Maas) + TwoDigitText(result.Tithi));
}

// Stage 19: the values the month grid is filled from.
void MonthGridStage(PanchangResult& result, double year, int monthIndex, int month) {
  result.MonthDays = DaysOfMonth(monthIndex, year);
  result.FirstWeekday = WeekdayNumber(JulianDay(year, month, 1, 0, 0, 0));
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

  const int monthIndex = request.MonthIndex;
  const int month = monthIndex + 1;
  const int day = request.DayIndex + 1;
  PanchangResult& result = outcome.result;
  const bool dst = request.DaylightSaving;
  CalendarStages(result, year, month, day);
  SunStage(result, location, year, month, day, dst);
  LongitudeStage(result);
  TithiStage(result, location, year, month, day);
  SolarRashiStage(result, location, year, monthIndex, dst);
  MaasStage(result);
  EraStage(result);
  KaliYugabdaStage(result, location, dst);
  AuspiciousNoteStage(result, locationFile);
  result.Ayanamsha = Ayanamsh(result.JD0);
  SiderealStages(result);
  MoonPhaseStage(result, location, year, month, dst);
  MonthGridStage(result, year, monthIndex, month);
  return outcome;
}

}  // namespace vedoria

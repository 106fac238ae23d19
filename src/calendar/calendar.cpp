// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/calendar.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdio>

#include "calendar/text.h"

namespace vedoria {
namespace {

// Month lengths of a common year, January first.
constexpr std::array<int, 12> kMonthLengths = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

constexpr std::array<std::string_view, 12> kMonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December",
};

// Remainder of a whole-valued double, with the sign of the dividend (as the Mod of the year).
bool DividesEvenly(double wholeYear, double divisor) { return std::fmod(wholeYear, divisor) == 0; }

}  // namespace

bool IsLeapYear(double year) {
  if (!std::isfinite(year)) return false;
  const double whole = std::nearbyint(year);
  if (DividesEvenly(whole, 100)) return DividesEvenly(whole, 400);
  return DividesEvenly(whole, 4);
}

int DaysInMonth(int year, int month) { return DaysOfMonth(month - 1, year); }

int DaysOfMonth(int monthIndex, double year) {
  if (monthIndex < 0 || monthIndex > 11) return 0;
  if (monthIndex == 1 && IsLeapYear(year)) return 29;
  return kMonthLengths[static_cast<std::size_t>(monthIndex)];
}

std::string_view MonthName(int month) { return kMonthNames[static_cast<std::size_t>(month - 1)]; }

double DayOfYear(const CivilDate& date) {
  const double k = IsLeapYear(date.year) ? 1 : 2;
  return std::floor(275.0 * date.month / 9.0) - k * std::floor((date.month + 9) / 12.0) + date.day - 30;
}

int WeekdayNumber(double jd) {
  const double whole = std::nearbyint(jd + 1.5);
  if (!std::isfinite(whole)) return 0;
  double weekday = std::fmod(whole, 7.0);  // -6..6
  if (weekday < 0) weekday += 7;
  return static_cast<int>(weekday);
}

CivilDate WholeYearDate(const TypedDate& date) {
  return {static_cast<int>(std::nearbyint(date.year)), date.month, date.day};
}

double JulianDay(const CivilDate& date, double hour, double minute, double second) {
  return TypedJulianDay({static_cast<double>(date.year), date.month, date.day}, hour, minute, second);
}

double TypedJulianDay(const TypedDate& date, double hour, double minute, double second) {
  double y = date.year;
  double m = date.month;
  if (m < 3) {  // January and February count as months 13 and 14 of the year before
    m += 12;
    y -= 1;
  }
  const double a = std::floor(y / 100);  // century
  const double b = 2 - a + std::floor(a / 4);  // Gregorian correction, always applied
  const double fraction =
      (std::nearbyint(hour) * 3600 + std::nearbyint(minute) * 60 + std::nearbyint(second)) / 86400;
  return std::floor(365.25 * (y + 4716)) + std::floor(30.6001 * (m + 1)) + date.day + fraction + b - 1524.5;
}

double DynamicTime(double jd) { return (jd - 2451545) / 36525; }

namespace {

// The civil date of a day number Z (the Julian Day of noon), Julian calendar before Z = 2299161.
CivilDateTime CivilDateOfDayNumber(double z) {
  const double alpha = std::floor((z - 1867216.25) / 36524.25);
  const double a = z < 2299161 ? z : z + 1 + alpha - std::floor(alpha / 4);
  const double b = a + 1524;
  const double c = std::floor((b - 122.1) / 365.25);
  const double d = std::floor(365.25 * c);
  const double e = std::floor((b - d) / 30.6001);  // 4..15
  CivilDateTime date;
  const double day = b - d - std::floor(30.6001 * e);
  const double month = e < 14 ? e - 1 : e - 13;
  // Outside the finite range the arithmetic above says nothing; keep the fields in range.
  if (!(day >= 1 && day <= 31 && month >= 1 && month <= 12)) return date;
  date.day = static_cast<int>(day);
  date.month = static_cast<int>(month);
  date.year = date.month > 2 ? c - 4716 : c - 4715;
  return date;
}

}  // namespace

CivilDateTime LocalDateTime(double jd, double timeZone, bool daylightSaving) {
  double j = jd + 0.5 + timeZone / 24;
  if (daylightSaving) j = j + 1.0 / 24;
  if (!std::isfinite(j)) return {};
  const double z = std::floor(j);
  const double f = j - z;  // fraction of the local day, 0 <= f < 1
  const double seconds = std::nearbyint(f * 86400);  // 0..86400
  if (seconds >= 86400) {  // rounds up to midnight: the next date, written with its time
    CivilDateTime next = CivilDateOfDayNumber(z + 1);
    next.hasTime = true;
    return next;
  }
  CivilDateTime when = CivilDateOfDayNumber(z);
  when.secondOfDay = static_cast<int>(seconds);
  when.hasTime = f != 0;
  return when;
}

// The whole years below 1e15 that every date has are written as integers; anything else
// (fractions, -0, huge or not finite) goes through the formatter.
namespace {

// PaddedYearText, appended.
void AppendPaddedYear(std::string& text, double year) {
  constexpr double kWholeLimit = 1e15;
  if (std::abs(year) < kWholeLimit && year == std::floor(year) && !(year == 0 && std::signbit(year))) {
    AppendZeroPadded(text, static_cast<long long>(year), 4);
    return;
  }
  char formatted[400];  // DBL_MAX has 309 digits
  std::snprintf(formatted, sizeof formatted, "%04.0f", year);
  text.append(formatted);
}

}  // namespace

std::string PaddedYearText(double year) {
  std::string text;
  AppendPaddedYear(text, year);
  return text;
}

std::string IsoDateText(const CivilDate& date) {
  std::string text = PaddedYearText(date.year);
  text.push_back('-');
  AppendZeroPadded(text, date.month, 2);
  text.push_back('-');
  AppendZeroPadded(text, date.day, 2);
  return text;
}

std::string DateText(const CivilDateTime& when) {
  std::string text;
  text.reserve(32);
  AppendZeroPadded(text, when.month, 1);
  text.push_back('/');
  AppendZeroPadded(text, when.day, 1);
  text.push_back('/');
  AppendPaddedYear(text, when.year);
  if (when.hasTime) {
    const int hour = when.secondOfDay / 3600;  // 0..23
    const int minute = when.secondOfDay / 60 % 60;
    const int second = when.secondOfDay % 60;
    const int hour12 = hour % 12 == 0 ? 12 : hour % 12;
    text.push_back(' ');
    AppendZeroPadded(text, hour12, 1);
    text.push_back(':');
    AppendZeroPadded(text, minute, 2);
    text.push_back(':');
    AppendZeroPadded(text, second, 2);
    text.append(hour < 12 ? " AM" : " PM");
  }
  // The text has always been held to 95 characters: a year of hundreds of digits is cut there.
  constexpr std::size_t kLongestText = 95;
  if (text.size() > kLongestText) text.resize(kLongestText);
  return text;
}

std::string CalendarDate(double jd, double timeZone, bool daylightSaving) {
  return DateText(LocalDateTime(jd, timeZone, daylightSaving));
}

int SamvatsaraNumber(double shaka) {
  const double whole = std::nearbyint(shaka);
  if (!std::isfinite(whole)) return 0;
  double r = std::fmod(whole, 60);  // -59..59, the sign of the year
  if (r < 0) r += 60;
  return static_cast<int>(r);
}

NoonDayNumber DayNumber(const CivilDate& date) { return JulianDay(date, 12); }

int WeekdayOfDayNumber(NoonDayNumber dayNumber) { return WeekdayNumber(dayNumber - 0.5); }  // its 0:00

CivilDate DateOfDayNumber(NoonDayNumber dayNumber) {
  const CivilDateTime civil = CivilDateOfDayNumber(dayNumber);
  return {static_cast<int>(civil.year), civil.month, civil.day};
}

}  // namespace vedoria

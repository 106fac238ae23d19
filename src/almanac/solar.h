// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The solar calendars of Tamil Nadu, Kerala, Bengal and Odisha: twelve months, each beginning on
// a day fixed by the moment the sun enters a sidereal rashi (the sankranti) and each calendar's
// own rule for that moment, and years of each calendar's own era.

#include <optional>
#include <string_view>

#include "almanac/language.h"
#include "calendar/calendar.h"

namespace vedoria {

enum class SolarCalendar { Tamil, Malayalam, Bengali, Odia };
inline constexpr int kSolarCalendarCount = 4;

// "tamil", "malayalam", "bengali", "odia".
std::string_view SolarCalendarKey(SolarCalendar calendar);

// The calendar's name: "तमिळ", "तमिल", "Tamil".
std::string_view SolarCalendarName(SolarCalendar calendar, Language language);

// The era of the calendar's years: "kali", "kollam", "bangabda", "amli".
std::string_view SolarEraKey(SolarCalendar calendar);

// A day of a solar calendar.
struct SolarDate {
  int month = 0;  // 1..12: 1 the month the sun enters Mesha (Chithirai, Medam, Baishakh, Baisakha)
  int day = 0;    // 1..32: the day of the month
  int year = 0;   // of the calendar's era (SolarYear)
  int days = 0;   // 29..32: the days of the month
};

// The month's name (1..12, else ""): Marathi and Hindi in Devanagari, and in English the
// calendar's own name in Latin script.
std::string_view SolarMonthName(SolarCalendar calendar, int month, Language language);

// The moments that decide the day a solar month begins, for a sankranti at `sankrantiUt` (Julian
// Days, universal time): the day (sunrise to sunrise) in which it falls and that day's moments.
struct SankrantiDay {
  UtInstant sankrantiUt = 0;
  NoonDayNumber dayNumber = 0;         // D: the Julian Day number of the civil date whose sunrise begins the day
  std::optional<UtInstant> sunrise;    // D's sunrise and sunset; none on a polar day, which runs
  std::optional<UtInstant> sunset;     // from midnight to midnight
  UtInstant civilEndUt = 0;            // the local midnight that ends D's civil date
  NoonDayNumber civilDayNumber = 0;    // the civil date of the sankranti itself
};

// The Julian Day number of the civil date on which the month begins, by the calendar's rule:
//   Tamil      the sankranti before D's sunset: D; else D + 1
//   Malayalam  before the end of D's madhyahna (three fifths of the daylight): D; else D + 1
//   Bengali    before the midnight that ends D's civil date: D + 1; else D + 2
//   Odia       the civil date of the sankranti
// On a polar day without sunset the Tamil and Malayalam months begin on D.
NoonDayNumber SolarMonthStart(SolarCalendar calendar, const SankrantiDay& day);

// The year of the calendar's era on `date`, in solar month `month` (1..12): Tamil the Kali Yuga
// year, from Chithirai 1 (Kali 5127 from April 2025); Malayalam the Kollam era, from Chingam 1
// (1201 from August 2025); Bengali the Bangabda, from Baishakh 1 (1432 from April 2025); Odia the
// Amli (Utkaliya) era, from Sunia, Bhadrapada shukla 12 (1433 from September 2025), for which
// `amantaMonth` (1..12, adhik or not) and `tithiAtSunrise` (1..30) of the day decide.
int SolarYear(SolarCalendar calendar, const CivilDate& date, int month, int amantaMonth, bool adhik,
              int tithiAtSunrise);

}  // namespace vedoria

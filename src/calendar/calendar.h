// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Gregorian calendar arithmetic and the Julian Day in both directions.
// Every Julian Day is a double reckoned in universal time: whole at 12:00, ending in .5 at 0:00.
// Two month conventions meet here: a month index 0..11 (the month list) and a month number 1..12.

#include <string>
#include <string_view>

namespace vedoria {

// The two numbers on the Julian Day scale that the interfaces pass, named apart so that a reader
// (and a signature) says which is meant:
// an instant, a Julian Day in universal time (whole at 12:00 UT, ending in .5 at 0:00 UT) ...
using UtInstant = double;
// ... and a civil date's day number, the Julian Day of its noon: a whole number, one a day.
using NoonDayNumber = double;

// A civil date: the same three values in the same order wherever a date is passed.
struct CivilDate {
  int year = 0;   // proleptic Gregorian
  int month = 0;  // 1..12
  int day = 0;    // 1..31
};

// The date of the classic engine's request: the month and day of its lists and the year as read
// from the typed text, which may carry a fraction. "2006.5" is reckoned as typed: the Julian Day
// formula takes the fraction (March 2006.5 falls half a year after March 2006), the leap rule,
// the month lengths and the sunrise take the year rounded (WholeYearDate), and the lunation of
// the month takes the decimal year of the month's middle from it.
struct TypedDate {
  double year = 0;  // as typed, 1582 .. 9999 once the request's checks have passed
  int month = 0;    // 1..12
  int day = 0;      // 1..31
};

// The typed date with its year rounded to a whole number, halves to the even one: the date whose
// leap rule, month lengths and sunrise the classic engine reckons. For a year the checks passed.
CivilDate WholeYearDate(const TypedDate& date);

// True for a Gregorian leap year; the year is rounded to a whole number first (halves to even).
// A year that is not finite is no leap year.
bool IsLeapYear(double year);

// Days in the month, 28..31; 0 for a month index outside 0..11.
int DaysOfMonth(int monthIndex, double year);

// Days in the month of a month number 1..12, 28..31; 0 for any other number. The sky engine and
// the front ends count months 1..12, as CivilDate does; the month list's index is the classic
// engine's.
int DaysInMonth(int year, int month);

// "January" .. "December" for a month number 1..12.
std::string_view MonthName(int month);

// Day of the year, 1..366 (0 for day 0 of January, the day before the year).
double DayOfYear(const CivilDate& date);

// 0 = Sunday .. 6 = Saturday, for the Julian Day of 0:00 of a date.
int WeekdayNumber(double jd);

// Julian Day of a proleptic Gregorian date and a universal time of day, 0:00 when no time is
// given. Hour, minute and second are rounded to whole numbers (halves to even) and carry over
// beyond their ranges.
double JulianDay(const CivilDate& date, double hour = 0, double minute = 0, double second = 0);

// The same formula for the classic engine's typed date, its year's fraction taken as it is: for a
// whole year the very same value as JulianDay.
double TypedJulianDay(const TypedDate& date, double hour = 0, double minute = 0, double second = 0);

// Julian centuries since JD 2451545 (J2000.0); no correction from universal to dynamical time.
double DynamicTime(double jd);

// A local civil date and time of day, to the whole second.
struct CivilDateTime {
  double year = 0;        // Gregorian from 15 October 1582, Julian before
  int month = 0;          // 1..12
  int day = 0;            // 1..31
  int secondOfDay = 0;    // 0..86399
  bool hasTime = false;   // false exactly at local midnight: the date text is the date alone
};

// The local date and time of a Julian Day, with the zone (hours east of Greenwich) and the
// daylight-saving hour applied. The time of day is rounded to the second, halves to even;
// a time that rounds to 24:00:00 becomes 0:00:00 of the next date (still written with its time).
CivilDateTime LocalDateTime(double jd, double timeZone, bool daylightSaving);

// The one fixed date text: M/D/YYYY, then " h:mm:ss AM" or " h:mm:ss PM" unless hasTime is false.
// The year has at least four digits, all of them beyond 9999.
std::string DateText(const CivilDateTime& when);

// The year as "%04.0f" writes it: at least four digits, the sign among them, rounded to a whole
// number.
std::string PaddedYearText(double year);

// YYYY-MM-DD: the year as PaddedYearText writes it, the month and the day in two digits.
std::string IsoDateText(const CivilDate& date);

// DateText(LocalDateTime(jd, timeZone, daylightSaving)).
std::string CalendarDate(double jd, double timeZone, bool daylightSaving);

// The day number of a date: the Julian Day of its noon in universal time, a whole number that
// steps by one from day to day. DateOfDayNumber is its inverse for every Gregorian date (of a year
// that an int holds).
NoonDayNumber DayNumber(const CivilDate& date);
CivilDate DateOfDayNumber(NoonDayNumber dayNumber);

// 0 = Sunday .. 6 = Saturday: the weekday of a day number.
int WeekdayOfDayNumber(NoonDayNumber dayNumber);

// The samvatsara of a Shaka year in the 60-year cycle, 0..59: the year rounded to a whole number
// (halves to even) and folded by floor-modulo 60; 0 for a year that is not finite. 0 is Bahudhanya,
// the 12th year from Prabhava (Shaka 1920, 1998-99). Both engines name the year by this rule.
int SamvatsaraNumber(double shaka);

}  // namespace vedoria

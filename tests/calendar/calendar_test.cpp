// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/calendar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace vedoria {
namespace {

TEST(IsLeapYearTest, GregorianRule) {
  const struct { double year; bool leap; } cases[] = {
      {1900, false}, {2000, true}, {2004, true}, {2006, false}, {2100, false}, {2400, true},
      {1582, false}, {1600, true}, {0, true}, {2003.5, true},  // 2003.5 rounds to 2004
      {2004.5, true},                                            // halves go to the even 2004
  };
  for (const auto& c : cases) EXPECT_EQ(IsLeapYear(c.year), c.leap) << c.year;
  EXPECT_FALSE(IsLeapYear(std::numeric_limits<double>::infinity()));
  EXPECT_FALSE(IsLeapYear(std::numeric_limits<double>::quiet_NaN()));
}

TEST(DaysOfMonthTest, LengthsAndFebruary) {
  EXPECT_EQ(DaysOfMonth(1, 2004), 29);
  EXPECT_EQ(DaysOfMonth(1, 2000), 29);
  EXPECT_EQ(DaysOfMonth(1, 2006), 28);
  EXPECT_EQ(DaysOfMonth(1, 1900), 28);
  EXPECT_EQ(DaysOfMonth(0, 2006), 31);
  EXPECT_EQ(DaysOfMonth(3, 2006), 30);
  EXPECT_EQ(DaysOfMonth(11, 2006), 31);
  EXPECT_EQ(DaysOfMonth(-1, 2006), 0);
  EXPECT_EQ(DaysOfMonth(12, 2006), 0);
  // The month number's count is the index's, one up.
  EXPECT_EQ(DaysInMonth(2004, 2), 29);
  EXPECT_EQ(DaysInMonth(2006, 12), 31);
  EXPECT_EQ(DaysInMonth(2006, 0), 0);
  EXPECT_EQ(DaysInMonth(2006, 13), 0);
}

TEST(DayOfYearTest, WorkedExamples) {
  EXPECT_EQ(DayOfYear({1978, 11, 14}), 318);
  EXPECT_EQ(DayOfYear({1988, 4, 22}), 113);
  EXPECT_EQ(DayOfYear({2004, 12, 31}), 366);
  EXPECT_EQ(DayOfYear({2006, 12, 31}), 365);
  EXPECT_EQ(DayOfYear({2006, 3, 0}), 59);  // day 0 is the last day of the month before
  EXPECT_EQ(DayOfYear({2006, 1, 1}), 1);
}

TEST(JulianDayTest, WorkedExamples) {
  EXPECT_EQ(JulianDay({2000, 1, 1}, 12), 2451545);
  EXPECT_EQ(JulianDay({2006, 1, 14}), 2453749.5);
  EXPECT_EQ(JulianDay({1582, 10, 15}), 2299160.5);
  EXPECT_NEAR(JulianDay({1957, 10, 4}, 19, 26, 24), 2436116.31, 1e-9);
  // Values beyond their range carry over, and the time is rounded to whole numbers first.
  EXPECT_EQ(JulianDay({2006, 1, 14}, 24), JulianDay({2006, 1, 15}));
  EXPECT_EQ(JulianDay({2006, 1, 14}, 0, 0, 86400), JulianDay({2006, 1, 15}));
  EXPECT_EQ(JulianDay({2006, 1, 14}, 0, 0, 0.5), JulianDay({2006, 1, 14}));  // even
  EXPECT_EQ(JulianDay({2006, 1, 14}, 0, 0, 1.5), JulianDay({2006, 1, 14}, 0, 0, 2));
}


// A typed year keeps its fraction in the Julian Day formula and rounds, halves to even, where a
// whole year is reckoned: "2006.5" March 5 falls 183 days after 2006 March 5, its sunrise and
// leap rule are 2006's, and 1999.9's are 2000's.
TEST(TypedDateTest, FractionInTheFormulaRoundedElsewhere) {
  EXPECT_EQ(TypedJulianDay({2006.5, 3, 5}), JulianDay({2006, 3, 5}) + 183);
  EXPECT_EQ(TypedJulianDay({2006, 1, 14}, 19, 26, 24), JulianDay({2006, 1, 14}, 19, 26, 24));
  const struct { double typed; int whole; } cases[] = {
      {2006.4, 2006}, {2006.5, 2006}, {2007.5, 2008}, {1999.9, 2000}, {1582.5, 1582}, {9999.5, 10000}};
  for (const auto& c : cases) {
    const CivilDate whole = WholeYearDate({c.typed, 2, 29});
    EXPECT_EQ(whole.year, c.whole) << c.typed;
    EXPECT_EQ(whole.month, 2);
    EXPECT_EQ(whole.day, 29);
    EXPECT_EQ(IsLeapYear(c.typed), IsLeapYear(whole.year)) << c.typed;
  }
}
TEST(WeekdayNumberTest, KnownDays) {
  EXPECT_EQ(WeekdayNumber(2453749.5), 6);  // Saturday, 14 January 2006
  EXPECT_EQ(WeekdayNumber(2451544.5), 6);  // Saturday, 1 January 2000
  EXPECT_EQ(WeekdayNumber(2299160.5), 5);  // Friday, 15 October 1582
}

TEST(DynamicTimeTest, Epoch) {
  EXPECT_EQ(DynamicTime(2451545), 0);
  EXPECT_NEAR(DynamicTime(2453749.5), 0.0603559206, 1e-10);
}

TEST(CalendarDateTest, WorkedExamples) {
  const struct { double jd, zone; bool dst; const char* text; } cases[] = {
      {2436116.31, 0, false, "10/4/1957 7:26:24 PM"},
      {2453750.0, 5.5, false, "1/14/2006 5:30:00 PM"},
      {2453750.0, -8, true, "1/14/2006 5:00:00 AM"},
      {2453749.5, -5, false, "1/13/2006 7:00:00 PM"},
      {2453750.0, 0, false, "1/14/2006 12:00:00 PM"},
      {2453749.5, 0, false, "1/14/2006"},  // midnight: the date alone
      {2299160.5, 0, false, "10/15/1582"},
      {2299159.5, 0, false, "10/4/1582"},  // Julian calendar before the reform
      {3586708.5, 5.5, false, "12/23/5107 5:30:00 AM"},
      {2453749.5 + 1.0 / 86400, 0, false, "1/14/2006 12:00:01 AM"},
      {2453749.5 + 0.5 / 24, 0, false, "1/14/2006 12:30:00 AM"},
      {2453749.5 + 12.5 / 24, 0, false, "1/14/2006 12:30:00 PM"},
  };
  for (const auto& c : cases) EXPECT_EQ(CalendarDate(c.jd, c.zone, c.dst), c.text) << c.jd;
}

TEST(CalendarDateTest, TimeRoundingToMidnightCarriesIntoNextDate) {
  // 23:59:59.6 rounds to 86400 seconds: 0:00:00 of the next day, still written with its time.
  const double jd = JulianDay({2006, 12, 31}) + (86399.6 / 86400);
  EXPECT_EQ(CalendarDate(jd, 0, false), "1/1/2007 12:00:00 AM");
}

TEST(CalendarDateTest, YearsBeyond9999HaveAllTheirDigits) {
  EXPECT_EQ(CalendarDate(JulianDay({10000, 1, 1}), 0, false), "1/1/10000");
  EXPECT_EQ(CalendarDate(JulianDay({13101, 12, 8}, 12), 0, false), "12/8/13101 12:00:00 PM");
  EXPECT_EQ(CalendarDate(JulianDay({585, 3, 1}), 0, false), "2/27/0585");  // Julian calendar, two days behind
}

// The year is written with at least four characters, a sign among them and zeros after it;
// a year that is not a whole number is rounded, halves to even; the text stops at 95 characters.
TEST(DateTextTest, YearWidthSignRoundingAndTime) {
  const struct {
    CivilDateTime when;
    const char* text;
  } cases[] = {
      {{7, 1, 2, 0, false}, "1/2/0007"},
      {{0, 1, 2, 0, false}, "1/2/0000"},
      {{-0.0, 1, 2, 0, false}, "1/2/-000"},
      {{-7, 1, 2, 0, false}, "1/2/-007"},
      {{-1234, 1, 2, 0, false}, "1/2/-1234"},
      {{2006, 12, 31, 0, true}, "12/31/2006 12:00:00 AM"},
      {{2006, 12, 31, 43199, true}, "12/31/2006 11:59:59 AM"},
      {{2006, 12, 31, 43200 + 3 * 60 + 4, true}, "12/31/2006 12:03:04 PM"},
      {{13101, 1, 9, 86399, true}, "1/9/13101 11:59:59 PM"},
      {{2006.5, 1, 1, 0, false}, "1/1/2006"},
      {{2007.5, 1, 1, 0, false}, "1/1/2008"},
      {{-0.4, 1, 1, 0, false}, "1/1/-000"},
      {{999999999999999, 1, 1, 0, false}, "1/1/999999999999999"},
      {{1e15, 1, 1, 0, false}, "1/1/1000000000000000"},
      {{-1e18, 1, 1, 0, false}, "1/1/-1000000000000000000"},
      {{std::numeric_limits<double>::infinity(), 1, 1, 0, false}, "1/1/ inf"},
      {{-std::numeric_limits<double>::infinity(), 1, 1, 0, false}, "1/1/-inf"},
      {{std::numeric_limits<double>::quiet_NaN(), 1, 1, 0, false}, "1/1/ nan"},
  };
  for (const auto& c : cases) EXPECT_EQ(DateText(c.when), c.text) << c.text;

  CivilDateTime huge{1e300, 1, 1, 60, true};
  const std::string text = DateText(huge);
  EXPECT_EQ(text.size(), 95u);
  EXPECT_EQ(text.substr(0, 5), "1/1/1");
  // A date of 93 characters keeps the first two of its time.
  const std::string date = DateText({1e86, 10, 10, 0, false});
  ASSERT_EQ(date.size(), 93u);
  EXPECT_EQ(DateText({1e86, 10, 10, 3661, true}), date + " 1");
}

TEST(CalendarDateTest, NotFiniteGivesNoCrash) {
  const CivilDateTime when = LocalDateTime(std::numeric_limits<double>::quiet_NaN(), 0, false);
  EXPECT_EQ(when.month, 0);
  EXPECT_FALSE(when.hasTime);
}

// Every day from the reform to the end of 9999: the date comes back, the Julian Day steps by one
// and the weekday by one.
TEST(CalendarRoundTripTest, EveryDayFrom1582To9999) {
  double previousJd = JulianDay({1582, 10, 14});
  int previousWeekday = WeekdayNumber(previousJd);
  int days = 0;
  for (int year = 1582; year <= 9999; ++year) {
    for (int monthIndex = year == 1582 ? 9 : 0; monthIndex < 12; ++monthIndex) {
      const int first = year == 1582 && monthIndex == 9 ? 15 : 1;
      for (int day = first; day <= DaysOfMonth(monthIndex, year); ++day) {
        const double jd = JulianDay({year, monthIndex + 1, day});
        ASSERT_EQ(jd, previousJd + 1) << year << "-" << monthIndex + 1 << "-" << day;
        const CivilDateTime back = LocalDateTime(jd, 0, false);
        ASSERT_EQ(back.year, year);
        ASSERT_EQ(back.month, monthIndex + 1);
        ASSERT_EQ(back.day, day);
        ASSERT_FALSE(back.hasTime);
        const int weekday = WeekdayNumber(jd);
        ASSERT_EQ(weekday, (previousWeekday + 1) % 7);
        previousJd = jd;
        previousWeekday = weekday;
        ++days;
      }
    }
  }
  EXPECT_EQ(days, 3074324);
}

}  // namespace
}  // namespace vedoria

// SPDX-License-Identifier: GPL-3.0-or-later
// The solar calendars: each one's rule for the day its month begins, the months of 2025 against
// the days their calendars and holiday lists published, and the years of their eras.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "almanac/almanac.h"
#include "almanac/solar.h"
#include "calendar/calendar.h"

namespace vedoria {
namespace {

const AlmanacPlace kChennai{"Chennai", {13.0827, 80.2707, 0}, 5.5};
const AlmanacPlace kKochi{"Kochi", {9.9312, 76.2673, 0}, 5.5};
const AlmanacPlace kKolkata{"Kolkata", {22.5726, 88.3639, 0}, 5.5};
const AlmanacPlace kBhubaneswar{"Bhubaneswar", {20.2961, 85.8245, 0}, 5.5};

double Day(int year, int month, int day) { return JulianDay({year, month, day}, 12); }
double IstUt(int year, int month, int day, int hour, int minute) {
  return JulianDay({year, month, day}, hour, minute) - 5.5 / 24;
}

// Each calendar's rule for a sankranti in the early morning, in the afternoon and in the evening
// of the day D from 13 April 2025's sunrise (06:00 IST) to the next, its sunset at 18:30.
TEST(SolarCalendarTest, EachCalendarBeginsItsMonthByItsOwnRule) {
  struct Case {
    int hour, minute;  // the sankranti, IST
    int civilDay;      // its civil date in April 2025
    int tamil, malayalam, bengali, odia;  // the day of April the month begins
  };
  const Case kCases[] = {
      {3, 30, 14, 14, 14, 15, 14},   // after midnight: Tamil, Malayalam and Odia the 14th, Bengali the 15th
      {15, 0, 13, 13, 14, 14, 13},   // after madhyahna (13:12), before sunset
      {12, 0, 13, 13, 13, 14, 13},   // within madhyahna
      {20, 0, 13, 14, 14, 14, 13},   // after sunset, before midnight
  };
  for (const Case& c : kCases) {
    SankrantiDay day;
    day.sankrantiUt = IstUt(2025, 4, c.civilDay, c.hour, c.minute);
    day.dayNumber = Day(2025, 4, 13);
    day.sunrise = IstUt(2025, 4, 13, 6, 0);
    day.sunset = IstUt(2025, 4, 13, 18, 30);
    day.civilEndUt = IstUt(2025, 4, 14, 0, 0);
    day.civilDayNumber = Day(2025, 4, c.civilDay);
    const std::string at = std::to_string(c.hour) + ":" + std::to_string(c.minute);
    EXPECT_EQ(SolarMonthStart(SolarCalendar::Tamil, day), Day(2025, 4, c.tamil)) << at;
    EXPECT_EQ(SolarMonthStart(SolarCalendar::Malayalam, day), Day(2025, 4, c.malayalam)) << at;
    EXPECT_EQ(SolarMonthStart(SolarCalendar::Bengali, day), Day(2025, 4, c.bengali)) << at;
    EXPECT_EQ(SolarMonthStart(SolarCalendar::Odia, day), Day(2025, 4, c.odia)) << at;
  }
}

struct PublishedMonth {
  SolarCalendar calendar;
  const AlmanacPlace* place;
  int month;           // 1..12 from Mesha
  CivilDate first;     // its first day, as published
  std::optional<CivilDate> differs;  // the day this program begins it, where the two differ
};

// The month beginnings of 2025.
const PublishedMonth kPublished[] = {
    // Tamil Nadu: the state's list of public holidays for 2025 (Pongal on 14 January, Tamil New
    // Year's Day on 14 April).
    {SolarCalendar::Tamil, &kChennai, 10, {2025, 1, 14}, std::nullopt},
    {SolarCalendar::Tamil, &kChennai, 1, {2025, 4, 14}, std::nullopt},
    // Tamil Webdunia, 15 July 2025: Aadi from 17 July to 16 August. Tamil Nadu's printed
    // calendars reckon the sankranti by the Vakya panchangam; on the true sky the sun entered
    // Karka at 17:32, before Chennai's sunset (18:38), and the sunset rule begins Aadi that day.
    {SolarCalendar::Tamil, &kChennai, 4, {2025, 7, 17}, CivilDate{2025, 7, 16}},
    {SolarCalendar::Tamil, &kChennai, 5, {2025, 8, 17}, std::nullopt},
    // Kerala: Makaravilakku at Sabarimala on Makaram 1, 14 January 2025 (Travancore Devaswom
    // Board); Vishu, Medam 1, on 14 April (the state's holidays for 2025); Karkidakam 1, the
    // Ramayana month, on 17 July; Chingam 1, the Malayalam new year 1201, on 17 August; the
    // Mandala season from Vrischikam 1, 17 November 2025.
    {SolarCalendar::Malayalam, &kKochi, 10, {2025, 1, 14}, std::nullopt},
    {SolarCalendar::Malayalam, &kKochi, 1, {2025, 4, 14}, std::nullopt},
    {SolarCalendar::Malayalam, &kKochi, 4, {2025, 7, 17}, std::nullopt},
    {SolarCalendar::Malayalam, &kKochi, 5, {2025, 8, 17}, std::nullopt},
    {SolarCalendar::Malayalam, &kKochi, 8, {2025, 11, 17}, std::nullopt},
    // West Bengal: the state's holidays for 2025 (Bengali New Year's Day, 15 April); the Poush
    // Mela of Santiniketan from 7 Poush, 23 December 2025.
    {SolarCalendar::Bengali, &kKolkata, 1, {2025, 4, 15}, std::nullopt},
    {SolarCalendar::Bengali, &kKolkata, 9, {2025, 12, 17}, std::nullopt},
    // Odisha: the state's holidays for 2025 (Makar Sankranti on 14 January, Maha Vishuba
    // Sankranti on 14 April, Raja Sankranti on 15 June).
    {SolarCalendar::Odia, &kBhubaneswar, 10, {2025, 1, 14}, std::nullopt},
    {SolarCalendar::Odia, &kBhubaneswar, 1, {2025, 4, 14}, std::nullopt},
    {SolarCalendar::Odia, &kBhubaneswar, 3, {2025, 6, 15}, std::nullopt},
};

std::string Text(const CivilDate& date) {
  return std::to_string(date.year) + "-" + std::to_string(date.month) + "-" + std::to_string(date.day);
}

CivilDate Shifted(const CivilDate& date, int days) {
  return DateOfDayNumber(DayNumber(date) + days);
}

// Of the days around each published first day, only the published one (or the stated other) is
// the month's first, and the days before it belong to the month before.
TEST(SolarCalendarTest, MonthsOf2025BeginOnTheirPublishedDays) {
  for (const PublishedMonth& row : kPublished) {
    std::vector<std::string> firsts;
    const CivilDate expected = row.differs.value_or(row.first);
    ForEachAlmanacDay(Shifted(row.first, -3), Shifted(row.first, 3), *row.place, Zone::Fixed(5.5, false),
                      [&](const AlmanacDay& day) {
                        const SolarDate& solar = day.solar[static_cast<std::size_t>(row.calendar)];
                        if (solar.day == 1) firsts.push_back(Text(day.date) + " month " + std::to_string(solar.month));
                        const bool before = JulianDay(day.date, 12) < JulianDay(expected, 12);
                        EXPECT_EQ(solar.month, before ? (row.month + 10) % 12 + 1 : row.month)
                            << SolarCalendarKey(row.calendar) << " " << Text(day.date);
                      });
    EXPECT_EQ(firsts, std::vector<std::string>{Text(expected) + " month " + std::to_string(row.month)})
        << SolarCalendarKey(row.calendar) << " published " << Text(row.first);
  }
}

// The years of the eras turn at their own new years: Kali at Chithirai 1, Kollam at Chingam 1,
// Bangabda at Baishakh 1, Amli at Sunia (Bhadrapada shukla 12, 4 September 2025).
TEST(SolarCalendarTest, EachEraTurnsAtItsNewYear) {
  struct Case {
    SolarCalendar calendar;
    const AlmanacPlace* place;
    CivilDate date;
    int year;
  };
  const Case kCases[] = {
      {SolarCalendar::Tamil, &kChennai, {2025, 4, 13}, 5126},
      {SolarCalendar::Tamil, &kChennai, {2025, 4, 14}, 5127},
      {SolarCalendar::Tamil, &kChennai, {2026, 1, 20}, 5127},
      {SolarCalendar::Malayalam, &kKochi, {2025, 4, 14}, 1200},
      {SolarCalendar::Malayalam, &kKochi, {2025, 8, 16}, 1200},
      {SolarCalendar::Malayalam, &kKochi, {2025, 8, 17}, 1201},
      {SolarCalendar::Malayalam, &kKochi, {2026, 2, 1}, 1201},
      {SolarCalendar::Bengali, &kKolkata, {2025, 4, 14}, 1431},
      {SolarCalendar::Bengali, &kKolkata, {2025, 4, 15}, 1432},
      {SolarCalendar::Bengali, &kKolkata, {2026, 1, 1}, 1432},
      {SolarCalendar::Odia, &kBhubaneswar, {2025, 4, 14}, 1432},
      {SolarCalendar::Odia, &kBhubaneswar, {2025, 9, 3}, 1432},
      {SolarCalendar::Odia, &kBhubaneswar, {2025, 9, 4}, 1433},
      {SolarCalendar::Odia, &kBhubaneswar, {2025, 9, 20}, 1433},
      {SolarCalendar::Odia, &kBhubaneswar, {2025, 12, 31}, 1433},
  };
  for (const Case& c : kCases) {
    const AlmanacDay day = DayAlmanac(c.date, *c.place, Zone::Fixed(5.5, false));
    EXPECT_EQ(day.solar[static_cast<std::size_t>(c.calendar)].year, c.year)
        << SolarCalendarKey(c.calendar) << " " << Text(c.date);
  }
}

}  // namespace
}  // namespace vedoria

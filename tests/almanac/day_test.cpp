// SPDX-License-Identifier: GPL-3.0-or-later
// The shape of an almanac day: the angas that a day holds one, two or three of, the polar day and
// night, and what every day of a year keeps to.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "almanac/almanac.h"
#include "places.h"

namespace vedoria {
namespace {

using fixtures::kNewDelhi;
using fixtures::kTromso;

AlmanacDay DelhiDay(int year, int month, int day) {
  return DayAlmanac({year, month, day}, kNewDelhi, Zone::Fixed(5.5, false));
}

std::vector<int> Indexes(const std::vector<AngaEntry>& entries) {
  std::vector<int> indexes;
  for (const AngaEntry& entry : entries) indexes.push_back(entry.index);
  return indexes;
}

// Mauni Amavasya 2024 at New Delhi: the chaturdashi ends at 8:02 am and the amavasya at 4:28 am
// before the next sunrise (Zee News, from Drik Panchang): two tithi ends in one day, and an
// amavasya that no sunrise sees (a kshaya tithi).
TEST(TithiTest, TwoEndsInADayAndOneTouchingNoSunrise) {
  const AlmanacDay day = DelhiDay(2024, 2, 9);
  ASSERT_EQ(Indexes(day.tithi), (std::vector<int>{29, 30, 1}));
  const AngaEntry& amavasya = day.tithi[1];
  EXPECT_GT(amavasya.start.jdUt, day.sunrise->jdUt);
  EXPECT_LT(amavasya.end.jdUt, day.nextSunrise->jdUt);
  // The day after begins in the pratipada: no day has the amavasya at its sunrise.
  EXPECT_EQ(DelhiDay(2024, 2, 10).tithi.front().index, 1);
  // Each tithi is two karanas: the amavasya's are Chatushpada and Naga, then Kimstughna.
  EXPECT_EQ(Indexes(day.karana), (std::vector<int>{58, 59, 60, 1}));
}

// Nirjala Ekadashi 2024 at New Delhi: the ekadashi runs from 4:43 am on 17 June to 6:24 am on
// 18 June (India Today), over both sunrises (a vriddhi tithi): 17 June holds nothing else, and
// 18 June begins in the same ekadashi.
TEST(TithiTest, OneSpanningTheWholeDay) {
  const AlmanacDay day = DelhiDay(2024, 6, 17);
  ASSERT_EQ(Indexes(day.tithi), (std::vector<int>{11}));
  EXPECT_LT(day.tithi[0].start.jdUt, day.dayStart.jdUt);
  EXPECT_GT(day.tithi[0].end.jdUt, day.dayEnd.jdUt);
  const AlmanacDay next = DelhiDay(2024, 6, 18);
  EXPECT_EQ(next.tithi.front().index, 11);
  EXPECT_EQ(next.tithi.front().end.jdUt, day.tithi[0].end.jdUt);
}

// Tromso: the sun rose on 18 May 2014 and set again on 25 July (US Naval Observatory), and it
// stays below the horizon from about 25 November to 17 January (the Norwegian tourist board's
// dates as printed by Lonely Planet). Such a day runs from local midnight to midnight, its values
// "at sunrise" are those of 06:00, and it has no periods, which the daylight measures.
TEST(PolarDayTest, MidnightToMidnightWithTheValuesOfSix) {
  struct Case {
    int year, month, day;
    NoEvent reason;
  };
  for (const Case& c : {Case{2014, 6, 21, NoEvent::AlwaysUp}, Case{2014, 12, 21, NoEvent::AlwaysDown}}) {
    const AlmanacDay day = DayAlmanac({c.year, c.month, c.day}, kTromso, Zone::Fixed(1, false));
    EXPECT_TRUE(day.polar) << c.month;
    EXPECT_EQ(day.polarReason, c.reason) << c.month;
    EXPECT_FALSE(day.sunrise) << c.month;
    EXPECT_FALSE(day.sunset) << c.month;
    EXPECT_FALSE(day.periods) << c.month;
    const double midnight = fixtures::LocalMinutes(c.year, c.month, c.day, 0, 0);
    EXPECT_NEAR(fixtures::LocalMinutes(day.dayStart), midnight, 1e-3) << c.month;
    EXPECT_NEAR(fixtures::LocalMinutes(day.dayEnd), midnight + 1440, 1e-3) << c.month;
    EXPECT_NEAR(fixtures::LocalMinutes(day.reference), midnight + 360, 1e-3) << c.month;
    ASSERT_FALSE(day.tithi.empty());
    EXPECT_LE(day.tithi.front().start.jdUt, day.dayStart.jdUt);
    EXPECT_GT(day.tithi.back().end.jdUt, day.dayEnd.jdUt);
  }
  // 1 April 2014 has its sunrise (USNO: 04:50) and is an ordinary day.
  const AlmanacDay april = DayAlmanac({2014, 4, 1}, kTromso, Zone::Fixed(1, false));
  EXPECT_FALSE(april.polar);
  EXPECT_TRUE(april.periods);
}

// 25 July 2014 at Tromso: the sun, up since 18 May, sets late in the evening (US Naval
// Observatory) and rises again only after midnight. The day has no sunrise, but it is the last
// day of the midnight sun, not a polar night.
TEST(PolarDayTest, LastDayOfTheMidnightSunSetsButDoesNotRise) {
  const AlmanacDay day = DayAlmanac({2014, 7, 25}, kTromso, Zone::Fixed(1, false));
  EXPECT_TRUE(day.polar);
  EXPECT_EQ(day.polarReason, NoEvent::AlwaysUp);
  EXPECT_FALSE(day.sunrise);
  ASSERT_TRUE(day.sunset);
  EXPECT_GT(fixtures::LocalMinutes(*day.sunset), fixtures::LocalMinutes(2014, 7, 25, 23, 0));
}

// What every day keeps to: each list of angas runs without gap from before the day's start to
// after its end, each entry the one after the last; a tithi is its two karanas; a sankranti is
// the start of a sun rashi within the day; the vara is the date's weekday. Through a year at
// places from the tropics to the polar circle, and over the polar days and their edges.
void CheckAnga(const std::vector<AngaEntry>& entries, int count, const AlmanacDay& day, const std::string& what) {
  const std::string where = day.place.name + " " + std::to_string(day.date.month) + "/" + std::to_string(day.date.day) + " " + what;
  ASSERT_FALSE(entries.empty()) << where;
  EXPECT_LE(entries.front().start.jdUt, day.dayStart.jdUt) << where;
  EXPECT_GT(entries.back().end.jdUt, day.dayEnd.jdUt) << where;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    EXPECT_GE(entries[i].index, 1) << where;
    EXPECT_LE(entries[i].index, count) << where;
    EXPECT_LT(entries[i].start.jdUt, entries[i].end.jdUt) << where;
    if (i == 0) continue;
    EXPECT_EQ(entries[i].start.jdUt, entries[i - 1].end.jdUt) << where;
    EXPECT_EQ(entries[i].index, entries[i - 1].index % count + 1) << where;
  }
}

void CheckDay(const AlmanacDay& day) {
  CheckAnga(day.tithi, 30, day, "tithi");
  CheckAnga(day.karana, 60, day, "karana");
  CheckAnga(day.nakshatra, 27, day, "nakshatra");
  CheckAnga(day.yoga, 27, day, "yoga");
  CheckAnga(day.sunRashi, 12, day, "sun rashi");
  CheckAnga(day.moonRashi, 12, day, "moon rashi");
  // The karanas cover the tithis: the first and last karana of each tithi share its ends.
  for (const AngaEntry& tithi : day.tithi) {
    int halves = 0;
    for (const AngaEntry& karana : day.karana) {
      if (karana.start.jdUt >= tithi.start.jdUt && karana.end.jdUt <= tithi.end.jdUt) {
        EXPECT_EQ((karana.index + 1) / 2, tithi.index) << day.date.month << "/" << day.date.day;
        ++halves;
      }
    }
    if (tithi.start.jdUt >= day.karana.front().start.jdUt && tithi.end.jdUt <= day.karana.back().end.jdUt) {
      EXPECT_EQ(halves, 2) << day.date.month << "/" << day.date.day;
    }
  }
  const bool sunChanges = day.sunRashi.size() > 1;
  EXPECT_EQ(day.sankranti.has_value(), sunChanges);
  if (day.sankranti) {
    EXPECT_EQ(day.sankranti->rashi, day.sunRashi.back().index);
    EXPECT_EQ(day.sankranti->instant.jdUt, day.sunRashi.back().start.jdUt);
  }
  EXPECT_EQ(day.vara, WeekdayNumber(JulianDay(day.date)));
  // The paksha of the tithi at the reference instant.
  for (const AngaEntry& tithi : day.tithi) {
    if (tithi.end.jdUt <= day.reference.jdUt) continue;
    EXPECT_EQ(day.paksha, tithi.index > 15 ? 1 : 0) << day.date.month << "/" << day.date.day;
    break;
  }
  EXPECT_EQ(day.polar, !day.sunrise);
  if (day.sunrise) {
    EXPECT_EQ(day.sunrise->jdUt, day.dayStart.jdUt);
  }
  for (const std::optional<Instant>& event : {day.sunset, day.moonrise, day.moonset}) {
    if (!event) continue;
    EXPECT_GE(event->jdUt, day.dayStart.jdUt);
    EXPECT_LT(event->jdUt, day.dayEnd.jdUt);
  }
}

TEST(AlmanacDayTest, EveryDayOfAYearKeepsItsShape) {
  using fixtures::kNewYork;
  using fixtures::kSydney;
  struct Where {
    const AlmanacPlace* place;
    const char* zone;
  };
  for (const Where& w : {Where{&kNewDelhi, nullptr}, Where{&kNewYork, "America/New_York"},
                         Where{&kSydney, "Australia/Sydney"}, Where{&kTromso, "Europe/Oslo"}}) {
    ForEachAlmanacDay({2025, 1, 1}, {2025, 12, 31}, *w.place, fixtures::ZoneOf(*w.place, w.zone), CheckDay);
  }
}

// Every moonrise and moonset belongs to the one day (sunrise to sunrise) that holds its instant,
// even one a few minutes before a sunrise that ends a day longer than 24 hours: at London, the
// moonrise of 23 October 1900 at 06:36:36, a minute before that day's sunrise, is the day before's.
TEST(AlmanacDayTest, EveryMoonriseAndMoonsetOnTheDayThatHoldsIt) {
  const AlmanacPlace london{"London", {51.5, -7.0 / 60, 0}, 0};
  std::vector<AlmanacDay> days;
  ForEachAlmanacDay({1900, 1, 1}, {1900, 12, 31}, london, Zone::Fixed(0, false),
                    [&](const AlmanacDay& day) { days.push_back(day); });
  for (const auto search : {NextRise, NextSet}) {
    const bool rising = search == NextRise;
    std::size_t found = 0;
    for (double t = days.front().dayStart.jdUt;;) {
      const SkyEvent event = search(Body::Moon, london.point, t);
      if (!event.jdUt) {
        t += 1;
      } else {
        t = *event.jdUt + 1e-5;
      }
      if (t >= days.back().dayEnd.jdUt) break;
      if (!event.jdUt) continue;
      ++found;
      int holders = 0;
      for (const AlmanacDay& day : days) {
        const std::optional<Instant>& shown = rising ? day.moonrise : day.moonset;
        // The same instant, to the precision of searches begun at different instants.
        if (shown && std::abs(shown->jdUt - *event.jdUt) < 1.0 / 86400) ++holders;
      }
      EXPECT_EQ(holders, 1) << (rising ? "moonrise " : "moonset ") << *event.jdUt;
    }
    EXPECT_GT(found, 340u);
  }
  const AlmanacDay& october22 = days[294];
  ASSERT_EQ(october22.date.day, 22);
  ASSERT_TRUE(october22.moonrise);
  EXPECT_NEAR(october22.moonrise->jdUt, JulianDay({1900, 10, 23}, 6, 36, 36), 2.0 / 86400);
}

}  // namespace
}  // namespace vedoria

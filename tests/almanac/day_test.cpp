// SPDX-License-Identifier: GPL-3.0-or-later
// The shape of an almanac day: the angas that a day holds one, two or three of, the polar day and
// night, and what every day of a year keeps to.
#include <gtest/gtest.h>

#include <algorithm>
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
    PolarKind kind;
  };
  for (const Case& c : {Case{2014, 6, 21, PolarKind::MidnightSun}, Case{2014, 12, 21, PolarKind::PolarNight}}) {
    const AlmanacDay day = DayAlmanac({c.year, c.month, c.day}, kTromso, Zone::Fixed(1, false));
    EXPECT_TRUE(day.polar) << c.month;
    EXPECT_EQ(day.polarKind, c.kind) << c.month;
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

// The day rule beyond the polar circles, over the days where it used to contradict itself: a
// 21-second day from a sunrise at 23:59 (Vostok, 24 February 2023), days of the midnight sun
// that showed a sunset (Vostok 25 February, Alert 6 September, Longyearbyen 24 August 2023), a
// polar day of 47 hours (Alert, 4 September 2023), a day with its sunrise and sunset but no
// periods as the polar night begins (Alert, 14 October 2023), a sunrise 25 h 10 min after the one
// before as it begins (Alert, 14 October 2001), and a sunrise right after a day of
// the midnight sun that showed no sunset (Tromso, 26 July 1902, 25 July 2010, 25 July 2039, and
// 16 January 2611 after a day whose sun touched the horizon at noon, then labelled so). Each
// case reckons the days around its date as a range does, and the date alone as a single day.
// Tromso's last sunset of the midnight sun on 25 July 2014 is late in the evening (US Naval
// Observatory, as above).
struct PolarCase {
  const char* name;
  AlmanacPlace place;
  CivilDate date;
  bool polar;
  PolarKind kind;  // with polar
};

constexpr double kSunHorizon = -50.0 / 60;                    // degrees: the upper limb, refracted
constexpr double kGrazing = 1.0 / 3600;                        // degrees: a touch no search counts
constexpr double kLongestDay = (24 * 60 + 59) / 1440.0;        // days
constexpr double kShortestDay = 1 / 1440.0;                    // days

bool Midnight(const Instant& instant) {
  const double minutes = fixtures::LocalMinutes(instant) - 720;  // Julian Days begin at noon
  return std::abs(minutes - 1440 * std::round(minutes / 1440)) < 1e-3;
}

// The sun's altitude minute by minute over the day: above the horizon at every minute, below it
// at every minute, or both.
struct AltitudesSeen {
  bool above = false, below = false;
};

AltitudesSeen SeenOver(const AlmanacDay& day) {
  AltitudesSeen seen;
  for (double t = day.dayStart.jdUt; t < day.dayEnd.jdUt; t += 1.0 / 1440) {
    const double altitude = SunAltitude(day.place.point, t);
    if (altitude > kSunHorizon + kGrazing) seen.above = true;
    if (altitude < kSunHorizon - kGrazing) seen.below = true;
  }
  return seen;
}

void CheckPolarRule(const AlmanacDay& day, const AlmanacDay* before, const std::string& where) {
  const double length = day.dayEnd.jdUt - day.dayStart.jdUt;
  EXPECT_GE(length, kShortestDay) << where;
  if (before) {
    EXPECT_EQ(day.dayStart.jdUt, before->dayEnd.jdUt) << where;
  }
  for (const std::optional<Instant>& event : {day.sunrise, day.sunset}) {
    if (!event) continue;
    EXPECT_GE(event->jdUt, day.dayStart.jdUt) << where;
    EXPECT_LT(event->jdUt, day.dayEnd.jdUt) << where;
  }
  if (day.polar) {
    EXPECT_TRUE(Midnight(day.dayStart) && Midnight(day.dayEnd)) << where;
    EXPECT_NEAR(length, 1, 1e-6) << where;
    EXPECT_FALSE(day.periods) << where;
    // The kind by the sun itself: at local noon (its upper transit, the highest it comes), at
    // the two midnights, and at every minute between.
    const double noonAltitude = SunAltitude(day.place.point, NextTransit(Body::Sun, day.place.point, day.dayStart.jdUt));
    const double startAltitude = SunAltitude(day.place.point, day.dayStart.jdUt);
    const double endAltitude = SunAltitude(day.place.point, day.dayEnd.jdUt);
    const AltitudesSeen seen = SeenOver(day);
    switch (day.polarKind) {
      case PolarKind::MidnightSun:
        EXPECT_TRUE(noonAltitude > kSunHorizon && startAltitude > kSunHorizon && endAltitude > kSunHorizon) << where;
        EXPECT_FALSE(seen.below) << where;
        EXPECT_FALSE(day.sunrise || day.sunset) << where;
        break;
      case PolarKind::PolarNight:
        EXPECT_TRUE(noonAltitude < kSunHorizon + kGrazing && startAltitude < kSunHorizon && endAltitude < kSunHorizon)
            << where;
        EXPECT_FALSE(seen.above) << where;
        EXPECT_FALSE(day.sunrise || day.sunset) << where;
        break;
      case PolarKind::RisesOrSets:
        EXPECT_GT(noonAltitude, kSunHorizon) << where;
        EXPECT_TRUE(seen.above && seen.below) << where;
        EXPECT_TRUE(day.sunrise || day.sunset) << where;
        break;
    }
  } else {
    ASSERT_TRUE(day.sunrise && day.sunset) << where;
    EXPECT_TRUE(day.periods) << where;
    EXPECT_LT(day.sunrise->jdUt, day.sunset->jdUt) << where;
    // It begins at its sunrise, or at the midnight that ends a polar day before it; the bound
    // holds from its sunrise.
    if (before && before->polar) {
      EXPECT_TRUE(Midnight(day.dayStart)) << where;
    } else {
      EXPECT_EQ(day.dayStart.jdUt, day.sunrise->jdUt) << where;
    }
    EXPECT_LE(day.dayEnd.jdUt - day.sunrise->jdUt, kLongestDay) << where;
    EXPECT_TRUE(day.nextSunrise ? day.nextSunrise->jdUt == day.dayEnd.jdUt : Midnight(day.dayEnd)) << where;
    if (day.periods) {
      EXPECT_GE(day.periods->choghadiya.front().span.start.jdUt, day.sunrise->jdUt) << where;
      EXPECT_LE(day.periods->choghadiya.back().span.end.jdUt, day.dayEnd.jdUt + 1e-9) << where;
    }
  }
  // No sunrise without a sunset before it, after a day that kept the sun up to its end.
  if (before && before->polar && before->polarKind == PolarKind::MidnightSun && day.sunrise) {
    EXPECT_TRUE(day.sunset && day.sunset->jdUt < day.sunrise->jdUt) << where;
  }
}

TEST(PolarDayTest, OneRuleForTheDaysAroundThePolarCircles) {
  const AlmanacPlace vostok{"Vostok", {-78.4645, 106.8340, 0}, 5};
  const AlmanacPlace alert{"Alert", {82.5, -62.35, 0}, -5};  // 82 N 30, 62 W 21: the location line
  const AlmanacPlace longyearbyen{"Longyearbyen", {78.2232, 15.6267, 0}, 1};
  const AlmanacPlace tromso{"Tromso", {69.65, 18.95, 0}, 1};  // 69 N 39, 18 E 57: the location line
  const AlmanacPlace farZone{"Far zone", {18.5204, 0.713574, 0}, 5.6};
  for (const PolarCase& c : {
           PolarCase{"a sunrise at 23:59 before a day without one", vostok, {2023, 2, 24}, true, PolarKind::RisesOrSets},
           PolarCase{"a sunset but no sunrise", vostok, {2023, 2, 25}, true, PolarKind::RisesOrSets},
           PolarCase{"the first ordinary day after the midnight sun", vostok, {2023, 2, 26}, false, {}},
           PolarCase{"the last day of the midnight sun", alert, {2023, 9, 4}, true, PolarKind::MidnightSun},
           PolarCase{"a sunset and a late sunrise", alert, {2023, 9, 5}, true, PolarKind::RisesOrSets},
           PolarCase{"a sunset of the midnight sun's end", alert, {2023, 9, 6}, true, PolarKind::RisesOrSets},
           PolarCase{"the first sunrise after the midnight sun", alert, {2023, 9, 7}, false, {}},
           PolarCase{"the last sunrise before the polar night", alert, {2023, 10, 14}, false, {}},
           PolarCase{"the first day of the polar night", alert, {2023, 10, 15}, true, PolarKind::PolarNight},
           PolarCase{"minutes of sun, 25 h 10 min after the sunrise before", alert, {2001, 10, 14}, true,
                     PolarKind::RisesOrSets},
           PolarCase{"the first sunset after the midnight sun", longyearbyen, {2023, 8, 24}, true, PolarKind::RisesOrSets},
           PolarCase{"a sunrise close to midnight", kTromso, {1902, 7, 26}, true, PolarKind::RisesOrSets},
           PolarCase{"a sunrise close to midnight", kTromso, {2010, 7, 25}, true, PolarKind::RisesOrSets},
           PolarCase{"a sunrise close to midnight", kTromso, {2039, 7, 25}, true, PolarKind::RisesOrSets},
           PolarCase{"the last sunset of the midnight sun", kTromso, {2014, 7, 25}, true, PolarKind::RisesOrSets},
           PolarCase{"the first sunrise after the polar night", kTromso, {2023, 1, 14}, false, {}},
           PolarCase{"a touch of the horizon at noon, 0.07 seconds of arc", tromso, {2611, 1, 15}, true,
                     PolarKind::PolarNight},
           // Sunsets past midnight for months, in a zone 5 h 33 min ahead of the place's own
           // time: every date of the run decides alike, none ends at a midnight before its sunset.
           PolarCase{"sunsets past midnight for months", farZone, {2421, 7, 12}, true, PolarKind::RisesOrSets},
       }) {
    const std::string name = std::string(c.name) + ", " + c.place.name + " " + IsoDateText(c.date);
    const Zone zone = Zone::Fixed(c.place.zoneHours, false);
    const double dayNumber = DayNumber(c.date);
    std::vector<AlmanacDay> days;
    ForEachAlmanacDay(DateOfDayNumber(dayNumber - 3), DateOfDayNumber(dayNumber + 3), c.place, zone,
                      [&](const AlmanacDay& day) { days.push_back(day); });
    for (std::size_t i = 0; i < days.size(); ++i) {
      CheckPolarRule(days[i], i > 0 ? &days[i - 1] : nullptr, name + ", day " + IsoDateText(days[i].date));
    }
    const AlmanacDay& day = days[3];
    EXPECT_EQ(day.polar, c.polar) << name;
    if (c.polar) {
      EXPECT_EQ(day.polarKind, c.kind) << name;
    }
    // The date alone is the same day as in the range.
    const AlmanacDay alone = DayAlmanac(c.date, c.place, zone);
    EXPECT_EQ(alone.dayStart.jdUt, day.dayStart.jdUt) << name;
    EXPECT_EQ(alone.dayEnd.jdUt, day.dayEnd.jdUt) << name;
    EXPECT_EQ(alone.polar, day.polar) << name;
  }
}

// The first day after the polar night begins at the polar day's closing midnight, and holds the
// hours before its sunrise, which comes near noon (at Tromso from about 17 January, by the dates
// above): longer than 24 h 59 min by those hours, the one day that is.
TEST(PolarDayTest, TheFirstSunriseAfterThePolarNightEndsTheNightAtMidnight) {
  std::vector<AlmanacDay> days;
  ForEachAlmanacDay({2023, 1, 1}, {2023, 1, 31}, kTromso, Zone::Fixed(1, false),
                    [&](const AlmanacDay& day) { days.push_back(day); });
  const auto first = std::ranges::find_if(days, [](const AlmanacDay& day) { return !day.polar; });
  ASSERT_NE(first, days.end());
  ASSERT_NE(first, days.begin());
  ASSERT_TRUE(first->sunrise);
  const double midnight = fixtures::LocalMinutes(2023, 1, first->date.day, 0, 0);
  EXPECT_NEAR(fixtures::LocalMinutes(first->dayStart), midnight, 1e-3);
  EXPECT_GT(fixtures::LocalMinutes(*first->sunrise), midnight + 11 * 60);
  EXPECT_LT(fixtures::LocalMinutes(*first->sunrise), midnight + 13 * 60);
  EXPECT_EQ(first->reference.jdUt, first->sunrise->jdUt);  // the values "at sunrise" are at the sunrise
  EXPECT_GT(first->dayEnd.jdUt - first->dayStart.jdUt, kLongestDay);
  EXPECT_TRUE(std::ranges::all_of(first + 1, days.end(), [](const AlmanacDay& day) { return !day.polar; }));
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
  if (!day.polar) {
    ASSERT_TRUE(day.sunrise);
    EXPECT_GE(day.sunrise->jdUt, day.dayStart.jdUt);
    EXPECT_TRUE(day.periods);
  }
  for (const std::optional<Instant>& event : {day.sunrise, day.sunset, day.moonrise, day.moonset}) {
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

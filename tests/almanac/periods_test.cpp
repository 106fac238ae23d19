// SPDX-License-Identifier: GPL-3.0-or-later
// The periods of a day on the almanacs' model day, sunrise 06:00 and sunset 18:00 (and the next
// sunrise at 06:00), for which the usual tables print their times: an eighth of the daylight is
// 1 h 30 min, a muhurta 48 min.
#include "almanac/periods.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "calendar/calendar.h"

namespace vedoria {
namespace {

// 5 January 2025 is a Sunday.
constexpr double kSunday = 2460680.5;  // 0 h UT, JulianDay({2025, 1, 5})

struct Clock {
  int hour, minute;
};

struct Times {
  Clock start, end;
};

// Minutes after 0 h of the Sunday of the local (UT) clock, the next day's past 24:00.
double Minutes(const Instant& instant, int weekday) { return (instant.jdUt - kSunday - weekday) * 1440; }

void ExpectSpan(const Span& span, const Times& times, int weekday, const std::string& what) {
  auto minutes = [](const Clock& c) { return c.hour * 60.0 + c.minute; };
  const double end = minutes(times.end) < minutes(times.start) ? minutes(times.end) + 1440 : minutes(times.end);
  EXPECT_NEAR(Minutes(span.start, weekday), minutes(times.start), 1e-3) << what << " weekday " << weekday;
  EXPECT_NEAR(Minutes(span.end, weekday), end, 1e-3) << what << " weekday " << weekday;
}

DayPeriods ModelDay(int weekday) {
  const double sunrise = kSunday + weekday + 0.25;
  return PeriodsOfDay(weekday, sunrise - 0.5, sunrise, sunrise + 0.5, sunrise + 1, Zone::Fixed(0, false));
}

// Rahu kalam, Yamaganda and Gulika kalam by weekday from Sunday, as the usual tables print them.
TEST(PeriodsTest, EighthsOfTheDaylightByWeekday) {
  struct Row {
    Times rahu, yamaganda, gulika;
  };
  constexpr Row kTable[] = {
      {{{16, 30}, {18, 0}}, {{12, 0}, {13, 30}}, {{15, 0}, {16, 30}}},   // Sunday
      {{{7, 30}, {9, 0}}, {{10, 30}, {12, 0}}, {{13, 30}, {15, 0}}},     // Monday
      {{{15, 0}, {16, 30}}, {{9, 0}, {10, 30}}, {{12, 0}, {13, 30}}},    // Tuesday
      {{{12, 0}, {13, 30}}, {{7, 30}, {9, 0}}, {{10, 30}, {12, 0}}},     // Wednesday
      {{{13, 30}, {15, 0}}, {{6, 0}, {7, 30}}, {{9, 0}, {10, 30}}},      // Thursday
      {{{10, 30}, {12, 0}}, {{15, 0}, {16, 30}}, {{7, 30}, {9, 0}}},     // Friday
      {{{9, 0}, {10, 30}}, {{13, 30}, {15, 0}}, {{6, 0}, {7, 30}}},      // Saturday
  };
  for (int weekday = 0; weekday < 7; ++weekday) {
    const DayPeriods p = ModelDay(weekday);
    const Row& row = kTable[weekday];
    ExpectSpan(p.rahuKalam, row.rahu, weekday, "rahu kalam");
    ExpectSpan(p.yamaganda, row.yamaganda, weekday, "yamaganda");
    ExpectSpan(p.gulikaKalam, row.gulika, weekday, "gulika kalam");
  }
}

// Durmuhurta by weekday: Sunday the 14th day muhurta; Monday the 9th and 12th; Tuesday the 4th
// and the 7th of the night; Wednesday the 8th; Thursday the 6th and 12th; Friday the 4th and 9th;
// Saturday the 1st and 2nd, printed as one span.
TEST(PeriodsTest, DurmuhurtaByWeekday) {
  const std::vector<std::vector<Times>> kTable = {
      {{{16, 24}, {17, 12}}},
      {{{12, 24}, {13, 12}}, {{14, 48}, {15, 36}}},
      {{{8, 24}, {9, 12}}, {{22, 48}, {23, 36}}},
      {{{11, 36}, {12, 24}}},
      {{{10, 0}, {10, 48}}, {{14, 48}, {15, 36}}},
      {{{8, 24}, {9, 12}}, {{12, 24}, {13, 12}}},
      {{{6, 0}, {7, 36}}},  // two muhurtas that touch: one span
  };
  for (int weekday = 0; weekday < 7; ++weekday) {
    const DayPeriods p = ModelDay(weekday);
    ASSERT_EQ(p.durmuhurta.size(), kTable[weekday].size()) << weekday;
    for (std::size_t i = 0; i < p.durmuhurta.size(); ++i) ExpectSpan(p.durmuhurta[i], kTable[weekday][i], weekday, "durmuhurta");
  }
}

// The muhurtas and parts that do not hang on the weekday: Abhijit, the 8th of the day's fifteen;
// Vijay, the 11th; Brahma muhurta, the 14th of the night before sunrise; the five parts of the
// daylight; pradosha, the night's first three muhurtas; nishita, its 8th; godhuli, its first
// ghati; the sandhyas, a muhurta and a half before sunrise and after sunset.
TEST(PeriodsTest, MuhurtasAndPartsOfTheDay) {
  for (int weekday = 0; weekday < 7; ++weekday) {
    const DayPeriods p = ModelDay(weekday);
    ExpectSpan(p.abhijit, {{11, 36}, {12, 24}}, weekday, "abhijit");
    ExpectSpan(p.vijay, {{14, 0}, {14, 48}}, weekday, "vijay");
    ExpectSpan(p.brahma, {{4, 24}, {5, 12}}, weekday, "brahma");
    ExpectSpan(p.godhuli, {{18, 0}, {18, 24}}, weekday, "godhuli");
    ExpectSpan(p.pratahSandhya, {{4, 48}, {6, 0}}, weekday, "pratah sandhya");
    ExpectSpan(p.sayamSandhya, {{18, 0}, {19, 12}}, weekday, "sayam sandhya");
    ExpectSpan(p.pratah, {{6, 0}, {8, 24}}, weekday, "pratah");
    ExpectSpan(p.sangava, {{8, 24}, {10, 48}}, weekday, "sangava");
    ExpectSpan(p.madhyahna, {{10, 48}, {13, 12}}, weekday, "madhyahna");
    ExpectSpan(p.aparahna, {{13, 12}, {15, 36}}, weekday, "aparahna");
    ExpectSpan(p.sayahna, {{15, 36}, {18, 0}}, weekday, "sayahna");
    ExpectSpan(p.pradosha, {{18, 0}, {20, 24}}, weekday, "pradosha");
    ExpectSpan(p.nishita, {{23, 36}, {0, 24}}, weekday, "nishita");
  }
}

// The daylight and the nights are cut apart: a winter day from 07:10 to 17:29, after a night
// from 17:28 the day before and with the next sunrise at 07:11, has day muhurtas of 41.3 min and
// night muhurtas of 54.8 min; its Brahma muhurta ends a muhurta of the night before at sunrise.
TEST(PeriodsTest, DayAndNightMuhurtasApart) {
  const double sunrise = kSunday + 7.0 / 24 + 10.0 / 1440, sunset = kSunday + 17.0 / 24 + 29.0 / 1440;
  const double previousSunset = sunset - 1 - 1.0 / 1440;
  const DayPeriods p = PeriodsOfDay(0, previousSunset, sunrise, sunset, sunrise + 1 + 1.0 / 1440, Zone::Fixed(0, false));
  const double nightBefore = (sunrise - previousSunset) * 1440 / 15;  // minutes
  EXPECT_NEAR((p.abhijit.end.jdUt - p.abhijit.start.jdUt) * 1440, 619.0 / 15, 1e-6);
  EXPECT_NEAR((p.nishita.end.jdUt - p.nishita.start.jdUt) * 1440, (1440 + 1 - 619.0) / 15, 1e-6);
  EXPECT_NEAR((sunrise - p.brahma.end.jdUt) * 1440, nightBefore, 1e-6);
  EXPECT_NEAR((p.brahma.end.jdUt - p.brahma.start.jdUt) * 1440, nightBefore, 1e-6);
}

// The choghadiyas of each weekday's daylight and night as the printed tables give them, on the
// model day (an eighth is 1 h 30 min), with their qualities.
TEST(ChoghadiyaTest, OrderOfEachWeekdayByDayAndByNight) {
  using enum Choghadiya;
  const Choghadiya kTable[7][16] = {
      {Udveg, Char, Labh, Amrit, Kaal, Shubh, Rog, Udveg, Shubh, Amrit, Char, Rog, Kaal, Labh, Udveg, Shubh},
      {Amrit, Kaal, Shubh, Rog, Udveg, Char, Labh, Amrit, Char, Rog, Kaal, Labh, Udveg, Shubh, Amrit, Char},
      {Rog, Udveg, Char, Labh, Amrit, Kaal, Shubh, Rog, Kaal, Labh, Udveg, Shubh, Amrit, Char, Rog, Kaal},
      {Labh, Amrit, Kaal, Shubh, Rog, Udveg, Char, Labh, Udveg, Shubh, Amrit, Char, Rog, Kaal, Labh, Udveg},
      {Shubh, Rog, Udveg, Char, Labh, Amrit, Kaal, Shubh, Amrit, Char, Rog, Kaal, Labh, Udveg, Shubh, Amrit},
      {Char, Labh, Amrit, Kaal, Shubh, Rog, Udveg, Char, Rog, Kaal, Labh, Udveg, Shubh, Amrit, Char, Rog},
      {Kaal, Shubh, Rog, Udveg, Char, Labh, Amrit, Kaal, Labh, Udveg, Shubh, Amrit, Char, Rog, Kaal, Labh},
  };
  for (int weekday = 0; weekday < 7; ++weekday) {
    const DayPeriods p = ModelDay(weekday);
    ASSERT_EQ(p.choghadiya.size(), 16u);
    for (int i = 0; i < 16; ++i) {
      const ChoghadiyaSpan& c = p.choghadiya[static_cast<std::size_t>(i)];
      EXPECT_EQ(c.kind, kTable[weekday][i]) << "weekday " << weekday << " choghadiya " << i + 1;
      EXPECT_EQ(c.night, i >= 8);
      const int minutes = 6 * 60 + i * 90;
      ExpectSpan(c.span, {{minutes / 60, minutes % 60}, {(minutes + 90) / 60 % 24, (minutes + 90) % 60}}, weekday, "choghadiya");
    }
  }
  EXPECT_EQ(QualityOf(Amrit), Quality::Good);
  EXPECT_EQ(QualityOf(Shubh), Quality::Good);
  EXPECT_EQ(QualityOf(Labh), Quality::Good);
  EXPECT_EQ(QualityOf(Char), Quality::Neutral);
  EXPECT_EQ(QualityOf(Udveg), Quality::Bad);
  EXPECT_EQ(QualityOf(Kaal), Quality::Bad);
  EXPECT_EQ(QualityOf(Rog), Quality::Bad);
}

// The horas: each weekday's first is its own lord's, the night's first (the 13th) the fifth
// lord on, and the next day's first (a 25th) the next weekday's lord; each hora a twelfth.
TEST(HoraTest, LordsOfEachWeekday) {
  using enum Planet;
  constexpr Planet kOrder[7] = {Sun, Venus, Mercury, Moon, Saturn, Jupiter, Mars};
  constexpr Planet kFirst[7] = {Sun, Moon, Mars, Mercury, Jupiter, Venus, Saturn};
  constexpr Planet kNightFirst[7] = {Jupiter, Venus, Saturn, Sun, Moon, Mars, Mercury};
  for (int weekday = 0; weekday < 7; ++weekday) {
    const DayPeriods p = ModelDay(weekday);
    ASSERT_EQ(p.hora.size(), 24u);
    EXPECT_EQ(p.hora[0].lord, kFirst[weekday]) << weekday;
    EXPECT_EQ(p.hora[12].lord, kNightFirst[weekday]) << weekday;
    for (std::size_t i = 1; i < 24; ++i) {
      const auto previous = std::find(std::begin(kOrder), std::end(kOrder), p.hora[i - 1].lord) - std::begin(kOrder);
      EXPECT_EQ(p.hora[i].lord, kOrder[(previous + 1) % 7]) << weekday << " hora " << i + 1;
    }
    const auto last = std::find(std::begin(kOrder), std::end(kOrder), p.hora[23].lord) - std::begin(kOrder);
    EXPECT_EQ(kOrder[(last + 1) % 7], kFirst[(weekday + 1) % 7]) << weekday;
    ExpectSpan(p.hora[1].span, {{7, 0}, {8, 0}}, weekday, "second hora");
    ExpectSpan(p.hora[23].span, {{5, 0}, {6, 0}}, weekday + 1, "last hora");
  }
}

}  // namespace
}  // namespace vedoria

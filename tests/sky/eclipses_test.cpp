// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

#include "moments.h"
#include "sky/sky.h"

namespace vedoria {
namespace {

using testing::SecondsBetween;
using testing::Ut;

constexpr GeoPoint kDallas{32.7767, -96.7970, 0};
constexpr GeoPoint kNewDelhi{28.6139, 77.2090, 0};
constexpr GeoPoint kNewYork{40.7128, -74.0060, 0};

struct PublishedEclipse {
  const char* name;
  GeoPoint place;
  double fromUt;
  EclipseKind kind;
  double beginUt, maximumUt, endUt;  // as published, to the minute
  double minMagnitude, maxMagnitude;
};

// Published times to the minute, in universal time.
// Dallas, 8 April 2024, total: the partial phase from 12:23 to 3:02 pm CDT, totality from 1:40
// to 1:44 pm, greatest at 1:42 pm (NASA's eclipse times for Dallas as printed by Fox 4 and the
// Dallas Morning News; timeanddate.com gives the same minutes).
// New Delhi, 7-8 September 2025, total lunar: the umbral phase from 16:27 to 19:56 UT, greatest
// at 18:11 UT (NASA, as quoted by space.com), i.e. 21:57 to 01:26 IST, greatest 23:41 IST
// (Jawaharlal Nehru Planetarium); umbral magnitude 1.36 (NASA).
const PublishedEclipse kPublished[] = {
    {"Dallas 2024", kDallas, Ut(2024, 4, 1), EclipseKind::SolarTotal, Ut(2024, 4, 8, 17, 23), Ut(2024, 4, 8, 18, 42),
     Ut(2024, 4, 8, 20, 2), 1.0, 1.1},
    {"New Delhi 2025", kNewDelhi, Ut(2025, 9, 1), EclipseKind::LunarTotal, Ut(2025, 9, 7, 16, 27),
     Ut(2025, 9, 7, 18, 11), Ut(2025, 9, 7, 19, 56), 1.35, 1.37},
};

TEST(EclipseTest, LocalTimesAsPublished) {
  double worst = 0;
  for (const PublishedEclipse& p : kPublished) {
    const EclipseSearch search = IsSolar(p.kind) ? NextSolarEclipse(p.place, p.fromUt, p.fromUt + 30)
                                                 : NextLunarEclipse(p.place, p.fromUt, p.fromUt + 30);
    ASSERT_TRUE(search.eclipse) << p.name;
    const Eclipse& e = *search.eclipse;
    EXPECT_EQ(e.kind, p.kind) << p.name;
    EXPECT_EQ(e.ephemeris, Ephemeris::Files) << p.name;
    EXPECT_GE(e.magnitude, p.minMagnitude) << p.name;
    EXPECT_LE(e.magnitude, p.maxMagnitude) << p.name;
    // The published minute is truncated: the instant lies within the minute after it.
    for (const auto& [computed, published] : {std::pair{e.beginUt, p.beginUt}, std::pair{e.maximumUt, p.maximumUt},
                                             std::pair{e.endUt, p.endUt}}) {
      EXPECT_LE(SecondsBetween(computed, published + 30.0 / 86400), 30) << p.name;
      worst = std::max(worst, SecondsBetween(computed, published));
    }
  }
  std::printf("worst distance from the published minute: %.0f s\n", worst);
}

// The visible part ends where the body goes below the horizon, by the same rise and set the
// almanac prints (to the precision of their search, 0.1 s): New York saw the partial solar eclipse of 29 March 2025 only as the sun rose
// (already eclipsed), and the total lunar eclipse of 3 March 2026 only until the moon set.
TEST(EclipseTest, ClippedToTheHorizon) {
  const Eclipse solar = NextSolarEclipse(kNewYork, Ut(2025, 3, 1), Ut(2025, 4, 1)).eclipse.value();
  EXPECT_EQ(solar.kind, EclipseKind::SolarPartial);
  const SkyEvent sunrise = NextRise(Body::Sun, kNewYork, Ut(2025, 3, 29, 4));
  ASSERT_TRUE(sunrise.jdUt);
  EXPECT_LT(SecondsBetween(solar.beginUt, *sunrise.jdUt), 0.2);
  // Greatest as the sun rose, the eclipse waning from then on.
  EXPECT_DOUBLE_EQ(solar.maximumUt, solar.beginUt);
  EXPECT_GT(solar.endUt, solar.beginUt);
  EXPECT_LT(solar.endUt, Ut(2025, 3, 29, 11, 10));

  const Eclipse lunar = NextLunarEclipse(kNewYork, Ut(2025, 10, 1), Ut(2026, 4, 1)).eclipse.value();
  EXPECT_EQ(lunar.kind, EclipseKind::LunarTotal);
  const SkyEvent moonset = NextSet(Body::Moon, kNewYork, Ut(2026, 3, 3, 5));
  ASSERT_TRUE(moonset.jdUt);
  EXPECT_LT(SecondsBetween(lunar.endUt, *moonset.jdUt), 0.2);
  EXPECT_DOUBLE_EQ(lunar.maximumUt, lunar.endUt);
  EXPECT_LT(lunar.beginUt, lunar.endUt);
}

// An eclipse is found on the days it is seen and on no other: the 2024 total solar eclipse was
// not visible from India at all, and the September 2025 lunar one spans two dates there.
TEST(EclipseTest, BetweenOnlyWhereSeen) {
  EXPECT_FALSE(EclipseBetween(kNewDelhi, Ut(2024, 4, 8), Ut(2024, 4, 9)));
  const auto dallas = EclipseBetween(kDallas, Ut(2024, 4, 8, 5), Ut(2024, 4, 9, 5));
  ASSERT_TRUE(dallas);
  EXPECT_EQ(dallas->kind, EclipseKind::SolarTotal);
  EXPECT_FALSE(EclipseBetween(kDallas, Ut(2024, 4, 9, 5), Ut(2024, 4, 10, 5)));

  const double istMidnight7 = Ut(2025, 9, 7) - 5.5 / 24, istMidnight8 = istMidnight7 + 1;
  const auto evening = EclipseBetween(kNewDelhi, istMidnight7, istMidnight8);
  const auto night = EclipseBetween(kNewDelhi, istMidnight8, istMidnight8 + 1);
  ASSERT_TRUE(evening && night);
  EXPECT_EQ(evening->kind, EclipseKind::LunarTotal);
  EXPECT_DOUBLE_EQ(evening->beginUt, night->beginUt);
  EXPECT_FALSE(EclipseBetween(kNewDelhi, istMidnight8 + 1, istMidnight8 + 2));

  // New York saw the annular eclipse of 10 June 2021 from its sunrise on: on the almanac's day of
  // 10 June (sunrise to sunrise), not on that of 9 June, which ends at that sunrise.
  const SkyEvent rise9 = NextRise(Body::Sun, kNewYork, Ut(2021, 6, 9, 4));
  const SkyEvent rise10 = NextRise(Body::Sun, kNewYork, Ut(2021, 6, 10, 4));
  const SkyEvent rise11 = NextRise(Body::Sun, kNewYork, Ut(2021, 6, 11, 4));
  ASSERT_TRUE(rise9.jdUt && rise10.jdUt && rise11.jdUt);
  EXPECT_FALSE(EclipseBetween(kNewYork, *rise9.jdUt, *rise10.jdUt));
  const auto june10 = EclipseBetween(kNewYork, *rise10.jdUt, *rise11.jdUt);
  ASSERT_TRUE(june10);
  EXPECT_TRUE(IsSolar(june10->kind));
}

// Day by day over a span, the eclipse of a day is the one the walk from eclipse to eclipse finds
// overlapping it, and there is none on any other day: the quick test for a new or full moon near
// the node, which spares the library's long search, never drops one. Every search ends, and with
// few library searches: the spans hold eclipses the library answers again from a start after
// their end (Pune, July 1665 and October 2320; Reykjavik, March 2006, magnitude 0.0008, whose
// last contact comes before its first), which once held the search on one instant for ever.
TEST(EclipseTest, BetweenAgreesWithTheWalk) {
  constexpr GeoPoint kPune{18.5204, 73.8567, 0};
  constexpr GeoPoint kTromso{69.6496, 18.9560, 0};
  constexpr GeoPoint kReykjavik{64.1466, -21.9426, 0};
  struct Span {
    const char* name;
    GeoPoint place;
    int fromYear, toYear;  // whole years, the last one included
    int minDays;           // days with an eclipse seen, at least
  };
  const Span kSpans[] = {
      {"Pune 2010-2024", kPune, 2010, 2024, 10},   {"Tromso 2010-2024", kTromso, 2010, 2024, 10},
      {"Pune 1664-1667", kPune, 1664, 1667, 3},    {"Pune 2319-2326", kPune, 2319, 2326, 5},
      {"Reykjavik 2006", kReykjavik, 2006, 2006, 1},
  };
  // A walk's search moves past the eclipses the library finds at the place that are not seen
  // there (below the horizon by this sky's rise and set, or degenerate): over these spans, never
  // two in a row.
  constexpr int kMostLibrarySearches = 2;
  for (const Span& span : kSpans) {
    const GeoPoint& place = span.place;
    const double from = Ut(span.fromYear, 1, 1), to = Ut(span.toYear + 1, 1, 1);
    std::vector<Eclipse> walked;
    int mostSearches = 0;
    for (const auto next : {NextSolarEclipse, NextLunarEclipse}) {
      for (double t = from - 1;;) {
        const EclipseSearch s = next(place, t, to + 1);
        mostSearches = std::max(mostSearches, s.librarySearches);
        if (!s.eclipse) break;
        walked.push_back(*s.eclipse);
        t = s.eclipse->maximumUt + 0.5;
      }
    }
    EXPECT_LE(mostSearches, kMostLibrarySearches) << span.name;
    int days = 0;
    for (double day = from - place.longitude / 360; day < to; day += 1) {
      std::optional<Eclipse> expected;
      for (const Eclipse& e : walked) {
        if (e.beginUt < day + 1 && e.endUt > day && (!expected || e.beginUt < expected->beginUt)) expected = e;
      }
      const std::optional<Eclipse> found = EclipseBetween(place, day, day + 1);
      ASSERT_EQ(found.has_value(), expected.has_value()) << span.name << " " << day;
      if (found) {
        EXPECT_EQ(found->kind, expected->kind);
        EXPECT_DOUBLE_EQ(found->beginUt, expected->beginUt);
        ++days;
      }
    }
    EXPECT_GE(days, span.minDays) << span.name;
  }
}

// A search ends at its horizon, having asked the library once, where the next eclipse seen lies
// beyond it; and a degenerate eclipse the library answers from a start after its end is passed
// by the next search, which finds the one after it.
TEST(EclipseTest, SearchEndsAtItsHorizon) {
  constexpr GeoPoint kPune{18.5204, 73.8567, 0};
  const EclipseSearch none = NextSolarEclipse(kPune, Ut(2024, 4, 1), Ut(2024, 4, 20));
  EXPECT_FALSE(none.eclipse);
  EXPECT_EQ(none.librarySearches, 1);
  constexpr GeoPoint kReykjavik{64.1466, -21.9426, 0};
  const EclipseSearch past = NextSolarEclipse(kReykjavik, Ut(2006, 3, 24), Ut(2009, 1, 1));
  ASSERT_TRUE(past.eclipse);
  EXPECT_GT(past.eclipse->beginUt, Ut(2006, 4, 1));
  EXPECT_LE(past.librarySearches, 3);
  // Near the end of the ephemeris, the library's search for the next eclipse seen at Vostok runs on
  // past its reach: no eclipse, not a day refused.
  constexpr GeoPoint kVostok{-78.4645, 106.8340, 0};
  EXPECT_FALSE(NextSolarEclipse(kVostok, Ut(2999, 9, 1), Ut(2999, 10, 1)).eclipse);
  EXPECT_FALSE(NextLunarEclipse(kVostok, Ut(2999, 9, 1), Ut(2999, 10, 1)).eclipse);
}

// A lunar eclipse is of the kind its part above the horizon shows, with that part's magnitude:
// where the moon rises or sets during the umbral phase outside totality it is seen partial, and
// where only the penumbral phase is up, penumbral (umbral magnitude then none at all, the
// penumbral one below the eclipse's greatest). India's Ministry of Earth Sciences, in its press
// notes before these eclipses, gave the partial phase of 26 May 2021 and of 19 November 2021 as
// seen only in the north-east just after moonrise, and the total phase of 8 November 2022 only in
// the east, the rest of the country seeing the end at moonrise; New York's moon set before the
// umbral phase of 26 May 2021 began and rose after that of 28 October 2023 ended (NASA's
// eclipse pages give the umbral contacts, the almanacs of the day the moonrise and moonset).
TEST(EclipseTest, LunarKindAndMagnitudeOfThePartSeen) {
  struct Seen {
    const char* name;
    GeoPoint place;
    double aroundUt;
    EclipseKind kind;
    double maxMagnitude;  // the seen part's magnitude lies in (0, this)
  };
  const Seen kCases[] = {
      {"New Delhi 2021-05-26", kNewDelhi, Ut(2021, 5, 26), EclipseKind::LunarPenumbral, 1.0},
      {"New Delhi 2021-11-19", kNewDelhi, Ut(2021, 11, 19), EclipseKind::LunarPenumbral, 1.0},
      {"New Delhi 2022-11-08", kNewDelhi, Ut(2022, 11, 8), EclipseKind::LunarPartial, 1.0},
      {"New Delhi 2026-03-03", kNewDelhi, Ut(2026, 3, 3), EclipseKind::LunarPartial, 1.0},
      {"New York 2021-05-26", kNewYork, Ut(2021, 5, 26), EclipseKind::LunarPenumbral, 1.0},
      {"New York 2023-10-28", kNewYork, Ut(2023, 10, 28), EclipseKind::LunarPenumbral, 1.0},
      {"New Delhi 2025-09-07", kNewDelhi, Ut(2025, 9, 7), EclipseKind::LunarTotal, 1.4},
  };
  for (const Seen& c : kCases) {
    const EclipseSearch s = NextLunarEclipse(c.place, c.aroundUt - 2, c.aroundUt + 2);
    ASSERT_TRUE(s.eclipse) << c.name;
    EXPECT_EQ(s.eclipse->kind, c.kind) << c.name;
    EXPECT_GT(s.eclipse->magnitude, 0) << c.name;
    EXPECT_LT(s.eclipse->magnitude, c.maxMagnitude) << c.name;
    // And the day holds it.
    EXPECT_TRUE(EclipseBetween(c.place, s.eclipse->beginUt - 0.5, s.eclipse->endUt + 0.5)) << c.name;
  }
}

// Before 1800, outside the span of the ephemeris files, the library's analytical theory answers
// and the eclipse says so.
TEST(EclipseTest, AnalyticalOutsideTheFiles) {
  const Eclipse e = NextSolarEclipse(kNewDelhi, Ut(1700, 1, 1), Ut(1800, 1, 1)).eclipse.value();
  EXPECT_EQ(e.ephemeris, Ephemeris::Analytical);
  EXPECT_LT(e.beginUt, Ut(1800, 1, 1));
}

}  // namespace
}  // namespace vedoria

// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "almanac/almanac.h"
#include "almanac/format.h"
#include "calendar/calendar.h"

namespace vedoria {
namespace {

const AlmanacPlace kPune{"Pune", {18.5167, 73.85, 0}, 5.5};
const AlmanacPlace kTromso{"Tromso", {69.65, 18.95, 0}, 1};
const AlmanacPlace kNewYork{"New York", {40.7167, -74.0, 0}, -5};

Zone NamedZone(const char* name) {
  const std::optional<Zone> zone = Zone::Named(name);
  EXPECT_TRUE(zone) << name;
  return zone.value_or(Zone::Fixed(0, false));
}

// The days of a span share their sunrises, crossings and months, and each is still the almanac of
// its date alone: Pune across the adhik Jyeshtha of 2026, the ends of the polar night and of the
// midnight sun beyond the polar circle, and New York across both clock changes in its named zone.
TEST(AlmanacSpanTest, EachDayIsTheAlmanacOfItsDateAlone) {
  struct Case {
    const AlmanacPlace& place;
    Zone zone;
    CivilDate from, to;
  };
  const Case kCases[] = {
      {kPune, Zone::Fixed(5.5, false), {2026, 4, 25}, {2026, 7, 5}},
      {kTromso, Zone::Fixed(1, false), {2025, 12, 28}, {2026, 1, 20}},
      {kTromso, Zone::Fixed(1, false), {2026, 5, 15}, {2026, 5, 25}},
      {kTromso, Zone::Fixed(1, false), {2026, 7, 20}, {2026, 7, 30}},
      {kNewYork, NamedZone("America/New_York"), {2026, 3, 1}, {2026, 11, 10}},
  };
  for (const Case& c : kCases) {
    int days = 0;
    ForEachAlmanacDay(c.from, c.to, c.place, c.zone, [&](const AlmanacDay& day) {
      ++days;
      EXPECT_EQ(DayJson(day), DayJson(DayAlmanac(day.date, c.place, c.zone)));
    });
    EXPECT_EQ(days, static_cast<int>(JulianDay(c.to) -
                                     JulianDay(c.from)) + 1)
        << c.place.name;
  }
}

// Days reckoned for the festival rules alone, before and after the ones asked for in whole, leave
// out what no rule reads, and the whole days among them are still the almanac of their dates
// alone: Pune around the lunar eclipse of 3 March 2026, which only a whole day holds.
TEST(AlmanacSpanTest, DaysAroundTheWholeOnesLeaveOutWhatNoRuleReads) {
  const Zone zone = Zone::Fixed(5.5, false);
  int whole = 0;
  ForEachAlmanacDay({2026, 2, 25}, {2026, 3, 8}, {2026, 3, 2}, {2026, 3, 4}, kPune, zone, [&](const AlmanacDay& day) {
    const AlmanacDay alone = DayAlmanac(day.date, kPune, zone);
    if (day.date.month == 3 && day.date.day >= 2 && day.date.day <= 4) {
      ++whole;
      EXPECT_EQ(DayJson(day), DayJson(alone));
      return;
    }
    EXPECT_TRUE(day.yoga.empty() && day.moonRashi.empty() && !day.moonset && !day.eclipse) << IsoDateText(day.date);
    EXPECT_EQ(day.tithi.size(), alone.tithi.size());
    EXPECT_NEAR(day.nakshatra.front().end.jdUt, alone.nakshatra.front().end.jdUt, 2e-8);  // 2 ms
    EXPECT_NEAR(day.sunset->jdUt, alone.sunset->jdUt, 2e-8);
  });
  EXPECT_EQ(whole, 3);
}

// A day asks the sky for an eclipse only near a new or full moon; no eclipse is lost by that: over
// four years the days that hold one are those for which the sky's own search finds one. Pune sees
// the lunar eclipses of 7 September 2025 and 3 March 2026, among others.
TEST(AlmanacSpanTest, EveryEclipseOfTheSkyIsOnItsDay) {
  int eclipses = 0;
  ForEachAlmanacDay({2024, 1, 1}, {2027, 12, 31}, kPune, Zone::Fixed(5.5, false), [&](const AlmanacDay& day) {
    const std::optional<Eclipse> sky = EclipseBetween(kPune.point, day.dayStart.jdUt, day.dayEnd.jdUt);
    ASSERT_EQ(day.eclipse.has_value(), sky.has_value()) << DayJson(day);
    if (!sky) return;
    ++eclipses;
    EXPECT_EQ(day.eclipse->kind, sky->kind);
    EXPECT_EQ(day.eclipse->maximum.jdUt, sky->maximumUt);
  });
  EXPECT_GE(eclipses, 4);
}

}  // namespace
}  // namespace vedoria

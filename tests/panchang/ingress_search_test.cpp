// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "calendar/calendar.h"
#include "panchang/zodiac.h"

namespace vedoria {
namespace {

// The reference: every day from firstDay compared with the midnight before it, in order.
std::optional<int> WalkedIngressDay(double year, int monthIndex, int firstDay) {
  for (int day = firstDay; day <= DaysOfMonth(monthIndex, year); ++day) {
    const double jd = TypedJulianDay({year, monthIndex + 1, day});
    if (SolarRaashiIndex(SiderealSolarLongitude(jd)) != SolarRaashiIndex(SiderealSolarLongitude(jd - 1))) {
      return day;
    }
  }
  return std::nullopt;
}

void ExpectSameAsWalk(double year, int monthIndex, int firstDay) {
  const std::optional<int> walked = WalkedIngressDay(year, monthIndex, firstDay);
  const std::optional<SolarIngress> found = FindSolarIngress({year, monthIndex + 1, firstDay});
  ASSERT_EQ(found.has_value(), walked.has_value()) << year << "/" << monthIndex + 1 << " from " << firstDay;
  if (!found) return;
  ASSERT_EQ(found->day, *walked) << year << "/" << monthIndex + 1 << " from " << firstDay;
  const double jd = TypedJulianDay({year, monthIndex + 1, found->day});
  EXPECT_EQ(found->rashi, SolarRaashiIndex(SiderealSolarLongitude(jd)));
  // The crossing lies between the two midnights.
  EXPECT_GT(found->jd, jd - 1);
  EXPECT_LE(found->jd, jd);
}

// The search steps from a predicted day; the walk looks at every day. They agree on every month
// the calendar holds, from the month's first day and from the day after its ingress, where the
// search must find that the rashi holds to the month's end.
TEST(IngressSearchTest, FindsTheWalksDayInEveryMonth) {
  for (int year = 1582; year <= 10000; ++year) {
    for (int monthIndex = 0; monthIndex < 12; ++monthIndex) {
      ExpectSameAsWalk(year, monthIndex, 1);
      const std::optional<SolarIngress> first = FindSolarIngress({static_cast<double>(year), monthIndex + 1, 1});
      if (first && first->day < DaysOfMonth(monthIndex, year)) ExpectSameAsWalk(year, monthIndex, first->day + 1);
      if (HasFatalFailure()) return;
    }
  }
}

// Far from J2000 the walk itself answers, and a fractional year reads as the number it is.
TEST(IngressSearchTest, AgreesBeyondTheCalendar) {
  for (const double year : {-9000.0, -3000.0, 12000.0, 40000.0, 2006.5, 1e9}) {
    for (int monthIndex = 0; monthIndex < 12; ++monthIndex) {
      for (const int firstDay : {1, 10, 28}) ExpectSameAsWalk(year, monthIndex, firstDay);
    }
  }
}

TEST(IngressSearchTest, NoDayNoIngress) {
  struct Case {
    double year;
    int monthIndex, firstDay;
  };
  constexpr Case kCases[] = {
      {2026, 0, 0}, {2026, 0, 32}, {2026, 1, 29}, {2026, 12, 1}, {2026, -1, 1},
      {std::numeric_limits<double>::quiet_NaN(), 0, 1}, {std::numeric_limits<double>::infinity(), 0, 1},
  };
  for (const Case& c : kCases) {
    EXPECT_FALSE(FindSolarIngress({c.year, c.monthIndex + 1, c.firstDay})) << c.year << "/" << c.monthIndex << " " << c.firstDay;
  }
}

}  // namespace
}  // namespace vedoria

// SPDX-License-Identifier: GPL-3.0-or-later
#include "panchang/zodiac.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>

#include "calendar/calendar.h"
#include "calendar/text.h"
#include "panchang/names.h"

namespace vedoria {
namespace {

constexpr double kPuneZone = 5.5;

// The fixed words around the ingress time, as the display stores them.
const std::string kBeforeTime = "\x20\x72\x61\x65\x53\x3A\x29\x76\x3A\xF0\x53\x3A\x20";
const std::string kClosing = "\x20\x76\x3A\x3A\x6A\x3A\x74\x3A\x3A";

// The day and the "hHmm" time of an ingress text.
struct IngressParts {
  std::string day;
  std::string time;
};

IngressParts PartsOf(const std::string& text) {
  const std::string opening = "\x72\x65\x76\x3A\x20\x48\x20";
  const std::string beforeRashi = "\x20\x74\x3A\x3A\x48\x20";
  if (text.rfind(opening, 0) != 0) return {};
  const std::size_t dayEnd = text.find(beforeRashi);
  const std::size_t timeStart = text.find(kBeforeTime);
  const std::size_t timeEnd = text.rfind(kClosing);
  if (dayEnd == std::string::npos || timeStart == std::string::npos || timeEnd == std::string::npos) {
    return {};
  }
  return {text.substr(opening.size(), dayEnd - opening.size()),
          text.substr(timeStart + kBeforeTime.size(), timeEnd - timeStart - kBeforeTime.size())};
}

TEST(ZodiacTest, MoonDivisionsFoldIntoTheirTables) {
  struct Case {
    double longitude;
    double naxatra, chandraRaashi;
  };
  constexpr Case kCases[] = {
      {-5, 26, 11},    {-0.5, 26, 11}, {0, 0, 0},         {13.3, 0, 0}, {13.4, 1, 0},
      {29.99, 2, 0},   {30, 2, 1},     {359.9, 26, 11},   {360, 0, 0},  {361.9, 0, 0},
      {-360.5, 26, 11},  // a full turn below 0 folds as well
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(NaxatraNumber(c.longitude), c.naxatra) << c.longitude;
    EXPECT_EQ(ChandraRaashiNumber(c.longitude), c.chandraRaashi) << c.longitude;
  }
}

TEST(ZodiacTest, YogaOfTheReducedSum) {
  struct Case {
    double sum, yoga;
  };
  constexpr Case kCases[] = {
      {0, 0}, {13.3, 0}, {13.4, 1}, {359.99, 26},
      {360, 0},  // Reducer gives exactly 360 for a sum a hair below 0
      {13.3333333333333, 1},
      {346.666666666666, 26},  // 26 widths of 13.3333333333333, though less than 26 * 40 / 3
  };
  for (const Case& c : kCases) EXPECT_EQ(YogaNumber(c.sum), c.yoga) << c.sum;
  EXPECT_EQ(YogaNumber(std::nextafter(13.3333333333333, 0.0)), 0);
}

TEST(ZodiacTest, SolarRaashiFoldsTheThirtyDegreeQuotient) {
  struct Case {
    double longitude;
    int rashi;
  };
  constexpr Case kCases[] = {
      {-0.5, 11},  // the sidereal sun below 0 is still in Mina
      {-24, 11}, {0, 0}, {29.99, 0}, {30, 1}, {269.7, 8}, {359.9, 11}, {360, 0}, {361.5, 0},
  };
  for (const Case& c : kCases) EXPECT_EQ(SolarRaashiIndex(c.longitude), c.rashi) << c.longitude;
  EXPECT_EQ(SolarRaashiIndex(std::numeric_limits<double>::quiet_NaN()), 0);
}

// The sun's sidereal longitude takes the same ayanamsha as the moon's, not a shifted Julian Day:
// at 0:00 UT of 14 January 2006 it is 293.6750249 - 23.9441022, in Dhanu, and the sun enters
// Makara later that day.
TEST(ZodiacTest, SunTakesTheAyanamsha) {
  const double jd = JulianDay({2006, 1, 14});
  EXPECT_NEAR(SiderealSolarLongitude(jd), 269.7309227, 1e-6);
  EXPECT_EQ(RaasNumber(jd, 0), 8);
  EXPECT_EQ(RaasNumber(jd + 1, 0), 9);
  for (const double unused : {-1e300, 1.0, 12345.0}) EXPECT_EQ(RaasNumber(jd, unused), 8);
}

// Local moments (zone 0, no daylight hour) and the day and time the ingress text gives them: the
// minute rounded with carry, the small hours counted as 24..30 of the civil day before.
TEST(ZodiacTest, IngressTimeRoundsToTheMinuteAndCountsSmallHoursOnward) {
  struct Case {
    int year;
    int month, day, hour, minute, second;
    const char* shownDay;
    const char* shownTime;
  };
  constexpr Case kCases[] = {
      {2006, 1, 14, 0, 59, 45, "13", "25H00"},   // carries into the hour, not 24H60
      {2006, 1, 14, 5, 26, 54, "13", "29H27"},
      {2006, 1, 14, 4, 5, 45, "13", "28H06"},    // minutes always have two digits
      {2006, 1, 14, 6, 59, 45, "14", "7H00"},    // rounds into the daytime of its own day
      {2006, 1, 13, 23, 59, 45, "13", "24H00"},  // rounds to midnight, still day 13
      {2006, 1, 14, 0, 0, 0, "13", "24H00"},     // exactly midnight
      {2006, 1, 14, 0, 30, 0, "13", "24H30"},
      {2006, 1, 14, 6, 59, 0, "13", "30H59"},
      {2006, 1, 14, 7, 0, 0, "14", "7H00"},
      {2006, 1, 14, 12, 30, 0, "14", "12H30"},
      {2006, 7, 12, 23, 26, 47, "12", "23H27"},
      {2006, 1, 14, 11, 26, 30, "14", "11H26"},  // 30 seconds go down
      {2006, 1, 14, 11, 26, 31, "14", "11H27"},  // 31 go up
      {2006, 1, 1, 3, 0, 0, "31", "27H00"},      // across the year end
      {2006, 3, 1, 2, 0, 0, "28", "26H00"},      // across February
      {2004, 3, 1, 2, 0, 0, "29", "26H00"},      // of a leap year
  };
  for (const Case& c : kCases) {
    const double jd = JulianDay({c.year, c.month, c.day}, c.hour, c.minute, c.second);
    const IngressParts parts = PartsOf(IngressText(jd, 0, false, 3));
    EXPECT_EQ(parts.day, c.shownDay) << CalendarDate(jd, 0, false);
    EXPECT_EQ(parts.time, c.shownTime) << CalendarDate(jd, 0, false);
  }
}

// The zone and the daylight hour move the local moment, and with it the day and the hour.
TEST(ZodiacTest, IngressTimeFollowsZoneAndDaylightHour) {
  struct Case {
    double hourUt;  // of 13 January 2006
    double zone;
    bool daylight;
    const char* shownDay;
    const char* shownTime;
  };
  constexpr Case kCases[] = {
      {18, 5.5, false, "13", "23H30"}, {18, 5.5, true, "13", "24H30"},
      {25, 5.5, false, "13", "30H30"}, {25, 5.5, true, "14", "7H30"},
      {2, -8, false, "12", "18H00"},   {2, -8, true, "12", "19H00"},
  };
  for (const Case& c : kCases) {
    const double jd = JulianDay({2006, 1, 13}, c.hourUt);
    const IngressParts parts = PartsOf(IngressText(jd, c.zone, c.daylight, 0));
    EXPECT_EQ(parts.day, c.shownDay) << c.hourUt << " " << c.zone << " " << c.daylight;
    EXPECT_EQ(parts.time, c.shownTime) << c.hourUt << " " << c.zone << " " << c.daylight;
  }
}

std::string ReferenceBytes(const std::string& wherePrefix) {
  std::ifstream in(VEDORIA_TEST_DATA "/expected.tsv", std::ios::binary);
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind(wherePrefix, 0) != 0) continue;
    const std::size_t first = line.find('\t');
    std::istringstream hex(line.substr(first + 1, line.find('\t', first + 1) - first - 1));
    std::string bytes, code;
    while (hex >> code) bytes += static_cast<char>(std::strtoul(code.c_str(), nullptr, 16));
    return bytes;
  }
  return "";
}

// The whole text, byte for byte as the display joins it, for an ingress into Mesha at
// 4/14/2006 5:26:29 AM: day 13, 29H26.
TEST(ZodiacTest, IngressTextMatchesTheReferenceJoin) {
  const std::string expected = ReferenceBytes("example: lblRaashiIngress");
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(IngressText(JulianDay({2006, 4, 14}, 5, 26, 29), 0, false, 0), expected);
  // A rashi index outside 0..11 is folded, never used to index the table.
  EXPECT_EQ(IngressText(JulianDay({2006, 4, 14}, 5, 26, 29), 0, false, 12), expected);
}

// Sankrantis at Pune (zone +5:30) as the sky has them.
TEST(ZodiacTest, SankrantiAtPune) {
  struct Case {
    double year;
    int monthIndex;
    int rashi;
    const char* shownDay;
    const char* shownTime;
  };
  constexpr Case kCases[] = {
      {2006, 0, 9, "14", "11H50"},  // Makara
      {2026, 7, 4, "17", "7H55"},   // Simha
  };
  for (const Case& c : kCases) {
    const std::string text = SolarRaasIngress({c.year, c.monthIndex + 1, 1}, kPuneZone, false);
    const IngressParts parts = PartsOf(text);
    EXPECT_EQ(parts.day, c.shownDay) << c.year << "/" << c.monthIndex + 1;
    EXPECT_EQ(parts.time, c.shownTime) << c.year << "/" << c.monthIndex + 1;
    EXPECT_NE(text.find(std::string(RaashiNames[static_cast<std::size_t>(c.rashi)]) + kBeforeTime),
              std::string::npos);
  }
}

// The rashi of a text: the name between the day and the time.
int RashiOfText(const std::string& text) {
  for (std::size_t r = 0; r < RaashiNames.size(); ++r) {
    if (text.find("\x48\x20" + std::string(RaashiNames[r]) + kBeforeTime) != std::string::npos) {
      return static_cast<int>(r);
    }
  }
  return -1;
}

// Over a millennium every month has one ingress, into the rashi after the last month's; the wrap
// of the mean longitude in March and the weeks of a negative sidereal longitude are no ingress.
// The shown local time lies within a minute of the crossing found by bisection.
TEST(ZodiacTest, EveryMonthHasTheNextIngress) {
  int previous = -1;
  double worstMinutes = 0;
  for (int year = 1583; year <= 2600; ++year) {
    for (int monthIndex = 0; monthIndex < 12; ++monthIndex) {
      const TypedDate monthStartDate{static_cast<double>(year), monthIndex + 1, 1};
      const std::string text = SolarRaasIngress(monthStartDate, kPuneZone, false);
      const int rashi = RashiOfText(text);
      ASSERT_NE(rashi, -1) << year << "/" << monthIndex + 1;
      if (previous != -1) {
        ASSERT_EQ(rashi, (previous + 1) % 12) << year << "/" << monthIndex + 1;
      }
      previous = rashi;
      if (year % 50 != 0) continue;
      // Bisect the crossing of the rashi's first degree within the day whose midnight follows it.
      const double monthStart = TypedJulianDay(monthStartDate);
      double low = monthStart - 1;
      while (SolarRaashiIndex(SiderealSolarLongitude(low + 1)) != rashi) low += 1;
      double high = low + 1;
      for (int step = 0; step < 60; ++step) {
        const double middle = (low + high) / 2;
        (SolarRaashiIndex(SiderealSolarLongitude(middle)) == rashi ? high : low) = middle;
      }
      const IngressParts parts = PartsOf(text);
      const std::size_t mark = parts.time.find('H');
      const double shownMinutes = (LeadingNumber(parts.day) - 1) * 1440 +
                                  LeadingNumber(parts.time.substr(0, mark)) * 60 +
                                  LeadingNumber(parts.time.substr(mark + 1));
      const double trueMinutes = (high + kPuneZone / 24 - monthStart) * 1440;
      const double error = std::abs(shownMinutes - trueMinutes);
      worstMinutes = std::max(worstMinutes, error);
      EXPECT_LE(error, 1.0) << year << "/" << monthIndex + 1 << " " << text;
    }
  }
  std::printf("worst ingress time error: %.3f minutes\n", worstMinutes);
}

TEST(ZodiacTest, NoMonthNoIngress) {
  EXPECT_EQ(SolarRaasIngress({2006, 13, 1}, kPuneZone, false), "");
  EXPECT_EQ(SolarRaasIngress({2006, -1 + 1, 1}, kPuneZone, false), "");
  EXPECT_EQ(SolarRaasIngress({std::numeric_limits<double>::quiet_NaN(), 1, 1}, kPuneZone, false), "");
  EXPECT_EQ(IngressText(std::numeric_limits<double>::infinity(), 0, false, 0), "");
}

}  // namespace
}  // namespace vedoria

// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <limits>

#include "calendar/calendar.h"
#include "panchang/tithi.h"
#include "tithi_search.h"

namespace vedoria {
namespace {

MidnightLongitudes MidnightsAround(double jd) {
  MidnightLongitudes midnights;
  for (std::size_t i = 0; i < midnights.size(); ++i) midnights[i] = TithiLongitudesAt(jd + static_cast<double>(i) - 2);
  return midnights;
}

// The search guided by the midnights around the date: midnights[2] are those of its 0:00.
TithiEnd GuidedSearch(const TypedDate& date, const MidnightLongitudes& midnights) {
  return TithiEndSearch(date, midnights[kMidnightOfTheDate], &midnights);
}

// The search guided by the midnights around the date gives the answer of the search from 0:00
// alone, and of the scan, on dates across the calendar; only the path differs.
TEST(TithiMidnightsTest, SameEndAsTheSearchFromMidnightAlone) {
  int checkedAgainstScan = 0;
  for (double jd = TypedJulianDay({1582, 10, 15}); jd < TypedJulianDay({10000, 1, 1}); jd += 19) {
    const TypedDate date = DateOf(jd);
    const TithiEnd both = GuidedSearch(date, MidnightsAround(jd));
    const TithiEnd reference = checkedAgainstScan++ % 31 == 0 ? TithiEndScan(date) : SearchFromMidnight(date);
    ASSERT_EQ(both.lastSecond, reference.lastSecond) << date.year << "/" << date.month << "/" << date.day;
    ASSERT_EQ(both.ends, reference.ends) << date.year << "/" << date.month << "/" << date.day;
  }
  // Far outside the calendar the scan answers either way.
  for (const double year : {-100000.0, 1e6, std::numeric_limits<double>::quiet_NaN()}) {
    const double jd = TypedJulianDay({year, 1, 1});
    const TithiEnd both = GuidedSearch({year, 1, 1}, MidnightsAround(jd));
    const TithiEnd scan = TithiEndScan({year, 1, 1});
    EXPECT_EQ(both.lastSecond, scan.lastSecond);
    EXPECT_EQ(both.ends, scan.ends);
  }
}

// The moments that one search computes, counted through the test seam.
template <typename Search>
long MomentsOf(const Search& search) {
  long moments = 0;
  SetTithiMomentCounter(&moments);
  search();
  SetTithiMomentCounter(nullptr);
  return moments;
}

// Guided by the midnights, a day whose tithi holds is settled by its last second; guided by the
// midnights or by the estimated elongation, most days whose tithi ends are settled by the
// changed second and the one before it (three moments with 0:00).
TEST(TithiMidnightsTest, FewerMoments) {
  long withBoth = 0, fromMidnight = 0;
  for (double jd = TypedJulianDay({2000, 1, 1}); jd < TypedJulianDay({2004, 1, 1}); jd += 1) {
    const TypedDate date = DateOf(jd);
    const MidnightLongitudes midnights = MidnightsAround(jd);
    TithiEnd both;
    const long guided = MomentsOf([&] { both = GuidedSearch(date, midnights); });
    if (!both.ends) {
      EXPECT_EQ(guided, 2) << date.year << "/" << date.month << "/" << date.day;
    }
    withBoth += guided;
    fromMidnight += MomentsOf([&] { SearchFromMidnight(date); });
  }
  std::printf("moments per day: %.3f from 0:00 alone, %.3f guided by the midnights\n", fromMidnight / 1461.0,
              withBoth / 1461.0);
  EXPECT_LT(withBoth, 1461 * 3.2);
  EXPECT_LT(fromMidnight, 1461 * 3.2);
}

}  // namespace
}  // namespace vedoria

#include <gtest/gtest.h>

#include <limits>

#include "calendar/calendar.h"
#include "panchang/tithi.h"

namespace vedoria {
namespace {

// The search that also knows the elongation at the next midnight gives the answer of the search
// from 0:00 alone, and of the scan, on dates across the calendar; only the path differs.
TEST(TithiMidnightsTest, SameEndAsTheSearchFromMidnightAlone) {
  int checkedAgainstScan = 0;
  for (double jd = JulianDay(1582, 10, 15, 0, 0, 0); jd < JulianDay(10000, 1, 1, 0, 0, 0); jd += 19) {
    const CivilDateTime date = LocalDateTime(jd, 0, false);
    const TithiEnd both = TithiEndSearch(date.year, date.month, date.day, TithiLongitudesAt(jd), TithiLongitudesAt(jd + 1));
    const TithiEnd reference = checkedAgainstScan++ % 31 == 0 ? TithiEndScan(date.year, date.month, date.day)
                                                              : TithiEndSearch(date.year, date.month, date.day);
    ASSERT_EQ(both.lastSecond, reference.lastSecond) << date.year << "/" << date.month << "/" << date.day;
    ASSERT_EQ(both.ends, reference.ends) << date.year << "/" << date.month << "/" << date.day;
  }
  // Far outside the calendar the scan answers either way.
  for (const double year : {-100000.0, 1e6, std::numeric_limits<double>::quiet_NaN()}) {
    const double jd = JulianDay(year, 1, 1, 0, 0, 0);
    const TithiEnd both = TithiEndSearch(year, 1, 1, TithiLongitudesAt(jd), TithiLongitudesAt(jd + 1));
    const TithiEnd scan = TithiEndScan(year, 1, 1);
    EXPECT_EQ(both.lastSecond, scan.lastSecond);
    EXPECT_EQ(both.ends, scan.ends);
  }
}

// Knowing both ends of the day, a day whose tithi holds is settled by its last second, and a day
// whose tithi ends takes four moments or fewer where the search from 0:00 alone takes five.
TEST(TithiMidnightsTest, FewerMoments) {
  long withBoth = 0, fromMidnight = 0;
  for (double jd = JulianDay(2000, 1, 1, 0, 0, 0); jd < JulianDay(2004, 1, 1, 0, 0, 0); jd += 1) {
    const CivilDateTime date = LocalDateTime(jd, 0, false);
    const TithiEnd both = TithiEndSearch(date.year, date.month, date.day, TithiLongitudesAt(jd), TithiLongitudesAt(jd + 1));
    if (!both.ends) EXPECT_EQ(both.evaluations, 2) << date.year << "/" << date.month << "/" << date.day;
    withBoth += both.evaluations;
    fromMidnight += TithiEndSearch(date.year, date.month, date.day).evaluations;
  }
  std::printf("moments per day: %.3f from 0:00 alone, %.3f knowing the next midnight\n", fromMidnight / 1461.0,
              withBoth / 1461.0);
  EXPECT_LT(withBoth, fromMidnight * 0.85);
}

}  // namespace
}  // namespace vedoria

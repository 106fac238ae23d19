// SPDX-License-Identifier: GPL-3.0-or-later
#include "ephemeris/moon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "calendar/calendar.h"
#include "ephemeris/sun.h"

namespace vedoria {
namespace {

// Reference values are quoted to seven decimals; the computed ones must agree to within 1e-7.
// One wrong or missing row of the series moves the correction by at least 0.000294 degree.
constexpr double kTolerance = 1e-7;

TEST(MoonTest, ElementsOn12April1992) {
  constexpr double jd = 2448724.5;
  EXPECT_NEAR(DynamicTime(jd), -0.0772210814, 1e-10);
  EXPECT_NEAR(MeanLunarLongitude(jd), 134.2901817, kTolerance);
  EXPECT_NEAR(MeanLunarElongation(jd), 113.8423037, kTolerance);
  EXPECT_NEAR(MeanSolarAnomaly(jd), 97.6435136, kTolerance);
  EXPECT_NEAR(MeanLunarAnomaly(jd), 5.1508325, kTolerance);
  EXPECT_NEAR(LunarLatitudeArgument(jd), 219.8897207, kTolerance);
  EXPECT_NEAR(OrbitEccentricity(jd), 1.0001942, kTolerance);
  // The whole sum, in 0.000001 degree, is -1127527.03...
  EXPECT_NEAR(LunarLongitudeCorrection(jd) * 1000000, -1127527.03, 0.01);
}

TEST(MoonTest, ElementsAtEpochAreTheirConstants) {
  constexpr double jd = 2451545.0;
  EXPECT_EQ(MeanLunarLongitude(jd), 218.3164477);
  EXPECT_EQ(MeanLunarElongation(jd), 297.8501921);
  EXPECT_EQ(MeanLunarAnomaly(jd), 134.9633964);
  EXPECT_EQ(LunarLatitudeArgument(jd), 93.272095);
}

struct LunarCase {
  double jd;
  double correction;
  double longitude;  // mean longitude + correction, not reduced
};

TEST(MoonTest, WorkedLongitudes) {
  constexpr LunarCase cases[] = {
      {2448724.5, -1.1275270, 133.1626547},  // 12 April 1992
      {2451545.0, 5.0022633, 223.3187110},   // J2000.0
      {2453749.5, 3.4157140, 109.0981842},   // 14 January 2006
  };
  double worst = 0;
  for (const LunarCase& c : cases) {
    SCOPED_TRACE(c.jd);
    const double corr = LunarLongitudeCorrection(c.jd);
    const double longitude = MeanLunarLongitude(c.jd) + corr;
    EXPECT_NEAR(corr, c.correction, kTolerance);
    EXPECT_NEAR(longitude, c.longitude, kTolerance);
    worst = std::max({worst, std::abs(corr - c.correction), std::abs(longitude - c.longitude)});
  }
  std::printf("worst lunar error %.3g degrees\n", worst);
  EXPECT_NEAR(MeanLunarLongitude(2453749.5), 105.6824702, kTolerance);
}

TEST(MoonTest, SynodicMonth) {
  EXPECT_EQ(Lunar_Synodic_Month(2451545.0), 29.5305888531);
  EXPECT_NEAR(Lunar_Synodic_Month(2453749.5), 29.5305888661, 1e-10);
}

// At observed new moons the moon's longitude meets the sun's: the two theories together place
// the conjunction to within a few minutes of arc (the moon moves 0.5 arc minute a minute).
TEST(MoonTest, ElongationVanishesAtNewMoon) {
  struct NewMoon {
    int year;
    int month, day, hour, minute;
  };
  constexpr NewMoon newMoons[] = {
      {1999, 8, 11, 11, 8},  // the total solar eclipse
      {2000, 1, 6, 18, 14},
      {2017, 8, 21, 18, 30},  // the total solar eclipse
  };
  double worst = 0;
  for (const NewMoon& n : newMoons) {
    const double jd = JulianDay({n.year, n.month, n.day}, n.hour, n.minute);
    const double moon = MeanLunarLongitude(jd) + LunarLongitudeCorrection(jd);
    const double sun = MeanSolarLongitude(jd) + SolarLongitudeCorrection(jd);
    const double elongation = std::remainder(moon - sun, 360.0);
    EXPECT_LT(std::abs(elongation), 0.1) << n.year << "-" << n.month << "-" << n.day;
    worst = std::max(worst, std::abs(elongation));
  }
  std::printf("worst elongation at new moon %.3g degrees\n", worst);
}

// The elements are reduced, the correction never is: over two centuries it stays within the
// amplitude of the series (equation of the centre, evection and variation together reach about
// 8 degrees) and the sum may leave 0..360 by a few degrees.
TEST(MoonTest, CorrectionStaysUnreducedOverTwoCenturies) {
  double lowest = 0, highest = 0, lowestLongitude = 360, highestLongitude = 0;
  for (double jd = JulianDay({1900, 1, 1}); jd < JulianDay({2100, 1, 1}); jd += 0.75) {
    for (double element : {MeanLunarLongitude(jd), MeanLunarElongation(jd), MeanLunarAnomaly(jd),
                           LunarLatitudeArgument(jd)}) {
      ASSERT_GE(element, 0.0);
      ASSERT_LE(element, 360.0);
    }
    const double corr = LunarLongitudeCorrection(jd);
    lowest = std::min(lowest, corr);
    highest = std::max(highest, corr);
    lowestLongitude = std::min(lowestLongitude, MeanLunarLongitude(jd) + corr);
    highestLongitude = std::max(highestLongitude, MeanLunarLongitude(jd) + corr);
  }
  EXPECT_GT(lowest, -8.2);
  EXPECT_LT(highest, 8.2);
  EXPECT_LT(lowest, -7.8);
  EXPECT_GT(highest, 7.8);
  EXPECT_LT(lowestLongitude, 0.0);
  EXPECT_GT(highestLongitude, 360.0);
}

// The correction summed by angle addition stays within rounding of the exact one, and its rate
// is the slope of the exact one, across the calendar and beyond.
TEST(EstimatedLunarCorrectionTest, CloseToTheExactSeriesAndItsSlope) {
  for (double jd = 2000000.5; jd < 6000000; jd += 997.3) {
    const CorrectionEstimate estimate = EstimatedLunarLongitudeCorrection(jd);
    ASSERT_NEAR(estimate.degrees, LunarLongitudeCorrection(jd), 1e-9) << jd;
    const double h = 1.0 / 1440;  // a minute, days
    const double slope = (LunarLongitudeCorrection(jd + h) - LunarLongitudeCorrection(jd - h)) / (2 * h);
    ASSERT_NEAR(estimate.rate, slope, 1e-3) << jd;
    const double meanSlope = (MeanLunarLongitude(jd + h) - MeanLunarLongitude(jd - h)) / (2 * h);
    if (std::abs(meanSlope) < 100) {  // not across 360
      ASSERT_NEAR(estimate.meanLongitudeRate, meanSlope, 1e-4) << jd;
    }
  }
}

}  // namespace
}  // namespace vedoria

// SPDX-License-Identifier: GPL-3.0-or-later
// The sky's searches run on fits of the sun and the moon over each day; these hold every crossing
// within 0.1 s and every rise and set within 1 s of the same events on the library's own positions,
// called directly at full precision, at instants drawn over 2000-2100.
#include <gtest/gtest.h>
#include <swephexp.h>

#include <cmath>
#include <numbers>
#include <random>
#include <string>

#include "moments.h"
#include "sky/sky.h"

namespace vedoria {
namespace {

using testing::SecondsBetween;
using testing::Ut;

constexpr double kDegree = std::numbers::pi / 180;

// The library's longitude of the body with its speed: apparent, or sidereal (Lahiri).
struct Direct {
  double degrees, speed;
};

Direct Longitude(int body, bool sidereal, double jdUt) {
  double x[6];
  char error[AS_MAXCH];
  const int flags = SEFLG_SWIEPH | SEFLG_SPEED | (sidereal ? SEFLG_SIDEREAL : 0);
  EXPECT_GE(swe_calc_ut(jdUt, body, flags, x, error), 0) << error;
  return {x[0], x[3]};
}

Direct AngleDirect(SkyAngle angle, double jdUt) {
  switch (angle) {
    case SkyAngle::Elongation: {
      const Direct sun = Longitude(SE_SUN, false, jdUt), moon = Longitude(SE_MOON, false, jdUt);
      return {moon.degrees - sun.degrees, moon.speed - sun.speed};
    }
    case SkyAngle::MoonSidereal: return Longitude(SE_MOON, true, jdUt);
    case SkyAngle::YogaSum: {
      const Direct sun = Longitude(SE_SUN, true, jdUt), moon = Longitude(SE_MOON, true, jdUt);
      return {sun.degrees + moon.degrees, sun.speed + moon.speed};
    }
    case SkyAngle::SunSidereal: return Longitude(SE_SUN, true, jdUt);
  }
  return {0, 1};
}

// The instant near `near` at which the library's angle reaches the mark, by Newton's method.
double DirectCrossing(SkyAngle angle, double markDegrees, double near) {
  double t = near;
  for (int i = 0; i < 4; ++i) {
    const Direct d = AngleDirect(angle, t);
    t += std::remainder(markDegrees - d.degrees, 360) / d.speed;
  }
  return t;
}

// How far, in days, the instant lies from where the body's upper limb meets the horizon on the
// library's own place of date and sidereal time, as the sky defines that meeting: the sun's centre
// 50' below, the moon's centre its parallax less its semidiameter and 34' of refraction.
double HorizonAltitude(Body body, const GeoPoint& place, double jdUt) {
  double x[6];
  char error[AS_MAXCH];
  EXPECT_GE(swe_calc_ut(jdUt, body == Body::Sun ? SE_SUN : SE_MOON, SEFLG_SWIEPH | SEFLG_EQUATORIAL, x, error), 0);
  const double hourAngle = swe_sidtime(jdUt) * 15 + place.longitude - x[0];
  const double sinAltitude = std::sin(place.latitude * kDegree) * std::sin(x[1] * kDegree) +
                             std::cos(place.latitude * kDegree) * std::cos(x[1] * kDegree) * std::cos(hourAngle * kDegree);
  double horizon = -50.0 / 60;
  if (body == Body::Moon) {
    const double km = x[2] * 149597870.7;
    horizon = std::asin(6378.137 / km) / kDegree - std::asin(1737.4 / km) / kDegree - 34.0 / 60;
  }
  return std::asin(sinAltitude) / kDegree - horizon;
}

double SecondsFromHorizon(Body body, const GeoPoint& place, double jdUt) {
  constexpr double kDt = 30.0 / 86400;
  const double rate = (HorizonAltitude(body, place, jdUt + kDt) - HorizonAltitude(body, place, jdUt - kDt)) / (2 * kDt);
  return std::abs(HorizonAltitude(body, place, jdUt) / rate) * 86400;
}

TEST(FittedSkyTest, EventsAgreeWithTheLibraryCalledDirectly) {
  struct Mark {
    SkyAngle angle;
    double step;
    const char* name;
  };
  constexpr Mark kMarks[] = {{SkyAngle::Elongation, 6, "karana"},
                             {SkyAngle::Elongation, 360, "new moon"},
                             {SkyAngle::MoonSidereal, 360.0 / 27, "nakshatra"},
                             {SkyAngle::MoonSidereal, 30, "moon's rashi"},
                             {SkyAngle::YogaSum, 360.0 / 27, "yoga"},
                             {SkyAngle::SunSidereal, 30, "sankranti"}};
  struct Place {
    GeoPoint point;
    const char* name;
  };
  // A clear horizon, the far north (grazing rises, days without one) and the south.
  constexpr Place kPlaces[] = {{{18.5167, 73.85, 0}, "Pune"}, {{69.6496, 18.956, 0}, "Tromso"},
                               {{-33.9249, 18.4241, 0}, "Cape Town"}};
  std::mt19937 random(2000);
  std::uniform_real_distribution<double> instant(Ut(2000, 1, 1), Ut(2100, 1, 1));
  double worstCrossing = 0, worstHorizon = 0;
  for (int i = 0; i < 600; ++i) {
    const double t = instant(random);
    for (const Mark& m : kMarks) {
      const double fitted = NextCrossing(m.angle, m.step, t);
      const double mark = std::nearbyint(AngleAt(m.angle, fitted) / m.step) * m.step;
      const double seconds = SecondsBetween(fitted, DirectCrossing(m.angle, mark, fitted));
      worstCrossing = std::max(worstCrossing, seconds);
      EXPECT_LT(seconds, 0.1) << m.name << " after JD " << std::to_string(t);
    }
    for (const Place& p : kPlaces) {
      for (const Body body : {Body::Sun, Body::Moon}) {
        for (const SkyEvent& event : {NextRise(body, p.point, t), NextSet(body, p.point, t)}) {
          if (!event.jdUt) continue;
          const double seconds = SecondsFromHorizon(body, p.point, *event.jdUt);
          worstHorizon = std::max(worstHorizon, seconds);
          EXPECT_LT(seconds, 1) << p.name << (body == Body::Sun ? " sun" : " moon") << " from JD " << std::to_string(t);
        }
      }
    }
  }
  RecordProperty("worst_crossing_seconds", std::to_string(worstCrossing));
  RecordProperty("worst_rise_set_seconds", std::to_string(worstHorizon));
}

}  // namespace
}  // namespace vedoria

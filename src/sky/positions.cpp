// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>

#include "sky/fits.h"
#include "sky/sky.h"
#include "sky/swiss.h"

namespace vedoria {
namespace {

constexpr double kKmPerAu = 149597870.7;  // IAU 2012

bool MoonAnalytical(Ephemeris e) { return e == Ephemeris::AnalyticalMoon || e == Ephemeris::Analytical; }
bool SunAnalytical(Ephemeris e) { return e == Ephemeris::AnalyticalSun || e == Ephemeris::Analytical; }

}  // namespace

Ephemeris Combined(Ephemeris a, Ephemeris b) {
  const bool moon = MoonAnalytical(a) || MoonAnalytical(b), sun = SunAnalytical(a) || SunAnalytical(b);
  if (moon && sun) return Ephemeris::Analytical;
  if (moon) return Ephemeris::AnalyticalMoon;
  return sun ? Ephemeris::AnalyticalSun : Ephemeris::Files;
}

std::string_view EphemerisName(Ephemeris ephemeris) {
  switch (ephemeris) {
    case Ephemeris::Files: return "swiss ephemeris files";
    case Ephemeris::AnalyticalMoon: return "analytical for the moon";
    case Ephemeris::AnalyticalSun: return "analytical for the sun";
    case Ephemeris::Analytical: return "analytical";
  }
  return "analytical";
}

// From the fits of the day: the apparent longitudes are the mean-equinox ones with the nutation,
// the sidereal ones the mean-equinox ones less the ayanamsha without it.
SkyPositions PositionsAt(double jdUt) {
  const fits::FittedBody sun = fits::BodyAt(Body::Sun, jdUt);
  const fits::FittedBody moon = fits::BodyAt(Body::Moon, jdUt);
  const double nutation = fits::NutationInLongitudeAt(jdUt);
  const double ayanamsha = fits::MeanAyanamshaAt(jdUt).degrees;
  SkyPositions p;
  p.sunTropical = Normalised(sun.longitude + nutation);
  p.moonTropical = Normalised(moon.longitude + nutation);
  p.sunSidereal = Normalised(sun.longitude - ayanamsha);
  p.moonSidereal = Normalised(moon.longitude - ayanamsha);
  p.moonLatitude = moon.latitude;
  p.moonDistanceKm = moon.distanceAu * kKmPerAu;
  p.sunSpeed = sun.longitudeSpeed;
  p.moonSpeed = moon.longitudeSpeed;
  p.ephemeris = Combined(sun.ephemeris, moon.ephemeris);
  return p;
}

double LahiriAyanamsha(double jdUt) {
  return fits::MeanAyanamshaAt(jdUt).degrees + fits::NutationInLongitudeAt(jdUt);
}

}  // namespace vedoria

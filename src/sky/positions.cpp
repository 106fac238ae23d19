// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>

#include "sky/fits.h"
#include "sky/sky.h"
#include "sky/swiss.h"

namespace vedoria {
namespace {

constexpr double kKmPerAu = 149597870.7;  // IAU 2012

double Normalised(double degrees) {
  const double d = std::fmod(degrees, 360.0);
  return d < 0 ? d + 360 : d;
}

Ephemeris Poorer(Ephemeris a, Ephemeris b) {
  return a == Ephemeris::Analytical || b == Ephemeris::Analytical ? Ephemeris::Analytical : Ephemeris::Files;
}

}  // namespace

std::string_view EphemerisName(Ephemeris ephemeris) {
  return ephemeris == Ephemeris::Files ? "swiss ephemeris files" : "analytical";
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
  p.ephemeris = Poorer(sun.ephemeris, moon.ephemeris);
  return p;
}

double LahiriAyanamsha(double jdUt) {
  return fits::MeanAyanamshaAt(jdUt).degrees + fits::NutationInLongitudeAt(jdUt);
}

}  // namespace vedoria

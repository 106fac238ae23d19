// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sun and the moon over each day of universal time as Chebyshev polynomials fitted to the
// library's own positions, so that the searches of the sky (crossings, rise and set) look at a
// polynomial instead of calling the library at every step.
//
// A day [n - 0.5, n + 0.5) of Julian Day (0 h UT to 0 h UT) is sampled once at the Chebyshev
// nodes of the first kind: the moon's longitude, latitude and distance of the mean equinox at 7
// nodes, the sun's longitude and latitude at 3, the Lahiri ayanamsha without nutation at 2 (the
// precession is a straight line within a day), the nutation at 2 and the sidereal time at the
// day's middle from that nutation. No speed is asked of the library:
// the polynomial gives the rate. Over a day the fits stay within about 0.001 arc seconds of the
// library's longitudes (its own noise), where a moon 0.05" off would move a crossing by 0.1 s.
// Sidereal longitudes are the mean-equinox ones less the ayanamsha without nutation (equal to the
// apparent ones less the true ayanamsha), and the elongation, a difference of two longitudes, is
// the same in either; the apparent longitude adds the nutation, which varies by a few thousandths
// of an arc second from a straight line within a day.
//
// The days fitted last are kept per thread, more than a month of searches ahead of a span
// reaches, so that a span of days samples each day once.

#include "sky/sky.h"

namespace vedoria::fits {

// A body of date as the fit of its day gives it.
struct FittedBody {
  double longitude = 0;       // of the mean equinox of date, degrees, 0..360
  double latitude = 0;        // degrees
  double distanceAu = 0;      // the moon's; the sun's is left 0 (its rise needs none)
  double longitudeSpeed = 0;  // degrees a day
  Ephemeris ephemeris = Ephemeris::Files;
};

FittedBody BodyAt(Body body, UtInstant jdUt);

// The Lahiri ayanamsha without nutation and its rate, degrees and degrees a day.
struct FittedAngle {
  double degrees = 0;
  double speed = 0;
};
FittedAngle MeanAyanamshaAt(UtInstant jdUt);

// The nutation in longitude, degrees: apparent less mean-equinox longitude.
double NutationInLongitudeAt(UtInstant jdUt);

// The body's apparent right ascension and declination of date, degrees, and its distance in
// astronomical units (the moon's), from its fitted position, the nutation and the true obliquity.
struct FittedEquatorial {
  double rightAscension = 0;
  double declination = 0;
  double distanceAu = 0;
};
FittedEquatorial EquatorialAt(Body body, UtInstant jdUt);

// Greenwich apparent sidereal time, degrees 0..360: the library's at the day's middle, carried at
// the sidereal rate, with the change of the equation of the equinoxes from the nutation's fit.
double SiderealTimeAt(UtInstant jdUt);

}  // namespace vedoria::fits

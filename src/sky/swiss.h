// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one owner of Swiss Ephemeris inside this library. The library keeps state (the ephemeris
// path, the sidereal mode, caches of the last positions) per thread, so every call into it goes
// through this file: the configuration is set on each thread's first call, and every call is
// serialised by one mutex (which also keeps a build of the library without thread-local state
// safe). The other files of the sky never include the
// library's header.
//
// The ephemeris files are looked for in VEDORIA_EPHE_PATH when that is set, else in
// /usr/share/libswe/ephe (Debian's swe-basic-data, 1800-2399). Where they are missing or do not
// cover an instant the library answers from its analytical theory, and the result says so.

#include <cstdint>

#include "sky/sky.h"

namespace vedoria::swiss {

// The coordinates of a body at an instant, as the library returns them: longitude (or right
// ascension), latitude (or declination) in degrees, distance in astronomical units, and their
// speeds per day.
struct BodyState {
  double longitude = 0, latitude = 0, distanceAu = 0;
  double longitudeSpeed = 0, latitudeSpeed = 0, distanceSpeed = 0;
  Ephemeris ephemeris = Ephemeris::Files;
};

enum class Frame {
  Tropical,      // apparent ecliptic longitude and latitude of date, with speeds
  MeanPosition,  // of the mean equinox of date (without nutation), without speeds: the samples of
                 // the fits, a fraction of the cost of Tropical
};

BodyState BodyAt(Body body, Frame frame, UtInstant jdUt);

// The Lahiri ayanamsha without nutation, so that the mean-equinox longitude less it is sidereal.
double MeanAyanamsha(UtInstant jdUt);

// The nutation of date: in longitude, and the true obliquity of the ecliptic, degrees.
struct Nutation {
  double longitude = 0;
  double trueObliquity = 0;
};
Nutation NutationAt(UtInstant jdUt);

// Greenwich apparent sidereal time, degrees 0..360, from the true obliquity and the nutation in
// longitude of the instant (degrees), which the library would otherwise reckon again.
double SiderealTimeDegrees(UtInstant jdUt, double trueObliquity, double nutationInLongitude);

// An eclipse as the library's searches give it: the next one after fromUt that the library finds
// visible at the place (swe_sol_eclipse_when_loc, swe_lun_eclipse_when_loc). Its contacts are
// given in full, visible or not: for the moon they come from swe_lun_eclipse_when, since the
// local search leaves out those it cannot see.
struct LibraryEclipse {
  EclipseKind kind = EclipseKind::SolarPartial;
  UtInstant beginUt = 0, endUt = 0;  // sun: first and last contact; moon: the umbral ones (penumbral)
  UtInstant maximumUt = 0;           // moon: the greatest eclipse; sun: the greatest one seen there
  bool maximumVisible = false;
  double magnitude = 0;           // as Eclipse::magnitude
  // The moon's phases in full, beside the umbral ones above: its penumbral contacts, and its
  // totality (0 and 0 when it has none).
  UtInstant penumbralBeginUt = 0, penumbralEndUt = 0;
  UtInstant totalBeginUt = 0, totalEndUt = 0;
};

// The umbral and penumbral magnitudes of a lunar eclipse at an instant (swe_lun_eclipse_how).
struct LunarMagnitudes {
  double umbral = 0, penumbral = 0;
};
LunarMagnitudes LunarMagnitudesAt(UtInstant jdUt);
LibraryEclipse NextLocalSolarEclipse(const GeoPoint& place, UtInstant fromUt);
LibraryEclipse NextLocalLunarEclipse(const GeoPoint& place, UtInstant fromUt);

// Calls into the library since the program started: for the benchmarks, which report the
// calls each result costs.
std::uint64_t LibraryCalls();

}  // namespace vedoria::swiss

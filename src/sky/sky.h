// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The true sky over Swiss Ephemeris: apparent positions of the sun and the moon, rise and set,
// the moments a steadily growing angle crosses a mark, and eclipses.
// Every instant is a Julian Day in universal time (`jdUt`); dynamical time is used inside only,
// with Delta-T from the library. Angles are degrees, longitudes 0..360, speeds degrees per day.
//
// Thread-safe: every call into the library is serialised by one mutex, and its configuration
// (the ephemeris path, the Lahiri sidereal mode) is set on each thread's first call, since the
// library keeps its state per thread. The ephemeris files are read from VEDORIA_EPHE_PATH when it is set,
// else from /usr/share/libswe/ephe; where they are missing or do not cover an instant (they span
// 1800-2399) the library's analytical theory answers, and the results say so. An instant beyond
// what either can compute (about the year 3000) throws std::out_of_range, with a message in this
// program's words.

#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

#include "calendar/calendar.h"

namespace vedoria {

// Which ephemeris answered, body by body: the library's data files, or its built-in analytical
// theory where the files are missing, damaged or do not cover the instant. A damaged file is
// said once on standard error, and the theory answers every position after it.
enum class Ephemeris {
  Files,           // every position from the files
  AnalyticalMoon,  // the moon's from the theory (its file missing), the sun's from the files
  AnalyticalSun,   // the sun's from the theory, the moon's from the files
  Analytical,      // every position from the theory
};

// The ephemeris of a result built from positions of both: analytical for a body where either is.
Ephemeris Combined(Ephemeris a, Ephemeris b);

// "swiss ephemeris files", "analytical for the moon", "analytical for the sun" or "analytical".
std::string_view EphemerisName(Ephemeris ephemeris);

// An angle folded into 0 <= a < 360 degrees (a value a hair below 0 may come out as 360 itself,
// as fmod's remainder plus 360 rounds): the one normalisation of the sky and the almanac.
// Inline: the sky's hottest loops fold an angle at every step.
inline double Normalised(double degrees) {
  const double d = std::fmod(degrees, 360.0);
  return d < 0 ? d + 360 : d;
}

// A point on the earth: degrees north and east, metres above the sea.
struct GeoPoint {
  double latitude = 0;
  double longitude = 0;
  double height = 0;
};

struct SkyPositions {
  double sunTropical = 0;    // apparent, of date
  double moonTropical = 0;   // apparent, of date
  double sunSidereal = 0;    // tropical less the Lahiri (Chitrapaksha) ayanamsha
  double moonSidereal = 0;
  double moonLatitude = 0;
  double moonDistanceKm = 0;
  double sunSpeed = 0;
  double moonSpeed = 0;
  Ephemeris ephemeris = Ephemeris::Files;
};

SkyPositions PositionsAt(UtInstant jdUt);

// The Lahiri (Chitrapaksha) ayanamsha of date.
double LahiriAyanamsha(UtInstant jdUt);

// The angles that only grow, each reckoned 0..360.
enum class SkyAngle {
  Elongation,    // moon less sun: tithi (12), karana (6), phases (90)
  MoonSidereal,  // nakshatra (13°20'), the moon's rashi (30)
  YogaSum,       // sidereal sun plus sidereal moon: yoga (13°20')
  SunSidereal,   // the sun's rashi and sankranti (30)
};

double AngleAt(SkyAngle angle, UtInstant jdUt);

// The first instant after jdUt at which the angle reaches a whole multiple of stepDegrees,
// to 0.1 s or better of the library's own positions.
UtInstant NextCrossing(SkyAngle angle, double stepDegrees, UtInstant jdUt);

// The last instant at or before jdUt at which the angle reached a whole multiple of stepDegrees.
UtInstant PreviousCrossing(SkyAngle angle, double stepDegrees, UtInstant jdUt);

// Every crossing in [fromUt, toUt), in time order (a day can hold two tithi ends, or none).
std::vector<UtInstant> CrossingsBetween(SkyAngle angle, double stepDegrees, UtInstant fromUt, UtInstant toUt);

enum class Body { Sun, Moon };

// Why a rise or set has no instant in the day searched.
enum class NoEvent {
  AlwaysUp,    // the body stays above the horizon (the midnight sun)
  AlwaysDown,  // it stays below (the polar night)
  NotThisDay,  // it rises or sets, but not within the day (the moon, about once a month)
};

// A rise or set: an instant, or the reason there is none.
struct SkyEvent {
  std::optional<UtInstant> jdUt;
  NoEvent none = NoEvent::NotThisDay;  // meaningful only without an instant
};

// The first rise (or set) of the body in [fromUt, fromUt + 1): the upper limb at the horizon with
// standard refraction, as almanacs print it.
SkyEvent NextRise(Body body, const GeoPoint& place, UtInstant fromUt);
SkyEvent NextSet(Body body, const GeoPoint& place, UtInstant fromUt);

// The first upper transit (local noon, for the sun) at or after fromUt; for the sun it lies within
// [fromUt, fromUt + 1), for the moon it falls after fromUt + 1 on about one day a month.
UtInstant NextTransit(Body body, const GeoPoint& place, UtInstant fromUt);

// The sun's true altitude above the horizon, without refraction, in degrees.
double SunAltitude(const GeoPoint& place, UtInstant jdUt);

enum class EclipseKind { SolarTotal, SolarAnnular, SolarHybrid, SolarPartial, LunarTotal, LunarPartial, LunarPenumbral };

bool IsSolar(EclipseKind kind);

// An eclipse as seen from a place: the moments of its visible part, and its magnitude there
// (for the sun, the fraction of its diameter covered; for the moon, the umbral magnitude, the
// penumbral one for a penumbral eclipse). A solar eclipse runs from the first contact to the
// last; a lunar one over its umbral phase, from the moon's entering the earth's shadow to its
// leaving it, as panchangs reckon it (over its penumbral phase for a penumbral eclipse). A lunar
// eclipse's kind and magnitude are those of the part seen: partial where its totality is below
// the horizon, penumbral where only its penumbral phase is up, with the magnitude at the greatest
// phase seen. The
// visible part is where the body is above the horizon by NextRise and NextSet; the maximum is
// the greatest phase seen there (at the rise or set where the greatest is below the horizon).
// Contacts and magnitudes are the library's (swe_sol_eclipse_when_loc, swe_lun_eclipse_when);
// `ephemeris` says which ephemeris answered.
struct Eclipse {
  EclipseKind kind = EclipseKind::SolarPartial;
  UtInstant beginUt = 0;
  UtInstant maximumUt = 0;
  UtInstant endUt = 0;
  double magnitude = 0;
  Ephemeris ephemeris = Ephemeris::Files;
};

// A search for the next eclipse seen at a place: the eclipse, if one is seen before the search's
// horizon, and the library searches it made. Every library search starts strictly after the
// eclipse the one before it found, so a search ends at its horizon or after a bounded number of
// them, whatever the library answers.
struct EclipseSearch {
  std::optional<Eclipse> eclipse;
  int librarySearches = 0;
};

// The next solar (lunar) eclipse of which some part is visible at the place and whose greatest
// phase falls in [fromUt, horizonUt).
EclipseSearch NextSolarEclipse(const GeoPoint& place, UtInstant fromUt, UtInstant horizonUt);
EclipseSearch NextLunarEclipse(const GeoPoint& place, UtInstant fromUt, UtInstant horizonUt);

// An eclipse of either kind visible at the place with some part in [fromUt, toUt), if any.
std::optional<Eclipse> EclipseBetween(const GeoPoint& place, UtInstant fromUt, UtInstant toUt);

}  // namespace vedoria

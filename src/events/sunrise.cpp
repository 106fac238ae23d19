// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/sunrise.h"

#include <cmath>

#include "calendar/calendar.h"
#include "ephemeris/angles.h"

namespace vedoria {
namespace {

// 90 degrees 50 minutes in radians: refraction and the sun's semi-diameter below the horizon.
constexpr double kZenithDistance = 1.5853407371700035;
constexpr double kHoursPerDegree = 15.0;

// Whether the sun stays below (cosH > 1) or above (cosH < -1) the horizon all day. A cosH that is
// not a number is judged by the sign of the noon altitude term: sinDec * sin(latitude) < 0 means
// the sun and the place lie in opposite hemispheres.
SunEvent::Kind KindOfDay(double cosH, double sinDec, double latitude) {
  if (cosH > 1) return SunEvent::Kind::kPolarNight;
  if (cosH < -1) return SunEvent::Kind::kMidnightSun;
  if (std::isnan(cosH)) {
    return sinDec * std::sin(latitude * DegToRad) < 0 ? SunEvent::Kind::kPolarNight
                                                       : SunEvent::Kind::kMidnightSun;
  }
  return SunEvent::Kind::kTime;
}

}  // namespace

SunEvent SunRiseSetEvent(const CivilDate& date, double latitude, double longitude, bool rise, double timeZone,
                         bool daylightSaving) {
  const double n = DayOfYear(date);
  const double longitudeHour = longitude / kHoursPerDegree;
  const double base = rise ? 6 : 18;  // hours
  const double t = n + (base - longitudeHour) / 24;  // days

  const double m = 0.9856 * t - 3.289;  // sun's mean anomaly, degrees
  double l = m + 1.916 * std::sin(m * DegToRad) + 0.02 * std::sin(2 * m * DegToRad) + 282.634;
  if (l > 360) l -= 360;  // one wrap each way; 360 itself stays
  if (l < 0) l += 360;

  double ra = std::atan(0.91764 * std::tan(l * DegToRad)) * RadToDeg;  // -90..90 degrees
  const double lQuadrant = std::floor(l / 90) * 90;
  const double raQuadrant = std::floor(ra / 90) * 90;
  ra = ra + (lQuadrant - raQuadrant);  // into the quadrant of L
  ra = ra / kHoursPerDegree;

  const double sinDec = 0.39782 * std::sin(l * DegToRad);
  const double cosDec = std::cos(std::atan(sinDec / std::sqrt(1 - sinDec * sinDec)));
  const double cosH = (std::cos(kZenithDistance) - sinDec * std::sin(latitude * DegToRad)) /
                      (cosDec * std::cos(latitude * DegToRad));

  SunEvent event;
  event.kind = KindOfDay(cosH, sinDec, latitude);
  if (event.kind != SunEvent::Kind::kTime) return event;

  // arccos(cosH) in degrees, 0..180; at |cosH| = 1 the arctangent of an infinity gives 0 or 180.
  const double a = (2 * std::atan(1.0) + std::atan(-cosH / std::sqrt(1 - cosH * cosH))) * RadToDeg;
  const double h = (rise ? 360 - a : a) / kHoursPerDegree;  // hours

  const double localMeanTime = h + ra - 0.06571 * t - 6.622;  // hours
  const double ut = localMeanTime - longitudeHour;
  double local = ut + timeZone;
  if (daylightSaving) local += 1;
  if (local > 24) local -= 24;  // one wrap each way; 24 itself stays and names the next day
  if (local < 0) local += 24;
  event.localHours = local;
  return event;
}

std::string SunEventText(const CivilDate& date, const SunEvent& event) {
  const double midnight = JulianDay(date);  // 0:00 UT of the date
  switch (event.kind) {
    case SunEvent::Kind::kPolarNight:
      return CalendarDate(midnight, 0, false) + " none (polar night)";
    case SunEvent::Kind::kMidnightSun:
      return CalendarDate(midnight, 0, false) + " none (midnight sun)";
    case SunEvent::Kind::kTime:
      break;
  }
  return CalendarDate(midnight + event.localHours / 24, 0, false);
}

std::string SunRiseSetTime(const CivilDate& date, double latitude, double longitude, bool rise, double timeZone,
                           bool daylightSaving) {
  return SunEventText(date, SunRiseSetEvent(date, latitude, longitude, rise, timeZone, daylightSaving));
}

}  // namespace vedoria

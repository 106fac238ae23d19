// SPDX-License-Identifier: GPL-3.0-or-later
#include "panchang/zodiac.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "calendar/calendar.h"
#include "calendar/text.h"
#include "ephemeris/sun.h"
#include "panchang/names.h"

namespace vedoria {
namespace {

// The fixed words of the ingress text, in Xdvng bytes: "rev: H " day " t::H " rashi
// " raeS:)v:ðS: " hour "H" minutes " v::j:t::".
constexpr std::string_view kIngressOpening = "\x72\x65\x76\x3A\x20\x48\x20";
constexpr std::string_view kIngressBeforeRashi = "\x20\x74\x3A\x3A\x48\x20";
constexpr std::string_view kIngressBeforeTime = "\x20\x72\x61\x65\x53\x3A\x29\x76\x3A\xF0\x53\x3A\x20";
constexpr std::string_view kIngressHourMark = "\x48";
constexpr std::string_view kIngressClosing = "\x20\x76\x3A\x3A\x6A\x3A\x74\x3A\x3A";

// The yoga divisor is the double nearest to the decimal 13.3333333333333 (bit pattern
// 402AAAAAAAAAAA98), a little less than 40/3.
constexpr double kYogaWidth = 13.3333333333333;

constexpr int kMinutesPerDay = 24 * 60;
constexpr int kFirstDaytimeMinute = 7 * 60;  // 7:00; earlier minutes count as hours 24..30

}  // namespace

double SiderealSolarLongitude(double jd) {
  return (MeanSolarLongitude(jd) + SolarLongitudeCorrection(jd)) - Ayanamsh(jd);
}

// 27 nakshatras of 13 degrees 20 minutes: multiply first, then divide.
double NaxatraNumber(double siderealMoon) {
  return FoldedIndex(std::floor((siderealMoon * 27) / 360), 27);
}

double ChandraRaashiNumber(double siderealMoon) {
  return FoldedIndex(std::floor((siderealMoon * 12) / 360), 12);
}

// A sum of exactly 360 (the reduction of a sum a hair below 0) folds to Vishkambha.
double YogaNumber(double reducedSum) { return FoldedIndex(std::floor(reducedSum / kYogaWidth), 27); }

int SolarRaashiIndex(double siderealLongitude) {
  return FoldedIndex(std::floor(siderealLongitude / 30), 12);
}

double RaasNumber(double jd, double /*unused*/) { return SolarRaashiIndex(SiderealSolarLongitude(jd)); }

std::string IngressText(double jd, double timeZone, bool daylightSaving, int rashi) {
  const CivilDateTime local = LocalDateTime(jd, timeZone, daylightSaving);
  if (local.month == 0) return "";  // no civil date for this moment
  // The local time rounded to a whole minute: 31 seconds or more go up, 30 or fewer down.
  // 23:59:31 and later round to 24:00 of the same day.
  int minute = local.secondOfDay / 60 + (local.secondOfDay % 60 >= 31 ? 1 : 0);  // 0..1440
  int day = local.day;
  if (minute < kFirstDaytimeMinute) {
    // The small hours are counted on from the civil day before, across month and year ends.
    day = LocalDateTime(jd - 1, timeZone, daylightSaving).day;
    minute += kMinutesPerDay;
  }
  const int hour = minute / 60;  // 7..30
  return std::string(kIngressOpening) + DecimalText(day) + std::string(kIngressBeforeRashi) +
         std::string(RaashiNames[static_cast<std::size_t>(FoldedIndex(rashi, 12))]) +
         std::string(kIngressBeforeTime) + DecimalText(hour) + std::string(kIngressHourMark) +
         ZeroPadded(minute % 60, 2) + std::string(kIngressClosing);
}

namespace {

// The ingress of the day, once the day is known.
SolarIngress IngressOfDay(const TypedDate& date) {
  const double jd = TypedJulianDay(date);  // 0:00 UT
  const double after = SiderealSolarLongitude(jd);
  const double before = SiderealSolarLongitude(jd - 1);
  const double quotient = std::floor(after / 30);  // not folded
  double motion = after - before;  // degrees in the day, about 1
  if (motion < 0) motion += 360;   // the mean longitude wrapped
  return {date.day, SolarRaashiIndex(after), jd - (after - 30 * quotient) / motion};
}

// Every day compared with the midnight before it, in order.
std::optional<SolarIngress> WalkToIngress(const TypedDate& from, int days) {
  for (TypedDate date = from; date.day <= days; ++date.day) {
    const double jd = TypedJulianDay(date);
    // The folded rashis compare equal across the wrap of the mean longitude past 360, and while
    // the sidereal sun is still below 0 (Mina either way).
    if (SolarRaashiIndex(SiderealSolarLongitude(jd)) != SolarRaashiIndex(SiderealSolarLongitude(jd - 1))) {
      return IngressOfDay(date);
    }
  }
  return std::nullopt;
}

}  // namespace

// The sun gains 0.95 to 1.02 degrees a day, so its rashi changes at most once in 29 days and,
// within a month, every midnight after the first change shows a rashi other than that of the
// midnight before the first day. Instead of comparing every day with the day before, the search
// predicts the day of the crossing from the mean motion and steps from there to the first day
// that differs from that rashi: three or four solar longitudes instead of up to 62. Every month
// from 1582 to 10000 gives the walk's day; more than 10000 years from J2000, where the mean
// elements run away, the walk answers.
std::optional<SolarIngress> FindSolarIngress(const TypedDate& from) {
  constexpr double kSteadyCenturies = 100;
  constexpr double kMeanSolarMotion = 0.9856;  // degrees a day
  const int days = DaysOfMonth(from.month - 1, from.year);
  const int firstDay = from.day;
  if (firstDay < 1 || firstDay > days) return std::nullopt;
  auto midnight = [&](int day) { return TypedJulianDay({from.year, from.month, day}); };  // 0:00 UT
  if (!(std::abs(DynamicTime(midnight(firstDay))) <= kSteadyCenturies)) {
    return WalkToIngress(from, days);
  }
  const double start = SiderealSolarLongitude(midnight(firstDay) - 1);
  const int startRashi = SolarRaashiIndex(start);
  auto changed = [&](int day) { return SolarRaashiIndex(SiderealSolarLongitude(midnight(day))) != startRashi; };

  // The days to the next multiple of 30 degrees at the mean motion, 1..31.
  const double ahead = (30 * (std::floor(start / 30) + 1) - start) / kMeanSolarMotion;
  int day = std::min(firstDay - 1 + static_cast<int>(std::clamp(std::ceil(ahead), 1.0, 31.0)), days);
  if (changed(day)) {
    while (day > firstDay && changed(day - 1)) --day;
  } else {
    do {
      if (++day > days) return std::nullopt;
    } while (!changed(day));
  }
  return IngressOfDay({from.year, from.month, day});
}

std::string SolarRaasIngress(const TypedDate& date, double timeZone, bool daylightSaving) {
  const std::optional<SolarIngress> ingress = FindSolarIngress({date.year, date.month, 1});
  if (!ingress) return "";
  return IngressText(ingress->jd, timeZone, daylightSaving, ingress->rashi);
}

}  // namespace vedoria

// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/zone.h"

#include <date/tz.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <exception>

#include "calendar/text.h"

namespace vedoria {
namespace {

// The Julian Day of 1970-01-01 0 h, where the database's clock counts from.
constexpr double kUnixEpochJd = 2440587.5;
constexpr double kSecondsPerDay = 86400;

// The database counts civil (UTC) seconds; the almanac's universal time differs from them by less
// than a second, which no offset or midnight here depends on.
date::sys_seconds SystemSecondsOf(double jdUt) {
  return date::sys_seconds{std::chrono::seconds{static_cast<long long>(std::floor((jdUt - kUnixEpochJd) * kSecondsPerDay))}};
}

double JulianDayOf(date::sys_seconds instant) {
  return kUnixEpochJd + static_cast<double>(instant.time_since_epoch().count()) / kSecondsPerDay;
}

}  // namespace

std::string OffsetText(int offsetMinutes) {
  const int minutes = std::abs(offsetMinutes);
  std::string text(1, offsetMinutes < 0 ? '-' : '+');
  AppendZeroPadded(text, minutes / 60, 2);
  text += ':';
  AppendZeroPadded(text, minutes % 60, 2);
  return text;
}

Zone Zone::Fixed(double hours, bool daylightSaving) {
  Zone zone;
  zone.fixedMinutes_ = static_cast<int>(std::lround(hours * 60)) + (daylightSaving ? 60 : 0);
  return zone;
}

std::optional<Zone> Zone::Named(std::string_view name) {
  Zone zone;
  try {
    zone.named_ = date::locate_zone(name);
  } catch (const std::exception&) {  // no zone of that name, or no database to read
    return std::nullopt;
  }
  return zone;
}

int Zone::OffsetMinutesAt(double jdUt) const {
  if (!named_) return fixedMinutes_;
  const date::sys_info info = named_->get_info(SystemSecondsOf(jdUt));
  return static_cast<int>(std::chrono::duration_cast<std::chrono::minutes>(info.offset).count());
}

int Zone::StandardOffsetMinutes(double jdUt) const {
  constexpr double kHalfYearDays = 182.6;
  return std::min(OffsetMinutesAt(jdUt), OffsetMinutesAt(jdUt + kHalfYearDays));
}

double Zone::LocalMidnightUt(double dayNumber) const {
  if (!named_) return dayNumber - 0.5 - fixedMinutes_ / 1440.0;
  // dayNumber is the Julian Day of the date's noon; its midnight is 0.5 before it.
  const auto daysSinceEpoch = static_cast<long long>(std::floor(dayNumber - 0.5 - kUnixEpochJd));
  const date::local_seconds midnight{date::local_days{date::days{daysSinceEpoch}}};
  return JulianDayOf(named_->to_sys(midnight, date::choose::earliest));
}

std::string Zone::Name() const {
  if (named_) return std::string(named_->name());
  return OffsetText(fixedMinutes_);
}

}  // namespace vedoria

// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/gazetteer_line.h"

#include <ctime>

#include "almanac/zone.h"
#include "location/location_line.h"

namespace vedoria {
double NowJdUt() {
  constexpr double kUnixEpochJd = 2440587.5;  // 1970-01-01 0 h
  return kUnixEpochJd + static_cast<double>(std::time(nullptr)) / 86400;
}

std::optional<std::string> LineOfPlace(const GazetteerPlace& place) {
  const std::optional<Zone> zone = Zone::Named(place.zone);
  if (!zone) return std::nullopt;
  const NamedPlace named{place.name,     place.state,     place.country,
                         place.countryCode, place.latitude, place.longitude,
                         zone->StandardOffsetMinutes(NowJdUt())};
  return ComposeLocationLine(LocationInputOf(named));
}

}  // namespace vedoria

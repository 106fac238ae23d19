// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/places_mode.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <ostream>
#include <vector>

#include "calendar/text.h"
#include "cli/day.h"
#include "cli/gazetteer_line.h"
#include "location/location_file.h"
#include "places/gazetteer.h"

namespace vedoria {
namespace {

// "18.5196 N, 73.8554 E": four decimals, about 10 m.
std::string CoordinatesText(const GazetteerPlace& place) {
  char text[64];
  std::snprintf(text, sizeof text, "%.4f %c, %.4f %c", std::fabs(place.latitude), place.latitude < 0 ? 'S' : 'N',
                std::fabs(place.longitude), place.longitude < 0 ? 'W' : 'E');
  return text;
}

nlohmann::json PlaceJson(const GazetteerPlace& place) {
  return {{"name", place.name},         {"state", place.state}, {"country", place.country},
          {"latitude", place.latitude}, {"longitude", place.longitude}, {"zone", place.zone},
          {"population", place.population}};
}

int AddPlace(const GazetteerPlace& place, const std::filesystem::path& ini, std::ostream& out, std::ostream& err) {
  if (const LocationFileCheck check = CheckLocationFile(ini); check.state == LocationFileState::Unusable) {
    err << "vedoria-cli: " << check.reason << "\n";
    return kExitBadArgument;
  }
  const std::optional<std::string> line = LineOfPlace(place);
  if (!line) {
    err << "vedoria-cli: the system's time-zone database lacks " << place.zone << ", the zone of "
        << PlaceTitle(place) << "\n";
    return kExitRefused;
  }
  const std::vector<std::string> lines = LoadLocationLines(ini);
  if (std::ranges::find(lines, *line) != lines.end()) {
    out << ini.string() << " already holds \"" << *line << "\"\n";
    return kExitAnswered;
  }
  const AppendOutcome outcome = AppendLocation(ini, *line, place.zone);
  switch (outcome.status) {
    case AppendStatus::Appended:
      out << "Added \"" << *line << "\" (" << place.zone << ") under key " << outcome.key << " of " << ini.string()
          << "\n";
      return kExitAnswered;
    case AppendStatus::Full:
      err << "vedoria-cli: " << ini.string() << " holds " << kMaxLocationKey + 1 << " locations, as many as it can\n";
      return kExitRefused;
    case AppendStatus::Busy:
      err << "vedoria-cli: " << kLocationFileBusyMessage << " (" << outcome.error << ")\n";
      return kExitRefused;
    case AppendStatus::WriteFailed:
      break;
  }
  err << "vedoria-cli: the location could not be stored in " << ini.string() << ": " << outcome.error << "\n";
  return kExitRefused;
}

}  // namespace

int RunPlaces(const PlacesOptions& options, std::ostream& out, std::ostream& err) {
  std::vector<GazetteerPlace> places;
  try {
    places = FindPlaces(options.query, options.add ? 1 : options.limit);
  } catch (const GazetteerMissing& missing) {
    err << "vedoria-cli: " << missing.what() << "\n";
    return kExitRefused;
  }
  if (places.empty()) {
    err << "vedoria-cli: the gazetteer has no place whose name begins with \"" << ShownValue(options.query) << "\"";
    const std::vector<std::string> closest = ClosestPlaceTitles(options.query, 3);
    for (std::size_t i = 0; i < closest.size(); ++i) err << (i == 0 ? "; the closest: " : "; ") << closest[i];
    err << "\n";
    return kExitBadArgument;
  }
  if (options.add) return AddPlace(places.front(), options.ini, out, err);
  if (options.json) {
    nlohmann::json list = nlohmann::json::array();
    for (const GazetteerPlace& place : places) list.push_back(PlaceJson(place));
    out << list.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
    return kExitAnswered;
  }
  for (const GazetteerPlace& place : places) {
    out << PlaceTitle(place) << ": " << CoordinatesText(place) << ", " << place.zone << ", population "
        << place.population << "\n";
  }
  return kExitAnswered;
}

}  // namespace vedoria

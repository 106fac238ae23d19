// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/almanac_place.h"

#include <ostream>
#include <stdexcept>

#include "cli/day.h"
#include "devanagari/glyphs.h"
#include "location/location_line.h"

namespace vedoria {

AlmanacPlace AlmanacPlaceOfLine(std::string_view line) {
  const LocationEntry entry = ParseLocationLine(line);
  return {DisplayText(LocationDescription(line)), GeoPoint{entry.Latitude, entry.Longitude, 0}, entry.TimeZone};
}

std::optional<AlmanacPlace> ChosenAlmanacPlace(const std::filesystem::path& ini,
                                               const std::optional<std::string>& location, std::ostream& err) {
  const std::optional<ChosenLocation> chosen = ChosenLocationOf(ini, location, err);
  if (!chosen) return std::nullopt;
  const std::string* line = &chosen->line;
  if (line->empty()) {
    err << "vedoria-cli: " << ini.string() << " names no default location: choose one with --location\n";
    return std::nullopt;
  }
  // A line outside the file's layout is no place to reckon, as Calculate refuses it.
  if (const std::optional<std::string> refusal = LocationLayoutRefusal(ParseLocationLine(*line))) {
    err << "vedoria-cli: " << *refusal << "\n";
    return std::nullopt;
  }
  AlmanacPlace place = AlmanacPlaceOfLine(*line);
  if (!chosen->gazetteerTitle.empty()) place.name = chosen->gazetteerTitle + " (from the gazetteer)";
  return place;
}

std::optional<Zone> SelectedZone(const std::optional<std::string>& zoneName, double zoneHours, bool daylightSaving,
                                 std::ostream& err) {
  if (!zoneName) return Zone::Fixed(zoneHours, daylightSaving);
  if (daylightSaving) {
    err << "vedoria-cli: --dst does not go with --tz: the zone " << ShownValue(*zoneName) << " knows its own daylight saving\n";
    return std::nullopt;
  }
  std::optional<Zone> zone = Zone::Named(*zoneName);
  if (!zone) {
    err << "vedoria-cli: --tz \"" << ShownValue(*zoneName)
        << "\" is no zone of the system's time-zone database (/usr/share/zoneinfo); names are written "
           "as there, e.g. America/New_York or Asia/Kolkata\n";
  }
  return zone;
}

RegionChoice ChosenRegion(const std::optional<std::string>& key, const AlmanacPlace& place) {
  if (const std::optional<Region> region = key ? RegionOfKey(*key) : std::nullopt) return {*region, "--region " + *key};
  return RegionOfPlace(place.name);
}

Checked<AlmanacDay> ReckonedDay(const CivilDate& date, const AlmanacPlace& place, const Zone& zone, Tradition tradition,
                                const RegionChoice& region, std::ostream& err) {
  if (date.year < kFirstAlmanacYear || date.year > kLastAlmanacYear) {
    err << "vedoria-cli: the almanac reckons the years " << kFirstAlmanacYear << " to " << kLastAlmanacYear << ", not "
        << IsoDateText(date) << "\n";
    return {std::nullopt, kExitRefused};
  }
  try {
    return {FestivalDay(date, place, zone, tradition, region), kExitAnswered};
  } catch (const std::out_of_range& beyond) {  // the sky's answer where neither ephemeris reaches
    err << "vedoria-cli: the ephemeris cannot compute the sky of " << IsoDateText(date) << " (" << beyond.what()
        << ")\n";
    return {std::nullopt, kExitRefused};
  }
}

}  // namespace vedoria

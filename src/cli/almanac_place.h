// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the almanac's commands (almanac, range --view almanac, ics, sheet) choose from the command
// line: the place of the location line, the zone of its times, and a day the almanac can reckon.

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "almanac/almanac.h"
#include "cli/day.h"
#include "festivals/festivals.h"

namespace vedoria {

// The line's description (without its padding, as DisplayText reads it), its latitude and
// longitude at sea level, and its standard zone.
AlmanacPlace AlmanacPlaceOfLine(std::string_view line);

// The place of the line that --location chooses, or nothing with one line on err: no line holds
// the text, without --location the file names no default, or the line is outside the file's
// layout (LocationLayoutRefusal).
std::optional<AlmanacPlace> ChosenAlmanacPlace(const std::filesystem::path& ini,
                                               const std::optional<std::string>& location, std::ostream& err);

// The zone of the days: the named zone, else the place's fixed zone with the daylight-saving hour
// when asked. Nothing, with one line on err, for a name the system's database does not hold or a
// name with --dst (a named zone knows its own daylight saving).
std::optional<Zone> SelectedZone(const std::optional<std::string>& zoneName, double zoneHours, bool daylightSaving,
                                 std::ostream& err);

// The region of the festivals: the one --region names (its key, as RegionOfKey reads it), else the
// place's own (RegionOfPlace).
RegionChoice ChosenRegion(const std::optional<std::string>& key, const AlmanacPlace& place);

// The almanac of the date with its festivals by the tradition's and the region's rules, or kExitRefused with one
// line on err for a year outside kFirstAlmanacYear .. kLastAlmanacYear or a day whose sky, or the
// sky of the days around it that its festivals need, the ephemeris cannot compute (its analytical
// theory ends in the 31st century). The ephemeris reaches every day between two days it reaches.
Checked<AlmanacDay> ReckonedDay(const CivilDate& date, const AlmanacPlace& place, const Zone& zone, Tradition tradition,
                                const RegionChoice& region, std::ostream& err);

}  // namespace vedoria

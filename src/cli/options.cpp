// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/options.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ostream>
#include <tuple>
#include <utility>

#include "almanac/names.h"
#include "calendar/text.h"
#include "devanagari/glyphs.h"
#include "location/location_file.h"
#include "location/location_line.h"
#include "cli/gazetteer_line.h"
#include "places/gazetteer.h"

namespace vedoria {
namespace {

// The whole text as a number of exactly `digits` decimal digits (at least `digits` for the year).
std::optional<int> NumberOfDigits(std::string_view text, std::size_t digits, bool atLeast) {
  if (text.size() < digits || (!atLeast && text.size() != digits) || text.size() > 9) return std::nullopt;
  if (!std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
  int value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// The fewest letters to change, add or drop for `piece` to stand somewhere in `text`, ignoring
// ASCII case: the edit distance whose match may start and end anywhere in the text.
std::size_t SubstringDistance(std::string_view piece, std::string_view text) {
  std::vector<std::size_t> row(text.size() + 1, 0);  // a match may start at any column
  for (std::size_t i = 1; i <= piece.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= text.size(); ++j) {
      const std::size_t above = row[j];
      const std::size_t change = diagonal + (AsciiLowerCase(piece[i - 1]) == AsciiLowerCase(text[j - 1]) ? 0 : 1);
      row[j] = std::min({change, above + 1, row[j - 1] + 1});
      diagonal = above;
    }
  }
  return *std::ranges::min_element(row);  // and end at any column
}

// The 5 to 14 October 1582 that the Gregorian reform left out.
bool IsDroppedDay(const CivilDate& date) { return date.year == 1582 && date.month == 10 && date.day >= 5 && date.day <= 14; }

bool IsBeforeGregorian(const CivilDate& date) {
  return date.year < 1582 || (date.year == 1582 && (date.month < 10 || (date.month == 10 && date.day < 15)));
}

// Why the terminal refuses a date that ParseIsoDate reads: a day beyond its month ("February 2026
// has 28 days"), or a day before the Gregorian calendar began on 15 October 1582. Nothing for a
// day of the calendar.
std::optional<std::string> GregorianDayRefusal(const CivilDate& date) {
  const int days = DaysInMonth(date.year, date.month);
  if (date.day > days) {
    return std::string(MonthName(date.month)) + " " + DecimalText(date.year) + " has " + std::to_string(days) + " days";
  }
  if (IsDroppedDay(date)) {
    return "5 to 14 October 1582 never existed: the Gregorian calendar follows 4 October with 15 October";
  }
  if (IsBeforeGregorian(date)) return "the terminal reckons from 15 October 1582, when the Gregorian calendar began";
  return std::nullopt;
}

// The day that an option (--date, --from, --to) names, or the exit code with one line on err:
// kExitBadArgument for a text that is no YYYY-MM-DD, kExitRefused for a day the calendar lacks.
Checked<CivilDate> DateOfOption(std::string_view option, std::string_view text, std::ostream& err) {
  const std::optional<CivilDate> date = ParseIsoDate(text);
  if (!date) {
    err << "vedoria-cli: " << option << " must be YYYY-MM-DD, not \"" << ShownValue(text) << "\"\n";
    return {std::nullopt, kExitBadArgument};
  }
  if (const std::optional<std::string> refusal = GregorianDayRefusal(*date)) {
    err << "vedoria-cli: " << option << " " << text << ": " << *refusal << "\n";
    return {std::nullopt, kExitRefused};
  }
  return {date, kExitAnswered};
}

// The line of the sorted location list that --location selects: the first that contains the text,
// ignoring ASCII case; nothing when no line does. Without it, or with an empty text, the stored
// default (no line, "", when the default lies outside the list).
std::optional<std::string> SelectedLocationLine(const std::filesystem::path& ini,
                                                const std::optional<std::string>& location) {
  const std::vector<std::string> lines = SortedLocations(LoadLocationLines(ini));
  if (location && !location->empty()) {
    const auto found = std::ranges::find_if(
        lines, [&](const std::string& line) { return ContainsIgnoringAsciiCase(line, *location); });
    if (found == lines.end()) return std::nullopt;
    return *found;
  }
  const int position = LoadDefaultPosition(ini);
  if (position < 0 || static_cast<std::size_t>(position) >= lines.size()) return std::string();
  return lines[static_cast<std::size_t>(position)];
}

}  // namespace

Checked<CivilDate> DateOrToday(const std::optional<std::string>& option, const CivilDate& today, std::ostream& err) {
  if (!option) return {today, kExitAnswered};
  return DateOfOption("--date", *option, err);
}

Checked<SpanDates> DatesOfSpan(std::string_view from, std::string_view to, std::ostream& err) {
  const Checked<CivilDate> first = DateOfOption("--from", from, err);
  if (!first.value) return {std::nullopt, first.exitCode};
  const Checked<CivilDate> last = DateOfOption("--to", to, err);
  if (!last.value) return {std::nullopt, last.exitCode};
  const auto order = [](const CivilDate& d) { return std::tuple{d.year, d.month, d.day}; };
  if (order(*last.value) < order(*first.value)) {
    err << "vedoria-cli: --to " << to << " lies before --from " << from << "\n";
    return {std::nullopt, kExitBadArgument};
  }
  return {SpanDates{*first.value, *last.value}, kExitAnswered};
}

std::vector<std::string> ClosestPlaceNames(const std::vector<std::string>& lines, std::string_view text,
                                           std::size_t count) {
  std::vector<std::pair<std::size_t, std::string>> ranked;
  // A name further than half the text's letters away shares too little with it to be offered.
  const std::size_t farthest = text.size() / 2;
  for (const std::string& line : lines) {
    const std::string name = LocationDescription(line);
    const std::size_t distance = SubstringDistance(text, name);
    if (distance <= farthest) ranked.emplace_back(distance, name);
  }
  // Equal distances keep the list's order.
  std::ranges::stable_sort(ranked, {}, &std::pair<std::size_t, std::string>::first);
  std::vector<std::string> names;
  for (std::size_t i = 0; i < ranked.size() && names.size() < count; ++i) names.push_back(std::move(ranked[i].second));
  return names;
}

std::optional<ChosenLocation> ChosenLocationOf(const std::filesystem::path& ini,
                                               const std::optional<std::string>& location, std::ostream& err) {
  if (std::optional<std::string> line = SelectedLocationLine(ini, location)) {
    std::string zone = line->empty() ? std::string() : LoadLocationZone(ini, *line);
    return ChosenLocation{std::move(*line), std::move(zone), {}};
  }
  std::vector<GazetteerPlace> found;
  try {
    found = FindPlaces(*location, 1);
  } catch (const GazetteerMissing& missing) {
    err << "vedoria-cli: no location in " << ini.string() << " contains \"" << ShownValue(*location)
        << "\", and the gazetteer cannot be searched: " << missing.what() << "\n";
    return std::nullopt;
  }
  if (!found.empty()) {
    if (std::optional<std::string> line = LineOfPlace(found.front())) {
      return ChosenLocation{std::move(*line), found.front().zone, PlaceTitle(found.front())};
    }
  }
  err << "vedoria-cli: no location in " << ini.string() << " contains \"" << ShownValue(*location)
      << "\", nor does the gazetteer know a place of that name";
  std::vector<std::string> closest;
  for (const std::string& name : ClosestPlaceNames(SortedLocations(LoadLocationLines(ini)), *location, 3)) {
    closest.push_back(DisplayText(name));
  }
  for (std::string& title : ClosestPlaceTitles(*location, 3)) {
    if (closest.size() < 3 && std::ranges::find(closest, title) == closest.end()) closest.push_back(std::move(title));
  }
  for (std::size_t i = 0; i < closest.size(); ++i) err << (i == 0 ? "; the closest: " : "; ") << closest[i];
  err << "\n";
  return std::nullopt;
}

std::optional<CivilDate> ParseIsoDate(std::string_view text) {
  const std::size_t first = text.find('-');
  if (first == std::string_view::npos) return std::nullopt;
  const std::size_t second = text.find('-', first + 1);
  if (second == std::string_view::npos) return std::nullopt;
  const auto year = NumberOfDigits(text.substr(0, first), 4, true);
  const auto month = NumberOfDigits(text.substr(first + 1, second - first - 1), 2, false);
  const auto day = NumberOfDigits(text.substr(second + 1), 2, false);
  if (!year || !month || !day || *month < 1 || *month > 12 || *day < 1 || *day > 31) return std::nullopt;
  return CivilDate{*year, *month, *day};
}

namespace {

// The ask for the place in the zone: the tradition, the region (--region's, said as such, else the
// place's own), the kinds of festival of the options and the location file's notes of the user's own.
DayAsk AskOfPlace(AlmanacPlace place, ZoneChoice zone, const PlaceOptions& options) {
  DayAsk ask{std::move(place), std::move(zone), TraditionOfKey(options.tradition).value_or(Tradition::Smarta),
             std::nullopt};
  if (const std::optional<Region> region = options.region ? RegionOfKey(*options.region) : std::nullopt) {
    ask.region = RegionChoice{*region, "--region " + *options.region};
  }
  if (options.only) ask.categories = FestivalCategoriesOfList(*options.only).value_or(kAllFestivalCategories);
  ask.notes = UserNotesOfFile(options.ini);  // the notes belong to the file, not to one of its places
  return ask;
}

// The ask for a place given by its coordinates and --tz: at sea level, its standard zone the
// zone's standard offset now. Nothing, with one line on err, for what is no such place.
std::optional<DayAsk> AskOfCoordinates(const PlaceOptions& options, std::ostream& err) {
  const struct {
    const std::optional<double>& value;
    const char* name;
    double limit;
  } coordinates[] = {{options.latitude, "--latitude", 90}, {options.longitude, "--longitude", 180}};
  for (const auto& c : coordinates) {
    if (!c.value) {
      err << "vedoria-cli: --latitude and --longitude go together: " << c.name << " is missing\n";
      return std::nullopt;
    }
    if (!(std::abs(*c.value) <= c.limit)) {
      err << "vedoria-cli: " << c.name << " must be decimal degrees from " << -c.limit << " to " << c.limit
          << ", not " << *c.value << "\n";
      return std::nullopt;
    }
  }
  if (options.location) {
    err << "vedoria-cli: --location and --latitude/--longitude each name a place: give one of them\n";
    return std::nullopt;
  }
  if (!options.zoneName) {
    err << "vedoria-cli: --latitude and --longitude need the place's time zone: --tz AREA/CITY\n";
    return std::nullopt;
  }
  if (options.daylightSaving) {
    err << "vedoria-cli: --dst does not go with --tz: the zone " << *options.zoneName
        << " knows its own daylight saving\n";
    return std::nullopt;
  }
  const std::optional<Zone> zone = Zone::Named(*options.zoneName);  // an unknown one the day step refuses
  const double zoneHours = zone ? zone->StandardOffsetMinutes(NowJdUt()) / 60.0 : 0;
  return AskOfPlace({"", {*options.latitude, *options.longitude, 0}, zoneHours}, {options.zoneName, false}, options);
}

}  // namespace

std::optional<DayAsk> ChosenAsk(const PlaceOptions& options, std::ostream& err, Language language) {
  if (options.latitude || options.longitude) return AskOfCoordinates(options, err);
  const std::optional<ChosenLocation> chosen = ChosenLocationOf(options.ini, options.location, err);
  if (!chosen) return std::nullopt;
  const std::string* line = &chosen->line;
  if (line->empty()) {
    err << "vedoria-cli: " << options.ini.string() << " names no default location: choose one with --location\n";
    return std::nullopt;
  }
  // A line outside the file's layout is no place to reckon, as Calculate refuses it.
  if (const std::optional<std::string> refusal = LocationLayoutRefusal(ParseLocationLine(*line))) {
    err << "vedoria-cli: " << *refusal << "\n";
    return std::nullopt;
  }
  std::optional<DayAsk> ask = AskOfLine(*line, chosen->zone, options, err);
  if (ask && !chosen->gazetteerTitle.empty()) {
    ask->place.name = chosen->gazetteerTitle + " (" + std::string(WordText(Word::FromGazetteer, language)) + ")";
  }
  return ask;
}

std::optional<DayAsk> AskOfLine(std::string_view line, std::string_view placeZone, const PlaceOptions& options,
                                std::ostream& err) {
  // A named zone knows its own daylight saving.
  if (options.zoneName && options.daylightSaving) {
    err << "vedoria-cli: --dst does not go with --tz: the zone " << ShownValue(*options.zoneName)
        << " knows its own daylight saving\n";
    return std::nullopt;
  }
  if (!options.zoneName && !placeZone.empty() && options.daylightSaving) {
    err << "vedoria-cli: --dst does not go with a place in its own zone: " << placeZone
        << " knows its own daylight saving (--tz chooses another zone)\n";
    return std::nullopt;
  }
  std::optional<std::string> zoneName = options.zoneName;
  if (!zoneName && !placeZone.empty()) zoneName = std::string(placeZone);
  return AskOfPlace(PlaceOfLocationLine(line), {zoneName, options.daylightSaving}, options);
}

int RefusalExitCode(const DayRefusal& refusal, std::ostream& err) {
  err << "vedoria-cli: " << RefusalText(refusal) << "\n";
  return RefusesTheAsk(refusal) ? kExitBadArgument : kExitRefused;
}

}  // namespace vedoria

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The terminal's kit that every command shares: its exit codes, the options that choose a place
// and how its days are reckoned, the dates of the command line, and the place of the location
// file that --location chooses.

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/calendar.h"
#include "day/day.h"

namespace vedoria {

// The exit codes of every command.
inline constexpr int kExitAnswered = 0;
inline constexpr int kExitRefused = 1;      // a date the calendar does not have, or a failed write
inline constexpr int kExitBadArgument = 2;  // a text of the wrong form, or a location file that cannot be used

// A value that passed its checks, or the exit code of the refusal that err has been told.
template <typename T>
struct Checked {
  std::optional<T> value;
  int exitCode = kExitAnswered;
};

// The place of the location file and how its days are reckoned, as every command takes them.
struct PlaceOptions {
  std::optional<std::string> location = std::nullopt;  // a piece of the location line, any case
  bool daylightSaving = false;
  std::optional<std::string> zoneName = std::nullopt;  // an IANA zone ("America/New_York") instead of the place's
  std::filesystem::path ini;            // the location file
  std::string tradition = "smarta";     // or "vaishnava": whose rules give the festivals
  std::optional<std::string> region = std::nullopt;  // the festivals' region ("tamil", a RegionOfKey key), else the place's own
  std::optional<std::string> only = std::nullopt;    // the kinds of festival listed, "festival,vrata"; else all
  std::optional<double> latitude = std::nullopt;       // degrees, north positive: a place of neither the file
  std::optional<double> longitude = std::nullopt;      // nor the gazetteer, east positive; with zoneName
};

// "YYYY-MM-DD" with a month 01..12 and a day 01..31; nothing for any other text.
std::optional<CivilDate> ParseIsoDate(std::string_view text);

// The date of a --date option, or today when there is none; or the exit code with one line on
// err: kExitBadArgument for a text that is no YYYY-MM-DD, kExitRefused for a day the calendar
// lacks (a day beyond its month, the days the Gregorian reform left out, a day before it).
Checked<CivilDate> DateOrToday(const std::optional<std::string>& option, const CivilDate& today, std::ostream& err);

// The first and last day of a span from --from and --to, each checked as DateOrToday checks
// --date, and in order (an end before the start is a bad argument).
struct SpanDates {
  CivilDate from, to;
};
Checked<SpanDates> DatesOfSpan(std::string_view from, std::string_view to, std::ostream& err);

// The place that --location chooses, with its zone.
struct ChosenLocation {
  std::string line;  // the file's line, or one composed for the gazetteer's place; "" when there is
                     // no --location and the file names no default
  std::string zone;  // the place's IANA zone: the file's for its line, the gazetteer's; "" for none
  std::string gazetteerTitle;  // "Edison, New Jersey, United States of America" when the gazetteer
                               // gave the place, else ""
};

// The line of the sorted location list that --location selects (the first that contains the text,
// ignoring ASCII case; without it, or with an empty text, the stored default) with its stored
// zone; when no line of the file holds the text, the most
// populous place of the gazetteer whose name begins with it (LineOfPlace); else nothing, with one
// line on err that names the file searched and the names of the file and of the gazetteer that
// come closest to the text.
std::optional<ChosenLocation> ChosenLocationOf(const std::filesystem::path& ini,
                                               const std::optional<std::string>& location, std::ostream& err);

// Up to `count` descriptions of the file's places, nearest first by the fewest letters to change,
// add or drop for the text to stand somewhere in the description, ignoring ASCII case; only those
// within half the text's length.
std::vector<std::string> ClosestPlaceNames(const std::vector<std::string>& lines, std::string_view text,
                                           std::size_t count);

// What the almanac's commands ask of the day step for the options: the place of the line that
// --location chooses (or of --latitude and --longitude), the zone, the tradition, the region and
// the location file's notes of the user's own (UserNotesOfFile).
// Nothing, with one line on err, when no line holds the text, without --location the file names
// no default, the line is outside the file's layout (LocationLayoutRefusal), the coordinates are
// incomplete, off the earth, beside --location or without --tz, or AskOfLine refuses.
// A place from the gazetteer says so after its name, in the language of the texts it heads.
std::optional<DayAsk> ChosenAsk(const PlaceOptions& options, std::ostream& err, Language language = Language::English);

// The ask for a chosen line in the file's layout: its place, the zone (--tz, else the place's own
// IANA zone `placeZone` when it has one, else its fixed offset with --dst's hour), the tradition and
// the region (--region's, said as such, else the place's own); nothing, with one line on err, when
// --dst stands beside a named zone, which keeps its own daylight saving.
std::optional<DayAsk> AskOfLine(std::string_view line, std::string_view placeZone, const PlaceOptions& options,
                                std::ostream& err);

// Says the day step's refusal on err, after the program's name, and gives its exit code:
// kExitBadArgument for a refusal of what was asked, kExitRefused for a day not reckoned.
int RefusalExitCode(const DayRefusal& refusal, std::ostream& err);

}  // namespace vedoria

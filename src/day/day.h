// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one step from a place and dates to almanac days with their festivals, for every front end:
// the terminal's almanac, range --view almanac, ics and sheet, and the window's day almanac and
// month sheet only print or show what it returns. What the step cannot answer comes back as one
// refusal, said in one wording (RefusalText) wherever it is shown.
//
// A front end fills a DayAsk (the place, how its local times are kept, whose festival rules, which
// region's festivals) and asks for a day, a span or a month. A new choice is a new field of
// DayAsk with a default that keeps today's answers.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "almanac/almanac.h"
#include "almanac/zone.h"
#include "calendar/calendar.h"
#include "festivals/festivals.h"
#include "festivals/region.h"
#include "festivals/search.h"

namespace vedoria {

// How the local times of the days are kept: a zone of the system's time-zone database by its
// name, else the place's standard offset, one hour more with daylight saving.
struct ZoneChoice {
  std::optional<std::string> name = std::nullopt;  // an IANA zone ("America/New_York"), which knows its own daylight saving
  bool daylightSaving = false;      // read only without a name
};

// A note of the user's own that the location file keeps for a lunar day of every year. It stands
// on each day whose tithi at sunrise is its tithi and whose amanta month, adhik or nija alike,
// is its month: a tithi at two sunrises has the note on both days, and in a month where the
// tithi is at no sunrise (kshaya) no day has it. That is the rule by which the window's
// "Auspicious day" label finds its note: by the month's name and the one tithi of each day.
struct UserNote {
  int month = 1;     // the amanta month, 1 = Chaitra .. 12 = Phalguna
  int tithi = 1;     // 1..30: 1..15 the bright half, 16..29 the dark half, 30 amavasya
  std::string text;  // UTF-8, without the blanks around it
};

// The location file's notes (the section "AUSPICIOUS DAYS", keys "MMTT": MM the month 00 =
// Chaitra .. 11, TT the tithi 01..29, 00 amavasya) that name no festival the rules know
// (FestivalKeyOfNote): those the shipped file holds are the festival engine's festivals and are
// left out. In the order of their months and tithis; none for a file that is missing or unusable.
std::vector<UserNote> UserNotesOfFile(const std::filesystem::path& file);

// What a front end asks of the almanac besides the dates.
struct DayAsk {
  AlmanacPlace place;
  ZoneChoice zone;
  Tradition tradition = Tradition::Smarta;
  std::optional<RegionChoice> region = std::nullopt;  // the festivals' region and why; else the place's own (RegionOfPlace)
  FestivalCategorySet categories = kAllFestivalCategories;  // the kinds of festival the days list
  std::vector<UserNote> notes = {};  // the notes of the user's own the days show (UserNotesOfFile)
};

// The region the ask chooses: its own, else the place's.
RegionChoice RegionOf(const DayAsk& ask);

// Whether the almanac reckons the year: kFirstAlmanacYear .. kLastAlmanacYear.
bool WithinAlmanacYears(int year);

enum class RefusalKind {
  YearOutside,      // a date outside kFirstAlmanacYear .. kLastAlmanacYear
  BeyondEphemeris,  // a day whose sky, or that of the days around it its festivals need, cannot be computed
  UnknownZone,      // a zone name the system's time-zone database does not hold
};

struct DayRefusal {
  RefusalKind kind = RefusalKind::YearOutside;
  CivilDate date;      // the first day refused (YearOutside, BeyondEphemeris)
  std::string detail;  // the ephemeris' own words (BeyondEphemeris), the zone's name (UnknownZone)
};

// The refusal in its one wording: English, from a lower-case word, without a full stop, e.g.
// "the almanac reckons the years 1583 to 9999, not 1582-12-31". The terminal writes it after its
// program's name, the window as a sentence (SentenceOf).
std::string RefusalText(const DayRefusal& refusal);

// The text with its first letter upper-case and a full stop: how a window says a refusal.
std::string SentenceOf(std::string_view text);

// True for a refusal of what was asked (a zone), false for a day the almanac cannot reckon.
bool RefusesTheAsk(const DayRefusal& refusal);

// A value, or the refusal that stands in its place: exactly one of the two is set.
template <typename T>
struct Reckoned {
  std::optional<T> value;
  std::optional<DayRefusal> refusal;
};

// The place of a location line: its description as a person reads it (without its padding), its
// latitude and longitude at sea level, and its standard zone. The line is in the file's layout.
AlmanacPlace PlaceOfLocationLine(std::string_view line);

// The zone the ask chooses for its place.
Reckoned<Zone> ZoneOf(const DayAsk& ask);

// The almanac of the date with its festivals and the ask's notes of the day (AlmanacDay::notes).
Reckoned<AlmanacDay> ReckonDay(const CivilDate& date, const DayAsk& ask);

// Every day from `from` to `to`, both included and `to` not before `from`, in date order, each
// with its festivals and notes, as they are reckoned. A refusal of the zone, or of the first or the last day
// (the ephemeris reaches every day between two days it reaches), comes before any day is visited.
// A refusal that only the walk finds ends it there.
std::optional<DayRefusal> ReckonDays(const CivilDate& from, const CivilDate& to, const DayAsk& ask,
                                     const std::function<void(const AlmanacDay&)>& visit);

// The days of a Gregorian month (1..12), day 1 first, each with its festivals and notes; nothing of a month
// that cannot be reckoned whole.
Reckoned<std::vector<AlmanacDay>> ReckonMonth(int year, int month, const DayAsk& ask);

// The festivals of the days after `date`, in date order and within a day in the order of the
// rules, up to `count` of them and within `horizonDays` days (and the last year the almanac
// reckons); fewer where the horizon comes first. The refusal of the zone, of a year outside the
// almanac's, or of the first day beyond the ephemeris.
Reckoned<std::vector<DatedFestival>> ReckonFestivalsAfter(const CivilDate& date, std::size_t count, int horizonDays,
                                                          const DayAsk& ask);

}  // namespace vedoria

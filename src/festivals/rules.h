// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The festival rules as data: one row a festival or fast, read from the text of data/festivals.txt
// (its format is written at the top of that file). The shipped rules are built into the program.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "almanac/almanac.h"
#include "festivals/region.h"

namespace vedoria {

// The time of the day whose tithi decides a festival's day.
enum class DecidingTime {
  Sunrise,    // the instant of sunrise
  Arunodaya,  // the 96 minutes before sunrise
  Pratah,     // the first fifth of the daylight
  Purvahna,   // sunrise to midday
  Madhyahna,  // the third fifth of the daylight
  Aparahna,   // the fourth fifth
  Sunset,     // the instant of sunset
  Pradosha,   // the night's first three muhurtas
  Nishita,    // the night's 8th muhurta
  Moonrise,   // the day's first moonrise after its sunrise
};

// "sunrise" .. "moonrise", as the rules and the reasons write them.
std::string_view DecidingTimeName(DecidingTime time);

// Which day, when the tithi covers the deciding time of two.
enum class TieRule {
  More,   // the day with more minutes of it; on a tie the first
  First,  // the first
  Last,   // the second
};

// How a row finds its day.
enum class RuleKind {
  Generic,          // the tithi at the deciding time, with the tie rule (data/festivals.txt)
  Ekadashi,         // the ekadashi rule of the tradition
  HolikaBhadra,     // the deciding time free of bhadra, with Holika Dahan's rule for a bhadra that covers it
  RakshaBhadra,     // the deciding time free of bhadra, with Raksha Bandhan's rule for a bhadra that covers it
  SmartaVaishnava,  // the deciding time for Smartas, sunrise for Vaishnavas; both days when they differ
  LakshmiPradosha,  // pradosha, with the second day where amavasya covers both or lasts long into it
  VijayaShravana,   // the generic rule, or the second day where its sunrise has the tithi and its
                    // aparahna Shravana nakshatra
  Solar,            // a day of a solar calendar, or the last day of a solar month with a nakshatra
  Nakshatra,        // the nakshatra at the deciding time, with the tie rule, within a month or a tithi range
  Sankranti,        // the day of the sun's entry into a rashi; after sunset, the next day
  Relative,         // a number of days or a weekday before or after another row's day or a tithi's
  Span,             // names the days of other rows as the days of one festival; places nothing itself
  AdhikStart,       // the first day of an adhik month
  AdhikEnd,         // its last day
};

// Which months a tithi row is about.
enum class MonthMatch {
  Named,  // the month of that name, not an adhik one
  Adhik,  // any adhik month
  Every,  // any month
};

// The weekday of a row: "on WEEKDAY" of a tithi or nakshatra row, the day sought by a relative one.
inline constexpr int kAnyWeekday = -1;

struct FestivalRule {
  std::string key;         // plain ASCII: "ganesh-chaturthi"
  std::string devanagari;  // the Marathi name; may hold {month}
  std::string latin;       // the English name; may hold {month}
  std::string hindi;       // the Hindi name (data/festival-names.txt); may hold {month}
  std::vector<std::string> aliases;  // other names people know it by, in any language
  std::string note;        // added to the reason; may hold {shaka} and {vikram}; often empty
  std::string noteMarathi, noteHindi;  // the note in Marathi and Hindi (data/festival-names.txt)
  RuleKind kind = RuleKind::Generic;
  MonthMatch months = MonthMatch::Named;  // a tithi's months; a nakshatra's lunar month (Every: any)
  int month = 0;  // with MonthMatch::Named: 1 Chaitra .. 12 Phalguna (amanta)
  int tithi = 0;  // 1..30: shukla 1..15 (15 purnima), krishna 16..30 (30 amavasya); a relative row's
                  // tithi, when it counts from a tithi's day rather than a row's
  int lastTithi = 0;  // Nakshatra: the tithi range tithi..lastTithi at the day's sunrise; 0 for none
  int rashi = 0;      // Sankranti: the rashi the sun enters; Nakshatra: the sun's rashi at sunrise, 0 for
                      // any; 1 Mesha .. 12 Mina
  int nakshatra = 0;  // Nakshatra: 1 Ashvini .. 27 Revati
  int weekday = kAnyWeekday;  // 0 Sunday .. 6 Saturday
  SolarCalendar calendar = SolarCalendar::Tamil;  // Solar: the calendar; its month is `rashi`
  int solarDay = 0;  // Solar: the day of the month 1..32, kLastSolarDay for its last; 0 with `nakshatra`
  std::string anchor;  // Relative: the key of the row it counts from (empty when it counts from a tithi);
                       // Nakshatra: the row before whose days it looks (empty for none)
  int days = 0;        // Relative: the days after (> 0) or before (< 0) the anchor's day; with a weekday,
                       // +1 for the first such weekday after it, -1 for the last before it
  std::vector<std::vector<std::string>> members;  // Span: the keys of each of its days, in order
  DecidingTime time = DecidingTime::Sunrise;
  TieRule tie = TieRule::More;
  RegionSet regions = kAllRegions;  // where the row's festival is kept
  FestivalCategory category = FestivalCategory::Festival;
  int line = 0;  // the row's line in its text, for messages

  bool operator==(const FestivalRule&) const = default;
};

// A text that is no table of rules: what() is "line N: why".
class FestivalRulesError : public std::runtime_error {
 public:
  FestivalRulesError(int line, const std::string& why);
  int line() const { return line_; }

 private:
  int line_;
};

// The rows of a rules text, in its order. Throws FestivalRulesError at the first bad line.
std::vector<FestivalRule> ParseFestivalRules(std::string_view text);

// A solar row's day that stands for the last day of its month.
inline constexpr int kLastSolarDay = 99;

// The furthest a relative row looks from its anchor's day, in days.
inline constexpr int kRelativeReachDays = 7;

// The furthest a "nakshatra ... before KEY" row looks back from its anchor's day, in days: nine
// nakshatras, Atham (Hasta) to Thiruvonam (Shravana), last at most eleven days (eight whole
// nakshatras of at most 1.13 days each, and a day at either end).
inline constexpr int kNakshatraReachDays = 11;

// Gives the rows of `rules` their Hindi names and aliases from the text of data/festival-names.txt
// (its format is written at the top of that file), matched by the Latin name. A row the text does
// not name keeps its Marathi name in Hindi too (both Devanagari); their Latin names are returned.
// Throws FestivalRulesError at the first bad line, and for a line that names no row.
std::vector<std::string> AddFestivalNames(std::vector<FestivalRule>& rules, std::string_view text);

// The rules shipped in data/festivals.txt with the names of data/festival-names.txt, as the two
// functions above read them: read at build time into a table of constant data, built into rows
// once.
const std::vector<FestivalRule>& ShippedFestivalRules();

}  // namespace vedoria

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The festival rules as data: one row a festival or fast, read from the text of data/festivals.txt
// (its format is written at the top of that file). The shipped rules are built into the program.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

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
};

// How a row finds its day.
enum class RuleKind {
  Generic,          // the tithi at the deciding time, with the tie rule (data/festivals.txt)
  Ekadashi,         // the ekadashi rule of the tradition
  HolikaBhadra,     // the deciding time free of bhadra, with Holika Dahan's rule for a bhadra that covers it
  RakshaBhadra,     // the deciding time free of bhadra, with Raksha Bandhan's rule for a bhadra that covers it
  SmartaVaishnava,  // the deciding time for Smartas, sunrise for Vaishnavas; both days when they differ
  Sankranti,        // the day of the sun's entry into a rashi; after sunset, the next day
  DayAfter,         // the day after another row's day
  AdhikStart,       // the first day of an adhik month
  AdhikEnd,         // its last day
};

// Which months a tithi row is about.
enum class MonthMatch {
  Named,  // the month of that name, not an adhik one
  Adhik,  // any adhik month
  Every,  // any month
};

struct FestivalRule {
  std::string key;         // plain ASCII: "ganesh-chaturthi"
  std::string devanagari;  // may hold {month}
  std::string latin;       // may hold {month}
  std::string note;        // added to the reason; may hold {shaka} and {vikram}; often empty
  RuleKind kind = RuleKind::Generic;
  MonthMatch months = MonthMatch::Named;
  int month = 0;  // with MonthMatch::Named: 1 Chaitra .. 12 Phalguna (amanta)
  int tithi = 0;  // 1..30: shukla 1..15 (15 purnima), krishna 16..30 (30 amavasya)
  int rashi = 0;  // Sankranti: the rashi the sun enters, 1 Mesha .. 12 Mina
  std::string after;  // DayAfter: the key of the row whose day this follows
  DecidingTime time = DecidingTime::Sunrise;
  TieRule tie = TieRule::More;
  RegionSet regions = kAllRegions;  // where the row's festival is kept
  int line = 0;  // the row's line in its text, for messages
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

// The rules shipped in data/festivals.txt, read once.
const std::vector<FestivalRule>& ShippedFestivalRules();

}  // namespace vedoria

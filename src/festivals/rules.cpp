// SPDX-License-Identifier: GPL-3.0-or-later
#include "festivals/rules.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <optional>
#include <string>
#include <unordered_map>

#include "almanac/names.h"
#include "calendar/text.h"

namespace vedoria {
namespace {

constexpr std::array<std::string_view, 10> kTimeNames = {
    "sunrise", "arunodaya", "pratah", "purvahna", "madhyahna", "aparahna", "sunset", "pradosha", "nishita", "moonrise",
};
static_assert(kTimeNames.size() == static_cast<std::size_t>(DecidingTime::Moonrise) + 1);

// The words of the rule field; "adhik" stands for both ends of the month, told apart by the row's "when".
constexpr std::array<std::string_view, 13> kRuleNames = {
    "generic", "ekadashi", "holika-bhadra", "raksha-bhadra", "smarta-vaishnava", "lakshmi-pradosha",
    "vijaya-shravana", "nakshatra", "sankranti", "solar", "relative", "span", "adhik",
};
constexpr std::array<RuleKind, 13> kRuleKinds = {
    RuleKind::Generic,         RuleKind::Ekadashi,        RuleKind::HolikaBhadra,   RuleKind::RakshaBhadra,
    RuleKind::SmartaVaishnava, RuleKind::LakshmiPradosha, RuleKind::VijayaShravana, RuleKind::Nakshatra,
    RuleKind::Sankranti,       RuleKind::Solar,           RuleKind::Relative,       RuleKind::Span,
    RuleKind::AdhikStart,
};


constexpr std::array<std::string_view, 12> kMonthWords = {
    "chaitra", "vaishakha", "jyeshtha", "ashadha", "shravana", "bhadrapada",
    "ashvina", "kartika", "margashirsha", "pausha", "magha", "phalguna",
};

constexpr std::array<std::string_view, 12> kRashiWords = {
    "mesha", "vrishabha", "mithuna", "karka", "simha", "kanya",
    "tula", "vrishchika", "dhanu", "makara", "kumbha", "mina",
};

// 0 Sunday .. 6 Saturday.
constexpr std::array<std::string_view, 7> kWeekdayWords = {
    "sunday", "monday", "tuesday", "wednesday", "thursday", "friday", "saturday",
};

constexpr std::array<std::string_view, 27> kNakshatraWords = {
    "ashvini",     "bharani",         "krittika",        "rohini",     "mrigashira",    "ardra",
    "punarvasu",   "pushya",          "ashlesha",        "magha",      "purva-phalguni", "uttara-phalguni",
    "hasta",       "chitra",          "swati",           "vishakha",   "anuradha",      "jyeshtha",
    "mula",        "purva-ashadha",   "uttara-ashadha",  "shravana",   "dhanishta",     "shatabhisha",
    "purva-bhadrapada", "uttara-bhadrapada", "revati",
};

constexpr std::array<std::string_view, 3> kPlaceholders = {"{month}", "{shaka}", "{vikram}"};

// The blanks around a field of a rule, a carriage return of a line ending among them.
constexpr std::string_view kBlanks = " \t\r";

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(separator, start);
    parts.push_back(Trimmed(text.substr(start, end - start), kBlanks));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  for (const std::string_view word : Split(text, ' ')) {
    if (!word.empty()) words.push_back(word);
  }
  return words;
}

// The 1-based position of the word in the table, nothing when it is not there.
template <std::size_t N>
std::optional<int> PositionOf(const std::array<std::string_view, N>& table, std::string_view word) {
  const auto found = std::ranges::find(table, word);
  if (found == table.end()) return std::nullopt;
  return static_cast<int>(found - table.begin()) + 1;
}

template <std::size_t N>
std::string Listed(const std::array<std::string_view, N>& table) {
  std::string text;
  for (const std::string_view word : table) {
    if (!text.empty()) text += ", ";
    text += word;
  }
  return text;
}

std::string Joined(const std::vector<std::string_view>& words) {
  std::string text;
  for (const std::string_view word : words) {
    if (!text.empty()) text += ' ';
    text += word;
  }
  return text;
}

// Two rows that name the same festival at the same tithi, nakshatra, rashi or day in some region.
bool SameRow(const FestivalRule& a, const FestivalRule& b) {
  return a.key == b.key && a.kind == b.kind && a.months == b.months && a.month == b.month && a.tithi == b.tithi &&
         a.lastTithi == b.lastTithi && a.rashi == b.rashi && a.nakshatra == b.nakshatra && a.weekday == b.weekday &&
         a.anchor == b.anchor && a.days == b.days && a.members == b.members && a.calendar == b.calendar &&
         a.solarDay == b.solarDay && (a.regions & b.regions) != 0;
}

bool IsKey(std::string_view key) {
  return !key.empty() && key.front() != '-' && key.back() != '-' &&
         std::ranges::all_of(key, [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'; });
}

// Every "{...}" of the text is a placeholder the row may use.
std::optional<std::string> BadPlaceholder(std::string_view text) {
  for (std::size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{', open + 1)) {
    const std::size_t close = text.find('}', open);
    const std::string_view word = text.substr(open, close == std::string_view::npos ? close : close - open + 1);
    if (std::ranges::find(kPlaceholders, word) == kPlaceholders.end()) return std::string(word);
  }
  return std::nullopt;
}

// The rules a tithi row may have.
bool IsTithiKind(RuleKind kind) {
  return kind == RuleKind::Generic || kind == RuleKind::Ekadashi || kind == RuleKind::HolikaBhadra ||
         kind == RuleKind::RakshaBhadra || kind == RuleKind::SmartaVaishnava || kind == RuleKind::LakshmiPradosha ||
         kind == RuleKind::VijayaShravana;
}

std::string_view RuleWord(RuleKind kind) {
  if (kind == RuleKind::AdhikEnd) kind = RuleKind::AdhikStart;
  return kRuleNames[static_cast<std::size_t>(std::ranges::find(kRuleKinds, kind) - kRuleKinds.begin())];
}

// The places of the rows of each key among the rows read so far, in their order: a row is
// compared with the earlier rows of its own key alone.
using RowsOfKey = std::unordered_map<std::string, std::vector<std::size_t>>;

// Reads one row's fields into a rule; throws with the row's line.
class RowReader {
 public:
  RowReader(int line, const std::vector<FestivalRule>& earlier, const RowsOfKey& rowsOfKey)
      : line_(line), earlier_(earlier), rowsOfKey_(rowsOfKey) {}

  FestivalRule Read(const std::vector<std::string_view>& fields) {
    // key | devanagari | latin | when | time | tie | rule | regions | category [| note]
    if (fields.size() != 9 && fields.size() != 10) {
      Fail("a row has 9 or 10 fields separated by \"|\", this one " + std::to_string(fields.size()));
    }
    FestivalRule rule;
    rule.line = line_;
    rule.key = fields[0];
    if (!IsKey(rule.key)) Fail("the key \"" + rule.key + "\" is not lower-case ASCII letters, digits and hyphens");
    rule.devanagari = fields[1];
    rule.latin = fields[2];
    if (rule.devanagari.empty() || rule.latin.empty()) Fail("the row \"" + rule.key + "\" lacks a name");
    if (fields.size() == 10) rule.note = fields[9];
    for (const std::string* text : {&rule.devanagari, &rule.latin, &rule.note}) {
      if (const auto bad = BadPlaceholder(*text)) {
        Fail("unknown placeholder \"" + *bad + "\" (" + Listed(kPlaceholders) + ")");
      }
    }
    const std::optional<int> kind = PositionOf(kRuleNames, fields[6]);
    if (!kind) Fail("unknown rule \"" + std::string(fields[6]) + "\" (" + Listed(kRuleNames) + ")");
    rule.kind = kRuleKinds[static_cast<std::size_t>(*kind - 1)];
    ReadWhen(rule, Words(fields[3]));
    ReadTime(rule, fields[4], fields[5]);
    rule.regions = Regions(fields[7]);
    const std::optional<FestivalCategory> category = FestivalCategoryOfKey(fields[8]);
    if (!category) Fail("unknown category \"" + std::string(fields[8]) + "\" (festival, vrata, jayanti, sankranti, monthly)");
    rule.category = *category;
    const bool hasMonth = rule.tithi > 0 || rule.kind == RuleKind::Nakshatra || rule.kind == RuleKind::AdhikStart ||
                          rule.kind == RuleKind::AdhikEnd;
    if (!hasMonth && (rule.devanagari + rule.latin).find("{month}") != std::string::npos) {
      Fail("{month} stands only in the names of a tithi, a nakshatra or an adhik month");
    }
    for (const std::size_t row : RowsOf(rule.key)) {
      const FestivalRule& other = earlier_[row];
      if (SameRow(rule, other)) Fail("the row repeats the one on line " + std::to_string(other.line));
      if (rule.kind == RuleKind::Span && other.kind == RuleKind::Span && other.key == rule.key) {
        Fail("the span " + rule.key + " is named on line " + std::to_string(other.line) + " already");
      }
    }
    return rule;
  }

 private:
  [[noreturn]] void Fail(const std::string& why) const { throw FestivalRulesError(line_, why); }

  // The earlier rows of the key, in their order.
  const std::vector<std::size_t>& RowsOf(std::string_view key) const {
    static const std::vector<std::size_t> kNone;
    const auto found = rowsOfKey_.find(std::string(key));
    return found == rowsOfKey_.end() ? kNone : found->second;
  }

  bool Known(std::string_view key) const {
    return std::ranges::any_of(RowsOf(key), [&](std::size_t row) { return earlier_[row].kind != RuleKind::Span; });
  }

  // The kind of row the words of "when" describe, by their first words.
  static std::optional<RuleKind> ShapeOf(const std::vector<std::string_view>& words) {
    if (words.empty()) return std::nullopt;
    const std::string_view first = words[0];
    if (words.size() >= 2 && first == "sun" && words[1] == "enters") return RuleKind::Sankranti;
    if (words.size() == 2 && first == "adhik" && (words[1] == "start" || words[1] == "end")) return RuleKind::AdhikStart;
    if (first == "nakshatra") return RuleKind::Nakshatra;
    if (first == "days") return RuleKind::Span;
    if (first == "solar") return RuleKind::Solar;
    const bool relative = words.size() >= 3 && (words[1] == "after" || words[1] == "before" ||
                                                (words.size() >= 4 && words[1] == "days" && (words[2] == "after" || words[2] == "before")));
    if (relative) return RuleKind::Relative;
    return std::nullopt;  // a tithi
  }

  void ReadWhen(FestivalRule& rule, const std::vector<std::string_view>& words) {
    const std::string when = '"' + Joined(words) + '"';
    const std::optional<RuleKind> shape = ShapeOf(words);
    const bool fits = shape ? *shape == rule.kind : IsTithiKind(rule.kind);
    if (!fits) Fail("the rule " + std::string(RuleWord(rule.kind)) + " does not go with " + when);
    if (!shape) {
      ReadTithiOnWeekday(rule, words, when);
      return;
    }
    switch (*shape) {
      case RuleKind::AdhikStart: rule.kind = words[1] == "start" ? RuleKind::AdhikStart : RuleKind::AdhikEnd; return;
      case RuleKind::Sankranti: {
        if (words.size() != 3) Fail(when + ": a sankranti is \"sun enters RASHI\"");
        rule.rashi = Rashi(words[2]);
        return;
      }
      case RuleKind::Nakshatra: ReadNakshatra(rule, words, when); return;
      case RuleKind::Solar: ReadSolar(rule, words, when); return;
      case RuleKind::Relative: ReadRelative(rule, words, when); return;
      default: ReadSpan(rule, words, when); return;
    }
  }

  int Rashi(std::string_view word) const {
    const std::optional<int> rashi = PositionOf(kRashiWords, word);
    if (!rashi) Fail("unknown rashi \"" + std::string(word) + "\" (" + Listed(kRashiWords) + ")");
    return *rashi;
  }

  int Weekday(std::string_view word) const {
    const std::optional<int> weekday = PositionOf(kWeekdayWords, word);
    if (!weekday) Fail("unknown weekday \"" + std::string(word) + "\" (" + Listed(kWeekdayWords) + ")");
    return *weekday - 1;
  }

  // "... on WEEKDAY" at the end of the words: the weekday, and the words before it.
  std::vector<std::string_view> WithoutWeekday(FestivalRule& rule, std::vector<std::string_view> words) const {
    if (words.size() >= 2 && words[words.size() - 2] == "on") {
      rule.weekday = Weekday(words.back());
      words.resize(words.size() - 2);
    }
    return words;
  }

  void ReadTithiOnWeekday(FestivalRule& rule, const std::vector<std::string_view>& words, const std::string& when) {
    ReadTithi(rule, WithoutWeekday(rule, words), when);
  }

  void ReadMonth(FestivalRule& rule, std::string_view word) const {
    if (word == "every") {
      rule.months = MonthMatch::Every;
    } else if (word == "adhik") {
      rule.months = MonthMatch::Adhik;
    } else if (const std::optional<int> month = PositionOf(kMonthWords, word)) {
      rule.months = MonthMatch::Named;
      rule.month = *month;
    } else {
      Fail("unknown month \"" + std::string(word) + "\" (" + Listed(kMonthWords) + ", adhik, every)");
    }
  }

  // "4" within a paksha: 1..14, or 1..15 where the range may end at purnima or amavasya.
  int TithiNumber(std::string_view digits, int last, const std::string& when) const {
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error != std::errc() || end != digits.data() + digits.size() || number < 1 || number > last) {
      Fail(when + ": the tithi is a number 1.." + std::to_string(last) +
           (last == 14 ? ", or purnima or amavasya without a paksha" : ""));
    }
    return number;
  }

  void ReadTithi(FestivalRule& rule, const std::vector<std::string_view>& words, const std::string& when) {
    if (words.size() != 2 && words.size() != 3) {
      Fail(when + " is none of: MONTH shukla|krishna N, MONTH purnima|amavasya (either with on WEEKDAY), "
                  "nakshatra NAKSHATRA, sun enters RASHI, day|N days|WEEKDAY after|before KEY|TITHI, days KEY..., "
                  "adhik start|end");
    }
    ReadMonth(rule, words[0]);
    if (words.size() == 2) {
      if (words[1] != "purnima" && words[1] != "amavasya") Fail(when + ": a tithi without a paksha is purnima or amavasya");
      rule.tithi = words[1] == "purnima" ? 15 : 30;
      return;
    }
    if (words[1] != "shukla" && words[1] != "krishna") Fail(when + ": the paksha is shukla or krishna");
    const int number = TithiNumber(words[2], 14, when);
    rule.tithi = words[1] == "shukla" ? number : 15 + number;
  }

  // nakshatra NAKSHATRA [in MONTH | in MONTH PAKSHA N-M | in sun RASHI] [on WEEKDAY],
  // nakshatra NAKSHATRA before KEY
  void ReadNakshatra(FestivalRule& rule, const std::vector<std::string_view>& all, const std::string& when) {
    const std::vector<std::string_view> words = WithoutWeekday(rule, all);
    const std::string form = when + ": a nakshatra row is \"nakshatra NAKSHATRA\", then \"in MONTH\", "
                                    "\"in MONTH shukla|krishna N-M\" or \"in sun RASHI\" if it asks one, then "
                                    "\"on WEEKDAY\" if it asks one; or \"nakshatra NAKSHATRA before KEY\"";
    if (words.size() < 2) Fail(form);
    const std::optional<int> nakshatra = PositionOf(kNakshatraWords, words[1]);
    if (!nakshatra) Fail("unknown nakshatra \"" + std::string(words[1]) + "\" (" + Listed(kNakshatraWords) + ")");
    rule.nakshatra = *nakshatra;
    rule.months = MonthMatch::Every;
    if (words.size() == 2) return;
    if (words[2] == "before") {
      if (words.size() != 4 || all.size() != words.size()) Fail(form);
      rule.anchor = words[3];
      if (rule.anchor == rule.key || !Known(rule.anchor)) Fail(when + ": no row above has the key " + rule.anchor);
      return;
    }
    if (words[2] != "in" || words.size() < 4) Fail(form);
    if (words[3] == "sun") {
      if (words.size() != 5) Fail(form);
      rule.rashi = Rashi(words[4]);
      return;
    }
    ReadMonth(rule, words[3]);
    if (words.size() == 4) return;
    if (words.size() != 6 || (words[4] != "shukla" && words[4] != "krishna")) Fail(form);
    const std::size_t dash = words[5].find('-');
    if (dash == std::string_view::npos) Fail(form);
    const int from = TithiNumber(words[5].substr(0, dash), 15, when);
    const int to = TithiNumber(words[5].substr(dash + 1), 15, when);
    if (to < from) Fail(when + ": the tithi range runs from the smaller number to the larger");
    const int base = words[4] == "shukla" ? 0 : 15;
    rule.tithi = base + from;
    rule.lastTithi = base + to;
  }

  // solar CALENDAR RASHI N|last, solar CALENDAR RASHI nakshatra NAKSHATRA: the month by the rashi
  // whose sankranti begins it.
  void ReadSolar(FestivalRule& rule, const std::vector<std::string_view>& words, const std::string& when) {
    const std::string form = when + ": a solar row is \"solar CALENDAR RASHI N\", \"solar CALENDAR RASHI last\" or "
                                    "\"solar CALENDAR RASHI nakshatra NAKSHATRA\"";
    if (words.size() != 4 && words.size() != 5) Fail(form);
    std::string calendars;
    bool known = false;
    for (int i = 0; i < kSolarCalendarCount; ++i) {
      const auto calendar = static_cast<SolarCalendar>(i);
      calendars += (i == 0 ? "" : ", ") + std::string(SolarCalendarKey(calendar));
      if (SolarCalendarKey(calendar) == words[1]) {
        rule.calendar = calendar;
        known = true;
      }
    }
    if (!known) Fail("unknown solar calendar \"" + std::string(words[1]) + "\" (" + calendars + ")");
    rule.rashi = Rashi(words[2]);
    if (words.size() == 5) {
      if (words[3] != "nakshatra") Fail(form);
      const std::optional<int> nakshatra = PositionOf(kNakshatraWords, words[4]);
      if (!nakshatra) Fail("unknown nakshatra \"" + std::string(words[4]) + "\" (" + Listed(kNakshatraWords) + ")");
      rule.nakshatra = *nakshatra;
      return;
    }
    if (words[3] == "last") {
      rule.solarDay = kLastSolarDay;
      return;
    }
    const std::string_view digits = words[3];
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), rule.solarDay);
    if (error != std::errc() || end != digits.data() + digits.size() || rule.solarDay < 1 || rule.solarDay > 32) {
      Fail(when + ": the day of a solar month is 1..32 or last");
    }
  }

  // day|N days|WEEKDAY after|before KEY|TITHI
  void ReadRelative(FestivalRule& rule, const std::vector<std::string_view>& words, const std::string& when) {
    std::size_t at = 0;  // the word "after" or "before"
    if (words[0] == "day") {
      rule.days = 1;
      at = 1;
    } else if (words[1] == "days") {
      const std::string_view digits = words[0];
      const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), rule.days);
      if (error != std::errc() || end != digits.data() + digits.size() || rule.days < 2 || rule.days > kRelativeReachDays) {
        Fail(when + ": the number of days is 2.." + std::to_string(kRelativeReachDays));
      }
      at = 2;
    } else {
      rule.weekday = Weekday(words[0]);
      rule.days = 1;
      at = 1;
    }
    if (words[at] == "before") rule.days = -rule.days;
    const std::vector<std::string_view> anchor(words.begin() + static_cast<std::ptrdiff_t>(at) + 1, words.end());
    if (anchor.size() == 1) {
      rule.anchor = anchor[0];
      if (rule.anchor == rule.key || !Known(rule.anchor)) {
        Fail(when + ": no row above has the key " + rule.anchor);
      }
      return;
    }
    ReadTithi(rule, anchor, when);
  }

  // days KEY KEY/KEY ...: the rows of each day of the span, alternatives joined by "/".
  void ReadSpan(FestivalRule& rule, const std::vector<std::string_view>& words, const std::string& when) {
    if (words.size() < 3) Fail(when + ": a span names two days or more, \"days KEY KEY ...\"");
    for (std::size_t i = 1; i < words.size(); ++i) {
      std::vector<std::string> keys;
      for (const std::string_view key : Split(words[i], '/')) {
        if (!Known(key)) Fail(when + ": no row above has the key " + std::string(key));
        for (const FestivalRule& other : earlier_) {
          for (const auto& day : other.members) {
            if (std::ranges::find(day, key) != day.end()) {
              Fail(when + ": " + std::string(key) + " is a day of the span on line " + std::to_string(other.line));
            }
          }
        }
        keys.emplace_back(key);
      }
      rule.members.push_back(std::move(keys));
    }
  }

  void ReadTime(FestivalRule& rule, std::string_view time, std::string_view tie) {
    const bool decides = (IsTithiKind(rule.kind) && rule.kind != RuleKind::Ekadashi) || rule.kind == RuleKind::Nakshatra ||
                         (rule.kind == RuleKind::Solar && rule.nakshatra != 0);
    if (!decides) {
      if (time != "-" || tie != "-") Fail("the rule of \"" + rule.key + "\" takes no time and no tie: write - and -");
      return;
    }
    const std::optional<int> position = PositionOf(kTimeNames, time);
    if (!position) Fail("unknown deciding time \"" + std::string(time) + "\" (" + Listed(kTimeNames) + ")");
    rule.time = static_cast<DecidingTime>(*position - 1);
    if (!rule.anchor.empty()) {  // the last such day before the anchor's: no tie to break
      if (tie != "-") Fail("the row \"" + rule.key + "\" takes the last day before " + rule.anchor + ": its tie is -");
      return;
    }
    if (tie == "more") {
      rule.tie = TieRule::More;
    } else if (tie == "first") {
      rule.tie = TieRule::First;
    } else if (tie == "last") {
      rule.tie = TieRule::Last;
    } else {
      Fail("unknown tie \"" + std::string(tie) + "\" (more, first, last)");
    }
  }

  // "all", or region keys separated by commas: "maharashtra, gujarat".
  RegionSet Regions(std::string_view field) const {
    if (field == "all") return kAllRegions;
    RegionSet regions = 0;
    for (const std::string_view word : Split(field, ',')) {
      const std::optional<Region> region = RegionOfKey(word);
      if (!region) Fail("unknown region \"" + std::string(word) + "\" (all, or some of " + RegionKeys() + ")");
      regions |= RegionBit(*region);
    }
    return regions;
  }

  static std::string RegionKeys() {
    std::string text;
    for (int i = 0; i < kRegionCount; ++i) text += (i == 0 ? "" : ", ") + std::string(RegionKey(static_cast<Region>(i)));
    return text;
  }

  int line_;
  const std::vector<FestivalRule>& earlier_;
  const RowsOfKey& rowsOfKey_;
};

}  // namespace

std::string_view DecidingTimeName(DecidingTime time) { return kTimeNames[static_cast<std::size_t>(time)]; }

FestivalRulesError::FestivalRulesError(int line, const std::string& why)
    : std::runtime_error("line " + std::to_string(line) + ": " + why), line_(line) {}

std::vector<FestivalRule> ParseFestivalRules(std::string_view text) {
  std::vector<FestivalRule> rules;
  RowsOfKey rowsOfKey;
  int line = 0;
  for (const std::string_view row : Split(text, '\n')) {
    ++line;
    if (row.empty() || row.front() == '#') continue;
    FestivalRule rule = RowReader(line, rules, rowsOfKey).Read(Split(row, '|'));
    rule.hindi = rule.devanagari;
    rowsOfKey[rule.key].push_back(rules.size());
    rules.push_back(std::move(rule));
  }
  if (rules.empty()) throw FestivalRulesError(line, "the text holds no rule");
  return rules;
}

std::vector<std::string> AddFestivalNames(std::vector<FestivalRule>& rules, std::string_view text) {
  std::vector<bool> named(rules.size(), false);
  RowsOfKey rowsOfName;  // by the Latin name
  for (std::size_t i = 0; i < rules.size(); ++i) rowsOfName[rules[i].latin].push_back(i);
  int line = 0;
  for (const std::string_view row : Split(text, '\n')) {
    ++line;
    if (row.empty() || row.front() == '#') continue;
    const std::vector<std::string_view> fields = Split(row, '|');
    if (fields.size() < 2 || fields.size() > 5) {
      throw FestivalRulesError(line, "a name has 2 to 5 fields separated by \"|\", this one " + std::to_string(fields.size()));
    }
    if (fields[1].empty()) throw FestivalRulesError(line, "\"" + std::string(fields[0]) + "\" lacks its Hindi name");
    for (std::size_t field = 1; field < fields.size(); ++field) {
      if (field == 2) continue;  // the aliases
      if (const auto bad = BadPlaceholder(fields[field])) {
        throw FestivalRulesError(line, "unknown placeholder \"" + *bad + "\" (" + Listed(kPlaceholders) + ")");
      }
    }
    std::vector<std::string> aliases;
    if (fields.size() >= 3) {
      for (const std::string_view alias : Split(fields[2], ';')) {
        if (!alias.empty()) aliases.emplace_back(alias);
      }
    }
    const std::string_view noteMarathi = fields.size() >= 4 ? fields[3] : std::string_view();
    const std::string_view noteHindi = fields.size() >= 5 ? fields[4] : std::string_view();
    const auto rows = rowsOfName.find(std::string(fields[0]));
    if (rows == rowsOfName.end()) throw FestivalRulesError(line, "no festival row is named \"" + std::string(fields[0]) + "\"");
    for (const std::size_t i : rows->second) {
      if (rules[i].note.empty() != noteMarathi.empty() || rules[i].note.empty() != noteHindi.empty()) {
        throw FestivalRulesError(line, "\"" + std::string(fields[0]) + "\" has a note in Marathi and Hindi where its row has one in English, and only there");
      }
      rules[i].hindi = fields[1];
      rules[i].aliases = aliases;
      rules[i].noteMarathi = noteMarathi;
      rules[i].noteHindi = noteHindi;
      named[i] = true;
    }
  }
  std::vector<std::string> unnamed;
  for (std::size_t i = 0; i < rules.size(); ++i) {
    if (!named[i]) unnamed.push_back(rules[i].latin);
  }
  return unnamed;
}

}  // namespace vedoria

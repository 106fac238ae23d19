// SPDX-License-Identifier: GPL-3.0-or-later
#include "festivals/rules.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <optional>

#include "calendar/text.h"
#include "festivals/shipped_rules.h"

namespace vedoria {
namespace {

constexpr std::array<std::string_view, 9> kTimeNames = {
    "sunrise", "arunodaya", "pratah", "purvahna", "madhyahna", "aparahna", "pradosha", "nishita", "moonrise",
};
static_assert(kTimeNames.size() == static_cast<std::size_t>(DecidingTime::Moonrise) + 1);

// The words of the rule field; "adhik" stands for both ends of the month, told apart by the row's "when".
constexpr std::array<std::string_view, 8> kRuleNames = {
    "generic", "ekadashi", "holika-bhadra", "raksha-bhadra", "smarta-vaishnava", "sankranti", "day-after", "adhik",
};
constexpr std::array<RuleKind, 8> kRuleKinds = {
    RuleKind::Generic,         RuleKind::Ekadashi,  RuleKind::HolikaBhadra, RuleKind::RakshaBhadra,
    RuleKind::SmartaVaishnava, RuleKind::Sankranti, RuleKind::DayAfter,     RuleKind::AdhikStart,
};

constexpr std::array<std::string_view, 12> kMonthWords = {
    "chaitra", "vaishakha", "jyeshtha", "ashadha", "shravana", "bhadrapada",
    "ashvina", "kartika", "margashirsha", "pausha", "magha", "phalguna",
};

constexpr std::array<std::string_view, 12> kRashiWords = {
    "mesha", "vrishabha", "mithuna", "karka", "simha", "kanya",
    "tula", "vrishchika", "dhanu", "makara", "kumbha", "mina",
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

// Two rows that name the same festival at the same tithi, rashi or day in some region.
bool SameRow(const FestivalRule& a, const FestivalRule& b) {
  return a.key == b.key && a.kind == b.kind && a.months == b.months && a.month == b.month && a.tithi == b.tithi &&
         a.rashi == b.rashi && a.after == b.after && (a.regions & b.regions) != 0;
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

// Reads one row's fields into a rule; throws with the row's line.
class RowReader {
 public:
  RowReader(int line, const std::vector<FestivalRule>& earlier) : line_(line), earlier_(earlier) {}

  FestivalRule Read(const std::vector<std::string_view>& fields) {
    if (fields.size() != 8 && fields.size() != 9) {
      Fail("a row has 8 or 9 fields separated by \"|\", this one " + std::to_string(fields.size()));
    }
    FestivalRule rule;
    rule.line = line_;
    rule.key = fields[0];
    if (!IsKey(rule.key)) Fail("the key \"" + rule.key + "\" is not lower-case ASCII letters, digits and hyphens");
    rule.devanagari = fields[1];
    rule.latin = fields[2];
    if (rule.devanagari.empty() || rule.latin.empty()) Fail("the row \"" + rule.key + "\" lacks a name");
    if (fields.size() == 9) rule.note = fields[8];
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
    const bool hasMonth = rule.tithi > 0 || rule.kind == RuleKind::AdhikStart || rule.kind == RuleKind::AdhikEnd;
    if (!hasMonth && (rule.devanagari + rule.latin).find("{month}") != std::string::npos) {
      Fail("{month} stands only in the names of a tithi or an adhik month");
    }
    for (const FestivalRule& other : earlier_) {
      if (SameRow(rule, other)) Fail("the row repeats the one on line " + std::to_string(other.line));
    }
    return rule;
  }

 private:
  [[noreturn]] void Fail(const std::string& why) const { throw FestivalRulesError(line_, why); }

  void ReadWhen(FestivalRule& rule, const std::vector<std::string_view>& words) {
    const std::string when = '"' + Joined(words) + '"';
    const bool sun = words.size() == 3 && words[0] == "sun" && words[1] == "enters";
    const bool after = words.size() == 3 && words[0] == "day" && words[1] == "after";
    const bool adhik = words.size() == 2 && words[0] == "adhik" && (words[1] == "start" || words[1] == "end");
    if (rule.kind == RuleKind::AdhikStart && adhik) {
      rule.kind = words[1] == "start" ? RuleKind::AdhikStart : RuleKind::AdhikEnd;
      return;
    }
    if ((rule.kind == RuleKind::Sankranti) != sun || (rule.kind == RuleKind::DayAfter) != after ||
        (rule.kind == RuleKind::AdhikStart) != adhik) {
      Fail("the rule " + std::string(kRuleNames[static_cast<std::size_t>(std::ranges::find(kRuleKinds, rule.kind) -
                                                                       kRuleKinds.begin())]) +
           " does not go with " + when);
    }
    if (sun) {
      const std::optional<int> rashi = PositionOf(kRashiWords, words[2]);
      if (!rashi) Fail("unknown rashi \"" + std::string(words[2]) + "\" (" + Listed(kRashiWords) + ")");
      rule.rashi = *rashi;
      return;
    }
    if (after) {
      rule.after = words[2];
      const bool known = std::ranges::any_of(earlier_, [&](const FestivalRule& r) { return r.key == rule.after; });
      if (!known) Fail("\"day after " + rule.after + "\": no row above has the key " + rule.after);
      return;
    }
    ReadTithi(rule, words, when);
  }

  void ReadTithi(FestivalRule& rule, const std::vector<std::string_view>& words, const std::string& when) {
    if (words.size() != 2 && words.size() != 3) {
      Fail(when + " is none of: MONTH shukla|krishna N, MONTH purnima|amavasya, sun enters RASHI, day after KEY, "
                  "adhik start|end");
    }
    if (words[0] == "every") {
      rule.months = MonthMatch::Every;
    } else if (words[0] == "adhik") {
      rule.months = MonthMatch::Adhik;
    } else if (const std::optional<int> month = PositionOf(kMonthWords, words[0])) {
      rule.month = *month;
    } else {
      Fail("unknown month \"" + std::string(words[0]) + "\" (" + Listed(kMonthWords) + ", adhik, every)");
    }
    if (words.size() == 2) {
      if (words[1] != "purnima" && words[1] != "amavasya") Fail(when + ": a tithi without a paksha is purnima or amavasya");
      rule.tithi = words[1] == "purnima" ? 15 : 30;
      return;
    }
    if (words[1] != "shukla" && words[1] != "krishna") Fail(when + ": the paksha is shukla or krishna");
    int number = 0;
    const std::string_view digits = words[2];
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error != std::errc() || end != digits.data() + digits.size() || number < 1 || number > 14) {
      Fail(when + ": the tithi is a number 1..14, or purnima or amavasya without a paksha");
    }
    rule.tithi = words[1] == "shukla" ? number : 15 + number;
  }

  void ReadTime(FestivalRule& rule, std::string_view time, std::string_view tie) {
    const bool decides = rule.kind == RuleKind::Generic || rule.kind == RuleKind::HolikaBhadra ||
                         rule.kind == RuleKind::RakshaBhadra || rule.kind == RuleKind::SmartaVaishnava;
    if (!decides) {
      if (time != "-" || tie != "-") Fail("the rule of \"" + rule.key + "\" takes no time and no tie: write - and -");
      return;
    }
    const std::optional<int> position = PositionOf(kTimeNames, time);
    if (!position) Fail("unknown deciding time \"" + std::string(time) + "\" (" + Listed(kTimeNames) + ")");
    rule.time = static_cast<DecidingTime>(*position - 1);
    if (tie == "more") {
      rule.tie = TieRule::More;
    } else if (tie == "first") {
      rule.tie = TieRule::First;
    } else {
      Fail("unknown tie \"" + std::string(tie) + "\" (more, first)");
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
};

}  // namespace

std::string_view DecidingTimeName(DecidingTime time) { return kTimeNames[static_cast<std::size_t>(time)]; }

FestivalRulesError::FestivalRulesError(int line, const std::string& why)
    : std::runtime_error("line " + std::to_string(line) + ": " + why), line_(line) {}

std::vector<FestivalRule> ParseFestivalRules(std::string_view text) {
  std::vector<FestivalRule> rules;
  int line = 0;
  for (const std::string_view row : Split(text, '\n')) {
    ++line;
    if (row.empty() || row.front() == '#') continue;
    FestivalRule rule = RowReader(line, rules).Read(Split(row, '|'));
    rules.push_back(std::move(rule));
  }
  if (rules.empty()) throw FestivalRulesError(line, "the text holds no rule");
  return rules;
}

const std::vector<FestivalRule>& ShippedFestivalRules() {
  static const std::vector<FestivalRule> rules = ParseFestivalRules(kShippedFestivalRules);
  return rules;
}

}  // namespace vedoria

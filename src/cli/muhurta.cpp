// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/muhurta.h"

#include <array>
#include <ostream>
#include <string_view>

#include "almanac/format.h"
#include "almanac/names.h"
#include "calendar/text.h"
#include "cli/almanac_mode.h"
#include "day/day.h"
#include "cli/output_failed.h"

namespace vedoria {
namespace {

// The English weekday names, which the almanac's own (Ravivāra ..) stand beside.
constexpr std::array<std::string_view, 7> kWeekdays = {"sunday", "monday", "tuesday", "wednesday",
                                                       "thursday", "friday", "saturday"};

bool Refused(std::string_view option, std::string_view text, std::string_view what, std::ostream& err) {
  err << "vedoria-cli: " << option << " \"" << ShownValue(text) << "\" names no " << what << "\n";
  return false;
}

// Appends the numbers each text names to `numbers`; false (with one line on err) at the first
// that names none.
bool AddNumbers(const std::vector<std::string>& texts, std::string_view (*name)(int, Language), int first, int last,
                std::string_view option, std::string_view what, std::vector<int>& numbers, std::ostream& err) {
  for (const std::string& text : texts) {
    const std::optional<int> number = NumberNamed(name, first, last, text);
    if (!number) return Refused(option, text, what, err);
    numbers.push_back(*number);
  }
  return true;
}

bool AddTithis(const std::vector<std::string>& texts, std::vector<int>& tithis, std::ostream& err) {
  for (const std::string& text : texts) {
    const std::optional<int> number = NumberNamed(TithiName, 1, 30, text);
    if (!number) return Refused("--tithi", text, "tithi", err);
    const bool byName = text.find_first_not_of(" 0123456789") != std::string::npos;
    tithis.push_back(*number);
    // A name shared by both halves of the month stands for both.
    if (byName && *number < 15) tithis.push_back(*number + 15);
  }
  return true;
}

bool AddVaras(const std::vector<std::string>& texts, std::vector<int>& varas, std::ostream& err) {
  for (const std::string& text : texts) {
    const std::string word = AsciiLowerCased(Trimmed(text));
    std::optional<int> vara;
    for (int i = 0; i < 7; ++i) {
      if (word.size() >= 3 && kWeekdays[static_cast<std::size_t>(i)].starts_with(word)) vara = i;
    }
    if (!vara) vara = NumberNamed(VaraName, 0, 6, text);
    if (!vara) return Refused("--vara", text, "weekday", err);
    varas.push_back(*vara);
  }
  return true;
}

// The query the texts name, or nothing with one line on err naming the text that names nothing.
std::optional<GoodTimeQuery> QueryOfOptions(const MuhurtaOptions& options, std::ostream& err) {
  GoodTimeQuery query;
  if (!AddTithis(options.tithis, query.tithis, err) ||
      !AddNumbers(options.nakshatras, NakshatraName, 1, 27, "--nakshatra", "nakshatra", query.nakshatras, err) ||
      !AddVaras(options.varas, query.varas, err) ||
      !AddNumbers(options.yogasNot, YogaName, 1, 27, "--yoga-not", "yoga", query.yogasToAvoid, err)) {
    return std::nullopt;
  }
  const std::optional<int> birth = BirthNakshatra(options.birthNakshatra, err);
  if (!birth) return std::nullopt;
  query.birthNakshatra = *birth;
  query.goodChoghadiya = options.goodChoghadiya;
  query.noBhadra = options.noBhadra;
  query.noRahu = options.noRahu;
  query.noPanchaka = options.noPanchaka;
  return query;
}

}  // namespace

int RunMuhurta(const MuhurtaOptions& options, std::ostream& out, std::ostream& err) {
  const std::optional<GoodTimeQuery> query = QueryOfOptions(options, err);
  if (!query) return kExitBadArgument;
  const Checked<SpanDates> dates = DatesOfSpan(options.from, options.to, err);
  if (!dates.value) return dates.exitCode;
  const std::optional<DayAsk> ask = ChosenAsk(options.place, err);
  if (!ask) return kExitBadArgument;
  const auto [from, to] = *dates.value;
  // The windows need no festivals: the ends are checked by the day step, the days are the almanac's.
  for (const CivilDate& end : {from, to}) {
    if (const Reckoned<AlmanacDay> day = ReckonDay(end, *ask); day.refusal) return RefusalExitCode(*day.refusal, err);
  }
  const long days = static_cast<long>(DayNumber(to) - DayNumber(from)) + 1;
  if (days > kMostSearchedDays) {
    err << "vedoria-cli: muhurta searches ten years at most (" << kMostSearchedDays << " days); --from " << options.from
        << " to --to " << options.to << " is " << days << " days\n";
    return kExitBadArgument;
  }
  const Zone zone = *ZoneOf(*ask).value;  // the ends were reckoned in it
  const std::vector<GoodTime> windows = GoodTimesBetween(from, to, ask->place, zone, *query);
  if (options.json) {
    out << GoodTimesJson(windows) << '\n';
  } else if (windows.empty()) {
    out << "No window from " << options.from << " to " << options.to << " meets every condition.\n";
  } else {
    const Language language = LanguageOfCode(options.language).value_or(Language::Marathi);
    const Digits digits = options.latinDigits ? Digits::Latin : Digits::Native;
    for (const GoodTime& window : windows) out << GoodTimeText(window, language, digits) << '\n';
  }
  return WrittenExitCode(out, err);
}

}  // namespace vedoria

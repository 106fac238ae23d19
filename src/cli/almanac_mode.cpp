// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/almanac_mode.h"

#include <ostream>

#include "almanac/almanac.h"
#include "almanac/anga_periods.h"
#include "almanac/format.h"
#include "almanac/names.h"
#include "calendar/text.h"
#include "day/day.h"

namespace vedoria {

namespace {

std::optional<int> BirthNumber(const std::optional<std::string>& text, std::string_view (*name)(int, Language), int last,
                               const char* option, const char* what, std::ostream& err) {
  if (!text) return 0;
  const std::optional<int> number = NumberNamed(name, 1, last, *text);
  if (!number) {
    err << "vedoria-cli: " << option << " \"" << ShownValue(*text) << "\" names no " << what << ": give 1.." << last
        << " or a name such as \"" << AsciiName(name(1, Language::English)) << "\"\n";
  }
  return number;
}

// The birth rashi that --birth-rashi names: 0 where none was given, nothing (with one line on
// err) where the text names none.
std::optional<int> BirthRashi(const std::optional<std::string>& text, std::ostream& err) {
  return BirthNumber(text, RashiName, 12, "--birth-rashi", "rashi", err);
}

}  // namespace

std::optional<int> BirthNakshatra(const std::optional<std::string>& text, std::ostream& err) {
  return BirthNumber(text, NakshatraName, 27, "--birth-nakshatra", "nakshatra", err);
}

int RunAlmanac(const AlmanacOptions& options, const CivilDate& today, std::ostream& out, std::ostream& err) {
  const std::optional<int> birthNakshatra = BirthNakshatra(options.birthNakshatra, err);
  if (!birthNakshatra) return kExitBadArgument;
  const std::optional<int> birthRashi = BirthRashi(options.birthRashi, err);
  if (!birthRashi) return kExitBadArgument;
  const Checked<CivilDate> asked = DateOrToday(options.date, today, err);
  if (!asked.value) return asked.exitCode;
  // The JSON's place is named in English whatever the language of its texts.
  const std::optional<DayAsk> ask =
      ChosenAsk(options.place, err, options.json ? Language::English : LanguageOfCode(options.language).value_or(Language::Marathi));
  if (!ask) return kExitBadArgument;
  const Reckoned<AlmanacDay> day = ReckonDay(*asked.value, *ask);
  if (day.refusal) return RefusalExitCode(*day.refusal, err);
  AlmanacDay reckoned = *day.value;
  AddStrength(reckoned, *birthNakshatra, *birthRashi);
  if (options.json) {
    std::string text;
    AppendDayJson(text, reckoned, LanguageOfCode(options.language).value_or(Language::Marathi));
    text += '\n';
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
  } else {
    out << ReadableDay(reckoned, LanguageOfCode(options.language).value_or(Language::Marathi),
                       options.purnimanta ? MonthSystem::Purnimanta : MonthSystem::Amanta, options.hora,
                       options.latinDigits ? Digits::Latin : Digits::Native);
  }
  return kExitAnswered;
}

}  // namespace vedoria

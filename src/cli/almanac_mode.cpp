// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/almanac_mode.h"

#include <ostream>

#include "almanac/almanac.h"
#include "almanac/format.h"
#include "day/day.h"

namespace vedoria {

int RunAlmanac(const AlmanacOptions& options, const CivilDate& today, std::ostream& out, std::ostream& err) {
  const Checked<CivilDate> asked = DateOrToday(options.date, today, err);
  if (!asked.value) return asked.exitCode;
  const std::optional<DayAsk> ask = ChosenAsk(options.place, err);
  if (!ask) return kExitBadArgument;
  const Reckoned<AlmanacDay> day = ReckonDay(*asked.value, *ask);
  if (day.refusal) return RefusalExitCode(*day.refusal, err);
  if (options.json) {
    std::string text;
    AppendDayJson(text, *day.value);
    text += '\n';
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
  } else {
    out << ReadableDay(*day.value, LanguageOfCode(options.language).value_or(Language::Marathi),
                       options.purnimanta ? MonthSystem::Purnimanta : MonthSystem::Amanta, false,
                       options.latinDigits ? Digits::Latin : Digits::Native);
  }
  return kExitAnswered;
}

}  // namespace vedoria

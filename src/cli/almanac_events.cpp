// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/almanac_events.h"

#include <array>
#include <ranges>

#include "almanac/almanac.h"
#include "almanac/format.h"
#include "almanac/names.h"

namespace vedoria {
namespace {

// The tithis that become events: shukla ekadashi, purnima, krishna ekadashi, amavasya.
constexpr std::array kEventTithis = {11, 15, 26, 30};

// "पौष पौर्णिमा", "Māgha Śukla Ekādaśī": an ekadashi is named with its paksha, purnima and
// amavasya name it.
std::string TithiSummary(const AlmanacDay& day, int tithi, Language language) {
  std::string summary(MonthName(day.amanta.index, language));
  summary += ' ';
  if (tithi % 15 != 0) {
    summary += PakshaName(tithi > 15 ? 1 : 0, language);
    summary += ' ';
  }
  summary += TithiName(tithi, language);
  return summary;
}

std::string TithiDescription(const AlmanacDay& day, const AngaEntry& entry, Language language) {
  std::string description(MonthName(day.amanta.index, language));
  description += ' ';
  description += PakshaName(entry.index > 15 ? 1 : 0, language);
  description += ' ';
  description += TithiName(entry.index, language);
  return description + " " + std::string(WordText(Word::Tithi, language)) + ", " + IsoInstantText(entry.start) +
         " – " + IsoInstantText(entry.end) + ", " + day.place.name;
}

}  // namespace

void AlmanacEventsOfDays::Day(const AlmanacDay& day, const std::function<void(const AlmanacEvent&)>& visit) {
  for (const AngaEntry& entry : day.tithi) {
    if (lastTithiStart_ && entry.start.jdUt <= *lastTithiStart_) continue;
    lastTithiStart_ = entry.start.jdUt;
    if (std::ranges::find(kEventTithis, entry.index) == kEventTithis.end()) continue;
    visit({"tithi" + std::to_string(entry.index), entry.start.jdUt, entry.end.jdUt,
           TithiSummary(day, entry.index, language_), TithiDescription(day, entry, language_)});
  }
  if (day.sankranti) {
    const Sankranti& sankranti = *day.sankranti;
    const std::string name = std::string(RashiName(sankranti.rashi, language_)) + " " +
                             std::string(WordText(Word::Sankranti, language_));
    visit({"sankranti", sankranti.instant.jdUt, std::nullopt, name,
           name + ", " + IsoInstantText(sankranti.instant) + ", " + day.place.name});
  }
}

}  // namespace vedoria

// SPDX-License-Identifier: GPL-3.0-or-later
#include "festivals/search.h"

#include <algorithm>

#include "almanac/names.h"
#include "calendar/text.h"

namespace vedoria {
namespace {

// The days reckoned at a time while festivals are wanted: a month, so that the margins that each
// walk reckons besides (kFestivalMarginDays on either side) stay a small part of it.
constexpr int kDaysAtATime = 30;

CivilDate DateAfter(const CivilDate& date, int days) { return DateOfDayNumber(DayNumber(date) + days); }

bool Holds(const std::string& name, const std::string& folded) {
  return !name.empty() && FestivalSearchText(name).find(folded) != std::string::npos;
}

}  // namespace

std::string FestivalSearchText(std::string_view text) { return AsciiLowerCased(AsciiName(text)); }

bool FestivalAnswers(const FestivalOfDay& festival, std::string_view query) {
  const std::string folded = FestivalSearchText(Trimmed(query));
  if (folded.empty()) return false;
  const auto holds = [&](const std::string& name) { return Holds(name, folded); };
  if (holds(festival.devanagari) || holds(festival.hindi) || holds(festival.latin)) return true;
  if (festival.span && (holds(festival.span->devanagari) || holds(festival.span->hindi) || holds(festival.span->latin))) {
    return true;
  }
  return std::ranges::any_of(festival.aliases, holds);
}

std::vector<DatedFestival> FestivalsAfter(const CivilDate& date, std::size_t count, int horizonDays,
                                          const AlmanacPlace& place, const Zone& zone, Tradition tradition,
                                          const RegionChoice& region) {
  std::vector<DatedFestival> found;
  for (int first = 1; first <= horizonDays && found.size() < count; first += kDaysAtATime) {
    const int last = std::min(first + kDaysAtATime - 1, horizonDays);
    ForEachFestivalDay(DateAfter(date, first), DateAfter(date, last), place, zone, tradition, region,
                       [&](const AlmanacDay& day) {
                         for (const FestivalOfDay& festival : day.festivals) {
                           if (found.size() < count) found.push_back({day.date, festival});
                         }
                       });
  }
  return found;
}

}  // namespace vedoria

// SPDX-License-Identifier: GPL-3.0-or-later
#include "festivals/search.h"

#include <algorithm>
#include <string>

#include "almanac/names.h"
#include "calendar/text.h"

namespace vedoria {
namespace {

// The text as a search by name compares it: IAST letters as their plain ASCII forms and ASCII in
// lower case ("Dīpāvalī" -> "dipavali"), Devanagari as it is.
std::string FestivalSearchText(std::string_view text) { return AsciiLowerCased(AsciiName(text)); }

bool Holds(const std::string& name, const std::string& folded) {
  return !name.empty() && FestivalSearchText(name).find(folded) != std::string::npos;
}

}  // namespace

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

}  // namespace vedoria

// SPDX-License-Identifier: GPL-3.0-or-later
#include "festivals/region.h"

#include <array>
#include <cstddef>
#include <vector>

#include "calendar/text.h"

namespace vedoria {
namespace {

struct RegionName {
  std::string_view key, marathi, hindi, english;
};
constexpr std::array<RegionName, kRegionCount> kRegions = {{
    {"maharashtra", "महाराष्ट्र", "महाराष्ट्र", "Maharashtra"},
    {"gujarat", "गुजरात", "गुजरात", "Gujarat"},
    {"north", "उत्तर भारत", "उत्तर भारत", "North India"},
    {"bengal", "बंगाल", "बंगाल", "Bengal"},
    {"odisha", "ओडिशा", "ओडिशा", "Odisha"},
    {"tamil", "तमिळनाडू", "तमिलनाडु", "Tamil Nadu"},
    {"kerala", "केरळ", "केरल", "Kerala"},
    {"karnataka", "कर्नाटक", "कर्नाटक", "Karnataka"},
    {"andhra", "आंध्र-तेलंगणा", "आंध्र-तेलंगाना", "Andhra and Telangana"},
}};

const RegionName& NameOf(Region region) { return kRegions[static_cast<std::size_t>(region)]; }

// The states of India that keep an almanac of their own: the codes of their vehicle registration
// and of ISO 3166-2:IN (both are in use: OR and OD, TS and TG), and their names in lower case.
struct State {
  std::string_view code, otherCode, name;
  Region region;
};
constexpr std::array<State, 10> kStates = {{
    {"MH", "MH", "maharashtra", Region::Maharashtra},
    // Goa's almanacs are Maharashtra's (amanta months, the Konkan's festivals).
    {"GA", "GA", "goa", Region::Maharashtra},
    {"GJ", "GJ", "gujarat", Region::Gujarat},
    {"WB", "WB", "west bengal", Region::Bengal},
    {"OR", "OD", "odisha", Region::Odisha},
    {"TN", "TN", "tamil nadu", Region::Tamil},
    {"KL", "KL", "kerala", Region::Kerala},
    {"KA", "KA", "karnataka", Region::Karnataka},
    {"AP", "AP", "andhra pradesh", Region::Andhra},
    {"TS", "TG", "telangana", Region::Andhra},
}};

const State* StateOfCode(std::string_view code) {
  for (const State& state : kStates) {
    if (code == state.code || code == state.otherCode) return &state;
  }
  return nullptr;
}

const State* StateOfName(std::string_view name) {
  const std::string folded = AsciiLowerCased(name);
  for (const State& state : kStates) {
    if (folded == state.name || (state.region == Region::Odisha && folded == "orissa")) return &state;
  }
  return nullptr;
}

std::vector<std::string_view> Parts(std::string_view description) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = description.find(',', start);
    const std::string_view part = Trimmed(description.substr(start, comma - start), " \t");
    if (!part.empty()) parts.push_back(part);
    if (comma == std::string_view::npos) return parts;
    start = comma + 1;
  }
}

}  // namespace

std::string_view RegionKey(Region region) { return NameOf(region).key; }

std::optional<Region> RegionOfKey(std::string_view key) {
  for (std::size_t i = 0; i < kRegions.size(); ++i) {
    if (kRegions[i].key == key) return static_cast<Region>(i);
  }
  return std::nullopt;
}

std::string_view RegionMarathi(Region region) { return NameOf(region).marathi; }
std::string_view RegionHindi(Region region) { return NameOf(region).hindi; }
std::string_view RegionEnglish(Region region) { return NameOf(region).english; }

std::optional<SolarCalendar> SolarCalendarOf(Region region) {
  switch (region) {
    case Region::Tamil: return SolarCalendar::Tamil;
    case Region::Kerala: return SolarCalendar::Malayalam;
    case Region::Bengal: return SolarCalendar::Bengali;
    case Region::Odisha: return SolarCalendar::Odia;
    default: return std::nullopt;
  }
}

MonthSystem FestivalMonths(Region region) {
  return region == Region::North ? MonthSystem::Purnimanta : MonthSystem::Amanta;
}

RegionChoice RegionOfPlace(std::string_view description) {
  const std::vector<std::string_view> parts = Parts(description);
  // A code stands for a state of India only in a place of India ("Nashville, TN, USA" is not in
  // Tamil Nadu); a state's name is one anywhere.
  const bool india = parts.size() > 1 && AsciiLowerCased(parts.back()) == "india";
  for (std::size_t i = 1; i < parts.size(); ++i) {
    const State* state = StateOfName(parts[i]);
    if (!state && india) state = StateOfCode(parts[i]);
    if (state) return {state->region, "the place's state, " + std::string(parts[i])};
  }
  if (india) {
    const std::string state = parts.size() > 2 ? std::string(parts[parts.size() - 2]) : std::string();
    return {Region::North, state.empty() ? "a place of India that names no state of its own almanac"
                                         : "the place's state, " + state + ", keeps the North's almanac"};
  }
  return {Region::North, "a place outside India keeps the North's almanac"};
}

}  // namespace vedoria

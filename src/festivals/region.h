// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The regions whose almanacs differ: each keeps its own festivals, names its lunar months its own
// way and decides some days by its own clauses. A place's region follows its state.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "almanac/almanac.h"
#include "almanac/solar.h"

namespace vedoria {

enum class Region { Maharashtra, Gujarat, North, Bengal, Odisha, Tamil, Kerala, Karnataka, Andhra };
inline constexpr int kRegionCount = 9;

// "maharashtra" .. "andhra": the keys of the terminal, the window's setting and the rules file.
std::string_view RegionKey(Region region);
std::optional<Region> RegionOfKey(std::string_view key);

// The region's name: Marathi and Hindi in Devanagari, and English.
std::string_view RegionMarathi(Region region);
std::string_view RegionHindi(Region region);
std::string_view RegionEnglish(Region region);

// The solar calendar the region keeps beside the lunar months: Tamil Nadu's, Kerala's
// (Malayalam), Bengal's and Odisha's; nothing for the others.
std::optional<SolarCalendar> SolarCalendarOf(Region region);

// The lunar months that name the region's festivals: purnimanta (full moon to full moon) in the
// North, amanta elsewhere.
MonthSystem FestivalMonths(Region region);

// A set of regions, one bit a region.
using RegionSet = std::uint16_t;
inline constexpr RegionSet kAllRegions = (1u << kRegionCount) - 1;
constexpr RegionSet RegionBit(Region region) { return static_cast<RegionSet>(1u << static_cast<int>(region)); }
constexpr bool Includes(RegionSet set, Region region) { return (set & RegionBit(region)) != 0; }

// The region whose rules give the festivals, and why it is the one, as a line of plain English:
// "the place's state, MH", "--region tamil".
struct RegionChoice {
  Region region = Region::Maharashtra;
  std::string reason;
};

// The region of a place from its description, "city, state, country": the region of the first
// part after the city that names a state of its own (Maharashtra, Gujarat, West Bengal, Odisha,
// Tamil Nadu, Kerala, Karnataka, Andhra Pradesh, Telangana; Goa keeps Maharashtra's almanac), else
// the North: for the other states of India and for every place outside it.
RegionChoice RegionOfPlace(std::string_view description);

}  // namespace vedoria

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The places of the festival tests, as the shipped location file holds them.

#include <optional>
#include <vector>

#include "almanac/almanac.h"
#include "almanac/zone.h"
#include "festivals/festivals.h"

namespace vedoria {

// "New Delhi, DL, India  28 N 37  077 E 13  +05:30" and "Pune, MH, India  18 N 31  073 E 51  +05:30".
inline const AlmanacPlace kNewDelhi{"New Delhi, DL, India", {28 + 37 / 60.0, 77 + 13 / 60.0, 0}, 5.5};
inline const AlmanacPlace kPune{"Pune, MH, India", {18 + 31 / 60.0, 73 + 51 / 60.0, 0}, 5.5};
inline const AlmanacPlace kChennai{"Chennai, TN, India", {13 + 5 / 60.0, 80 + 16 / 60.0, 0}, 5.5};
inline const AlmanacPlace kKochi{"Kochi, KL, India", {9 + 58 / 60.0, 76 + 16 / 60.0, 0}, 5.5};
inline const AlmanacPlace kKolkata{"Kolkata, WB, India", {22 + 34 / 60.0, 88 + 22 / 60.0, 0}, 5.5};

inline const Zone kIndia = Zone::Fixed(5.5, false);

// The days from `from` to `to` with their festivals, by the rules of the place's region unless
// another is given.
inline std::vector<AlmanacDay> FestivalDays(const CivilDate& from, const CivilDate& to, const AlmanacPlace& place,
                                            Tradition tradition = Tradition::Smarta, const Zone& zone = kIndia,
                                            std::optional<Region> region = std::nullopt) {
  std::vector<AlmanacDay> days;
  const RegionChoice choice = region ? RegionChoice{*region, "chosen"} : RegionOfPlace(place.name);
  ForEachFestivalDay(from, to, place, zone, tradition, choice, [&](const AlmanacDay& day) { days.push_back(day); });
  return days;
}

}  // namespace vedoria

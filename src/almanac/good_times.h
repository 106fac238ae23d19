// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The search for good times: the windows of a day in which every condition asked for holds
// (tithi, nakshatra, weekday, yogas to avoid, a good choghadiya, free of bhadra, Rahu kalam and
// panchaka, a good tarabala), each with the names in force over it.

#include <vector>

#include "almanac/almanac.h"

namespace vedoria {

struct GoodTimeQuery {
  std::vector<int> tithis;        // 1..30; empty: any
  std::vector<int> nakshatras;    // 1..27; empty: any
  std::vector<int> varas;         // 0 Sunday .. 6 Saturday; empty: any
  std::vector<int> yogasToAvoid;  // 1..27
  bool goodChoghadiya = false;    // only within Amrit, Shubh and Labh
  bool noBhadra = false;          // outside every bhadra
  bool noRahu = false;            // outside Rahu kalam
  bool noPanchaka = false;        // outside panchaka
  int birthNakshatra = 0;         // 1..27: only where the tarabala is good; 0: any
};

// A window: one span of one day over which the tithi, the nakshatra and the choghadiya stay the
// same and every condition holds.
struct GoodTime {
  CivilDate date;  // the almanac day, from its sunrise
  Span span;
  int tithi = 0, nakshatra = 0, vara = 0;
  Choghadiya choghadiya = Choghadiya::Udveg;
};

// The longest span searched at once, from its first day to its last: ten years.
inline constexpr long kMostSearchedDays = 3653;

// The windows of every day from `from` to `to` at the place, in order (none when `to` is before
// `from`). A day beyond the ephemeris throws std::out_of_range, as ForEachAlmanacDay does.
std::vector<GoodTime> GoodTimesBetween(const CivilDate& from, const CivilDate& to, const AlmanacPlace& place,
                                       const Zone& zone, const GoodTimeQuery& query);

}  // namespace vedoria

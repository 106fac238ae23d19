// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A month of hand-made almanac days for the sheet's tests: August 2026 at Pune, which begins on a
// Saturday and so fills six week rows. The values are chosen to reach every case of a square
// (a tithi that ends within the day, one that outlasts it, a kshaya tithi, a festival, a
// sankranti, the four phases), not taken from the sky.

#include <array>
#include <vector>

#include "almanac/almanac.h"
#include "almanac/zone.h"
#include "calendar/calendar.h"

namespace vedoria::test {

inline constexpr int kOffsetMinutes = 330;  // +05:30

inline AlmanacPlace FixturePlace() { return {"Pune, MH, India", {18.5167, 73.85, 0}, 5.5}; }
inline Zone FixtureZone() { return Zone::Fixed(5.5, false); }

// The instant of a local time of a day of August 2026; 20 seconds past the minute, so that the
// minute shown is the same whether times are rounded or cut.
inline Instant LocalAt(int day, int hour, int minute) {
  return {JulianDay({2026, 8, day}, hour, minute, 20) - kOffsetMinutes / 1440.0, kOffsetMinutes};
}

// Day d: tithi (d + 10) % 30 + 1 at sunrise, ending at 14:32 on most days; every 7th day keeps its
// tithi past the next sunrise; the 12th holds a kshaya tithi; the 15th has a festival, the 17th a
// sankranti; the phases: the tithi at sunrise of the 4th (15) and 19th (30) ends within the day,
// and the second tithi of the 11th (23) and 26th (8) is halfway through before the next sunrise.
inline AlmanacDay FixtureDay(int d) {
  AlmanacDay day;
  day.date = {2026, 8, d};
  day.place = FixturePlace();
  day.dayStart = LocalAt(d, 6, 10);
  day.dayEnd = LocalAt(d + 1, 6, 10);
  day.reference = day.dayStart;
  day.vara = WeekdayNumber(JulianDay({2026, 8, d}));
  const int tithi = (d + 10) % 30 + 1;
  const int next = tithi % 30 + 1;
  if (d % 7 == 0) {
    day.tithi = {{tithi, 0, LocalAt(d - 1, 9, 0), LocalAt(d + 1, 8, 5)}};
  } else if (d == 12) {
    day.tithi = {{tithi, 0, LocalAt(d - 1, 18, 0), LocalAt(d, 7, 15)},
                 {next, 0, LocalAt(d, 7, 15), LocalAt(d + 1, 5, 40)},
                 {next % 30 + 1, 0, LocalAt(d + 1, 5, 40), LocalAt(d + 2, 4, 0)}};
  } else {
    day.tithi = {{tithi, 0, LocalAt(d - 1, 12, 0), LocalAt(d, 14, 32)}, {next, 0, LocalAt(d, 14, 32), LocalAt(d + 1, 15, 0)}};
  }
  day.paksha = tithi > 15 ? 1 : 0;
  day.nakshatra = {{(d % 27) + 1, 2, LocalAt(d - 1, 20, 0), LocalAt(d, 21, 7)}};
  day.amanta = {d < 23 ? 5 : 6, false, false, false};  // Shravana, then Bhadrapada from the 23rd
  day.purnimanta = {6, false, false, false};
  day.shaka = 1948;
  day.vikram = 2083;
  if (d == 15) {
    for (const auto& [key, devanagari, latin] : {std::array<const char*, 3>{"fixture-one", "नारळी पौर्णिमा", "Nāraḷī Pūrṇimā"},
                                                 std::array<const char*, 3>{"fixture-two", "रक्षाबंधन", "Rakṣābandhana"}}) {
      FestivalOfDay festival;
      festival.key = key;
      festival.devanagari = devanagari;
      festival.latin = latin;
      festival.reason = "fixture";
      day.festivals.push_back(festival);
    }
  }
  if (d == 17) day.sankranti = Sankranti{5, LocalAt(d, 13, 3)};
  return day;
}

inline std::vector<AlmanacDay> FixtureMonth() {
  std::vector<AlmanacDay> days;
  for (int d = 1; d <= 31; ++d) days.push_back(FixtureDay(d));
  return days;
}

}  // namespace vedoria::test

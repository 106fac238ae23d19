// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/periods.h"

#include <array>
#include <cstddef>

namespace vedoria {
namespace {

// The eighth of the daylight (1..8) that each period takes, by weekday from Sunday: the usual
// tables of Rahu kalam, Yamaganda and Gulika kalam.
struct Eighths {
  int rahu, yamaganda, gulika;
};
constexpr std::array<Eighths, 7> kEighths = {{
    {8, 5, 7}, {2, 4, 6}, {7, 3, 5}, {5, 2, 4}, {6, 1, 3}, {4, 7, 2}, {3, 6, 1},
}};

// The durmuhurtas by weekday from Sunday: day muhurtas (1..15, 0 for none), then on Tuesday the
// 7th muhurta of the night.
struct Durmuhurtas {
  int firstDay, secondDay, night;
};
constexpr std::array<Durmuhurtas, 7> kDurmuhurtas = {{
    {14, 0, 0}, {9, 12, 0}, {4, 0, 7}, {8, 0, 0}, {6, 12, 0}, {4, 9, 0}, {1, 2, 0},
}};

// The choghadiya that opens the daylight and the night, by weekday from Sunday, as the printed
// tables give them (Sunday: Udveg by day, Shubh by night; Monday: Amrit, Char; Tuesday: Rog, Kaal;
// Wednesday: Labh, Udveg; Thursday: Shubh, Amrit; Friday: Char, Rog; Saturday: Kaal, Labh). The
// day's eight then follow the order of Choghadiya, the night's go back two at a time; the eighth
// of each repeats its first.
struct FirstChoghadiyas {
  Choghadiya day, night;
};
constexpr std::array<FirstChoghadiyas, 7> kFirstChoghadiya = {{
    {Choghadiya::Udveg, Choghadiya::Shubh}, {Choghadiya::Amrit, Choghadiya::Char},
    {Choghadiya::Rog, Choghadiya::Kaal},    {Choghadiya::Labh, Choghadiya::Udveg},
    {Choghadiya::Shubh, Choghadiya::Amrit}, {Choghadiya::Char, Choghadiya::Rog},
    {Choghadiya::Kaal, Choghadiya::Labh},
}};
constexpr int kDayStep = 1, kNightStep = 5;  // places forward in the order of seven (5 = back two)

// Part `number` (1..parts) of [startUt, endUt) cut into `parts` equal parts, `count` parts long.
Span Part(double startUt, double endUt, int parts, double number, const Zone& zone, double count = 1) {
  const double length = (endUt - startUt) / parts;  // days
  const double from = startUt + (number - 1) * length;
  const double to = from + count * length;
  return {{from, zone.OffsetMinutesAt(from)}, {to, zone.OffsetMinutesAt(to)}};
}

// The spans in time order with each one that starts where the one before ends joined to it.
std::vector<Span> Joined(const std::vector<Span>& spans) {
  std::vector<Span> joined;
  for (const Span& span : spans) {
    if (!joined.empty() && joined.back().end.jdUt == span.start.jdUt) {
      joined.back().end = span.end;
    } else {
      joined.push_back(span);
    }
  }
  return joined;
}

Choghadiya Advanced(Choghadiya from, int places) {
  return static_cast<Choghadiya>((static_cast<int>(from) + places) % 7);
}

}  // namespace

Quality QualityOf(Choghadiya choghadiya) {
  switch (choghadiya) {
    case Choghadiya::Amrit:
    case Choghadiya::Shubh:
    case Choghadiya::Labh: return Quality::Good;
    case Choghadiya::Char: return Quality::Neutral;
    default: return Quality::Bad;
  }
}

// The weekdays are named after the lords of their first horas: from Sunday's Sun, each day's
// first lord stands 24 horas (3 places in seven) after the day before's.
Planet WeekdayLord(int vara) { return static_cast<Planet>(vara * 3 % 7); }

DayPeriods PeriodsOfDay(int vara, double previousSunsetUt, double sunriseUt, double sunsetUt, double nextSunriseUt,
                        const Zone& zone) {
  const auto weekday = static_cast<std::size_t>(vara);
  const Eighths& eighths = kEighths[weekday];
  auto dayPart = [&](int parts, double number, double count = 1) {
    return Part(sunriseUt, sunsetUt, parts, number, zone, count);
  };
  auto nightPart = [&](int parts, double number, double count = 1) {
    return Part(sunsetUt, nextSunriseUt, parts, number, zone, count);
  };
  auto nightBeforePart = [&](int parts, double number, double count = 1) {
    return Part(previousSunsetUt, sunriseUt, parts, number, zone, count);
  };
  DayPeriods periods;
  periods.rahuKalam = dayPart(8, eighths.rahu);
  periods.yamaganda = dayPart(8, eighths.yamaganda);
  periods.gulikaKalam = dayPart(8, eighths.gulika);
  periods.abhijit = dayPart(15, 8);
  periods.vijay = dayPart(15, 11);
  // Almanacs print the Brahma muhurta that ends the night before the day's own sunrise (New
  // Delhi, 5 September 2025: 04:30-05:16 before a sunrise at 06:01).
  periods.brahma = nightBeforePart(15, 14);
  const Durmuhurtas& durmuhurtas = kDurmuhurtas[weekday];
  std::vector<Span> durmuhurta;
  for (const int muhurta : {durmuhurtas.firstDay, durmuhurtas.secondDay}) {
    if (muhurta > 0) durmuhurta.push_back(dayPart(15, muhurta));
  }
  if (durmuhurtas.night > 0) durmuhurta.push_back(nightPart(15, durmuhurtas.night));
  periods.durmuhurta = Joined(durmuhurta);  // Saturday's 1st and 2nd are one span of two muhurtas
  periods.pratah = dayPart(5, 1);
  periods.sangava = dayPart(5, 2);
  periods.madhyahna = dayPart(5, 3);
  periods.aparahna = dayPart(5, 4);
  periods.sayahna = dayPart(5, 5);
  periods.pradosha = nightPart(15, 1, 3);
  periods.nishita = nightPart(15, 8);
  // Godhuli and the two sandhyas as the well-known panchang sites print them (New Delhi, 24 and
  // 26 January 2022: sayahna sandhya 17:54-19:14 and 17:55-19:15, pratah sandhya 05:53-07:13, a
  // muhurta and a half of nights of 13 h 19 min; 25 August 2023: godhuli 18:51-19:13 from a
  // sunset at 18:51, a ghati of an 11 h night).
  periods.godhuli = nightPart(30, 1);
  periods.sayamSandhya = nightPart(15, 1, 1.5);
  periods.pratahSandhya = nightBeforePart(15, 14.5, 1.5);
  const FirstChoghadiyas& first = kFirstChoghadiya[weekday];
  for (int i = 0; i < 8; ++i) {
    periods.choghadiya.push_back({Advanced(first.day, i * kDayStep), false, dayPart(8, i + 1)});
  }
  for (int i = 0; i < 8; ++i) {
    periods.choghadiya.push_back({Advanced(first.night, i * kNightStep), true, nightPart(8, i + 1)});
  }
  // The horas: the first of the day is its own lord's, and each after it the next lord's in the
  // order of Planet, the planets from the slowest to the fastest (Saturn, Jupiter, Mars, Sun,
  // Venus, Mercury, Moon) begun at the Sun.
  const int lord = static_cast<int>(WeekdayLord(vara));
  for (int i = 0; i < 24; ++i) {
    const Span span = i < 12 ? dayPart(12, i + 1) : nightPart(12, i - 11);
    periods.hora.push_back({static_cast<Planet>((lord + i) % 7), span});
  }
  return periods;
}

}  // namespace vedoria

// SPDX-License-Identifier: GPL-3.0-or-later
#include "festivals/spells.h"

#include <algorithm>
#include <cmath>

namespace vedoria {
namespace {

constexpr double kMinute = 1.0 / 1440;           // days
constexpr double kArunodaya = 96 * kMinute;      // four ghatis before sunrise
constexpr double kSameCrossing = 1e-3 * kMinute;  // the days of a span share their crossings exactly

// The karanas 2..57 run Bava .. Vishti eight times; Vishti is every seventh from the 8th.
bool IsVishti(int karana) { return karana >= 2 && karana <= 57 && (karana - 2) % 7 == 6; }

// The amanta month of a spell from the day it starts on: the month at that day's reference
// instant, or the one after (the spell begins after the new moon that follows the reference) or
// before (it ends before a reference that follows the new moon, on a polar day). Tithis count up
// within a lunation, so a spell after the reference with a smaller number lies in the next one.
std::optional<LunarMonth> MonthOf(const std::vector<AlmanacDay>& days, const AngaSpell& spell) {
  const std::size_t first = spell.firstDay;
  const AlmanacDay& day = days[first];
  const double reference = day.reference.jdUt;
  const int atReference = AngaAt(day.tithi, reference);
  if (spell.start.jdUt > reference && spell.index < atReference) {
    if (first + 1 >= days.size()) return std::nullopt;
    return days[first + 1].amanta;
  }
  if (spell.end.jdUt <= reference && spell.index > atReference) {
    if (first == 0) return std::nullopt;
    return days[first - 1].amanta;
  }
  return day.amanta;
}

}  // namespace

int AngaAt(const std::vector<AngaEntry>& entries, double jdUt) {
  for (const AngaEntry& entry : entries) {
    if (entry.start.jdUt <= jdUt && jdUt < entry.end.jdUt) return entry.index;
  }
  return 0;
}

Instant Later(const Instant& a, const Instant& b) { return a.jdUt >= b.jdUt ? a : b; }
Instant Earlier(const Instant& a, const Instant& b) { return a.jdUt <= b.jdUt ? a : b; }

namespace {

// Each entry of the days' list once, with the days it touches; none that begins before the first day.
std::vector<AngaSpell> Spells(const std::vector<AlmanacDay>& days, std::vector<AngaEntry> AlmanacDay::*entries) {
  std::vector<AngaSpell> spells;
  for (std::size_t i = 0; i < days.size(); ++i) {
    for (const AngaEntry& entry : days[i].*entries) {
      // An entry already met is among the last three found (a day holds three at most).
      AngaSpell* known = nullptr;
      for (std::size_t back = 1; back <= std::min<std::size_t>(3, spells.size()) && !known; ++back) {
        AngaSpell& spell = spells[spells.size() - back];
        if (std::abs(spell.start.jdUt - entry.start.jdUt) < kSameCrossing) known = &spell;
      }
      if (known) {
        known->lastDay = i;
      } else if (entry.start.jdUt >= days.front().dayStart.jdUt) {
        spells.push_back({entry.index, entry.start, entry.end, days[i].amanta, i, i});
      }
    }
  }
  return spells;
}

}  // namespace

std::vector<AngaSpell> TithiSpells(const std::vector<AlmanacDay>& days) {
  std::vector<AngaSpell> whole;
  if (days.empty()) return whole;
  for (AngaSpell& spell : Spells(days, &AlmanacDay::tithi)) {
    const std::optional<LunarMonth> month = MonthOf(days, spell);
    if (!month) continue;
    spell.month = *month;
    whole.push_back(spell);
  }
  return whole;
}

std::vector<AngaSpell> NakshatraSpells(const std::vector<AlmanacDay>& days) {
  if (days.empty()) return {};
  return Spells(days, &AlmanacDay::nakshatra);
}

std::optional<std::size_t> DayOfInstant(const std::vector<AlmanacDay>& days, double jdUt) {
  const auto after = std::ranges::upper_bound(days, jdUt, {}, [](const AlmanacDay& day) { return day.dayStart.jdUt; });
  if (after == days.begin()) return std::nullopt;
  const auto index = static_cast<std::size_t>(after - days.begin()) - 1;
  if (jdUt >= days[index].dayEnd.jdUt) return std::nullopt;
  return index;
}

Instant SunriseOf(const AlmanacDay& day) { return day.reference; }

std::optional<Span> DecidingWindow(const AlmanacDay& day, DecidingTime time) {
  const Instant sunrise = SunriseOf(day);
  switch (time) {
    case DecidingTime::Sunrise: return Span{sunrise, sunrise};
    case DecidingTime::Arunodaya: return Span{{sunrise.jdUt - kArunodaya, sunrise.offsetMinutes}, sunrise};
    case DecidingTime::Moonrise:
      if (!day.moonrise) return std::nullopt;
      return Span{*day.moonrise, *day.moonrise};
    case DecidingTime::Sunset:
      if (!day.sunset) return std::nullopt;
      return Span{*day.sunset, *day.sunset};
    case DecidingTime::Purvahna:
      if (!day.sunrise || !day.sunset) return std::nullopt;
      return Span{*day.sunrise, {(day.sunrise->jdUt + day.sunset->jdUt) / 2, day.sunrise->offsetMinutes}};
    default: break;
  }
  if (!day.periods) return std::nullopt;
  switch (time) {
    case DecidingTime::Pratah: return day.periods->pratah;
    case DecidingTime::Madhyahna: return day.periods->madhyahna;
    case DecidingTime::Aparahna: return day.periods->aparahna;
    case DecidingTime::Pradosha: return day.periods->pradosha;
    default: return day.periods->nishita;
  }
}

std::optional<Cover> CoverOf(const std::vector<AlmanacDay>& days, std::size_t day, DecidingTime time,
                             const Instant& from, const Instant& to) {
  const std::optional<Span> window = DecidingWindow(days[day], time);
  if (!window) return std::nullopt;
  if (window->start.jdUt == window->end.jdUt) {
    const double at = window->start.jdUt;
    if (from.jdUt <= at && at < to.jdUt) return Cover{day, *window, *window, 0};
    return std::nullopt;
  }
  const Instant start = Later(from, window->start);
  const Instant end = Earlier(to, window->end);
  if (end.jdUt <= start.jdUt) return std::nullopt;
  return Cover{day, *window, {start, end}, (end.jdUt - start.jdUt) / kMinute};
}

std::optional<Span> BhadraOf(const std::vector<AlmanacDay>& days, const AngaSpell& spell) {
  for (std::size_t i = spell.firstDay; i <= spell.lastDay; ++i) {
    for (const AngaEntry& karana : days[i].karana) {
      const bool within = karana.start.jdUt > spell.start.jdUt - kSameCrossing && karana.end.jdUt < spell.end.jdUt + kSameCrossing;
      if (within && IsVishti(karana.index)) return Span{karana.start, karana.end};
    }
  }
  return std::nullopt;
}

}  // namespace vedoria

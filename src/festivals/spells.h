// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the festival rules read from a run of almanac days: each tithi once, from its start to its
// end, with the days it touches and its amanta month; the deciding times of a day; the part of
// each deciding time a stretch of time covers.

#include <cstddef>
#include <optional>
#include <vector>

#include "almanac/almanac.h"
#include "festivals/rules.h"

namespace vedoria {

// One tithi or nakshatra from its start to its end; days[firstDay..lastDay] are the days it is in
// force on.
struct AngaSpell {
  int index = 0;  // tithi 1..30, nakshatra 1..27
  Instant start, end;
  LunarMonth month;  // a tithi's amanta month; a nakshatra's is its first day's
  std::size_t firstDay = 0, lastDay = 0;
};

// Every tithi in force on the days, each once, in time order, except one that begins before the
// first day (its days are not all known) or whose month is not known (a tithi after the new moon
// that the last day's sunrise does not reach).
std::vector<AngaSpell> TithiSpells(const std::vector<AlmanacDay>& days);

// Every nakshatra in force on the days, each once, in time order, except one that begins before the
// first day.
std::vector<AngaSpell> NakshatraSpells(const std::vector<AlmanacDay>& days);

// The index of the entry in force at the instant (a tithi, a rashi), 0 where none is.
int AngaAt(const std::vector<AngaEntry>& entries, UtInstant jdUt);

// The later and the earlier of two instants.
Instant Later(const Instant& a, const Instant& b);
Instant Earlier(const Instant& a, const Instant& b);

// The index of the day in whose span (sunrise to sunrise) the instant falls; nothing outside them.
std::optional<std::size_t> DayOfInstant(const std::vector<AlmanacDay>& days, UtInstant jdUt);

// The instant a day's values "at sunrise" are taken: its sunrise, or local 06:00 on a polar day.
Instant SunriseOf(const AlmanacDay& day);

// The deciding time of a day: a span, or an instant (start == end) for sunrise and moonrise.
// Nothing where the day lacks it (no moonrise that day, the daylight parts of a polar day).
std::optional<Span> DecidingWindow(const AlmanacDay& day, DecidingTime time);

// The part of a day's deciding time that [from, to) covers, with its length in minutes (0 for an
// instant that it holds); nothing where it covers none of it.
struct Cover {
  std::size_t day = 0;
  Span window;  // the day's whole deciding time
  Span part;    // the part covered
  double minutes = 0;
};
std::optional<Cover> CoverOf(const std::vector<AlmanacDay>& days, std::size_t day, DecidingTime time,
                             const Instant& from, const Instant& to);

// The span of the Vishti karana (bhadra) within the tithi, if one of its halves is Vishti.
std::optional<Span> BhadraOf(const std::vector<AlmanacDay>& days, const AngaSpell& spell);

}  // namespace vedoria

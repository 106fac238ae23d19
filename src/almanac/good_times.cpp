// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/good_times.h"

#include <algorithm>
#include <functional>

#include "almanac/anga_periods.h"

namespace vedoria {
namespace {

// A set of instants as disjoint intervals [from, to) in time order.
struct Interval {
  double from, to;  // jdUt
};
using Intervals = std::vector<Interval>;

Intervals Intersected(const Intervals& a, const Intervals& b) {
  Intervals both;
  for (const Interval& x : a) {
    for (const Interval& y : b) {
      const double from = std::max(x.from, y.from), to = std::min(x.to, y.to);
      if (from < to) both.push_back({from, to});
    }
  }
  std::ranges::sort(both, {}, &Interval::from);
  return both;
}

Intervals Without(const Intervals& a, const Interval& cut) {
  Intervals rest;
  for (const Interval& x : a) {
    if (cut.to <= x.from || cut.from >= x.to) {
      rest.push_back(x);
      continue;
    }
    if (x.from < cut.from) rest.push_back({x.from, cut.from});
    if (cut.to < x.to) rest.push_back({cut.to, x.to});
  }
  return rest;
}

Interval Of(const Span& span) { return {span.start.jdUt, span.end.jdUt}; }

bool Listed(const std::vector<int>& list, int value) { return std::ranges::find(list, value) != list.end(); }

// The spans of the entries whose index the test accepts.
Intervals Where(const std::vector<AngaEntry>& entries, const std::function<bool(int)>& accepts) {
  Intervals kept;
  for (const AngaEntry& entry : entries) {
    if (accepts(entry.index)) kept.push_back({entry.start.jdUt, entry.end.jdUt});
  }
  return kept;
}

// The index of the entry in force at jdUt.
int IndexAt(const std::vector<AngaEntry>& entries, double jdUt) {
  const auto entry = std::ranges::find_if(entries, [&](const AngaEntry& e) { return e.start.jdUt <= jdUt && jdUt < e.end.jdUt; });
  return entry == entries.end() ? 0 : entry->index;
}

// The windows of a day reckoned in `zone`, in time order; none on a polar day, which has no
// choghadiyas.
std::vector<GoodTime> GoodTimesOf(const AlmanacDay& day, const GoodTimeQuery& query, const Zone& zone) {
  if (!day.periods) return {};
  const DayPeriods& periods = *day.periods;
  if (!query.varas.empty() && !Listed(query.varas, day.vara)) return {};
  Intervals open{{day.dayStart.jdUt, day.dayEnd.jdUt}};
  if (!query.tithis.empty()) open = Intersected(open, Where(day.tithi, [&](int t) { return Listed(query.tithis, t); }));
  if (!query.nakshatras.empty()) {
    open = Intersected(open, Where(day.nakshatra, [&](int n) { return Listed(query.nakshatras, n); }));
  }
  if (!query.yogasToAvoid.empty()) {
    open = Intersected(open, Where(day.yoga, [&](int y) { return !Listed(query.yogasToAvoid, y); }));
  }
  if (query.birthNakshatra > 0) {
    open = Intersected(open, Where(day.nakshatra, [&](int n) { return GoodTara(TaraOf(query.birthNakshatra, n)); }));
  }
  if (query.noBhadra) {
    for (const Bhadra& bhadra : periods.bhadra) open = Without(open, Of(bhadra.span));
  }
  if (query.noRahu) open = Without(open, Of(periods.rahuKalam));
  if (query.noPanchaka && periods.panchaka) open = Without(open, Of(*periods.panchaka));

  // Cut at every change of the names a window carries: its choghadiya, tithi and nakshatra.
  std::vector<GoodTime> windows;
  for (const ChoghadiyaSpan& choghadiya : periods.choghadiya) {
    if (query.goodChoghadiya && QualityOf(choghadiya.kind) != Quality::Good) continue;
    Intervals within = Intersected(open, {Of(choghadiya.span)});
    for (const std::vector<AngaEntry>* entries : {&day.tithi, &day.nakshatra}) {
      Intervals cut;
      for (const AngaEntry& entry : *entries) {
        const Intervals piece = Intersected(within, {{entry.start.jdUt, entry.end.jdUt}});
        cut.insert(cut.end(), piece.begin(), piece.end());
      }
      std::ranges::sort(cut, {}, &Interval::from);
      within = cut;
    }
    for (const Interval& w : within) {
      windows.push_back({day.date,
                         {{w.from, zone.OffsetMinutesAt(w.from)}, {w.to, zone.OffsetMinutesAt(w.to)}},
                         IndexAt(day.tithi, w.from), IndexAt(day.nakshatra, w.from), day.vara, choghadiya.kind});
    }
  }
  return windows;
}

}  // namespace

std::vector<GoodTime> GoodTimesBetween(const CivilDate& from, const CivilDate& to, const AlmanacPlace& place,
                                       const Zone& zone, const GoodTimeQuery& query) {
  std::vector<GoodTime> windows;
  ForEachAlmanacDay(from, to, place, zone, [&](const AlmanacDay& day) {
    const std::vector<GoodTime> found = GoodTimesOf(day, query, zone);
    windows.insert(windows.end(), found.begin(), found.end());
  });
  return windows;
}

}  // namespace vedoria

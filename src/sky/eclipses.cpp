// SPDX-License-Identifier: GPL-3.0-or-later
// Eclipses seen from a place.
//
// The library finds the next eclipse it deems visible there and gives its contacts; the part of
// the eclipse a user can see is then the part during which the body stands above the horizon by
// this library's own rise and set (the upper limb, standard refraction), so that an eclipse in
// progress at sunrise begins at the sunrise the almanac prints. A lunar eclipse whose umbral phase
// is below the horizon while part of its penumbral phase is up is seen as penumbral. Where that
// leaves nothing (the library and this horizon disagree by seconds at a grazing contact) the
// search moves on to the next eclipse.

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "sky/sky.h"
#include "sky/swiss.h"

namespace vedoria {
namespace {

// No eclipse is seen for longer than this either side of its greatest phase (a lunar eclipse's
// penumbral phase lasts at most about six hours in all), nor does its greatest phase lie this far
// from the new or full moon.
constexpr double kHalfEclipseDays = 0.5;

// The moon's greatest latitude at a new moon with a partial solar eclipse somewhere (1.58
// degrees), or at a full moon in the earth's penumbra (about 1.6), with a margin; degrees.
constexpr double kEclipseLimitDegrees = 1.7;

// The library searches one search may make: each moves on by a lunar month at least, and the
// horizon of every search here is a few days away, so this bound is never reached by a search
// that moves on as it should.
constexpr int kMaxLibrarySearches = 64;

struct Span {
  double beginUt, endUt;
};

// The part of [beginUt, endUt) during which the body is above the horizon; an eclipse lasts
// well under a day, so it holds at most one rise and one set of the body at the place.
std::optional<Span> PartAboveHorizon(Body body, const GeoPoint& place, double beginUt, double endUt) {
  const SkyEvent rise = NextRise(body, place, beginUt);
  const SkyEvent set = NextSet(body, place, beginUt);
  // Up at the start: it sets before it next rises, or it stays up all day.
  const bool up = set.jdUt ? !rise.jdUt || *set.jdUt < *rise.jdUt : !rise.jdUt && set.none == NoEvent::AlwaysUp;
  double begin = beginUt;
  if (!up) {
    if (!rise.jdUt || *rise.jdUt >= endUt) return std::nullopt;
    begin = *rise.jdUt;
  }
  const SkyEvent setAfter = up ? set : NextSet(body, place, begin);
  const double end = setAfter.jdUt ? std::min(*setAfter.jdUt, endUt) : endUt;
  if (end <= begin) return std::nullopt;
  return Span{begin, end};
}

// The eclipse as seen: the library's, clipped to the part above the horizon, or none.
// The instant of the greatest phase seen within the seen part: the library's where it lies there,
// else the end of the part nearest to it (the rise or the set).
double SeenMaximum(double maximumUt, const Span& seen) {
  if (maximumUt >= seen.beginUt && maximumUt <= seen.endUt) return maximumUt;
  return std::abs(maximumUt - seen.beginUt) < std::abs(maximumUt - seen.endUt) ? seen.beginUt : seen.endUt;
}

// A lunar eclipse as seen: its kind and magnitude are those of the part above the horizon. An
// umbral eclipse whose totality is below the horizon is seen as partial, and one whose umbral
// phase is below the horizon while part of its penumbral phase is up is seen as penumbral, over
// that part, with the penumbral magnitude greatest there.
std::optional<Eclipse> LunarAsSeen(const GeoPoint& place, const swiss::LibraryEclipse& e) {
  EclipseKind kind = e.kind;
  std::optional<Span> seen;
  if (kind != EclipseKind::LunarPenumbral) seen = PartAboveHorizon(Body::Moon, place, e.beginUt, e.endUt);
  if (seen) {
    if (kind == EclipseKind::LunarTotal && !PartAboveHorizon(Body::Moon, place, e.totalBeginUt, e.totalEndUt)) {
      kind = EclipseKind::LunarPartial;
    }
  } else {
    seen = PartAboveHorizon(Body::Moon, place, e.penumbralBeginUt, e.penumbralEndUt);
    if (!seen) return std::nullopt;
    kind = EclipseKind::LunarPenumbral;
  }
  const double maximum = SeenMaximum(e.maximumUt, *seen);
  const swiss::LunarMagnitudes at = swiss::LunarMagnitudesAt(maximum);
  const double magnitude = kind == EclipseKind::LunarPenumbral ? at.penumbral : at.umbral;
  return Eclipse{kind, seen->beginUt, maximum, seen->endUt, magnitude, PositionsAt(maximum).ephemeris};
}

std::optional<Eclipse> AsSeen(Body body, const GeoPoint& place, const swiss::LibraryEclipse& e) {
  if (body == Body::Moon) return LunarAsSeen(place, e);
  const std::optional<Span> seen = PartAboveHorizon(body, place, e.beginUt, e.endUt);
  if (!seen) return std::nullopt;
  double maximum = std::clamp(e.maximumUt, seen->beginUt, seen->endUt);
  // Where the greatest phase is below the horizon, the eclipse is greatest where it is seen
  // nearest to it: at the rise or the set.
  if (!e.maximumVisible) {
    maximum = maximum - seen->beginUt < seen->endUt - maximum ? seen->beginUt : seen->endUt;
  }
  const Ephemeris ephemeris = PositionsAt(maximum).ephemeris;
  return Eclipse{e.kind, seen->beginUt, maximum, seen->endUt, e.magnitude, ephemeris};
}

// Each library search starts past everything of the eclipse the one before it found: its contacts
// and its greatest phase, with half an eclipse to spare. The library can answer an eclipse in
// progress at the start, or a degenerate one whose last contact precedes its first, from a start
// after its end; without the margin it would be asked for the same eclipse for ever. Two eclipses
// of a kind lie a lunar month apart at least, so none is passed over.
double PastEclipse(double fromUt, const swiss::LibraryEclipse& e) {
  return std::max({fromUt, e.beginUt, e.maximumUt, e.endUt}) + kHalfEclipseDays;
}

bool SamePlace(const GeoPoint& a, const GeoPoint& b) {
  return a.latitude == b.latitude && a.longitude == b.longitude && a.height == b.height;
}

// The library's search for the next eclipse of the body seen at the place, remembered per thread
// while the eclipse lies ahead: a search from any instant between the remembered one's start and
// the beginning of the eclipse it found finds that eclipse again (none is seen between), so the
// days of a span, whose searches move forward, ask the library once for each eclipse rather than
// once a day near every new or full moon.
template <typename Search>
swiss::LibraryEclipse Remembered(Body body, const GeoPoint& place, double fromUt, Search librarySearch) {
  struct Memory {
    bool held = false;
    GeoPoint place;
    double fromUt = 0;
    swiss::LibraryEclipse eclipse;
  };
  thread_local Memory memories[2];
  Memory& memory = memories[body == Body::Sun ? 0 : 1];
  if (memory.held && SamePlace(memory.place, place) && memory.fromUt <= fromUt && fromUt < memory.eclipse.beginUt) {
    return memory.eclipse;
  }
  memory = {true, place, fromUt, librarySearch(place, fromUt)};
  return memory.eclipse;
}

template <typename Search>
EclipseSearch NextSeen(Body body, const GeoPoint& place, double fromUt, double horizonUt, Search librarySearch) {
  EclipseSearch search;
  for (double t = fromUt; t < horizonUt && search.librarySearches < kMaxLibrarySearches;) {
    ++search.librarySearches;
    swiss::LibraryEclipse e;
    try {
      e = Remembered(body, place, t, librarySearch);
    } catch (const std::out_of_range&) {
      break;  // the library's search ran on past the ephemeris's reach: no eclipse it can find
    }
    if (e.maximumUt >= horizonUt) break;
    if (e.endUt > e.beginUt) {
      if (const std::optional<Eclipse> seen = AsSeen(body, place, e)) {
        search.eclipse = seen;
        break;
      }
    }
    t = PastEclipse(t, e);
  }
  return search;
}

// Less than this of an eclipse's seen part within a day is none of it: an eclipse seen from the
// sunrise that ends one day and begins the next meets the first day at that instant alone, give
// or take the rounding of two searches for the same sunrise.
constexpr double kLeastOverlapDays = 1.0 / 86400;  // a second

// The first eclipse of one kind whose seen part overlaps [fromUt, toUt). Two eclipses of a kind
// lie a month apart at least, so half an eclipse past the greatest phase seen is past this one,
// and none whose greatest phase lies beyond half an eclipse after toUt can overlap the span.
template <typename Next>
std::optional<Eclipse> OverlappingOne(const GeoPoint& place, double fromUt, double toUt, Next next) {
  const double horizon = toUt + kHalfEclipseDays;
  for (std::optional<Eclipse> e = next(place, fromUt - kHalfEclipseDays, horizon).eclipse; e && e->beginUt < toUt;
       e = next(place, e->maximumUt + kHalfEclipseDays, horizon).eclipse) {
    if (std::min(e->endUt, toUt) - std::max(e->beginUt, fromUt) > kLeastOverlapDays) return e;
  }
  return std::nullopt;
}

// Whether a new moon (solar) or full moon (lunar) with the moon near enough to its node falls
// within half an eclipse of [fromUt, toUt): the cheap test before the library's search, which
// can run on for years to the next eclipse seen at the place.
bool EclipsePossible(bool solar, double fromUt, double toUt) {
  for (double t = NextCrossing(SkyAngle::Elongation, 180, fromUt - kHalfEclipseDays); t < toUt + kHalfEclipseDays;
       t = NextCrossing(SkyAngle::Elongation, 180, t + 1)) {
    const bool newMoon = std::abs(std::remainder(AngleAt(SkyAngle::Elongation, t), 360)) < 90;
    if (newMoon == solar && std::abs(PositionsAt(t).moonLatitude) < kEclipseLimitDegrees) return true;
  }
  return false;
}

}  // namespace

bool IsSolar(EclipseKind kind) {
  return kind == EclipseKind::SolarTotal || kind == EclipseKind::SolarAnnular || kind == EclipseKind::SolarHybrid ||
         kind == EclipseKind::SolarPartial;
}

EclipseSearch NextSolarEclipse(const GeoPoint& place, double fromUt, double horizonUt) {
  return NextSeen(Body::Sun, place, fromUt, horizonUt, swiss::NextLocalSolarEclipse);
}

EclipseSearch NextLunarEclipse(const GeoPoint& place, double fromUt, double horizonUt) {
  return NextSeen(Body::Moon, place, fromUt, horizonUt, swiss::NextLocalLunarEclipse);
}

std::optional<Eclipse> EclipseBetween(const GeoPoint& place, double fromUt, double toUt) {
  const std::optional<Eclipse> solar =
      EclipsePossible(true, fromUt, toUt) ? OverlappingOne(place, fromUt, toUt, NextSolarEclipse) : std::nullopt;
  const std::optional<Eclipse> lunar =
      EclipsePossible(false, fromUt, toUt) ? OverlappingOne(place, fromUt, toUt, NextLunarEclipse) : std::nullopt;
  if (solar && lunar) return solar->beginUt <= lunar->beginUt ? solar : lunar;
  return solar ? solar : lunar;
}

}  // namespace vedoria

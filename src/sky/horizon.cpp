// SPDX-License-Identifier: GPL-3.0-or-later
// Rise, set and transit at a place.
//
// A search holds the sidereal time of its first instant and carries it forward at the sidereal
// rate (the equation of the equinoxes changes by under a millisecond in a day), and takes the
// body's place from the fits of its day (fits.h), so that an instant it looks at costs the
// library nothing once the day is sampled.
//
// The body stands at the horizon when its hour angle equals the horizon hour angle of its
// declination; the gap between the two grows by about 359 degrees a day for the sun and 348 for
// the moon. Where the body clearly rises and sets (the horizon hour angle not near 0 or 180
// degrees), the search predicts the first instant after the start at which the gap closes and
// refines it with secant steps on the gap: three or four positions in all.
//
// Elsewhere (the far north and south, a grazing rise) the altitude decides: it climbs from a lower
// culmination to an upper one and falls back, so the search takes the altitude at the day's ends
// and at the culminations predicted between them. A rise lies where it passes from below the
// horizon to above between two neighbouring instants, a set the other way round, and where it
// crosses nowhere the body is up all day, down all day, or crosses outside the day. Within its
// bracket the crossing is found with the same steps, falling back to bisection wherever a step
// would leave the bracket or stops shrinking. So a rise or set never contradicts the altitudes
// the search has seen.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "sky/fits.h"
#include "sky/sky.h"

namespace vedoria {
namespace {

constexpr double kDegree = std::numbers::pi / 180;
constexpr double kSiderealRate = 360.98564736629;  // degrees of sidereal time per day of UT (IAU 1982)
constexpr double kSunHorizon = -50.0 / 60;          // the centre: 34' refraction, 16' semidiameter
constexpr double kRefraction = 34.0 / 60;           // at the horizon, standard atmosphere
constexpr double kEarthRadiusKm = 6378.137;         // equatorial, WGS 84
constexpr double kMoonRadiusKm = 1737.4;
constexpr double kKmPerAu = 149597870.7;
constexpr double kEventPrecisionDays = 1e-6;  // 0.09 s
constexpr double kClearHorizon = 0.9;         // |cos| of the horizon hour angle for the direct search
constexpr int kMaxSteps = 60;

double Centred(double degrees) { return degrees - 360 * std::nearbyint(degrees / 360); }

// The dip of the horizon seen from a height, degrees (1.76' per square root of a metre, with
// terrestrial refraction, as the nautical almanacs tabulate it).
double HorizonDip(double heightMetres) { return heightMetres > 0 ? 1.76 / 60 * std::sqrt(heightMetres) : 0; }

struct HorizonSample {
  double jdUt;
  double hourAngle;      // degrees, -180..180, west positive
  double altitude;       // geocentric, degrees, without refraction
  double horizon;        // the geocentric altitude of the centre when the upper limb appears, degrees
  double cosHorizonHa;   // cosine of the hour angle at which it stands there (beyond -1..1: none)

  double AboveHorizon() const { return altitude - horizon; }
  bool Crosses(double limit = 1) const { return std::abs(cosHorizonHa) <= limit; }
  // Degrees from the horizon hour angle, rising (east) or setting (west); grows with time.
  double Gap(bool rising) const {
    const double horizonHa = std::acos(std::clamp(cosHorizonHa, -1.0, 1.0)) / kDegree;
    return Centred(hourAngle - (rising ? -horizonHa : horizonHa));
  }
};

class HorizonSearch {
 public:
  HorizonSearch(Body body, const GeoPoint& place, double fromUt)
      : body_(body),
        place_(place),
        fromUt_(fromUt),
        localSidereal_(fits::SiderealTimeAt(fromUt) + place.longitude),
        sinLatitude_(std::sin(place.latitude * kDegree)),
        cosLatitude_(std::cos(place.latitude * kDegree)) {}

  // Of the hour angle, degrees a day, with the body's mean motion in right ascension.
  double MeanRate() const { return kSiderealRate - (body_ == Body::Sun ? 0.9856 : 13.176); }

  HorizonSample At(double jdUt) const {
    const fits::FittedEquatorial s = fits::EquatorialAt(body_, jdUt);
    HorizonSample h;
    h.jdUt = jdUt;
    h.hourAngle = Centred(localSidereal_ + kSiderealRate * (jdUt - fromUt_) - s.rightAscension);
    const double sinDeclination = std::sin(s.declination * kDegree), cosDeclination = std::cos(s.declination * kDegree);
    const double sinAltitude = sinLatitude_ * sinDeclination + cosLatitude_ * cosDeclination * std::cos(h.hourAngle * kDegree);
    h.altitude = std::asin(std::clamp(sinAltitude, -1.0, 1.0)) / kDegree;
    h.horizon = Horizon(s.distanceAu * kKmPerAu);
    h.cosHorizonHa = (std::sin(h.horizon * kDegree) - sinLatitude_ * sinDeclination) / (cosLatitude_ * cosDeclination);
    return h;
  }

 private:
  // The sun's centre stands 50' below the horizon at sunrise; the moon's centre, seen from the
  // earth's centre, stands its parallax higher and its semidiameter lower.
  double Horizon(double distanceKm) const {
    const double dip = HorizonDip(place_.height);
    if (body_ == Body::Sun) return kSunHorizon - dip;
    const double parallax = std::asin(kEarthRadiusKm / distanceKm) / kDegree;
    const double semidiameter = std::asin(kMoonRadiusKm / distanceKm) / kDegree;
    return parallax - semidiameter - kRefraction - dip;
  }

  Body body_;
  GeoPoint place_;
  double fromUt_;
  double localSidereal_;  // degrees, at fromUt_
  double sinLatitude_, cosLatitude_;
};

// Secant steps on a quantity that grows at about `rate` a day: the next instant from the last two.
class SecantSteps {
 public:
  explicit SecantSteps(double rate) : rate_(rate) {}
  double Next(double t, double value) {
    double slope = rate_;
    if (hasLast_ && t != lastT_) {
      const double s = (value - lastValue_) / (t - lastT_);
      if (s > 0.5 * rate_ && s < 1.5 * rate_) slope = s;
    }
    hasLast_ = true;
    lastT_ = t;
    lastValue_ = value;
    return t - value / slope;
  }

 private:
  double rate_;
  bool hasLast_ = false;
  double lastT_ = 0, lastValue_ = 0;
};

// Where the body clearly rises and sets: the first crossing after the start, or none when it
// falls beyond the day; nothing when the direct search cannot decide.
std::optional<SkyEvent> DirectEvent(const HorizonSearch& search, const HorizonSample& start, bool rising, double fromUt) {
  if (!start.Crosses(kClearHorizon)) return std::nullopt;
  SecantSteps steps(search.MeanRate());
  double t = fromUt + Normalised(-start.Gap(rising)) / search.MeanRate();
  for (int i = 0; i < 8; ++i) {
    const HorizonSample h = search.At(t);
    if (!h.Crosses(kClearHorizon)) return std::nullopt;
    const double next = steps.Next(t, h.Gap(rising));
    const double step = next - t;
    t = next;
    if (std::abs(step) < kEventPrecisionDays) {
      if (t < fromUt) return std::nullopt;
      if (t >= fromUt + 1) return SkyEvent{std::nullopt, NoEvent::NotThisDay};
      return SkyEvent{t, NoEvent::NotThisDay};
    }
  }
  return std::nullopt;
}

// The crossing of the horizon between a (below it, for a rise) and b (above it), or the reverse.
double CrossingWithin(const HorizonSearch& search, HorizonSample a, HorizonSample b, bool rising) {
  auto before = [rising](const HorizonSample& h) { return rising ? h.AboveHorizon() < 0 : h.AboveHorizon() >= 0; };
  SecantSteps steps(search.MeanRate());
  double t = a.jdUt + (b.jdUt - a.jdUt) * (a.AboveHorizon() / (a.AboveHorizon() - b.AboveHorizon()));
  double lastStep = b.jdUt - a.jdUt;
  for (int i = 0; i < kMaxSteps && b.jdUt - a.jdUt > kEventPrecisionDays; ++i) {
    const HorizonSample h = search.At(t);
    (before(h) ? a : b) = h;
    double next = h.Crosses() ? steps.Next(t, h.Gap(rising)) : a.jdUt;
    if (!(next > a.jdUt && next < b.jdUt) || std::abs(next - t) > 0.5 * lastStep) next = (a.jdUt + b.jdUt) / 2;
    lastStep = std::abs(next - t);
    t = next;
    if (lastStep < kEventPrecisionDays) break;
  }
  return t;
}

// The altitudes at the day's ends and its predicted culminations decide.
SkyEvent BracketedEvent(const HorizonSearch& search, const HorizonSample& start, bool rising, double fromUt) {
  std::vector<HorizonSample> seen{start};
  const double halfTurn = 180 / search.MeanRate();
  for (double t = fromUt + std::fmod(Normalised(-start.hourAngle), 180.0) / search.MeanRate(); t < fromUt + 1;
       t += halfTurn) {
    if (t > fromUt) seen.push_back(search.At(t));
  }
  seen.push_back(search.At(fromUt + 1));
  for (std::size_t i = 0; i + 1 < seen.size(); ++i) {
    const double here = seen[i].AboveHorizon(), there = seen[i + 1].AboveHorizon();
    if (rising ? (here < 0 && there >= 0) : (here >= 0 && there < 0)) {
      return {CrossingWithin(search, seen[i], seen[i + 1], rising), NoEvent::NotThisDay};
    }
  }
  bool up = false, down = false;
  for (const HorizonSample& h : seen) (h.AboveHorizon() >= 0 ? up : down) = true;
  return {std::nullopt, up && !down ? NoEvent::AlwaysUp : down && !up ? NoEvent::AlwaysDown : NoEvent::NotThisDay};
}

SkyEvent HorizonEvent(Body body, const GeoPoint& place, double fromUt, bool rising) {
  const HorizonSearch search(body, place, fromUt);
  const HorizonSample start = search.At(fromUt);
  if (const std::optional<SkyEvent> direct = DirectEvent(search, start, rising, fromUt)) return *direct;
  return BracketedEvent(search, start, rising, fromUt);
}

}  // namespace

SkyEvent NextRise(Body body, const GeoPoint& place, double fromUt) { return HorizonEvent(body, place, fromUt, true); }

SkyEvent NextSet(Body body, const GeoPoint& place, double fromUt) { return HorizonEvent(body, place, fromUt, false); }

double NextTransit(Body body, const GeoPoint& place, double fromUt) {
  const HorizonSearch search(body, place, fromUt);
  SecantSteps steps(search.MeanRate());
  double t = fromUt + Normalised(-search.At(fromUt).hourAngle) / search.MeanRate();
  for (int i = 0; i < kMaxSteps; ++i) {
    const double next = steps.Next(t, search.At(t).hourAngle);
    const double step = next - t;
    t = next;
    if (std::abs(step) < kEventPrecisionDays) break;
  }
  return t;
}

double SunAltitude(const GeoPoint& place, double jdUt) {
  return HorizonSearch(Body::Sun, place, jdUt).At(jdUt).altitude;
}

}  // namespace vedoria

// SPDX-License-Identifier: GPL-3.0-or-later
#include "sky/fits.h"

#include <array>
#include <climits>
#include <cmath>
#include <cstddef>
#include <numbers>

#include "sky/swiss.h"

namespace vedoria::fits {
namespace {

constexpr double kDegree = std::numbers::pi / 180;
constexpr std::size_t kMoonNodes = 7;
constexpr std::size_t kSunNodes = 3;
constexpr std::size_t kAyanamshaNodes = 2;  // the precession is a straight line within a day
constexpr std::size_t kNutationNodes = 2;
constexpr double kSiderealRate = 360.98564736629;  // degrees of sidereal time per day of UT (IAU 1982)
// Days kept per thread, each in the slot of its number modulo this: more than the searches of a
// span look ahead of its day (a new moon a lunation on).
constexpr std::size_t kKeptDays = 64;

// The k-th of n Chebyshev nodes, -1..1.
double Node(std::size_t k, std::size_t n) {
  return std::cos(std::numbers::pi * (static_cast<double>(k) + 0.5) / static_cast<double>(n));
}

// The coefficients of the polynomial through the values at the n nodes, the first halved.
template <std::size_t N>
std::array<double, N> Coefficients(const std::array<double, N>& values) {
  std::array<double, N> c{};
  for (std::size_t j = 0; j < N; ++j) {
    double sum = 0;
    for (std::size_t k = 0; k < N; ++k) {
      sum += values[k] * std::cos(std::numbers::pi * static_cast<double>(j) * (static_cast<double>(k) + 0.5) / N);
    }
    c[j] = 2 * sum / N;
  }
  c[0] /= 2;
  return c;
}

// The polynomial's value at x (-1..1) and its rate per unit of x.
struct Value {
  double value = 0, rate = 0;
};

template <std::size_t N>
Value Evaluate(const std::array<double, N>& c, double x) {
  // T_j by its recurrence, T_j' = j U_(j-1) by the one of the second kind.
  double t0 = 1, t1 = x, u0 = 1, u1 = 2 * x;
  Value v{c[0], 0};
  if (N > 1) v.value += c[1] * x, v.rate += c[1];
  for (std::size_t j = 2; j < N; ++j) {
    const double t2 = 2 * x * t1 - t0;
    v.value += c[j] * t2;
    v.rate += c[j] * static_cast<double>(j) * u1;
    const double u2 = 2 * x * u1 - u0;
    t0 = t1, t1 = t2, u0 = u1, u1 = u2;
  }
  return v;
}

// Longitudes made continuous over the day: each within half a turn of the first.
template <std::size_t N>
void Unwrap(std::array<double, N>& degrees) {
  for (std::size_t k = 1; k < N; ++k) degrees[k] -= 360 * std::nearbyint((degrees[k] - degrees[0]) / 360);
}

struct MoonFit {
  std::array<double, kMoonNodes> longitude{}, latitude{}, distance{};
  Ephemeris ephemeris = Ephemeris::Files;
};

struct SunFit {
  std::array<double, kSunNodes> longitude{}, latitude{};
  Ephemeris ephemeris = Ephemeris::Files;
};

struct NutationFit {
  std::array<double, kNutationNodes> longitude{};
  double trueObliquity = 0;  // degrees, the day's mean: it changes by thousandths of a second
  double siderealTime = 0;   // degrees, at the day's middle
};

struct DayFit {
  long long day = LLONG_MIN;  // the Julian Day number n of [n - 0.5, n + 0.5)
  bool hasMoon = false, hasSun = false, hasAyanamsha = false, hasNutation = false;
  MoonFit moon;
  SunFit sun;
  std::array<double, kAyanamshaNodes> ayanamsha{};
  NutationFit nutation;
};

// The instant of a node of day n.
double NodeUt(long long day, std::size_t k, std::size_t n) { return static_cast<double>(day) + Node(k, n) / 2; }

MoonFit FitMoon(long long day) {
  MoonFit fit;
  for (std::size_t k = 0; k < kMoonNodes; ++k) {
    const swiss::BodyState s = swiss::BodyAt(Body::Moon, swiss::Frame::MeanPosition, NodeUt(day, k, kMoonNodes));
    fit.longitude[k] = s.longitude;
    fit.latitude[k] = s.latitude;
    fit.distance[k] = s.distanceAu;
    fit.ephemeris = Combined(fit.ephemeris, s.ephemeris);
  }
  Unwrap(fit.longitude);
  fit.longitude = Coefficients(fit.longitude);
  fit.latitude = Coefficients(fit.latitude);
  fit.distance = Coefficients(fit.distance);
  return fit;
}

SunFit FitSun(long long day) {
  SunFit fit;
  for (std::size_t k = 0; k < kSunNodes; ++k) {
    const swiss::BodyState s = swiss::BodyAt(Body::Sun, swiss::Frame::MeanPosition, NodeUt(day, k, kSunNodes));
    fit.longitude[k] = s.longitude;
    fit.latitude[k] = s.latitude;
    fit.ephemeris = Combined(fit.ephemeris, s.ephemeris);
  }
  Unwrap(fit.longitude);
  fit.longitude = Coefficients(fit.longitude);
  fit.latitude = Coefficients(fit.latitude);
  return fit;
}

// The fit of the day that holds jdUt, and where jdUt lies in it (-1..1).
struct Located {
  DayFit& fit;
  double x;
};

Located Locate(double jdUt) {
  thread_local std::array<DayFit, kKeptDays> kept;
  const double n = std::floor(jdUt + 0.5);
  const auto day = static_cast<long long>(n);
  DayFit& fit = kept[static_cast<std::size_t>(((day % static_cast<long long>(kKeptDays)) + kKeptDays) % kKeptDays)];
  if (fit.day != day) {
    fit = DayFit();
    fit.day = day;
  }
  return {fit, 2 * (jdUt - n)};
}

}  // namespace

FittedBody BodyAt(Body body, double jdUt) {
  Located at = Locate(jdUt);
  FittedBody b;
  if (body == Body::Moon) {
    if (!at.fit.hasMoon) at.fit.moon = FitMoon(at.fit.day), at.fit.hasMoon = true;
    const Value longitude = Evaluate(at.fit.moon.longitude, at.x);
    b.longitude = Normalised(longitude.value);
    b.longitudeSpeed = 2 * longitude.rate;  // x runs 2 a day
    b.latitude = Evaluate(at.fit.moon.latitude, at.x).value;
    b.distanceAu = Evaluate(at.fit.moon.distance, at.x).value;
    b.ephemeris = at.fit.moon.ephemeris;
  } else {
    if (!at.fit.hasSun) at.fit.sun = FitSun(at.fit.day), at.fit.hasSun = true;
    const Value longitude = Evaluate(at.fit.sun.longitude, at.x);
    b.longitude = Normalised(longitude.value);
    b.longitudeSpeed = 2 * longitude.rate;
    b.latitude = Evaluate(at.fit.sun.latitude, at.x).value;
    b.ephemeris = at.fit.sun.ephemeris;
  }
  return b;
}

FittedAngle MeanAyanamshaAt(double jdUt) {
  Located at = Locate(jdUt);
  if (!at.fit.hasAyanamsha) {
    for (std::size_t k = 0; k < kAyanamshaNodes; ++k) {
      at.fit.ayanamsha[k] = swiss::MeanAyanamsha(NodeUt(at.fit.day, k, kAyanamshaNodes));
    }
    at.fit.ayanamsha = Coefficients(at.fit.ayanamsha);
    at.fit.hasAyanamsha = true;
  }
  const Value v = Evaluate(at.fit.ayanamsha, at.x);
  return {v.value, 2 * v.rate};
}

namespace {

const NutationFit& NutationOf(Located& at) {
  if (!at.fit.hasNutation) {
    double obliquity = 0;
    for (std::size_t k = 0; k < kNutationNodes; ++k) {
      const swiss::Nutation n = swiss::NutationAt(NodeUt(at.fit.day, k, kNutationNodes));
      at.fit.nutation.longitude[k] = n.longitude;
      obliquity += n.trueObliquity / kNutationNodes;
    }
    at.fit.nutation.longitude = Coefficients(at.fit.nutation.longitude);
    at.fit.nutation.trueObliquity = obliquity;
    at.fit.nutation.siderealTime =
        swiss::SiderealTimeDegrees(static_cast<double>(at.fit.day), obliquity, Evaluate(at.fit.nutation.longitude, 0.0).value);
    at.fit.hasNutation = true;
  }
  return at.fit.nutation;
}

}  // namespace

double NutationInLongitudeAt(double jdUt) {
  Located at = Locate(jdUt);
  return Evaluate(NutationOf(at).longitude, at.x).value;
}

FittedEquatorial EquatorialAt(Body body, double jdUt) {
  const FittedBody b = BodyAt(body, jdUt);
  Located at = Locate(jdUt);
  const NutationFit& nutation = NutationOf(at);
  const double e = nutation.trueObliquity * kDegree;
  const double l = (b.longitude + Evaluate(nutation.longitude, at.x).value) * kDegree, beta = b.latitude * kDegree;
  const double ra = std::atan2(std::sin(l) * std::cos(e) - std::tan(beta) * std::sin(e), std::cos(l)) / kDegree;
  const double sinDeclination = std::sin(beta) * std::cos(e) + std::cos(beta) * std::sin(e) * std::sin(l);
  return {Normalised(ra), std::asin(sinDeclination) / kDegree, b.distanceAu};
}

double SiderealTimeAt(double jdUt) {
  Located at = Locate(jdUt);
  const NutationFit& nutation = NutationOf(at);
  // The equation of the equinoxes, the nutation in longitude along the true equator, follows the
  // nutation's own change within the day.
  const double equinoxes = (Evaluate(nutation.longitude, at.x).value - Evaluate(nutation.longitude, 0.0).value) *
                           std::cos(nutation.trueObliquity * kDegree);
  return Normalised(nutation.siderealTime + kSiderealRate * (jdUt - static_cast<double>(at.fit.day)) + equinoxes);
}

}  // namespace vedoria::fits

// SPDX-License-Identifier: GPL-3.0-or-later
#include "panchang/tithi.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "calendar/calendar.h"
#include "ephemeris/angles.h"
#include "ephemeris/moon.h"
#include "ephemeris/sun.h"
#include "panchang/names.h"

namespace vedoria {
namespace {

constexpr int kDaySeconds = 86400;
constexpr int kLastSecond = kDaySeconds - 1;  // 23:59:59, the last moment the search tests

// The mean growth of the elongation, degrees a second: a full circle each mean synodic month.
constexpr double kMeanElongationRate = 360 / (29.530588853 * 86400);

std::atomic<long*> momentCounter{nullptr};

// One moment at which the tithi is computed, for the test seam.
void CountMoment() {
  if (long* counter = momentCounter.load(std::memory_order_relaxed)) ++*counter;
}

// The Julian Day of a whole second of the date, universal time.
double MomentOfDay(const TypedDate& date, int second) {
  return TypedJulianDay(date, second / 3600, second / 60 % 60, second % 60);
}

// The tithi at one moment, and the elongation it came from (degrees, not reduced).
struct TithiSample {
  double tithi;
  double elongation;
};

TithiSample SampleOf(const TithiLongitudes& l) {
  return {TithiNumber(l.moonMean, l.sunMean, l.moonCorrection, l.sunCorrection),
          ((l.moonMean + l.moonCorrection) - l.sunMean) - l.sunCorrection};
}

// An angle brought into -180..180, for the growth of the elongation across a reduction of the
// mean longitudes.
double Centred(double degrees) { return degrees - 360 * std::nearbyint(degrees / 360); }

// Floor division and its remainder for a positive divisor, also for a negative dividend.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  const std::int64_t q = a / b;
  return (a % b != 0 && a < 0) ? q - 1 : q;
}

// The zone in whole seconds, halves to even. A shift that is not finite or lies beyond 1e15
// seconds (thirty million years) either way is no shift.
std::int64_t ZoneSeconds(double timeZone) {
  const double seconds = timeZone * 3600;
  if (!(std::abs(seconds) <= 1e15)) return 0;
  return static_cast<std::int64_t>(std::nearbyint(seconds));
}

}  // namespace

double TithiNumber(double moonMean, double sunMean, double moonCorrection, double sunCorrection) {
  const double elongation = ((moonMean + moonCorrection) - sunMean) - sunCorrection;  // degrees
  // Each tithi spans 12 degrees; 1 + floor(elongation / 12) counts from tithi 1 at conjunction.
  return FoldedIndex(std::floor(1 + elongation / 12), 30);
}

double TithiAt(double jd) {
  return TithiNumber(MeanLunarLongitude(jd), MeanSolarLongitude(jd), LunarLongitudeCorrection(jd),
                     SolarLongitudeCorrection(jd));
}

TithiLongitudes TithiLongitudesAt(double jd) {
  return {MeanLunarLongitude(jd), MeanSolarLongitude(jd), LunarLongitudeCorrection(jd),
          SolarLongitudeCorrection(jd)};
}

TithiEnd TithiEndScan(const TypedDate& date) {
  TithiEnd end;
  auto tithiAt = [&](int hour, int minute, int second) {
    CountMoment();
    return TithiAt(MomentOfDay(date, hour * 3600 + minute * 60 + second));
  };
  const double t0 = tithiAt(0, 0, 0);
  int h = 1;
  while (h < 24 && tithiAt(h, 0, 0) == t0) ++h;
  const int hour = h - 1;
  int m = 1;
  while (m < 60 && tithiAt(hour, m, 0) == t0) ++m;
  const int minute = m - 1;
  int s = 1;
  while (s < 60 && tithiAt(hour, minute, s) == t0) ++s;
  const int second = s - 1;
  end.lastSecond = hour * 3600 + minute * 60 + second;
  end.ends = h < 24 || m < 60 || s < 60;  // some pass stopped at a changed tithi
  return end;
}

namespace {

// A moment of the search: seconds after 0:00 and the growth of the elongation since then, degrees.
struct GrowthSample {
  double second;
  double growth;
};

// The second at which the growth reaches toGo, predicted from the last samples: through three by
// inverse quadratic interpolation, through two by a secant, from one at the mean rate. Nothing
// when the samples cannot say (equal growths, a rate that is not positive).
std::optional<double> PredictedSecond(const std::vector<GrowthSample>& samples, double toGo) {
  const std::size_t n = samples.size();
  if (n >= 3) {
    const GrowthSample& a = samples[n - 3];
    const GrowthSample& b = samples[n - 2];
    const GrowthSample& c = samples[n - 1];
    const double t = a.second * ((toGo - b.growth) * (toGo - c.growth)) / ((a.growth - b.growth) * (a.growth - c.growth)) +
                     b.second * ((toGo - a.growth) * (toGo - c.growth)) / ((b.growth - a.growth) * (b.growth - c.growth)) +
                     c.second * ((toGo - a.growth) * (toGo - b.growth)) / ((c.growth - a.growth) * (c.growth - b.growth));
    if (std::isfinite(t)) return t;
  }
  if (n >= 2) {
    const GrowthSample& b = samples[n - 2];
    const GrowthSample& c = samples[n - 1];
    const double rate = (c.growth - b.growth) / (c.second - b.second);
    if (rate > 0 && std::isfinite(rate)) return c.second + (toGo - c.growth) / rate;
  }
  const GrowthSample& c = samples.back();
  return c.second + (toGo - c.growth) / kMeanElongationRate;
}

// The second of the day at which the growth of the elongation since 0:00 reaches toGo, on the
// polynomial through its values at the six midnights (days -2 .. 3): secant steps from the day's
// two ends, the polynomial being all but straight there. Nothing when it does not settle.
std::optional<double> MidnightGuide(const std::array<double, 6>& growth, double toGo) {
  auto polynomial = [&](double x) {  // Lagrange form, x in days after 0:00
    double sum = 0;
    for (std::size_t i = 0; i < growth.size(); ++i) {
      double weight = 1;
      for (std::size_t j = 0; j < growth.size(); ++j) {
        if (j != i) weight *= (x - (static_cast<double>(j) - 2)) / (static_cast<double>(i) - static_cast<double>(j));
      }
      sum += growth[i] * weight;
    }
    return sum - toGo;
  };
  double x0 = 0, f0 = polynomial(0);
  double x1 = 1, f1 = polynomial(1);
  for (int step = 0; step < 6 && f1 != f0; ++step) {
    const double x2 = x1 - f1 * (x1 - x0) / (f1 - f0);
    x0 = x1;
    f0 = f1;
    x1 = x2;
    f1 = polynomial(x1);
  }
  if (!std::isfinite(x1) || x1 < -1 || x1 > 2) return std::nullopt;
  return x1 * kDaySeconds;
}

// The mean growth of the sun's longitude, degrees a day: a full circle each tropical year.
constexpr double kMeanSolarRate = 360 / 365.2422;

// The second of the day at which the growth of the elongation since 0:00 reaches toGo, by Newton
// steps on the elongation whose lunar series is summed by angle addition: it differs from the
// exact one by rounding alone, so the crossing it gives is almost always that of the exact
// series to well within a second. Nothing when it does not come out inside the day and its
// neighbours.
std::optional<double> EstimatedCrossing(double jd0, double startElongation, double toGo) {
  auto step = [&](double second) {
    const double jd = jd0 + second / kDaySeconds;
    const CorrectionEstimate moon = EstimatedLunarLongitudeCorrection(jd);
    const double elongation = ((MeanLunarLongitude(jd) + moon.degrees) - MeanSolarLongitude(jd)) - SolarLongitudeCorrection(jd);
    const double growth = Centred(elongation - startElongation);
    const double rate = (moon.meanLongitudeRate + moon.rate - kMeanSolarRate) / kDaySeconds;  // degrees a second
    return second + (toGo - growth) / rate;
  };
  // A step of dx leaves about 2e-7 * dx * dx seconds (the rate changes by under 3% a day): after
  // one under 50 s the crossing is known to a thousandth of a second.
  constexpr double kSettledStep = 50;
  double second = 0;
  for (int n = 0; n < 6; ++n) {
    const double next = step(second);
    const bool settled = std::abs(next - second) < kSettledStep;
    second = next;
    if (settled) break;
  }
  if (!std::isfinite(second) || second < -kDaySeconds || second > 2 * kDaySeconds) return std::nullopt;
  return second;
}

}  // namespace

// The elongation only grows (10 to 15 degrees a day), so the tested seconds still in the tithi
// of 0:00 are exactly those before the first changed second f, and the scan's answer is f - 1.
// That has been checked on dates from the year -20000 to 62000; far beyond, the polynomial
// terms of the mean elements run away, so more than 10000 years from J2000 the scan answers.
// f is bracketed by lo (still in the tithi) and hi (changed, or 86400 when untested); each step
// tests the second just past the crossing that the last samples predict, and a crossing
// predicted well is settled by its two neighbours. The midnights around the date, when the
// caller holds them, guide the first step, and the next midnight is one more sample; the answer
// only ever comes from tested seconds. After a few steps that do not settle it the bracket is
// halved instead, so the search always ends.
TithiEnd TithiEndSearch(const TypedDate& date, const TithiLongitudes& atMidnight, const MidnightLongitudes* midnights) {
  constexpr double kSteadyCenturies = 100;
  if (!(std::abs(DynamicTime(MomentOfDay(date, 0))) <= kSteadyCenturies)) {
    return TithiEndScan(date);
  }
  TithiEnd end;
  auto sampleAt = [&](int second) {
    CountMoment();
    return SampleOf(TithiLongitudesAt(MomentOfDay(date, second)));
  };
  CountMoment();  // 0:00, whose longitudes the caller computed
  const TithiSample start = SampleOf(atMidnight);
  // The tithi t0 ends where the elongation reaches 12 * t0 degrees (mod 360): 0..12 ahead.
  const double toGo = Reducer(12 * start.tithi - start.elongation);

  std::vector<GrowthSample> samples = {{0, 0}};
  samples.reserve(12);
  std::optional<double> guide;
  if (midnights) {
    std::array<double, 6> growth{};  // degrees since 0:00 of the date, at days -2 .. 3
    for (std::size_t i = 0; i < growth.size(); ++i) {
      growth[i] = Centred(SampleOf((*midnights)[i]).elongation - start.elongation);
    }
    samples.push_back({kDaySeconds, growth[kMidnightOfTheDate + 1]});
    guide = MidnightGuide(growth, toGo);
  } else {
    guide = EstimatedCrossing(MomentOfDay(date, 0), start.elongation, toGo);
  }
  int lo = 0;
  int hi = kDaySeconds;
  constexpr int kPredictedSteps = 8;
  for (int step = 0; hi - lo > 1; ++step) {
    double predicted = lo + (hi - lo) / 2;  // bisection, the fallback
    if (step < kPredictedSteps) {
      const std::optional<double> second = step == 0 && guide ? guide : PredictedSecond(samples, toGo);
      if (second && std::isfinite(std::ceil(*second))) predicted = std::ceil(*second);
    }
    const int second = static_cast<int>(std::clamp(predicted, lo + 1.0, hi - 1.0));
    const TithiSample sample = sampleAt(second);
    if (sample.tithi == start.tithi) {
      lo = second;
    } else {
      hi = second;
    }
    samples.push_back({static_cast<double>(second), Centred(sample.elongation - start.elongation)});
  }
  end.lastSecond = lo;
  end.ends = hi <= kLastSecond;
  return end;
}

void SetTithiMomentCounter(long* counter) { momentCounter.store(counter, std::memory_order_relaxed); }

std::string TithiEndText(const TithiEnd& end, double timeZone) {
  if (!end.ends) return std::string(AhoratraWord);
  const std::int64_t total = end.lastSecond + ZoneSeconds(timeZone);
  std::int64_t hh = FloorDiv(total, 3600);
  const std::int64_t rest = total - hh * 3600;
  const std::int64_t mm = FloorDiv(rest, 60);
  const std::int64_t ss = rest - mm * 60;
  // One wrap each way: the evening before for a negative hour; 24 stays 24.
  if (hh < 0) hh += 24;
  if (hh > 24) hh -= 24;
  return std::to_string(hh) + "H" + std::to_string(mm) + "H" + std::to_string(ss);
}

}  // namespace vedoria

// SPDX-License-Identifier: GPL-3.0-or-later
// The moments a steadily growing angle reaches a mark.
//
// Every angle here grows at all times (the elongation by 10.7 to 14.5 degrees a day, the moon by
// 11.7 to 15.4, the yoga sum by 12.7 to 16.4, the sun by 0.95 to 1.02), so each mark is crossed
// once per turn and Newton's method on the angle, with the speed the library returns beside it,
// converges from any prediction a fraction of a turn away. The search predicts the crossing from
// the speed at a known instant and then takes Newton steps, on the fits of the sun and the moon
// over each day (fits.h), which cost the library nothing once the day is sampled. It stops after a step shorter than
// kLastStepDays: the error left after a Newton step of length d is about d * d * |a / 2v| (a the
// angle's acceleration, v its speed), at most 0.05 d * d a day for the moon, so a last step under
// 0.0002 day leaves less than a millisecond. A crossing costs two evaluations on most days.

#include <algorithm>
#include <cmath>

#include "sky/fits.h"
#include "sky/sky.h"

namespace vedoria {
namespace {

constexpr double kLastStepDays = 2e-4;  // 17 s
constexpr int kMaxSteps = 12;

// An angle difference brought into -180..180.
double Centred(double degrees) { return degrees - 360 * std::nearbyint(degrees / 360); }

struct AngleSample {
  double degrees;  // 0..360
  double speed;    // degrees a day, always positive
};

// From the fits of the sun and the moon, of the mean equinox of date: the rate is the
// polynomials' own. The nutation cancels in the elongation; the sidereal angles are the
// longitudes less the ayanamsha without nutation.
AngleSample SampleOf(SkyAngle angle, double jdUt) {
  switch (angle) {
    case SkyAngle::Elongation: {
      const fits::FittedBody sun = fits::BodyAt(Body::Sun, jdUt);
      const fits::FittedBody moon = fits::BodyAt(Body::Moon, jdUt);
      return {Normalised(moon.longitude - sun.longitude), moon.longitudeSpeed - sun.longitudeSpeed};
    }
    case SkyAngle::MoonSidereal: {
      const fits::FittedBody moon = fits::BodyAt(Body::Moon, jdUt);
      const fits::FittedAngle ayanamsha = fits::MeanAyanamshaAt(jdUt);
      return {Normalised(moon.longitude - ayanamsha.degrees), moon.longitudeSpeed - ayanamsha.speed};
    }
    case SkyAngle::YogaSum: {
      const fits::FittedBody sun = fits::BodyAt(Body::Sun, jdUt);
      const fits::FittedBody moon = fits::BodyAt(Body::Moon, jdUt);
      const fits::FittedAngle ayanamsha = fits::MeanAyanamshaAt(jdUt);
      return {Normalised(sun.longitude + moon.longitude - 2 * ayanamsha.degrees),
              sun.longitudeSpeed + moon.longitudeSpeed - 2 * ayanamsha.speed};
    }
    case SkyAngle::SunSidereal: {
      const fits::FittedBody sun = fits::BodyAt(Body::Sun, jdUt);
      const fits::FittedAngle ayanamsha = fits::MeanAyanamshaAt(jdUt);
      return {Normalised(sun.longitude - ayanamsha.degrees), sun.longitudeSpeed - ayanamsha.speed};
    }
  }
  return {0, 1};
}

struct Crossing {
  double jdUt;
  double speed;  // of the angle near the crossing
};

// Newton's method from the predicted instant to the one at which the angle equals mark.
Crossing Refined(SkyAngle angle, double markDegrees, double predictedUt) {
  double t = predictedUt;
  double speed = 1;
  for (int i = 0; i < kMaxSteps; ++i) {
    const AngleSample s = SampleOf(angle, t);
    speed = s.speed;
    const double step = Centred(markDegrees - s.degrees) / s.speed;  // days
    t += step;
    if (std::abs(step) < kLastStepDays) break;
  }
  return {t, speed};
}

double Mark(double stepDegrees, double index) { return Normalised(index * stepDegrees); }

}  // namespace

double AngleAt(SkyAngle angle, double jdUt) { return SampleOf(angle, jdUt).degrees; }

double NextCrossing(SkyAngle angle, double stepDegrees, double jdUt) {
  const AngleSample s = SampleOf(angle, jdUt);
  double index = std::floor(s.degrees / stepDegrees) + 1;
  Crossing c = Refined(angle, Mark(stepDegrees, index), jdUt + (index * stepDegrees - s.degrees) / s.speed);
  if (c.jdUt <= jdUt) {  // jdUt lay on the mark itself, within the search's precision
    index += 1;
    c = Refined(angle, Mark(stepDegrees, index), c.jdUt + stepDegrees / c.speed);
  }
  return c.jdUt;
}

double PreviousCrossing(SkyAngle angle, double stepDegrees, double jdUt) {
  const AngleSample s = SampleOf(angle, jdUt);
  const double index = std::floor(s.degrees / stepDegrees);
  const double behind = s.degrees - index * stepDegrees;  // degrees, 0..step
  if (behind == 0) return jdUt;
  const Crossing c = Refined(angle, Mark(stepDegrees, index), jdUt - behind / s.speed);
  return std::min(c.jdUt, jdUt);
}

std::vector<double> CrossingsBetween(SkyAngle angle, double stepDegrees, double fromUt, double toUt) {
  std::vector<double> crossings;
  const AngleSample s = SampleOf(angle, fromUt);
  double index = std::floor(s.degrees / stepDegrees) + 1;
  double known = fromUt;  // an instant whose angle and speed are known
  double predicted = fromUt + (index * stepDegrees - s.degrees) / s.speed;
  for (;;) {
    // A prediction from the speed misses by far less than a tenth of the time it looks ahead
    // (plus half an hour for the moon's changing speed); beyond that margin, no crossing is near.
    if (predicted - toUt > 0.02 + 0.1 * (predicted - known)) break;
    const Crossing c = Refined(angle, Mark(stepDegrees, index), predicted);
    if (c.jdUt >= toUt) break;
    if (c.jdUt >= fromUt) crossings.push_back(c.jdUt);
    index += 1;
    known = c.jdUt;
    predicted = c.jdUt + stepDegrees / c.speed;
  }
  return crossings;
}

}  // namespace vedoria

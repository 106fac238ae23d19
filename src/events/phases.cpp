// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/phases.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "calendar/calendar.h"
#include "ephemeris/angles.h"
#include "ephemeris/sun.h"

namespace vedoria {
namespace {

double Sine(double degrees) { return std::sin(degrees * DegToRad); }
double Cosine(double degrees) { return std::cos(degrees * DegToRad); }

// One planetary correction: coefficient (days) * sin(base + rate * k + square * T * T), degrees.
struct PlanetaryTerm {
  double base;
  double rate;
  double square;
  double coefficient;
};

// Meeus, Astronomical Algorithms, 2nd ed., ch. 49: the fourteen additional corrections, which
// apply to all four phases. Their arguments are not reduced.
constexpr std::array<PlanetaryTerm, 14> kPlanetaryTerms = {{
    {299.77, 0.107408, -0.009173, 0.000325},
    {251.88, 0.016321, 0, 0.000165},
    {251.83, 26.651886, 0, 0.000164},
    {349.42, 36.412478, 0, 0.000126},
    {84.66, 18.206239, 0, 0.000110},
    {141.74, 53.303771, 0, 0.000062},
    {207.14, 2.453732, 0, 0.000060},
    {154.84, 7.306860, 0, 0.000056},
    {34.52, 27.261239, 0, 0.000047},
    {207.19, 0.121824, 0, 0.000042},
    {291.34, 1.844379, 0, 0.000040},
    {161.72, 24.198154, 0, 0.000037},
    {239.56, 25.513099, 0, 0.000035},
    {331.55, 3.592518, 0, 0.000023},
}};

// The argument of a periodic term as multiples of M', M, F and Omega, summed in that order (the
// order in which the published arguments write them), with the power of E on its coefficient.
struct PhaseArgument {
  int lunarAnomaly;  // M'
  int solarAnomaly;  // M
  int latitude;      // F
  int node;          // Omega
  int ePower;        // 0, 1 or 2
};

double ArgumentDegrees(const PhaseArgument& a, double m, double mPrime, double f, double omega) {
  return a.lunarAnomaly * mPrime + a.solarAnomaly * m + a.latitude * f + a.node * omega;
}

// E to the power of a term, E * E formed first for the terms with 2M.
double EccentricityFactor(int power, double e) {
  if (power == 2) return e * e;
  if (power == 1) return e;
  return 1;
}

// New and full moons share their arguments and E powers; each has its own coefficient.
struct SyzygyTerm {
  PhaseArgument argument;
  double newMoon;
  double fullMoon;
};

constexpr std::array<SyzygyTerm, 25> kSyzygyTerms = {{
    {{1, 0, 0, 0, 0}, -0.40720, -0.40614},
    {{0, 1, 0, 0, 1}, 0.17241, 0.17302},
    {{2, 0, 0, 0, 0}, 0.01608, 0.01614},
    {{0, 0, 2, 0, 0}, 0.01039, 0.01043},
    {{1, -1, 0, 0, 1}, 0.00739, 0.00734},
    {{1, 1, 0, 0, 1}, -0.00514, -0.00515},
    {{0, 2, 0, 0, 2}, 0.00208, 0.00209},
    {{1, 0, -2, 0, 0}, -0.00111, -0.00111},
    {{1, 0, 2, 0, 0}, -0.00057, -0.00057},
    {{2, 1, 0, 0, 1}, 0.00056, 0.00056},
    {{3, 0, 0, 0, 0}, -0.00042, -0.00042},
    {{0, 1, 2, 0, 1}, 0.00042, 0.00042},
    {{0, 1, -2, 0, 1}, 0.00038, 0.00038},
    {{2, -1, 0, 0, 1}, -0.00024, -0.00024},
    {{0, 0, 0, 1, 0}, -0.00017, -0.00017},
    {{1, 2, 0, 0, 0}, -0.00007, -0.00007},
    {{2, 0, -2, 0, 0}, 0.00004, 0.00004},
    {{0, 3, 0, 0, 0}, 0.00004, 0.00004},
    {{1, 1, -2, 0, 0}, 0.00003, 0.00003},
    {{2, 0, 2, 0, 0}, 0.00003, 0.00003},
    {{1, 1, 2, 0, 0}, -0.00003, -0.00003},
    {{1, -1, 2, 0, 0}, 0.00003, 0.00003},
    {{1, -1, -2, 0, 0}, -0.00002, -0.00002},
    {{3, 1, 0, 0, 0}, -0.00002, -0.00002},
    {{4, 0, 0, 0, 0}, 0.00002, 0.00002},
}};

struct QuarterTerm {
  PhaseArgument argument;
  double coefficient;
};

// Shared by the first and the last quarter; W is added or subtracted separately.
constexpr std::array<QuarterTerm, 25> kQuarterTerms = {{
    {{1, 0, 0, 0, 0}, -0.62801},
    {{0, 1, 0, 0, 1}, 0.17172},
    {{1, 1, 0, 0, 1}, -0.01183},
    {{2, 0, 0, 0, 0}, 0.00862},
    {{0, 0, 2, 0, 0}, 0.00804},
    {{1, -1, 0, 0, 1}, 0.00454},
    {{0, 2, 0, 0, 2}, 0.00204},
    {{1, 0, -2, 0, 0}, -0.00180},
    {{1, 0, 2, 0, 0}, -0.00070},
    {{3, 0, 0, 0, 0}, -0.00040},
    {{2, -1, 0, 0, 1}, -0.00034},
    {{0, 1, 2, 0, 1}, 0.00032},
    {{0, 1, -2, 0, 1}, 0.00032},
    {{1, 2, 0, 0, 2}, -0.00028},
    {{2, 1, 0, 0, 1}, 0.00027},
    {{0, 0, 0, 1, 0}, -0.00017},
    {{1, -1, -2, 0, 0}, -0.00005},
    {{2, 0, 2, 0, 0}, 0.00004},
    {{1, 1, 2, 0, 0}, -0.00004},
    {{1, -2, 0, 0, 0}, 0.00004},
    {{1, 1, -2, 0, 0}, 0.00003},
    {{0, 3, 0, 0, 0}, 0.00003},
    {{2, 0, -2, 0, 0}, 0.00002},
    {{1, -1, 2, 0, 0}, 0.00002},
    {{3, 1, 0, 0, 0}, -0.00002},
}};

// The JDE plus coefficient * E^power * sin(argument) of each row, one row at a time in table
// order; `coefficient` picks the column of a row.
template <typename Row, std::size_t N, typename Column>
double AddPeriodicTerms(const std::array<Row, N>& rows, Column coefficient, double jde, double e,
                        double m, double mPrime, double f, double omega) {
  for (const Row& row : rows) {
    const double factor = EccentricityFactor(row.argument.ePower, e);
    jde = jde + coefficient(row) * factor * Sine(ArgumentDegrees(row.argument, m, mPrime, f, omega));
  }
  return jde;
}

}  // namespace

double MeanPhaseJDE(double k, double t) {
  return kLunationZeroJde + kMeanLunation * k + 0.00015437 * (t * t) - 0.000000150 * (t * t * t) +
         0.00000000073 * (t * t * t * t);
}

double PlanetaryPhaseJDE(double k, double t) {
  double jde = MeanPhaseJDE(k, t);
  for (const PlanetaryTerm& term : kPlanetaryTerms) {
    jde = jde + term.coefficient * Sine(term.base + term.rate * k + term.square * (t * t));
  }
  return jde;
}

double PhaseSolarAnomaly(double k, double t) {
  return Reducer(2.5534 + 29.10535670 * k - 0.0000014 * (t * t) - 0.00000011 * (t * t * t));
}

double PhaseLunarAnomaly(double k, double t) {
  return Reducer(201.5643 + 385.81693528 * k + 0.0107582 * (t * t) + 0.00001238 * (t * t * t) -
                 0.000000058 * (t * t * t * t));
}

double PhaseLatitudeArgument(double k, double t) {
  return Reducer(160.7108 + 390.67050284 * k - 0.0016118 * (t * t) - 0.00000227 * (t * t * t) +
                 0.000000011 * (t * t * t * t));
}

double PhaseNodeLongitude(double k, double t) {
  return Reducer(124.7746 - 1.56375588 * k + 0.0020672 * (t * t) + 0.00000215 * (t * t * t));
}

double PhaseEccentricity(double /*k*/, double t) { return EccentricityOfCenturies(t); }

namespace {

// The periodic terms (days) that correct the mean instant of a new, a full and a quarter moon
// (Meeus, Astronomical Algorithms, 2nd ed., ch. 49).
double NewMoonCorrection(double jde, double e, double m, double mPrime, double f, double omega) {
  return AddPeriodicTerms(kSyzygyTerms, [](const SyzygyTerm& row) { return row.newMoon; }, jde, e,
                          m, mPrime, f, omega);
}

double FullMoonCorrection(double jde, double e, double m, double mPrime, double f, double omega) {
  return AddPeriodicTerms(kSyzygyTerms, [](const SyzygyTerm& row) { return row.fullMoon; }, jde,
                          e, m, mPrime, f, omega);
}

double QuarterMoonCorrection(double jde, double e, double m, double mPrime, double f,
                             double omega) {
  return AddPeriodicTerms(kQuarterTerms, [](const QuarterTerm& row) { return row.coefficient; },
                          jde, e, m, mPrime, f, omega);
}

}  // namespace

double QuarterPhaseW(double e, double m, double mPrime, double f) {
  return 0.00306 - 0.00038 * e * Cosine(m) + 0.00026 * Cosine(mPrime) -
         0.00002 * Cosine(mPrime - m) + 0.00002 * Cosine(mPrime + m) + 0.00002 * Cosine(2 * f);
}

double PhaseInstant(int code, double lunation) {
  const double k = lunation + code * 0.25;
  const double t = k / 1236.85;  // Julian centuries from J2000.0
  const double m = PhaseSolarAnomaly(k, t);
  const double mPrime = PhaseLunarAnomaly(k, t);
  const double e = PhaseEccentricity(k, t);
  const double f = PhaseLatitudeArgument(k, t);
  const double omega = PhaseNodeLongitude(k, t);
  const double jde = PlanetaryPhaseJDE(k, t);
  const double w = QuarterPhaseW(e, m, mPrime, f);
  switch (code) {
    case 0:
      return NewMoonCorrection(jde, e, m, mPrime, f, omega);
    case 1:
      return QuarterMoonCorrection(jde, e, m, mPrime, f, omega) + w;
    case 2:
      return FullMoonCorrection(jde, e, m, mPrime, f, omega);
    case 3:
      return QuarterMoonCorrection(jde, e, m, mPrime, f, omega) - w;
    default:  // no periodic terms: the mean phase with the planetary corrections
      return jde;
  }
}

double LunationOfMonth(const TypedDate& date) {
  const double halfMonth = DaysOfMonth(date.month - 1, date.year) / 2.0;  // 14..15.5 days
  // The day of the year of the month's day 0 (its last day before it) and half the month on:
  // whole and half days, so that the sum is exact.
  const double dayOfYear = DayOfYear(WholeYearDate({date.year, date.month, 0})) + halfMonth;
  const double middle = date.year + dayOfYear / 365.25;  // decimal year of the middle of the month
  return std::floor((middle - 2000) * 12.3685);
}

std::string MoonPhaseDate(int code, double lunation, double timeZone, bool daylightSaving) {
  return CalendarDate(PhaseInstant(code, lunation), timeZone, daylightSaving);
}

}  // namespace vedoria

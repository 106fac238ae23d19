// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Instants of the principal phases of the moon (Meeus, Astronomical Algorithms, 2nd ed., ch. 49),
// and the four phases of the lunation around the middle of a month.

#include <string>

#include "calendar/calendar.h"

namespace vedoria {

// The mean new moon of lunation 0 (JDE) and the mean synodic month (days) of the phase series.
inline constexpr double kLunationZeroJde = 2451550.09766;
inline constexpr double kMeanLunation = 29.530588861;

double MeanPhaseJDE(double k, double t);
double PlanetaryPhaseJDE(double k, double t);
double PhaseSolarAnomaly(double k, double t);
double PhaseLunarAnomaly(double k, double t);
double PhaseLatitudeArgument(double k, double t);
double PhaseNodeLongitude(double k, double t);
double PhaseEccentricity(double k, double t);

// The quarter correction W (days), added to the first quarter and subtracted from the last.
double QuarterPhaseW(double e, double m, double mPrime, double f);

// JDE of phase code 0 new, 1 first quarter, 2 full, 3 last quarter of lunation k.
double PhaseInstant(int code, double lunation);

// The lunation whose phases are shown for the month of a typed date (its day plays no part): the
// one reckoned from the decimal year of the month's middle, the typed year's fraction included.
double LunationOfMonth(const TypedDate& date);

// Date text of the phase in local time.
std::string MoonPhaseDate(int code, double lunation, double timeZone, bool daylightSaving);

}  // namespace vedoria

#pragma once
// The moon's longitude: mean longitude plus the 59 longitude terms and three additive terms of
// the abridged ELP-2000/82 theory (Meeus, Astronomical Algorithms, 2nd ed., ch. 47).
// The moon's longitude is MeanLunarLongitude(jd) + LunarLongitudeCorrection(jd), not reduced.

namespace vedoria {

double MeanLunarLongitude(double jd);        // L', degrees, 0..360
double MeanLunarElongation(double jd);       // D, degrees, 0..360
double MeanLunarAnomaly(double jd);          // M', degrees, 0..360
double LunarLatitudeArgument(double jd);     // F, degrees, 0..360
double LunarLongitudeCorrection(double jd);  // degrees, within about -8.1..+8.1
double Lunar_Synodic_Month(double jd);       // mean synodic month, days

}  // namespace vedoria

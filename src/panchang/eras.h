// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The eras of the mean reckoning from the Kali Yuga epoch: Shalivahan Shaka, Vikram Samvat and the
// 60-year samvatsara cycle (its rule, SamvatsaraNumber, is the calendar's).

#include <string>

namespace vedoria {

// Days since the Kali Yuga epoch, JD 588465.5.
double HinduDayCount(double jd);

// With factor 1, the ceiling of x; the test for a whole number is on x itself, not x * factor.
double AsymUp(double x, double factor);

// The mean lunisolar date of a moment: the year from the Kali Yuga epoch, the month and the day
// of the month (the mean tithi).
struct LuniSolarDate {
  double year = 0;  // a whole number
  int month = 1;    // 1 = Chaitra .. 12 = Phalguna
  int day = 1;      // 1..30
};

// The same date as a text, "year / month / day".
std::string HinduLuniSolarDate(double jd);

// The Shalivahan Shaka year: the lunisolar year less 3180.
double ShalivahanShake(double jd);

// Vikram_Samvat keeps its established name: the Vikram Samvat year at jd.
double Vikram_Samvat(double jd);

}  // namespace vedoria

// SPDX-License-Identifier: GPL-3.0-or-later
#include "panchang/eras.h"

#include <cmath>
#include <string>

#include "calendar/text.h"
#include "panchang/names.h"

namespace vedoria {
namespace {

// The mean reckoning from the Kali Yuga epoch, in days.
constexpr double kLunarMonth = 29.530581807581694;  // mean synodic month
constexpr double kSolarMonth = 30.43822337962963;   // one twelfth of the solar year
constexpr double kSolarYear = 365.25868055555554;   // mean sidereal solar year
constexpr double kLunarDay = 0.9843527269193898;    // mean tithi, a thirtieth of the lunar month

LuniSolarDate HinduLuniSolarDateOf(double jd) {
  const double c = HinduDayCount(jd);
  const double s = c + 0.25;
  const double n = kLunarMonth * std::floor(s / kLunarMonth);  // last mean new moon at or before s
  const double year = AsymUp((n + kSolarMonth) / kSolarYear, 1);
  // Solar months since the epoch, kept a double: a year far beyond any calendar would overflow a
  // 32-bit count, and its remainder by 12 is exact in doubles.
  const double k = AsymUp(n / kSolarMonth, 1);
  const int month = FoldedIndex(k, 12) + 1;  // 1 = Chaitra .. 12 = Phalguna
  const int day = FoldedIndex(std::floor(s / kLunarDay), 30) + 1;  // 1..30
  return {year, month, day};
}

}  // namespace

double HinduDayCount(double jd) { return (jd - 1721424.5) + 1132959; }

double AsymUp(double x, double factor) {
  const double a = std::floor(x * factor);
  if (x == a) return a / factor;
  return (a + 1) / factor;
}

std::string HinduLuniSolarDate(double jd) {
  const LuniSolarDate date = HinduLuniSolarDateOf(jd);
  return DecimalText(date.year) + " / " + DecimalText(date.month) + " / " + DecimalText(date.day);
}

double ShalivahanShake(double jd) { return HinduLuniSolarDateOf(jd).year - 3180; }

double Vikram_Samvat(double jd) {
  const int month = HinduLuniSolarDateOf(jd).month;
  double v = HinduDayCount(jd) / kSolarYear - 3044;
  // The Vikram year turns with Kartika: Chaitra to Ashvina early in a mean solar year still count
  // to the year before.
  if (month < 8 && v - std::floor(v) < 0.67) v = std::floor(v) - 1;
  return std::floor(v);
}

}  // namespace vedoria

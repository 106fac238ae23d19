// SPDX-License-Identifier: GPL-3.0-or-later
// The periods that follow the moon, over a stretch of days: bhadra within its Vishti karana,
// panchaka from 300 to 360 degrees of the moon whole, gand mool over both nakshatras of a
// junction whole; and the taras and places of chandrabala.
#include "almanac/anga_periods.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "almanac/almanac.h"
#include "almanac/names.h"
#include "places.h"
#include "sky/sky.h"

namespace vedoria {
namespace {

constexpr double kSecond = 1.0 / 86400;  // days

// The moon's sidereal longitude less the nearest multiple of `degrees`, in degrees.
double OffMark(double jdUt, double mark) {
  return std::remainder(AngleAt(SkyAngle::MoonSidereal, jdUt) - mark, 360.0);
}

// Two lunar months at Pune: every day that the moon's rashi puts in panchaka holds the whole of
// it; every gand mool runs from the junction's first nakshatra's start to its second's end; every
// bhadra's mukha and puchha lie within it, five and three of its thirty ghatis.
TEST(AngaPeriodsTest, WholeSpansOverTwoMonths) {
  int panchakas = 0, gandMools = 0, bhadras = 0;
  ForEachAlmanacDay({2025, 3, 1}, {2025, 4, 29}, fixtures::kPune, Zone::Fixed(5.5, false), [&](const AlmanacDay& day) {
    ASSERT_TRUE(day.periods);
    const DayPeriods& p = *day.periods;
    const bool inPanchaka = std::ranges::any_of(day.moonRashi, [](const AngaEntry& r) { return r.index >= 11; });
    ASSERT_EQ(p.panchaka.has_value(), inPanchaka) << IsoDateText(day.date);
    if (p.panchaka) {
      ++panchakas;
      EXPECT_NEAR(OffMark(p.panchaka->start.jdUt + kSecond, 300), 0, 1e-3);
      EXPECT_NEAR(OffMark(p.panchaka->end.jdUt - kSecond, 0), 0, 1e-3);
      EXPECT_LT(p.panchaka->start.jdUt, day.dayEnd.jdUt);
      EXPECT_GT(p.panchaka->end.jdUt, day.dayStart.jdUt);
    }
    for (const Span& span : p.gandMool) {
      ++gandMools;
      const double moonAtStart = AngleAt(SkyAngle::MoonSidereal, span.start.jdUt + kSecond);
      const double junction = std::round(moonAtStart / 120) * 120;  // 0, 120 or 240 (360)
      EXPECT_NEAR(OffMark(span.start.jdUt + kSecond, junction - 360.0 / 27), 0, 1e-3) << IsoDateText(day.date);
      EXPECT_NEAR(OffMark(span.end.jdUt - kSecond, junction + 360.0 / 27), 0, 1e-3) << IsoDateText(day.date);
    }
    for (const Bhadra& b : p.bhadra) {
      ++bhadras;
      const double ghati = (b.span.end.jdUt - b.span.start.jdUt) / 30;
      EXPECT_GE(b.mukha.start.jdUt, b.span.start.jdUt - kSecond);
      EXPECT_LE(b.mukha.end.jdUt, b.span.end.jdUt + kSecond);
      EXPECT_NEAR(b.mukha.end.jdUt - b.mukha.start.jdUt, 5 * ghati, kSecond);
      EXPECT_GE(b.puchha.start.jdUt, b.span.start.jdUt - kSecond);
      EXPECT_LE(b.puchha.end.jdUt, b.span.end.jdUt + kSecond);
      EXPECT_NEAR(b.puchha.end.jdUt - b.puchha.start.jdUt, 3 * ghati, kSecond);
      const int karanaName = std::ranges::find_if(day.karana, [&](const AngaEntry& k) {
                               return k.start.jdUt == b.span.start.jdUt;
                             })->index;
      EXPECT_EQ(KaranaName(karanaName, Language::English), "Viṣṭi");
    }
  });
  // Two lunar months hold two panchakas (each seen on five or six days), six gand mools and eight
  // bhadras, most of them seen on two days.
  EXPECT_GE(panchakas, 8);
  EXPECT_GE(gandMools, 6);
  EXPECT_GE(bhadras, 8);
}

// Taras counted from the birth nakshatra in nines, and the places of chandrabala from the birth
// rashi, around the ends of both tables.
TEST(PersonalStrengthTest, TarasAndChandraPlaces) {
  struct TaraCase {
    int birth, nakshatra, tara;
    bool good;
  };
  for (const TaraCase c : {TaraCase{1, 1, 1, false}, TaraCase{1, 2, 2, true}, TaraCase{1, 3, 3, false},
                           TaraCase{1, 10, 1, false}, TaraCase{1, 27, 9, true}, TaraCase{27, 1, 2, true},
                           TaraCase{5, 11, 7, false}, TaraCase{20, 4, 3, false}, TaraCase{9, 16, 8, true}}) {
    EXPECT_EQ(TaraOf(c.birth, c.nakshatra), c.tara) << c.birth << " " << c.nakshatra;
    EXPECT_EQ(GoodTara(c.tara), c.good) << c.tara;
  }
  struct PlaceCase {
    int birth, rashi, place;
    bool good;
  };
  for (const PlaceCase c : {PlaceCase{1, 1, 1, true}, PlaceCase{1, 2, 2, false}, PlaceCase{1, 12, 12, false},
                            PlaceCase{12, 1, 2, false}, PlaceCase{12, 2, 3, true}, PlaceCase{5, 11, 7, true},
                            PlaceCase{10, 7, 10, true}, PlaceCase{4, 11, 8, false}}) {
    EXPECT_EQ(ChandraPlaceOf(c.birth, c.rashi), c.place) << c.birth << " " << c.rashi;
    EXPECT_EQ(GoodChandraPlace(c.place), c.good) << c.place;
  }
  EXPECT_EQ(TaraName(1, Language::English), "Janma");
  EXPECT_EQ(TaraName(9, Language::Hindi), "परम मित्र");
  EXPECT_EQ(TaraName(10, Language::English), "");
}

}  // namespace
}  // namespace vedoria

// SPDX-License-Identifier: GPL-3.0-or-later
// The lunar months of the almanac: amanta and purnimanta names with their adhik, nija and kshaya,
// as published for 2023 and 2026, through the kshaya years 1963-64 and 1982-83, and beside the
// calendar's own reckoning on every day of 1990 to 2040.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "almanac/almanac.h"
#include "panchang/maas.h"
#include "panchang/names.h"
#include "panchang/tithi.h"
#include "places.h"
#include "sky/sky.h"

namespace vedoria {
namespace {

using fixtures::kNewDelhi;
using fixtures::kPune;

enum Month { Chaitra = 1, Vaishakha, Jyeshtha, Ashadha, Shravana, Bhadrapada, Ashvina, Kartika, Margashirsha, Pausha, Magha, Phalguna };
enum Kind { Normal, Adhik, Nija };

struct NamedDay {
  int year, month, day;
  int lunarMonth;
  Kind kind;
};

Kind KindOf(const LunarMonth& month) { return month.adhik ? Adhik : month.nija ? Nija : Normal; }

AlmanacDay DayAt(const AlmanacPlace& place, int year, int month, int day) {
  return DayAlmanac({year, month, day}, place, Zone::Fixed(place.zoneHours, false));
}

void ExpectMonths(const AlmanacPlace& place, MonthSystem system, const std::vector<NamedDay>& days) {
  for (const NamedDay& d : days) {
    const AlmanacDay day = DayAt(place, d.year, d.month, d.day);
    const LunarMonth& month = system == MonthSystem::Amanta ? day.amanta : day.purnimanta;
    const std::string when = std::to_string(d.year) + "-" + std::to_string(d.month) + "-" + std::to_string(d.day);
    EXPECT_EQ(month.index, d.lunarMonth) << when;
    EXPECT_EQ(KindOf(month), d.kind) << when;
    EXPECT_FALSE(month.kshaya) << when;
  }
}

// Maharashtra reckons amanta. 2023: adhik Shravana from 18 July to 16 August (LatestLY, 29 June
// 2023), Shravana then from 17 August until the amavasya of 14-15 September (Loksatta; Gujarati
// Webdunia). 2026: adhik Jyeshtha from 17 May to 15 June (Patrika, 5 January 2026).
TEST(LunarMonthTest, AdhikMonthsAmanta) {
  ExpectMonths(kPune, MonthSystem::Amanta,
               {{2023, 7, 17, Ashadha, Normal},
                {2023, 7, 18, Shravana, Adhik},
                {2023, 8, 16, Shravana, Adhik},
                {2023, 8, 17, Shravana, Nija},
                {2023, 9, 13, Shravana, Nija},
                {2023, 9, 16, Bhadrapada, Normal},
                {2026, 5, 16, Vaishakha, Normal},
                {2026, 5, 17, Jyeshtha, Adhik},
                {2026, 6, 15, Jyeshtha, Adhik},
                {2026, 6, 16, Jyeshtha, Nija}});
}

// The north reckons purnimanta: a month ends at the full moon and is named after the amanta month
// it ends in, and the adhik month is the same lunation. 2023: Sawan from 4 July, the day after
// Guru Purnima, to 31 August, with the adhik month from 18 July to 16 August in it (News18,
// 3 July 2023; Webdunia; LatestLY). 2026: the first Jyeshtha from 2 May to 29 June, with the
// adhik month from 17 May to 15 June (Patrika, 5 January 2026, for Bhilwara; at New Delhi the
// full moon of 30 June comes a minute after sunrise, so that day is still Jyeshtha there).
TEST(LunarMonthTest, AdhikMonthsPurnimanta) {
  ExpectMonths(kNewDelhi, MonthSystem::Purnimanta,
               {{2023, 7, 3, Ashadha, Normal},
                {2023, 7, 4, Shravana, Nija},
                {2023, 7, 17, Shravana, Nija},
                {2023, 7, 18, Shravana, Adhik},
                {2023, 8, 16, Shravana, Adhik},
                {2023, 8, 17, Shravana, Nija},
                {2023, 8, 31, Shravana, Nija},
                {2023, 9, 1, Bhadrapada, Normal},
                {2026, 5, 1, Vaishakha, Normal},
                {2026, 5, 2, Jyeshtha, Nija},
                {2026, 5, 17, Jyeshtha, Adhik},
                {2026, 6, 15, Jyeshtha, Adhik},
                {2026, 6, 16, Jyeshtha, Nija},
                {2026, 6, 29, Jyeshtha, Nija},
                {2026, 7, 1, Ashadha, Normal}});
}

// Around Guru Purnima 2023 (3 July): on the purnima both systems name Ashadha; the day after,
// the amanta month is still Ashadha while the purnimanta month is already Shravana (News18,
// 3 July 2023: Sawan from 4 July in the north; Loksatta: Shravana from 18 July in Maharashtra).
TEST(LunarMonthTest, NamesAroundAPurnima) {
  const AlmanacDay purnima = DayAt(kNewDelhi, 2023, 7, 3);
  EXPECT_EQ(purnima.tithi.front().index, 15);
  EXPECT_EQ(purnima.paksha, 0);
  EXPECT_EQ(purnima.amanta.index, Ashadha);
  EXPECT_EQ(purnima.purnimanta.index, Ashadha);
  const AlmanacDay after = DayAt(kNewDelhi, 2023, 7, 4);
  EXPECT_EQ(after.paksha, 1);
  EXPECT_EQ(after.amanta.index, Ashadha);
  EXPECT_EQ(after.purnimanta.index, Shravana);
}

// One amanta month of each of these years holds two sankrantis: it takes the name of the first
// rashi the sun enters, the name of the second is lost, and an adhik month comes before it and
// another after it in the same year, both named as the calendar's own reckoning names them
// (adhik Kartika 1963 and Chaitra 1964; adhik Ashvina 1982 and Phalguna 1983).
TEST(LunarMonthTest, KshayaMonthsOf1963And1982) {
  struct Window {
    CivilDate from, to;
    int adhikBefore, kshaya, adhikAfter;
  };
  for (const Window& w : {Window{{1963, 3, 1}, {1964, 5, 31}, Kartika, Kartika, Chaitra},
                          Window{{1982, 3, 1}, {1983, 5, 31}, Ashvina, Pausha, Phalguna}}) {
    std::vector<LunarMonth> months;  // each lunation once, in order
    ForEachAlmanacDay(w.from, w.to, kPune, Zone::Fixed(5.5, false), [&](const AlmanacDay& day) {
      // The purnimanta adhik month is the amanta adhik lunation: it never takes the kshaya of
      // the month after it.
      EXPECT_FALSE(day.purnimanta.adhik && day.purnimanta.kshaya) << day.date.year << "-" << day.date.month;
      const LunarMonth& m = day.amanta;
      if (months.empty() || months.back().index != m.index || months.back().adhik != m.adhik || months.back().nija != m.nija) {
        months.push_back(m);
      }
    });
    std::vector<std::size_t> kshaya, adhik;
    for (std::size_t i = 0; i < months.size(); ++i) {
      if (months[i].kshaya) kshaya.push_back(i);
      if (months[i].adhik) adhik.push_back(i);
    }
    const int year = w.from.year;
    ASSERT_EQ(kshaya.size(), 1u) << year;
    ASSERT_EQ(adhik.size(), 2u) << year;
    const std::size_t k = kshaya.front();
    EXPECT_LT(adhik[0], k) << year;
    EXPECT_GT(adhik[1], k) << year;
    EXPECT_EQ(months[adhik[0]].index, w.adhikBefore) << year;
    EXPECT_EQ(months[k].index, w.kshaya) << year;
    EXPECT_EQ(months[adhik[1]].index, w.adhikAfter) << year;
    // The names run on in order, one lost at the kshaya month, one repeated after each adhik.
    for (std::size_t i = 1; i < months.size(); ++i) {
      const int step = months[i - 1].kshaya ? 2 : months[i - 1].adhik ? 0 : 1;
      EXPECT_EQ(months[i].index, (months[i - 1].index + step - 1) % 12 + 1) << year << " month " << i;
      EXPECT_EQ(months[i].nija, months[i - 1].adhik) << year << " month " << i;
    }
  }
}

// The calendar's own reckoning names the month at 0 h universal time from its own sun and moon;
// the almanac at sunrise from the ephemeris. They agree on every day of 1990 to 2040 at Pune
// except where the instant or the ephemeris decides: a new moon between 0 h UT and sunrise (the
// almanac is then in the next month), or a month bounded by a new moon within an hour of a
// sankranti (the two ephemerides may put the sun in different rashis), and the month after it,
// whose nija hangs on it.
TEST(LunarMonthTest, AmantaMonthAsTheCalendarsOwnReckoning) {
  constexpr double kHour = 1.0 / 24;
  // The new moons from before 1990 to after 2040, and whether a sankranti lies within an hour.
  struct NewMoonNearSankranti {
    double jdUt;
    bool near;
  };
  std::vector<NewMoonNearSankranti> moons;
  for (double t = PreviousCrossing(SkyAngle::Elongation, 360, JulianDay({1989, 11, 1}));
       t < JulianDay({2041, 3, 1}); t = NextCrossing(SkyAngle::Elongation, 360, t + 25)) {
    const bool near = t - PreviousCrossing(SkyAngle::SunSidereal, 30, t) < kHour ||
                      NextCrossing(SkyAngle::SunSidereal, 30, t) - t < kHour;
    moons.push_back({t, near});
  }
  int days = 0, compared = 0;
  // The days left out, as runs of consecutive days with their reason.
  struct Run {
    std::string from, to, reason;
  };
  std::vector<Run> excluded;
  int excludedDays = 0;
  double lastExcluded = 0;
  std::size_t m = 0;  // moons[m] <= sunrise < moons[m + 1]
  ForEachAlmanacDay({1990, 1, 1}, {2040, 12, 31}, kPune, Zone::Fixed(5.5, false), [&](const AlmanacDay& day) {
    ++days;
    const double jd0 = JulianDay(day.date);
    while (moons[m + 1].jdUt <= day.reference.jdUt) ++m;
    char date[16];
    std::snprintf(date, sizeof date, "%04d-%02d-%02d", day.date.year, day.date.month, day.date.day);
    const char* reason = moons[m].jdUt >= jd0 && moons[m].jdUt < day.reference.jdUt ? "a new moon between 0 h UT and sunrise"
                         : moons[m - 1].near || moons[m].near || moons[m + 1].near ? "a sankranti within an hour of a new moon"
                                                                                 : nullptr;
    if (reason) {
      if (!excluded.empty() && excluded.back().reason == reason && jd0 - lastExcluded == 1) {
        excluded.back().to = date;
      } else {
        excluded.push_back({date, date, reason});
      }
      lastExcluded = jd0;
      ++excludedDays;
      return;
    }
    ++compared;
    const Maas classic = MaasNumber(jd0, FoldedIndex(TithiAt(jd0), 30));
    const MaasKind kind = day.amanta.adhik ? MaasKind::Adhik : day.amanta.nija ? MaasKind::Nija : MaasKind::Normal;
    EXPECT_EQ(day.amanta.index, classic.month + 1) << date;
    EXPECT_EQ(kind, classic.kind) << date;
    EXPECT_FALSE(day.amanta.kshaya) << date;
  });
  std::printf("%d days, %d compared, %d near a boundary:\n", days, compared, excludedDays);
  for (const Run& run : excluded) {
    std::printf("  %s%s%s: %s\n", run.from.c_str(), run.to == run.from ? "" : " to ", run.to == run.from ? "" : run.to.c_str(),
                run.reason.c_str());
  }
  EXPECT_EQ(days, 18628);  // every date of the 51 years
}

}  // namespace
}  // namespace vedoria

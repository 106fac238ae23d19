// SPDX-License-Identifier: GPL-3.0-or-later
#include "panchang/maas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "calendar/calendar.h"
#include "events/phases.h"
#include "panchang/tithi.h"

namespace vedoria {
namespace {

enum Month { Chaitra, Vaishakha, Jyeshtha, Ashadha, Shravana, Bhadrapada, Phalguna = 11 };

// The lunar month of a date, from its 0:00 UT and the tithi of that moment.
Maas MaasOfDate(int year, int month, int day) {
  const double jd0 = JulianDay({year, month, day});
  return MaasNumber(jd0, TithiAt(jd0));
}

TEST(MaasTest, MonthsOf2026AsTheSkyHasThem) {
  struct Case {
    int month, day;  // of 2026
    int maas;
    MaasKind kind;
  };
  constexpr Case kCases[] = {
      {3, 19, Phalguna, MaasKind::Normal},   // amavasya ends Phalguna
      {3, 20, Chaitra, MaasKind::Normal},    // the sun in Mina at the new moon: Chaitra
      {5, 16, Vaishakha, MaasKind::Normal},  // amavasya, the 30th tithi of the month it ends
      {5, 17, Jyeshtha, MaasKind::Adhik},
      {5, 25, Jyeshtha, MaasKind::Adhik},
      {6, 15, Jyeshtha, MaasKind::Adhik},    // its amavasya
      {6, 16, Jyeshtha, MaasKind::Nija},
      {6, 25, Jyeshtha, MaasKind::Nija},
      {7, 25, Ashadha, MaasKind::Normal},
      {8, 25, Shravana, MaasKind::Normal},
  };
  for (const Case& c : kCases) {
    const Maas maas = MaasOfDate(2026, c.month, c.day);
    EXPECT_EQ(maas.month, c.maas) << c.month << "/" << c.day;
    EXPECT_EQ(maas.kind, c.kind) << c.month << "/" << c.day;
  }
}

// One lunation: the lunar month and kind of each day whose 0:00 UT lies inside it, from a quarter
// day after its new moon to a quarter day before the next (the tithi of the low-precision moon and
// the true new moons of the phase series may disagree by minutes right at the new moon).
struct Lunation {
  double newMoon;
  std::vector<double> days;  // 0:00 UT
  std::vector<Maas> maas;    // of each day
};

class MaasLunationTest : public ::testing::Test {
 protected:
  // Every lunation from 1990 to 2040.
  static void SetUpTestSuite() {
    lunations_ = new std::vector<Lunation>;
    const double first = std::ceil((JulianDay({1990, 1, 1}) - kLunationZeroJde) / kMeanLunation);
    for (double k = first; PhaseInstant(0, k + 1) < JulianDay({2041, 1, 1}); k += 1) {
      const double start = PhaseInstant(0, k);
      const double end = PhaseInstant(0, k + 1);
      Lunation lunation{start, {}, {}};
      for (double jd0 = std::floor(start + 0.25 - 0.5) + 1.5; jd0 < end - 0.25; jd0 += 1) {
        lunation.days.push_back(jd0);
        lunation.maas.push_back(MaasNumber(jd0, TithiAt(jd0)));
      }
      lunations_->push_back(lunation);
    }
  }
  static void TearDownTestSuite() {
    delete lunations_;
    lunations_ = nullptr;
  }
  static const Maas& MaasOf(std::size_t i) { return (*lunations_)[i].maas.front(); }
  static std::vector<Lunation>* lunations_;
};

std::vector<Lunation>* MaasLunationTest::lunations_ = nullptr;

// Amavasya belongs to the month it ends, pratipada to the one it begins.
TEST_F(MaasLunationTest, EveryDayOfALunationHasOneMonth) {
  for (const Lunation& lunation : *lunations_) {
    ASSERT_FALSE(lunation.maas.empty());
    for (std::size_t d = 0; d < lunation.days.size(); ++d) {
      const std::string when = CalendarDate(lunation.days[d], 0, false);
      EXPECT_EQ(lunation.maas[d].month, lunation.maas.front().month) << when;
      EXPECT_EQ(lunation.maas[d].kind, lunation.maas.front().kind) << when;
    }
  }
}

// A new moon the caller holds, of the lunation the month is named from, of either neighbour or of
// one further away, gives the month that the calculation alone gives.
TEST_F(MaasLunationTest, KnownNewMoonGivesTheSameMonth) {
  for (const Lunation& lunation : *lunations_) {
    const double k = std::nearbyint((lunation.newMoon - kLunationZeroJde) / kMeanLunation);
    for (std::size_t d = 0; d < lunation.days.size(); ++d) {
      const double jd0 = lunation.days[d];
      const double tithi = TithiAt(jd0);
      for (double offset = -2; offset <= 2; offset += 1) {
        const Maas known = MaasNumber(jd0, tithi, {k + offset, PhaseInstant(0, k + offset)});
        EXPECT_EQ(known.month, lunation.maas[d].month) << CalendarDate(jd0, 0, false) << " " << offset;
        EXPECT_EQ(known.kind, lunation.maas[d].kind) << CalendarDate(jd0, 0, false) << " " << offset;
      }
    }
  }
}

// After an adhik month comes the nija month of the same name; otherwise the names step by one.
TEST_F(MaasLunationTest, MonthsFollowInOrderWithNijaAfterAdhik) {
  for (std::size_t i = 1; i < lunations_->size(); ++i) {
    const Maas& before = MaasOf(i - 1);
    const Maas& now = MaasOf(i);
    const std::string when = CalendarDate((*lunations_)[i].newMoon, 5.5, false);
    if (before.kind == MaasKind::Adhik) {
      EXPECT_EQ(now.kind, MaasKind::Nija) << when;
      EXPECT_EQ(now.month, before.month) << when;
    } else {
      EXPECT_NE(now.kind, MaasKind::Nija) << when;
      EXPECT_EQ(now.month, (before.month + 1) % 12) << when;
    }
  }
}

// The sky has 19 adhik months from 1990 to 2040, among them Adhik Jyeshtha of 2026 and Adhik
// Shravana of 2023.
TEST_F(MaasLunationTest, AdhikMonthsOfFiftyYears) {
  std::vector<std::string> adhik;
  for (std::size_t i = 0; i < lunations_->size(); ++i) {
    if (MaasOf(i).kind != MaasKind::Adhik) continue;
    const CivilDateTime date = LocalDateTime((*lunations_)[i].newMoon, 5.5, false);
    adhik.push_back(std::to_string(static_cast<int>(date.year)) + " " + std::to_string(MaasOf(i).month));
  }
  EXPECT_EQ(adhik.size(), 19u);
  EXPECT_NE(std::find(adhik.begin(), adhik.end(), "2026 2"), adhik.end());
  EXPECT_NE(std::find(adhik.begin(), adhik.end(), "2023 4"), adhik.end());
  EXPECT_NE(std::find(adhik.begin(), adhik.end(), "2020 6"), adhik.end());
}

}  // namespace
}  // namespace vedoria

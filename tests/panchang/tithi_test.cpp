// SPDX-License-Identifier: GPL-3.0-or-later
#include "panchang/tithi.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "calendar/calendar.h"
#include "tithi_search.h"

namespace vedoria {
namespace {

struct ElongationCase {
  double moonMean, sunMean, moonCorrection, sunCorrection;
  double tithi;
};

TEST(TithiNumberTest, TwelveDegreeSteps) {
  constexpr ElongationCase cases[] = {
      {100, 10, 2, 1, 8},       // D = 91; swapping the sun's mean and the moon's correction gives 9
      {5, 350, 1, 0.5, 2},      // D = -344.5
      {10, 12, -1, 0, 0},       // D = -3: amavasya
      {355, 2, 4, 0, 0},        // D = 357: amavasya
      {358, 1, 5, -0.5, 1},     // D = 362.5
      {10, 10, 0, 0, 1},        // D = 0 opens tithi 1
      {190, 10, 0, 0, 16},      // D = 180 opens tithi 16
      {179.5, 10, 0, 0, 15},    // D = 169.5: purnima
      {20, 10, 0, 0, 1},        // D = 10
      {10, 22, 0, 0, 0},        // D = -12 exactly: still amavasya
  };
  for (const ElongationCase& c : cases) {
    EXPECT_EQ(TithiNumber(c.moonMean, c.sunMean, c.moonCorrection, c.sunCorrection), c.tithi)
        << c.moonMean << " " << c.sunMean << " " << c.moonCorrection << " " << c.sunCorrection;
  }
}

// Elongations beyond a turn either way still land on a tithi 0..29.
TEST(TithiNumberTest, FoldsAnyElongationIntoRange) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  const ElongationCase cases[] = {
      {0, 371, 0, 0, 0},                                       // 1 + floor(-30.9) = -30
      {400, 0, 0, 0, 4},                                       // 34
      {0, 1000, 0, 0, 7},                                      // -83
      {1e6, 0, 0, 0, 24},                                      // 83334
      {0, 1e300, 0, 0, 0},                                     // far beyond any table
      {inf, 0, 0, 0, 0},                                       // not finite
      {std::numeric_limits<double>::quiet_NaN(), 0, 0, 0, 0},  // not a number
  };
  for (const ElongationCase& c : cases) {
    const double t = TithiNumber(c.moonMean, c.sunMean, c.moonCorrection, c.sunCorrection);
    EXPECT_EQ(t, c.tithi) << c.moonMean << " " << c.sunMean;
    EXPECT_FALSE(std::signbit(t));
  }
}

TEST(TithiNumberTest, FullMoonMorningOf14January2006IsPurnima) {
  EXPECT_EQ(TithiAt(2453749.5), 15);
}

// A searched date: the last second of the tithi of 0:00 UT and the tithi that follows it.
struct EndCase {
  const char* what;
  double year;
  int month, day;
  int hour, minute, second;  // the last second still in the tithi of 0:00, universal time
  bool ends;
  double first;  // tithi at 0:00
  double next;   // tithi one second after the last (when it ends)
};

constexpr EndCase kEndCases[] = {
    {"purnima ends at full moon", 2006, 1, 14, 9, 50, 1, true, 15, 16},
    {"tithi 29 gives way to amavasya", 2000, 1, 5, 15, 42, 37, true, 29, 0},
    {"amavasya gives way to tithi 1", 2000, 1, 6, 18, 15, 40, true, 0, 1},
    {"a short tithi: two changes, the first counts", 2000, 1, 15, 0, 57, 21, true, 8, 9},
    {"a short tithi early in the day", 2000, 2, 17, 0, 28, 56, true, 12, 13},
    {"change at 13:00:00 exactly, to amavasya", 2017, 7, 22, 12, 59, 59, true, 29, 0},
    {"change at 1:00:00 exactly", 1925, 2, 13, 0, 59, 59, true, 19, 20},
    {"change at a full minute", 2000, 2, 1, 4, 10, 59, true, 26, 27},
    {"no change all day", 2000, 1, 9, 23, 59, 59, false, 3, 3},
};

using SearchFunction = TithiEnd (*)(const TypedDate&);

struct Search {
  const char* name;
  SearchFunction search;
};

constexpr Search kSearches[] = {{"scan", TithiEndScan}, {"fast", SearchFromMidnight}};

class TithiEndTest : public testing::Test {
 protected:
  static double TithiAtSecond(const EndCase& c, int second) {
    return TithiAt(TypedJulianDay({c.year, c.month, c.day}, 0, 0, second));
  }
};

// The fixture dates are what they claim to be, independently of either search.
TEST_F(TithiEndTest, DatesHoldTheirTithis) {
  for (const EndCase& c : kEndCases) {
    SCOPED_TRACE(c.what);
    const int last = c.hour * 3600 + c.minute * 60 + c.second;
    EXPECT_EQ(TithiAtSecond(c, 0), c.first);
    EXPECT_EQ(TithiAtSecond(c, last), c.first);
    if (c.ends) {
      EXPECT_EQ(TithiAtSecond(c, last + 1), c.next);
    }
  }
  // Two tithis begin on 15 January 2000: the tithi at its end is two past that of its start.
  EXPECT_EQ(TithiAtSecond(kEndCases[3], 86399), 10);
}

TEST_F(TithiEndTest, BothSearchesFindTheFirstChange) {
  for (const Search& s : kSearches) {
    for (const EndCase& c : kEndCases) {
      SCOPED_TRACE(std::string(s.name) + ": " + c.what);
      const TithiEnd end = s.search({c.year, c.month, c.day});
      EXPECT_EQ(end.lastSecond, c.hour * 3600 + c.minute * 60 + c.second);
      EXPECT_EQ(end.ends, c.ends);
    }
  }
}

struct TextCase {
  int hour, minute, second;
  double timeZone;
  const char* text;
};

TEST(TithiEndTextTest, LocalTimeOnWholeSeconds) {
  const TextCase cases[] = {
      {14, 23, 5, 5.5, "19H53H5"},
      {14, 23, 5, 0, "14H23H5"},    // hours and fractions in doubles would give 14H23H4
      {18, 45, 0, 5.5, "24H15H0"},  // 24 stays 24
      {23, 59, 59, 5.5, "5H29H59"},  // 29:29:59 wraps to the next morning
      {3, 7, 30, -8, "19H7H30"},     // the evening before
      {0, 10, 0, -0.5, "23H40H0"},   // floor division: -20 minutes are hour -1 and 40 minutes
      {0, 0, 0, 5.75, "5H45H0"},
      {0, 0, 0, -0.6 / 3600, "23H59H59"},  // a zone is rounded to the whole second
      {0, 0, 0, 1000, "976H0H0"},          // one wrap only
      {0, 0, 0, 9999999, "9999975H0H0"},   // the largest zone a location line can hold
      {12, 0, 0, 1e300, "12H0H0"},         // beyond any clock: no shift
      {12, 0, 0, std::numeric_limits<double>::quiet_NaN(), "12H0H0"},
  };
  for (const TextCase& c : cases) {
    TithiEnd end;
    end.lastSecond = c.hour * 3600 + c.minute * 60 + c.second;
    end.ends = true;
    EXPECT_EQ(TithiEndText(end, c.timeZone), c.text)
        << c.hour << ":" << c.minute << ":" << c.second << " zone " << c.timeZone;
  }
}

TEST(TithiEndTextTest, AllDayAndNightWhenTheTithiHolds) {
  EXPECT_EQ(AhoratraWord, std::string_view("\x41\x68\x3A\xF0\x72\x61\x2A\x3A"));
  TithiEnd end;  // the whole day searched without a change
  for (double zone : {0.0, 5.5, -8.0}) EXPECT_EQ(TithiEndText(end, zone), AhoratraWord);
}

struct DateTextCase {
  double year;
  int month, day;
  double timeZone;
  std::string_view text;
};

TEST(TithiEndTextTest, DatesAtTheirZones) {
  constexpr DateTextCase cases[] = {
      {2006, 1, 14, 0, "9H50H1"},
      {2006, 1, 14, 5.5, "15H20H1"},
      {2006, 1, 14, -8, "1H50H1"},
      {2006, 1, 14, -12, "21H50H1"},  // before midnight: the evening before
      {2000, 1, 5, 9, "24H42H37"},    // past midnight, still hour 24
      {2000, 1, 5, 10, "1H42H37"},    // past midnight, the next morning
      {2000, 2, 17, -8, "16H28H56"},
      {2000, 1, 9, 5.5, AhoratraWord},
      {2000, 1, 9, -8, AhoratraWord},
  };
  for (const DateTextCase& c : cases) {
    EXPECT_EQ(TithiEndText(SearchFromMidnight({c.year, c.month, c.day}), c.timeZone), c.text)
        << c.year << "-" << c.month << "-" << c.day << " zone " << c.timeZone;
  }
}

void ExpectSameAsScan(const TypedDate& date) {
  const TithiEnd scan = TithiEndScan(date);
  const TithiEnd fast = SearchFromMidnight(date);
  ASSERT_EQ(fast.lastSecond, scan.lastSecond) << date.year << "-" << date.month << "-" << date.day;
  ASSERT_EQ(fast.ends, scan.ends) << date.year << "-" << date.month << "-" << date.day;
  for (double zone : {0.0, 5.5, 5.75, -8.0, 13.0}) {
    ASSERT_EQ(TithiEndText(fast, zone), TithiEndText(scan, zone));
  }
}

TEST(TithiEndSearchTest, MatchesScanEveryThirdDay1900To2030) {
  for (double jd = TypedJulianDay({1900, 1, 1}); jd < TypedJulianDay({2031, 1, 1}); jd += 3) {
    ExpectSameAsScan(DateOf(jd));
  }
}

TEST(TithiEndSearchTest, MatchesScanAcrossTheCalendar) {
  for (double jd = TypedJulianDay({1582, 10, 15}); jd < TypedJulianDay({10000, 1, 1});
       jd += 101) {
    ExpectSameAsScan(DateOf(jd));
  }
  // Far outside the calendar the mean elements run away; the answer is still the scan's.
  for (double year : {-100000.0, 1e6, 1e300, std::numeric_limits<double>::quiet_NaN()}) {
    ExpectSameAsScan({year, 1, 1});
  }
}

}  // namespace
}  // namespace vedoria

// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/sunrise.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace vedoria {
namespace {

struct Place {
  double latitude;
  double longitude;
  double timeZone;
};

constexpr Place kNewJersey{40.9, -74.3, -5};
constexpr Place kPune{18.5, 73.9, 5.5};
constexpr Place kSydney{-33.9, 151.2, 10};
constexpr Place kTromso{69, 18.9, 1};
constexpr Place kSvalbard{78, 15.6, 1};
constexpr Place kDateLineWest{10, -170, 12};  // a zone twelve hours away from its longitude

struct SunCase {
  const char* name;
  Place place;
  int month;
  int year;
  int day;
  bool daylightSaving;
  double riseHours;  // local clock time, hours; NaN where there is no event
  const char* rise;
  double setHours;
  const char* set;
};

constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

class SunRiseSetTest : public ::testing::TestWithParam<SunCase> {};

TEST_P(SunRiseSetTest, LocalTimeAndText) {
  const SunCase& c = GetParam();
  const Place& p = c.place;
  for (const bool rise : {true, false}) {
    SCOPED_TRACE(rise ? "sunrise" : "sunset");
    const double hours = rise ? c.riseHours : c.setHours;
    const SunEvent event = SunRiseSetEvent({c.year, c.month, c.day}, p.latitude, p.longitude, rise, p.timeZone, c.daylightSaving);
    if (!std::isnan(hours)) {
      EXPECT_EQ(event.kind, SunEvent::Kind::kTime);
      EXPECT_NEAR(event.localHours, hours, 0.00005);
    }
    EXPECT_EQ(SunRiseSetTime({c.year, c.month, c.day}, p.latitude, p.longitude, rise, p.timeZone, c.daylightSaving),
              rise ? c.rise : c.set);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Places, SunRiseSetTest,
    ::testing::Values(
        SunCase{"NewJerseyMidsummer", kNewJersey, 6, 1990, 25, true, 5.4414,
                "6/25/1990 5:26:29 AM", 20.5501, "6/25/1990 8:33:00 PM"},
        SunCase{"PuneJanuary", kPune, 1, 2006, 14, false, 7.1605, "1/14/2006 7:09:38 AM", 18.2885,
                "1/14/2006 6:17:19 PM"},
        SunCase{"SydneySummer", kSydney, 12, 2006, 21, true, 5.6755, "12/21/2006 5:40:32 AM",
                20.0907, "12/21/2006 8:05:27 PM"},
        // The local time stays above 24 hours after its single wrap: the time of day is right
        // and the date is the next one.
        SunCase{"ZoneFarFromLongitude", kDateLineWest, 1, 2006, 14, false, 29.6878,
                "1/15/2006 5:41:16 AM", kNone, "1/14/2006 5:17:18 PM"},
        SunCase{"TromsoMidsummer", kTromso, 6, 2006, 21, false, kNone,
                "6/21/2006 none (midnight sun)", kNone, "6/21/2006 none (midnight sun)"},
        SunCase{"TromsoMidwinter", kTromso, 12, 2006, 21, false, kNone,
                "12/21/2006 none (polar night)", kNone, "12/21/2006 none (polar night)"},
        SunCase{"SvalbardMidsummer", kSvalbard, 6, 2006, 21, true, kNone,
                "6/21/2006 none (midnight sun)", kNone, "6/21/2006 none (midnight sun)"},
        SunCase{"SvalbardMidwinter", kSvalbard, 12, 2006, 21, true, kNone,
                "12/21/2006 none (polar night)", kNone, "12/21/2006 none (polar night)"},
        // On the first and the last such days the sunrise and the sunset are decided apart.
        SunCase{"TromsoLastPolarNightMorning", kTromso, 1, 2006, 11, false, kNone,
                "1/11/2006 none (polar night)", kNone, "1/11/2006 12:09:53 PM"},
        SunCase{"TromsoFirstMidnightSunEvening", kTromso, 5, 2006, 21, false, kNone,
                "5/21/2006 11:57:43 PM", kNone, "5/21/2006 none (midnight sun)"},
        // The poles: the stored degree factor keeps cos(90 degrees) off zero, so cosH stays finite.
        SunCase{"NorthPoleJune", {90, 0, 0}, 6, 2006, 21, false, kNone,
                "6/21/2006 none (midnight sun)", kNone, "6/21/2006 none (midnight sun)"},
        SunCase{"SouthPoleJune", {-90, 0, 0}, 6, 2006, 21, false, kNone,
                "6/21/2006 none (polar night)", kNone, "6/21/2006 none (polar night)"},
        SunCase{"SouthPoleDecember", {-90, 0, 0}, 12, 2006, 21, false, kNone,
                "12/21/2006 none (midnight sun)", kNone, "12/21/2006 none (midnight sun)"}),
    [](const ::testing::TestParamInfo<SunCase>& info) { return std::string(info.param.name); });

// The daylight-saving hour is the zone one hour further east, and nothing else.
TEST(SunRiseSetDaylightTest, AddsOneHourToBothEvents) {
  const struct {
    Place place;
    int month;
    int year;
    int day;
  } cases[] = {{kNewJersey, 6, 1990, 25}, {kPune, 1, 2006, 14}, {kSydney, 12, 2006, 21},
               {kDateLineWest, 1, 2006, 14}, {{51.5, -0.1, 0}, 3, 2006, 26}};
  for (const auto& c : cases) {
    for (const bool rise : {true, false}) {
      const Place& p = c.place;
      const SunEvent standard =
          SunRiseSetEvent({c.year, c.month, c.day}, p.latitude, p.longitude, rise, p.timeZone, false);
      const SunEvent summer =
          SunRiseSetEvent({c.year, c.month, c.day}, p.latitude, p.longitude, rise, p.timeZone, true);
      const double shift = summer.localHours - standard.localHours;
      // Exactly one hour, or one hour less a wrap of the day when the hour crosses 24.
      EXPECT_TRUE(std::fabs(shift - 1) < 1e-9 || std::fabs(shift + 23) < 1e-9)
          << c.month << "/" << c.day << "/" << c.year << " shift " << shift;
      EXPECT_EQ(SunRiseSetTime({c.year, c.month, c.day}, p.latitude, p.longitude, rise, p.timeZone, true),
                SunRiseSetTime({c.year, c.month, c.day}, p.latitude, p.longitude, rise, p.timeZone + 1, false));
    }
  }
}

struct TextCase {
  int month;
  int year;
  int day;
  SunEvent event;
  const char* text;
};

class SunEventTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(SunEventTextTest, CarriesTheLocalTimeIntoTheDate) {
  const TextCase& c = GetParam();
  EXPECT_EQ(SunEventText({c.year, c.month, c.day}, c.event), c.text);
}

using Kind = SunEvent::Kind;

INSTANTIATE_TEST_SUITE_P(
    Dates, SunEventTextTest,
    ::testing::Values(
        TextCase{1, 2006, 14, {Kind::kTime, 7.5}, "1/14/2006 7:30:00 AM"},
        TextCase{1, 2006, 14, {Kind::kTime, 0}, "1/14/2006"},
        // Exactly 24 hours is not wrapped: the next day's date alone.
        TextCase{1, 2006, 14, {Kind::kTime, 24}, "1/15/2006"},
        TextCase{12, 2006, 31, {Kind::kTime, 24}, "1/1/2007"},
        TextCase{2, 2004, 28, {Kind::kTime, 25}, "2/29/2004 1:00:00 AM"},
        TextCase{2, 2006, 28, {Kind::kTime, 25}, "3/1/2006 1:00:00 AM"},
        TextCase{1, 2006, 1, {Kind::kTime, -1.5}, "12/31/2005 10:30:00 PM"},
        // A time a hair below midnight rounds to the second, into the next day.
        TextCase{1, 2006, 14, {Kind::kTime, 23.99999}, "1/15/2006 12:00:00 AM"},
        // No event: the requested date, whatever the hours say.
        TextCase{1, 2006, 31, {Kind::kPolarNight, 30}, "1/31/2006 none (polar night)"},
        TextCase{6, 2026, 25, {Kind::kMidnightSun, -3}, "6/25/2026 none (midnight sun)"}));

// Inputs that no request passes still give a text and never an overflowing conversion.
TEST(SunRiseSetRobustnessTest, OutOfRangeInputsGiveAText) {
  EXPECT_EQ(SunRiseSetTime({40000, 6, 21}, 78, 15.6, true, 1, false),
            "6/21/40000 none (midnight sun)");
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  for (const int year : {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
    EXPECT_FALSE(SunRiseSetTime({year, 6, 21}, 40.9, -74.3, true, -5, false).empty()) << year;
  }
  // A latitude that is not a number leaves cosH not a number: judged as a midnight sun.
  EXPECT_EQ(SunRiseSetEvent({2006, 6, 21}, nan, 0, true, 0, false).kind, Kind::kMidnightSun);
  EXPECT_FALSE(SunRiseSetTime({2006, 6, 21}, 40.9, nan, false, inf, false).empty());
}

}  // namespace
}  // namespace vedoria

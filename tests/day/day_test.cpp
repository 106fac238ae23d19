// SPDX-License-Identifier: GPL-3.0-or-later
#include "day/day.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <tuple>
#include <string>
#include <vector>

#include "almanac/format.h"

namespace vedoria {
namespace {

const AlmanacPlace kPune{"Pune, MH, India", {18 + 31 / 60.0, 73 + 51 / 60.0, 0}, 5.5};
const DayAsk kPuneAsk{kPune, {}, Tradition::Smarta};

bool StartsWith(const std::string& text, const std::string& start) { return text.compare(0, start.size(), start) == 0; }

// Every refusal names the day it refuses, in the one wording every front end shows.
TEST(DayStepTest, RefusalsNameTheirDay) {
  struct Case {
    CivilDate date;
    ZoneChoice zone;
    RefusalKind kind;
    std::string text;  // the beginning of RefusalText
  };
  const std::vector<Case> cases = {
      {{1582, 12, 31}, {}, RefusalKind::YearOutside, "the almanac reckons the years 1583 to 9999, not 1582-12-31"},
      {{10000, 1, 1}, {}, RefusalKind::YearOutside, "the almanac reckons the years 1583 to 9999, not 10000-01-01"},
      // Beyond the analytical theory's reach: the library's own words follow in brackets.
      {{5000, 1, 20}, {}, RefusalKind::BeyondEphemeris, "the ephemeris cannot compute the sky of 5000-01-20 ("},
      {{2026, 1, 1}, {"Mars/Olympus_Mons", false}, RefusalKind::UnknownZone,
       "\"Mars/Olympus_Mons\" is no zone of the system's time-zone database"},
  };
  for (const Case& c : cases) {
    const Reckoned<AlmanacDay> day = ReckonDay(c.date, {kPune, c.zone, Tradition::Smarta});
    ASSERT_TRUE(day.refusal) << IsoDateText(c.date);
    EXPECT_FALSE(day.value);
    EXPECT_EQ(day.refusal->kind, c.kind);
    const std::string text = RefusalText(*day.refusal);
    EXPECT_TRUE(StartsWith(text, c.text)) << text;
    EXPECT_EQ(RefusesTheAsk(*day.refusal), c.kind == RefusalKind::UnknownZone);
  }
  EXPECT_EQ(SentenceOf("the almanac reckons"), "The almanac reckons.");
}

// A span is refused before its first day is visited when either end cannot be reckoned.
TEST(DayStepTest, SpanRefusedBeforeAnyDay) {
  struct Case {
    CivilDate from, to;
    CivilDate refused;
  };
  for (const Case& c : {Case{{1582, 12, 30}, {1583, 1, 2}, {1582, 12, 30}},
                        Case{{2026, 12, 30}, {10000, 1, 2}, {10000, 1, 2}},
                        Case{{2026, 1, 1}, {5000, 1, 1}, {5000, 1, 1}}}) {
    int visited = 0;
    const std::optional<DayRefusal> refusal = ReckonDays(c.from, c.to, kPuneAsk, [&](const AlmanacDay&) { ++visited; });
    ASSERT_TRUE(refusal) << IsoDateText(c.to);
    EXPECT_EQ(IsoDateText(refusal->date), IsoDateText(c.refused));
    EXPECT_EQ(visited, 0);
  }
}

// The days of a span are the lone days, festivals included: the margins a festival needs are
// reckoned at both ends, and the ask's zone and tradition reach every day.
TEST(DayStepTest, SpanDaysAreTheLoneDays) {
  for (const DayAsk& ask : {kPuneAsk, DayAsk{kPune, {"America/New_York", false}, Tradition::Vaishnava}}) {
    std::vector<AlmanacDay> span;
    ASSERT_FALSE(ReckonDays({2025, 8, 26}, {2025, 8, 28}, ask, [&](const AlmanacDay& day) { span.push_back(day); }));
    ASSERT_EQ(span.size(), 3u);
    for (const AlmanacDay& day : span) {
      const Reckoned<AlmanacDay> lone = ReckonDay(day.date, ask);
      ASSERT_TRUE(lone.value);
      EXPECT_EQ(DayJson(day), DayJson(*lone.value)) << IsoDateText(day.date);
      EXPECT_EQ(day.tradition, TraditionKey(ask.tradition));
      EXPECT_EQ(day.zone, ask.zone.name.value_or("+05:30"));
    }
  }
}

// A month is its days from the 1st to its last, or nothing with the first day refused.
TEST(DayStepTest, MonthIsWholeOrRefused) {
  const Reckoned<std::vector<AlmanacDay>> february = ReckonMonth(2028, 2, kPuneAsk);
  ASSERT_TRUE(february.value);
  ASSERT_EQ(february.value->size(), 29u);  // 2028 is a leap year
  EXPECT_EQ(IsoDateText(february.value->front().date), "2028-02-01");
  EXPECT_EQ(IsoDateText(february.value->back().date), "2028-02-29");
  const Reckoned<std::vector<AlmanacDay>> refused = ReckonMonth(1582, 12, kPuneAsk);
  ASSERT_TRUE(refused.refusal);
  EXPECT_EQ(RefusalText(*refused.refusal), "the almanac reckons the years 1583 to 9999, not 1582-12-01");
}

// A location line becomes the place the almanac reckons for: its description without the padding
// and as a person reads it (a Windows-1252 byte as its letter), its coordinates and its zone.
// Diwali 2026 falls on Sunday 8 November: the amavasya covers that evening's pradosha and has ended
// by the next day's noon (the Government of Maharashtra's holiday list for 2026 gives Lakshmi Puja on
// 8 November).
TEST(DayStepTest, FestivalsAfterADayComeInDateOrder) {
  const CivilDate from{2026, 10, 31};
  const Reckoned<std::vector<DatedFestival>> month = ReckonFestivalsAfter(from, 400, 30, kPuneAsk);
  ASSERT_TRUE(month.value);
  const std::vector<DatedFestival>& next = *month.value;
  ASSERT_FALSE(next.empty());
  EXPECT_TRUE(std::ranges::is_sorted(next, {}, [](const DatedFestival& f) { return DayNumber(f.date); }));
  EXPECT_GT(DayNumber(next.front().date), DayNumber(from));
  EXPECT_LE(DayNumber(next.back().date), DayNumber(from) + 30);
  const auto diwali = std::ranges::find(next, "lakshmi-puja", [](const DatedFestival& f) { return f.festival.key; });
  ASSERT_NE(diwali, next.end());
  EXPECT_EQ(IsoDateText(diwali->date), "2026-11-08");

  // The first seven are the month's first seven, though the walk stops after them.
  const Reckoned<std::vector<DatedFestival>> seven = ReckonFestivalsAfter(from, 7, 30, kPuneAsk);
  ASSERT_TRUE(seven.value);
  ASSERT_EQ(seven.value->size(), 7u);
  for (std::size_t i = 0; i < 7; ++i) {
    EXPECT_EQ((*seven.value)[i].festival.key, next[i].festival.key) << i;
    EXPECT_EQ(IsoDateText((*seven.value)[i].date), IsoDateText(next[i].date)) << i;
  }
  // A day outside the almanac's years, or beyond its ephemeris, is refused as a lone day is.
  for (const CivilDate& refused : {CivilDate{1582, 12, 31}, CivilDate{9999, 12, 20}}) {
    const Reckoned<std::vector<DatedFestival>> none = ReckonFestivalsAfter(refused, 7, 30, kPuneAsk);
    ASSERT_TRUE(none.refusal) << IsoDateText(refused);
    EXPECT_EQ(RefusalText(*none.refusal).substr(0, 12), RefusalText(*ReckonDay(refused, kPuneAsk).refusal).substr(0, 12));
  }
}

// The notes of the user's own: the file's keys (month 00 Chaitra, tithi 00 amavasya) read as the
// almanac's months and tithis, the shipped notes left to their festivals; each note stands on
// every day whose tithi at sunrise and amanta month are its own. At Pune, Bhadrapada's amavasya
// is at the sunrise of 2 October 2024; in Ashvina the tritiya is at the sunrises of the 5th and
// the 6th, the dvadashi at none (it runs from 06:41 on the 14th to 03:42 on the 15th), the krishna
// pratipada at the 18th's; Kartika's tritiya (4 November) is another month's.
TEST(DayStepTest, UsersNotesStandOnTheDaysOfTheirTithi) {
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "vedoria-day-step-notes.ini";
  std::ofstream(file, std::ios::binary) << "[LOCATION]\n[AUSPICIOUS DAYS]\n0500=अमावास्येची टीप\n0603 = तृतीया  \n"
                                           "0612=द्वादशी\n0615=कोजागरी पौर्णिमा\n0616=आजोबांचा वाढदिवस\n";
  const std::vector<UserNote> notes = UserNotesOfFile(file);
  std::filesystem::remove(file);
  const std::vector<std::tuple<int, int, std::string>> expected = {
      {6, 30, "अमावास्येची टीप"}, {7, 3, "तृतीया"}, {7, 12, "द्वादशी"}, {7, 16, "आजोबांचा वाढदिवस"}};
  ASSERT_EQ(notes.size(), expected.size());
  for (std::size_t i = 0; i < notes.size(); ++i) {
    EXPECT_EQ(std::tie(notes[i].month, notes[i].tithi, notes[i].text),
              std::tie(std::get<0>(expected[i]), std::get<1>(expected[i]), std::get<2>(expected[i])));
  }
  EXPECT_TRUE(UserNotesOfFile(file).empty());  // a missing file has none

  DayAsk ask = kPuneAsk;
  ask.notes = notes;
  std::map<std::string, std::vector<std::string>> shown;
  ASSERT_FALSE(ReckonDays({2024, 9, 25}, {2024, 11, 10}, ask, [&](const AlmanacDay& day) {
    if (!day.notes.empty()) shown[IsoDateText(day.date)] = day.notes;
  }));
  const std::map<std::string, std::vector<std::string>> days = {{"2024-10-02", {"अमावास्येची टीप"}},
                                                                {"2024-10-05", {"तृतीया"}},
                                                                {"2024-10-06", {"तृतीया"}},
                                                                {"2024-10-18", {"आजोबांचा वाढदिवस"}}};
  EXPECT_EQ(shown, days);
  // A lone day and a month have the same notes as a span.
  const Reckoned<AlmanacDay> lone = ReckonDay({2024, 10, 6}, ask);
  ASSERT_TRUE(lone.value);
  EXPECT_EQ(lone.value->notes, std::vector<std::string>{"तृतीया"});
  const Reckoned<std::vector<AlmanacDay>> october = ReckonMonth(2024, 10, ask);
  ASSERT_TRUE(october.value);
  for (const AlmanacDay& day : *october.value) {
    const auto found = days.find(IsoDateText(day.date));
    EXPECT_EQ(day.notes, found == days.end() ? std::vector<std::string>() : found->second) << IsoDateText(day.date);
  }
}

TEST(DayStepTest, PlaceOfALocationLine) {
  struct Case {
    std::string line;
    std::string name;
    double latitude, longitude, zoneHours;
  };
  const std::vector<Case> cases = {
      {"Pune, MH, India                18 N 31  073 E 51  +05:30", "Pune, MH, India", 18 + 31 / 60.0,
       73 + 51 / 60.0, 5.5},
      {"S\xE3o Paulo, SP, Brazil         23 S 33  046 W 38  -03:00", "S\u00e3o Paulo, SP, Brazil", -(23 + 33 / 60.0),
       -(46 + 38 / 60.0), -3},
  };
  for (const Case& c : cases) {
    const AlmanacPlace place = PlaceOfLocationLine(c.line);
    EXPECT_EQ(place.name, c.name);
    EXPECT_DOUBLE_EQ(place.point.latitude, c.latitude) << c.name;
    EXPECT_DOUBLE_EQ(place.point.longitude, c.longitude) << c.name;
    EXPECT_DOUBLE_EQ(place.zoneHours, c.zoneHours) << c.name;
  }
}

}  // namespace
}  // namespace vedoria

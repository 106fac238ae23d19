// SPDX-License-Identifier: GPL-3.0-or-later
// Festivals found by name in any of the three languages, and the festivals still to come.
#include "festivals/search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "places.h"

namespace vedoria {
namespace {

// Diwali's names as the festival engine gives them, with a few of its aliases.
FestivalOfDay LakshmiPuja() {
  FestivalOfDay festival;
  festival.key = "lakshmi-puja";
  festival.devanagari = "लक्ष्मीपूजन";
  festival.hindi = "दीपावली (लक्ष्मी पूजन)";
  festival.latin = "Diwali (Lakshmi Puja)";
  festival.aliases = {"Deepavali", "दिवाळी", "Dīpāvalī"};
  return festival;
}

TEST(FestivalSearchTest, FindsANameOrAliasInAnyLanguageIgnoringCaseAndMarks) {
  struct Case {
    const char* query;
    bool answers;
  };
  for (const Case& c : {Case{"diwali", true}, Case{"DIWALI", true}, Case{"  lakshmi ", true}, Case{"deepavali", true},
                        Case{"dipavali", true},  // the alias's IAST marks dropped
                        Case{"दिवाळी", true}, Case{"दीपावली", true}, Case{"लक्ष्मीपूजन", true}, Case{"holi", false},
                        Case{"", false}, Case{"   ", false}}) {
    EXPECT_EQ(FestivalAnswers(LakshmiPuja(), c.query), c.answers) << '"' << c.query << '"';
  }
}

TEST(FestivalSearchTest, FindsTheFestivalOfSeveralDaysByItsWholeName) {
  FestivalOfDay day;
  day.key = "navaratri-3";
  day.latin = "Chandraghanta Puja";
  day.span = FestivalSpanDay{"navaratri", "नवरात्र", "Navaratri", 3, 9, "नवरात्रि"};
  EXPECT_TRUE(FestivalAnswers(day, "navaratri"));
  EXPECT_TRUE(FestivalAnswers(day, "नवरात्रि"));
  EXPECT_FALSE(FestivalAnswers(day, "durga puja"));
}

TEST(FestivalSearchTest, NextFestivalsComeInDateOrderAfterTheDay) {
  // Diwali 2026 falls on Sunday 8 November: the amavasya covers that evening's pradosha and has
  // ended by the next day's noon (the Government of Maharashtra's holiday list for 2026 and the
  // Date Panchang of Pune give Lakshmi Puja on 8 November).
  const CivilDate from{2026, 10, 31};
  const std::vector<DatedFestival> next = FestivalsAfter(from, 400, 30, kPune, kIndia, Tradition::Smarta,
                                                         RegionOfPlace(kPune.name));
  ASSERT_FALSE(next.empty());
  EXPECT_TRUE(std::ranges::is_sorted(next, {}, [](const DatedFestival& f) { return JulianDay(f.date); }));
  EXPECT_GT(JulianDay(next.front().date), JulianDay(from));
  const auto diwali = std::ranges::find(next, "lakshmi-puja", [](const DatedFestival& f) { return f.festival.key; });
  ASSERT_NE(diwali, next.end());
  EXPECT_EQ(IsoDateText(diwali->date), "2026-11-08");

  const std::vector<DatedFestival> seven = FestivalsAfter(from, 7, 30, kPune, kIndia, Tradition::Smarta,
                                                          RegionOfPlace(kPune.name));
  ASSERT_EQ(seven.size(), 7u);
  EXPECT_TRUE(std::equal(seven.begin(), seven.end(), next.begin(), [](const DatedFestival& a, const DatedFestival& b) {
    return a.festival.key == b.festival.key && IsoDateText(a.date) == IsoDateText(b.date);
  }));
}

}  // namespace
}  // namespace vedoria

// SPDX-License-Identifier: GPL-3.0-or-later
// Festivals found by name in any of the three languages, and the festivals still to come.
#include "festivals/search.h"

#include <gtest/gtest.h>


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

}  // namespace
}  // namespace vedoria

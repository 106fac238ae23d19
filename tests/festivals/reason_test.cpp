// SPDX-License-Identifier: GPL-3.0-or-later
// The one writer of the festivals' reasons: each kind of reason a sentence in Marathi, Hindi and
// English, and the reasons of a whole year of festivals read as they should in each language.
#include "festivals/reason.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "festivals/festivals.h"
#include "places.h"

namespace vedoria {
namespace {

using testing::HasSubstr;

constexpr int kIst = 330;  // minutes east of Greenwich

// 14 September 2026 at Pune, as a festival's day: its instants in local time.
AlmanacDay Day() {
  AlmanacDay day;
  day.date = {2026, 9, 14};
  return day;
}

// The instant at local `hour`:`minute` of the day after `daysAfter` days.
Instant At(int hour, int minute, int daysAfter = 0) {
  return {JulianDay({2026, 9, 14}, hour, minute) + daysAfter - kIst / 1440.0, kIst};
}

bool HasLatinLetter(const std::string& text) {
  return std::any_of(text.begin(), text.end(), [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); });
}

bool HasDevanagari(const std::string& text) { return text.find("\xE0\xA4") != std::string::npos || text.find("\xE0\xA5") != std::string::npos; }

FestivalReason Reason(ReasonKind kind) {
  FestivalReason reason;
  reason.kind = kind;
  reason.index = 4;
  reason.time = DecidingTime::Madhyahna;
  reason.window = {At(11, 4), At(13, 34)};
  reason.instant = At(6, 21);
  reason.until = At(1, 10, 1);
  reason.other = 16;
  reason.rashi = 6;
  reason.month = {6, true, false, false};
  reason.days = 1;
  reason.anchor = {"गणेश चतुर्थी", "गणेश चतुर्थी", "Ganesh Chaturthi"};
  return reason;
}

// Every kind of reason, each way a cover can choose, each tradition and a weekday: a sentence in
// each language, in its own script, and no two kinds alike.
TEST(ReasonTextTest, EveryKindInEveryLanguage) {
  std::vector<FestivalReason> reasons;
  for (int kind = 0; kind <= static_cast<int>(ReasonKind::CountedFrom); ++kind) {
    reasons.push_back(Reason(static_cast<ReasonKind>(kind)));
  }
  const std::size_t kinds = reasons.size();
  for (const ReasonChoice choice : {ReasonChoice::Plain, ReasonChoice::FirstOfTwo, ReasonChoice::FirstInstant,
                                    ReasonChoice::MoreMinutes}) {
    FestivalReason covers = Reason(ReasonKind::Covers);
    covers.choice = choice;
    reasons.push_back(covers);
  }
  FestivalReason partial = Reason(ReasonKind::Covers);
  partial.part = Span{At(12, 0), At(13, 34)};
  partial.freeOfBhadra = true;
  reasons.push_back(partial);
  FestivalReason instant = Reason(ReasonKind::Covers);
  instant.time = DecidingTime::Sunrise;
  instant.window = {At(6, 21), At(6, 21)};
  instant.subject = ReasonSubject::Nakshatra;
  instant.index = 22;
  reasons.push_back(instant);
  for (const ReasonTradition tradition : {ReasonTradition::Agree, ReasonTradition::Smarta, ReasonTradition::Vaishnava}) {
    FestivalReason kept = Reason(ReasonKind::Covers);
    kept.tradition = tradition;
    kept.onWeekday = 1;
    reasons.push_back(kept);
  }
  FestivalReason weekdayAfter = Reason(ReasonKind::CountedFrom);
  weekdayAfter.weekday = 2;
  weekdayAfter.days = -7;
  weekdayAfter.anchorDate = CivilDate{2026, 9, 20};
  reasons.push_back(weekdayAfter);
  FestivalReason daysAfter = Reason(ReasonKind::CountedFrom);
  daysAfter.days = 9;
  reasons.push_back(daysAfter);

  for (const Language language : {Language::Marathi, Language::Hindi, Language::English}) {
    std::vector<std::string> texts;
    for (const FestivalReason& reason : reasons) {
      const std::string text = ReasonText(reason, Day(), language);
      EXPECT_FALSE(text.empty()) << static_cast<int>(reason.kind);
      if (WritesDevanagari(language)) {
        EXPECT_FALSE(HasLatinLetter(text)) << text;
      } else {
        EXPECT_FALSE(HasDevanagari(text)) << text;
      }
      if (texts.size() < kinds) {
        EXPECT_EQ(std::count(texts.begin(), texts.end(), text), 0) << text;
      }
      texts.push_back(text);
    }
  }
}

TEST(ReasonTextTest, SentencesAsAHouseholdReadsThem) {
  struct Case {
    FestivalReason reason;
    const char *marathi, *hindi, *english;
  };
  FestivalReason more = Reason(ReasonKind::Covers);
  more.choice = ReasonChoice::MoreMinutes;
  more.minutes = 150;
  more.otherMinutes = 42;
  FestivalReason sun = Reason(ReasonKind::SunEnters);
  sun.second = true;
  sun.instant = At(19, 5, -1);
  const Case cases[] = {
      {Reason(ReasonKind::Covers), "चतुर्थी मध्याह्नकाळी (11:04–13:34) असल्याने आज",
       "चतुर्थी मध्याह्न (11:04–13:34) में होने से आज", "Chaturthi covers madhyahna 11:04-13:34 on this day"},
      {more, "चतुर्थी मध्याह्नकाळी (11:04–13:34) असल्याने आज: आज 150 मिनिटे, दुसऱ्या दिवशी 42 मिनिटे",
       "चतुर्थी मध्याह्न (11:04–13:34) में होने से आज: आज 150 मिनट, अगले दिन 42 मिनट",
       "Chaturthi covers madhyahna 11:04-13:34, 150 min against 42 min the next day"},
      {sun, "सूर्याचा कन्या राशीत प्रवेश 19:05 (-1) ला, आदल्या दिवशीच्या सूर्यास्तानंतर",
       "सूर्य का कन्या राशि में प्रवेश 19:05 (-1) पर, पिछले दिन के सूर्यास्त के बाद",
       "The sun enters Kanya at 19:05 (-1), after the sunset of the day before"},
      {Reason(ReasonKind::AdhikFirstDay), "अधिक भाद्रपद मासाचा पहिला सूर्योदय", "अधिक भाद्रपद मास का पहला सूर्योदय",
       "The first sunrise of Adhik Bhadrapada"},
      {Reason(ReasonKind::CountedFrom), "गणेश चतुर्थी नंतरचा दिवस", "गणेश चतुर्थी के बाद का दिन",
       "The day after Ganesh Chaturthi"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReasonText(c.reason, Day(), Language::Marathi), c.marathi);
    EXPECT_EQ(ReasonText(c.reason, Day(), Language::Hindi), c.hindi);
    EXPECT_EQ(ReasonText(c.reason, Day(), Language::English), c.english);
  }
  FestivalReason noted = Reason(ReasonKind::Covers);
  noted.note = {"शके 1948 सुरू", "शक संवत 1948 आरंभ", "Shaka 1948 begins"};
  EXPECT_THAT(ReasonText(noted, Day(), Language::Hindi), testing::EndsWith("होने से आज; शक संवत 1948 आरंभ"));
}

// A year of festivals at Pune and at New Delhi, by both traditions: every reason in Marathi and
// Hindi holds no Latin letter (no English word, no untranslated note), the English one no
// Devanagari; each festival's names likewise.
TEST(ReasonTextTest, AYearOfFestivalsReadsInEachLanguage) {
  int festivals = 0;
  for (const AlmanacPlace& place : {kPune, kNewDelhi}) {
    for (const Tradition tradition : {Tradition::Smarta, Tradition::Vaishnava}) {
      for (const AlmanacDay& day : FestivalDays({2026, 1, 1}, {2026, 12, 31}, place, tradition)) {
        for (const FestivalOfDay& festival : day.festivals) {
          ++festivals;
          for (const std::string* text : {&festival.reasonMarathi, &festival.reasonHindi, &festival.devanagari, &festival.hindi}) {
            EXPECT_FALSE(text->empty()) << festival.key;
            EXPECT_FALSE(HasLatinLetter(*text)) << festival.key << " " << IsoDateText(day.date) << ": " << *text;
          }
          for (const std::string* text : {&festival.reason, &festival.latin}) {
            EXPECT_FALSE(HasDevanagari(*text)) << festival.key << ": " << *text;
          }
        }
      }
    }
  }
  EXPECT_GT(festivals, 400);
}

// Where months end at the full moon, a festival named after the month of a krishna tithi takes the
// next month's name: Diwali's amavasya of 1 November 2024 is Ashvina's in Maharashtra and
// Kartika's in the Hindi almanacs; a purnima keeps its month in both.
TEST(FestivalNamesTest, PurnimantaMonthInTheNamesOfKrishnaTithis) {
  const std::vector<AlmanacDay> days = FestivalDays({2024, 10, 17}, {2024, 11, 1}, kPune);
  const auto named = [&](const AlmanacDay& day, const std::string& key) -> const FestivalOfDay* {
    for (const FestivalOfDay& festival : day.festivals) {
      if (festival.key == key) return &festival;
    }
    return nullptr;
  };
  const FestivalOfDay* amavasya = named(days.back(), "amavasya");
  ASSERT_NE(amavasya, nullptr);
  EXPECT_EQ(amavasya->name(Language::English), "Ashvina Amavasya");
  EXPECT_EQ(amavasya->name(Language::English, MonthSystem::Purnimanta), "Kartika Amavasya");
  EXPECT_EQ(amavasya->name(Language::Hindi, MonthSystem::Purnimanta), "कार्तिक अमावस्या");
  EXPECT_EQ(amavasya->name(Language::Marathi, MonthSystem::Purnimanta), "कार्तिक अमावास्या");
  const FestivalOfDay* purnima = named(days.front(), "purnima");
  ASSERT_NE(purnima, nullptr);
  EXPECT_EQ(purnima->name(Language::English, MonthSystem::Purnimanta), "Ashvina Purnima");
}

}  // namespace
}  // namespace vedoria

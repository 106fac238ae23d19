// SPDX-License-Identifier: GPL-3.0-or-later
// The festivals of several days with the names of their days, and a year of observances at New
// Delhi and at Pune with the rows of each one's region.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "calendar/calendar.h"
#include "festivals/festivals.h"
#include "places.h"

namespace vedoria {
namespace {

struct SpanDay {
  std::string date;
  std::string latin;
  int day;
};

// The days of the spans between two dates: the date, the festival's name and its day in the span.
std::vector<SpanDay> SpanDays(const std::vector<AlmanacDay>& days, const std::string& span) {
  std::vector<SpanDay> found;
  for (const AlmanacDay& day : days) {
    for (const FestivalOfDay& festival : day.festivals) {
      if (festival.span && festival.span->key == span) found.push_back({IsoDateText(day.date), festival.latin, festival.span->day});
    }
  }
  return found;
}

bool operator==(const SpanDay& a, const SpanDay& b) { return a.date == b.date && a.latin == b.latin && a.day == b.day; }

void PrintTo(const SpanDay& day, std::ostream* out) { *out << day.date << " " << day.latin << " " << day.day; }

// Sharad Navratri 2025 at New Delhi ran ten days, 22 September to 1 October, tritiya holding two
// sunrises (drikpanchang's Navratri calendar; the press: "Navratri of ten days"); each day with
// its goddess. Chhath 2025 (Government of Bihar, drikpanchang): 25 to 28 October.
TEST(SpanTest, TheDaysOfAFestivalHaveTheirNames) {
  const std::vector<AlmanacDay> days = FestivalDays({2025, 9, 22}, {2025, 10, 28}, kNewDelhi);
  EXPECT_EQ(SpanDays(days, "navaratri"), (std::vector<SpanDay>{
                                              {"2025-09-22", "Navaratri begins", 1},
                                              {"2025-09-23", "Brahmacharini Puja", 2},
                                              {"2025-09-24", "Chandraghanta Puja", 3},
                                              {"2025-09-25", "Chandraghanta Puja", 3},
                                              {"2025-09-26", "Kushmanda Puja", 4},
                                              {"2025-09-27", "Skandamata Puja", 5},
                                              {"2025-09-28", "Katyayani Puja", 6},
                                              {"2025-09-29", "Kalaratri Puja", 7},
                                              {"2025-09-30", "Durga Ashtami (Mahagauri)", 8},
                                              {"2025-10-01", "Maha Navami (Siddhidatri)", 9},
                                          }));
  EXPECT_EQ(SpanDays(days, "chhath"), (std::vector<SpanDay>{
                                           {"2025-10-25", "Nahay Khay", 1},
                                           {"2025-10-26", "Kharna", 2},
                                           {"2025-10-27", "Chhath Puja (Sandhya Arghya)", 3},
                                           {"2025-10-28", "Usha Arghya", 4},
                                       }));
  // Diwali 2025 (DoPT 2025: Diwali on the 20th; Govardhan Puja on the 22nd): five named days over
  // five dates, Narak Chaturdashi and Lakshmi Puja sharing the 20th.
  EXPECT_EQ(SpanDays(days, "diwali"), (std::vector<SpanDay>{
                                           {"2025-10-18", "Dhanteras", 1},
                                           {"2025-10-20", "Narak Chaturdashi", 2},
                                           {"2025-10-20", "Diwali (Lakshmi Puja)", 3},
                                           {"2025-10-22", "Govardhan Puja", 4},
                                           {"2025-10-23", "Bhai Dooj", 5},
                                       }));
  const FestivalOfDay* first = nullptr;
  for (const FestivalOfDay& festival : days.front().festivals) {
    if (festival.span) first = &festival;
  }
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->span->latin, "Sharad Navratri");
  EXPECT_EQ(first->span->days, 9);
}

// Maharashtra's Diwali has Bali Pratipada as its fourth day (Maharashtra 2025: 22 October), and
// its Pitru Paksha sixteen Shraddha days, Purnima Shraddha (7 September 2025, drikpanchang) to
// Sarva Pitri Amavasya (21 September).
TEST(SpanTest, ARegionKeepsItsOwnDays) {
  const std::vector<AlmanacDay> days = FestivalDays({2025, 9, 7}, {2025, 10, 23}, kPune);
  const std::vector<SpanDay> diwali = SpanDays(days, "diwali");
  ASSERT_EQ(diwali.size(), 5u);
  EXPECT_EQ(diwali[3], (SpanDay{"2025-10-22", "Bali Pratipada / Govardhan Puja", 4}));
  const std::vector<SpanDay> pitru = SpanDays(days, "pitru-paksha");
  ASSERT_FALSE(pitru.empty());
  EXPECT_EQ(pitru.front(), (SpanDay{"2025-09-07", "Purnima Shraddha", 1}));
  EXPECT_EQ(pitru.back().day, 16);
  EXPECT_EQ(pitru.back().date, "2025-09-21");
  std::set<int> named;
  for (const SpanDay& day : pitru) named.insert(day.day);
  EXPECT_EQ(named.size(), 16u);
  EXPECT_TRUE(SpanDays(days, "chhath").empty());  // a day of the North's
}

std::set<std::string> KeysOfYear(const AlmanacPlace& place, std::set<std::string>* names = nullptr) {
  std::set<std::string> keys;
  for (const AlmanacDay& day : FestivalDays({2025, 1, 1}, {2025, 12, 31}, place)) {
    for (const FestivalOfDay& festival : day.festivals) {
      keys.insert(festival.key);
      if (names) names->insert(festival.latin);
    }
  }
  return keys;
}

// A year at New Delhi (the North) lists at least 180 distinct observances; at Pune (Maharashtra)
// Maharashtra's own rows show and the rows kept only in the North do not.
TEST(ObservanceYearTest, EachRegionKeepsItsRows) {
  std::set<std::string> delhiNames;
  const std::set<std::string> delhi = KeysOfYear(kNewDelhi, &delhiNames);
  EXPECT_GE(delhiNames.size(), 180u);
  for (const char* key : {"chhath-puja", "hariyali-teej", "kajari-teej", "ahoi-ashtami", "govardhan-puja",
                          "chaitra-navratri", "karva-chauth", "shani-amavasya", "masik-shivaratri"}) {
    EXPECT_TRUE(delhi.count(key)) << key;
  }
  const std::set<std::string> pune = KeysOfYear(kPune);
  for (const char* key : {"gudi-padwa", "ganesh-chaturthi", "bali-pratipada", "ganesh-jayanti", "champa-shashthi",
                          "shivaji-jayanti", "tukaram-beej", "deep-amavasya", "pithori-amavasya", "varalakshmi-vratam",
                          "saraswati-avahan", "vinayaka-chaturthi"}) {
    EXPECT_TRUE(pune.count(key)) << key;
  }
  const RegionSet north = RegionBit(Region::North);
  for (const FestivalRule& rule : ShippedFestivalRules()) {
    if (rule.regions == north) {
      EXPECT_FALSE(pune.count(rule.key)) << rule.key << ", line " << rule.line;
    }
  }
}

}  // namespace
}  // namespace vedoria

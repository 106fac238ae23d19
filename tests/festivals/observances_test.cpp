// SPDX-License-Identifier: GPL-3.0-or-later
// The festivals of several days with the names of their days, and a year of observances at New
// Delhi and at Pune with the rows of each one's region.

#include <gtest/gtest.h>

#include <algorithm>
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

// Onam's ten days at Kochi, Atham (Hasta) to Thiruvonam (Shravana), each the last sunrise of its
// nakshatra before Thiruvonam: a nakshatra that holds two sunrises names both, one that holds
// none shares the day of the one before it. The days as Kerala's press and almanacs published them:
//   2018: Atham on Karkidakam 30, 15 August; Thiruvonam on the 11th day, 25 August (Kerala
//         Kaumudi, 13 August 2018; webdunia Malayalam, 14 August 2018).
//   2021: Atham 13 August, Chithira and Chodhi together on the 14th, Thiruvonam on the 9th day,
//         21 August (webdunia Malayalam, 22 July 2021; vatakara.news, August 2021).
//   2023: Atham 20 August, Uthradam 28 August, Thiruvonam 29 August (webdunia Malayalam, 31 July 2023).
//   2024: Atham 6 September, the Tripunithura Athachamayam (Malayala Manorama, 6 September 2024),
//         though Hasta held the sunrise of the 5th too; the days after it as drikpanchang's
//         Trivandrum calendar prints them; Thiruvonam 15 September (the state's list of holidays).
//   2025: Atham 26 August, Uthradam 4 September, Thiruvonam 5 September, "the eleventh day from
//         Atham" (webdunia Malayalam, 18 and 25 August 2025).
//   2026: Uthradam (First Onam) 25 August, Thiruvonam 26 August (the state's list of holidays).
TEST(SpanTest, OnamsDaysAreTheNakshatrasOfTheSunrisesBeforeThiruvonam) {
  struct Year {
    CivilDate from, to;             // a window around the festival
    std::vector<SpanDay> published;  // days of the span as published
    std::size_t dates;               // how many dates the ten days took, where published; else 0
  };
  const Year kYears[] = {
      {{2018, 8, 10}, {2018, 8, 30}, {{"2018-08-15", "Atham", 1}, {"2018-08-25", "Onam (Thiruvonam)", 10}}, 11},
      {{2021, 8, 8}, {2021, 8, 26},
       {{"2021-08-13", "Atham", 1}, {"2021-08-14", "Chithira", 2}, {"2021-08-14", "Chodhi", 3},
        {"2021-08-21", "Onam (Thiruvonam)", 10}},
       9},
      {{2023, 8, 15}, {2023, 9, 3},
       {{"2023-08-20", "Atham", 1}, {"2023-08-28", "Uthradam (First Onam)", 9}, {"2023-08-29", "Onam (Thiruvonam)", 10}},
       0},
      {{2024, 9, 1}, {2024, 9, 20},
       {{"2024-09-06", "Atham", 1}, {"2024-09-07", "Chithira", 2}, {"2024-09-08", "Chodhi", 3},
        {"2024-09-09", "Vishakam", 4}, {"2024-09-10", "Anizham", 5}, {"2024-09-11", "Thriketa", 6},
        {"2024-09-12", "Moolam", 7}, {"2024-09-13", "Pooradam", 8}, {"2024-09-14", "Uthradam (First Onam)", 9},
        {"2024-09-15", "Onam (Thiruvonam)", 10}},
       10},
      {{2025, 8, 21}, {2025, 9, 10},
       {{"2025-08-26", "Atham", 1}, {"2025-09-04", "Uthradam (First Onam)", 9}, {"2025-09-05", "Onam (Thiruvonam)", 10}},
       11},
      {{2026, 8, 12}, {2026, 8, 31},
       {{"2026-08-25", "Uthradam (First Onam)", 9}, {"2026-08-26", "Onam (Thiruvonam)", 10}}, 0},
  };
  for (const Year& year : kYears) {
    const std::vector<SpanDay> onam = SpanDays(FestivalDays(year.from, year.to, kKochi), "onam");
    for (const SpanDay& published : year.published) {
      EXPECT_NE(std::ranges::find(onam, published), onam.end()) << published.date << " " << published.latin;
    }
    std::set<std::string> dates;
    std::set<int> named;
    for (const SpanDay& day : onam) {
      dates.insert(day.date);
      named.insert(day.day);
    }
    EXPECT_EQ(named.size(), 10u) << year.from.year;  // each of the ten days once at least
    if (year.dates != 0) {
      EXPECT_EQ(dates.size(), year.dates) << year.from.year;
    }
    // The first date is Atham's, the last Thiruvonam's.
    ASSERT_FALSE(onam.empty());
    EXPECT_EQ(std::ranges::min(onam, {}, &SpanDay::date).latin, "Atham") << year.from.year;
    EXPECT_EQ(std::ranges::max(onam, {}, &SpanDay::date).day, 10) << year.from.year;
  }
  EXPECT_TRUE(SpanDays(FestivalDays({2025, 8, 21}, {2025, 9, 10}, kNewDelhi), "onam").empty());  // Kerala's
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

// SPDX-License-Identifier: GPL-3.0-or-later
// The festivals of each region against the days its almanacs and its state's list of holidays
// published for 2024 to 2026, at Pune, New Delhi, Chennai, Kochi and Kolkata: the place's own
// region, as the program chooses it from the state.
#include <gtest/gtest.h>

#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "festivals/festivals.h"
#include "places.h"

namespace vedoria {
namespace {

struct RegionalDay {
  const char* key;
  const AlmanacPlace* place;
  CivilDate published;
  std::optional<CivilDate> differs;  // the day this program gives, where the two differ (see the note)
};

const RegionalDay kPublished[] = {
    // Maharashtra (Pune): Kalnirnay and Date Panchang for each year, and Maharashtra's list of
    // public holidays (Laxmi Pujan).
    {"lakshmi-puja", &kPune, {2024, 11, 1}, std::nullopt},
    {"lakshmi-puja", &kPune, {2025, 10, 21}, std::nullopt},
    {"vasubaras", &kPune, {2024, 10, 28}, std::nullopt},
    {"vasubaras", &kPune, {2025, 10, 17}, std::nullopt},
    {"hartalika", &kPune, {2024, 9, 6}, std::nullopt},
    {"hartalika", &kPune, {2025, 8, 26}, std::nullopt},
    {"rishi-panchami", &kPune, {2024, 9, 8}, std::nullopt},
    {"rishi-panchami", &kPune, {2025, 8, 28}, std::nullopt},
    {"gauri-avahan", &kPune, {2024, 9, 10}, std::nullopt},
    {"gauri-avahan", &kPune, {2025, 8, 31}, std::nullopt},
    {"dahi-handi", &kPune, {2024, 8, 27}, std::nullopt},
    {"dahi-handi", &kPune, {2025, 8, 16}, std::nullopt},
    {"narali-purnima", &kPune, {2024, 8, 19}, std::nullopt},
    {"narali-purnima", &kPune, {2025, 8, 8}, std::nullopt},
    {"pola", &kPune, {2024, 9, 2}, std::nullopt},
    {"pola", &kPune, {2025, 8, 22}, std::nullopt},
    // The North (New Delhi): the central government's lists of holidays (DoPT) for Holi and
    // Dussehra; drikpanchang's pages for New Delhi for Lohri and Vat Savitri.
    {"rangwali-holi", &kNewDelhi, {2024, 3, 25}, std::nullopt},
    {"rangwali-holi", &kNewDelhi, {2025, 3, 14}, std::nullopt},
    {"dussehra", &kNewDelhi, {2024, 10, 12}, std::nullopt},
    {"dussehra", &kNewDelhi, {2025, 10, 2}, std::nullopt},
    {"dussehra", &kNewDelhi, {2026, 10, 20}, std::nullopt},
    {"lohri", &kNewDelhi, {2024, 1, 14}, std::nullopt},
    {"lohri", &kNewDelhi, {2025, 1, 13}, std::nullopt},
    {"lohri", &kNewDelhi, {2026, 1, 13}, std::nullopt},
    {"vat-savitri", &kNewDelhi, {2024, 6, 6}, std::nullopt},
    {"vat-savitri", &kNewDelhi, {2025, 5, 26}, std::nullopt},
    {"vat-savitri", &kNewDelhi, {2026, 5, 16}, std::nullopt},
    // Tamil Nadu (Chennai): the state's lists of public holidays (Pongal, Thaipusam, Tamil New
    // Year's Day); the Tiruvannamalai temple's Maha Deepam. The state's calendars reckon the
    // sankranti by the Vakya panchangam: in 2026 the sun enters Makara at 15:07 IST on the 14th on
    // the true sky, before sunset, so Thai begins on the 14th by the sunset rule; the state keeps
    // Pongal on the 15th.
    {"pongal", &kChennai, {2024, 1, 15}, std::nullopt},
    {"pongal", &kChennai, {2025, 1, 14}, std::nullopt},
    {"pongal", &kChennai, {2026, 1, 15}, CivilDate{2026, 1, 14}},
    {"thaipusam", &kChennai, {2024, 1, 25}, std::nullopt},
    {"thaipusam", &kChennai, {2025, 2, 11}, std::nullopt},
    {"thaipusam", &kChennai, {2026, 2, 1}, std::nullopt},
    {"puthandu", &kChennai, {2024, 4, 14}, std::nullopt},
    {"puthandu", &kChennai, {2025, 4, 14}, std::nullopt},
    {"karthigai-deepam", &kChennai, {2024, 12, 13}, std::nullopt},
    {"karthigai-deepam", &kChennai, {2025, 12, 3}, std::nullopt},
    // Kerala (Kochi): the state's lists of public holidays (Vishu, Thiruvonam).
    {"vishu", &kKochi, {2024, 4, 14}, std::nullopt},
    {"vishu", &kKochi, {2025, 4, 14}, std::nullopt},
    {"onam", &kKochi, {2024, 9, 15}, std::nullopt},
    {"onam", &kKochi, {2025, 9, 5}, std::nullopt},
    {"onam", &kKochi, {2026, 8, 26}, std::nullopt},
    // Thiruvonam 2021 fell on Chingam 5; its return began on Chingam 31 (16 September) but held
    // the sunrise of Kanni 1 only, so the month's one Onam is the first (webdunia Malayalam,
    // vatakara.news: 21 August 2021).
    {"onam", &kKochi, {2021, 8, 21}, std::nullopt},
    // Bengal (Kolkata): West Bengal's lists of public holidays (Bengali New Year's Day, the Durga
    // Puja days, Lakshmi Puja, Kali Puja).
    {"pohela-boishakh", &kKolkata, {2024, 4, 14}, std::nullopt},
    {"pohela-boishakh", &kKolkata, {2025, 4, 15}, std::nullopt},
    {"durga-saptami", &kKolkata, {2024, 10, 10}, std::nullopt},
    {"durga-mahashtami", &kKolkata, {2024, 10, 11}, std::nullopt},
    {"durga-mahanavami", &kKolkata, {2024, 10, 12}, std::nullopt},
    {"bijoya-dashami", &kKolkata, {2024, 10, 13}, std::nullopt},
    {"durga-saptami", &kKolkata, {2025, 9, 29}, std::nullopt},
    {"durga-mahashtami", &kKolkata, {2025, 9, 30}, std::nullopt},
    {"durga-mahanavami", &kKolkata, {2025, 10, 1}, std::nullopt},
    {"bijoya-dashami", &kKolkata, {2025, 10, 2}, std::nullopt},
    {"kojagari-lakshmi-puja", &kKolkata, {2024, 10, 16}, std::nullopt},
    {"kojagari-lakshmi-puja", &kKolkata, {2025, 10, 6}, std::nullopt},
    {"kali-puja", &kKolkata, {2024, 10, 31}, std::nullopt},
    {"kali-puja", &kKolkata, {2025, 10, 20}, std::nullopt},
};

CivilDate Shifted(const CivilDate& date, int days) {
  return DateOfDayNumber(DayNumber(date) + days);
}

std::string Text(const CivilDate& date) {
  return std::to_string(date.year) + "-" + std::to_string(date.month) + "-" + std::to_string(date.day);
}

// Within the week around its published day, each festival falls on that day alone (or on the
// day its known difference states).
TEST(RegionalDaysTest, EachRegionsFestivalFallsOnItsPublishedDay) {
  for (const RegionalDay& row : kPublished) {
    std::vector<std::string> found;
    for (const AlmanacDay& day : FestivalDays(Shifted(row.published, -3), Shifted(row.published, 3), *row.place)) {
      for (const FestivalOfDay& festival : day.festivals) {
        if (festival.key == row.key) found.push_back(Text(day.date));
      }
    }
    EXPECT_EQ(found, std::vector<std::string>{Text(row.differs.value_or(row.published))})
        << row.key << " at " << row.place->name << ", published " << Text(row.published);
  }
}

// A region's rows stay out of the others: the week of Onam 2025 holds it at Kochi only, that of
// Pongal 2025 holds Pongal at Chennai only, Bhogi the day before and Mattu Pongal the day after.
TEST(RegionalDaysTest, ARegionsFestivalsStayInItsRegion) {
  struct Case {
    const char* key;
    CivilDate date;
    const AlmanacPlace* keeps;
  };
  const Case kCases[] = {
      {"onam", {2025, 9, 5}, &kKochi},
      {"pongal", {2025, 1, 14}, &kChennai},
      {"bhogi", {2025, 1, 13}, &kChennai},
      {"mattu-pongal", {2025, 1, 15}, &kChennai},
      {"dhulivandan", {2025, 3, 14}, &kPune},
      {"kali-puja", {2025, 10, 20}, &kKolkata},
  };
  for (const Case& c : kCases) {
    for (const AlmanacPlace* place : {&kPune, &kNewDelhi, &kChennai, &kKochi, &kKolkata}) {
      const AlmanacDay day = FestivalDay(c.date, *place, kIndia, Tradition::Smarta, RegionOfPlace(place->name));
      bool has = false;
      for (const FestivalOfDay& festival : day.festivals) has = has || festival.key == c.key;
      EXPECT_EQ(has, place == c.keeps) << c.key << " at " << place->name;
    }
  }
}

}  // namespace
}  // namespace vedoria

// SPDX-License-Identifier: GPL-3.0-or-later
// The parana of the ekadashis of 2025 at New Delhi against the windows the panchangs of New Delhi
// published for them, as the press printed them (the newspaper beside each row quotes the
// panchang). The published minutes are those of the panchang's own sunrise; a window may differ by
// a minute or two from ours, which reckons the true sun for the location file's New Delhi.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <string>
#include <vector>

#include "almanac/format.h"
#include "festivals/festivals.h"
#include "places.h"

namespace vedoria {
namespace {

struct PublishedParana {
  CivilDate fast;  // the day of the fast
  const char* start;  // "HH:MM" on the next day
  const char* end;
  Tradition tradition = Tradition::Smarta;
};

const PublishedParana kParana2025[] = {
    {{2025, 1, 10}, "07:14", "08:21"},  // Pausha Putrada: muznews.in and shantishram.com, January 2025
    {{2025, 1, 25}, "07:12", "09:21"},  // Shattila: Hindustan Times and Moneycontrol, 23-25 Jan
    {{2025, 2, 8}, "07:05", "09:17"},   // Jaya: Moneycontrol, 2025
    {{2025, 3, 10}, "06:35", "08:13"},  // Amalaki: apkfavourite (Drik), dwadashi ends 08:13
    {{2025, 3, 25}, "13:40", "16:07"},  // Papmochani: a Times of India article (copied by jeetbetwin.com), hari vasara ends 09:14
    {{2025, 4, 8}, "06:03", "08:35"},   // Kamada: the panchang's table, copied by a blog
    {{2025, 5, 23}, "05:25", "08:10"},  // Apara: Daily8 (Times of India)
    {{2025, 6, 6}, "13:44", "16:31"},   // Nirjala: Hindustan Times, hari vasara ends 11:25
    {{2025, 6, 21}, "13:47", "16:35"},  // Yogini: News9 Live
    {{2025, 7, 6}, "05:29", "08:16"},   // Devshayani: Hindustan Times, 6 July
    {{2025, 8, 19}, "05:53", "08:29"},  // Aja: Boldsky, dwadashi ends 13:58
    {{2025, 9, 3}, "13:36", "16:07"},   // Parivartini: NewsX and Zee News, hari vasara ends 10:18
    {{2025, 9, 17}, "06:07", "08:34"},  // Indira: MyZodiaq
    {{2025, 10, 17}, "06:24", "08:41"},  // Rama: Live Mint, 17 October
    {{2025, 12, 1}, "06:57", "09:03"},   // Mokshada: Hindustan (Delhi), 30 November
    // Dwadashi ends before the sunrise of the 27th: the panchang gives its pratahkal (the same
    // article: "on parana day dwadashi would be over before sunrise").
    {{2025, 3, 26}, "06:16", "08:44", Tradition::Vaishnava},
    // The Vaishnavas' Nirjala Ekadashi, on the vyanjuli mahadvadashi of the 7th: drikpanchang's
    // Gauna parana on the 8th, 05:23-07:17, within dwadashi (ISKCON Nandgram Dham: "after 5:24 AM").
    {{2025, 6, 7}, "05:23", "07:17", Tradition::Vaishnava},
};

int Minutes(const std::string& clock) { return std::stoi(clock.substr(0, 2)) * 60 + std::stoi(clock.substr(3, 2)); }

// Each ekadashi of the list carries a parana on the next day within two minutes of the published
// window; the fast's day is the published one.
TEST(ParanaTest, EkadashisOf2025AtNewDelhiAsPublished) {
  int worst = 0;
  for (const PublishedParana& row : kParana2025) {
    const std::vector<AlmanacDay> days = FestivalDays(row.fast, row.fast, kNewDelhi, row.tradition);
    const FestivalOfDay* ekadashi = nullptr;
    for (const FestivalOfDay& festival : days.front().festivals) {
      if (festival.key.ends_with("ekadashi")) ekadashi = &festival;
    }
    ASSERT_NE(ekadashi, nullptr) << IsoDateText(row.fast);
    ASSERT_TRUE(ekadashi->parana) << IsoDateText(row.fast);
    for (const auto& [instant, published] : {std::pair{ekadashi->parana->start, row.start}, {ekadashi->parana->end, row.end}}) {
      EXPECT_EQ(LocalDaysAfter(instant, row.fast), 1) << IsoDateText(row.fast);
      const int error = std::abs(Minutes(LocalTimeText(instant)) - Minutes(published));
      EXPECT_LE(error, 2) << IsoDateText(row.fast) << ": " << LocalTimeText(instant) << " against " << published;
      worst = std::max(worst, error);
    }
  }
  std::cout << "parana at New Delhi, 2025: worst difference " << worst << " min\n";
}

// The window is written with the ekadashi in the readable day and the JSON.
TEST(ParanaTest, TheDayShowsTheWindow) {
  const AlmanacDay day = FestivalDays({2025, 10, 17}, {2025, 10, 17}, kNewDelhi).front();
  EXPECT_NE(ReadableDay(day, Language::English, MonthSystem::Amanta).find("Rama Ekadashi — Ekadashi prevails at sunrise 06:23; Parana 06:24 (+1)–08:41 (+1)"),
            std::string::npos);
  EXPECT_NE(DayJson(day).find(R"("parana":{"start":"2025-10-18T06:23:)"), std::string::npos);
  // No other festival has one.
  for (const FestivalOfDay& festival : day.festivals) EXPECT_EQ(festival.parana.has_value(), festival.latin == "Rama Ekadashi");
}

}  // namespace
}  // namespace vedoria

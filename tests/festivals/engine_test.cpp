// SPDX-License-Identifier: GPL-3.0-or-later
// The festival engine over spans of days: the same festivals whatever span holds a day, the
// margins it reads, rows that are data, the reasons it gives, adhik months and polar days.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "festivals/festivals.h"
#include "places.h"

namespace vedoria {
namespace {

using testing::HasSubstr;

std::vector<std::string> Keys(const AlmanacDay& day) {
  std::vector<std::string> keys;
  for (const FestivalOfDay& festival : day.festivals) keys.push_back(festival.key + ": " + festival.reason);
  return keys;
}

const FestivalOfDay* Find(const AlmanacDay& day, const std::string& key) {
  for (const FestivalOfDay& festival : day.festivals) {
    if (festival.key == key) return &festival;
  }
  return nullptr;
}

// A span is decided 64 days at a time: the days on either side of a batch's edge, and the span's
// own first and last days, have the festivals they have alone.
TEST(FestivalSpanTest, ADayHasTheSameFestivalsInAnySpan) {
  const std::vector<AlmanacDay> span = FestivalDays({2024, 8, 1}, {2024, 11, 30}, kPune);
  ASSERT_EQ(span.size(), 122u);
  for (const std::size_t index : {std::size_t{0}, std::size_t{38}, std::size_t{63}, std::size_t{64},
                                  std::size_t{65}, std::size_t{91}, std::size_t{121}}) {
    const AlmanacDay alone = FestivalDay(span[index].date, kPune, kIndia, Tradition::Smarta, RegionOfPlace(kPune.name));
    EXPECT_EQ(Keys(span[index]), Keys(alone)) << index;
    EXPECT_EQ(alone.tradition, "smarta");
  }
  int festivalDays = 0;
  for (const AlmanacDay& day : span) festivalDays += day.festivals.empty() ? 0 : 1;
  EXPECT_GT(festivalDays, 40);  // four months of ekadashis, pradoshas, purnimas and festivals
}

// A lone day reckons fewer days after it where no row can count back to it from a later
// festival; the rows that do count back keep their days: Varalakshmi Vratam, the Friday before
// Shravana purnima; Bhogi and Lohri, the days before Pongal and Makar Sankranti; Nahay Khay and
// Kharna before Chhath Puja; Atham and the other days of Onam, nakshatras before Thiruvonam.
TEST(FestivalSpanTest, ALoneDayKeepsTheFestivalsCountedBackFromLaterDays) {
  const struct {
    const AlmanacPlace& place;
    CivilDate from, to;
    const char* countedBack;
  } cases[] = {
      {kPune, {2026, 8, 10}, {2026, 9, 1}, "varalakshmi-vratam"},
      {kChennai, {2027, 1, 5}, {2027, 1, 20}, "bhogi"},
      {kNewDelhi, {2027, 1, 5}, {2027, 1, 20}, "lohri"},
      {kNewDelhi, {2026, 11, 1}, {2026, 11, 20}, "kharna"},
      {kKochi, {2026, 8, 10}, {2026, 9, 1}, "atham"},
  };
  for (const auto& c : cases) {
    const std::vector<AlmanacDay> span = FestivalDays(c.from, c.to, c.place);
    bool seen = false;
    for (const AlmanacDay& day : span) {
      const AlmanacDay alone = FestivalDay(day.date, c.place, kIndia, Tradition::Smarta, RegionOfPlace(c.place.name));
      EXPECT_EQ(Keys(alone), Keys(day)) << c.place.name << " " << IsoDateText(day.date);
      seen = seen || Find(alone, c.countedBack) != nullptr;
    }
    EXPECT_TRUE(seen) << c.countedBack;
  }
}

// MarkFestivals writes the days between the margins and leaves the margins as they are.
TEST(FestivalSpanTest, TheMarginsAreReadNotWritten) {
  std::vector<AlmanacDay> days;
  // Two days, 7 and 8 September, between the margins.
  ForEachAlmanacDay({2024, 9, 7 - kFestivalMarginDays}, {2024, 9, 8 + kFestivalMarginDays}, kPune, kIndia,
                    [&](const AlmanacDay& day) { days.push_back(day); });
  FestivalOfDay marker;
  marker.key = "marker";
  for (AlmanacDay& day : days) day.festivals = {marker};
  MarkFestivals(days, Tradition::Vaishnava, {Region::Tamil, "chosen"});
  for (std::size_t i = 0; i < days.size(); ++i) {
    const bool margin = i < kFestivalMarginDays || i + kFestivalMarginDays >= days.size();
    EXPECT_EQ(days[i].tradition, margin ? "" : "vaishnava") << i;
    EXPECT_EQ(days[i].region.key, margin ? "" : "tamil") << i;
    EXPECT_EQ(days[i].region.reason, margin ? "" : "chosen") << i;
    EXPECT_EQ(Find(days[i], "marker") != nullptr, margin) << i;
  }
  // 7 September is Ganesh Chaturthi; 8 September is no festival day.
  ASSERT_NE(Find(days[kFestivalMarginDays], "ganesh-chaturthi"), nullptr);
  EXPECT_TRUE(days[kFestivalMarginDays + 1].festivals.empty());
}

// A festival is a row of data: a row of its own text gives its days, names and reasons.
TEST(FestivalSpanTest, ARowOfDataIsAFestival) {
  const std::vector<FestivalRule> rules = ParseFestivalRules(
      "vinayaka | {month} विनायकी | Vinayaki of {month} | every shukla 4 | madhyahna | more | generic | all | festival | in Shaka {shaka}\n"
      "next | दुसरा दिवस | The day after | day after vinayaka | - | - | relative | all | festival\n");
  std::vector<AlmanacDay> days;
  // 4 to 11 September between the margins.
  ForEachAlmanacDay({2024, 9, 4 - kFestivalMarginDays}, {2024, 9, 11 + kFestivalMarginDays}, kNewDelhi, kIndia,
                    [&](const AlmanacDay& day) { days.push_back(day); });
  MarkFestivals(days, Tradition::Smarta, RegionOfPlace(kNewDelhi.name), rules);
  std::vector<std::string> found;
  for (const AlmanacDay& day : days) {
    for (const FestivalOfDay& festival : day.festivals) found.push_back(std::to_string(day.date.day) + " " + festival.latin);
  }
  EXPECT_EQ(found, (std::vector<std::string>{"7 Vinayaki of Bhadrapada", "8 The day after"}));
  const FestivalOfDay* vinayaki = Find(days[kFestivalMarginDays + 3], "vinayaka");
  ASSERT_NE(vinayaki, nullptr);
  EXPECT_EQ(vinayaki->devanagari, "भाद्रपद विनायकी");
  EXPECT_EQ(vinayaki->reason, "Chaturthi covers madhyahna 11:04-13:34 on this day; in Shaka 1946");
}

// The North names a festival of the dark half by its purnimanta month, the month after the amanta
// one: Diwali's amavasya is Kartika Amavasya at New Delhi, Ashvina Amavasya at Pune. Asked for in
// purnimanta months, the North's name stays the month after the amanta one (not the one after that).
TEST(FestivalSpanTest, TheNorthNamesTheDarkHalfByItsPurnimantaMonth) {
  struct Case {
    const AlmanacPlace* place;
    CivilDate date;
    const char* key;
    const char* latin;
    const char* purnimanta;  // in English, asked for in purnimanta months
    const char* hindi;       // the same in Hindi
  };
  const Case kCases[] = {
      {&kNewDelhi, {2024, 11, 1}, "amavasya", "Kartika Amavasya", "Kartika Amavasya", "कार्तिक अमावस्या"},
      {&kPune, {2024, 11, 1}, "amavasya", "Ashvina Amavasya", "Kartika Amavasya", "कार्तिक अमावस्या"},
      {&kNewDelhi, {2024, 10, 17}, "purnima", "Ashvina Purnima", "Ashvina Purnima", "आश्विन पूर्णिमा"},
  };
  for (const Case& c : kCases) {
    const AlmanacDay day = FestivalDay(c.date, *c.place, kIndia, Tradition::Smarta, RegionOfPlace(c.place->name));
    const FestivalOfDay* festival = Find(day, c.key);
    ASSERT_NE(festival, nullptr) << c.place->name << " " << c.key;
    EXPECT_EQ(festival->latin, c.latin) << c.place->name;
    EXPECT_EQ(festival->name(Language::English, MonthSystem::Purnimanta), c.purnimanta) << c.place->name;
    EXPECT_EQ(festival->name(Language::Hindi, MonthSystem::Purnimanta), c.hindi) << c.place->name;
  }
}

// A row is kept in the regions it lists, and only there.
TEST(FestivalSpanTest, ARowIsKeptInItsRegions) {
  const std::vector<FestivalRule> rules = ParseFestivalRules(
      "west | प | West | bhadrapada shukla 4 | madhyahna | more | generic | maharashtra, gujarat | festival\n"
      "south | द | South | bhadrapada shukla 4 | madhyahna | more | generic | tamil | festival\n"
      "every | स | Everywhere | bhadrapada shukla 4 | madhyahna | more | generic | all | festival\n");
  std::vector<AlmanacDay> days;
  ForEachAlmanacDay({2024, 9, 7 - kFestivalMarginDays}, {2024, 9, 7 + kFestivalMarginDays}, kPune, kIndia,
                    [&](const AlmanacDay& day) { days.push_back(day); });
  struct Case {
    Region region;
    std::vector<std::string> keys;
  };
  const Case kCases[] = {
      {Region::Maharashtra, {"west", "every"}},
      {Region::Gujarat, {"west", "every"}},
      {Region::Tamil, {"south", "every"}},
      {Region::North, {"every"}},
  };
  for (const Case& c : kCases) {
    MarkFestivals(days, Tradition::Smarta, {c.region, "chosen"}, rules);
    std::vector<std::string> keys;
    for (const FestivalOfDay& festival : days[kFestivalMarginDays].festivals) keys.push_back(festival.key);  // 7 September 2024
    EXPECT_EQ(keys, c.keys) << RegionKey(c.region);
  }
}

// Each rule says why its day: the part of the deciding time the tithi covers, the tie, the
// fall-back, bhadra and its way out, the sankranti after sunset, the ekadashi of two sunrises.
TEST(FestivalReasonTest, EachRuleSaysWhy) {
  struct Case {
    const AlmanacPlace* place;
    CivilDate date;
    const char* key;
    const char* reason;  // a part of it
  };
  const Case kCases[] = {
      {&kNewDelhi, {2024, 10, 31}, "lakshmi-puja", "Amavasya covers pradosha 17:37-20:12, 155 min against 41 min the next day"},
      {&kNewDelhi, {2024, 4, 17}, "rama-navami", "Navami covers madhyahna 11:03-13:38, 155 min against 14 min the day before"},
      {&kPune, {2025, 6, 10}, "vat-purnima", "on this day and the next: the first"},
      {&kNewDelhi, {2024, 9, 18}, "pitru-paksha", "Pratipada holds no sunrise; it begins at 08:04 on this day"},
      {&kNewDelhi, {2024, 8, 26}, "janmashtami", "Ashtami covers nishita 00:01 (+1)-00:45 (+1) on this day; it prevails at sunrise too"},
      {&kNewDelhi, {2024, 10, 20}, "karva-chauth", "Chaturthi prevails at moonrise 19:55"},
      {&kNewDelhi, {2024, 10, 31}, "narak-chaturdashi", "Chaturdashi covers arunodaya 04:57-06:33 on this day"},
      {&kNewDelhi, {2024, 3, 24}, "holika-dahan", "Bhadra covers pradosha until 23:14: the fire is lit after it"},
      {&kNewDelhi, {2026, 3, 2}, "holika-dahan", "Bhadra covers pradosha and lasts past midnight, until 05:29 (+1): the fire is lit in its puchha, 01:26 (+1)-02:35 (+1)"},
      {&kNewDelhi, {2023, 3, 7}, "holika-dahan", "Bhadra covers the pradosha of the day before; Purnima lasts three and a half praharas after sunrise"},
      {&kNewDelhi, {2024, 8, 19}, "raksha-bandhan", "Purnima free of bhadra covers aparahna 13:43-16:20 on this day"},
      {&kNewDelhi, {2023, 8, 30}, "raksha-bandhan", "Bhadra covers aparahna until 21:02 and Purnima lasts less than three muhurtas after the next sunrise: in pradosha after bhadra, from 21:02"},
      {&kNewDelhi, {2025, 8, 9}, "raksha-bandhan", "Bhadra covers the aparahna of the day before; Purnima lasts three muhurtas after sunrise, until 13:25"},
      {&kNewDelhi, {2024, 1, 15}, "makar-sankranti", "The sun enters Makara at 02:44, after the sunset of the day before"},
      {&kNewDelhi, {2025, 1, 14}, "makar-sankranti", "The sun enters Makara at 08:"},  // in the morning
      {&kNewDelhi, {2024, 6, 18}, "ekadashi", "Ekadashi prevails at this sunrise, 05:23, and the one before; Dwadashi lasts past the next sunrise: the second"},
      {&kPune, {2024, 4, 9}, "gudi-padwa", "Pratipada prevails at sunrise 06:22 on this day; Shaka 1946 and Vikram Samvat 2081 begin"},
      {&kNewDelhi, {2024, 3, 25}, "rangwali-holi", "The day after Holika Dahan"},
      {&kPune, {2024, 3, 25}, "dhulivandan", "The day after Holika Dahan"},
      {&kPune, {2024, 11, 1}, "lakshmi-puja", "of pradosha 18:02-20:32, as on the day before: the second day"},
      {&kPune, {2025, 10, 21}, "lakshmi-puja", "lasts three and a half praharas after this sunrise, until 17:5"},
      {&kNewDelhi, {2025, 10, 20}, "lakshmi-puja", "Amavasya covers"},
      {&kChennai, {2025, 1, 14}, "pongal", "Thai 1 of the Tamil calendar"},
      {&kKolkata, {2025, 1, 14}, "makar-sankranti", "The last day of Poush of the Bengali calendar"},
      {&kKochi, {2025, 9, 5}, "onam", "Shravana prevails at sunrise 06:1"},
      {&kKochi, {2025, 9, 5}, "onam", "; Chingam 20 of the Malayalam calendar"},
      {&kNewDelhi, {2026, 5, 17}, "adhik-maas", "The first sunrise of Adhik Jyeshtha"},
  };
  for (const Case& c : kCases) {
    const AlmanacDay day = FestivalDay(c.date, *c.place, kIndia, Tradition::Smarta, RegionOfPlace(c.place->name));
    const FestivalOfDay* festival = Find(day, c.key);
    ASSERT_NE(festival, nullptr) << c.key << " " << c.date.year << "-" << c.date.month << "-" << c.date.day;
    EXPECT_THAT(festival->reason, HasSubstr(c.reason)) << c.key;
  }
}

// Where Smartas and Vaishnavas keep Janmashtami on different days, both days have it, each
// named with its tradition; the Vaishnava ekadashi follows arunodaya.
TEST(FestivalReasonTest, TraditionsThatDifferAreSaid) {
  const std::vector<AlmanacDay> days = FestivalDays({2025, 8, 15}, {2025, 8, 16}, kNewDelhi);
  const FestivalOfDay* smarta = Find(days[0], "janmashtami");
  const FestivalOfDay* vaishnava = Find(days[1], "janmashtami");
  ASSERT_TRUE(smarta && vaishnava);
  EXPECT_EQ(smarta->latin, "Janmashtami (Smarta)");
  EXPECT_EQ(smarta->devanagari, "गोकुळाष्टमी (जन्माष्टमी) (स्मार्त)");
  EXPECT_EQ(vaishnava->latin, "Janmashtami (Vaishnava)");
  EXPECT_THAT(vaishnava->reason, HasSubstr("Ashtami prevails at sunrise 05:51 on this day (Vaishnava)"));

  // Vijaya Ekadashi 2024: ekadashi begins at 06:30 on the 6th, within that day's arunodaya.
  const std::vector<AlmanacDay> smartaDays = FestivalDays({2024, 3, 6}, {2024, 3, 7}, kNewDelhi, Tradition::Smarta);
  const std::vector<AlmanacDay> vaishnavaDays = FestivalDays({2024, 3, 6}, {2024, 3, 7}, kNewDelhi, Tradition::Vaishnava);
  EXPECT_NE(Find(smartaDays[0], "ekadashi"), nullptr);
  EXPECT_EQ(Find(smartaDays[1], "ekadashi"), nullptr);
  EXPECT_EQ(Find(vaishnavaDays[0], "ekadashi"), nullptr);
  ASSERT_NE(Find(vaishnavaDays[1], "ekadashi"), nullptr);
  EXPECT_THAT(Find(vaishnavaDays[1], "ekadashi")->reason, HasSubstr("No arunodaya lies wholly in Ekadashi"));
  EXPECT_EQ(vaishnavaDays[1].tradition, "vaishnava");
}

// Of two days whose arunodayas both lie wholly in ekadashi, the Vaishnavas keep the second. Aja
// Ekadashi 2022 at New Delhi: ekadashi from 03:35 on 22 August to 06:06 on 23 August (Drik
// Panchang's tithi times for New Delhi), so both arunodayas (04:17 and 04:18) fall inside it.
TEST(FestivalReasonTest, VaishnavaEkadashiOfTwoWholeArunodayasIsTheSecond) {
  const std::vector<AlmanacDay> days = FestivalDays({2022, 8, 22}, {2022, 8, 23}, kNewDelhi, Tradition::Vaishnava);
  ASSERT_EQ(days.size(), 2u);
  EXPECT_EQ(Find(days[0], "ekadashi"), nullptr);
  const FestivalOfDay* ekadashi = Find(days[1], "ekadashi");
  ASSERT_NE(ekadashi, nullptr);
  EXPECT_THAT(ekadashi->reason, HasSubstr("untouched by Dashami, as on the day before: the second"));
}

// The rows of a named month skip its adhik month and fall in the nija month after it; the rows of
// every month and of the adhik month name it. Adhik Jyeshtha 2026: 17 May to 15 June.
TEST(FestivalAdhikMonthTest, NamedMonthsSkipTheAdhikMonth) {
  const std::vector<AlmanacDay> days = FestivalDays({2026, 5, 10}, {2026, 7, 5}, kNewDelhi);
  std::vector<std::string> found;
  for (const AlmanacDay& day : days) {
    for (const FestivalOfDay& festival : day.festivals) {
      if (festival.key == "vat-savitri" || festival.key == "purnima" || festival.key == "adhik-maas" ||
          festival.latin.find("Nirjala") != std::string::npos || festival.latin.find("Padmini") != std::string::npos ||
          festival.latin.find("Parama") != std::string::npos) {
        found.push_back(std::to_string(day.date.month) + "-" + std::to_string(day.date.day) + " " + festival.latin);
      }
    }
  }
  EXPECT_EQ(found, (std::vector<std::string>{
                       "5-16 Vat Savitri", "5-17 Adhik Jyeshtha begins", "5-27 Padmini Ekadashi",
                       "5-31 Adhik Jyeshtha Purnima", "6-11 Parama Ekadashi", "6-15 Adhik Jyeshtha ends",
                       "6-25 Nirjala Ekadashi", "6-29 Jyeshtha Purnima"}));
  const FestivalOfDay* adhikPurnima = Find(days[21], "purnima");
  ASSERT_NE(adhikPurnima, nullptr);
  EXPECT_EQ(adhikPurnima->devanagari, "अधिक ज्येष्ठ पौर्णिमा");
}

// Where the sun neither rises nor sets, the day's values "at sunrise" are taken at 06:00: every
// purnima still has its day; the daylight parts are missing, and their rows fall back to sunrise.
TEST(FestivalPolarTest, PolarDaysStillHaveTheirFestivals) {
  const AlmanacPlace tromso{"Tromsø", {69.65, 18.96, 0}, 1};
  const std::vector<AlmanacDay> days =
      FestivalDays({2024, 12, 1}, {2025, 1, 31}, tromso, Tradition::Smarta, Zone::Fixed(1, false));
  int purnimas = 0;
  for (const AlmanacDay& day : days) purnimas += Find(day, "purnima") != nullptr ? 1 : 0;
  EXPECT_EQ(purnimas, 2);
  for (const AlmanacDay& day : days) {
    if (const FestivalOfDay* amavasya = Find(day, "amavasya"); amavasya && day.polar) {
      EXPECT_THAT(amavasya->reason, HasSubstr("covers no aparahna"));
    }
  }
}

}  // namespace
}  // namespace vedoria

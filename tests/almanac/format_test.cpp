// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of an almanac day: ISO 8601 instants, the JSON of a day in the shape the help page
// documents, and the readable day in both scripts.
#include "almanac/format.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <vector>

#include "almanac/almanac.h"
#include "places.h"

namespace vedoria {
namespace {

using json = nlohmann::json;
using fixtures::kPune;
using fixtures::kTromso;

TEST(IsoInstantTest, LocalTimeWithItsOffset) {
  const double ut = JulianDay({2026, 9, 14}, 0, 51, 30);
  EXPECT_EQ(IsoInstantText({ut, 330}), "2026-09-14T06:21:30+05:30");
  EXPECT_EQ(IsoInstantText({ut, -240}), "2026-09-13T20:51:30-04:00");
  EXPECT_EQ(IsoInstantText({ut, 0}), "2026-09-14T00:51:30+00:00");
  EXPECT_EQ(IsoInstantText({ut, 345}), "2026-09-14T06:36:30+05:45");
  // To the nearest second, across midnight.
  EXPECT_EQ(IsoInstantText({JulianDay({2026, 12, 31}, 23, 59, 59.6), 0}), "2027-01-01T00:00:00+00:00");
  // The minute of a readable time is rounded too: 23:59:45 is 00:00.
  EXPECT_EQ(LocalTimeText({JulianDay({2026, 12, 31}, 23, 59, 45), 0}), "00:00");
  EXPECT_EQ(LocalTimeText({JulianDay({2026, 12, 31}, 23, 59, 25), 0}), "23:59");
}

const std::regex kIso(R"(\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}[+-]\d{2}:\d{2})");

bool IsInstant(const json& value) { return value.is_string() && std::regex_match(value.get<std::string>(), kIso); }

void ExpectName(const json& value, int first, int last, const std::string& key) {
  ASSERT_TRUE(value.is_object()) << key;
  EXPECT_GE(value.at("index").get<int>(), first) << key;
  EXPECT_LE(value.at("index").get<int>(), last) << key;
  EXPECT_FALSE(value.at("devanagari").get<std::string>().empty()) << key;
  EXPECT_FALSE(value.at("latin").get<std::string>().empty()) << key;
}

void ExpectSpan(const json& value, const std::string& key) {
  ASSERT_TRUE(value.is_object()) << key;
  ASSERT_TRUE(IsInstant(value.at("start"))) << key;
  ASSERT_TRUE(IsInstant(value.at("end"))) << key;
  // ISO texts of one offset compare as their instants do; the day's offset is one here.
  EXPECT_LT(value.at("start").get<std::string>(), value.at("end").get<std::string>()) << key;
}

// A list of angas in time order, each entry named and spanning a time.
void ExpectEntries(const json& list, int first, int last, const std::string& key) {
  ASSERT_TRUE(list.is_array()) << key;
  ASSERT_FALSE(list.empty()) << key;
  for (std::size_t i = 0; i < list.size(); ++i) {
    ExpectName(list[i], first, last, key);
    ExpectSpan(list[i], key);
    if (i > 0) {
      EXPECT_EQ(list[i].at("start"), list[i - 1].at("end")) << key;
    }
  }
}

// Every key of the documented shape, with its kind of value, on an ordinary day with an eclipse
// (Pune, 7 September 2025: the moon does not set within the day) and on a polar night.
TEST(DayJsonTest, ShapeAsDocumented) {
  const json day = json::parse(DayJson(DayAlmanac({2025, 9, 7}, kPune, 5.5, false)));
  EXPECT_EQ(day.at("date"), "2025-09-07");
  const json& place = day.at("place");
  EXPECT_EQ(place.at("name"), "Pune");
  EXPECT_NEAR(place.at("latitude").get<double>(), kPune.point.latitude, 1e-9);
  EXPECT_NEAR(place.at("longitude").get<double>(), kPune.point.longitude, 1e-9);
  EXPECT_EQ(place.at("zone"), "+05:30");
  for (const char* key : {"sunrise", "sunset", "next_sunrise", "moonrise"}) EXPECT_TRUE(IsInstant(day.at(key))) << key;
  EXPECT_TRUE(day.at("moonset").is_null());
  EXPECT_EQ(day.at("sunrise").get<std::string>().substr(0, 10), "2025-09-07");
  ExpectName(day.at("vara"), 0, 6, "vara");
  EXPECT_EQ(day.at("vara").at("index"), 0);  // a Sunday
  ExpectEntries(day.at("tithi"), 1, 30, "tithi");
  for (const json& tithi : day.at("tithi")) {
    EXPECT_EQ(tithi.at("paksha"), tithi.at("index").get<int>() > 15 ? "krishna" : "shukla");
  }
  ExpectEntries(day.at("karana"), 1, 60, "karana");
  ExpectEntries(day.at("nakshatra"), 1, 27, "nakshatra");
  for (const json& nakshatra : day.at("nakshatra")) {
    EXPECT_GE(nakshatra.at("pada").get<int>(), 1);
    EXPECT_LE(nakshatra.at("pada").get<int>(), 4);
  }
  ExpectEntries(day.at("yoga"), 1, 27, "yoga");
  ExpectEntries(day.at("sun_rashi"), 1, 12, "sun_rashi");
  ExpectEntries(day.at("moon_rashi"), 1, 12, "moon_rashi");
  EXPECT_TRUE(day.at("sankranti").is_null());
  for (const char* system : {"amanta", "purnimanta"}) {
    const json& month = day.at("month").at(system);
    ExpectName(month, 1, 12, system);
    EXPECT_TRUE(month.at("adhik").is_boolean()) << system;
    EXPECT_TRUE(month.at("kshaya").is_boolean()) << system;
  }
  EXPECT_EQ(day.at("shaka"), 1947);
  EXPECT_EQ(day.at("vikram"), 2082);
  EXPECT_EQ(day.at("vikram_kartikadi"), 2081);
  ExpectName(day.at("samvatsara"), 1, 60, "samvatsara");
  const json& muhurtas = day.at("muhurtas");
  for (const char* key : {"rahu_kalam", "yamaganda", "gulika_kalam", "abhijit", "brahma", "madhyahna", "aparahna",
                          "pradosha", "nishita"}) {
    ExpectSpan(muhurtas.at(key), key);
  }
  for (const char* key : {"vijay", "godhuli"}) ExpectSpan(muhurtas.at(key), key);
  ExpectSpan(muhurtas.at("sandhya").at("pratah"), "pratah sandhya");
  ExpectSpan(muhurtas.at("sandhya").at("sayam"), "sayam sandhya");
  for (const char* key : {"durmuhurta", "amrit_kalam", "varjyam", "gand_mool"}) {
    ASSERT_TRUE(muhurtas.at(key).is_array()) << key;
    for (const json& span : muhurtas.at(key)) ExpectSpan(span, key);
  }
  // 7 September 2025, a Sunday: the day's choghadiyas from Udveg, the night's from Shubh.
  const json& choghadiya = muhurtas.at("choghadiya");
  ASSERT_EQ(choghadiya.size(), 16u);
  for (const json& c : choghadiya) {
    ExpectSpan(c, "choghadiya");
    for (const char* language : {"mr", "hi", "en"}) EXPECT_FALSE(c.at("name").at(language).get<std::string>().empty());
  }
  EXPECT_EQ(choghadiya[0].at("key"), "udveg");
  EXPECT_EQ(choghadiya[0].at("part"), "day");
  EXPECT_EQ(choghadiya[0].at("quality"), "bad");
  EXPECT_EQ(choghadiya[0].at("name").at("hi"), "उद्वेग");
  EXPECT_EQ(choghadiya[8].at("key"), "shubh");
  EXPECT_EQ(choghadiya[8].at("part"), "night");
  EXPECT_EQ(choghadiya[8].at("quality"), "good");
  EXPECT_EQ(choghadiya[0].at("start"), day.at("sunrise"));
  EXPECT_EQ(choghadiya[8].at("start"), day.at("sunset"));
  ASSERT_EQ(muhurtas.at("hora").size(), 24u);
  EXPECT_EQ(muhurtas.at("hora")[0].at("key"), "sun");
  EXPECT_EQ(muhurtas.at("hora")[0].at("name").at("en"), "Sun");
  // The full moon's day: bhadra from the purnima's start (its first half), with its mukha and
  // puchha within it.
  ASSERT_TRUE(muhurtas.at("bhadra").is_array());
  for (const json& b : muhurtas.at("bhadra")) {
    ExpectSpan(b, "bhadra");
    ExpectSpan(b.at("mukha"), "mukha");
    ExpectSpan(b.at("puchha"), "puchha");
    EXPECT_TRUE(b.at("residence") == "earth" || b.at("residence") == "heaven" || b.at("residence") == "netherworld");
  }
  EXPECT_TRUE(muhurtas.at("panchaka").is_null() || muhurtas.at("panchaka").is_object());
  const json& eclipse = day.at("eclipse");
  EXPECT_EQ(eclipse.at("kind"), "lunar-total");
  for (const char* key : {"begin", "maximum", "end"}) EXPECT_TRUE(IsInstant(eclipse.at(key))) << key;
  EXPECT_GT(eclipse.at("magnitude").get<double>(), 1);
  EXPECT_EQ(day.at("festivals"), json::array());
  EXPECT_TRUE(day.at("engine") == "swiss ephemeris files" || day.at("engine") == "analytical");

  // A polar night: no sunrise, sunset or periods, and the day says why.
  const json polar = json::parse(DayJson(DayAlmanac({2025, 12, 21}, kTromso, 1, false)));
  EXPECT_EQ(polar.at("polar"), "polar_night");
  for (const char* key : {"sunrise", "sunset", "next_sunrise", "muhurtas"}) EXPECT_TRUE(polar.at(key).is_null()) << key;
  EXPECT_EQ(polar.at("day_start"), "2025-12-21T00:00:00+01:00");
  EXPECT_EQ(polar.at("day_end"), "2025-12-22T00:00:00+01:00");
  ExpectEntries(polar.at("tithi"), 1, 30, "tithi");
}

// The sankranti of a day, and the names as UTF-8 text rather than escapes.
TEST(DayJsonTest, SankrantiAndNamesInBothScripts) {
  const std::string text = DayJson(DayAlmanac({2026, 1, 14}, kPune, 5.5, false));
  const json day = json::parse(text);
  const json& sankranti = day.at("sankranti");
  ExpectName(sankranti.at("rashi"), 1, 12, "sankranti");
  EXPECT_EQ(sankranti.at("rashi").at("index"), 10);  // Makara
  EXPECT_EQ(sankranti.at("rashi").at("devanagari"), "मकर");
  EXPECT_EQ(sankranti.at("rashi").at("latin"), "Makara");
  EXPECT_TRUE(IsInstant(sankranti.at("instant")));
  EXPECT_EQ(day.at("sun_rashi").back().at("start"), sankranti.at("instant"));
  EXPECT_NE(text.find("\"devanagari\":\"बुधवार\""), std::string::npos);
  EXPECT_EQ(text.find('\n'), std::string::npos);  // one line
}

// The readable day: the date line, the place, the sun and moon, each anga until its end and the
// next one, the month line and the muhurtas, in either script.
// The zone of the place line and the sheet's header: its name in English; in Marathi and Hindi,
// which their readers read without Latin letters, India's standard time by its name and any other
// named zone by the day's offset; a fixed zone is its offset in every language.
TEST(ZoneNameTextTest, InTheWordsOfEachLanguage) {
  struct Case {
    const char* zone;
    int offsetMinutes;
    Language language;
    Digits digits;
    const char* text;
  };
  const Case kCases[] = {
      {"Asia/Kolkata", 330, Language::English, Digits::Native, "Asia/Kolkata"},
      {"Asia/Kolkata", 330, Language::Marathi, Digits::Native, "भारतीय प्रमाणवेळ"},
      {"Asia/Calcutta", 330, Language::Hindi, Digits::Native, "भारतीय मानक समय"},
      {"America/New_York", -240, Language::English, Digits::Native, "America/New_York"},
      {"America/New_York", -240, Language::Marathi, Digits::Native, "-०४:००"},
      {"America/New_York", -300, Language::Hindi, Digits::Latin, "-05:00"},
      {"Asia/Kathmandu", 345, Language::Hindi, Digits::Native, "+०५:४५"},
      {"+05:30", 390, Language::Marathi, Digits::Native, "+०५:३०"},  // the fixed offset, not the day's clocks
      {"+05:30", 330, Language::English, Digits::Native, "+05:30"},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(ZoneNameText(c.zone, c.offsetMinutes, c.language, c.digits), c.text) << c.zone << " " << LanguageCode(c.language);
  }
}

TEST(ReadableDayTest, ABlockToReadAtAGlance) {
  const AlmanacDay day = DayAlmanac({2025, 9, 7}, kPune, 5.5, false);
  const std::string latin = ReadableDay(day, Language::English, MonthSystem::Amanta);
  for (const char* line : {"2025-09-07 Ravivāra\n", "Pune (18.52 N, 73.86 E, +05:30)\n",
                           "Sunrise 06:21   Sunset 18:44   Moonrise 18:34   Moonset none\n",
                           "Tithi: Śukla Pūrṇimā until 23:39, then Kṛṣṇa Pratipadā until 21:12 (+1)\n",
                           "Nakshatra: Śatabhiṣā (pada 2) until 21:42, then Pūrvabhādrapadā until 20:03 (+1)\n",
                           // Gujarat's Kartikadi year 2082 began only at Bestu Varas, 22 October 2025
                           "Month: Bhādrapada (amanta) · Shaka 1947 · Viśvāvasu Samvatsara · Vikram 2082 (Kartikadi 2081)\n",
                           "Muhurtas: Rāhukāla 17:11–18:44", "Eclipse: Total lunar eclipse 21:57–01:27 (+1)"}) {
    EXPECT_NE(latin.find(line), std::string::npos) << line << "\n" << latin;
  }
  // Marathi and Hindi each in their almanacs' words and spelling, in Devanagari digits unless asked
  // for Latin ones; the place keeps its stored name.
  struct Case {
    Language language;
    Digits digits;
    std::vector<const char*> lines;
  };
  const Case cases[] = {
      {Language::Marathi, Digits::Native,
       {"२०२५-०९-०७ रविवार\n", "Pune (१८.५२ उ, ७३.८६ पू, +०५:३०)\n",
        "तिथी: शुक्ल पौर्णिमा २३:३९ पर्यंत, नंतर कृष्ण प्रतिपदा २१:१२ (+१) पर्यंत\n", "महिना: भाद्रपद (अमांत) · शके १९४७"}},
      {Language::Hindi, Digits::Native,
       {"२०२५-०९-०७ रविवार\n", "तिथि: शुक्ल पूर्णिमा २३:३९ तक, फिर कृष्ण प्रतिपदा २१:१२ (+१) तक\n",
        "नक्षत्र: शतभिषा (चरण २) २१:४२ तक, फिर पूर्वा भाद्रपद २०:०३ (+१) तक\n", "मास: भाद्रपद (अमांत) · शक संवत १९४७",
        "मुहूर्त: राहुकाल १७:११–१८:४४"}},
      {Language::Marathi, Digits::Latin,
       {"2025-09-07 रविवार\n", "Pune (18.52 उ, 73.86 पू, +05:30)\n",
        "तिथी: शुक्ल पौर्णिमा 23:39 पर्यंत, नंतर कृष्ण प्रतिपदा 21:12 (+1) पर्यंत\n"}},
  };
  for (const Case& c : cases) {
    const std::string text = ReadableDay(day, c.language, MonthSystem::Amanta, false, c.digits);
    for (const char* line : c.lines) EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
  }
  // The day after the purnima, the two systems part.
  const AlmanacDay after = DayAlmanac({2025, 9, 8}, kPune, 5.5, false);
  EXPECT_NE(ReadableDay(after, Language::English, MonthSystem::Amanta).find("Month: Bhādrapada (amanta)"), std::string::npos);
  EXPECT_NE(ReadableDay(after, Language::English, MonthSystem::Purnimanta).find("Month: Āśvina (purnimanta)"), std::string::npos);
}

}  // namespace
}  // namespace vedoria

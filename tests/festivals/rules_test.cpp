// SPDX-License-Identifier: GPL-3.0-or-later
#include "festivals/rules.h"
#include "festivals/shipped_rules.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace vedoria {
namespace {

using testing::HasSubstr;

// Each kind of row read into its fields; comments and blank lines are skipped but counted.
TEST(FestivalRulesTest, ReadsEachKindOfRow) {
  const std::vector<FestivalRule> rules = ParseFestivalRules(
      "# a comment\n"
      "\n"
      "ganesh | गणेश | Ganesh {month} | bhadrapada shukla 4 | madhyahna | first | generic | all | festival | Shaka {shaka}\n"
      "  ek   |  ए  |   E   |   every   krishna 11 | - | - | ekadashi | maharashtra , tamil,kerala | vrata\r\n"
      "amavasya-adhik | अ | A | adhik amavasya | aparahna | more | generic | all | festival\n"
      "sun | स | S | sun enters makara | - | - | sankranti | all | festival\n"
      "after | आ | A | day after ganesh | - | - | relative | all | festival\n"
      "end | {month} | {month} ends | adhik end | - | - | adhik | all | festival\n"
      "somvati | सो | S | every amavasya on monday | sunrise | more | generic | all | festival\n"
      "gauri | गौ | G | nakshatra anuradha in bhadrapada shukla 5-9 | sunrise | more | nakshatra | all | festival\n"
      "onam | ओ | O | nakshatra shravana in sun simha | sunrise | first | nakshatra | all | festival\n"
      "pushya | पु | P | nakshatra pushya on thursday | sunrise | more | nakshatra | all | festival\n"
      "rohini | रो | R {month} | nakshatra rohini | moonrise | more | nakshatra | all | festival\n"
      "vara | व | V | friday before shravana purnima | - | - | relative | all | festival\n"
      "khay | न | N | 2 days before ganesh | - | - | relative | all | festival\n"
      "usha | उ | U | day after after | - | - | relative | all | festival\n"
      "festival | उ | F | days khay after/usha ganesh | - | - | span | all | festival\n"
      "atham | अ | A | nakshatra hasta before ganesh | sunrise | - | nakshatra | kerala | festival\n"
      "nrisimha | नृ | N | vaishakha shukla 14 | sunset | last | generic | all | jayanti\n");
  ASSERT_EQ(rules.size(), 17u);
  const FestivalRule& ganesh = rules[0];
  EXPECT_EQ(ganesh.regions, kAllRegions);
  EXPECT_EQ(ganesh.category, FestivalCategory::Festival);
  EXPECT_EQ(rules[1].category, FestivalCategory::Vrata);
  EXPECT_EQ(ganesh.key, "ganesh");
  EXPECT_EQ(ganesh.devanagari, "गणेश");
  EXPECT_EQ(ganesh.latin, "Ganesh {month}");
  EXPECT_EQ(ganesh.note, "Shaka {shaka}");
  EXPECT_EQ(ganesh.kind, RuleKind::Generic);
  EXPECT_EQ(ganesh.months, MonthMatch::Named);
  EXPECT_EQ(ganesh.month, 6);
  EXPECT_EQ(ganesh.tithi, 4);
  EXPECT_EQ(ganesh.time, DecidingTime::Madhyahna);
  EXPECT_EQ(ganesh.tie, TieRule::First);
  EXPECT_EQ(ganesh.line, 3);
  EXPECT_EQ(rules[1].key, "ek");
  EXPECT_EQ(rules[1].kind, RuleKind::Ekadashi);
  EXPECT_EQ(rules[1].months, MonthMatch::Every);
  EXPECT_EQ(rules[1].tithi, 26);  // krishna 11
  EXPECT_EQ(rules[1].regions, RegionBit(Region::Maharashtra) | RegionBit(Region::Tamil) | RegionBit(Region::Kerala));
  const std::vector<FestivalRule> solar = ParseFestivalRules(
      "pongal | प | Pongal | solar tamil makara 1 | - | - | solar | tamil | festival\n"
      "last | श | Last | solar bengali dhanu last | - | - | solar | bengal | sankranti\n"
      "onam | ओ | Onam | solar malayalam simha nakshatra shravana | sunrise | more | solar | kerala | festival\n");
  EXPECT_EQ(solar[0].calendar, SolarCalendar::Tamil);
  EXPECT_EQ(solar[0].rashi, 10);
  EXPECT_EQ(solar[0].solarDay, 1);
  EXPECT_EQ(solar[1].calendar, SolarCalendar::Bengali);
  EXPECT_EQ(solar[1].solarDay, kLastSolarDay);
  EXPECT_EQ(solar[2].calendar, SolarCalendar::Malayalam);
  EXPECT_EQ(solar[2].rashi, 5);
  EXPECT_EQ(solar[2].nakshatra, 22);
  EXPECT_EQ(solar[2].solarDay, 0);
  EXPECT_EQ(rules[2].months, MonthMatch::Adhik);
  EXPECT_EQ(rules[2].tithi, 30);
  EXPECT_EQ(rules[2].time, DecidingTime::Aparahna);
  EXPECT_EQ(rules[2].tie, TieRule::More);
  EXPECT_EQ(rules[3].kind, RuleKind::Sankranti);
  EXPECT_EQ(rules[3].rashi, 10);
  EXPECT_EQ(rules[4].kind, RuleKind::Relative);
  EXPECT_EQ(rules[4].anchor, "ganesh");
  EXPECT_EQ(rules[4].days, 1);
  EXPECT_EQ(rules[4].weekday, kAnyWeekday);
  EXPECT_EQ(rules[5].kind, RuleKind::AdhikEnd);
  EXPECT_EQ(rules[6].tithi, 30);
  EXPECT_EQ(rules[6].months, MonthMatch::Every);
  EXPECT_EQ(rules[6].weekday, 1);
  const FestivalRule& gauri = rules[7];
  EXPECT_EQ(gauri.kind, RuleKind::Nakshatra);
  EXPECT_EQ(gauri.nakshatra, 17);
  EXPECT_EQ(gauri.months, MonthMatch::Named);
  EXPECT_EQ(gauri.month, 6);
  EXPECT_EQ(gauri.tithi, 5);
  EXPECT_EQ(gauri.lastTithi, 9);
  EXPECT_EQ(rules[8].nakshatra, 22);
  EXPECT_EQ(rules[8].rashi, 5);
  EXPECT_EQ(rules[8].months, MonthMatch::Every);
  EXPECT_EQ(rules[8].tie, TieRule::First);
  EXPECT_EQ(rules[9].nakshatra, 8);
  EXPECT_EQ(rules[9].weekday, 4);
  EXPECT_EQ(rules[10].time, DecidingTime::Moonrise);
  const FestivalRule& vara = rules[11];
  EXPECT_EQ(vara.weekday, 5);
  EXPECT_EQ(vara.days, -1);
  EXPECT_EQ(vara.anchor, "");
  EXPECT_EQ(vara.month, 5);
  EXPECT_EQ(vara.tithi, 15);
  EXPECT_EQ(rules[12].days, -2);
  EXPECT_EQ(rules[12].anchor, "ganesh");
  EXPECT_EQ(rules[13].anchor, "after");  // a key may be a word of the grammar
  EXPECT_EQ(rules[14].kind, RuleKind::Span);
  EXPECT_EQ(rules[14].members,
            (std::vector<std::vector<std::string>>{{"khay"}, {"after", "usha"}, {"ganesh"}}));
  const FestivalRule& atham = rules[15];
  EXPECT_EQ(atham.kind, RuleKind::Nakshatra);
  EXPECT_EQ(atham.nakshatra, 13);
  EXPECT_EQ(atham.anchor, "ganesh");
  EXPECT_EQ(atham.time, DecidingTime::Sunrise);
  EXPECT_EQ(atham.months, MonthMatch::Every);
  EXPECT_EQ(atham.weekday, kAnyWeekday);
  EXPECT_EQ(rules[16].time, DecidingTime::Sunset);
  EXPECT_EQ(rules[16].tie, TieRule::Last);
  EXPECT_EQ(rules[16].category, FestivalCategory::Jayanti);
}

// A bad line is refused with its number and what is wrong with it.
TEST(FestivalRulesTest, RefusesABadLineWithItsNumberAndWhy) {
  const std::string good = "good | ग | G | chaitra shukla 1 | sunrise | more | generic | all | festival\n";
  struct Case {
    std::string text;
    int line;
    const char* why;
  };
  const Case kCases[] = {
      {"a | b | c\n", 1, "9 or 10 fields"},
      {"a | b | c | d | e | f | g | h | i | j | k\n", 1, "separated by \"|\", this one 11"},
      {"k | ग | G | chaitra shukla 1 | sunrise | more | generic | all\n", 1, "this one 8"},
      {"k | ग | G | chaitra shukla 1 | sunrise | more | generic | all | feast\n", 1, "unknown category \"feast\""},
      {"k | ग | G | chaitra shukla 1 | sunrise | more | generic | konkan | festival\n", 1, "unknown region \"konkan\""},
      {"k | ग | G | solar konkani mesha 1 | - | - | solar | all | festival\n", 1, "unknown solar calendar \"konkani\""},
      {"k | ग | G | solar tamil mesha 33 | - | - | solar | all | festival\n", 1, "1..32 or last"},
      {"k | ग | G | solar tamil chithirai 1 | - | - | solar | all | festival\n", 1, "unknown rashi \"chithirai\""},
      {"k | ग | G | solar tamil simha star shravana | sunrise | more | solar | all | festival\n", 1, "a solar row is"},
      {"k | ग | G | solar tamil simha nakshatra shravana | - | - | solar | all | festival\n", 1, "unknown deciding time \"-\""},
      {"k | ग | G | solar tamil mesha 1 | sunrise | more | solar | all | festival\n", 1, "takes no time and no tie"},
      {"k | ग | G | solar tamil mesha 1 | - | - | generic | all | festival\n", 1, "does not go with"},
      {"k | ग | G | chaitra shukla 1 | sunrise | more | generic | tamil, | festival\n", 1, "unknown region \"\""},
      {"k | ग | G | chaitra shukla 1 | sunrise | more | generic | all, tamil | festival\n", 1, "unknown region \"all\""},
      {"k | ग | G | chaitra shukla 1 | sunrise | more | generic | tamil | festival\n"
       "k | ग | G | chaitra shukla 1 | sunrise | more | generic | kerala, tamil | festival\n",
       2, "repeats the one on line 1"},
      {"Bad_Key | ग | G | chaitra shukla 1 | sunrise | more | generic | all | festival\n", 1, "the key \"Bad_Key\""},
      {"-key | ग | G | chaitra shukla 1 | sunrise | more | generic | all | festival\n", 1, "the key \"-key\""},
      {"k |  | G | chaitra shukla 1 | sunrise | more | generic | all | festival\n", 1, "lacks a name"},
      {"k | ग | G | chaitra shukla 15 | sunrise | more | generic | all | festival\n", 1, "a number 1..14"},
      {"k | ग | G | chaitra shukla four | sunrise | more | generic | all | festival\n", 1, "a number 1..14"},
      {"k | ग | G | chaitra dark 4 | sunrise | more | generic | all | festival\n", 1, "shukla or krishna"},
      {"k | ग | G | chaitra full | sunrise | more | generic | all | festival\n", 1, "purnima or amavasya"},
      {"k | ग | G | chitra shukla 4 | sunrise | more | generic | all | festival\n", 1, "unknown month \"chitra\""},
      {"k | ग | G | chaitra shukla 4 extra words | sunrise | more | generic | all | festival\n", 1, "is none of"},
      {"k | ग | G | chaitra shukla 4 | noon | more | generic | all | festival\n", 1, "unknown deciding time \"noon\""},
      {"k | ग | G | chaitra shukla 4 | - | more | generic | all | festival\n", 1, "unknown deciding time \"-\""},
      {"k | ग | G | chaitra shukla 4 | sunrise | most | generic | all | festival\n", 1, "unknown tie \"most\""},
      {"k | ग | G | chaitra shukla 4 | sunrise | more | special | all | festival\n", 1, "unknown rule \"special\""},
      {"k | ग | G | sun enters makara | sunrise | more | sankranti | all | festival\n", 1, "takes no time and no tie"},
      {"k | ग | G | sun enters makar | - | - | sankranti | all | festival\n", 1, "unknown rashi \"makar\""},
      {"k | ग | G | chaitra shukla 4 | - | - | sankranti | all | festival\n", 1, "does not go with \"chaitra shukla 4\""},
      {"k | ग | G | sun enters makara | sunrise | more | generic | all | festival\n", 1, "does not go with \"sun enters makara\""},
      {"k | ग | G | adhik start | - | - | relative | all | festival\n", 1, "does not go with \"adhik start\""},
      {"k | ग | G | chaitra shukla 4 | - | - | relative | all | festival\n", 1, "does not go with \"chaitra shukla 4\""},
      {"k | ग | G | nakshatra rohini | sunrise | more | generic | all | festival\n", 1, "does not go with \"nakshatra rohini\""},
      {good + "k | ग | G | day after holi | - | - | relative | all | festival\n", 2, "no row above has the key holi"},
      {"k | ग | G | day after k | - | - | relative | all | festival\n", 1, "no row above has the key k"},
      {good + "k | ग | G | 8 days after good | - | - | relative | all | festival\n", 2, "the number of days is 2..7"},
      {good + "k | ग | G | 1 days after good | - | - | relative | all | festival\n", 2, "the number of days is 2..7"},
      {good + "k | ग | G | friday after good | sunrise | more | relative | all | festival\n", 2, "takes no time and no tie"},
      {"k | ग | G | fryday before shravana purnima | - | - | relative | all | festival\n", 1, "unknown weekday \"fryday\""},
      {"k | ग | G | friday before shravana full | - | - | relative | all | festival\n", 1, "purnima or amavasya"},
      {"k | ग | G | every amavasya on moonday | sunrise | more | generic | all | festival\n", 1, "unknown weekday \"moonday\""},
      {"k | ग | G | nakshatra rohni | sunrise | more | nakshatra | all | festival\n", 1, "unknown nakshatra \"rohni\""},
      {"k | ग | G | nakshatra | sunrise | more | nakshatra | all | festival\n", 1, "a nakshatra row is"},
      {"k | ग | G | nakshatra rohini at bhadrapada | sunrise | more | nakshatra | all | festival\n", 1, "a nakshatra row is"},
      {"k | ग | G | nakshatra rohini in bhadrapada shukla 9-5 | sunrise | more | nakshatra | all | festival\n", 1, "smaller number"},
      {"k | ग | G | nakshatra rohini in bhadrapada shukla 5-16 | sunrise | more | nakshatra | all | festival\n", 1, "a number 1..15"},
      {"k | ग | G | nakshatra rohini in sun makar | sunrise | more | nakshatra | all | festival\n", 1, "unknown rashi \"makar\""},
      {"k | ग | G | nakshatra rohini | - | - | nakshatra | all | festival\n", 1, "unknown deciding time \"-\""},
      {good + "k | ग | G | nakshatra hasta before onam | sunrise | - | nakshatra | all | festival\n", 2, "no row above has the key onam"},
      {good + "k | ग | G | nakshatra hasta before good | sunrise | more | nakshatra | all | festival\n", 2, "its tie is -"},
      {good + "k | ग | G | nakshatra hasta before good on friday | sunrise | - | nakshatra | all | festival\n", 2, "a nakshatra row is"},
      {good + "k | ग | G | nakshatra hasta before good good | sunrise | - | nakshatra | all | festival\n", 2, "a nakshatra row is"},
      {good + "k | ग | G | nakshatra hasta before k | sunrise | - | nakshatra | all | festival\n", 2, "no row above has the key k"},
      {good + "s | स | S | days good | - | - | span | all | festival\n", 2, "names two days or more"},
      {good + "s | स | S | days good holi | - | - | span | all | festival\n", 2, "no row above has the key holi"},
      {good + "s | स | S | days good good/x | - | - | span | all | festival\n", 2, "no row above has the key x"},
      {good + "s | स | S | days good good | - | - | span | all | festival\n" + "t | त | T | days good good | - | - | span | all | festival\n", 3,
       "good is a day of the span on line 2"},
      {good + "s | स | S | days good good | - | - | span | all | festival\n" + "x | त | T | day after s | - | - | relative | all | festival\n", 3,
       "no row above has the key s"},
      {"k | {month} संक्रांत | G | sun enters makara | - | - | sankranti | all | festival\n", 1, "{month} stands only"},
      {good + "k | {month} | G | day after good | - | - | relative | all | festival\n", 2, "{month} stands only"},
      {"k | ग | G {year} | chaitra shukla 4 | sunrise | more | generic | all | festival\n", 1, "unknown placeholder \"{year}\""},
      {"k | ग | G | chaitra shukla 4 | sunrise | more | generic | all | festival | from {shaka\n", 1, "unknown placeholder \"{shaka\""},
      {"# rules\n\n" + good + good, 4, "repeats the one on line 3"},
      {"", 1, "holds no rule"},
      {"# only a comment\n\n", 3, "holds no rule"},
  };
  for (const Case& c : kCases) {
    try {
      ParseFestivalRules(c.text);
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const FestivalRulesError& error) {
      EXPECT_EQ(error.line(), c.line) << c.text;
      EXPECT_THAT(error.what(), HasSubstr(c.why)) << c.text;
      EXPECT_THAT(error.what(), testing::StartsWith("line " + std::to_string(c.line) + ": "));
    }
  }
}

// The shipped rules hold every festival of the table the program promises, an ekadashi for
// each half of each month and of the adhik month, and a sankranti for each rashi.
TEST(FestivalRulesTest, ShippedRulesHoldEveryFestival) {
  const std::vector<FestivalRule>& rules = ShippedFestivalRules();
  std::set<std::string> keys;
  for (const FestivalRule& rule : rules) keys.insert(rule.key);
  for (const char* key :
       {"makar-sankranti", "sankranti", "vasant-panchami", "maha-shivaratri", "holika-dahan", "dhulivandan",
        "gudi-padwa", "rama-navami", "hanuman-jayanti", "akshaya-tritiya", "vat-purnima", "ashadhi-ekadashi",
        "guru-purnima", "nag-panchami", "raksha-bandhan", "janmashtami", "ganesh-chaturthi", "anant-chaturdashi",
        "pitru-paksha", "sarva-pitri-amavasya", "ghatasthapana", "dussehra", "kojagiri-purnima", "karva-chauth",
        "dhanteras", "narak-chaturdashi", "lakshmi-puja", "bali-pratipada", "bhai-dooj", "kartiki-ekadashi",
        "tulsi-vivah", "kartik-purnima", "datta-jayanti", "ekadashi", "sankashti-chaturthi", "pradosha", "purnima",
        "amavasya", "adhik-maas", "vat-savitri", "rangwali-holi", "vasubaras", "dahi-handi", "gauri-avahan",
        "gauri-pujan", "gauri-visarjan", "hartalika", "rishi-panchami", "narali-purnima", "pola", "bestu-varas",
        "kali-puja", "durga-puja", "kojagari-lakshmi-puja", "puthandu", "pongal", "bhogi", "mattu-pongal", "vishu",
        "onam", "karthigai-deepam", "thaipusam", "pohela-boishakh", "lohri", "baisakhi"}) {
    EXPECT_TRUE(keys.count(key)) << key;
  }
  std::multiset<std::pair<int, int>> ekadashis;  // (month, tithi); month 0 for the adhik month
  std::multiset<int> rashis;
  for (const FestivalRule& rule : rules) {
    if (rule.kind == RuleKind::Ekadashi) {
      EXPECT_NE(rule.months, MonthMatch::Every) << rule.key << " line " << rule.line;
      ekadashis.insert({rule.months == MonthMatch::Adhik ? 0 : rule.month, rule.tithi});
    }
    if (rule.kind == RuleKind::Sankranti && (rule.key == "sankranti" || rule.key == "makar-sankranti")) {
      rashis.insert(rule.rashi);
    }
  }
  for (int month = 0; month <= 12; ++month) {
    for (const int tithi : {11, 26}) EXPECT_EQ(ekadashis.count({month, tithi}), 1u) << month << " " << tithi;
  }
  EXPECT_EQ(ekadashis.size(), 26u);
  for (int rashi = 1; rashi <= 12; ++rashi) EXPECT_EQ(rashis.count(rashi), 1u) << rashi;
}

// Whether the text holds a Latin letter outside its {month} placeholder.
bool HasLatinLetter(std::string text) {
  for (std::size_t at = text.find("{month}"); at != std::string::npos; at = text.find("{month}")) text.erase(at, 7);
  return std::any_of(text.begin(), text.end(), [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); });
}

// Every shipped row has its name in Marathi, Hindi and English; the Devanagari ones hold no Latin
// letter, the English one no Devanagari; Diwali is found by the names people search for.
TEST(FestivalRulesTest, ShippedRowsHaveTheirNamesInEveryLanguage) {
  for (const FestivalRule& rule : ShippedFestivalRules()) {
    const std::string row = rule.key + " line " + std::to_string(rule.line);
    for (const std::string* name : {&rule.devanagari, &rule.hindi}) {
      EXPECT_FALSE(name->empty()) << row;
      EXPECT_FALSE(HasLatinLetter(*name)) << row << ": " << *name;
    }
    EXPECT_EQ(rule.latin.find("\xE0"), std::string::npos) << row << ": " << rule.latin;
  }
  // Every row is in the names table, not left with its Marathi name in Hindi.
  std::vector<FestivalRule> rows = ParseFestivalRules(kShippedFestivalRules);
  EXPECT_THAT(AddFestivalNames(rows, kShippedFestivalNames), testing::IsEmpty());
  const auto diwali = std::ranges::find(ShippedFestivalRules(), std::string("lakshmi-puja"), &FestivalRule::key);
  ASSERT_NE(diwali, ShippedFestivalRules().end());
  EXPECT_EQ(diwali->latin, "Diwali (Lakshmi Puja)");
  EXPECT_EQ(diwali->hindi, "दीपावली (लक्ष्मी पूजन)");
  for (const char* alias : {"Deepavali", "दिवाळी", "दीपावली"}) {
    EXPECT_NE(std::ranges::find(diwali->aliases, std::string(alias)), diwali->aliases.end()) << alias;
  }
}

// The table the build writes holds the rows the reader gives of the shipped texts, every field.
TEST(FestivalRulesTest, BuiltInTableIsTheShippedTextsAsRead) {
  std::vector<FestivalRule> rows = ParseFestivalRules(kShippedFestivalRules);
  AddFestivalNames(rows, kShippedFestivalNames);
  const std::vector<FestivalRule>& table = ShippedFestivalRules();
  ASSERT_EQ(table.size(), rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_TRUE(table[i] == rows[i]) << rows[i].key << " line " << rows[i].line;
}

TEST(FestivalRulesTest, NamesTableFillsHindiAndAliasesByLatinName) {
  std::vector<FestivalRule> rules = ParseFestivalRules(
      "ekadashi | कामदा एकादशी | Kamada Ekadashi | chaitra shukla 11 | - | - | ekadashi | all | festival\n"
      "ekadashi | अपरा एकादशी | Apara Ekadashi | vaishakha krishna 11 | - | - | ekadashi | all | festival\n"
      "purnima | {month} पौर्णिमा | {month} Purnima | every purnima | sunrise | more | generic | all | festival\n");
  EXPECT_THAT(AddFestivalNames(rules, "# latin | hindi | aliases\n"
                                      "Kamada Ekadashi | कामदा एकादशी (हिंदी) | Kamada; कामदा \n"
                                      "{month} Purnima | {month} पूर्णिमा\n"),
              testing::ElementsAre("Apara Ekadashi"));
  EXPECT_EQ(rules[0].hindi, "कामदा एकादशी (हिंदी)");
  EXPECT_THAT(rules[0].aliases, testing::ElementsAre("Kamada", "कामदा"));
  EXPECT_EQ(rules[1].hindi, "अपरा एकादशी");  // not in the table: the Marathi name stands
  EXPECT_EQ(rules[2].hindi, "{month} पूर्णिमा");
  struct Bad {
    const char* text;
    const char* says;
  };
  for (const Bad& bad : {Bad{"Kamada Ekadashi\n", "line 1: a name has 2 to 5 fields"},
                         Bad{"\nKamada Ekadashi | \n", "line 2: \"Kamada Ekadashi\" lacks its Hindi name"},
                         Bad{"Mohini Ekadashi | मोहिनी एकादशी\n", "line 1: no festival row is named \"Mohini Ekadashi\""},
                         Bad{"Kamada Ekadashi | {year} कामदा\n", "line 1: unknown placeholder \"{year}\""}}) {
    try {
      AddFestivalNames(rules, bad.text);
      ADD_FAILURE() << bad.text;
    } catch (const FestivalRulesError& error) {
      EXPECT_THAT(error.what(), HasSubstr(bad.says));
    }
  }
}

}  // namespace
}  // namespace vedoria

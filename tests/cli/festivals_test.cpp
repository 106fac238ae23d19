// SPDX-License-Identifier: GPL-3.0-or-later
// The festivals as the terminal shows them: the almanac's readable day and JSON, the festivals
// column of range --view almanac, the all-day events of ics, --tradition and --region.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "cli/festivals_mode.h"
#include "cli_run.h"

namespace vedoria {
namespace {

using nlohmann::json;
using testing::HasSubstr;

constexpr const char* kNewDelhi = "New Delhi, DL, India           28 N 37  077 E 13  +05:30";

class FestivalsCliTest : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("vedoria-festivals-test-" + std::to_string(::getpid()) + "-" +
            testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
    // The shipped note under Ashvina purnima (month 06, tithi 15) falls on 17 October 2024 and
    // names Kojagiri Purnima; a family's own note under Ashvina krishna pratipada on the 18th.
    std::ofstream(Ini(), std::ios::binary) << "[LOCATION]\n0=\"" << kPune << "\"\n1=\"" << kNewDelhi
                                           << "\"\n[DEFAULT]\nCityDataNumber=0\n"
                                           << "[AUSPICIOUS DAYS]\n0615=कोजागरी पौर्णिमा\n0616=आजोबांचा वाढदिवस\n";
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string Ini() const { return (dir_ / "Location.ini").string(); }

  CliRun Cli(std::vector<std::string> args) const {
    args.push_back("--ini");
    args.push_back(Ini());
    return RunCliWith(args);
  }

  std::filesystem::path dir_;
};

// The JSON of the day: each festival with its key, both names and its reason, and the tradition.
TEST_F(FestivalsCliTest, AlmanacJsonHasTheFestivalsAndTheTradition) {
  const CliRun run = Cli({"almanac", "--date", "2024-09-07", "--location", "pune", "--json"});
  ASSERT_EQ(run.code, 0) << run.err;
  const json day = json::parse(run.out);
  EXPECT_EQ(day["tradition"], "smarta");
  // Ganesh Chaturthi, then the chaturthi of every month's row.
  ASSERT_EQ(day["festivals"].size(), 2u) << run.out;
  const json& festival = day["festivals"][0];
  EXPECT_EQ(festival["key"], "ganesh-chaturthi");
  EXPECT_EQ(festival["devanagari"], "गणेश चतुर्थी");
  EXPECT_EQ(festival["hindi"], "गणेश चतुर्थी");
  EXPECT_EQ(festival["latin"], "Ganesh Chaturthi");
  EXPECT_EQ(festival["category"], "festival");
  EXPECT_EQ(day["festivals"][1]["key"], "vinayaka-chaturthi");
  EXPECT_EQ(day["festivals"][1]["category"], "monthly");
  // The reason in the language asked for (Marathi by default), with Latin digits, and in English.
  EXPECT_THAT(festival["reason"].get<std::string>(), testing::StartsWith("चतुर्थी मध्याह्नकाळी (11:"));
  EXPECT_THAT(festival["reason_en"].get<std::string>(), testing::StartsWith("Chaturthi covers madhyahna "));
}

// The readable day: a festival a line, with its reason, in the script asked for.
TEST_F(FestivalsCliTest, ReadableDayListsEachFestivalWithItsReason) {
  const CliRun latin = Cli({"almanac", "--date", "2024-04-23", "--location", "delhi", "--script", "latin"});
  ASSERT_EQ(latin.code, 0) << latin.err;
  EXPECT_THAT(latin.out, HasSubstr("\nFestivals: Hanuman Jayanti — Purnima prevails at sunrise 05:47 on this day\n"
                                   "    Chaitra Purnima — Purnima prevails at sunrise 05:47 on this day\n"));
  const CliRun devanagari = Cli({"almanac", "--date", "2024-04-23", "--location", "delhi"});
  EXPECT_THAT(devanagari.out, HasSubstr("\nसण: हनुमान जयंती — "));
  EXPECT_THAT(devanagari.out, HasSubstr("\n    चैत्र पौर्णिमा — "));
}

// --lang chooses the language of the readable day, --digits the digits of Marathi and Hindi; the
// older --script stays as the word for Marathi and English; JSON keeps its Latin digits.
TEST_F(FestivalsCliTest, LanguageAndDigitsOfTheReadableDay) {
  struct Case {
    std::vector<const char*> options;
    std::vector<const char*> lines;
  };
  const Case cases[] = {
      {{}, {"२०२४-०४-२३ मंगळवार\n", "सूर्योदय ०५:४७ ", "तिथी: शुक्ल पौर्णिमा ०५:१९ (+१) पर्यंत", "\nसण: हनुमान जयंती — "}},
      {{"--lang", "mr", "--digits", "latin"}, {"2024-04-23 मंगळवार\n", "सूर्योदय 05:47 "}},
      {{"--lang", "hi"}, {"२०२४-०४-२३ मंगलवार\n", "तिथि: शुक्ल पूर्णिमा ०५:१९ (+१) तक", "\nव्रत-त्योहार: हनुमान जयंती — "}},
      {{"--lang", "en"}, {"2024-04-23 Maṅgalavāra\n", "Sunrise 05:47 ", "\nFestivals: Hanuman Jayanti — "}},
      {{"--lang", "en", "--digits", "devanagari"}, {"Sunrise 05:47 "}},
      {{"--script", "devanagari"}, {"सूर्योदय ०५:४७ "}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args{"almanac", "--date", "2024-04-23", "--location", "delhi"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const CliRun run = Cli(args);
    ASSERT_EQ(run.code, 0) << run.err;
    for (const char* line : c.lines) EXPECT_THAT(run.out, HasSubstr(line)) << c.options.size();
  }
  // Diwali at New Delhi: in Marathi and Hindi no Latin letter but the place's stored name, in
  // English no Devanagari.
  for (const char* language : {"mr", "hi", "en"}) {
    const CliRun run = Cli({"almanac", "--date", "2024-10-31", "--location", "delhi", "--lang", language});
    ASSERT_EQ(run.code, 0) << run.err;
    std::string text = run.out;
    ASSERT_NE(text.find("New Delhi, DL, India"), std::string::npos) << text;
    text.erase(text.find("New Delhi, DL, India"), std::string("New Delhi, DL, India").size());
    const bool latin = std::any_of(text.begin(), text.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
    const bool devanagari = text.find("\xE0\xA4") != std::string::npos;
    if (std::string(language) == "en") {
      EXPECT_FALSE(devanagari) << text;
      EXPECT_THAT(text, HasSubstr("Diwali (Lakshmi Puja) ("));
      EXPECT_THAT(text, HasSubstr(" — Amavasya covers pradosha"));
    } else {
      EXPECT_FALSE(latin) << text;
    }
  }
  EXPECT_THAT(Cli({"almanac", "--date", "2024-10-31", "--location", "delhi", "--lang", "hi"}).out,
              HasSubstr(" — अमावस्या प्रदोष काल (१७:३७–२०:१२) में होने से आज: आज १५५ मिनट, अगले दिन ४१ मिनट"));
  const CliRun json = Cli({"almanac", "--date", "2024-04-23", "--location", "delhi", "--json", "--lang", "hi"});
  ASSERT_EQ(json.code, 0) << json.err;
  EXPECT_THAT(json.out, HasSubstr("\"sunrise\":\"2024-04-23T05:47"));
  EXPECT_THAT(json.out, HasSubstr("\"hindi\":\"मंगलवार\""));
}

TEST_F(FestivalsCliTest, LanguageOptionsRefusedWhereTheyDoNotApply) {
  struct Case {
    std::vector<std::string> args;
    const char* says;
  };
  const Case cases[] = {
      {{"almanac", "--date", "2024-04-23", "--lang", "de"}, "--lang"},
      {{"almanac", "--date", "2024-04-23", "--lang", "hi", "--script", "latin"}, "--lang or --script"},
      {{"almanac", "--date", "2024-04-23", "--digits", "roman"}, "--digits"},
      {{"--date", "2024-04-23", "--lang", "hi"}, "--lang is for"},
      {{"range", "--from", "2024-04-23", "--to", "2024-04-24", "--digits", "latin"}, "--digits is for"},
  };
  for (const Case& c : cases) {
    const CliRun run = Cli(c.args);
    EXPECT_EQ(run.code, 2) << c.says;
    EXPECT_THAT(run.err, HasSubstr(c.says));
    EXPECT_EQ(run.out, "");
  }
}

// --tradition vaishnava moves the ekadashi that dashami touches at arunodaya to the next day.
TEST_F(FestivalsCliTest, TraditionChoosesTheEkadashiRule) {
  auto ekadashi = [&](const char* date, const char* tradition) {
    const CliRun run = Cli({"almanac", "--date", date, "--location", "delhi", "--json", "--tradition", tradition});
    EXPECT_EQ(run.code, 0) << run.err;
    const json day = json::parse(run.out);
    EXPECT_EQ(day["tradition"], tradition);
    for (const json& festival : day["festivals"]) {
      if (festival["key"] == "ekadashi") return festival["latin"].get<std::string>();
    }
    return std::string();
  };
  EXPECT_EQ(ekadashi("2024-03-06", "smarta"), "Vijaya Ekadashi");
  EXPECT_EQ(ekadashi("2024-03-07", "smarta"), "");
  EXPECT_EQ(ekadashi("2024-03-06", "vaishnava"), "");
  EXPECT_EQ(ekadashi("2024-03-07", "vaishnava"), "Vijaya Ekadashi");
}

// The family's note stands on its day in the readable day, in every language marked as a note,
// and in the JSON's notes; not on the day before, whose shipped note is Kojagiri Purnima's and
// shows once, as that festival.
TEST_F(FestivalsCliTest, AUsersNoteShowsOnItsDayOnly) {
  struct Case {
    const char* date;
    const char* lang;
    const char* line;  // the note's line of the readable day; "" for none
  };
  const Case cases[] = {{"2024-10-18", "mr", "टीप: आजोबांचा वाढदिवस\n"},
                        {"2024-10-18", "hi", "टिप्पणी: आजोबांचा वाढदिवस\n"},
                        {"2024-10-18", "en", "Note: आजोबांचा वाढदिवस\n"},
                        {"2024-10-17", "mr", ""},
                        {"2024-10-19", "mr", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.date) + " " + c.lang);
    const CliRun text = Cli({"almanac", "--date", c.date, "--location", "pune", "--lang", c.lang});
    ASSERT_EQ(text.code, 0) << text.err;
    const CliRun day = Cli({"almanac", "--date", c.date, "--location", "pune", "--json"});
    ASSERT_EQ(day.code, 0) << day.err;
    const json notes = json::parse(day.out)["notes"];
    if (*c.line) {
      EXPECT_THAT(text.out, HasSubstr(c.line));
      EXPECT_EQ(notes, json::array({"आजोबांचा वाढदिवस"}));
    } else {
      EXPECT_THAT(text.out, testing::Not(HasSubstr("आजोबांचा")));
      EXPECT_EQ(notes, json::array());
    }
    EXPECT_THAT(text.out, testing::Not(HasSubstr(": कोजागरी")));  // never a note of the shipped file
  }
  // The one festival of the shipped note, on its day.
  const CliRun kojagiri = Cli({"almanac", "--date", "2024-10-16", "--location", "pune", "--json"});
  ASSERT_EQ(kojagiri.code, 0) << kojagiri.err;
  const json day = json::parse(kojagiri.out);
  EXPECT_EQ(day["notes"], json::array());
  EXPECT_EQ(std::ranges::count_if(day["festivals"], [](const json& f) { return f["key"] == "kojagiri-purnima"; }), 1);
}

// The festivals column joins the day's names with "; "; the JSON Lines rows carry the reasons.
TEST_F(FestivalsCliTest, RangeViewAlmanacHasTheFestivals) {
  const CliRun csv = Cli({"range", "--view", "almanac", "--from", "2024-04-22", "--to", "2024-04-23", "--location",
                          "delhi", "--script", "latin"});
  ASSERT_EQ(csv.code, 0) << csv.err;
  std::istringstream lines(csv.out);
  std::string header, first, second;
  std::getline(lines, header);
  std::getline(lines, first);
  std::getline(lines, second);
  EXPECT_THAT(header, testing::EndsWith(",festivals,notes\r"));
  EXPECT_THAT(first, testing::EndsWith(",,\r"));  // no festival on the 22nd, and no note
  EXPECT_THAT(second, testing::EndsWith(",Hanuman Jayanti; Chaitra Purnima; Chaitra Purnima Vrat,\r"));
  const CliRun jsonl = Cli({"range", "--view", "almanac", "--from", "2024-04-23", "--to", "2024-04-23", "--location",
                            "delhi", "--format", "jsonl", "--tradition", "vaishnava"});
  ASSERT_EQ(jsonl.code, 0) << jsonl.err;
  const json day = json::parse(jsonl.out);
  EXPECT_EQ(day["tradition"], "vaishnava");
  EXPECT_EQ(day["festivals"][0]["reason"], "पौर्णिमा सूर्योदयाला (05:47) असल्याने आज");
  EXPECT_EQ(day["festivals"][0]["reason_en"], "Purnima prevails at sunrise 05:47 on this day");
}

// ics: each festival an all-day event with its reason as the description; the location file's
// note of the same day stays an event of its own, and each shows once. The timed events of the
// tithis and the sun's ingress are left aside.
TEST_F(FestivalsCliTest, IcsHasEachFestivalAndEachNoteOnce) {
  const CliRun run = Cli({"ics", "--from", "2024-10-16", "--to", "2024-10-18", "--location", "pune"});
  ASSERT_EQ(run.code, 0) << run.err;
  std::string ics = run.out;
  for (std::size_t at; (at = ics.find("\r\n ")) != std::string::npos;) ics.erase(at, 3);  // unfold
  std::vector<std::string> uids;
  for (std::size_t at = ics.find("\r\nUID:"); at != std::string::npos; at = ics.find("\r\nUID:", at + 1)) {
    const std::string uid = ics.substr(at + 6, ics.find('@', at) - at - 6);
    const std::string kind = uid.substr(0, uid.rfind('-'));  // without the location's hash
    if (kind.find("tithi") == std::string::npos && kind.find("ingress") == std::string::npos) uids.push_back(kind);
  }
  // The shipped note is Kojagiri Purnima's, which the festival engine gives its day: it is not
  // written again on the note's own day. The family's note is, marked as a note, on the day
  // whose sunrise is in Ashvina krishna pratipada.
  EXPECT_EQ(uids, (std::vector<std::string>{"20241016-kojagiri-purnima", "20241016-purnima-vrat",
                                            "20241017-valmiki-jayanti", "20241017-purnima", "20241017-sankranti",
                                            "20241018-note"}));
  EXPECT_THAT(ics, HasSubstr("SUMMARY:टीप: आजोबांचा वाढदिवस\r\n"));
  EXPECT_THAT(ics, HasSubstr("SUMMARY:कोजागरी पौर्णिमा (Kojagiri Purnima)\r\n"
                             "DESCRIPTION:पौर्णिमा निशीथकाळी (23:55–00:45 (+1)) असल्याने आज\r\n"));
  // In Hindi and in English.
  const std::pair<const char*, const char*> languages[] = {
      {"hi", "SUMMARY:शरद पूर्णिमा (कोजागरी) (Kojagiri Purnima)\r\nDESCRIPTION:पूर्णिमा निशीथ काल (23:55–00:45 (+1)) में होने से आज\r\n"},
      {"en", "SUMMARY:Kojagiri Purnima\r\nDESCRIPTION:Purnima covers nishita 23:55-00:45 (+1) on this day\r\n"}};
  for (const auto& [language, event] : languages) {
    const CliRun other = Cli({"ics", "--from", "2024-10-16", "--to", "2024-10-18", "--location", "pune", "--lang", language});
    ASSERT_EQ(other.code, 0) << other.err;
    std::string text = other.out;
    for (std::size_t at; (at = text.find("\r\n ")) != std::string::npos;) text.erase(at, 3);
    EXPECT_THAT(text, HasSubstr(event)) << language;
  }
}

// The region follows the place's state unless --region names one; the JSON says which and why.
TEST_F(FestivalsCliTest, RegionFollowsThePlaceOrTheOption) {
  struct Case {
    std::vector<std::string> args;
    const char* key;
    const char* reason;
  };
  const Case kCases[] = {
      {{"--location", "pune"}, "maharashtra", "the place's state, Maharashtra"},
      {{"--location", "delhi"}, "north", "the place's state, DL, keeps the North's almanac"},
      {{"--location", "pune", "--region", "bengal"}, "bengal", "--region bengal"},
  };
  for (const Case& c : kCases) {
    std::vector<std::string> args = {"almanac", "--date", "2024-09-07", "--json"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const CliRun run = Cli(args);
    ASSERT_EQ(run.code, 0) << run.err;
    const json region = json::parse(run.out)["region"];
    EXPECT_EQ(region["key"], c.key);
    EXPECT_EQ(region["reason"], c.reason);
  }
  const CliRun range = Cli({"range", "--view", "almanac", "--from", "2024-09-07", "--to", "2024-09-07", "--location",
                            "delhi", "--format", "jsonl", "--region", "kerala"});
  ASSERT_EQ(range.code, 0) << range.err;
  EXPECT_EQ(json::parse(range.out)["region"]["latin"], "Kerala");
  // The readable day names the region, and the day of its solar calendar (Avani 1 was 17 August).
  const CliRun readable = Cli({"almanac", "--date", "2024-09-07", "--location", "pune", "--region", "tamil", "--lang", "en"});
  ASSERT_EQ(readable.code, 0) << readable.err;
  EXPECT_THAT(readable.out, HasSubstr("\nRegion: Tamil Nadu (--region tamil)\nSolar month: Avani 22, 5126 (Tamil)\n"));
  const CliRun marathi = Cli({"almanac", "--date", "2024-09-07", "--location", "pune"});
  EXPECT_THAT(marathi.out, HasSubstr("\nप्रदेश: महाराष्ट्र\n"));
  EXPECT_THAT(marathi.out, testing::Not(HasSubstr("सौर मास")));
}

// --only keeps the festivals of the categories it lists, in every view that lists them, and
// refuses a word that names none. Ganesh Chaturthi 2024 at Pune with the month's Vinayaka Chaturthi.
TEST_F(FestivalsCliTest, OnlyKeepsTheCategoriesItLists) {
  struct Case {
    const char* only;
    std::vector<std::string> keys;
  };
  const Case kCases[] = {
      {"festival", {"ganesh-chaturthi"}},
      {"monthly", {"vinayaka-chaturthi"}},
      {" vrata , jayanti", {}},
      {"festival,monthly", {"ganesh-chaturthi", "vinayaka-chaturthi"}},
  };
  for (const Case& c : kCases) {
    const CliRun run = Cli({"almanac", "--date", "2024-09-07", "--location", "pune", "--json", "--only", c.only});
    ASSERT_EQ(run.code, 0) << run.err;
    const json day = json::parse(run.out);
    std::vector<std::string> keys;
    for (const json& festival : day["festivals"]) keys.push_back(festival["key"]);
    EXPECT_EQ(keys, c.keys) << c.only;
  }
  const CliRun range = Cli({"range", "--view", "almanac", "--from", "2024-09-07", "--to", "2024-09-07", "--location",
                            "pune", "--format", "jsonl", "--only", "monthly"});
  ASSERT_EQ(range.code, 0) << range.err;
  EXPECT_EQ(json::parse(range.out)["festivals"].size(), 1u);
  for (const char* bad : {"feast", "festival,", ""}) {
    const CliRun run = Cli({"almanac", "--date", "2024-09-07", "--location", "pune", "--only", bad});
    EXPECT_EQ(run.code, 2) << bad;
    EXPECT_THAT(run.err, HasSubstr("--only takes festival, vrata, jayanti, sankranti or monthly")) << bad;
    EXPECT_EQ(run.out, "");
  }
  const CliRun misplaced = Cli({"range", "--from", "2024-09-07", "--to", "2024-09-07", "--only", "festival"});
  EXPECT_EQ(misplaced.code, 2);
  EXPECT_EQ(misplaced.err, "vedoria-cli: --only is for the festivals: almanac, range --view almanac, ics, sheet and festivals\n");
}

// --tradition and --region belong to the modes that show festivals, and take one of their values.
TEST_F(FestivalsCliTest, TraditionAndRegionAreRefusedWhereTheyMeanNothing) {
  const CliRun day = Cli({"--date", "2024-09-07", "--tradition", "vaishnava"});
  EXPECT_EQ(day.code, 2);
  EXPECT_EQ(day.err, "vedoria-cli: --tradition is for the festivals: almanac, range --view almanac, ics, sheet and festivals\n");
  const CliRun range = Cli({"range", "--from", "2024-09-07", "--to", "2024-09-07", "--tradition", "smarta"});
  EXPECT_EQ(range.code, 2);
  const CliRun unknown = Cli({"almanac", "--date", "2024-09-07", "--tradition", "jain"});
  EXPECT_EQ(unknown.code, 2);
  EXPECT_THAT(unknown.err, HasSubstr("--tradition"));
  EXPECT_EQ(unknown.out, "");
  const CliRun regionDay = Cli({"--date", "2024-09-07", "--region", "tamil"});
  EXPECT_EQ(regionDay.code, 2);
  EXPECT_EQ(regionDay.err, "vedoria-cli: --region is for the festivals: almanac, range --view almanac, ics, sheet and festivals\n");
  const CliRun unknownRegion = Cli({"almanac", "--date", "2024-09-07", "--region", "konkan"});
  EXPECT_EQ(unknownRegion.code, 2);
  EXPECT_THAT(unknownRegion.err, HasSubstr("--region: konkan not in {maharashtra,gujarat,north"));
  EXPECT_EQ(unknownRegion.out, "");
}

// "When is Diwali?" in each of the three languages: Lakshmi Puja 2026 falls on Sunday 8 November
// (the Government of Maharashtra's public holidays of 2026, "Diwali Amavasya (Laxmi Pujan)"), and
// the search finds it by its name or an alias, whatever the case or the accents.
TEST_F(FestivalsCliTest, FestivalsFindsAFestivalByNameInEveryLanguage) {
  for (const auto& [query, language] : {std::pair{"DIWALI", "en"}, std::pair{"दिवाळी", "mr"}, std::pair{"दीपावली", "hi"},
                                        std::pair{"Deepavali", "mr"}}) {
    const CliRun run = Cli({"festivals", "--year", "2026", "--find", query, "--lang", language, "--location", "pune",
                            "--json"});
    ASSERT_EQ(run.code, 0) << query << ": " << run.err;
    const json listed = json::parse(run.out);
    ASSERT_TRUE(listed.is_array());
    std::vector<std::string> days;
    for (const json& entry : listed) {
      if (entry.at("key") == "lakshmi-puja") days.push_back(entry.at("date"));
      for (const char* name : {"mr", "hi", "en"}) EXPECT_FALSE(entry.at("names").at(name).get<std::string>().empty());
      EXPECT_TRUE(entry.at("aliases").is_array());
      EXPECT_FALSE(entry.at("reason_en").get<std::string>().empty());
    }
    EXPECT_EQ(days, std::vector<std::string>{"2026-11-08"}) << query;
  }
  // The readable list: a line a festival, the date and weekday first, in the language's digits.
  const CliRun marathi = Cli({"festivals", "--year", "2026", "--find", "लक्ष्मीपूजन", "--location", "pune"});
  ASSERT_EQ(marathi.code, 0) << marathi.err;
  EXPECT_THAT(marathi.out, testing::StartsWith("२०२६-११-०८ रविवार लक्ष्मीपूजन"));
  const CliRun english = Cli({"festivals", "--from", "2026-11-08", "--to", "2026-11-08", "--find", "lakshmi", "--lang",
                              "en", "--location", "pune", "--format", "csv"});
  ASSERT_EQ(english.code, 0) << english.err;
  EXPECT_THAT(english.out, testing::StartsWith("date,weekday,key,category,name,reason\r\n2026-11-08,"));
  EXPECT_THAT(english.out, HasSubstr(",lakshmi-puja,festival,Diwali (Lakshmi Puja),Amavasya covers"));
}

// Without a span, the next day of each festival that answers, from the day given as today on; a
// kind of festival chosen by --only.
TEST_F(FestivalsCliTest, FestivalsWithoutASpanGiveTheNextDayOfEach) {
  FestivalsOptions options;
  options.find = "diwali";
  options.place = {"pune", false, std::nullopt, Ini()};
  options.format = FestivalsFormat::Csv;
  std::ostringstream out, err;
  ASSERT_EQ(RunFestivals(options, {2026, 10, 1}, out, err), 0) << err.str();
  const std::vector<std::string> rows = Lines(out.str(), "\r\n");
  ASSERT_GE(rows.size(), 2u);
  std::set<std::string> keys;
  for (std::size_t row = 1; row < rows.size(); ++row) {
    const std::string key = rows[row].substr(rows[row].find(',', 11) + 1, rows[row].find(',', rows[row].find(',', 11) + 1) -
                                                                             rows[row].find(',', 11) - 1);
    EXPECT_TRUE(keys.insert(key).second) << "twice: " << key;
    EXPECT_EQ(rows[row].substr(0, 7), "2026-11") << rows[row];  // all of the Diwali days of 2026
  }
  EXPECT_TRUE(keys.contains("lakshmi-puja"));

  options.find.reset();
  options.place.only = "jayanti";
  options.year = "2026";
  std::ostringstream jayantis, quiet;
  ASSERT_EQ(RunFestivals(options, {2026, 10, 1}, jayantis, quiet), 0) << quiet.str();
  for (const std::string& row : Lines(jayantis.str(), "\r\n")) {
    if (!row.starts_with("date,")) {
      EXPECT_THAT(row, HasSubstr(",jayanti,")) << row;
    }
  }
}

TEST_F(FestivalsCliTest, FestivalsRefusesWhatItCannotAnswer) {
  struct Case {
    std::vector<std::string> args;
    int code;
    const char* said;
  };
  const Case kCases[] = {
      {{"--year", "2026", "--find", "xyzzy"}, 1, "vedoria-cli: no festival or fast named \"xyzzy\" from 2026-01-01 to 2026-12-31\n"},
      {{"--year", "0x7e8"}, 2, "vedoria-cli: --year \"0x7e8\" is no year: give four decimal digits, YYYY\n"},
      {{"--year", "2026", "--from", "2026-01-01", "--to", "2026-01-02"}, 2, "vedoria-cli: give --year or --from and --to, not both\n"},
      {{"--from", "2026-01-01"}, 2, "vedoria-cli: --from and --to come together\n"},
      {{"--year", "1582"}, 1, "vedoria-cli: the almanac reckons the years 1583 to 9999, not 1582-01-01\n"},
      {{"--year", "2026", "--json", "--format", "csv"}, 2, "vedoria-cli: give --json or --format csv, not both\n"},
  };
  for (const Case& c : kCases) {
    std::vector<std::string> args{"festivals", "--location", "pune"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const CliRun run = Cli(args);
    EXPECT_EQ(run.code, c.code) << c.said;
    EXPECT_EQ(run.err, c.said);
    EXPECT_EQ(run.out, "");
  }
}

}  // namespace
}  // namespace vedoria

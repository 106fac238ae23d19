// SPDX-License-Identifier: GPL-3.0-or-later
// The priest's commands in the terminal: the search for good times (muhurta) with its filters,
// readable and as JSON, and the almanac's tarabala, chandrabala and horas for a person.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "cli_run.h"

namespace vedoria {
namespace {

using nlohmann::json;
using testing::HasSubstr;

constexpr const char* kNewDelhi = "New Delhi, DL, India           28 N 37  077 E 13  +05:30";

class MuhurtaCliTest : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("vedoria-muhurta-test-" + std::to_string(::getpid()) + "-" +
            testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
    std::ofstream(dir_ / "Location.ini", std::ios::binary)
        << "[LOCATION]\n0=\"" << kNewDelhi << "\"\n[DEFAULT]\nCityDataNumber=0\n";
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  CliRun Cli(std::vector<std::string> args) const {
    args.push_back("--ini");
    args.push_back((dir_ / "Location.ini").string());
    return RunCliWith(args);
  }

  std::filesystem::path dir_;
};

// Friday 5 September 2025 at New Delhi, checked by hand: sunrise 06:01, sunset 18:38 and the
// next sunrise 06:02 make eighths of 94.6 min by day and 85.5 min by night; Friday's day runs
// Char, Labh, Amrit, Kaal, Shubh, Rog, Udveg, Char and its night Rog, Kaal, Labh, Udveg, Shubh,
// Amrit, Char, Rog; Shravana lasts until 23:39, and Rahu kalam (the 4th eighth, 10:45-12:20) falls
// on Kaal. The good choghadiyas in Shravana are Labh, Amrit and Shubh by day and Labh by night.
TEST_F(MuhurtaCliTest, GoodChoghadiyasInANakshatraCheckedByHand) {
  const CliRun run = Cli({"muhurta", "--from", "2025-09-05", "--to", "2025-09-05", "--nakshatra", "shravana",
                          "--choghadiya", "good", "--no-rahu", "--script", "latin"});
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.out,
            "2025-09-05 Śukravāra 07:36–09:10 · Śukla Trayodaśī · Śravaṇa · Labh\n"
            "2025-09-05 Śukravāra 09:10–10:45 · Śukla Trayodaśī · Śravaṇa · Amrit\n"
            "2025-09-05 Śukravāra 12:20–13:54 · Śukla Trayodaśī · Śravaṇa · Shubh\n"
            "2025-09-05 Śukravāra 21:29–22:54 · Śukla Trayodaśī · Śravaṇa · Labh\n");
  // Shravana is the 19th nakshatra from Rohini, its Janma tara again: no window for one born in
  // Rohini; the 22nd from Ashvini, Kshema, good: the same windows.
  const CliRun rohini = Cli({"muhurta", "--from", "2025-09-05", "--to", "2025-09-05", "--nakshatra", "22",
                             "--choghadiya", "good", "--birth-nakshatra", "rohini"});
  EXPECT_EQ(rohini.out, "No window from 2025-09-05 to 2025-09-05 meets every condition.\n");
  const CliRun ashvini = Cli({"muhurta", "--from", "2025-09-05", "--to", "2025-09-05", "--nakshatra", "22",
                              "--choghadiya", "good", "--no-rahu", "--birth-nakshatra", "1", "--script", "latin"});
  EXPECT_EQ(ashvini.out, run.out);
}

// The JSON: one array, each window with its date, ISO instants with their offsets and the names;
// a tithi's name stands for both pakshas, and the windows come in order.
TEST_F(MuhurtaCliTest, JsonWindowsOfAYearInOrder) {
  const CliRun run = Cli({"muhurta", "--from", "2025-01-01", "--to", "2025-12-31", "--tithi", "ekadashi", "--vara",
                          "friday", "--no-bhadra", "--json"});
  ASSERT_EQ(run.code, 0) << run.err;
  const json windows = json::parse(run.out);
  ASSERT_TRUE(windows.is_array());
  ASSERT_FALSE(windows.empty());
  std::set<int> tithis;
  std::string last;
  for (const json& w : windows) {
    for (const char* key : {"date", "start", "end", "tithi", "nakshatra", "vara", "choghadiya"}) ASSERT_TRUE(w.contains(key)) << key;
    EXPECT_EQ(w["vara"]["index"], 5);
    tithis.insert(w["tithi"]["index"].get<int>());
    EXPECT_THAT(w["start"].get<std::string>(), testing::EndsWith("+05:30"));
    EXPECT_LT(w["start"].get<std::string>(), w["end"].get<std::string>());
    EXPECT_LE(last, w["start"].get<std::string>());
    last = w["end"];
  }
  EXPECT_EQ(tithis, (std::set<int>{11, 26}));
}

// Every refusal is one line on err, nothing on out, exit 2.
TEST_F(MuhurtaCliTest, TextsThatNameNothingAreRefused) {
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  const Case kCases[] = {
      {{"--tithi", "2,ekadashi,forty"}, "vedoria-cli: --tithi \"forty\" names no tithi\n"},
      {{"--nakshatra", "28"}, "vedoria-cli: --nakshatra \"28\" names no nakshatra\n"},
      {{"--vara", "fr"}, "vedoria-cli: --vara \"fr\" names no weekday\n"},
      {{"--yoga-not", "vyatipata,nothing"}, "vedoria-cli: --yoga-not \"nothing\" names no yoga\n"},
      {{"--birth-nakshatra", "0"},
       "vedoria-cli: --birth-nakshatra \"0\" names no nakshatra: give 1..27 or a name such as \"Ashvini\"\n"},
  };
  for (const Case& c : kCases) {
    std::vector<std::string> args{"muhurta", "--from", "2025-09-01", "--to", "2025-09-02"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const CliRun run = Cli(args);
    EXPECT_EQ(run.code, 2) << c.message;
    EXPECT_EQ(run.err, c.message);
    EXPECT_EQ(run.out, "");
  }
  const CliRun tooLong = Cli({"muhurta", "--from", "2020-01-01", "--to", "2030-12-31"});
  EXPECT_EQ(tooLong.code, 2);
  EXPECT_THAT(tooLong.err, HasSubstr("ten years at most"));
  EXPECT_EQ(tooLong.out, "");
}

// The almanac for a person: tarabala over each of the day's nakshatras, chandrabala over each of
// the moon's rashis; the horas only when asked for.
TEST_F(MuhurtaCliTest, AlmanacGivesTheStrengthOfTheDayForAPerson) {
  const CliRun run = Cli({"almanac", "--date", "2025-09-05", "--birth-nakshatra", "ashvini", "--birth-rashi", "mesha", "--json"});
  ASSERT_EQ(run.code, 0) << run.err;
  const json day = json::parse(run.out);
  ASSERT_EQ(day["tarabala"].size(), day["nakshatra"].size());
  // Shravana, the 22nd from Ashvini: Kshema; Dhanishta: Pratyari.
  EXPECT_EQ(day["tarabala"][0]["nakshatra"]["index"], 22);
  EXPECT_EQ(day["tarabala"][0]["tara"], 4);
  EXPECT_EQ(day["tarabala"][0]["name"]["en"], "Kshema");
  EXPECT_EQ(day["tarabala"][0]["good"], true);
  EXPECT_EQ(day["tarabala"][1]["tara"], 5);
  EXPECT_EQ(day["tarabala"][1]["good"], false);
  EXPECT_EQ(day["tarabala"][0]["end"], day["nakshatra"][0]["end"]);
  // The moon in Makara, the 10th from Mesha: good.
  ASSERT_EQ(day["chandrabala"].size(), day["moon_rashi"].size());
  EXPECT_EQ(day["chandrabala"][0]["place"], 10);
  EXPECT_EQ(day["chandrabala"][0]["good"], true);
  const CliRun plain = Cli({"almanac", "--date", "2025-09-05", "--json"});
  EXPECT_FALSE(json::parse(plain.out).contains("tarabala"));

  const CliRun readable = Cli({"almanac", "--date", "2025-09-05", "--script", "latin", "--birth-nakshatra", "1"});
  EXPECT_THAT(readable.out, HasSubstr("\nTarabala: Kshema (Śravaṇa, good) until 23:39, then Pratyari (Dhaniṣṭhā, bad) until"));
  EXPECT_THAT(readable.out, testing::Not(HasSubstr("Hora:")));
  const CliRun hora = Cli({"almanac", "--date", "2025-09-05", "--script", "latin", "--hora"});
  // Friday's first hora is Venus's.
  EXPECT_THAT(hora.out, HasSubstr("\nHora: Venus 06:01–07:04 · Mercury 07:04–08:07"));

  const CliRun bad = Cli({"almanac", "--date", "2025-09-05", "--birth-rashi", "13"});
  EXPECT_EQ(bad.code, 2);
  EXPECT_EQ(bad.err, "vedoria-cli: --birth-rashi \"13\" names no rashi: give 1..12 or a name such as \"Mesha\"\n");
  EXPECT_EQ(bad.out, "");
}

}  // namespace
}  // namespace vedoria

// SPDX-License-Identifier: GPL-3.0-or-later
// The gazetteer in the terminal: places listed and added, and --location finding a place the
// location file lacks.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

#include "cli_run.h"

namespace vedoria {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;
using nlohmann::json;

// A location file with New York and Pune, without zones, as an older version wrote it.
class PlacesCliTest : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("vedoria-places-test-" + std::to_string(::getpid()) + "-" +
            testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
    std::ofstream(Ini(), std::ios::binary) << "[LOCATION]\n0=\"" << kNewYork << "\"\n1=\"" << kPune
                                           << "\"\n[DEFAULT]\nCityDataNumber=1\n";
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string Ini() const { return (dir_ / "Location.ini").string(); }
  std::string IniBytes() const {
    std::ifstream file(Ini(), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
  }

  std::filesystem::path dir_;
};

TEST_F(PlacesCliTest, ListsMatchesMostPopulousFirst) {
  const CliRun run = RunCliWith({"places", "Pun", "--limit", "3"});
  ASSERT_EQ(run.code, 0) << run.err;
  const std::vector<std::string> lines = Lines(run.out, "\n");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "Pune, Maharashtra, India: 18.5196 N, 73.8554 E, Asia/Kolkata, population 3124458");

  const CliRun asJson = RunCliWith({"places", "tromso", "--json"});
  ASSERT_EQ(asJson.code, 0) << asJson.err;
  const json places = json::parse(asJson.out);
  ASSERT_EQ(places.size(), 1u);
  EXPECT_EQ(places[0]["name"], "Tromsø");
  EXPECT_EQ(places[0]["state"], "Troms og Finnmark");
  EXPECT_EQ(places[0]["country"], "Norway");
  EXPECT_EQ(places[0]["zone"], "Europe/Oslo");
  EXPECT_NEAR(places[0]["latitude"].get<double>(), 69.6489, 1e-4);
  EXPECT_NEAR(places[0]["longitude"].get<double>(), 18.9551, 1e-4);
  EXPECT_GT(places[0]["population"].get<int>(), 15000);
}

TEST_F(PlacesCliTest, NoMatchSaysSoAndOffersTheClosest) {
  const CliRun near = RunCliWith({"places", "Kathmandoo"});
  EXPECT_EQ(near.code, 2);
  EXPECT_EQ(near.out, "");
  EXPECT_EQ(near.err, "vedoria-cli: the gazetteer has no place whose name begins with \"Kathmandoo\"; the closest: "
                      "Kathmandu, Bagmati Province, Nepal\n");
  const CliRun far = RunCliWith({"places", "qqqqqqqqqq"});
  EXPECT_EQ(far.code, 2);
  EXPECT_EQ(far.err, "vedoria-cli: the gazetteer has no place whose name begins with \"qqqqqqqqqq\"\n");
}

TEST_F(PlacesCliTest, AddAppendsTheFirstPlaceWithItsZoneOnce) {
  const CliRun added = RunCliWith({"places", "--add", "St. John", "--ini", Ini()});
  ASSERT_EQ(added.code, 0) << added.err;
  EXPECT_THAT(added.out, HasSubstr("under key 2 of"));
  // Newfoundland's half hour; the state shortened to its first word for the 31 columns.
  const std::string line = "St. John's, Newfoundland, CA   47 N 34  052 W 43  -03:30";
  EXPECT_EQ(IniBytes(), "[LOCATION]\n0=\"" + std::string(kNewYork) + "\"\n1=\"" + kPune + "\"\n2=\"" + line +
                            "\"\n[DEFAULT]\nCityDataNumber=1\n[ZONE]\n2=America/St_Johns\n");
  const std::string before = IniBytes();
  const CliRun again = RunCliWith({"places", "--add", "St. John", "--ini", Ini()});
  EXPECT_EQ(again.code, 0);
  EXPECT_THAT(again.out, HasSubstr("already holds"));
  EXPECT_EQ(IniBytes(), before);
  // The new line is a place of the file from now on, at its zone.
  const CliRun almanac = RunCliWith({"almanac", "--date", "2026-07-04", "--location", "John", "--ini", Ini(), "--json"});
  ASSERT_EQ(almanac.code, 0) << almanac.err;
  EXPECT_THAT(almanac.out, HasSubstr("St. John's, Newfoundland, CA"));
}

TEST_F(PlacesCliTest, LocationFallsBackToTheGazetteer) {
  const CliRun day = RunCliWith({"--date", "2026-07-04", "--location", "tromso", "--ini", Ini()});
  ASSERT_EQ(day.code, 0) << day.err;
  EXPECT_THAT(day.out, StartsWith("From the gazetteer: Tromsø, Troms og Finnmark, Norway\n"
                                  "Saturday, 4 July 2026 at Tromsø, Troms og Finnmark, NO\n"));
  EXPECT_THAT(day.out, HasSubstr("69 N 39"));
  EXPECT_THAT(day.out, HasSubstr("018 E 57"));
  const CliRun almanac = RunCliWith({"almanac", "--date", "2026-07-04", "--location", "Kathmandu", "--ini", Ini(),
                                     "--script", "latin"});
  ASSERT_EQ(almanac.code, 0) << almanac.err;
  EXPECT_THAT(almanac.out, HasSubstr("Kathmandu, Bagmati Province, Nepal (from the gazetteer) (27.70 N, 85.32 E,"));
  // In Hindi the note is Hindi, and the zone its offset: no Latin letter but the gazetteer's name.
  const CliRun hindi = RunCliWith({"almanac", "--date", "2026-07-04", "--location", "Kathmandu", "--ini", Ini(),
                                   "--lang", "hi"});
  ASSERT_EQ(hindi.code, 0) << hindi.err;
  EXPECT_THAT(hindi.out, HasSubstr("Kathmandu, Bagmati Province, Nepal (स्थान-सूची से) (२७.७० उ, ८५.३२ पू, +०५:४५)"));
  // A line of the file comes first: "york" is New York's line, not York in England.
  const CliRun york = RunCliWith({"--date", "2026-07-04", "--location", "york", "--ini", Ini()});
  EXPECT_THAT(york.out, StartsWith("Saturday, 4 July 2026 at New York, New York, USA\n"));
}

TEST_F(PlacesCliTest, UnknownEverywhereOffersTheClosestOfBoth) {
  const CliRun run = RunCliWith({"--location", "Punee", "--ini", Ini()});
  EXPECT_EQ(run.code, 2);
  // The file's Pune and the gazetteer's have the same name: it is offered once.
  EXPECT_THAT(run.err, HasSubstr("contains \"Punee\", nor does the gazetteer know a place of that name; the closest: "
                                 "Pune, Maharashtra, India\n"));
}

}  // namespace
}  // namespace vedoria

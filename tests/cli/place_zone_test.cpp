// SPDX-License-Identifier: GPL-3.0-or-later
// The almanac's local times in the place's own zone: each day at the offset its clocks keep, the
// zone of the location file's line, of the gazetteer's place, or of --tz with coordinates. The
// clock changes are those of the laws: the United States, second Sunday of March and first Sunday
// of November at 02:00 (Energy Policy Act of 2005, sec. 110); Newfoundland the same days (-03:30
// standard); Lord Howe Island a half hour from the first Sunday of October to the first Sunday of
// April at 02:00 (Standard Time Act 1987, NSW); Nepal +05:45 all year.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli_run.h"

namespace vedoria {
namespace {

using ::testing::HasSubstr;
using nlohmann::json;

constexpr const char* kEdison = "Edison, NJ, USA                40 N 31  074 W 25  -05:00";

// Edison with its zone, Pune as a file of an older version wrote it: without one.
class PlaceZoneTest : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("vedoria-zone-test-" + std::to_string(::getpid()) + "-" +
            testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
    std::ofstream(Ini(), std::ios::binary) << "[LOCATION]\n0=\"" << kEdison << "\"\n1=\"" << kPune
                                           << "\"\n[ZONE]\n0=America/New_York\n[DEFAULT]\nCityDataNumber=0\n";
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string Ini() const { return (dir_ / "Location.ini").string(); }

  // The almanac's JSON of the day.
  json Day(const std::string& date, std::vector<std::string> place) const {
    std::vector<std::string> args{"almanac", "--date", date, "--json", "--ini", Ini()};
    args.insert(args.end(), place.begin(), place.end());
    const CliRun run = RunCliWith(args);
    EXPECT_EQ(run.code, 0) << run.err;
    return run.code == 0 ? json::parse(run.out) : json::object();
  }

  std::filesystem::path dir_;
};

// "2026-03-08T07:20:24-04:00": the offset at the end, and the minutes of the local clock.
std::string OffsetOf(const json& instant) { return instant.get<std::string>().substr(19); }
int ClockMinutes(const json& instant) {
  const std::string text = instant.get<std::string>();
  return std::stoi(text.substr(11, 2)) * 60 + std::stoi(text.substr(14, 2));
}

TEST_F(PlaceZoneTest, EdisonKeepsEachSideOfAClockChange) {
  struct Case {
    const char* date;
    const char* offset;
  };
  for (const Case& c : {Case{"2026-03-07", "-05:00"}, Case{"2026-03-08", "-04:00"}, Case{"2026-10-31", "-04:00"},
                        Case{"2026-11-01", "-05:00"}}) {
    const json day = Day(c.date, {"--location", "edison"});
    EXPECT_EQ(day["place"]["zone"], "America/New_York") << c.date;
    EXPECT_EQ(OffsetOf(day["sunrise"]), c.offset) << c.date;
    EXPECT_EQ(OffsetOf(day["sunset"]), c.offset) << c.date;
  }
  // The sun rises about 1.6 minutes earlier each day in early March; the clock jumps an hour.
  const int jump = ClockMinutes(Day("2026-03-08", {"--location", "edison"})["sunrise"]) -
                   ClockMinutes(Day("2026-03-07", {"--location", "edison"})["sunrise"]);
  EXPECT_GE(jump, 56);
  EXPECT_LE(jump, 59);
}

// The span keeps each day at its own offset too: the clock of sunrise jumps with the clocks.
TEST_F(PlaceZoneTest, RangeOfTheAlmanacKeepsEachDaysOffset) {
  const CliRun run = RunCliWith({"range", "--view", "almanac", "--from", "2026-03-07", "--to", "2026-03-08",
                                 "--location", "edison", "--ini", Ini()});
  ASSERT_EQ(run.code, 0) << run.err;
  const std::vector<std::string> rows = Lines(run.out, "\r\n");
  ASSERT_EQ(rows.size(), 3u);
  const auto sunrise = [](const std::string& row) {  // date,vara,sunrise,...: "06:24"
    const std::size_t first = row.find(',', row.find(',') + 1) + 1;
    return std::stoi(row.substr(first, 2)) * 60 + std::stoi(row.substr(first + 3, 2));
  };
  EXPECT_GE(sunrise(rows[2]) - sunrise(rows[1]), 56);
  EXPECT_LE(sunrise(rows[2]) - sunrise(rows[1]), 59);
}

TEST_F(PlaceZoneTest, TzOverridesTheZoneAndDstIsRefusedBesideAZone) {
  EXPECT_EQ(OffsetOf(Day("2026-07-04", {"--location", "edison", "--tz", "Etc/UTC"})["sunrise"]), "+00:00");
  const CliRun dst = RunCliWith({"almanac", "--date", "2026-07-04", "--location", "edison", "--dst", "--ini", Ini()});
  EXPECT_EQ(dst.code, 2);
  EXPECT_THAT(dst.err, HasSubstr("--dst"));
  EXPECT_THAT(dst.err, HasSubstr("America/New_York"));
  EXPECT_EQ(dst.out, "");
  // A line without a zone keeps its fixed offset, and --dst its hour.
  EXPECT_EQ(OffsetOf(Day("2026-07-04", {"--location", "pune"})["sunrise"]), "+05:30");
  EXPECT_EQ(OffsetOf(Day("2026-07-04", {"--location", "pune", "--dst"})["sunrise"]), "+06:30");
}

TEST_F(PlaceZoneTest, HalfHourZonesOfTheGazetteersPlaces) {
  struct Case {
    const char* location;
    const char* date;
    const char* offset;
  };
  for (const Case& c : {Case{"Kathmandu", "2026-01-15", "+05:45"}, Case{"Kathmandu", "2026-07-15", "+05:45"},
                        Case{"St. John's", "2026-01-15", "-03:30"}, Case{"St. John's", "2026-07-15", "-02:30"}}) {
    const json day = Day(c.date, {"--location", c.location});
    EXPECT_EQ(OffsetOf(day["sunrise"]), c.offset) << c.location << " " << c.date;
  }
}

// Lord Howe Island (31.55 S, 159.08 E), too small for the gazetteer: its coordinates and zone.
TEST_F(PlaceZoneTest, LordHoweShiftsByHalfAnHour) {
  const std::vector<std::string> lordHowe{"--latitude", "-31.5554", "--longitude", "159.0821", "--tz",
                                          "Australia/Lord_Howe"};
  const json saturday = Day("2026-10-03", lordHowe);
  const json sunday = Day("2026-10-04", lordHowe);
  EXPECT_EQ(OffsetOf(saturday["sunrise"]), "+10:30");
  EXPECT_EQ(OffsetOf(sunday["sunrise"]), "+11:00");
  // The sun rises about a minute earlier each day in early October; the clock jumps 30 minutes.
  const int jump = ClockMinutes(sunday["sunrise"]) - ClockMinutes(saturday["sunrise"]);
  EXPECT_GE(jump, 27);
  EXPECT_LE(jump, 30);
  EXPECT_EQ(OffsetOf(Day("2027-04-04", lordHowe)["sunset"]), "+10:30");  // back on the first Sunday of April
}

TEST_F(PlaceZoneTest, CoordinatesNeedTheirZoneAndStayOnTheEarth) {
  const struct {
    std::vector<std::string> args;
    const char* said;
  } cases[] = {
      {{"--latitude", "-31.5", "--longitude", "159.1"}, "--tz"},
      {{"--latitude", "-31.5", "--tz", "Australia/Lord_Howe"}, "--longitude"},
      {{"--latitude", "91", "--longitude", "0", "--tz", "Etc/UTC"}, "--latitude"},
      {{"--latitude", "0", "--longitude", "-180.5", "--tz", "Etc/UTC"}, "--longitude"},
      {{"--latitude", "0", "--longitude", "0", "--tz", "Etc/UTC", "--location", "pune"}, "--location"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args{"almanac", "--date", "2026-07-04", "--ini", Ini()};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const CliRun run = RunCliWith(args);
    EXPECT_EQ(run.code, 2) << c.said;
    EXPECT_THAT(run.err, HasSubstr(c.said));
    EXPECT_EQ(run.out, "");
  }
}

}  // namespace
}  // namespace vedoria

// SPDX-License-Identifier: GPL-3.0-or-later
#include "location/location_line.h"

#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "location/ini.h"

namespace vedoria {
namespace {

// A line in the file's layout: a 31-column description, then the 25 columns of the fields.
std::string LocationLine(std::string_view fields) {
  std::string line = "Pune, Maharashtra, India";
  line.resize(31, ' ');
  return line + std::string(fields);
}

struct LocationCase {
  const char* what;
  std::string line;
  std::string latitudeText, longitudeText, timeZoneText;
  double latitude, longitude, timeZone;
};

class LocationParseTest : public testing::TestWithParam<LocationCase> {};

TEST_P(LocationParseTest, ReadsFieldsByPosition) {
  const LocationCase& c = GetParam();
  const LocationEntry entry = ParseLocationLine(c.line);
  EXPECT_EQ(entry.LatitudeText, c.latitudeText);
  EXPECT_EQ(entry.LongitudeText, c.longitudeText);
  EXPECT_EQ(entry.TimeZoneText, c.timeZoneText);
  EXPECT_EQ(entry.Latitude, c.latitude);
  EXPECT_EQ(entry.Longitude, c.longitude);
  EXPECT_EQ(entry.TimeZone, c.timeZone);
}

INSTANTIATE_TEST_SUITE_P(
    Line, LocationParseTest,
    testing::Values(
        LocationCase{"Pune", LocationLine("18 N 31  073 E 52  +05:30"), "18 N 31 ", "073 E 52", " +05:30",
                     18 + 31 / 60.0, 73 + 52 / 60.0, 5.5},
        LocationCase{"south and west", LocationLine("33 S 52  151 W 13  -03:30"), "33 S 52 ", "151 W 13",
                     " -03:30", -(33 + 52 / 60.0), -(151 + 13 / 60.0), -3.5},
        LocationCase{"whole hours west", LocationLine("40 N 43  074 W 00  -05:00"), "40 N 43 ", "074 W 00",
                     " -05:00", 40 + 43 / 60.0, -74.0, -5},
        LocationCase{"quarter past: Nepal", LocationLine("27 N 42  085 E 19  +05:45"), "27 N 42 ", "085 E 19",
                     " +05:45", 27 + 42 / 60.0, 85 + 19 / 60.0, 5.75},
        LocationCase{"quarter hours west", LocationLine("09 S 48  139 W 02  -09:45"), "09 S 48 ", "139 W 02",
                     " -09:45", -(9 + 48 / 60.0), -(139 + 2 / 60.0), -9.75},
        LocationCase{"a quarter hour", LocationLine("00 N 00  000 E 00  +05:15"), "00 N 00 ", "000 E 00",
                     " +05:15", 0, 0, 5.25},
        LocationCase{"other minutes give whole hours", LocationLine("00 N 00  000 E 00  +05:20"), "00 N 00 ",
                     "000 E 00", " +05:20", 0, 0, 5},
        LocationCase{"letters are case-sensitive", LocationLine("18 s 31  073 w 52  +05:30"), "18 s 31 ",
                     "073 w 52", " +05:30", 18 + 31 / 60.0, 73 + 52 / 60.0, 5.5},
        // A 25-character line: its first 23 characters cut into the hours, which then read whole.
        LocationCase{"25 characters", "18 N 31  073 E 52  +05:30", "18 N 31 ", "073 E 52", " +05:30",
                     18 + 31 / 60.0, 73 + 52 / 60.0, 5},
        // Blanks are dropped only where the position rule reaches them.
        LocationCase{"short line keeps its leading blanks", "  1 N 2", "  1 N 2", "", "  1 N 2", 1, 0, 1},
        LocationCase{"300 characters", std::string(274, 'x') + " 18 N 31  073 E 52  +05:30", "18 N 31 ",
                     "073 E 52", " +05:30", 18 + 31 / 60.0, 73 + 52 / 60.0, 5.5},
        LocationCase{"empty", "", "", "", "", 0, 0, 0},
        LocationCase{"one character", "5", "5", "", "5", 5 + 5 / 60.0, 0, 5},
        LocationCase{"non-ASCII bytes", std::string(40, '\xE9'), std::string(8, '\xE9'), std::string(8, '\xE9'),
                     std::string(7, '\xE9'), 0, 0, 0}),
    [](const testing::TestParamInfo<LocationCase>& info) {
      std::string name;
      for (const char c : std::string_view(info.param.what)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

constexpr const char* kLatitude =
    "The location's latitude is not in the form 18 N 31 (degrees 0 to 90, minutes 0 to 59).";
constexpr const char* kLongitude =
    "The location's longitude is not in the form 073 E 51 (degrees 0 to 180, minutes 0 to 59).";
constexpr const char* kZone =
    "The location's time zone is not in the form +05:30 (hours -12 to +14, minutes 00, 15, 30 or 45).";

struct LayoutCase {
  const char* what;
  std::string latitude, longitude, zone;  // the parsed texts
  const char* refusal;                    // nullptr: the texts fit
};

// Each rule at its edges; when several texts fail, the first in the order latitude, longitude,
// zone decides.
TEST(LocationLayoutTest, FirstTextOutsideTheLayoutGivesItsMessage) {
  const std::vector<LayoutCase> cases = {
      {"Pune", "18 N 31 ", "073 E 52", " +05:30", nullptr},
      {"south and west, whole hours", "33 S 52 ", "151 W 13", " -03:00", nullptr},
      {"the poles and the date line", "90 N 00 ", "180 W 00", " +14:00", nullptr},
      {"zeros everywhere", "00 S 00 ", "000 E 00", " -00:00", nullptr},
      {"the last minutes", "89 N 59 ", "179 E 59", " -12:00", nullptr},
      {"quarter hours", "18 N 31 ", "073 E 52", " +05:45", nullptr},
      {"a quarter past", "18 N 31 ", "073 E 52", " -09:15", nullptr},
      // Latitude.
      {"latitude 95", "95 N 00 ", "999 E 00", " +25:99", kLatitude},
      {"latitude 90 with minutes", "90 S 01 ", "073 E 52", " +05:30", kLatitude},
      {"latitude minutes 60", "18 N 60 ", "073 E 52", " +05:30", kLatitude},
      {"latitude letter E", "18 E 31 ", "073 E 52", " +05:30", kLatitude},
      {"latitude letter in lower case", "18 n 31 ", "073 E 52", " +05:30", kLatitude},
      {"latitude without its last blank", "18 N 31x", "073 E 52", " +05:30", kLatitude},
      {"latitude of one digit", " 8 N 31 ", "073 E 52", " +05:30", kLatitude},
      {"latitude with a sign", "+8 N 31 ", "073 E 52", " +05:30", kLatitude},
      {"a line cut short: ndia", "ndia    ", "073 E 52", " +05:30", kLatitude},
      {"latitude of 7 characters", "18 N 31", "073 E 52", " +05:30", kLatitude},
      {"latitude with a tab", "18\tN 31 ", "073 E 52", " +05:30", kLatitude},
      {"latitude empty", "", "", "", kLatitude},
      // Longitude.
      {"longitude 999", "18 N 31 ", "999 E 00", " +25:99", kLongitude},
      {"longitude 180 with minutes", "18 N 31 ", "180 E 30", " +05:30", kLongitude},
      {"longitude 181", "18 N 31 ", "181 W 00", " +05:30", kLongitude},
      {"longitude minutes 60", "18 N 31 ", "073 E 60", " +05:30", kLongitude},
      {"longitude letter N", "18 N 31 ", "073 N 52", " +05:30", kLongitude},
      {"longitude of two digits", "18 N 31 ", " 73 E 52", " +05:30", kLongitude},
      {"longitude of 7 characters", "18 N 31 ", "073 E 5", " +05:30", kLongitude},
      // Time zone.
      {"zone +25:99", "18 N 31 ", "073 E 52", " +25:99", kZone},
      {"zone +1e308", "18 N 31 ", "073 E 52", " +1e308", kZone},
      {"zone minutes 20", "18 N 31 ", "073 E 52", " +05:20", kZone},
      {"zone minutes 60", "18 N 31 ", "073 E 52", " +04:60", kZone},
      {"zone past +14:00", "18 N 31 ", "073 E 52", " +14:15", kZone},
      {"zone before -12:00", "18 N 31 ", "073 E 52", " -12:45", kZone},
      {"zone -13", "18 N 31 ", "073 E 52", " -13:00", kZone},
      {"zone without its blank", "18 N 31 ", "073 E 52", "+05:30 ", kZone},
      {"zone without a sign", "18 N 31 ", "073 E 52", " 05:30 ", kZone},
      {"zone with a dot", "18 N 31 ", "073 E 52", " +05.30", kZone},
      {"zone of one hour digit", "18 N 31 ", "073 E 52", "  +5:30", kZone},
  };
  for (const LayoutCase& c : cases) {
    LocationEntry entry;
    entry.LatitudeText = c.latitude;
    entry.LongitudeText = c.longitude;
    entry.TimeZoneText = c.zone;
    const std::optional<std::string> refusal = LocationLayoutRefusal(entry);
    if (c.refusal) {
      EXPECT_EQ(refusal, std::string(c.refusal)) << c.what;
    } else {
      EXPECT_EQ(refusal, std::nullopt) << c.what;
    }
  }
}

// What the parse of whole lines gives: the layout's own lines fit, lines cut short or shifted do not.
TEST(LocationLayoutTest, ParsedLines) {
  const struct {
    std::string line;
    const char* refusal;
  } cases[] = {
      {LocationLine("18 N 31  073 E 52  +05:30"), nullptr},
      {std::string(274, 'x') + " 18 N 31  073 E 52  +05:30", nullptr},
      {"18 N 31  073 E 52  +05:30", nullptr},  // 25 characters: the same texts
      {"Pune, Maharashtra, India", kLatitude},  // no fields at all
      {LocationLine("18 N 31  073 E 52  +05:30") + " ", kZone},  // one blank too many shifts the zone
      {LocationLine("95 N 00  999 E 00  +25:99"), kLatitude},
  };
  for (const auto& c : cases) {
    const std::optional<std::string> refusal = LocationLayoutRefusal(ParseLocationLine(c.line));
    if (c.refusal) {
      EXPECT_EQ(refusal, std::string(c.refusal)) << c.line;
    } else {
      EXPECT_EQ(refusal, std::nullopt) << c.line;
    }
  }
}

std::string Repeated(std::string_view text, int count) {
  std::string repeated;
  for (int i = 0; i < count; ++i) repeated += text;
  return repeated;
}

LocationInput Input(std::string city, std::string zoneHours, std::string zoneMinutes) {
  return {std::move(city), "MH", "India", "18", "31", "N", "73", "52", "E", std::move(zoneHours),
          std::move(zoneMinutes)};
}

struct ComposeCase {
  const char* what;
  LocationInput input;
  std::optional<std::string> line;
};

class ComposeLineTest : public testing::TestWithParam<ComposeCase> {};

TEST_P(ComposeLineTest, WritesTheColumns) { EXPECT_EQ(ComposeLocationLine(GetParam().input), GetParam().line); }

INSTANTIATE_TEST_SUITE_P(
    Line, ComposeLineTest,
    testing::Values(
        ComposeCase{"padded and signed", Input("Pune", "5", "30"),
                    "Pune, MH, India                18 N 31  073 E 52  +05:30"},
        ComposeCase{"negative one-digit hours", Input("Pune", "-5", "0"),
                    "Pune, MH, India                18 N 31  073 E 52  -05:00"},
        ComposeCase{"two-digit hours stay", Input("Pune", "-12", "45"),
                    "Pune, MH, India                18 N 31  073 E 52  -12:45"},
        ComposeCase{"a tab becomes a blank", Input("Pu\tne", "0", "0"),
                    "Pu ne, MH, India               18 N 31  073 E 52  +00:00"},
        // 31 characters of description fill columns 1..31 exactly; one more is refused.
        ComposeCase{"31 characters", Input(std::string(19, 'c'), "5", "30"),
                    std::string(19, 'c') + ", MH, India 18 N 31  073 E 52  +05:30"},
        ComposeCase{"32 characters", Input(std::string(20, 'c'), "5", "30"), std::nullopt},
        // Letters beyond ASCII count once but take more bytes: 18 Devanagari letters make the
        // line 92 bytes, more than a value of the file keeps.
        ComposeCase{"over the bytes of a value", Input(Repeated("\u0915", 18), "5", "30"), std::nullopt}),
    [](const testing::TestParamInfo<ComposeCase>& info) {
      std::string name;
      for (const char c : std::string_view(info.param.what)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

// Whatever the description, the fields read back as they were chosen, and the line fits a value.
TEST(LocationLineTest, ComposedLineParsesBack) {
  for (const std::string city : {"Pune", "São Paulo", "पुणे", ""}) {
    const std::optional<std::string> line = ComposeLocationLine(Input(city, "-3", "30"));
    ASSERT_TRUE(line);
    EXPECT_LE(line->size(), kIniValueBytes);
    const LocationEntry entry = ParseLocationLine(*line);
    EXPECT_EQ(entry.LatitudeText, "18 N 31 ") << city;
    EXPECT_EQ(entry.LongitudeText, "073 E 52") << city;
    EXPECT_EQ(entry.TimeZone, -3.5) << city;
  }
}

// A gazetteer's place as the fields of a new line: angles rounded to the minute of arc, the offset
// signed, the names shortened only as far as the 31 columns need.
TEST(LocationLineTest, NamedPlaceBecomesAFittingLine) {
  const struct {
    NamedPlace place;
    const char* line;
  } cases[] = {
      {{"Pune", "Maharashtra", "India", "IN", 18.51957, 73.85535, 330},
       "Pune, Maharashtra, India       18 N 31  073 E 51  +05:30"},
      // 74.4121 W is 74 degrees 24.7 minutes: rounded up to 25.
      {{"Edison", "New Jersey", "United States of America", "US", 40.51872, -74.4121, -300},
       "Edison, New Jersey, US         40 N 31  074 W 25  -05:00"},
      {{"St. John's", "Newfoundland and Labrador", "Canada", "CA", 47.56494, -52.70931, -210},
       "St. John's, Newfoundland, CA   47 N 34  052 W 43  -03:30"},
      {{"Kathmandu", "Bagmati Province", "Nepal", "NP", 27.70169, 85.3206, 345},
       "Kathmandu, Bagmati, NP         27 N 42  085 E 19  +05:45"},
      // 59.6 minutes carry into the next degree; south and west negative.
      {{"Punta Arenas", "Magallanes", "Chile", "CL", -53.9999, -70.99, -180},
       "Punta Arenas, Magallanes, CL   54 S 00  070 W 59  -03:00"},
      {{"Llanfairpwllgwyngyllgogerychwyrndrobwll", "Wales", "United Kingdom", "GB", 53.22, -4.2, 0},
       "Llanfairpwllgwyngyllgoge, , GB 53 N 13  004 W 12  +00:00"},
  };
  for (const auto& c : cases) {
    const std::optional<std::string> line = ComposeLocationLine(LocationInputOf(c.place));
    ASSERT_TRUE(line) << c.place.city;
    EXPECT_EQ(*line, c.line) << c.place.city;
    EXPECT_FALSE(LocationLayoutRefusal(ParseLocationLine(*line))) << *line;
  }
}

}  // namespace
}  // namespace vedoria

namespace vedoria {
namespace {

// The name is what stands before the coordinates, without its padding, and without the quote
// that a file's value keeps where its closing quote is missing.
TEST(LocationLineTest, DescriptionIsTheNameAlone) {
  const std::pair<std::string_view, std::string_view> kCases[] = {
      {"Pune, Maharashtra, India       18 N 31  073 E 52  +05:30", "Pune, Maharashtra, India"},
      {"\"Pune, Maharashtra, India      18 N 31  073 E 52  +05:30", "Pune, Maharashtra, India"},
      {"18 N 31  073 E 52  +05:30", ""},
  };
  for (const auto& [line, name] : kCases) EXPECT_EQ(LocationDescription(line), name) << line;
}

}  // namespace
}  // namespace vedoria

// SPDX-License-Identifier: GPL-3.0-or-later
// The location file the program ships with.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <string_view>

#include "location/ini.h"
#include "location/location_file.h"
#include "temp_folder.h"

namespace vedoria {
namespace {

const std::filesystem::path kShipped = std::filesystem::path(VEDORIA_TEST_DATA) / ".." / ".." / "data" / "Location.ini";

bool IsDigits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

int Number(std::string_view digits) { return std::stoi(std::string(digits)); }

// Columns count from 1, as the layout of a location line writes them.
std::string_view Columns(std::string_view line, std::size_t first, std::size_t last) {
  return line.substr(first - 1, last - first + 1);
}

// Checks the 56 characters of a line against the fixed layout, field by field.
void ExpectLayout(std::string_view line) {
  SCOPED_TRACE(std::string(line));
  ASSERT_EQ(line.size(), 56u);
  for (const char c : line) EXPECT_TRUE(c >= 0x20 && c < 0x7F) << "not printable ASCII";
  // Description: city, state, country within 30 columns, column 31 blank.
  const std::string_view description = Columns(line, 1, 31);
  EXPECT_EQ(description.back(), ' ');
  EXPECT_NE(description.front(), ' ');
  EXPECT_EQ(std::count(description.begin(), description.end(), ','), 2);
  // Latitude, columns 32-39: "dd N mm ".
  const std::string_view latitude = Columns(line, 32, 39);
  EXPECT_TRUE(IsDigits(latitude.substr(0, 2)) && IsDigits(latitude.substr(5, 2)));
  EXPECT_LE(Number(latitude.substr(0, 2)), 90);
  EXPECT_LE(Number(latitude.substr(5, 2)), 59);
  EXPECT_TRUE(latitude[3] == 'N' || latitude[3] == 'S');
  EXPECT_EQ(std::string(1, latitude[2]) + latitude[4] + latitude[7], "   ");
  EXPECT_EQ(line[39], ' ');  // column 40
  // Longitude, columns 41-48: "ddd E mm".
  const std::string_view longitude = Columns(line, 41, 48);
  EXPECT_TRUE(IsDigits(longitude.substr(0, 3)) && IsDigits(longitude.substr(6, 2)));
  EXPECT_LE(Number(longitude.substr(0, 3)), 180);
  EXPECT_LE(Number(longitude.substr(6, 2)), 59);
  EXPECT_TRUE(longitude[4] == 'E' || longitude[4] == 'W');
  EXPECT_EQ(std::string(1, longitude[3]) + longitude[5], "  ");
  // Time zone, columns 50-56: " +hh:mm" from -12:00 to +14:00.
  const std::string_view zone = Columns(line, 50, 56);
  EXPECT_EQ(zone[0], ' ');
  EXPECT_TRUE(zone[1] == '+' || zone[1] == '-');
  EXPECT_TRUE(IsDigits(zone.substr(2, 2)) && zone[4] == ':' && IsDigits(zone.substr(5, 2)));
  const int hours = Number(zone.substr(2, 2));
  EXPECT_LE(hours, zone[1] == '+' ? 14 : 12);
  const std::set<std::string_view> minutes{"00", "30", "45"};
  EXPECT_TRUE(minutes.count(zone.substr(5, 2)));
}

TEST(ShippedLocationFileTest, EveryLineFollowsTheLayout) {
  const std::vector<std::string> lines = LoadLocationLines(kShipped);
  ASSERT_GE(lines.size(), 25u);
  for (const std::string& line : lines) ExpectLayout(line);
  const std::vector<std::string> sorted = SortedLocations(lines);
  EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "a place twice";
}

TEST(ShippedLocationFileTest, EveryLocationKeyIsLoaded) {
  // No line hides behind a gap: every key of the section is one of 0 .. n-1.
  const std::string bytes = testing::ReadBytes(kShipped);
  std::size_t keys = 0;
  std::string section;
  std::size_t start = 0;
  while (start < bytes.size()) {
    const std::size_t end = bytes.find('\n', start);
    const std::string line = bytes.substr(start, end - start);
    start = end == std::string::npos ? bytes.size() : end + 1;
    if (line.starts_with("[")) section = line;
    else if (section == "[LOCATION]" && line.find('=') != std::string::npos) ++keys;
  }
  EXPECT_EQ(LoadLocationLines(kShipped).size(), keys);
}

TEST(ShippedLocationFileTest, EveryPlaceHasItsZone) {
  const std::vector<std::string> lines = LoadLocationLines(kShipped);
  for (const std::string& line : lines) EXPECT_TRUE(IsZoneNameText(LoadLocationZone(kShipped, line))) << line;
  const struct {
    const char* line;
    const char* zone;
  } samples[] = {
      {"Pune, MH, India                18 N 31  073 E 51  +05:30", "Asia/Kolkata"},
      {"Edison, NJ, USA                40 N 31  074 W 25  -05:00", "America/New_York"},
      {"Sydney, NSW, Australia         33 S 52  151 E 13  +10:00", "Australia/Sydney"},
      {"Kathmandu, Bagmati, Nepal      27 N 43  085 E 19  +05:45", "Asia/Kathmandu"},
  };
  for (const auto& sample : samples) EXPECT_EQ(LoadLocationZone(kShipped, sample.line), sample.zone);
}

TEST(ShippedLocationFileTest, DefaultSelectsPune) {
  const std::vector<std::string> sorted = SortedLocations(LoadLocationLines(kShipped));
  const int position = LoadDefaultPosition(kShipped);
  ASSERT_GE(position, 0);
  ASSERT_LT(position, static_cast<int>(sorted.size()));
  EXPECT_EQ(sorted[position], "Pune, MH, India                18 N 31  073 E 51  +05:30");
}

TEST(ShippedLocationFileTest, NotesAreKeyedByMonthAndTithi) {
  const std::string bytes = testing::ReadBytes(kShipped);
  const std::size_t begin = bytes.find("[AUSPICIOUS DAYS]\n");
  ASSERT_NE(begin, std::string::npos);
  const IniFile ini(bytes);
  std::size_t start = bytes.find('\n', begin) + 1;
  int notes = 0;
  while (start < bytes.size() && bytes[start] != '[') {
    const std::size_t end = bytes.find('\n', start);
    const std::string line = bytes.substr(start, end - start);
    start = end == std::string::npos ? bytes.size() : end + 1;
    if (line.empty() || line.starts_with(";")) continue;
    SCOPED_TRACE(line);
    const std::string key = line.substr(0, line.find('='));
    ASSERT_EQ(key.size(), 4u);
    ASSERT_TRUE(IsDigits(key));
    EXPECT_LE(Number(key.substr(0, 2)), 11);  // 00 Chaitra .. 11 Phalguna
    EXPECT_LE(Number(key.substr(2, 2)), 29);  // 00 amavasya .. 29
    const std::string note = line.substr(5);
    EXPECT_LE(note.size(), kIniValueBytes);  // never cut
    EXPECT_EQ(ReadAuspiciousNote(kShipped, key), note);
    ++notes;
  }
  EXPECT_EQ(notes, 27);
  EXPECT_EQ(ReadAuspiciousNote(kShipped, "0001"), "गुढीपाडवा");
  EXPECT_EQ(ReadAuspiciousNote(kShipped, "0615"), "कोजागरी पौर्णिमा");
  EXPECT_EQ(ReadAuspiciousNote(kShipped, "0600"), "लक्ष्मीपूजन");
}

}  // namespace
}  // namespace vedoria

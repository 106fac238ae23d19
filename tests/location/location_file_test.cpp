// SPDX-License-Identifier: GPL-3.0-or-later
#include "location/location_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "temp_folder.h"

namespace vedoria {
namespace {

using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

const std::string kPune = "Pune, MH, India                18 N 31  073 E 51  +05:30";
const std::string kMumbai = "Mumbai, MH, India              18 N 58  072 E 50  +05:30";
const std::string kAachen = "Aachen, NRW, Germany           50 N 47  006 E 05  +01:00";
const std::string kZurich = "Zurich, ZH, Switzerland        47 N 22  008 E 33  +01:00";

// A location file in a folder of its own.
class LocationFileTest : public ::testing::Test {
 protected:
  void Write(const std::string& bytes) { WriteBytes(file_, bytes); }
  std::string Bytes() const { return ReadBytes(file_); }

  TempFolder folder_;
  std::filesystem::path file_ = folder_ / "Location.ini";
};

std::string Quoted(const std::string& line) { return std::string(1, '"').append(line).append(1, '"'); }

// A "LOCATION" section with the keys from..to (inclusive), each line naming its key.
std::string NumberedLines(int from, int to) {
  std::string bytes = "[LOCATION]\n";
  for (int key = from; key <= to; ++key) bytes.append(std::to_string(key)).append("=\"L").append(std::to_string(key)).append("\"\n");
  return bytes;
}

TEST_F(LocationFileTest, LoadsUpToTheFirstGap) {
  const struct {
    const char* what;
    std::string file;
    std::vector<std::string> lines;
  } cases[] = {
      {"gap in keys", "[LOCATION]\n0=\"a\"\n1=\"b\"\n3=\"d\"\n", {"a", "b"}},
      {"empty value ends the list", "[LOCATION]\n0=\"a\"\n1=\n2=\"c\"\n", {"a"}},
      {"empty quotes end the list", "[LOCATION]\n0=\"a\"\n1=\"\"\n2=\"c\"\n", {"a"}},
      {"keys in any order", "[LOCATION]\n2=\"c\"\n0=\"a\"\n1=\"b\"\n", {"a", "b", "c"}},
      {"no key 0", "[LOCATION]\n1=\"b\"\n", {}},
      {"leading zeros are other keys", "[LOCATION]\n0=\"a\"\n01=\"b\"\n", {"a"}},
      {"names without case, trimmed", " [ location ]\r\n 0 = \"a\" \r\n1=b\r\n", {"a", "b"}},
      {"first of a repeated key", "[LOCATION]\n0=\"a\"\n0=\"x\"\n[LOCATION]\n1=\"b\"\n", {"a", "b"}},
      {"comments and other sections between", "; c\n[LOCATION]\n0=\"a\"\n;1=\"x\"\n[DEFAULT]\n1=\"y\"\n[LOCATION]\n1=\"b\"\n",
       {"a", "b"}},
      {"long line cut", "[LOCATION]\n0=\"" + std::string(100, 'x') + "\"\n", {std::string(79, 'x')}},
      {"no location section", "[DEFAULT]\nCityDataNumber=2\n", {}},
      {"empty file", "", {}},
  };
  for (const auto& c : cases) {
    Write(c.file);
    EXPECT_EQ(LoadLocationLines(file_), c.lines) << c.what;
  }
}

TEST_F(LocationFileTest, LoadsAtMost5001Lines) {
  Write(NumberedLines(0, 5001));
  const std::vector<std::string> lines = LoadLocationLines(file_);
  ASSERT_EQ(lines.size(), 5001u);
  EXPECT_EQ(lines.front(), "L0");
  EXPECT_EQ(lines.back(), "L5000");
}

TEST_F(LocationFileTest, MissingFileReadsEmpty) {
  EXPECT_TRUE(LoadLocationLines(file_).empty());
  EXPECT_EQ(LoadDefaultPosition(file_), 0);
  EXPECT_EQ(ReadAuspiciousNote(file_, "0615"), "");
  EXPECT_FALSE(std::filesystem::exists(file_));  // reading creates nothing
}

TEST_F(LocationFileTest, DefaultPositionIsTheRoundedLeadingNumber) {
  const struct {
    const char* text;  // nullptr: no key
    int position;
  } cases[] = {
      {nullptr, 0},         {"", 0},           {"3", 3},             {"-1", -1},          {" 1 2", 12},
      {"7 cities", 7},      {"abc", 0},        {"2.5", 2},           {"3.5", 4},          {"-0.5", 0},
      {"\"4\"", 4},         {"32767", 32767},  {"32767.4", 32767},   {"32767.5", -1},     {"-32768", -32768},
      {"-32768.5", -32768}, {"-32769", -1},    {"99999", -1},        {"999999999999999999999999999999", -1},
      {"+5", 5},            {"+-5", 0},        {"--5", 0},           {".5", 0},           {"1.5.5", 2},
      // An exponent counts: a position of 1e308 is none, not position 1.
      {"1e3", 1000},        {"2E1", 20},       {"25e-1", 2},         {"1 e 2", 100},      {"1e", 1},
      {"1e308", -1},        {"-1e308", -1},    {"1e400", -1},        {"1e-400", -1},      {"0x10", 0},
      // What is no finite number selects nothing.
      {"NaN", -1},          {"nan", -1},       {"-nan", -1},         {"inf", -1},         {"-Infinity", -1},
      {"INF", -1},          {"in", 0},
  };
  for (const auto& c : cases) {
    std::string file = "[DEFAULT]\n";
    if (c.text != nullptr) file.append("CityDataNumber=").append(c.text).append("\n");
    Write(file);
    EXPECT_EQ(LoadDefaultPosition(file_), c.position) << (c.text ? c.text : "(missing)");
  }
  Write("[DEFAULT]\nCityDataNumber=" + std::string(400, '9') + "\n");  // reads as infinity
  EXPECT_EQ(LoadDefaultPosition(file_), -1);
}

TEST_F(LocationFileTest, StoresTheDefault) {
  const struct {
    const char* what;
    std::string before;
    int position;
    std::string after;
  } cases[] = {
      {"new file", "", 3, "[DEFAULT]\nCityDataNumber=3\n"},
      {"none selected", "[DEFAULT]\nCityDataNumber=3\n", -1, "[DEFAULT]\nCityDataNumber=-1\n"},
      {"new section after the others, comments kept", "; c\r\n[LOCATION]\r\n0=\"a\"\r\n", 0,
       "; c\r\n[LOCATION]\r\n0=\"a\"\r\n[DEFAULT]\r\nCityDataNumber=0\r\n"},
      {"no final line ending kept", "[LOCATION]\n0=\"a\"\n[default]\ncitydatanumber=1", 12,
       "[LOCATION]\n0=\"a\"\n[default]\ncitydatanumber=12"},
  };
  for (const auto& c : cases) {
    std::filesystem::remove(file_);
    if (!c.before.empty()) Write(c.before);
    const WriteOutcome outcome = StoreDefaultPosition(file_, c.position);
    EXPECT_TRUE(outcome.ok) << c.what << ": " << outcome.error;
    EXPECT_EQ(Bytes(), c.after) << c.what;
    EXPECT_EQ(LoadDefaultPosition(file_), c.position) << c.what;
  }
}

TEST_F(LocationFileTest, ReadsNotesByKey) {
  Write("[AUSPICIOUS DAYS]\n0615=\"full moon of Ashvin\"\n0001 = new year \n[Other]\n0600=x\n");
  EXPECT_EQ(ReadAuspiciousNote(file_, "0615"), "full moon of Ashvin");
  EXPECT_EQ(ReadAuspiciousNote(file_, "0001"), "new year");
  EXPECT_EQ(ReadAuspiciousNote(file_, "0600"), "");
  EXPECT_EQ(ReadAuspiciousNote(file_, "615"), "");
}

TEST_F(LocationFileTest, AppendsUnderTheFirstFreeKey) {
  const struct {
    const char* what;
    std::string before;
    int key;
    std::string after;
  } cases[] = {
      {"new file", "", 0, "[LOCATION]\n0=" + Quoted(kPune) + "\n"},
      {"gap in keys", "[LOCATION]\n0=\"a\"\n1=\"b\"\n3=\"d\"\n", 2,
       "[LOCATION]\n0=\"a\"\n1=\"b\"\n3=\"d\"\n2=" + Quoted(kPune) + "\n"},
      {"empty value taken over", "[LOCATION]\n0=\"a\"\n1=\n", 1, "[LOCATION]\n0=\"a\"\n1=" + Quoted(kPune) + "\n"},
      {"comments, other sections, CRLF kept", "; list\r\n[LOCATION]\r\n0=\"a\"\r\n\r\n[DEFAULT]\r\nCityDataNumber=0\r\n", 1,
       "; list\r\n[LOCATION]\r\n0=\"a\"\r\n1=" + Quoted(kPune) + "\r\n\r\n[DEFAULT]\r\nCityDataNumber=0\r\n"},
      {"no final line ending kept", "[LOCATION]\n0=\"a\"", 1, "[LOCATION]\n0=\"a\"\n1=" + Quoted(kPune)},
      {"section added after the others", "[DEFAULT]\nCityDataNumber=0\n", 0,
       "[DEFAULT]\nCityDataNumber=0\n[LOCATION]\n0=" + Quoted(kPune) + "\n"},
  };
  for (const auto& c : cases) {
    std::filesystem::remove(file_);
    if (!c.before.empty()) Write(c.before);
    const AppendOutcome outcome = AppendLocation(file_, kPune);
    EXPECT_EQ(outcome.status, AppendStatus::Appended) << c.what << ": " << outcome.error;
    EXPECT_EQ(outcome.key, c.key) << c.what;
    EXPECT_EQ(Bytes(), c.after) << c.what;
  }
}

TEST_F(LocationFileTest, AppendAfterAGapListsEveryLine) {
  Write("[LOCATION]\n0=\"a\"\n1=\"b\"\n3=\"d\"\n");
  ASSERT_EQ(LoadLocationLines(file_).size(), 2u);
  ASSERT_EQ(AppendLocation(file_, "c").key, 2);
  EXPECT_EQ(LoadLocationLines(file_), (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_EQ(AppendLocation(file_, "e").key, 4);
}

TEST_F(LocationFileTest, LineReadsBackAsWritten) {
  // The quotes keep blanks at both ends and quotes of the line's own.
  const std::string lines[] = {"  blanks at both ends  ", "\"quoted\"", "\"", std::string(79, 'q'), "\xE9\x80\xFF"};
  for (const std::string& line : lines) {
    std::filesystem::remove(file_);
    ASSERT_EQ(AppendLocation(file_, line).status, AppendStatus::Appended);
    EXPECT_EQ(LoadLocationLines(file_), std::vector<std::string>{line});
  }
}

TEST_F(LocationFileTest, FullListWritesNothing) {
  const std::string full = NumberedLines(0, kMaxLocationKey);
  Write(full);
  const AppendOutcome outcome = AppendLocation(file_, kPune);
  EXPECT_EQ(outcome.status, AppendStatus::Full);
  EXPECT_EQ(Bytes(), full);  // key 5000 keeps its line
}

TEST_F(LocationFileTest, RefusesLinesThatWouldNotReadBack) {
  const std::string before = "[LOCATION]\n0=\"a\"\n";
  const std::string lines[] = {"", "two\nlines", "carriage\rreturn", std::string(80, 'x')};
  for (const std::string& line : lines) {
    Write(before);
    const AppendOutcome outcome = AppendLocation(file_, line);
    EXPECT_EQ(outcome.status, AppendStatus::WriteFailed) << line;
    EXPECT_FALSE(outcome.error.empty());
    EXPECT_EQ(Bytes(), before);
  }
}

TEST_F(LocationFileTest, AppendsTheZoneUnderTheLineKey) {
  const struct {
    const char* what;
    std::string before;
    std::string zone;
    std::string after;
  } cases[] = {
      {"new file", "", "Asia/Kolkata", "[LOCATION]\n0=" + Quoted(kPune) + "\n[ZONE]\n0=Asia/Kolkata\n"},
      {"into the zone section", "[LOCATION]\n0=\"a\"\n[ZONE]\n0=Europe/Oslo\n[DEFAULT]\nCityDataNumber=0\n", "Asia/Kolkata",
       "[LOCATION]\n0=\"a\"\n1=" + Quoted(kPune) + "\n[ZONE]\n0=Europe/Oslo\n1=Asia/Kolkata\n[DEFAULT]\nCityDataNumber=0\n"},
      {"no zone, no section", "[LOCATION]\n0=\"a\"\n", "", "[LOCATION]\n0=\"a\"\n1=" + Quoted(kPune) + "\n"},
      // A line removed by hand left its zone; the new line under that key does not inherit it.
      {"stale zone emptied", "[LOCATION]\n0=\"a\"\n[ZONE]\n0=Europe/Oslo\n1=America/New_York\n", "",
       "[LOCATION]\n0=\"a\"\n1=" + Quoted(kPune) + "\n[ZONE]\n0=Europe/Oslo\n1=\n"},
      {"stale zone replaced", "[LOCATION]\n0=\"a\"\n[ZONE]\n1=America/New_York\n", "Asia/Kolkata",
       "[LOCATION]\n0=\"a\"\n1=" + Quoted(kPune) + "\n[ZONE]\n1=Asia/Kolkata\n"},
  };
  for (const auto& c : cases) {
    std::filesystem::remove(file_);
    if (!c.before.empty()) Write(c.before);
    const AppendOutcome outcome = AppendLocation(file_, kPune, c.zone);
    EXPECT_EQ(outcome.status, AppendStatus::Appended) << c.what << ": " << outcome.error;
    EXPECT_EQ(Bytes(), c.after) << c.what;
    EXPECT_EQ(LoadLocationZone(file_, kPune), c.zone) << c.what;
  }
}

TEST_F(LocationFileTest, ZonesFollowTheirLinesWhereverTheyAreListed) {
  Write("[LOCATION]\n0=" + Quoted(kZurich) + "\n1=" + Quoted(kAachen) + "\n2=" + Quoted(kPune) +
        "\n4=" + Quoted(kMumbai) + "\n[ZONE]\n0=Europe/Zurich\n2=\"Asia/Kolkata\"\n4=Asia/Kolkata\n");
  const std::vector<std::string> sorted = SortedLocations(LoadLocationLines(file_));
  ASSERT_EQ(sorted, (std::vector<std::string>{kAachen, kPune, kZurich}));
  EXPECT_EQ(LoadLocationZone(file_, kAachen), "");  // a line without a zone
  EXPECT_EQ(LoadLocationZone(file_, kPune), "Asia/Kolkata");
  EXPECT_EQ(LoadLocationZone(file_, kZurich), "Europe/Zurich");
  EXPECT_EQ(LoadLocationZone(file_, kMumbai), "");  // behind the gap, as its line
  EXPECT_EQ(LoadLocationZone(file_, "Nowhere"), "");
}

TEST_F(LocationFileTest, AnOlderFileReadsAsBefore) {
  // Written before places had zones: the same lines, the same default, the same notes, no zone.
  const std::string older = "[LOCATION]\n0=" + Quoted(kPune) + "\n1=" + Quoted(kMumbai) +
                            "\n[DEFAULT]\nCityDataNumber=1\n[AUSPICIOUS DAYS]\n0001=note\n";
  Write(older);
  EXPECT_EQ(LoadLocationLines(file_), (std::vector<std::string>{kPune, kMumbai}));
  EXPECT_EQ(LoadDefaultPosition(file_), 1);
  EXPECT_EQ(ReadAuspiciousNote(file_, "0001"), "note");
  EXPECT_EQ(LoadLocationZone(file_, kPune), "");
  EXPECT_EQ(Bytes(), older);  // reading changes nothing
}

TEST_F(LocationFileTest, RefusesAZoneThatIsNoName) {
  const std::string before = "[LOCATION]\n0=\"a\"\n";
  const std::string refused[] = {"Asia/Kolkata\n1=x", "Asia Kolkata", "\"Asia\"", std::string(65, 'a'), "ü"};
  for (const std::string& zone : refused) {
    Write(before);
    const AppendOutcome outcome = AppendLocation(file_, kPune, zone);
    EXPECT_EQ(outcome.status, AppendStatus::WriteFailed) << zone;
    EXPECT_EQ(Bytes(), before) << zone;
  }
  for (const char* zone : {"America/Argentina/Buenos_Aires", "Etc/GMT+5", "America/Port-au-Prince"}) {
    EXPECT_TRUE(IsZoneNameText(zone)) << zone;
  }
}

TEST_F(LocationFileTest, DefaultIsAPositionInTheSortedList) {
  ASSERT_EQ(AppendLocation(file_, kPune).status, AppendStatus::Appended);
  ASSERT_EQ(AppendLocation(file_, kMumbai).status, AppendStatus::Appended);
  ASSERT_TRUE(StoreDefaultPosition(file_, 1).ok);
  EXPECT_EQ(SortedLocations(LoadLocationLines(file_))[LoadDefaultPosition(file_)], kPune);
  // A line that sorts first moves every other one down: position 1 is now Mumbai.
  ASSERT_EQ(AppendLocation(file_, kAachen).status, AppendStatus::Appended);
  EXPECT_EQ(SortedLocations(LoadLocationLines(file_))[LoadDefaultPosition(file_)], kMumbai);
}

TEST(SortedLocationsTest, BytesWithAsciiCaseIgnored) {
  const struct {
    const char* what;
    std::vector<std::string> lines;
    std::vector<std::string> sorted;
  } cases[] = {
      {"by name", {kZurich, kPune, kAachen, kMumbai}, {kAachen, kMumbai, kPune, kZurich}},
      {"case ignored", {"banana", "Apple", "cherry"}, {"Apple", "banana", "cherry"}},
      {"equal lines in file order", {"pune 2", "Pune 1", "PUNE 1", "pune 1"}, {"Pune 1", "PUNE 1", "pune 1", "pune 2"}},
      {"a prefix first", {"Pune, MH", "Pune"}, {"Pune", "Pune, MH"}},
      {"letters fold to lower case", {"apple", "_under", "[bracket", "Zed"}, {"[bracket", "_under", "apple", "Zed"}},
      {"blank and comma before letters", {"Newark", "New York", "New, X"}, {"New York", "New, X", "Newark"}},
      {"8-bit bytes after ASCII, unfolded", {"\xC9tang", "zoo", "\xE9tang", "Etang"}, {"Etang", "zoo", "\xC9tang", "\xE9tang"}},
      {"empty list", {}, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(SortedLocations(c.lines), c.sorted) << c.what;
}

}  // namespace
}  // namespace vedoria

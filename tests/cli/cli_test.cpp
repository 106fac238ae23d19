// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cli.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "cli/day.h"
#include "cli_run.h"

namespace vedoria {
namespace {

using nlohmann::json;

// A location file of its own for every test.
class CliTest : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("vedoria-cli-test-" + std::to_string(::getpid()) + "-" +
            testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
    WriteIni("1");
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // Two lines stored in file order New York, Pune; sorted, Pune comes second (position 1).
  void WriteIni(const std::string& defaultPosition) {
    std::ofstream file(Ini(), std::ios::binary);
    file << "[LOCATION]\n0=\"" << kNewYork << "\"\n1=\"" << kPune << "\"\n"
         << "[DEFAULT]\nCityDataNumber=" << defaultPosition << "\n";
  }
  std::string Ini() const { return (dir_ / "Location.ini").string(); }

  CliRun Cli(const std::vector<std::string>& args, const std::string& input = "") {
    return RunCliWith(args, input);
  }

  // The answer lines of a batch run over the given input lines.
  std::vector<json> Batch(const std::vector<std::string>& lines) {
    std::string input;
    for (const std::string& line : lines) input += line + "\n";
    const CliRun run = Cli({"batch", "--ini", Ini()}, input);
    EXPECT_EQ(run.code, 0);
    std::vector<json> answers;
    std::istringstream out(run.out);
    std::string line;
    while (std::getline(out, line)) answers.push_back(json::parse(line));
    return answers;
  }

  std::filesystem::path dir_;
};

std::string Request(const std::string& month, const std::string& day, const std::string& year,
                    const std::string& line, bool dst = false) {
  return json{{"month", month}, {"day", day}, {"year", year}, {"line", line}, {"dst", dst}}.dump();
}

TEST_F(CliTest, BatchAnswersACalculatedRequest) {
  const std::vector<json> answers = Batch({Request("January", "14", "2006", kPune)});
  ASSERT_EQ(answers.size(), 1u);
  const json& a = answers[0];
  EXPECT_TRUE(a["message"].is_null());
  EXPECT_EQ(a["labels"].size(), 24u);
  EXPECT_EQ(a["labels"]["lblDOY"]["bytes"], "3134");
  EXPECT_EQ(a["labels"]["lblYear"]["text"], "2006");
  EXPECT_EQ(a["labels"]["lblLat"]["bytes"], "3138204e20333120");  // "18 N 31 "
  EXPECT_EQ(a["labels"]["lblTimeZone"]["text"], " +05:30");
  EXPECT_EQ(a["labels"]["lblKaliYuga"]["bytes"], "6b656c3a793ad8673a61626420482035313037");
  EXPECT_EQ(a["result"]["JD0"], 2453749.5);
  EXPECT_EQ(a["result"]["Weekday"], 6);
  EXPECT_EQ(a["result"]["KaliYugabda"], "5107");
  EXPECT_EQ(a["result"]["MonthDays"], 31);
  EXPECT_EQ(a["result"]["FirstWeekday"], 0);
  ASSERT_EQ(a["grid"].size(), 7u);
  EXPECT_EQ(a["grid"][0], (json{"Sunday", "1", "8", "15", "22", "29"}));
  EXPECT_EQ(a["grid"][6], (json{"Saturday", "7", "14", "21", "28", ""}));
}

TEST_F(CliTest, BatchAnswersARefusal) {
  const std::vector<json> answers = Batch({
      Request("", "", "", kPune),             // refused before the location parse
      Request("April", "31", "2006", kPune),  // refused after it
  });
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[0]["message"], "You must select a Month");
  EXPECT_EQ(answers[0]["labels"], json::object());
  EXPECT_TRUE(answers[0]["grid"].is_null());
  EXPECT_EQ(answers[0]["result"], json::object());
  EXPECT_EQ(answers[1]["message"], "Invalid date. Select a date after Sept. 30, 1582");
  std::vector<std::string> names;
  for (const auto& [name, label] : answers[1]["labels"].items()) names.push_back(name);
  EXPECT_EQ(names, (std::vector<std::string>{"lblLat", "lblLong", "lblTimeZone"}));
  EXPECT_EQ(answers[1]["labels"]["lblLong"]["text"], "073 E 52");
}

// Every request starts as the window does after start-up: no location from the request before.
TEST_F(CliTest, BatchRequestsAreIndependent) {
  const std::vector<json> answers = Batch({Request("March", "1", "2006", kPune), Request("March", "1", "2006", "")});
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[0]["labels"]["lblLat"]["text"], "18 N 31 ");
  EXPECT_EQ(answers[1]["labels"]["lblLat"]["text"], "");
  EXPECT_EQ(answers[1]["labels"]["lblTimeZone"]["text"], "");
}

TEST_F(CliTest, BatchSkipsBlankLinesAndGoesOnAfterErrors) {
  const std::vector<json> answers = Batch({"", "   ", "{not json", Request("March", "1", "2006", ""), "\t"});
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_TRUE(answers[0].contains("error"));
  EXPECT_TRUE(answers[1]["message"].is_null());
}

// A line is read up to 1 MiB: a request padded to that length is answered, a longer line is
// answered with an error without being read whole, and the lines after it are answered.
TEST_F(CliTest, BatchAnswersAnOverlongLineWithAnError) {
  constexpr std::size_t kMiB = std::size_t{1} << 20;
  const std::string request = Request("March", "1", "2006", kPune);
  const std::string padded = request + std::string(kMiB - request.size(), ' ');
  const std::vector<json> answers =
      Batch({padded, padded + " ", std::string(20 * kMiB, '{'), request});
  ASSERT_EQ(answers.size(), 4u);
  EXPECT_EQ(answers[0]["labels"]["lblLat"]["text"], "18 N 31 ");
  for (const int i : {1, 2}) {
    EXPECT_EQ(answers[i], json({{"error", "the line is longer than 1 MiB, which no request is"}})) << i;
  }
  EXPECT_EQ(answers[3]["labels"]["lblLat"]["text"], "18 N 31 ");
}

TEST_F(CliTest, BatchRefusesMalformedRequests) {
  const json good = json::parse(Request("March", "1", "2006", ""));
  auto with = [&](const char* field, json value) {
    json request = good;
    request[field] = std::move(value);
    return request.dump();
  };
  auto without = [&](const char* field) {
    json request = good;
    request.erase(field);
    return request.dump();
  };
  const std::vector<std::string> bad = {
      "[1, 2]", "\"March\"", "null",
      without("month"), without("day"), without("year"), without("line"), without("dst"),
      with("month", 3), with("day", 1), with("year", 2006), with("line", nullptr), with("dst", "yes"),
      with("ini", 5),
      with("month", "march"), with("month", "Mar"), with("month", " March"),
      with("day", "0"), with("day", "32"), with("day", "01"), with("day", " 1"),
      // Not UTF-8: a lone byte FF inside the string.
      "{\"month\": \"March\", \"day\": \"1\", \"year\": \"2006\", \"line\": \"\xFF\", \"dst\": false}",
  };
  const std::vector<json> answers = Batch(bad);
  ASSERT_EQ(answers.size(), bad.size());
  for (std::size_t i = 0; i < bad.size(); ++i) {
    ASSERT_TRUE(answers[i].contains("error")) << bad[i];
    EXPECT_TRUE(answers[i]["error"].is_string()) << bad[i];
    EXPECT_FALSE(answers[i].contains("message")) << bad[i];
  }
}

// \u0000 and \u00ff are taken as their UTF-8 bytes: 00, and C3 BF.
TEST_F(CliTest, BatchTakesStringsAsUtf8Bytes) {
  const std::string line =
      R"({"month": "March", "day": "1", "year": "2006", "dst": false,)"
      R"( "line": "Zero \u0000 and \u00ff          18 N 31  073 E 52  +05:3\u00ff"})";
  const std::vector<json> answers = Batch({line});
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0]["message"],
            "The location's time zone is not in the form +05:30 (hours -12 to +14, minutes 00, 15, 30 or 45).");
  // The last 26 bytes hold the fields; the zone's last byte is BF of the two-byte character.
  EXPECT_EQ(answers[0]["labels"]["lblTimeZone"]["bytes"], "2b30353a33c3bf");
  EXPECT_EQ(answers[0]["labels"]["lblTimeZone"]["text"], "+05:3\xC3\x83\xC2\xBF");  // each byte as Windows-1252
}

// Texts that people type, through the whole batch path.
TEST_F(CliTest, BatchYearAndDayTexts) {
  struct Case {
    const char* month;
    const char* day;
    std::string year;
    const char* message;  // nullptr: calculated
  };
  const std::vector<Case> cases = {
      {"March", "1", "", "You must Type an Year"},
      {"January", "1", " ", "Invalid Year. Must be 1582 or above."},
      {"March", "1", "-0", "Invalid Year. Must be 1582 or above."},
      {"March", "1", "1e9", "Invalid Year. Must be 1582 or above."},
      {"March", "1", "\uff19\uff19", "Invalid Year. Must be 1582 or above."},  // fullwidth digits read 0
      {"March", "1", "NaN", "Invalid Year. Must be 1582 or above."},
      {"March", "1", std::string(400, '7'), "Invalid Year. Must be 9999 or below."},
      {"March", "1", "2006.5", nullptr},
      {"February", "29", "2006", "Invalid date. Select a date after Sept. 30, 1582"},
      {"February", "29", "2000", nullptr},
      {"February", "30", "2000", "Invalid date. Select a date after Sept. 30, 1582"},
      {"January", "31", "2006", nullptr},
      {"", "31", "2006", "You must select a Month"},
      {"January", "", "2006", "You must select a Date"},
  };
  std::vector<std::string> lines;
  for (const Case& c : cases) {
    lines.push_back(R"({"month": ")" + std::string(c.month) + R"(", "day": ")" + c.day + R"(", "year": ")" +
                    c.year + R"(", "line": "", "dst": false})");
  }
  const std::vector<json> answers = Batch(lines);
  ASSERT_EQ(answers.size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    if (cases[i].message == nullptr) {
      EXPECT_TRUE(answers[i]["message"].is_null()) << lines[i] << answers[i]["message"];
      EXPECT_EQ(answers[i]["labels"].size(), 24u) << lines[i];
    } else {
      EXPECT_EQ(answers[i]["message"], cases[i].message) << lines[i];
    }
  }
}

// Any location line is parsed without fault; lines of up to 2 characters are not parsed at all.
TEST_F(CliTest, BatchLocationLinesOfAnyLength) {
  const std::string pune = kPune;
  const std::vector<std::string> lines = {
      "", "ab", "abc", pune.substr(30), pune, pune + "x", std::string(244, '\t') + pune, "\t\t\t",
  };
  std::vector<std::string> requests;
  for (const std::string& line : lines) requests.push_back(Request("March", "1", "2006", line));
  const std::vector<json> answers = Batch(requests);
  ASSERT_EQ(answers.size(), lines.size());
  // Parsed and outside the file's layout: "abc" and the tabs (latitude), one too many (zone).
  const std::vector<bool> refused = {false, false, true, false, false, true, false, true};
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(answers[i]["message"].is_string(), refused[i]) << lines[i];
    EXPECT_EQ(answers[i]["labels"]["lblTimeZone"]["text"] != "", lines[i].size() > 2) << lines[i];
  }
  EXPECT_EQ(answers[4]["labels"]["lblLat"]["text"], "18 N 31 ");
  EXPECT_EQ(answers[6]["labels"]["lblLong"]["text"], "073 E 52");  // 300 characters
  EXPECT_EQ(answers[5]["labels"]["lblTimeZone"]["text"], "+05:30x");  // one too many shifts every field
}

// The request's own location file holds the note; a Unicode note reads as it is.
TEST_F(CliTest, BatchReadsTheNoteOfTheRequestsFile) {
  const std::filesystem::path notes = dir_ / "notes.ini";
  {
    std::ofstream file(notes, std::ios::binary);
    file << "[AUSPICIOUS DAYS]\n";
    for (int maas = 0; maas < 12; ++maas) {
      for (int tithi = 0; tithi < 30; ++tithi) {
        char key[8];
        std::snprintf(key, sizeof key, "%02d%02d", maas, tithi);
        file << key << "=\u0938\u0923 " << key << "\n";
      }
    }
  }
  json request = json::parse(Request("March", "1", "2006", kPune));
  request["ini"] = notes.string();
  const std::vector<json> answers = Batch({request.dump(), Request("March", "1", "2006", kPune)});
  ASSERT_EQ(answers.size(), 2u);
  char key[8];
  std::snprintf(key, sizeof key, "%02d%02d", answers[0]["result"]["Maas"].get<int>(),
                answers[0]["result"]["Tithi"].get<int>());
  const std::string note = std::string("\u0938\u0923 ") + key;
  EXPECT_EQ(answers[0]["labels"]["lblAuspiciousDay"]["text"], note);
  EXPECT_EQ(answers[0]["labels"]["lblAuspiciousDay"]["bytes"], "e0a4b8e0a4a320" + [&] {
    std::string hex;
    for (const char c : std::string(key)) hex.append(1, '3').append(1, c);
    return hex;
  }());
  EXPECT_EQ(answers[1]["labels"]["lblAuspiciousDay"]["text"], "");  // the --ini file has no notes
}

TEST(ParseIsoDateTest, AcceptsOnlyTheIsoForm) {
  struct Case {
    const char* text;
    bool valid;
    CivilDate date;
  };
  const std::vector<Case> cases = {
      {"2006-01-14", true, {2006, 1, 14}}, {"1582-10-01", true, {1582, 10, 1}}, {"10000-01-01", true, {10000, 1, 1}},
      {"2006-02-31", true, {2006, 2, 31}},  // the request refuses it
      {"2006-1-14", false, {}},  {"06-01-14", false, {}},  {"2006-13-01", false, {}}, {"2006-00-10", false, {}},
      {"2006-01-32", false, {}}, {"2006-01-00", false, {}}, {"2006/01/14", false, {}}, {"2006-01-14x", false, {}},
      {"", false, {}},           {"-2006-01-14", false, {}}, {"99999999999-01-01", false, {}},
  };
  for (const Case& c : cases) {
    const auto date = ParseIsoDate(c.text);
    ASSERT_EQ(date.has_value(), c.valid) << c.text;
    if (!date) continue;
    EXPECT_EQ(date->year, c.date.year) << c.text;
    EXPECT_EQ(date->month, c.date.month) << c.text;
    EXPECT_EQ(date->day, c.date.day) << c.text;
  }
}

// The day at the stored default as a person reads it: the date and the place, each value once
// under its caption, the month grid. 14 January 2006 at Pune was Paush purnima (the full moon of
// 14 January 2006, 9:48 UT, is 3:18 PM in India).
TEST_F(CliTest, DayReadsAsAPersonReadsIt) {
  const CliRun run = Cli({"--date", "2006-01-14", "--ini", Ini()});
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.out,
            "Saturday, 14 January 2006 at Pune, Maharashtra, India\n"
            "Latitude          18 N 31\n"
            "Longitude         073 E 52\n"
            "Time zone         +05:30\n"
            "Day of year       14\n"
            "Sunrise           7:09:48 AM\n"
            "Sunset            6:17:25 PM\n"
            "New moon          12/31/2005 8:42:47 AM\n"
            "Full moon         1/14/2006 3:19:13 PM\n"
            "First quarter     1/7/2006 12:27:39 AM\n"
            "Last quarter      1/22/2006 8:44:50 PM\n"
            "Panchang          शनिवार पौष पौर्णिमा\n"
            "Tithi ends        १५:२०:१\n"
            "Nakshatra         पुनर्वसु\n"
            "Yoga              वैधृति\n"
            "Sun's rashi       धनु\n"
            "Moon's rashi      मिथुन\n"
            "Solar ingress     रवि : १४ ता: मकर राशिप्रवेश ११:५० वाजता\n"
            "Samvatsara        पार्थिव\n"
            "Shalivahan Shaka  १९२७\n"
            "Vikram Samvat     २०६२\n"
            "Kali Yugabda      ५१०७\n"
            "\n"
            "Sunday      1  8 15 22 29\n"
            "Monday      2  9 16 23 30\n"
            "Tuesday     3 10 17 24 31\n"
            "Wednesday   4 11 18 25\n"
            "Thursday    5 12 19 26\n"
            "Friday      6 13 20 27\n"
            "Saturday    7 14 21 28\n");
}

// Daylight saving is said where the zone is; without a default the day has no place and no
// location rows.
TEST_F(CliTest, DaySaysDaylightSavingAndAMissingPlace) {
  const CliRun summer = Cli({"--date", "2006-07-04", "--location", "york", "--dst", "--ini", Ini()});
  ASSERT_EQ(summer.code, 0) << summer.err;
  EXPECT_EQ(summer.out.substr(0, summer.out.find("Day of year")),
            "Tuesday, 4 July 2006 at New York, New York, USA\n"
            "Latitude          40 N 43\n"
            "Longitude         074 W 00\n"
            "Time zone         -05:00\n"
            "Daylight saving   applied: the times are one hour ahead\n");
  WriteIni("-1");
  const CliRun nowhere = Cli({"--date", "2006-01-14", "--ini", Ini()});
  ASSERT_EQ(nowhere.code, 0) << nowhere.err;
  EXPECT_EQ(nowhere.out.rfind("Saturday, 14 January 2006\nDay of year       14\n", 0), 0u) << nowhere.out;
}

// --json gives the day as a row of `range --format jsonl` gives it, whatever piece of the line
// and case chooses the place; an empty --location is the stored default.
TEST_F(CliTest, DayJsonIsTheRangeRowOfTheDay) {
  const CliRun row = Cli({"range", "--from", "2006-01-14", "--to", "2006-01-14", "--format", "jsonl", "--location",
                          "york", "--ini", Ini()});
  ASSERT_EQ(row.code, 0) << row.err;
  const CliRun day = Cli({"--date", "2006-01-14", "--location", "new YORK", "--ini", Ini(), "--json"});
  ASSERT_EQ(day.code, 0) << day.err;
  EXPECT_EQ(day.out, row.out);
  // New York's sunrise on 14 January 2006: 7:18 EST (the U.S. Naval Observatory's table).
  EXPECT_EQ(json::parse(day.out)["sunrise"].get<std::string>().rfind("7:18:", 0), 0u) << day.out;
  const CliRun byDefault = Cli({"--date", "2006-01-14", "--location", "", "--ini", Ini(), "--json"});
  const CliRun pune = Cli({"--date", "2006-01-14", "--location", "pune", "--ini", Ini(), "--json"});
  EXPECT_EQ(byDefault.out, pune.out);
}

// A date that the calendar does not have exits 1 with one line, in every mode and before the
// request's own checks; a text of the wrong form, an unknown option or place exits 2 with one line
// and no usage text.
TEST_F(CliTest, DayRefusalsAndUsageErrors) {
  struct Case {
    std::vector<std::string> args;
    int code;
    std::string err;  // standard error, whole
  };
  constexpr const char* kJsonRefusal =
      "vedoria-cli: --json is for the day, almanac, muhurta, festivals and places (range writes JSON Lines with --format jsonl)\n";
  const std::vector<Case> cases = {
      {{"--date", "2026-02-30"}, 1, "vedoria-cli: --date 2026-02-30: February 2026 has 28 days\n"},
      {{"--date", "2024-02-30", "--json"}, 1, "vedoria-cli: --date 2024-02-30: February 2024 has 29 days\n"},
      {{"--date", "2026-04-31"}, 1, "vedoria-cli: --date 2026-04-31: April 2026 has 30 days\n"},
      {{"--date", "1582-10-05"}, 1,
       "vedoria-cli: --date 1582-10-05: 5 to 14 October 1582 never existed: the Gregorian calendar follows 4 "
       "October with 15 October\n"},
      {{"almanac", "--date", "1582-10-14"}, 1,
       "vedoria-cli: --date 1582-10-14: 5 to 14 October 1582 never existed: the Gregorian calendar follows 4 "
       "October with 15 October\n"},
      {{"--date", "1582-10-04"}, 1,
       "vedoria-cli: --date 1582-10-04: the terminal reckons from 15 October 1582, when the Gregorian calendar "
       "began\n"},
      {{"--date", "10000-01-01"}, 1, "vedoria-cli: --date 10000-01-01: Invalid Year. Must be 9999 or below.\n"},
      {{"--date", "14/01/2006"}, 2, "vedoria-cli: --date must be YYYY-MM-DD, not \"14/01/2006\"\n"},
      {{"--frobnicate"}, 2, "vedoria-cli: The following argument was not expected: --frobnicate (see vedoria-cli --help)\n"},
      {{"--date"}, 2, "vedoria-cli: --date: 1 required TEXT missing (see vedoria-cli --help)\n"},
      // What was typed is shown on one line and cut: a refusal is one line whatever the text.
      {{"--date", "2024\n01-01"}, 2, "vedoria-cli: --date must be YYYY-MM-DD, not \"2024\\n01-01\"\n"},
      {{"almanac", "--date", "2024-01-01", "--tz", "Asia/Kol\nkata\x1b"}, 2,
       "vedoria-cli: \"Asia/Kol\\nkata\\x1B\" is no zone of the system's time-zone database (/usr/share/zoneinfo); "
       "names are written as there, e.g. America/New_York or Asia/Kolkata\n"},
      {{"almanac", "--date", "2024-01-01", "--tz", std::string(100000, 'z')}, 2,
       ("vedoria-cli: \"" + std::string(60, 'z') +
        "…\" is no zone of the system's time-zone database (/usr/share/zoneinfo); names are written as there, e.g. "
        "America/New_York or Asia/Kolkata\n")},
      {{"--tradition", "x\ny", "almanac"}, 2,
       "vedoria-cli: --tradition: x\\ny not in {smarta,vaishnava} (see vedoria-cli --help)\n"},
      // No option is passed over in silence.
      {{"range", "--from", "2024-01-01", "--to", "2024-01-01", "--json"}, 2, kJsonRefusal},
      {{"ics", "--from", "2024-01-01", "--to", "2024-01-01", "--json"}, 2, kJsonRefusal},
      {{"sheet", "--year", "2024", "-o", "never.pdf", "--json"}, 2, kJsonRefusal},
      {{"batch", "--json"}, 2, kJsonRefusal},
      // A year is decimal digits alone.
      {{"sheet", "--year", "0x7e8", "-o", "never.pdf"}, 2,
       "vedoria-cli: --year: must be written in decimal digits, not \"0x7e8\" (see vedoria-cli --help)\n"},
      {{"sheet", "--year", " 2024", "-o", "never.pdf"}, 2,
       "vedoria-cli: --year: must be written in decimal digits, not \" 2024\" (see vedoria-cli --help)\n"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"--ini", Ini()};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const CliRun run = Cli(args);
    EXPECT_EQ(run.code, c.code) << c.args[0] << " " << run.err;
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(run.out, "");
  }
}

// A place that no line holds: the message names the file searched and the places whose names
// come closest, nearest first; nothing is offered for a text that shares too little.
TEST_F(CliTest, UnknownPlaceNamesTheFileAndTheClosestPlaces) {
  const CliRun typo = Cli({"--date", "2006-01-14", "--location", "Poone", "--ini", Ini()});
  EXPECT_EQ(typo.code, 2);
  // The file's closest first, then the gazetteer's, three in all.
  EXPECT_EQ(typo.err, "vedoria-cli: no location in " + Ini() +
                          " contains \"Poone\", nor does the gazetteer know a place of that name; the closest: Pune, "
                          "Maharashtra, India; Poole, England, United Kingdom; Poonamalle, Tamil Nadu, India\n");
  const CliRun far = Cli({"range", "--from", "2006-01-14", "--to", "2006-01-15", "--location", "Qxqxqxq", "--ini", Ini()});
  EXPECT_EQ(far.code, 2);
  EXPECT_EQ(far.err, "vedoria-cli: no location in " + Ini() +
                         " contains \"Qxqxqxq\", nor does the gazetteer know a place of that name\n");
  const std::vector<std::string> lines = {kNewYork, kPune, "Newark, New Jersey, USA        40 N 44  074 W 10  -05:00"};
  EXPECT_EQ(ClosestPlaceNames(lines, "new yrok", 3),
            (std::vector<std::string>{"New York, New York, USA", "Newark, New Jersey, USA"}));
}

}  // namespace
}  // namespace vedoria

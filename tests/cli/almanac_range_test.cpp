// SPDX-License-Identifier: GPL-3.0-or-later
// vedoria-cli range --view almanac: each row is the one-day almanac of its date, the days of a
// named zone change their offset where its clocks change, and the CSV's columns hold what the
// almanac's JSON holds.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "almanac/names.h"
#include "calendar/calendar.h"
#include "cli/almanac_csv.h"
#include "cli/csv.h"
#include "cli_run.h"

namespace vedoria {
namespace {

using nlohmann::json;

// Beyond the polar circle: the sun stays down from late November to mid-January, and up from late
// May to late July.
constexpr const char* kTromso = "Tromso, Troms, Norway          69 N 39  018 E 57  +01:00";

// The fields of one CSV record (RFC 4180) without its CRLF: quoted fields with their quotes doubled.
std::vector<std::string> CsvFields(const std::string& record) {
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (std::size_t i = 0; i < record.size(); ++i) {
    const char c = record[i];
    if (quoted && c == '"' && i + 1 < record.size() && record[i + 1] == '"') {
      fields.back() += '"';
      ++i;
    } else if (c == '"') {
      quoted = !quoted;
    } else if (c == ',' && !quoted) {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  EXPECT_FALSE(quoted) << record;
  return fields;
}

// The cell that a row shows for an ISO local time "2026-01-14T17:53:16+05:30" on the row's date:
// the local clock to the nearest minute, "+1" when that minute falls on the next date. `down`
// takes the minute below where the text's second is 30: the instant itself, which the row
// rounds, lay within half a second of the half minute, on either side of it.
std::string ClockCell(const json& iso, const std::string& rowDate, bool down = false) {
  if (iso.is_null()) return "";
  const std::string text = iso.get<std::string>();
  auto number = [&](std::size_t at, std::size_t digits) { return std::stoi(text.substr(at, digits)); };
  const int second = number(17, 2);
  int minutes = (number(11, 2) * 3600 + number(14, 2) * 60 + second + (down && second == 30 ? 29 : 30)) / 60;
  const double local = JulianDay({number(0, 4), number(5, 2), number(8, 2)}) + minutes / 1440;
  minutes %= 1440;
  const CivilDate row{std::stoi(rowDate.substr(0, 4)), std::stoi(rowDate.substr(5, 2)),
                      std::stoi(rowDate.substr(8, 2))};
  const int days = static_cast<int>(std::floor(local) - std::floor(JulianDay(row)));
  char clock[8];
  std::snprintf(clock, sizeof clock, "%02d:%02d", minutes / 60, minutes % 60);
  return clock + std::string(days > 0 ? "+" : "") + (days != 0 ? std::to_string(days) : "");
}

// The cells a row may show for the instant: one, or two where its second is 30.
std::vector<std::string> ClockCells(const json& iso, const std::string& rowDate) {
  std::vector<std::string> cells{ClockCell(iso, rowDate)};
  if (const std::string below = ClockCell(iso, rowDate, true); below != cells.front()) cells.push_back(below);
  return cells;
}

// The universal time of an ISO local time with its offset, as a Julian Day.
double IsoUt(const std::string& text) {
  auto number = [&](std::size_t at, std::size_t digits) { return std::stoi(text.substr(at, digits)); };
  const int offset = (text[19] == '-' ? -1 : 1) * (number(20, 2) * 60 + number(23, 2));
  return JulianDay({number(0, 4), number(5, 2), number(8, 2)}, number(11, 2), number(14, 2), number(17, 2)) -
         offset / 1440.0;
}

class AlmanacRangeTest : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("vedoria-almanac-range-test-" + std::to_string(::getpid()) + "-" +
            testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
    std::ofstream(dir_ / "Location.ini", std::ios::binary)
        << "[LOCATION]\n0=\"" << kNewYork << "\"\n1=\"" << kPune << "\"\n2=\"" << kTromso
        << "\"\n[DEFAULT]\nCityDataNumber=1\n";
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  CliRun Cli(std::vector<std::string> args, const std::optional<std::string>& zone = std::nullopt) const {
    if (zone) args.insert(args.end(), {"--tz", *zone});
    args.insert(args.end(), {"--ini", (dir_ / "Location.ini").string()});
    return RunCliWith(std::move(args));
  }

  // The rows of `range --view almanac`, each line without its line ending.
  std::vector<std::string> Rows(const char* format, const std::string& from, const std::string& to,
                                const char* location, const std::optional<std::string>& zone = std::nullopt,
                                std::vector<std::string> more = {}) const {
    std::vector<std::string> args = {"range", "--view", "almanac", "--format", format, "--from", from, "--to", to,
                                     "--location", location};
    args.insert(args.end(), more.begin(), more.end());
    const CliRun run = Cli(args, zone);
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.err, "");
    return Lines(run.out, std::string(format) == "csv" ? "\r\n" : "\n");
  }

  std::filesystem::path dir_;
};

// A JSON Lines row is, byte for byte, `almanac --json` of its date: across a sankranti and a tithi
// over two days, a short purnima, both clock changes of New York (in its named zone and in its
// fixed one), a year's end in the polar night and the midnight sun.
TEST_F(AlmanacRangeTest, JsonLinesRowIsTheAlmanacJsonOfItsDay) {
  struct Case {
    const char* from;
    const char* to;
    const char* location;
    std::optional<std::string> zone;
  };
  const Case kCases[] = {
      {"2026-01-12", "2026-01-16", "pune", std::nullopt},
      {"2026-01-30", "2026-02-02", "pune", "Asia/Kolkata"},
      {"2026-03-06", "2026-03-10", "york", "America/New_York"},
      {"2026-10-30", "2026-11-03", "york", "America/New_York"},
      {"2026-03-06", "2026-03-10", "york", std::nullopt},
      {"2025-12-30", "2026-01-02", "tromso", std::nullopt},
      {"2026-06-19", "2026-06-22", "tromso", "Europe/Oslo"},
  };
  for (const Case& c : kCases) {
    const std::vector<std::string> rows = Rows("jsonl", c.from, c.to, c.location, c.zone);
    ASSERT_FALSE(rows.empty()) << c.from;
    for (const std::string& row : rows) {
      const std::string date = json::parse(row)["date"];
      SCOPED_TRACE(date + " at " + c.location + " " + c.zone.value_or("(fixed zone)"));
      const CliRun day = Cli({"almanac", "--json", "--date", date, "--location", c.location}, c.zone);
      ASSERT_EQ(day.code, 0) << day.err;
      EXPECT_EQ(row + "\n", day.out);
    }
    EXPECT_EQ(json::parse(rows.front())["date"], c.from);
    EXPECT_EQ(json::parse(rows.back())["date"], c.to);
  }
}

// The offset of each day's sunrise at New York through 2026: in America/New_York it changes on the
// two days the clocks change, 8 March and 1 November (the second Sunday of March and the first of
// November, Energy Policy Act of 2005, sec. 110), both changes at 02:00, before sunrise; the place's
// fixed zone keeps one offset all year, an hour more with --dst.
TEST_F(AlmanacRangeTest, NewYorkYearChangesItsOffsetOnTheDaysTheClocksChange) {
  struct Case {
    std::optional<std::string> zone;
    std::vector<std::string> more;
    std::string january;  // the offset of the first sunrise
    std::set<std::string> changes;
  };
  const Case kCases[] = {
      {"America/New_York", {}, "-05:00", {"2026-03-08", "2026-11-01"}},
      {std::nullopt, {}, "-05:00", {}},
      {std::nullopt, {"--dst"}, "-04:00", {}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.zone.value_or("fixed zone") + (c.more.empty() ? "" : " --dst"));
    const std::vector<std::string> rows = Rows("jsonl", "2026-01-01", "2026-12-31", "york", c.zone, c.more);
    ASSERT_EQ(rows.size(), 365u);
    std::set<std::string> changes;
    std::string offset;
    for (const std::string& text : rows) {
      const json row = json::parse(text);
      const std::string sunrise = row["sunrise"];
      const std::string now = sunrise.substr(sunrise.size() - 6);
      if (offset.empty()) {
        EXPECT_EQ(now, c.january);
      } else if (now != offset) {
        changes.insert(row["date"].get<std::string>());
      }
      offset = now;
    }
    EXPECT_EQ(changes, c.changes);
  }
}

// Sunrise and sunset at New York on the last day of standard time and the first of daylight time
// in 2025 (timeanddate.com, as FOX 5 New York printed it on 9 March 2025: 06:18 and 17:55 on the
// 8th, 07:16 and 18:56 on the 9th), to the minute.
TEST_F(AlmanacRangeTest, NewYorkSunAroundTheSpringChangeAsPublished) {
  struct Published {
    const char* date;
    int sunrise, sunset;  // minutes after local midnight
  };
  constexpr Published kDays[] = {{"2025-03-08", 6 * 60 + 18, 17 * 60 + 55}, {"2025-03-09", 7 * 60 + 16, 18 * 60 + 56}};
  const std::vector<std::string> rows = Rows("csv", "2025-03-08", "2025-03-09", "york", "America/New_York");
  ASSERT_EQ(rows.size(), 3u);
  auto minutes = [](const std::string& clock) { return std::stoi(clock.substr(0, 2)) * 60 + std::stoi(clock.substr(3, 2)); };
  for (std::size_t i = 0; i < 2; ++i) {
    const std::vector<std::string> fields = CsvFields(rows[i + 1]);
    ASSERT_EQ(fields[0], kDays[i].date);
    EXPECT_NEAR(minutes(fields[2]), kDays[i].sunrise, 1) << fields[2];
    EXPECT_NEAR(minutes(fields[3]), kDays[i].sunset, 1) << fields[3];
  }
}

// Every cell of a year of CSV rows, in both scripts and both month systems, is what the day's
// almanac JSON holds: the header's columns in their order, each anga's pairs of name and end in
// time order with the pairs a day lacks left empty, clocks with "+1" on the next date, the rashis
// at the day's start, the sankranti with its clock, the periods as "start-end". Pune in 2026 (an
// adhik Jyeshtha) and Tromso (polar days without sunrise or periods).
TEST_F(AlmanacRangeTest, CsvCellsHoldTheAlmanacOfTheDay) {
  struct Case {
    const char* location;
    const char* script;
    const char* months;
  };
  constexpr Case kCases[] = {{"pune", "devanagari", "amanta"}, {"pune", "latin", "purnimanta"}, {"tromso", "latin", "amanta"}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.location) + " " + c.script + " " + c.months);
    const std::vector<std::string> csv =
        Rows("csv", "2026-01-01", "2026-12-31", c.location, std::nullopt, {"--script", c.script, "--months", c.months});
    const std::vector<std::string> days = Rows("jsonl", "2026-01-01", "2026-12-31", c.location);
    ASSERT_EQ(csv.size(), days.size() + 1);
    EXPECT_EQ(CsvFields(csv[0]), std::vector<std::string>(AlmanacCsvColumns.begin(), AlmanacCsvColumns.end()));
    const std::string name = c.script;
    const bool amanta = std::string(c.months) == "amanta";
    std::set<std::string> marks;
    for (std::size_t d = 0; d < days.size(); ++d) {
      const json day = json::parse(days[d]);
      const std::string date = day["date"];
      SCOPED_TRACE(date);
      const std::vector<std::string> fields = CsvFields(csv[d + 1]);
      ASSERT_EQ(fields.size(), AlmanacCsvColumns.size());
      std::size_t column = 0;
      auto cell = [&](const std::string& expected) { EXPECT_EQ(fields[column], expected) << AlmanacCsvColumns[column]; ++column; };
      auto cellOf = [&](const std::vector<std::string>& expected) {
        EXPECT_THAT(expected, testing::Contains(fields[column])) << AlmanacCsvColumns[column];
        ++column;
      };
      auto clocks = [&](const json& iso) { return ClockCells(iso, date); };
      cell(date);
      cell(day["vara"][name]);
      for (const char* key : {"sunrise", "sunset", "moonrise", "moonset"}) cellOf(clocks(day[key]));
      for (const auto& [anga, pairs] : {std::pair{"tithi", 3u}, {"nakshatra", 3u}, {"yoga", 3u}, {"karana", 4u}}) {
        const json& entries = day[anga];
        for (std::size_t i = 0; i < pairs; ++i) {
          cell(i < entries.size() ? entries[i][name].get<std::string>() : "");
          cellOf(i < entries.size() ? clocks(entries[i]["end"]) : std::vector<std::string>{""});
        }
      }
      // The paksha of the tithi in force at sunrise, or at 06:00 on a polar day.
      const double reference = IsoUt(day["day_start"]) + (day["polar"].is_null() ? 0 : 0.25);
      json paksha;
      for (const json& tithi : day["tithi"]) {
        if (paksha.is_null() && IsoUt(tithi["end"]) > reference) paksha = tithi["paksha"];
      }
      cell(std::string(PakshaName(paksha == "krishna" ? 1 : 0, name == "latin" ? Language::English : Language::Marathi)));
      cell(day["month"]["amanta"][name]);
      cell(day["month"]["purnimanta"][name]);
      const json& month = day["month"][amanta ? "amanta" : "purnimanta"];
      const std::string mark = month["adhik"] ? "adhik" : month["nija"] ? "nija" : month["kshaya"] ? "kshaya" : "";
      marks.insert(mark);
      cell(mark);
      cell(day["sun_rashi"][0][name]);
      cell(day["moon_rashi"][0][name]);
      std::vector<std::string> sankranti{""};
      if (!day["sankranti"].is_null()) {
        sankranti.clear();
        for (const std::string& clock : clocks(day["sankranti"]["instant"])) {
          sankranti.push_back(day["sankranti"]["rashi"][name].get<std::string>() + " " + clock);
        }
      }
      cellOf(sankranti);
      for (const char* period : {"rahu_kalam", "yamaganda", "gulika_kalam", "abhijit"}) {
        const json& span = day["muhurtas"].is_null() ? json() : day["muhurtas"][period];
        std::vector<std::string> spans{""};
        if (!span.is_null()) {
          spans.clear();
          for (const std::string& start : clocks(span["start"])) {
            for (const std::string& end : clocks(span["end"])) spans.push_back(start + "-" + end);
          }
        }
        cellOf(spans);
      }
      std::string festivals;
      for (const json& festival : day["festivals"]) {
        // Under purnimanta months, the names of the month of a krishna tithi are the next month's.
        const json& names = !amanta && festival.contains("purnimanta") ? festival["purnimanta"] : festival;
        festivals += (festivals.empty() ? "" : "; ") + names[name].get<std::string>();
      }
      cell(festivals);
      std::string notes;
      for (const json& note : day["notes"]) notes += (notes.empty() ? "" : "; ") + note.get<std::string>();
      cell(notes);
      EXPECT_EQ(column, fields.size());
    }
    if (std::string(c.location) == "pune") {
      EXPECT_EQ(marks, (std::set<std::string>{"", "adhik", "nija"}));  // Jyeshtha 2026
    }
  }
}

// A field is quoted only when it holds a comma, a quote or a line break, its quotes doubled; a
// record ends in CRLF, and reads back into the same fields.
TEST(AlmanacCsvRecordTest, QuotesWhatNeedsItAndReadsBack) {
  const std::vector<std::string> fields = {"गुढीपाडवा; होळी", "a, b", "say \"hi\"", "two\r\nlines", "", "+1"};
  std::string record;
  AppendCsvRecord(record, fields);
  EXPECT_EQ(record, "गुढीपाडवा; होळी,\"a, b\",\"say \"\"hi\"\"\",\"two\r\nlines\",,+1\r\n");
  EXPECT_EQ(CsvFields(record.substr(0, record.size() - 2)), fields);
}

// Every column of the CSV is documented on the help page.
TEST(AlmanacCsvColumnsTest, EachColumnIsOnTheHelpPage) {
  std::ifstream page(VEDORIA_SOURCE_DIR "/help/Calendar.html", std::ios::binary);
  ASSERT_TRUE(page) << "no help page";
  const std::string text((std::istreambuf_iterator<char>(page)), std::istreambuf_iterator<char>());
  for (const std::string_view column : AlmanacCsvColumns) {
    EXPECT_NE(text.find("<code>" + std::string(column) + "</code>"), std::string::npos) << column;
  }
}

// What range --view almanac refuses, each with one line that says why and nothing on out: a text of
// the wrong form with 2, a day the almanac does not reckon with 1.
TEST_F(AlmanacRangeTest, RefusedSpans) {
  struct Case {
    std::vector<std::string> args;
    int code;
    std::string message;
  };
  const Case kCases[] = {
      {{"--from", "2026-02-30", "--to", "2026-03-01"}, 1, "vedoria-cli: --from 2026-02-30: February 2026 has 28 days\n"},
      {{"--from", "2026-03-02", "--to", "2026-03-01"}, 2, "vedoria-cli: --to 2026-03-01 lies before --from 2026-03-02\n"},
      {{"--from", "1582-12-31", "--to", "1583-01-01"}, 1,
       "vedoria-cli: the almanac reckons the years 1583 to 9999, not 1582-12-31\n"},
      {{"--from", "2026-01-01", "--to", "2026-01-01", "--tz", "America/Gotham"}, 2,
       "is no zone of the system's time-zone database"},
      {{"--from", "2026-01-01", "--to", "2026-01-01", "--tz", "Asia/Kolkata", "--dst"}, 2, "--dst does not go with --tz"},
      {{"--from", "2026-01-01", "--to", "2026-01-01", "--location", "nowhereville"}, 2, "no location in "},
      {{"--from", "2026-01-01", "--to", "9999-12-31"}, 1, "vedoria-cli: the ephemeris cannot compute the sky of 9999-12-31 ("},
  };
  for (const Case& c : kCases) {
    std::vector<std::string> args = {"range", "--view", "almanac"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const CliRun run = Cli(args);
    EXPECT_EQ(run.code, c.code) << c.message;
    EXPECT_EQ(run.out, "") << c.message;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
  }
}

// almanac --months names the day's lunar month by the system asked: a day of the dark half after
// Phalguna purnima (Holi, 3 March 2026) is Phalguna to the amanta almanacs and already Chaitra to
// the purnimanta ones; a day of the bright half is the same month to both. The JSON gives both.
TEST_F(AlmanacRangeTest, AlmanacNamesTheMonthOfTheSystemAsked) {
  struct Case {
    std::string date, amanta, purnimanta;
  };
  for (const Case& c : {Case{"2026-03-10", "Month: Phālguna (amanta)", "Month: Caitra (purnimanta)"},
                        Case{"2026-03-25", "Month: Caitra (amanta)", "Month: Caitra (purnimanta)"}}) {
    for (const auto& [months, line] : {std::pair{"amanta", c.amanta}, std::pair{"purnimanta", c.purnimanta}}) {
      const CliRun run = Cli({"almanac", "--date", c.date, "--location", "pune", "--lang", "en", "--months", months});
      ASSERT_EQ(run.code, 0) << run.err;
      EXPECT_NE(run.out.find("\n" + line + " · "), std::string::npos) << c.date << " " << months << "\n" << run.out;
    }
    EXPECT_EQ(Cli({"almanac", "--date", c.date, "--location", "pune", "--json", "--months", "purnimanta"}).out,
              Cli({"almanac", "--date", c.date, "--location", "pune", "--json"}).out);
  }
}

// A month the almanac cannot reckon is refused in the same line by every command that reckons it:
// almanac, range --view almanac, ics and sheet, each with 1 and nothing written. The sheet runs
// its own program, so it is run as a process.
TEST_F(AlmanacRangeTest, EveryCommandRefusesInOneWording) {
  const std::filesystem::path pdf = dir_ / "refused.pdf";
  const std::filesystem::path said = dir_ / "said.txt";
  struct Case {
    std::string date, year, month;
    std::string line;
  };
  for (const Case& c : {Case{"1582-12-01", "1582", "12", "vedoria-cli: the almanac reckons the years 1583 to 9999, not 1582-12-01\n"},
                        Case{"5000-01-01", "5000", "1", "vedoria-cli: the ephemeris cannot compute the sky of 5000-01-01 ("}}) {
    const std::vector<std::vector<std::string>> commands = {
        {"almanac", "--date", c.date},
        {"range", "--view", "almanac", "--from", c.date, "--to", c.date},
        {"ics", "--from", c.date, "--to", c.date},
    };
    std::vector<std::string> lines;
    for (const std::vector<std::string>& command : commands) {
      const CliRun run = Cli(command);
      EXPECT_EQ(run.code, 1) << command[0] << " " << c.date;
      EXPECT_EQ(run.out, "") << command[0];
      lines.push_back(run.err);
    }
    const std::string sheet = std::string(VEDORIA_BINARY_DIR "/vedoria-cli sheet --year ") + c.year + " --month " +
                              c.month + " --ini '" + (dir_ / "Location.ini").string() + "' -o '" + pdf.string() +
                              "' 2>'" + said.string() + "'";
    const int status = std::system(("env -u DISPLAY -u WAYLAND_DISPLAY " + sheet).c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << sheet;
    std::ifstream read(said, std::ios::binary);
    lines.emplace_back(std::istreambuf_iterator<char>(read), std::istreambuf_iterator<char>());
    EXPECT_FALSE(std::filesystem::exists(pdf));
    for (const std::string& line : lines) {
      EXPECT_EQ(line.rfind(c.line, 0), 0u) << line;
      EXPECT_EQ(line, lines.front());
    }
  }
}

// A stored line outside the file's layout is no place: each almanac command refuses it with the
// message Calculate gives, and writes nothing.
TEST_F(AlmanacRangeTest, LineOutsideTheLayoutIsNoPlace) {
  const std::filesystem::path ini = dir_ / "Odd.ini";
  std::ofstream(ini, std::ios::binary) << "[LOCATION]\n0=\"Atlantis, XX, Ocean             95 N 00  000 E 00  +00:00\"\n"
                                       << "[DEFAULT]\nCityDataNumber=0\n";
  const std::string pdf = (dir_ / "odd.pdf").string();
  const std::vector<std::vector<std::string>> commands = {
      {"almanac", "--date", "2026-01-01"},
      {"range", "--view", "almanac", "--from", "2026-01-01", "--to", "2026-01-02"},
      {"sheet", "--year", "2026", "-o", pdf},
  };
  for (std::vector<std::string> args : commands) {
    args.insert(args.end(), {"--ini", ini.string()});
    const CliRun run = RunCliWith(args);
    EXPECT_EQ(run.code, 2) << args[0];
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "vedoria-cli: The location's latitude is not in the form 18 N 31 (degrees 0 to 90, minutes 0 to 59).\n");
  }
  EXPECT_FALSE(std::filesystem::exists(pdf));
}

// --tz names the zone of the almanac's times; the classic modes have none and refuse it.
TEST_F(AlmanacRangeTest, ZoneOnlyForTheAlmanacsTimes) {
  const std::vector<std::string> kClassic[] = {
      {"--date", "2026-01-14"},
      {"range", "--from", "2026-01-14", "--to", "2026-01-14"},
  };
  for (const std::vector<std::string>& args : kClassic) {
    const CliRun run = Cli(args, "Asia/Kolkata");
    EXPECT_EQ(run.code, 2) << args[0];
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "vedoria-cli: --tz is for the almanac's times: almanac, range --view almanac, ics, sheet and muhurta\n");
  }
  const CliRun almanac = Cli({"almanac", "--date", "2026-07-01", "--location", "york", "--script", "latin"},
                             "America/New_York");
  ASSERT_EQ(almanac.code, 0) << almanac.err;
  EXPECT_NE(almanac.out.find("America/New_York"), std::string::npos) << almanac.out;
}

}  // namespace
}  // namespace vedoria

// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/range.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "calendar/calendar.h"
#include "cli/answer.h"
#include "cli/cli.h"
#include "cli_run.h"
#include "devanagari/glyphs.h"
#include "panchang/names.h"
#include "request/display.h"

namespace vedoria {
namespace {

using nlohmann::json;

bool EndsWith(const std::string& text, const std::string& ending) {
  return text.size() >= ending.size() && text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
}

bool StartsWithAfterBlanks(const std::string& text, const std::string& start) {
  const std::size_t first = text.find_first_not_of(' ');
  return first != std::string::npos && text.compare(first, start.size(), start) == 0;
}

// A location file of its own for every test: New York and Pune, Pune the default, and notes in
// Unicode (a note of other bytes is read as glyph bytes, as the window's Xdvng label shows it).
class RangeTest : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("vedoria-range-test-" + std::to_string(::getpid()) + "-" +
            testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
    WriteIni("0615=कोजागरी\n0001=गुढीपाडवा\n");
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  void WriteIni(const std::string& notes) const {
    std::ofstream(Ini(), std::ios::binary) << "[LOCATION]\n0=\"" << kNewYork << "\"\n1=\"" << kPune << "\"\n"
                                           << "[DEFAULT]\nCityDataNumber=1\n[AUSPICIOUS DAYS]\n" << notes;
  }
  std::string Ini() const { return (dir_ / "Location.ini").string(); }

  CliRun Cli(std::vector<std::string> args, const std::string& input = "") const {
    args.insert(args.end(), {"--ini", Ini()});
    return RunCliWith(std::move(args), input);
  }

  // The batch answer of one day at a line.
  json BatchAnswer(const std::string& date, const char* line, bool dst) const {
    const CivilDate d = *ParseIsoDate(date);
    const json request = {{"month", MonthListEntries[static_cast<std::size_t>(d.month - 1)]},
                          {"day", std::to_string(d.day)},
                          {"year", std::to_string(d.year)},
                          {"line", line},
                          {"dst", dst}};
    const CliRun run = Cli({"batch"}, request.dump() + "\n");
    EXPECT_EQ(run.code, 0);
    return json::parse(run.out);
  }

  std::filesystem::path dir_;
};

// Each value of a row is the one that the batch answer of its day shows in its label, without the
// label's fixed words, across month and year ends, a leap day and an adhik month, east and west
// of Greenwich, with and without the daylight hour.
TEST_F(RangeTest, RowsCarryTheBatchAnswers) {
  struct Case {
    const char* from;
    const char* to;
    const char* location;  // a piece of the line
    const char* line;
    bool dst;
  };
  constexpr Case kCases[] = {
      {"2025-12-29", "2026-01-03", "new york", kNewYork, true},
      {"2024-02-27", "2024-03-02", "pune", kPune, false},
      {"2026-05-14", "2026-05-18", "pune", kPune, true},  // adhik Jyeshtha begins
      {"2026-10-24", "2026-10-27", "york", kNewYork, false},  // Kojagiri purnima
      {"1582-10-15", "1582-10-17", "pune", kPune, false},
      {"9999-12-30", "9999-12-31", "pune", kPune, true},
  };
  std::string tithiEndWords;  // the label's fixed words, the same on every day
  for (const Case& c : kCases) {
    std::vector<std::string> args = {"range", "--from", c.from, "--to", c.to, "--format", "jsonl", "--location", c.location};
    if (c.dst) args.push_back("--dst");
    const CliRun run = Cli(args);
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const std::vector<std::string> rows = Lines(run.out, "\n");
    ASSERT_FALSE(rows.empty());
    for (const std::string& text : rows) {
      const nlohmann::ordered_json row = nlohmann::ordered_json::parse(text);
      std::vector<std::string> keys;
      for (const auto& item : row.items()) keys.push_back(item.key());
      ASSERT_EQ(keys, std::vector<std::string>(RangeColumns.begin(), RangeColumns.end()));
      const std::string date = row["date"];
      SCOPED_TRACE(date + " at " + c.line);
      const json answer = BatchAnswer(date, c.line, c.dst);
      const json& labels = answer["labels"];
      auto label = [&](const char* name) { return labels[name]["text"].get<std::string>(); };
      const int tithi = answer["result"]["Tithi"];
      EXPECT_EQ(row["weekday"], WeekdayNames[answer["result"]["Weekday"].get<std::size_t>()]);
      // The panchang line: weekday and vaar, the month with its marker, the paksha, the tithi.
      const std::string paksha = row["paksha"];
      EXPECT_EQ(paksha.empty(), tithi == 0 || tithi == 15);
      EXPECT_TRUE(EndsWith(label("lblPanchang"), " " + row["month"].get<std::string>() + " " +
                                                     (tithi > 15 ? " " : "") + paksha + " " +
                                                     row["tithi"].get<std::string>()))
          << label("lblPanchang");
      const std::string tithiEnd = label("lblTithiEnd");
      ASSERT_TRUE(EndsWith(tithiEnd, row["tithi_end"])) << tithiEnd;
      const std::string words = tithiEnd.substr(0, tithiEnd.size() - row["tithi_end"].get<std::string>().size());
      if (tithiEndWords.empty()) tithiEndWords = words;
      EXPECT_EQ(words, tithiEndWords);
      // A name's own blanks at its ends are no part of the value.
      EXPECT_TRUE(StartsWithAfterBlanks(label("lblNaxatra"), row["nakshatra"].get<std::string>() + " "));
      EXPECT_TRUE(StartsWithAfterBlanks(label("lblYoga"), row["yoga"].get<std::string>() + " "));
      EXPECT_TRUE(EndsWith(label("lblSuryaRaashi"), " " + row["sun_rashi"].get<std::string>()));
      EXPECT_TRUE(EndsWith(label("lblChandraRaashi"), "  " + row["moon_rashi"].get<std::string>()));
      EXPECT_EQ(row["sunrise"], label("lblSunRiseTime"));
      EXPECT_EQ(row["sunset"], label("lblSunSetTime"));
      EXPECT_EQ(row["note"], label("lblAuspiciousDay"));
    }
  }
  EXPECT_FALSE(tithiEndWords.empty());
}

// The rows of a span in date order, one a day, with the day's own date; the first day of the
// shared adhik month and the Kojagiri note show up where they belong.
TEST_F(RangeTest, OneRowADayInDateOrder) {
  const CliRun run = Cli({"range", "--from", "2026-02-25", "--to", "2026-11-03", "--format", "jsonl"});
  ASSERT_EQ(run.code, 0) << run.err;
  const std::vector<std::string> rows = Lines(run.out, "\n");
  ASSERT_EQ(rows.size(), 252u);
  double jd = JulianDay({2026, 2, 25});
  int notes = 0;
  for (const std::string& text : rows) {
    const json row = json::parse(text);
    const CivilDateTime date = LocalDateTime(jd, 0, false);
    char expected[16];
    std::snprintf(expected, sizeof expected, "%04d-%02d-%02d", static_cast<int>(date.year), date.month, date.day);
    ASSERT_EQ(row["date"], expected);
    if (row["note"] == "कोजागरी") {
      ++notes;
      EXPECT_EQ(row["tithi"], GlyphTextToUnicode(TithiNames[15]));
    }
    jd += 1;
  }
  EXPECT_EQ(notes, 1);
}

// Every day of a year through the walk over the span gives the whole answer, labels, grid and
// result, of the one-day calculation of that day.
TEST_F(RangeTest, EveryDayOfAYearAsCalculatePanchang) {
  for (const bool dst : {false, true}) {
    for (const char* piece : {"pune", "york"}) {
      std::ostringstream err;
      const std::optional<DaySpan> span = CheckSpan({"2027-01-01", "2027-12-31", {piece, dst, std::nullopt, Ini()}, false}, err).value;
      ASSERT_TRUE(span) << err.str();
      ASSERT_EQ(span->days, 365);
      long days = 0;
      ForEachDay(*span, [&](const PanchangRequest& request, const PanchangResult& result) {
        ++days;
        LocationEntry location;
        const PanchangOutcome single = CalculatePanchang(request, location, Ini());
        PanchangOutcome walked;
        walked.result = result;
        walked.locationParsed = true;
        ASSERT_EQ(AnswerWriter().Answer(request, walked, span->location), AnswerWriter().Answer(request, single, location))
            << request.YearText << "/" << request.MonthText << "/" << request.DayText << " " << piece;
      });
      EXPECT_EQ(days, 365);
    }
  }
}

TEST(CsvFieldTest, QuotesOnlyWhatNeedsIt) {
  struct Case {
    const char* value;
    const char* field;
  };
  constexpr Case kCases[] = {
      {"", ""},
      {"गुढीपाडवा", "गुढीपाडवा"},
      {"5:58:19 AM", "5:58:19 AM"},
      {"a, b", "\"a, b\""},
      {"say \"hi\"", "\"say \"\"hi\"\"\""},
      {"\"", "\"\"\"\""},
      {"two\nlines", "\"two\nlines\""},
      {"cr\r", "\"cr\r\""},
  };
  for (const Case& c : kCases) EXPECT_EQ(CsvField(c.value), c.field) << c.value;
}

// The header, then a record a day, each ending in CRLF; a note with a comma and quotes stands in
// double quotes with its quotes doubled.
TEST_F(RangeTest, CsvQuotesANoteWithACommaAndAQuote) {
  LocationEntry location;
  PanchangRequest request;
  request.MonthText = "March";
  request.MonthIndex = 2;
  request.DayText = "3";
  request.DayIndex = 2;
  request.YearText = "2026";
  request.LocationLine = kPune;
  const PanchangResult day = CalculatePanchang(request, location, Ini()).result;
  char key[8];
  std::snprintf(key, sizeof key, "%02d%02d", day.Maas, day.Tithi);
  WriteIni(std::string(key) + "=होळी, the \"festival\" of colours\n");

  const CliRun run = Cli({"range", "--from", "2026-03-02", "--to", "2026-03-04", "--location", "pune"});
  ASSERT_EQ(run.code, 0) << run.err;
  const std::vector<std::string> records = Lines(run.out, "\r\n");
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(records[0], "date,weekday,month,paksha,tithi,tithi_end,nakshatra,yoga,sun_rashi,moon_rashi,sunrise,sunset,note");
  EXPECT_EQ(records[2].rfind("2026-03-03,Tuesday,", 0), 0u) << records[2];
  EXPECT_TRUE(EndsWith(records[2], ",\"होळी, the \"\"festival\"\" of colours\"")) << records[2];
  for (const std::string& record : records) EXPECT_EQ(record.find('\n'), std::string::npos);
}

// A span with a day that the calendar does not have or that the request refuses (exit code 1),
// or that ends before it starts, or that names no date or no location (exit code 2): one line on
// standard error and nothing on standard output, for range and ics alike.
TEST_F(RangeTest, RefusedSpans) {
  struct Case {
    const char* from;
    const char* to;
    const char* location;
    int code;
    const char* message;
  };
  constexpr Case kCases[] = {
      {"1581-12-31", "1583-01-01", "pune", 1, "--from 1581-12-31: the terminal reckons from 15 October 1582"},
      {"1582-10-14", "1582-10-20", "pune", 1, "--from 1582-10-14: 5 to 14 October 1582 never existed"},
      {"2026-01-01", "10000-01-01", "pune", 1, "--to 10000-01-01: Invalid Year. Must be 9999 or below."},
      {"2026-02-29", "2026-03-01", "pune", 1, "--from 2026-02-29: February 2026 has 28 days"},
      {"2024-02-01", "2024-02-30", "pune", 1, "--to 2024-02-30: February 2024 has 29 days"},
      {"2026-02-01", "2026-01-31", "pune", 2, "--to 2026-01-31 lies before --from 2026-02-01"},
      {"2026-1-01", "2026-01-31", "pune", 2, "--from must be YYYY-MM-DD, not \"2026-1-01\""},
      {"2026-01-01", "2026-01-32", "pune", 2, "--to must be YYYY-MM-DD, not \"2026-01-32\""},
      {"2026-01-01", "2026-01-31", "nowhereville", 2, "contains \"nowhereville\""},
  };
  for (const char* command : {"range", "ics"}) {
    for (const Case& c : kCases) {
      SCOPED_TRACE(std::string(command) + " " + c.from + " " + c.to);
      const CliRun run = Cli({command, "--from", c.from, "--to", c.to, "--location", c.location});
      EXPECT_EQ(run.code, c.code);
      EXPECT_EQ(run.out, "");
      EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
      EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    }
  }
}

// The first day of the Gregorian calendar and the last day the request accepts: a span may start
// and end there.
TEST_F(RangeTest, SpansAtTheCalendarsEnds) {
  for (const auto& [from, to] : {std::pair{"1582-10-15", "1582-10-15"}, std::pair{"9999-12-31", "9999-12-31"}}) {
    const CliRun run = Cli({"range", "--from", from, "--to", to, "--format", "jsonl"});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(json::parse(run.out)["date"], from);
  }
}

// A terminal sees how far a span of more than a year has come, and the line is cleared at the
// end; a year or less, and anything that is not the process's terminal, sees nothing.
TEST_F(RangeTest, ProgressOnlyForSpansBeyondAYear) {
  struct Case {
    const char* to;
    bool shown;
  };
  constexpr Case kCases[] = {{"2024-12-31", false}, {"2025-01-01", true}};
  for (const Case& c : kCases) {
    std::ostringstream err;
    const std::optional<DaySpan> span = CheckSpan({"2024-01-01", c.to, {"pune", false, std::nullopt, Ini()}, true}, err).value;
    ASSERT_TRUE(span) << err.str();
    std::ostringstream progress;
    WalkSpan(*span, [](const PanchangRequest&, const PanchangResult&) {}, &progress);
    if (c.shown) {
      EXPECT_EQ(progress.str().rfind("\rvedoria-cli: 2024-01, 0 of 367 days", 0), 0u) << progress.str();
      EXPECT_NE(progress.str().find("2025-01, 366 of 367 days"), std::string::npos);
      EXPECT_TRUE(EndsWith(progress.str(), "\r\x1b[K"));
    } else {
      EXPECT_EQ(progress.str(), "");
    }
  }
  const CliRun run = Cli({"range", "--from", "2024-01-01", "--to", "2025-12-31"});
  EXPECT_EQ(run.code, 0);
  EXPECT_EQ(run.err, "");
}

}  // namespace
}  // namespace vedoria

// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ics.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <tuple>
#include <utility>
#include <vector>

#include "calendar/calendar.h"
#include "cli_run.h"
#include "calendar/text.h"

namespace vedoria {
namespace {

constexpr std::time_t kStamp = 1700000000;  // 2023-11-14 22:13:20 UTC

// Content lines with their continuations joined again (RFC 5545, 3.1).
std::vector<std::string> Unfolded(const std::string& text) {
  std::vector<std::string> lines;
  for (const std::string& line : Lines(text, "\r\n")) {
    if (!line.empty() && line[0] == ' ') {
      lines.back() += line.substr(1);
    } else {
      lines.push_back(line);
    }
  }
  return lines;
}

TEST(FoldedLineTest, SeventyFiveOctetsAWholeCharacterAtATime) {
  const std::string devanagari = "\xE0\xA4\x95";  // three octets
  struct Case {
    const char* what;
    std::string line;
  };
  const Case kCases[] = {
      {"empty", ""},
      {"75 octets stay on one line", std::string(75, 'a')},
      {"76 octets fold", std::string(76, 'a')},
      {"a character across octet 75 goes whole to the next line", std::string(74, 'a') + devanagari + "b"},
      {"long Devanagari", "SUMMARY:" + [&] { std::string s; for (int i = 0; i < 100; ++i) s += devanagari; return s; }()},
      {"four-octet characters", std::string(73, 'a') + std::string(30, 'x') + "\xF0\x9F\x98\x80\xF0\x9F\x98\x80"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    const std::string folded = FoldedLine(c.line);
    const std::vector<std::string> lines = Lines(folded, "\r\n");
    ASSERT_FALSE(lines.empty());
    std::string joined;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      EXPECT_LE(lines[i].size(), 75u);
      EXPECT_TRUE(IsValidUtf8(lines[i])) << i;
      if (i > 0) {
        ASSERT_EQ(lines[i][0], ' ');
        EXPECT_GT(lines[i].size(), 1u);
      }
      joined += i == 0 ? lines[i] : lines[i].substr(1);
    }
    EXPECT_EQ(joined, c.line);
    EXPECT_EQ(lines.size() == 1, c.line.size() <= 75);
  }
}

TEST(IcsTextTest, EscapesWhatTextValuesMust) {
  struct Case {
    const char* text;
    const char* escaped;
  };
  constexpr Case kCases[] = {
      {"गुढीपाडवा", "गुढीपाडवा"},
      {"a, b; c", "a\\, b\\; c"},
      {"back\\slash", "back\\\\slash"},
      {"two\nlines", "two\\nlines"},
      {"two\r\nlines", "two\\nlines"},
      {"\"quoted\" : fine", "\"quoted\" : fine"},
  };
  for (const Case& c : kCases) EXPECT_EQ(IcsText(c.text), c.escaped) << c.text;
}

TEST(StampTimeTest, SourceDateEpochOrTheClock) {
  struct Case {
    const char* variable;  // nullptr: not set
    std::optional<std::time_t> stamp;
  };
  const Case kCases[] = {
      {nullptr, 42},
      {"0", 0},
      {"1700000000", 1700000000},
      {"253402300799", 253402300799},
      {"253402300800", std::nullopt},
      {"", std::nullopt},
      {"-1", std::nullopt},
      {"12abc", std::nullopt},
      {" 12", std::nullopt},
      {"1.5", std::nullopt},
      {"99999999999999999999999", std::nullopt},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(StampTime(c.variable, 42), c.stamp) << (c.variable ? c.variable : "(unset)");
  }
}

class IcsTest : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("vedoria-ics-test-" + std::to_string(::getpid()) + "-" +
            testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
    std::ofstream(Ini(), std::ios::binary)
        << "[LOCATION]\n0=\"" << kNewYork << "\"\n1=\"" << kPune << "\"\n[DEFAULT]\nCityDataNumber=1\n"
        << "[AUSPICIOUS DAYS]\n0002=चैत्र द्वितीया\n0615=कोजागरी, पौर्णिमा; \\ रात्र\n";
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::filesystem::path Ini() const { return dir_ / "Location.ini"; }

  std::string Ics(const char* from, const char* to, const char* location = "pune", bool dst = false,
                  bool tithiTimes = false) const {
    std::ostringstream out, err;
    SpanOptions options{from, to, {location, dst, std::nullopt, Ini()}, false};
    options.tithiTimes = tithiTimes;
    EXPECT_EQ(RunIcs(options, kStamp, out, err), 0) << err.str();
    EXPECT_EQ(err.str(), "");
    return out.str();
  }

  std::filesystem::path dir_;
};

struct Event {
  std::map<std::string, std::string> properties;  // name with its parameters -> value
};

std::vector<Event> Events(const std::vector<std::string>& lines) {
  std::vector<Event> events;
  bool inside = false;
  for (const std::string& line : lines) {
    if (line == "BEGIN:VEVENT") {
      events.emplace_back();
      inside = true;
    } else if (line == "END:VEVENT") {
      inside = false;
    } else if (inside) {
      const std::size_t colon = line.find(':');
      events.back().properties[line.substr(0, colon)] = line.substr(colon + 1);
    }
  }
  return events;
}

// The Julian Day of a UTC moment as a DTSTART or DTEND writes it, YYYYMMDDTHHMMSSZ.
double UtcJulianDay(const std::string& text) {
  EXPECT_EQ(text.size(), 16u) << text;
  EXPECT_EQ(text.substr(8, 1), "T");
  EXPECT_EQ(text.back(), 'Z');
  auto number = [&](std::size_t at, std::size_t digits) { return std::stoi(text.substr(at, digits)); };
  return JulianDay({number(0, 4), number(4, 2), number(6, 2)}, number(9, 2), number(11, 2), number(13, 2));
}

// A year at Pune: the calendar's frame; the all-day notes of the user's own, marked as notes, and
// the purnimas and amavasyas, about one of each every 29.5 days, each festival of a day once; with
// the tithis' times, twelve sankrantis in rashi order at UTC moments and each ekadashi, purnima and
// amavasya tithi once, timed from its start to its end (a tithi lasts about 19 to 27 hours), in
// place of the all-day purnimas, amavasyas, ekadashis and sankrantis. Each event with its own UID,
// named by the UTC date it starts on, and the stamp.
void YearOfEvents(const std::string& ics, bool tithiTimes);

TEST_F(IcsTest, AYearOfEvents) {
  for (const bool tithiTimes : {false, true}) {
    SCOPED_TRACE(tithiTimes ? "with the tithis' times" : "all-day events");
    YearOfEvents(Ics("2026-01-01", "2026-12-31", "pune", false, tithiTimes), tithiTimes);
  }
}

void YearOfEvents(const std::string& ics, bool tithiTimes) {
  const std::vector<std::string> lines = Unfolded(ics);
  ASSERT_GE(lines.size(), 6u);
  EXPECT_EQ(lines[0], "BEGIN:VCALENDAR");
  EXPECT_EQ(lines[1], "VERSION:2.0");
  EXPECT_EQ(lines[2].rfind("PRODID:-//Vedoria//Vedoria Calendar ", 0), 0u);
  EXPECT_EQ(lines.back(), "END:VCALENDAR");
  std::map<std::string, int> kinds;
  std::set<std::string> uids;
  std::vector<std::string> sankrantis;
  std::map<std::string, double> lastTithiStart;
  for (const Event& event : Events(lines)) {
    const auto& p = event.properties;
    ASSERT_TRUE(p.count("UID") && p.count("SUMMARY")) << "an event lacks UID or SUMMARY";
    EXPECT_TRUE(uids.insert(p.at("UID")).second) << p.at("UID");
    EXPECT_EQ(p.at("DTSTAMP"), "20231114T221320Z");
    const std::string& uid = p.at("UID");
    const std::string kind = uid.substr(9, uid.rfind('-', uid.find('@')) - 9);  // the key, without the place's hash
    ++kinds[kind];
    if (!p.count("DTSTART")) {
      EXPECT_EQ(p.at("DTSTART;VALUE=DATE").substr(0, 8), uid.substr(0, 8));
      EXPECT_EQ(p.at("DURATION"), "P1D");
      continue;
    }
    const std::string& start = p.at("DTSTART");
    EXPECT_EQ(uid.substr(0, 8), start.substr(0, 8));  // the UTC date names the event
    if (kind == "ingress") {
      EXPECT_FALSE(p.count("DTEND"));
      sankrantis.push_back(p.at("SUMMARY"));
      continue;
    }
    ASSERT_TRUE(p.count("DTEND")) << uid;
    const double hours = (UtcJulianDay(p.at("DTEND")) - UtcJulianDay(start)) * 24;
    EXPECT_GT(hours, 19) << uid;
    EXPECT_LT(hours, 27) << uid;
    const double startJd = UtcJulianDay(start);
    if (lastTithiStart.count(kind)) {
      EXPECT_NEAR(startJd - lastTithiStart[kind], 29.5, 1.5) << uid;  // one a lunation, never twice
    }
    lastTithiStart[kind] = startJd;
  }
  EXPECT_EQ(kinds["note"], 2);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "SUMMARY:टीप: कोजागरी\\, पौर्णिमा\\; \\\\ रात्र"), lines.end());
  if (!tithiTimes) {
    for (const char* timed : {"ingress", "tithi11", "tithi15", "tithi26", "tithi30"}) EXPECT_EQ(kinds[timed], 0) << timed;
    for (const char* day : {"purnima", "amavasya"}) {
      EXPECT_GE(kinds[day], 12) << day;
      EXPECT_LE(kinds[day], 13) << day;
    }
    EXPECT_GE(kinds["sankranti"], 10);  // the sankrantis but Makar Sankranti, a festival of its own
    return;
  }
  for (const char* day : {"purnima", "amavasya", "ekadashi", "sankranti"}) EXPECT_EQ(kinds[day], 0) << day;
  EXPECT_EQ(kinds["ingress"], 12);
  for (const char* tithi : {"tithi11", "tithi15", "tithi26", "tithi30"}) {
    EXPECT_GE(kinds[tithi], 12) << tithi;
    EXPECT_LE(kinds[tithi], 13) << tithi;
  }
  ASSERT_EQ(sankrantis.size(), 12u);
  EXPECT_EQ(sankrantis[0], "मकर संक्रांत");  // Makar Sankranti, 14 January
  EXPECT_EQ(sankrantis[11], "धनू संक्रांत");
}

// The same input gives the same bytes; the UIDs depend on the date, the kind and the location,
// not on the daylight hour or the span that holds the day.
TEST_F(IcsTest, StableOutputAndUids) {
  EXPECT_EQ(Ics("2026-03-01", "2026-04-30"), Ics("2026-03-01", "2026-04-30"));
  auto uids = [](const std::string& ics) {
    std::set<std::string> found;
    for (const Event& event : Events(Unfolded(ics))) found.insert(event.properties.at("UID"));
    return found;
  };
  const std::set<std::string> march = uids(Ics("2026-03-01", "2026-03-31"));
  const std::set<std::string> spring = uids(Ics("2026-02-01", "2026-04-30", "pune", true));
  for (const std::string& uid : march) EXPECT_TRUE(spring.count(uid)) << uid;
  for (const std::string& uid : uids(Ics("2026-03-01", "2026-03-31", "york"))) EXPECT_FALSE(march.count(uid)) << uid;
}

// Each purnima and each amavasya is one all-day event, on the day its festival rule gives (the
// purnima at sunrise, the amavasya at aparahna), even a short purnima that no day's 0:00 UT shows
// (1 February 2026: the 14th tithi at one midnight, the 16th at the next) and an amavasya over two
// midnights (8 and 9 December 2026), with the rule's reason as its description.
TEST_F(IcsTest, PurnimaAndAmavasyaDays) {
  struct Case {
    const char* from;
    const char* to;
    std::vector<std::string> uids;  // date-kind
  };
  const Case kCases[] = {
      {"2026-01-30", "2026-02-03", {"20260201-purnima"}},
      {"2026-12-06", "2026-12-11", {"20261208-amavasya"}},
      {"2026-02-02", "2026-02-10", {}},
  };
  for (const Case& c : kCases) {
    std::vector<std::string> found;
    for (const Event& event : Events(Unfolded(Ics(c.from, c.to)))) {
      const std::string& uid = event.properties.at("UID");
      const std::string kind = uid.substr(9, uid.rfind('-', uid.find('@')) - 9);  // the key, without the place's hash
      if (kind == "purnima" || kind == "amavasya") {
        found.push_back(uid.substr(0, uid.find('-', 9)));
        EXPECT_TRUE(event.properties.at("DESCRIPTION").starts_with(kind == "purnima" ? "पौर्णिमा सूर्योदयाला"
                                                                                      : "अमावास्या अपराह्णकाळी"))
            << event.properties.at("DESCRIPTION");
      }
    }
    EXPECT_EQ(found, c.uids) << c.from << " " << c.to;
  }
}

// A sankranti belongs to the almanac day it falls in, from one sunrise at the place to the next:
// the sun entered Kumbha at 04:06 IST on 13 February 2026 (22:36 UTC on the 12th; Dainik Jagran,
// "Kumbha Sankranti 2026", for Ujjain), before Pune's sunrise, so the day of the 12th holds it and
// that of the 13th does not. The moment is the almanac's, within minutes of the published one.
TEST_F(IcsTest, SankrantiBelongsToTheDayFromSunriseToSunrise) {
  const double published = JulianDay({2026, 2, 12}, 22, 36);
  for (const auto& [from, to, count] : {std::tuple{"2026-02-12", "2026-02-12", 1}, std::tuple{"2026-02-13", "2026-02-13", 0},
                                        std::tuple{"2026-02-11", "2026-02-12", 1}}) {
    int found = 0;
    for (const Event& event : Events(Unfolded(Ics(from, to, "pune", false, true)))) {
      if (event.properties.at("UID").find("-ingress-") == std::string::npos) continue;
      ++found;
      EXPECT_EQ(event.properties.at("SUMMARY"), "कुंभ संक्रांत");
      EXPECT_NEAR(UtcJulianDay(event.properties.at("DTSTART")), published, 5.0 / 1440) << event.properties.at("DTSTART");
    }
    EXPECT_EQ(found, count) << from << " " << to;
  }
}

// A tithi in force on two days of the span is one event; one that begins before the span and is
// still in force at its first sunrise is in it. Shattila Ekadashi (pausha krishna ekadashi) ran
// from 13 January 2026 15:17 to 14 January 17:52 IST (India Today, 14 January 2026, after
// DrikPanchang).
TEST_F(IcsTest, TithiOverTwoDaysIsOneEvent) {
  const double publishedStart = JulianDay({2026, 1, 13}, 9, 47), publishedEnd = JulianDay({2026, 1, 14}, 12, 22);
  for (const auto& [from, to] : {std::pair{"2026-01-13", "2026-01-14"}, std::pair{"2026-01-14", "2026-01-14"}}) {
    std::vector<Event> ekadashis;
    for (const Event& event : Events(Unfolded(Ics(from, to, "pune", false, true)))) {
      if (event.properties.at("UID").find("-tithi26-") != std::string::npos) ekadashis.push_back(event);
    }
    ASSERT_EQ(ekadashis.size(), 1u) << from << " " << to;
    const auto& p = ekadashis[0].properties;
    EXPECT_EQ(p.at("SUMMARY"), "पौष कृष्ण एकादशी");
    EXPECT_NEAR(UtcJulianDay(p.at("DTSTART")), publishedStart, 3.0 / 1440) << p.at("DTSTART");
    EXPECT_NEAR(UtcJulianDay(p.at("DTEND")), publishedEnd, 3.0 / 1440) << p.at("DTEND");
  }
}

}  // namespace
}  // namespace vedoria

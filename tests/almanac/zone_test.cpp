// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/zone.h"

#include <date/tz.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "calendar/calendar.h"

namespace vedoria {
namespace {

// The Julian Day of a universal time.
double Ut(int year, int month, int day, int hour, int minute) { return JulianDay({year, month, day}, hour, minute); }

// The Julian Day number of a date's noon, as LocalMidnightUt takes it.
double DayNumber(double year, int month, int day) { return Ut(year, month, day, 12, 0); }

constexpr double kSecond = 1.0 / 86400;

Zone NamedZone(const char* name) {
  const std::optional<Zone> zone = Zone::Named(name);
  EXPECT_TRUE(zone) << name;
  return zone.value_or(Zone::Fixed(0, false));
}

// The clock changes of 2026 as the laws set them: the United States, second Sunday of March and
// first Sunday of November at 02:00 local (Energy Policy Act of 2005, sec. 110); the United
// Kingdom, last Sundays of March and October at 01:00 GMT (Summer Time Order 2002); Chile, the
// first Sundays of April and September at 24:00 local of the Saturday before (Decreto 1489 of
// 2022); Lord Howe Island, a half hour from the first Sunday of October to the first Sunday of
// April at 02:00 local (Standard Time Act 1987, NSW).
struct Change {
  const char* zone;
  double jdUt;          // the instant of the change
  int before, after;    // minutes east of Greenwich
};

TEST(ZoneTest, NamedOffsetChangesAtTheInstantOfTheLaw) {
  const Change changes[] = {
      {"America/New_York", Ut(2026, 3, 8, 7, 0), -300, -240},
      {"America/New_York", Ut(2026, 11, 1, 6, 0), -240, -300},
      {"Europe/London", Ut(2026, 3, 29, 1, 0), 0, 60},
      {"Europe/London", Ut(2026, 10, 25, 1, 0), 60, 0},
      {"America/Santiago", Ut(2026, 4, 5, 3, 0), -180, -240},
      {"America/Santiago", Ut(2026, 9, 6, 4, 0), -240, -180},
      {"Australia/Lord_Howe", Ut(2026, 4, 4, 15, 0), 660, 630},
      {"Australia/Lord_Howe", Ut(2026, 10, 3, 15, 30), 630, 660},
  };
  for (const Change& change : changes) {
    const Zone zone = NamedZone(change.zone);
    EXPECT_EQ(zone.OffsetMinutesAt(change.jdUt - kSecond), change.before) << change.zone << " " << change.jdUt;
    EXPECT_EQ(zone.OffsetMinutesAt(change.jdUt + kSecond), change.after) << change.zone << " " << change.jdUt;
  }
}

// A day's midnight, in the offset of its own date: the days beside a change keep theirs, a day
// whose midnight the clocks skip starts at the change, and midnight passed twice starts at the
// first.
struct Midnight {
  const char* zone;
  CivilDate date;
  double jdUt;
};

TEST(ZoneTest, NamedMidnightFollowsTheClocksOfItsDate) {
  const Midnight midnights[] = {
      {"America/New_York", {2026, 3, 7}, Ut(2026, 3, 7, 5, 0)},
      {"America/New_York", {2026, 3, 8}, Ut(2026, 3, 8, 5, 0)},   // the change comes at 02:00
      {"America/New_York", {2026, 3, 9}, Ut(2026, 3, 9, 4, 0)},
      {"America/New_York", {2026, 11, 1}, Ut(2026, 11, 1, 4, 0)},
      {"America/New_York", {2026, 11, 2}, Ut(2026, 11, 2, 5, 0)},
      {"America/Santiago", {2026, 9, 6}, Ut(2026, 9, 6, 4, 0)},   // 24:00 of the 5th is 01:00 of the 6th
      {"America/Santiago", {2026, 4, 5}, Ut(2026, 4, 5, 4, 0)},   // 23:00..24:00 of the 4th runs twice
      {"Asia/Kolkata", {2026, 1, 1}, Ut(2025, 12, 31, 18, 30)},
      {"Asia/Kolkata", {-500, 3, 21}, Ut(-500, 3, 20, 18, 6) + 32 * kSecond},  // local mean time, +05:53:28
  };
  for (const Midnight& m : midnights) {
    const Zone zone = NamedZone(m.zone);
    const double midnight = zone.LocalMidnightUt(DayNumber(m.date.year, m.date.month, m.date.day));
    EXPECT_NEAR(midnight, m.jdUt, 0.5 * kSecond) << m.zone << " " << m.date.year << "-" << m.date.month << "-" << m.date.day;
  }
}

// Changes after each file's last explicit one (2037), from the closing rule at the file's end, as
// the laws set them: the United States, second Sunday of March to first Sunday of November at
// 02:00 local (Energy Policy Act of 2005, sec. 110, in force since 2007); the European Union, last
// Sundays of March and October at 01:00 UTC (Directive 2000/84/EC), Ireland's winter hour the
// database's negative saving (Standard Time (Amendment) Act 1971); Lord Howe Island's half hour
// and New South Wales' hour, first Sunday of October 02:00 standard to first Sunday of April
// (02:00 local on the island, 03:00 daylight time in Sydney: Standard Time Act 1987, NSW); Chile,
// the first Saturdays of September and April at 24:00 (Decreto 1489 of 2022); Israel, the Friday
// before the last Sunday of March to the last Sunday of October at 02:00 (Time Determination Law,
// 2013), a rule of 26 hours past the fourth Thursday; Greenland, with the Union's instants at
// 01:00 UTC, a rule of -1 h local; India, no change at all.
TEST(ZoneTest, ClosingRuleGivesTheChangesAfterTheFilesLast) {
  const Change changes[] = {
      {"America/New_York", Ut(2040, 3, 11, 7, 0), -300, -240},
      {"America/New_York", Ut(2040, 11, 4, 6, 0), -240, -300},
      {"America/New_York", Ut(2100, 3, 14, 7, 0), -300, -240},
      {"America/New_York", Ut(2100, 11, 7, 6, 0), -240, -300},
      {"Europe/Berlin", Ut(2050, 3, 27, 1, 0), 60, 120},
      {"Europe/Berlin", Ut(2050, 10, 30, 1, 0), 120, 60},
      {"Europe/Dublin", Ut(2055, 3, 28, 1, 0), 0, 60},
      {"Europe/Dublin", Ut(2055, 10, 31, 1, 0), 60, 0},
      {"Australia/Lord_Howe", Ut(2060, 4, 3, 15, 0), 660, 630},
      {"Australia/Lord_Howe", Ut(2060, 10, 2, 15, 30), 630, 660},
      {"Australia/Sydney", Ut(2070, 4, 5, 16, 0), 660, 600},
      {"Australia/Sydney", Ut(2070, 10, 4, 16, 0), 600, 660},
      {"America/Santiago", Ut(2045, 4, 2, 3, 0), -180, -240},
      {"America/Santiago", Ut(2045, 9, 3, 4, 0), -240, -180},
      {"Asia/Jerusalem", Ut(2080, 3, 29, 0, 0), 120, 180},
      {"Asia/Jerusalem", Ut(2080, 10, 26, 23, 0), 180, 120},
      {"America/Nuuk", Ut(2090, 3, 26, 1, 0), -120, -60},
      {"America/Nuuk", Ut(2090, 10, 29, 1, 0), -60, -120},
      {"Asia/Kolkata", Ut(2040, 7, 1, 0, 0), 330, 330},
      {"Asia/Kolkata", Ut(2100, 1, 1, 0, 0), 330, 330},
  };
  for (const Change& change : changes) {
    const Zone zone = NamedZone(change.zone);
    EXPECT_EQ(zone.OffsetMinutesAt(change.jdUt - kSecond), change.before) << change.zone << " " << change.jdUt;
    EXPECT_EQ(zone.OffsetMinutesAt(change.jdUt + kSecond), change.after) << change.zone << " " << change.jdUt;
    // The same in the almanac's last year, the rule being the same.
    EXPECT_EQ(zone.OffsetMinutesAt(Ut(9999, 1, 15, 12, 0)), zone.OffsetMinutesAt(Ut(2099, 1, 15, 12, 0))) << change.zone;
    EXPECT_EQ(zone.OffsetMinutesAt(Ut(9999, 7, 15, 12, 0)), zone.OffsetMinutesAt(Ut(2099, 7, 15, 12, 0))) << change.zone;
  }
}

// Midnights on the changes' days after the file's last change: Chile and Cuba change at local
// midnight (Cuba, second Sunday of March 00:00 to first Sunday of November 01:00, as its
// government has set each year since 2012), so a day whose midnight the clocks skip starts at the
// change and one whose last hour runs twice keeps its own midnight.
TEST(ZoneTest, ClosingRuleMidnightFollowsTheClocksOfItsDate) {
  const Midnight midnights[] = {
      {"America/New_York", {2040, 3, 11}, Ut(2040, 3, 11, 5, 0)},
      {"America/New_York", {2040, 3, 12}, Ut(2040, 3, 12, 4, 0)},
      {"America/New_York", {2040, 11, 4}, Ut(2040, 11, 4, 4, 0)},
      {"America/New_York", {2040, 11, 5}, Ut(2040, 11, 5, 5, 0)},
      {"America/Santiago", {2045, 9, 3}, Ut(2045, 9, 3, 4, 0)},  // 24:00 of the 2nd is 01:00 of the 3rd
      {"America/Santiago", {2045, 9, 4}, Ut(2045, 9, 4, 3, 0)},
      {"America/Santiago", {2045, 4, 1}, Ut(2045, 4, 1, 3, 0)},
      {"America/Santiago", {2045, 4, 2}, Ut(2045, 4, 2, 4, 0)},  // 23:00..24:00 of the 1st runs twice
      {"America/Havana", {2050, 3, 12}, Ut(2050, 3, 12, 5, 0)},
      {"America/Havana", {2050, 3, 13}, Ut(2050, 3, 13, 5, 0)},  // skipped: the day starts at 01:00
      {"America/Havana", {2050, 3, 14}, Ut(2050, 3, 14, 4, 0)},
      {"America/Havana", {2050, 11, 6}, Ut(2050, 11, 6, 4, 0)},
      {"America/Havana", {2050, 11, 7}, Ut(2050, 11, 7, 5, 0)},
      {"Australia/Lord_Howe", {2060, 10, 3}, Ut(2060, 10, 2, 13, 30)},
      {"Australia/Lord_Howe", {2060, 10, 4}, Ut(2060, 10, 3, 13, 0)},
      {"Europe/Berlin", {2050, 3, 27}, Ut(2050, 3, 26, 23, 0)},
      {"Asia/Kolkata", {2100, 1, 1}, Ut(2099, 12, 31, 18, 30)},
  };
  for (const Midnight& m : midnights) {
    const Zone zone = NamedZone(m.zone);
    const double midnight = zone.LocalMidnightUt(DayNumber(m.date.year, m.date.month, m.date.day));
    EXPECT_NEAR(midnight, m.jdUt, 0.5 * kSecond) << m.zone << " " << m.date.year << "-" << m.date.month << "-" << m.date.day;
  }
}

// The standard time whatever the season asked in: the offset without daylight saving, Ireland's
// winter hour (its summer time is its standard in law, the database's negative saving) and Lord
// Howe's half hour of saving alike.
TEST(ZoneTest, StandardOffsetIsTheOffsetWithoutDaylightSaving) {
  const struct {
    const char* zone;
    int minutes;
  } zones[] = {{"America/New_York", -300}, {"America/St_Johns", -210}, {"Asia/Kathmandu", 345},
               {"Australia/Lord_Howe", 630}, {"Europe/Dublin", 0},        {"Asia/Kolkata", 330}};
  for (const auto& z : zones) {
    for (const double jdUt : {Ut(2026, 1, 15, 0, 0), Ut(2026, 7, 15, 0, 0)}) {
      EXPECT_EQ(NamedZone(z.zone).StandardOffsetMinutes(jdUt), z.minutes) << z.zone << " " << jdUt;
    }
  }
  EXPECT_EQ(Zone::Fixed(5.5, true).StandardOffsetMinutes(Ut(2026, 1, 15, 0, 0)), 390);  // as it is
}

TEST(ZoneTest, FixedZoneIsUnchangedByTheDate) {
  const Zone pune = Zone::Fixed(5.5, false);
  const Zone newYorkSummer = Zone::Fixed(-5, true);
  for (const double jd : {Ut(2026, 3, 8, 7, 0), Ut(1900, 1, 1, 0, 0), Ut(2100, 7, 1, 12, 0)}) {
    EXPECT_EQ(pune.OffsetMinutesAt(jd), 330);
    EXPECT_EQ(newYorkSummer.OffsetMinutesAt(jd), -240);
  }
  EXPECT_NEAR(pune.LocalMidnightUt(DayNumber(2026, 1, 1)), Ut(2025, 12, 31, 18, 30), 0.5 * kSecond);
  EXPECT_EQ(pune.Name(), "+05:30");
  EXPECT_EQ(newYorkSummer.Name(), "-04:00");
  EXPECT_EQ(Zone::Fixed(-3.5, false).Name(), "-03:30");
}

TEST(ZoneTest, NamedZoneIsNamedAsTheDatabaseNamesIt) {
  EXPECT_EQ(NamedZone("America/New_York").Name(), "America/New_York");
  EXPECT_EQ(NamedZone("UTC").OffsetMinutesAt(Ut(2026, 6, 1, 0, 0)), 0);
}

TEST(ZoneTest, UnknownNamesAreRefused) {
  using namespace std::string_view_literals;
  for (std::string_view name : {""sv, "Mars/Olympus_Mons"sv, "america/new_york"sv, "New York"sv, "+05:30"sv,
                                "../../etc/passwd"sv, "America/"sv, "/usr/share/zoneinfo/UTC"sv,
                                "America/New_York\0#\xa4"sv, "Asia/Kolkata\xa4"sv, "Asia/Kolkata\n"sv}) {
    EXPECT_FALSE(Zone::Named(name)) << "\"" << name << "\"";
  }
}

// Each zone is read from its own file; the time-zone library reads them all (its database) the
// same way up to each file's last change. Every zone it lists is held to it at each of its
// changes from 1583 to that last one (2037 in these files; the library keeps its offset on after
// it, as it does not read the file's closing rule, which the tests above hold to the laws): the
// offset a second before and after, and the local midnights of the days around it (skipped,
// doubled or plain). Every other file of the folder is refused.
TEST(ZoneTest, ZonesReadAloneAgreeWithTheTimeZoneLibrary) {
  using std::chrono::seconds;
  constexpr double kUnixEpochJd = 2440587.5;
  constexpr long long kDay = 86400;
  const auto jdOf = [&](long long s) { return kUnixEpochJd + static_cast<double>(s) / kDay; };
  const long long from = (static_cast<long long>(JulianDay({1583, 1, 1}, 0)) - 2440588) * kDay;
  const long long to = (static_cast<long long>(JulianDay({2200, 1, 1}, 0)) - 2440588) * kDay;
  std::set<std::string> listed;
  for (const date::time_zone& expected : date::get_tzdb().zones) {
    const std::string name = expected.name();
    listed.insert(name);
    const std::optional<Zone> zone = Zone::Named(name);
    ASSERT_TRUE(zone) << name;
    EXPECT_EQ(zone->Name(), name);
    // The library's last change: the start of what it keeps on to the end.
    const long long last = expected.get_info(date::sys_seconds{seconds{to}}).begin.time_since_epoch().count();
    for (long long at = from; at < to;) {
      const date::sys_info info = expected.get_info(date::sys_seconds{seconds{at}});
      const long long change = info.end.time_since_epoch().count();
      if (change >= to || change > last) break;
      const auto offsetAt = [&](long long s) {
        return static_cast<int>(expected.get_info(date::sys_seconds{seconds{s}}).offset.count() / 60);
      };
      EXPECT_EQ(zone->OffsetMinutesAt(jdOf(change) - 0.5 / kDay), offsetAt(change - 1)) << name << " " << change;
      EXPECT_EQ(zone->OffsetMinutesAt(jdOf(change) + 0.5 / kDay), offsetAt(change)) << name << " " << change;
      const long long localDay = static_cast<long long>(std::floor(static_cast<double>(change + offsetAt(change) * 60) / kDay));
      for (long long day = localDay - 1; day <= localDay + 1; ++day) {
        const date::local_seconds midnight{date::local_days{date::days{day}}};
        const long long want = expected.to_sys(midnight, date::choose::earliest).time_since_epoch().count();
        EXPECT_EQ(zone->LocalMidnightUt(2440588.0 + static_cast<double>(day)), jdOf(want)) << name << " day " << day;
      }
      at = change;
    }
  }
  const std::filesystem::path folder = "/usr/share/zoneinfo";
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.is_directory()) continue;
    const std::string name = std::filesystem::relative(entry.path(), folder).string();
    if (!listed.contains(name)) {
      EXPECT_FALSE(Zone::Named(name)) << name;
    }
  }
}

}  // namespace
}  // namespace vedoria

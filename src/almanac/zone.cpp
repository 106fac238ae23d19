// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/zone.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "calendar/text.h"

namespace vedoria {

// A zone's closing rule, as the POSIX TZ string of a TZif footer gives it (RFC 8536 section
// 3.3.1, POSIX.1-2017 section 8.3): the standard offset and, where the zone keeps daylight
// saving, its offset and the two days and local times of the year it starts and ends.
struct RuleDay {
  char form = 'M';  // 'J': day 1..365 never counting 29 February; 'D': day 0..365 counting it; 'M': month.week.weekday
  int day = 0;      // the day of the year for 'J' and 'D'; the weekday 0..6 from Sunday for 'M'
  int month = 0, week = 0;  // 1..12 and 1..5, where 5 is the last such weekday of the month
  std::int32_t time = 7200;  // local seconds from the day's midnight; -167 h .. 167 h, 02:00 unless given
};

struct ClosingRule {
  std::int32_t standard = 0;  // seconds east of Greenwich
  std::optional<std::int32_t> saving;  // the offset with daylight saving, seconds east
  RuleDay start, end;  // start in standard time, end in daylight-saving time
};

// A zone of the database as its file gives it: the instants its offset changes and the offset
// from each on, and the closing rule that gives the changes after the last.
struct ZoneRules {
  std::string name;
  std::vector<std::int64_t> changes;  // seconds since 1970-01-01 0 h UTC, rising; the first is the earliest
  std::vector<std::int32_t> offsets;  // seconds east of Greenwich, in force from changes[i]
  std::optional<ClosingRule> rule;    // with daylight saving; else the last offset holds on
};

namespace {

// The Julian Day of 1970-01-01 0 h, where the database's clock counts from.
constexpr double kUnixEpochJd = 2440587.5;
constexpr double kSecondsPerDay = 86400;

// The database counts civil (UTC) seconds; the almanac's universal time differs from them by less
// than a second, which no offset or midnight here depends on.
std::int64_t SystemSecondsOf(double jdUt) {
  return static_cast<std::int64_t>(std::floor((jdUt - kUnixEpochJd) * kSecondsPerDay));
}

double JulianDayOf(std::int64_t seconds) { return kUnixEpochJd + static_cast<double>(seconds) / kSecondsPerDay; }

// The folder of the system's time-zone database.
constexpr std::string_view kZoneFolder = "/usr/share/zoneinfo";

// Whether the character may stand in a zone's name: the database names its zones in ASCII
// letters, digits and "/_-+" alone.
bool IsZoneNameCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '/' || c == '_' || c == '-' ||
         c == '+';
}

// Whether the name is one of the database's zones: a path under its folder, in the characters of
// the database's names, to a file that is no folder, none of its parts beginning with a dot or
// "posix" (the copies of the zones) nor naming one of the files below, which hold no zone, the
// leap seconds' copies or the placeholder zone.
bool NamesAZoneFile(std::string_view name) {
  constexpr std::array<std::string_view, 12> kNoZones = {
      "Factory",  "right",    "+VERSION",  "version",     "zone.tab",          "zone1970.tab",
      "zonenow.tab", "iso3166.tab", "tzdata.zi", "leapseconds", "leap-seconds.list", "posixrules"};
  if (name.empty() || !std::ranges::all_of(name, IsZoneNameCharacter)) return false;
  for (std::string_view rest = name;;) {
    const std::size_t slash = rest.find('/');
    const std::string_view part = rest.substr(0, slash);
    if (part.empty() || part.front() == '.' || part.starts_with("posix") || std::ranges::find(kNoZones, part) != kNoZones.end()) {
      return false;
    }
    if (slash == std::string_view::npos) break;
    rest.remove_prefix(slash + 1);
  }
  struct stat file {};
  const std::string path = std::string(kZoneFolder) + "/" + std::string(name);
  return stat(path.c_str(), &file) == 0 && !S_ISDIR(file.st_mode);
}

// A big-endian signed number of `bytes` bytes at `at`.
std::int64_t BigEndian(const unsigned char* at, int bytes) {
  std::uint64_t value = 0;
  for (int i = 0; i < bytes; ++i) value = value << 8 | at[i];
  const int unused = 64 - 8 * bytes;
  return static_cast<std::int64_t>(value << unused) >> unused;
}

// Reads the string from `at` on, moving past what it reads; each returns nothing on a fault.
class RuleReader {
 public:
  explicit RuleReader(std::string_view text) : text_(text) {}
  bool AtEnd() const { return at_ == text_.size(); }
  bool Skip(char c) {
    if (at_ >= text_.size() || text_[at_] != c) return false;
    ++at_;
    return true;
  }
  bool AtNameOrOffset() const { return at_ < text_.size() && text_[at_] != ','; }

  // A zone abbreviation: three or more letters, or "<...>" of letters, digits, "+" and "-".
  bool Name() {
    if (Skip('<')) {
      const std::size_t close = text_.find('>', at_);
      if (close == std::string_view::npos || close - at_ < 3) return false;
      at_ = close + 1;
      return true;
    }
    const std::size_t from = at_;
    while (at_ < text_.size() && ((text_[at_] >= 'A' && text_[at_] <= 'Z') || (text_[at_] >= 'a' && text_[at_] <= 'z'))) ++at_;
    return at_ - from >= 3;
  }

  // [+-]hh[:mm[:ss]], hours 0..maxHours; seconds.
  std::optional<std::int32_t> Time(int maxHours) {
    const int sign = Skip('-') ? -1 : 1;
    if (sign > 0) Skip('+');
    const std::optional<int> hours = Number(0, maxHours);
    if (!hours) return std::nullopt;
    std::int32_t seconds = *hours * 3600;
    for (const int scale : {60, 1}) {
      if (!Skip(':')) break;
      const std::optional<int> part = Number(0, 59);
      if (!part) return std::nullopt;
      seconds += *part * scale;
    }
    return sign * seconds;
  }

  // Jn, n or Mm.w.d, then /time.
  std::optional<RuleDay> Day() {
    RuleDay day;
    std::optional<int> value;
    if (Skip('J')) {
      day.form = 'J';
      value = Number(1, 365);
      day.day = value.value_or(0);
    } else if (Skip('M')) {
      const std::optional<int> month = Number(1, 12);
      const std::optional<int> week = month && Skip('.') ? Number(1, 5) : std::nullopt;
      value = week && Skip('.') ? Number(0, 6) : std::nullopt;
      day.month = month.value_or(0);
      day.week = week.value_or(0);
      day.day = value.value_or(0);
    } else {
      day.form = 'D';
      value = Number(0, 365);
      day.day = value.value_or(0);
    }
    if (!value) return std::nullopt;
    if (Skip('/')) {
      const std::optional<std::int32_t> time = Time(167);
      if (!time) return std::nullopt;
      day.time = *time;
    }
    return day;
  }

 private:
  std::optional<int> Number(int low, int high) {
    int value = 0;
    const std::size_t from = at_;
    while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9' && at_ - from < 3) value = value * 10 + (text_[at_++] - '0');
    if (at_ == from || value < low || value > high) return std::nullopt;
    return value;
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

// The closing rule the footer's text spells; nothing for an empty footer or one that cannot be
// read, or one naming daylight saving without the days it starts and ends.
std::optional<ClosingRule> ClosingRuleOf(std::string_view text) {
  RuleReader reader(text);
  ClosingRule rule;
  if (!reader.Name()) return std::nullopt;
  const std::optional<std::int32_t> standard = reader.Time(24);
  if (!standard) return std::nullopt;
  rule.standard = -*standard;  // POSIX counts hours west
  if (reader.AtEnd()) return rule;
  if (!reader.Name()) return std::nullopt;
  rule.saving = rule.standard + 3600;
  if (reader.AtNameOrOffset()) {
    const std::optional<std::int32_t> saving = reader.Time(24);
    if (!saving) return std::nullopt;
    rule.saving = -*saving;
  }
  if (!reader.Skip(',')) return std::nullopt;
  const std::optional<RuleDay> start = reader.Day();
  if (!start || !reader.Skip(',')) return std::nullopt;
  const std::optional<RuleDay> end = reader.Day();
  if (!end || !reader.AtEnd()) return std::nullopt;
  rule.start = *start;
  rule.end = *end;
  return rule;
}

bool IsLeapYear(std::int64_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// Days from 1970-01-01 to the first of the month (proleptic Gregorian calendar).
std::int64_t DaysToMonth(std::int64_t year, int month) {
  const std::int64_t y = month <= 2 ? year - 1 : year;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yearOfEra = y - era * 400;
  const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5;  // from 1 March
  return era * 146097 + yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear - 719468;
}

// Days from 1970-01-01 to the rule's day in the year.
std::int64_t DaysToRuleDay(const RuleDay& day, std::int64_t year) {
  const std::int64_t january = DaysToMonth(year, 1);
  if (day.form == 'D') return january + day.day;
  if (day.form == 'J') return january + day.day - 1 + (IsLeapYear(year) && day.day >= 60 ? 1 : 0);
  const std::int64_t first = DaysToMonth(year, day.month);
  const std::int64_t length = (day.month == 12 ? DaysToMonth(year + 1, 1) : DaysToMonth(year, day.month + 1)) - first;
  const std::int64_t firstWeekday = ((first + 4) % 7 + 7) % 7;  // 1970-01-01 was a Thursday
  std::int64_t date = (day.day - firstWeekday + 7) % 7 + 7 * (day.week - 1);
  while (date >= length) date -= 7;
  return first + date;
}

// The year of an instant, or one or two before it. A year's changes fall within a week of it
// (rule times reach 167 hours), so the years from one before an instant's to one after it hold
// the changes around it.
std::int64_t YearOf(std::int64_t seconds) {
  constexpr std::int64_t kSecondsPerYear = 31556952;  // 365.2425 days
  return 1970 + (seconds >= 0 ? seconds : seconds - kSecondsPerYear + 1) / kSecondsPerYear - 1;
}

// The two changes the closing rule makes in the year, in the order they come, each with the
// offset from it on.
std::array<std::pair<std::int64_t, std::int32_t>, 2> RuleChangesOf(const ClosingRule& rule, std::int64_t year) {
  std::array<std::pair<std::int64_t, std::int32_t>, 2> changes = {{
      {DaysToRuleDay(rule.start, year) * 86400 + rule.start.time - rule.standard, *rule.saving},
      {DaysToRuleDay(rule.end, year) * 86400 + rule.end.time - *rule.saving, rule.standard},
  }};
  std::ranges::stable_sort(changes, {}, &std::pair<std::int64_t, std::int32_t>::first);
  return changes;
}

// The changes of the zone in force from `from` to `to` (seconds since 1970-01-01 0 h UTC): its
// own from the one in force at `from` to the first after `to`, and after its last one those the
// closing rule makes in the years between: daylight saving from its start (a local time of
// standard time) to its end (one of daylight-saving time), whichever comes first in the year, as
// south of the equator. A change that keeps the offset in force, as where the rule's end meets
// the next year's start (daylight saving all year), is left out. The rule's changes are reckoned
// for the years asked only: spelled out to the almanac's last year they took longer than a
// lone day's almanac.
struct ChangeRun {
  std::vector<std::int64_t> changes;
  std::vector<std::int32_t> offsets;
};

ChangeRun ChangesBetween(const ZoneRules& zone, std::int64_t from, std::int64_t to) {
  ChangeRun run;
  const auto first = std::ranges::upper_bound(zone.changes, from) - 1;
  const auto after = std::ranges::upper_bound(zone.changes, to);
  const auto end = after == zone.changes.end() ? after : after + 1;
  for (auto at = first; at != end; ++at) {
    run.changes.push_back(*at);
    run.offsets.push_back(zone.offsets[static_cast<std::size_t>(at - zone.changes.begin())]);
  }
  if (!zone.rule || after != zone.changes.end()) return run;
  const ClosingRule& rule = *zone.rule;
  const std::int64_t last = zone.changes.back();
  const std::int64_t firstYear = last == std::numeric_limits<std::int64_t>::min() ? YearOf(from) - 1
                                                                                 : std::max(YearOf(last), YearOf(from) - 1);
  for (std::int64_t year = firstYear; year <= YearOf(to) + 3; ++year) {
    for (const auto& [change, offset] : RuleChangesOf(rule, year)) {
      if (change <= run.changes.back() || offset == run.offsets.back()) {
        if (change == run.changes.back() && run.changes.back() > last) run.offsets.back() = offset;
        continue;
      }
      run.changes.push_back(change);
      run.offsets.push_back(offset);
    }
  }
  return run;
}

// The rules of a file in the database's form (TZif, RFC 8536): the transitions and their local
// time types, of 64-bit times from version 2 on. The times before the first transition take the
// first type without daylight saving (the first type where all have it), as the time-zone
// library (howardhinnant/date) reads these files. After the last one the file's closing rule
// (the footer of version 2 on, RFC 8536 section 3.3) gives the changes to come; a file without
// one, or whose rule cannot be read, keeps the last type on. The files beside the leap seconds' copies hold no leap seconds. Nothing for a
// file of another form.
std::optional<ZoneRules> ReadZoneFile(std::string_view name) {
  std::ifstream in(std::string(kZoneFolder) + "/" + std::string(name), std::ios::binary);
  const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  constexpr std::size_t kHeader = 44;
  std::size_t at = 0;
  auto header = [&](std::array<std::int64_t, 6>& counts) {
    if (bytes.size() < at + kHeader || bytes[at] != 'T' || bytes[at + 1] != 'Z' || bytes[at + 2] != 'i' || bytes[at + 3] != 'f') {
      return false;
    }
    for (std::size_t i = 0; i < 6; ++i) counts[i] = BigEndian(&bytes[at + 20 + 4 * i], 4);
    return std::ranges::all_of(counts, [](std::int64_t count) { return count >= 0; });
  };
  // isutcnt, isstdcnt, leapcnt, timecnt, typecnt, charcnt
  std::array<std::int64_t, 6> counts{};
  if (!header(counts)) return std::nullopt;
  int timeBytes = 4;
  if (bytes[at + 4] != 0) {  // version 2 or later: skip the 32-bit block for the 64-bit one
    at += kHeader + 5 * counts[3] + 6 * counts[4] + counts[5] + 8 * counts[2] + counts[1] + counts[0];
    if (!header(counts)) return std::nullopt;
    timeBytes = 8;
  }
  at += kHeader;
  const auto [utCount, stdCount, leapCount, timeCount, typeCount, charCount] = counts;
  if (typeCount == 0 ||
      bytes.size() < at + (timeBytes + 1) * timeCount + 6 * typeCount + charCount + (timeBytes + 4) * leapCount + stdCount + utCount) {
    return std::nullopt;
  }
  const std::size_t times = at, indices = times + timeBytes * timeCount, types = indices + timeCount;
  auto typeOffset = [&](std::int64_t type) { return static_cast<std::int32_t>(BigEndian(&bytes[types + 6 * type], 4)); };
  auto typeDst = [&](std::int64_t type) { return bytes[types + 6 * type + 4] != 0; };
  ZoneRules rules;
  rules.name = std::string(name);
  constexpr std::int64_t kEarliest = std::numeric_limits<std::int64_t>::min();
  const std::int64_t firstChange = timeCount > 0 ? BigEndian(&bytes[times], timeBytes) : 0;
  if (timeCount == 0 || firstChange != kEarliest) {
    std::int64_t standard = 0;
    while (standard < typeCount && typeDst(standard)) ++standard;
    rules.changes.push_back(kEarliest);
    rules.offsets.push_back(typeOffset(standard == typeCount ? 0 : standard));
  }
  for (std::int64_t i = 0; i < timeCount; ++i) {
    const std::int64_t type = bytes[indices + i];
    if (type >= typeCount) return std::nullopt;
    const std::int64_t change = BigEndian(&bytes[times + timeBytes * i], timeBytes);
    if (change < rules.changes.back()) return std::nullopt;
    rules.changes.push_back(change);
    rules.offsets.push_back(typeOffset(type));
  }
  if (timeBytes == 8) {
    const std::size_t footer = at + (timeBytes + 1) * timeCount + 6 * typeCount + charCount + (timeBytes + 4) * leapCount +
                               stdCount + utCount;
    if (footer < bytes.size() && bytes[footer] == '\n') {
      const auto begin = bytes.begin() + static_cast<std::ptrdiff_t>(footer) + 1;
      const auto end = std::find(begin, bytes.end(), '\n');
      if (end != bytes.end()) {
        const std::optional<ClosingRule> rule = ClosingRuleOf(std::string(begin, end));
        if (rule && rule->saving) rules.rule = rule;
      }
    }
  }
  return rules;
}

// The zone of that name, read from its file once and kept for the rest of the program. The
// time-zone library's database of all zones reads every file of the folder first, which took
// longer than a day's almanac in a program that asks for one day.
const ZoneRules* ZoneNamed(std::string_view name) {
  static std::mutex mutex;
  static std::map<std::string, std::unique_ptr<const ZoneRules>, std::less<>> zones;
  const std::lock_guard lock(mutex);
  if (const auto known = zones.find(name); known != zones.end()) return known->second.get();
  if (!NamesAZoneFile(name)) return nullptr;
  std::optional<ZoneRules> rules = ReadZoneFile(name);
  if (!rules) return nullptr;
  return zones.emplace(std::string(name), std::make_unique<const ZoneRules>(std::move(*rules))).first->second.get();
}

// The offset in force at the instant: that of the last change at or before it.
std::int32_t OffsetSecondsAt(const std::vector<std::int64_t>& changes, const std::vector<std::int32_t>& offsets,
                             std::int64_t seconds) {
  const auto after = std::ranges::upper_bound(changes, seconds);
  return offsets[static_cast<std::size_t>(after - changes.begin()) - 1];
}

// The closing rule's changes of the four years from one before `year` on, in order: kept, in
// each thread, for the zone and year asked last, as the instants of a day ask for the same years
// again and again. The zones are kept for the whole program, so a zone's address names it.
using RuleChanges = std::array<std::pair<std::int64_t, std::int32_t>, 8>;
const RuleChanges& RuleChangesAround(const ZoneRules& zone, std::int64_t year) {
  thread_local const ZoneRules* keptZone = nullptr;
  thread_local std::int64_t keptYear = 0;
  thread_local RuleChanges kept{};
  if (keptZone != &zone || keptYear != year) {
    for (std::size_t i = 0; i < 4; ++i) {
      const auto two = RuleChangesOf(*zone.rule, year - 1 + static_cast<std::int64_t>(i));
      kept[2 * i] = two[0];
      kept[2 * i + 1] = two[1];
    }
    keptZone = &zone;
    keptYear = year;
  }
  return kept;
}

// After the file's last change, the offset of the closing rule's last change at or before the
// instant, from the years around it.
std::int32_t OffsetSecondsAt(const ZoneRules& zone, std::int64_t seconds) {
  if (!zone.rule || seconds < zone.changes.back()) return OffsetSecondsAt(zone.changes, zone.offsets, seconds);
  std::int64_t latest = zone.changes.back();
  std::int32_t offset = zone.offsets.back();
  for (const auto& [change, after] : RuleChangesAround(zone, YearOf(seconds))) {
    if (change >= latest && change > zone.changes.back() && change <= seconds) {
      latest = change;
      offset = after;
    }
  }
  return offset;
}

}  // namespace

std::string OffsetText(int offsetMinutes) {
  const int minutes = std::abs(offsetMinutes);
  std::string text(1, offsetMinutes < 0 ? '-' : '+');
  AppendZeroPadded(text, minutes / 60, 2);
  text += ':';
  AppendZeroPadded(text, minutes % 60, 2);
  return text;
}

Zone Zone::Fixed(double hours, bool daylightSaving) {
  Zone zone;
  zone.fixedMinutes_ = static_cast<int>(std::lround(hours * 60)) + (daylightSaving ? 60 : 0);
  return zone;
}

std::optional<Zone> Zone::Named(std::string_view name) {
  Zone zone;
  zone.named_ = ZoneNamed(name);
  if (!zone.named_) return std::nullopt;
  return zone;
}

int Zone::OffsetMinutesAt(double jdUt) const {
  if (!named_) return fixedMinutes_;
  return OffsetSecondsAt(*named_, SystemSecondsOf(jdUt)) / 60;  // whole minutes, toward zero
}

int Zone::StandardOffsetMinutes(double jdUt) const {
  constexpr double kHalfYearDays = 182.6;
  return std::min(OffsetMinutesAt(jdUt), OffsetMinutesAt(jdUt + kHalfYearDays));
}

double Zone::LocalMidnightUt(double dayNumber) const {
  if (!named_) return dayNumber - 0.5 - fixedMinutes_ / 1440.0;
  // dayNumber is the Julian Day of the date's noon; its midnight is 0.5 before it.
  const auto midnight = static_cast<std::int64_t>(std::floor(dayNumber - 0.5 - kUnixEpochJd)) * 86400;  // local seconds
  // Each run of one offset that holds the instant the clocks read midnight; the earliest such
  // instant, or where the clocks skip it, the change at which they do. Offsets stay within 26
  // hours of Greenwich, so the runs that matter begin within that of midnight.
  constexpr std::int64_t kReach = 26 * 3600;
  const ChangeRun near = ChangesBetween(*named_, midnight - kReach, midnight + kReach);
  const std::vector<std::int64_t>& changes = near.changes;
  const auto first = std::ranges::upper_bound(changes, midnight - kReach);
  const auto last = std::ranges::upper_bound(changes, midnight + kReach);
  std::optional<std::int64_t> earliest, skipped;
  for (auto run = first == changes.begin() ? first : first - 1; run != last; ++run) {
    const auto i = static_cast<std::size_t>(run - changes.begin());
    const std::int64_t instant = midnight - near.offsets[i];
    const bool beforeNext = i + 1 == changes.size() || instant < changes[i + 1];
    if (instant >= changes[i] && beforeNext) {
      if (!earliest || instant < *earliest) earliest = instant;
    } else if (!beforeNext && !skipped && midnight - near.offsets[i + 1] < changes[i + 1]) {
      skipped = changes[i + 1];
    }
  }
  return JulianDayOf(earliest ? *earliest : skipped.value_or(midnight));
}

std::string Zone::Name() const {
  if (named_) return named_->name;
  return OffsetText(fixedMinutes_);
}

}  // namespace vedoria

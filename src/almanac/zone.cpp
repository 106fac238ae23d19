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
#include <vector>

#include "calendar/text.h"

namespace vedoria {

// A zone of the database as its file gives it: the instants its offset changes and the offset
// from each on.
struct ZoneRules {
  std::string name;
  std::vector<std::int64_t> changes;  // seconds since 1970-01-01 0 h UTC, rising; the first is the earliest
  std::vector<std::int32_t> offsets;  // seconds east of Greenwich, in force from changes[i]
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

// The rules of a file in the database's form (TZif, RFC 8536): the transitions and their local
// time types, of 64-bit times from version 2 on. The times before the first transition take the
// first type without daylight saving (the first type where all have it), as the time-zone
// library (howardhinnant/date) reads these files; after the last one its type holds on, the file's
// closing rule for later years is not read, as that library does not either. The files beside
// the leap seconds' copies hold no leap seconds. Nothing for a file of another form.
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
std::int32_t OffsetSecondsAt(const ZoneRules& zone, std::int64_t seconds) {
  const auto after = std::ranges::upper_bound(zone.changes, seconds);
  return zone.offsets[static_cast<std::size_t>(after - zone.changes.begin()) - 1];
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
  const std::vector<std::int64_t>& changes = named_->changes;
  const auto first = std::ranges::upper_bound(changes, midnight - kReach);
  const auto last = std::ranges::upper_bound(changes, midnight + kReach);
  std::optional<std::int64_t> earliest, skipped;
  for (auto run = first == changes.begin() ? first : first - 1; run != last; ++run) {
    const auto i = static_cast<std::size_t>(run - changes.begin());
    const std::int64_t instant = midnight - named_->offsets[i];
    const bool beforeNext = i + 1 == changes.size() || instant < changes[i + 1];
    if (instant >= changes[i] && beforeNext) {
      if (!earliest || instant < *earliest) earliest = instant;
    } else if (!beforeNext && !skipped && midnight - named_->offsets[i + 1] < changes[i + 1]) {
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

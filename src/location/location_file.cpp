// SPDX-License-Identifier: GPL-3.0-or-later
#include "location/location_file.h"

#include <algorithm>
#include <charconv>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "calendar/text.h"
#include "location/ini.h"

namespace vedoria {
namespace {

constexpr std::string_view kLocationSection = "LOCATION";
constexpr std::string_view kDefaultSection = "DEFAULT";
constexpr std::string_view kDefaultKey = "CityDataNumber";
constexpr std::string_view kNotesSection = "AUSPICIOUS DAYS";
constexpr std::string_view kZoneSection = "ZONE";
constexpr std::size_t kMaxZoneNameBytes = 64;

// The first "LOCATION" key whose read copies nothing; kMaxLocationKey + 1 when every key holds a
// line. Keys are decimal without leading zeros.
int FirstFreeLocationKey(const IniFile& ini) {
  int key = 0;
  while (key <= kMaxLocationKey && !ini.Read(kLocationSection, std::to_string(key)).empty()) ++key;
  return key;
}

bool SortsBefore(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return static_cast<unsigned char>(AsciiLowerCase(x)) < static_cast<unsigned char>(AsciiLowerCase(y));
  });
}

// The number a default position's text holds, read as a number is written: blanks left out
// anywhere, a sign, digits with at most one decimal point, an exponent ("1e308" is no 1), or the
// words for what no position can be ("NaN", "inf", "Infinity", in any case); no number reads as 0.
// Empty for a number beyond the range of a double, either way.
std::optional<double> PositionNumber(std::string_view text) {
  std::string number;
  for (const char c : text) {
    if (c != ' ') number += c;
  }
  const bool plus = number.starts_with('+');  // from_chars reads a minus sign only
  const char* first = number.data() + (plus ? 1 : 0);
  if (plus && number.size() > 1 && number[1] == '-') return 0.0;  // a second sign ends the number
  double value = 0;
  const std::errc error = std::from_chars(first, number.data() + number.size(), value).ec;
  if (error == std::errc::result_out_of_range) return std::nullopt;
  if (error != std::errc()) return 0.0;
  return value;
}

}  // namespace

LocationFileCheck CheckLocationFile(const std::filesystem::path& file) {
  IniFileContent content = ReadIniFile(file);
  switch (content.state) {
    case FileBytes::State::Read:
      return {};
    case FileBytes::State::Missing:
      return {LocationFileState::Missing, FileErrorText("Cannot read", file, ENOENT)};
    case FileBytes::State::Unreadable:
      break;
  }
  return {LocationFileState::Unusable, std::move(content.error)};
}

std::vector<std::string> LoadLocationLines(const std::filesystem::path& file) {
  const IniFile ini = LoadIniFile(file);
  std::vector<std::string> lines;
  for (int key = 0; key <= kMaxLocationKey; ++key) {
    std::string line = ini.Read(kLocationSection, std::to_string(key));
    if (line.empty()) break;  // a missing key and an empty value both end the list
    lines.push_back(std::move(line));
  }
  return lines;
}

int LoadDefaultPosition(const std::filesystem::path& file) {
  const std::optional<double> number = PositionNumber(LoadIniFile(file).Read(kDefaultSection, kDefaultKey));
  if (!number) return -1;
  const double position = std::nearbyint(*number);
  // The position is a 16-bit number; one beyond it, infinity or NaN selects nothing.
  constexpr double kLowest = std::numeric_limits<std::int16_t>::min();
  constexpr double kHighest = std::numeric_limits<std::int16_t>::max();
  if (!(position >= kLowest && position <= kHighest)) return -1;
  return static_cast<int>(position);
}

std::string ReadAuspiciousNote(const std::filesystem::path& file, std::string_view key) {
  return AuspiciousNoteOf(LoadIniFile(file), key);
}

std::string AuspiciousNoteOf(const IniFile& ini, std::string_view key) { return ini.Read(kNotesSection, key); }

bool IsZoneNameText(std::string_view name) {
  if (name.empty() || name.size() > kMaxZoneNameBytes) return false;
  return std::ranges::all_of(name, [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '/' || c == '_' ||
           c == '+' || c == '-';
  });
}

namespace {

// The zone stored for the line in the loaded file, as LoadLocationZone reads it.
std::string LocationZoneOf(const IniFile& ini, std::string_view line) {
  for (int key = 0; key <= kMaxLocationKey; ++key) {
    const std::string stored = ini.Read(kLocationSection, std::to_string(key));
    if (stored.empty()) break;  // where the loading of the lines ends
    if (stored != line) continue;
    std::string zone = ini.Read(kZoneSection, std::to_string(key));
    return IsZoneNameText(zone) ? zone : std::string();
  }
  return {};
}

}  // namespace

std::string LoadLocationZone(const std::filesystem::path& file, std::string_view line) {
  return LocationZoneOf(LoadIniFile(file), line);
}

AppendOutcome AppendLocation(const std::filesystem::path& file, std::string_view line, std::string_view zone,
                             std::chrono::milliseconds lockWait) {
  if (!zone.empty() && !IsZoneNameText(zone)) {
    return {AppendStatus::WriteFailed, -1, "The time zone \"" + std::string(zone) + "\" is no zone's name."};
  }
  // A line that would not read back as written is refused rather than stored damaged.
  if (line.empty()) return {AppendStatus::WriteFailed, -1, "The location line is empty."};
  if (line.find_first_of("\r\n") != std::string_view::npos) {
    return {AppendStatus::WriteFailed, -1, "The location line holds a line break."};
  }
  if (line.size() > kIniValueBytes) {
    return {AppendStatus::WriteFailed, -1,
            "The location line is longer than " + std::to_string(kIniValueBytes) + " bytes."};
  }
  AppendOutcome outcome;
  std::string value(1, '"');  // the line between double quotes, which a read strips
  value.append(line).push_back('"');
  const WriteOutcome written = EditIniFile(file, [&](IniFile& ini) {
    const int key = FirstFreeLocationKey(ini);
    if (key > kMaxLocationKey) {
      outcome.status = AppendStatus::Full;
      return false;
    }
    outcome.key = key;
    const std::string name = std::to_string(key);
    if (!ini.Write(kLocationSection, name, value)) return false;
    // The zone goes with the line; a zone that a removed line left under this key does not.
    if (zone.empty() && ini.Read(kZoneSection, name).empty()) return true;
    return ini.Write(kZoneSection, name, zone);
  }, lockWait);
  if (written.busy) return {AppendStatus::Busy, -1, written.error};
  if (!written.ok) return {AppendStatus::WriteFailed, -1, written.error};
  return outcome;
}

WriteOutcome StoreDefaultPosition(const std::filesystem::path& file, int position,
                                  std::chrono::milliseconds lockWait) {
  return EditIniFile(file, [position](IniFile& ini) {
    return ini.Write(kDefaultSection, kDefaultKey, DecimalText(position));
  }, lockWait);
}

std::vector<std::string> SortedLocations(std::vector<std::string> lines) {
  std::stable_sort(lines.begin(), lines.end(), SortsBefore);
  return lines;
}

}  // namespace vedoria

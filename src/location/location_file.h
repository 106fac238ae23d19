// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The location file: location lines, the default position and the notes on auspicious days, kept
// in an 8-bit INI file with the semantics of the private-profile functions. Every operation opens,
// reads or writes, and closes the file; bytes go in and out unconverted.

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "location/file_io.h"
#include "location/ini.h"

namespace vedoria {

inline constexpr int kMaxLocationKey = 5000;  // keys "0" .. "5000"

// What the window says when a write gave up waiting for the lock.
inline constexpr const char* kLocationFileBusyMessage = "The location file is in use by another program. Try again.";

enum class LocationFileState { Usable, Missing, Unusable };
struct LocationFileCheck {
  LocationFileState state = LocationFileState::Usable;
  std::string reason;  // "Cannot read <file>: <why>", unless Usable
};

// Whether the file can be used. Missing: nothing is there (the readers below take it as a file
// without keys). Unusable: something is there that cannot be read (a folder, a named pipe, a loop
// of links, no permission, over 16 MiB) or that is no 8-bit text (UTF-16, a NUL byte); the readers
// below take it as a file without keys as well, and every write refuses it.
LocationFileCheck CheckLocationFile(const std::filesystem::path& file);

// Lines under "LOCATION" keys "0", "1", ... up to the first key that reads empty.
std::vector<std::string> LoadLocationLines(const std::filesystem::path& file);

// "DEFAULT"/"CityDataNumber": the number at the start of the value, with its exponent, rounded
// (halves to even); 0 when missing or no number, -1 (nothing selected) when the number is not
// finite (NaN, infinity, beyond a double) or the rounded number lies outside the 16-bit range.
int LoadDefaultPosition(const std::filesystem::path& file);

// "AUSPICIOUS DAYS" / key (four digits, lunar month then tithi); "" when missing.
std::string ReadAuspiciousNote(const std::filesystem::path& file, std::string_view key);
std::string AuspiciousNoteOf(const IniFile& ini, std::string_view key);  // of a file already read

enum class AppendStatus { Appended, Full, Busy, WriteFailed };
struct AppendOutcome {
  AppendStatus status = AppendStatus::Appended;
  int key = -1;        // the key written
  std::string error;   // the reason, when Busy or WriteFailed
};

// A place's IANA time zone ("America/New_York") lives in the section "ZONE", under the key of its
// line in "LOCATION": a line keeps its 56 columns and its fixed offset, so every reader that knows
// only the three classic sections reads the file as before and passes over "ZONE", while a reader
// of zones finds a line's zone without any new column to parse. A line without a zone, as every
// line of an older file, is reckoned at its fixed offset.
//   [ZONE]
//   19=America/New_York

// Whether a text can be stored as a zone's name: 1 to 64 bytes of ASCII letters, digits, "/",
// "_", "+" and "-", as the names of the time-zone database are written.
bool IsZoneNameText(std::string_view name);

// The zone stored for the line in the file: the "ZONE" value under the first "LOCATION" key (in
// the order the lines are loaded) whose line is this one; "" when there is none or it is no zone's
// name.
std::string LoadLocationZone(const std::filesystem::path& file, std::string_view line);

// Writes the line, in double quotes, under the first "LOCATION" key that reads empty, and with
// it, in the same write, the zone under that key of "ZONE" (a zone left there by a line removed
// by hand is emptied when the new line has none; a file that never had a zone gets no "ZONE").
// Refuses with Full when every key 0..5000 holds a line, and with WriteFailed (nothing written)
// a line that would not read back as written: empty, with a line break, or over 79 bytes, and a
// zone that IsZoneNameText refuses. Busy when another program holds the file's lock for longer
// than lockWait.
AppendOutcome AppendLocation(const std::filesystem::path& file, std::string_view line, std::string_view zone,
                             std::chrono::milliseconds lockWait = kLockWait);
inline AppendOutcome AppendLocation(const std::filesystem::path& file, std::string_view line,
                                    std::chrono::milliseconds lockWait = kLockWait) {
  return AppendLocation(file, line, std::string_view(), lockWait);
}

// "DEFAULT"/"CityDataNumber" = decimal text of the position (-1 when none is selected).
WriteOutcome StoreDefaultPosition(const std::filesystem::path& file, int position,
                                  std::chrono::milliseconds lockWait = kLockWait);

// The location list as it is shown: lines ordered by their bytes with ASCII letters compared
// without case, equal lines in file order.
std::vector<std::string> SortedLocations(std::vector<std::string> lines);

}  // namespace vedoria

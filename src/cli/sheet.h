// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// vedoria-cli sheet: the month sheets of a year (twelve pages) or of one month as a PDF, from the
// almanac of a stored location. The sheet library draws and writes; nothing of Qt is seen here.

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>

namespace vedoria {

struct SheetOptions {
  int year = 0;
  std::optional<int> month;             // 1..12; the whole year when absent
  std::optional<std::string> location;  // a piece of the location line, any case
  bool daylightSaving = false;
  std::filesystem::path ini;            // the location file
  std::string language = "mr";          // "mr" Marathi, "hi" Hindi or "en" English
  bool latinDigits = false;             // Marathi and Hindi with the digits 0-9, else ०-९
  std::string tradition = "smarta";     // or "vaishnava": whose rules give the festivals
  std::filesystem::path output;         // the PDF file
};

// Writes the PDF and prints nothing else. Exit code kExitAnswered written; kExitRefused for a year
// outside 1583..9999 or beyond the ephemeris, or a file that could not be written; kExitBadArgument
// for a location that cannot be chosen. One line on err for each refusal.
int RunSheet(const SheetOptions& options, std::ostream& err);

}  // namespace vedoria

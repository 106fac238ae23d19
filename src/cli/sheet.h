// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// vedoria-cli sheet: the month sheets of a year (twelve pages) or of one month as a PDF, from the
// almanac of a stored location. The sheet library draws and writes; nothing of Qt is seen here.

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>

#include "cli/options.h"

namespace vedoria {

struct SheetOptions {
  int year = 0;
  std::optional<int> month;             // 1..12; the whole year when absent
  PlaceOptions place;                   // all but the zone's name are read
  std::string script = "devanagari";    // or "latin"
  std::filesystem::path output;         // the PDF file
};

// Writes the PDF and prints nothing else. Exit code kExitAnswered written; kExitRefused for a year
// the almanac does not reckon (the day step's refusal) or a file that could not be written;
// kExitBadArgument for a location that cannot be chosen. One line on err for each refusal.
int RunSheet(const SheetOptions& options, std::ostream& err);

}  // namespace vedoria

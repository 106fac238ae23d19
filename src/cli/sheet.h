// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// vedoria-cli sheet: the month sheets of a year (twelve pages) or of one month as a PDF, from the
// almanac of a stored location. The terminal program chooses the place; the sheet program
// (vedoria-sheet, the one that loads Qt) reckons, draws and writes.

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
  std::string language = "mr";          // "mr" Marathi, "hi" Hindi or "en" English
  bool latinDigits = false;             // Marathi and Hindi with the digits 0-9, else ०-९
  std::string paper = "a4";             // "a4", "letter" or "a3", landscape
  bool cover = false;                   // the year at a glance as the first page
  std::filesystem::path output;         // the PDF file
  std::filesystem::path program;        // the sheet program; empty: the one found beside this program,
                                        // else in ../libexec/vedoria from its folder
};

// Writes the PDF and prints nothing else. Exit code kExitAnswered written; kExitRefused for a year
// the almanac does not reckon (the day step's refusal, said by the sheet program), a file that
// could not be written or a sheet program that could not run; kExitBadArgument for --cover with a
// single month or for a location that cannot be chosen. One line on err for each refusal.
int RunSheet(const SheetOptions& options, std::ostream& err);

}  // namespace vedoria

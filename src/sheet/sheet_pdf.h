// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The month sheets of a year, or of one month, as a PDF file, for a program without a window:
// the call starts Qt's offscreen platform for its own length when no Qt application is running
// (QT_QPA_PLATFORM chooses another platform where it is set). The text stays text in the file,
// with its fonts embedded. No Qt type appears here.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "almanac/almanac.h"
#include "almanac/names.h"
#include "almanac/zone.h"
#include "sheet/month_sheet.h"

namespace vedoria {

// A3 is the wall's size: the sheet is laid out by shares of its page, so that on A3 every text and
// square is √2 times its A4 size.
enum class Paper { A4, Letter, A3 };

// "a4", "letter", "a3": the paper as the terminal and the settings write it.
std::string_view PaperKey(Paper paper);
std::optional<Paper> PaperOfKey(std::string_view key);

struct PageChoice {
  Paper paper = Paper::A4;
  bool landscape = true;
};

// Writes the sheets one a page, after the year at a glance where `cover` asks for it, into a temporary file beside `file` that replaces it only when the
// PDF is complete, so that a failed or killed write leaves an old file as it was. Refuses a path
// that names something other than a regular file (a device, a pipe, a folder). Nothing when
// written; otherwise why not.
std::optional<std::string> WriteSheetsPdf(const std::vector<MonthSheet>& sheets, const std::filesystem::path& file,
                                          const PageChoice& page = {}, bool cover = false);

}  // namespace vedoria

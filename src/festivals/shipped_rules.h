// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts of data/festivals.txt, data/festival-names.txt and data/note-festivals.txt, built into the
// program.

#include <string_view>

namespace vedoria {

extern const std::string_view kShippedFestivalRules;
extern const std::string_view kShippedFestivalNames;
extern const std::string_view kShippedNoteFestivals;

}  // namespace vedoria

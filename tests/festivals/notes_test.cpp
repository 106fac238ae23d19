// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped notes of auspicious days against the festival rows that find the same days.
#include "festivals/notes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "festivals/rules.h"

namespace vedoria {
namespace {

// Every note of the shipped location file stands for a festival the rules know, so that no view
// shows a festival twice; a user's own note stands for none.
TEST(NoteFestivalsTest, EveryShippedNoteNamesARowOfTheRules) {
  std::ifstream file(VEDORIA_SOURCE_DIR "/data/Location.ini", std::ios::binary);
  ASSERT_TRUE(file);
  bool notes = false;
  int count = 0;
  for (std::string line; std::getline(file, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.starts_with('[')) {
      notes = line == "[AUSPICIOUS DAYS]";
      continue;
    }
    const std::size_t equals = line.find('=');
    if (!notes || equals == std::string::npos) continue;
    const std::string note = line.substr(equals + 1);
    const std::optional<std::string> key = FestivalKeyOfNote(note);
    ASSERT_TRUE(key) << note;
    EXPECT_TRUE(std::ranges::any_of(ShippedFestivalRules(), [&](const FestivalRule& rule) { return rule.key == *key; }))
        << note << " -> " << *key;
    ++count;
  }
  EXPECT_GT(count, 0) << "the shipped file's notes were not found";
  EXPECT_EQ(FestivalKeyOfNote("  लक्ष्मीपूजन "), "lakshmi-puja");
  EXPECT_FALSE(FestivalKeyOfNote("आजोबांचा वाढदिवस"));  // a family's own day
}

}  // namespace
}  // namespace vedoria

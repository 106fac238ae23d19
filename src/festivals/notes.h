// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The notes of auspicious days that a location file keeps, against the festival rows: a note that
// names a festival the rules find is that festival, shown once by the festival engine; any other
// note is the user's own, shown on its day as a note.

#include <optional>
#include <string>
#include <string_view>

namespace vedoria {

// The key of the festival row that a shipped note stands for (data/note-festivals.txt), compared
// without the blanks around the note; nothing for a note of the user's own.
std::optional<std::string> FestivalKeyOfNote(std::string_view note);

}  // namespace vedoria

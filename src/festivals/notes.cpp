// SPDX-License-Identifier: GPL-3.0-or-later
#include "festivals/notes.h"

#include <map>

#include "calendar/text.h"
#include "festivals/shipped_rules.h"

namespace vedoria {
namespace {

// The table's rows: "note | key", with "#" comments and blank lines.
std::map<std::string, std::string, std::less<>> NoteFestivals() {
  std::map<std::string, std::string, std::less<>> table;
  std::string_view rest = kShippedNoteFestivals;
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    const std::string_view line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    const std::size_t bar = line.find('|');
    if (line.starts_with('#') || bar == std::string_view::npos) continue;
    table.emplace(std::string(Trimmed(line.substr(0, bar))), std::string(Trimmed(line.substr(bar + 1))));
  }
  return table;
}

}  // namespace

std::optional<std::string> FestivalKeyOfNote(std::string_view note) {
  static const std::map<std::string, std::string, std::less<>> table = NoteFestivals();
  const auto found = table.find(Trimmed(note));
  if (found == table.end()) return std::nullopt;
  return found->second;
}

}  // namespace vedoria

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// vedoria-cli places: the gazetteer's places whose names begin with a text, and the first of them
// added to the location file.

#include <cstddef>
#include <filesystem>
#include <iosfwd>
#include <string>

namespace vedoria {

struct PlacesOptions {
  std::string query;
  bool json = false;  // one JSON array of the places
  bool add = false;   // append the first place to the location file as a line with its zone
  std::size_t limit = 10;
  std::filesystem::path ini;  // the location file, for --add
};

// Lists the places, most populous first: name, state, country, latitude, longitude, zone and
// population. With add, appends the first through the same append as the add dialog and says
// under which key; a line the file already holds is not added twice. Exit code 0; 2 when nothing
// matches (the closest names on err) or the file cannot be used; 1 when the append fails or the
// gazetteer's library cannot be loaded.
int RunPlaces(const PlacesOptions& options, std::ostream& out, std::ostream& err);

}  // namespace vedoria

#pragma once
// Where the location file lives.

#include <filesystem>

namespace vedoria {

// The program's own folder when a Location.ini is there and the folder is writable (a portable
// copy); otherwise $XDG_CONFIG_HOME/vedoria/Location.ini (default ~/.config/vedoria/), created on
// first use as a byte-for-byte copy of the shipped default found beside the program or in
// ../share/vedoria/ from it.
std::filesystem::path LocationFilePath(const std::filesystem::path& programDir);

}  // namespace vedoria

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the location file lives.

#include <filesystem>
#include <functional>
#include <string>

namespace vedoria {

// The program's own folder when a Location.ini is there and the folder is writable (a portable
// copy); otherwise $XDG_CONFIG_HOME/vedoria/Location.ini (default ~/.config/vedoria/), created on
// first use as a byte-for-byte copy of the shipped default found beside the program or in
// ../share/vedoria/ from it.
std::filesystem::path LocationFilePath(const std::filesystem::path& programDir);

// What the rule above asks of the system, so that a test can stand in for it.
struct LocationPathSystem {
  std::string configHome;  // $XDG_CONFIG_HOME, "" when unset
  std::string home;        // $HOME, "" when unset
  std::function<bool(const std::filesystem::path& folder)> folderWritable;
};

// The rule of LocationFilePath on a given system. A relative $XDG_CONFIG_HOME is ignored, as the
// XDG base-directory rules say; with no usable home either, the file beside the program is used.
std::filesystem::path LocationFilePath(const std::filesystem::path& programDir,
                                       const LocationPathSystem& system);

}  // namespace vedoria

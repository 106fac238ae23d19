// SPDX-License-Identifier: GPL-3.0-or-later
#include "location/location_path.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <system_error>

#include "location/file_io.h"

namespace vedoria {
namespace {

constexpr const char* kFileName = "Location.ini";

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}

bool IsRegularFile(const std::filesystem::path& file) {
  std::error_code error;
  return std::filesystem::is_regular_file(file, error);
}

// The per-user folder of the program's settings; empty when there is no usable home.
std::filesystem::path UserFolder(const LocationPathSystem& system) {
  const std::filesystem::path configHome(system.configHome);
  if (configHome.is_absolute()) return configHome / "vedoria";
  const std::filesystem::path home(system.home);
  if (home.is_absolute()) return home / ".config" / "vedoria";
  return {};
}

// The location file the program ships with: beside it in a build or portable folder, in the
// shared data folder once installed.
std::filesystem::path ShippedFile(const std::filesystem::path& programDir) {
  const std::array<std::filesystem::path, 2> places{
      programDir / kFileName,
      programDir / ".." / "share" / "vedoria" / kFileName,
  };
  for (const std::filesystem::path& place : places) {
    if (IsRegularFile(place)) return place;
  }
  return {};
}

// Puts a copy of the shipped file in place of a missing per-user file. The copy is complete before
// it appears under its name, and a file that appeared meanwhile (another instance) is kept.
void CreateUserFile(const std::filesystem::path& userFile, const std::filesystem::path& shipped) {
  const FileBytes content = ReadFileBytes(shipped);
  if (content.state != FileBytes::State::Read) return;
  std::error_code error;
  std::filesystem::create_directories(userFile.parent_path(), error);
  const TemporaryFile copy =
      WriteTemporaryFile(userFile.parent_path(), kFileName, content.bytes, std::nullopt);
  if (copy.path.empty()) return;
  ::link(copy.path.c_str(), userFile.c_str());  // never replaces an existing file
  ::unlink(copy.path.c_str());
}

// The environment and access(2) of this process.
LocationPathSystem CurrentLocationPathSystem() {
  return LocationPathSystem{
      Environment("XDG_CONFIG_HOME"),
      Environment("HOME"),
      [](const std::filesystem::path& folder) { return ::access(folder.c_str(), W_OK | X_OK) == 0; },
  };
}

}  // namespace

std::filesystem::path LocationFilePath(const std::filesystem::path& programDir,
                                       const LocationPathSystem& system) {
  const std::filesystem::path beside = programDir / kFileName;
  if (IsRegularFile(beside) && system.folderWritable(programDir)) return beside;
  const std::filesystem::path folder = UserFolder(system);
  if (folder.empty()) return beside;
  const std::filesystem::path userFile = folder / kFileName;
  std::error_code error;
  if (!std::filesystem::exists(std::filesystem::symlink_status(userFile, error))) {
    const std::filesystem::path shipped = ShippedFile(programDir);
    if (!shipped.empty()) CreateUserFile(userFile, shipped);
  }
  return userFile;
}

std::filesystem::path LocationFilePath(const std::filesystem::path& programDir) {
  return LocationFilePath(programDir, CurrentLocationPathSystem());
}

}  // namespace vedoria

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs a shell command from a test (the PDF tools, a program as a process of its own): its exit
// status and standard output; and a path quoted for the shell.

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

namespace vedoria {

struct Ran {
  int status;  // as pclose gives it
  std::string out;
};

inline Ran Shell(const std::string& command) {
  std::string out;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return {-1, {}};
  std::array<char, 4096> buffer{};
  for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) out.append(buffer.data(), n);
  return {::pclose(pipe), out};
}

// The path in single quotes; the tests' paths hold none.
inline std::string Quoted(const std::filesystem::path& path) {
  return std::string(1, '\'').append(path.string()).append(1, '\'');
}

}  // namespace vedoria

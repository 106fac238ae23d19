#pragma once
// Runs vedoria-cli in the test process, with its input, output and exit code in strings.

#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"

namespace vedoria {

inline constexpr const char* kPune = "Pune, Maharashtra, India       18 N 31  073 E 52  +05:30";
inline constexpr const char* kNewYork = "New York, New York, USA        40 N 43  074 W 00  -05:00";

struct CliRun {
  int code;
  std::string out, err;
};

// The arguments without the program's name.
inline CliRun RunCliWith(std::vector<std::string> args, const std::string& input = "") {
  args.insert(args.begin(), "vedoria-cli");
  std::vector<const char*> argv;
  for (const std::string& arg : args) argv.push_back(arg.c_str());
  std::istringstream in(input);
  std::ostringstream out, err;
  const int code = RunCli(static_cast<int>(argv.size()), argv.data(), in, out, err);
  return {code, out.str(), err.str()};
}

}  // namespace vedoria

// SPDX-License-Identifier: GPL-3.0-or-later
// The terminal's arguments: the input is the arguments after the program's name, one a line.
// Whatever they are, the program answers (exit 0) or refuses with exit 1 or 2 and exactly one
// line on standard error that starts with the program's name: never a crash, a second line or an
// other exit code. The harness gives its own location file; it leaves out the sheet (a program
// of its own that writes files), places --add (which writes the location file) and --ini, and
// makes every span one day long, so that each run stays short.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

#include "cli/cli.h"
#include "fuzz_check.h"

namespace {

using vedoria::fuzz::Check;

std::string g_locationFile;

constexpr std::size_t kMostArguments = 24;

std::vector<std::string> Arguments(std::string_view input) {
  std::vector<std::string> args;
  while (!input.empty() && args.size() < kMostArguments) {
    const std::size_t end = input.find('\n');
    args.emplace_back(input.substr(0, end));
    input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
  }
  return args;
}

bool StartsWith(std::string_view text, std::string_view start) { return text.substr(0, start.size()) == start; }

// The value of --from, in either of its spellings, or "".
std::string FromValue(const std::vector<std::string>& args) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--from" && i + 1 < args.size()) return args[i + 1];
    if (StartsWith(args[i], "--from=")) return args[i].substr(7);
  }
  return {};
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  char folder[] = "/tmp/vedoria-cli-fuzz-XXXXXX";
  if (mkdtemp(folder) == nullptr) std::abort();
  g_locationFile = (std::filesystem::path(folder) / "Location.ini").string();
  std::ofstream(g_locationFile, std::ios::binary)
      << "[LOCATION]\n0=\"Pune, Maharashtra, India       18 N 31  073 E 52  +05:30\"\n"
         "1=\"Tromso, Troms, Norway          69 N 39  018 E 57  +01:00\"\n"
         "[DEFAULT]\nCityDataNumber=0\n";
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> args = Arguments(std::string_view(reinterpret_cast<const char*>(data), size));
  for (const std::string& arg : args) {
    if (arg == "sheet" || arg == "--add" || StartsWith(arg, "--ini")) return 0;
  }
  // Every span one day long: --to is --from.
  const std::string from = FromValue(args);
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--to" && i + 1 < args.size()) args[i + 1] = from;
    if (StartsWith(args[i], "--to=")) args[i] = "--to=" + from;
  }
  args.insert(args.begin(), "vedoria-cli");
  args.insert(args.end(), {"--ini", g_locationFile});
  std::vector<const char*> argv;
  for (const std::string& arg : args) argv.push_back(arg.c_str());
  std::istringstream in;
  std::ostringstream out, err;
  const int code = vedoria::RunCli(static_cast<int>(argv.size()), argv.data(), in, out, err);
  Check(code == 0 || code == 1 || code == 2, "exit code 0, 1 or 2");
  const std::string said = err.str();
  if (code != 0) {
    Check(StartsWith(said, "vedoria-cli: "), "a refusal names the program");
    Check(!said.empty() && said.back() == '\n' && said.find('\n') == said.size() - 1, "a refusal is one line");
  }
  return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/sheet.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <ostream>
#include <string>
#include <system_error>
#include <vector>

#include "cli/options.h"
#include "day/day.h"
#include "festivals/region.h"

extern char** environ;

namespace vedoria {
namespace {

constexpr const char* kSheetProgramName = "vedoria-sheet";

// A double as the shortest text that reads back to the same value, in every locale.
std::string ExactText(double value) {
  std::array<char, 32> text{};
  const auto end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
  return std::string(text.data(), end);
}

// The sheet program beside the running one (the build folder, a portable copy), else where the
// installed layout puts it: ../libexec/vedoria from the programs' folder.
std::filesystem::path FoundSheetProgram() {
  std::error_code error;
  const std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
  const std::filesystem::path beside = folder / kSheetProgramName;
  if (std::filesystem::exists(beside, error)) return beside;
  return folder / ".." / "libexec" / "vedoria" / kSheetProgramName;
}

// Everything read from the descriptor until its end.
std::string AllOf(int descriptor) {
  std::string text;
  std::array<char, 4096> buffer{};
  for (;;) {
    const ssize_t n = ::read(descriptor, buffer.data(), buffer.size());
    if (n > 0) {
      text.append(buffer.data(), static_cast<std::size_t>(n));
    } else if (n == 0 || errno != EINTR) {
      return text;
    }
  }
}

// Runs the program with the arguments, its standard input empty and its standard error read into
// `said`. Its exit status, or nothing with `said` telling why it could not run or did not exit.
std::optional<int> Ran(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                       std::string& said) {
  std::vector<char*> argv;
  std::string name = program.string();
  argv.push_back(name.data());
  std::vector<std::string> copies = arguments;
  for (std::string& argument : copies) argv.push_back(argument.data());
  argv.push_back(nullptr);
  std::array<int, 2> pipe{};
  if (::pipe2(pipe.data(), O_CLOEXEC) != 0) {
    said = std::strerror(errno);
    return std::nullopt;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, pipe[1], STDERR_FILENO);
  pid_t child = 0;
  const int failure = ::posix_spawn(&child, name.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipe[1]);
  if (failure != 0) {
    ::close(pipe[0]);
    said = name + " could not be run: " + std::strerror(failure);
    return std::nullopt;
  }
  said = AllOf(pipe[0]);
  ::close(pipe[0]);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) {
      said = name + ": " + std::strerror(errno);
      return std::nullopt;
    }
  }
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  said = name + " ended by signal " + std::to_string(WTERMSIG(status));
  return std::nullopt;
}

}  // namespace

int RunSheet(const SheetOptions& options, std::ostream& err) {
  if (options.cover && options.month) {
    err << "vedoria-cli: --cover puts the year at a glance before a whole year's sheets: leave out --month\n";
    return kExitBadArgument;
  }
  // The sheet program reckons the days by the day step and says its refusal.
  const std::optional<DayAsk> ask = ChosenAsk(options.place, err, LanguageOfCode(options.language).value_or(Language::Marathi));
  if (!ask) return kExitBadArgument;
  const AlmanacPlace& place = ask->place;
  const RegionChoice region = RegionOf(*ask);
  const std::vector<std::string> arguments{
      "--year",     std::to_string(options.year),       "--month",     std::to_string(options.month.value_or(0)),
      "--name",     place.name,                         "--latitude",  ExactText(place.point.latitude),
      "--longitude", ExactText(place.point.longitude),  "--height",    ExactText(place.point.height),
      "--zone",     ExactText(place.zoneHours),         "--tz",        ask->zone.name.value_or(""),
      "--dst",      ask->zone.daylightSaving ? "1" : "0",
      "--lang",     options.language,                   "--digits",    options.latinDigits ? "latin" : "devanagari",
      "--tradition", std::string(TraditionKey(ask->tradition)),
      "--region",   std::string(RegionKey(region.region)), "--region-reason", region.reason,
      "--only",     FestivalCategoriesList(ask->categories),
      "--ini",      options.place.ini.string(),
      "--paper",    options.paper,                      "--cover",     options.cover ? "1" : "0",
      "--output",   options.output.string()};
  std::string said;
  const std::filesystem::path program = options.program.empty() ? FoundSheetProgram() : options.program;
  const std::optional<int> status = Ran(program, arguments, said);
  if (!status) {
    err << "vedoria-cli: the month sheets were not written: " << said << "\n";
    return kExitRefused;
  }
  // The program's lines say why it wrote no file; they are the terminal program's to say.
  for (std::size_t start = 0; start < said.size();) {
    std::size_t end = said.find('\n', start);
    if (end == std::string::npos) end = said.size();
    err << "vedoria-cli: " << std::string_view(said).substr(start, end - start) << "\n";
    start = end + 1;
  }
  if (*status == kExitAnswered) return kExitAnswered;
  if (said.empty()) err << "vedoria-cli: the month sheets were not written: " << program.string() << " ended with " << *status << "\n";
  return kExitRefused;
}

}  // namespace vedoria

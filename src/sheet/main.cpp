// SPDX-License-Identifier: GPL-3.0-or-later
// vedoria-sheet: the month sheets of a year, or of one month, at a place as a PDF file. The
// terminal program runs it for `vedoria-cli sheet` once it has chosen the place, so that only this
// small program loads Qt. Its arguments come from that program, every one given:
//   --year Y --month M (0: the whole year) --name TEXT --latitude DEG --longitude DEG --height M
//   --zone HOURS --tz NAME (an IANA zone, "" for the fixed zone) --dst 0|1 --lang mr|hi|en --digits devanagari|latin --tradition smarta|vaishnava
//   --region KEY --region-reason TEXT (the festivals' region and why it is the one) --only CATEGORIES
//   --paper a4|letter|a3 --cover 0|1 (the year at a glance first)
//   --ini FILE (the location file whose notes of the user's own the squares show; "" for none) --output FILE
// It prints nothing when the file is written (exit 0); otherwise one line on standard error
// saying why, without the program's name (exit 1), or for arguments not of that form (exit 2).

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "almanac/almanac.h"
#include "almanac/names.h"
#include "almanac/zone.h"
#include "day/day.h"
#include "festivals/festivals.h"
#include "festivals/region.h"
#include "sheet/month_sheet.h"
#include "sheet/sheet_pdf.h"

namespace {

constexpr std::string_view kKeys[] = {"--year",   "--month", "--name",   "--latitude",  "--longitude", "--height",
                                      "--zone",   "--tz",    "--dst",   "--lang",   "--digits",    "--tradition", "--region",
                                      "--region-reason", "--only", "--paper", "--cover", "--ini", "--output"};

// The number of the whole text, read the same in every locale; nothing for any other text.
template <typename Number>
std::optional<Number> NumberOf(const std::string& text) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Each key with its value, or nothing when a key is unknown, doubled, missing or without a value.
std::optional<std::map<std::string, std::string, std::less<>>> ArgumentsOf(int argc, char** argv) {
  std::map<std::string, std::string, std::less<>> values;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string_view key = argv[i];
    if (std::find(std::begin(kKeys), std::end(kKeys), key) == std::end(kKeys)) return std::nullopt;
    if (!values.emplace(key, argv[i + 1]).second) return std::nullopt;
  }
  if (argc % 2 != 1 || values.size() != std::size(kKeys)) return std::nullopt;
  return values;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace vedoria;
  const auto arguments = ArgumentsOf(argc, argv);
  if (!arguments) {
    std::cerr << "the sheet program takes every one of --year --month --name --latitude --longitude --height "
                 "--zone --tz --dst --lang --digits --tradition --region --region-reason --only --paper --cover --ini --output, "
                 "each once with its value\n";
    return 2;
  }
  const auto& value = *arguments;
  const auto year = NumberOf<int>(value.at("--year"));
  const auto month = NumberOf<int>(value.at("--month"));
  const auto latitude = NumberOf<double>(value.at("--latitude"));
  const auto longitude = NumberOf<double>(value.at("--longitude"));
  const auto height = NumberOf<double>(value.at("--height"));
  const auto zoneHours = NumberOf<double>(value.at("--zone"));
  const auto dst = NumberOf<int>(value.at("--dst"));
  const std::optional<Tradition> tradition = TraditionOfKey(value.at("--tradition"));
  const std::optional<Language> language = LanguageOfCode(value.at("--lang"));
  const std::string& digits = value.at("--digits");
  const std::optional<Region> region = RegionOfKey(value.at("--region"));
  const std::optional<FestivalCategorySet> categories = FestivalCategoriesOfList(value.at("--only"));
  const std::optional<Paper> paper = PaperOfKey(value.at("--paper"));
  const auto cover = NumberOf<int>(value.at("--cover"));
  if (!year || !month || *month < 0 || *month > 12 || !latitude || !longitude || !height || !zoneHours || !dst ||
      *dst < 0 || *dst > 1 || !paper || !cover || *cover < 0 || *cover > 1 || !tradition || !region || !categories || !language || (digits != "devanagari" && digits != "latin")) {
    std::cerr << "the sheet program's arguments are not of their form\n";
    return 2;
  }
  const DayAsk ask{{value.at("--name"), {*latitude, *longitude, *height}, *zoneHours},
                   {value.at("--tz").empty() ? std::nullopt : std::optional<std::string>(value.at("--tz")), *dst == 1},
                   *tradition,
                   RegionChoice{*region, value.at("--region-reason")},
                   *categories,
                   value.at("--ini").empty() ? std::vector<UserNote>() : UserNotesOfFile(value.at("--ini"))};
  const Reckoned<Zone> zone = ZoneOf(ask);
  if (zone.refusal) {
    std::cerr << RefusalText(*zone.refusal) << "\n";
    return 2;
  }
  std::vector<MonthSheet> sheets;
  for (int m = *month == 0 ? 1 : *month; m <= (*month == 0 ? 12 : *month); ++m) {
    // The day step's refusal, in its one wording.
    const Reckoned<std::vector<AlmanacDay>> days = ReckonMonth(*year, m, ask);
    if (days.refusal) {
      std::cerr << RefusalText(*days.refusal) << "\n";
      return 1;
    }
    sheets.push_back(MonthSheetOf(*days.value, *zone.value, *language, MonthSystem::Amanta,
                                  digits == "latin" ? Digits::Latin : Digits::Native));
  }
  const std::filesystem::path output = value.at("--output");
  if (const auto failure = WriteSheetsPdf(sheets, output, {*paper, true}, *cover == 1)) {
    std::cerr << output.string() << ": " << *failure << "\n";
    return 1;
  }
  return 0;
}

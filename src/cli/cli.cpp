// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cli.h"

#include <CLI/CLI.hpp>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "cli/almanac_mode.h"
#include "cli/almanac_range.h"
#include "cli/muhurta.h"
#include "cli/batch.h"
#include "cli/day.h"
#include "cli/ics.h"
#include "cli/places_mode.h"
#include "cli/output_failed.h"
#include "cli/range.h"
#include "cli/sheet.h"
#include "festivals/region.h"
#include "location/location_file.h"
#include "location/location_path.h"
#include "vedoria/version.h"

namespace vedoria {
namespace {

// The folder that holds the running program.
std::filesystem::path ProgramFolder() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::current_path(error) : program.parent_path();
}

// The keys of the regions, in the order of their table.
std::vector<std::string> RegionKeys() {
  std::vector<std::string> keys;
  for (int i = 0; i < kRegionCount; ++i) keys.emplace_back(RegionKey(static_cast<Region>(i)));
  return keys;
}

CivilDate Today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_year + 1900.0, local.tm_mon + 1, local.tm_mday};
}

// The mode the arguments ask for, run; its exit code.
int RunMode(int argc, const char* const* argv, std::istream& in, std::ostream& out, std::ostream& err) {
  CLI::App app{"Vedoria Calendar: the Hindu almanac (panchang) of a day at a place", "vedoria-cli"};
  app.set_version_flag("--version", std::string("vedoria-cli ") + kVersion);
  DayOptions day;
  std::string ini;
  app.add_option("--date", day.date, "the date, YYYY-MM-DD (default: today)");
  app.add_option("--location", day.location,
                 "the first location of the sorted list whose line contains TEXT, ignoring case "
                 "(default: the stored default location)")
      ->type_name("TEXT");
  app.add_flag("--dst", day.daylightSaving, "daylight saving time is in force");
  app.add_option("--ini", ini, "the location file (default: the program's own)")->type_name("PATH");
  app.add_flag("--json", day.json, "print the day as one JSON object with the fields of a range row");
  std::optional<std::string> zoneName;
  app.add_option("--tz", zoneName,
                 "the almanac's local times in this zone of the system's time-zone database, each day at "
                 "its own offset (almanac, range --view almanac, ics)")
      ->type_name("AREA/CITY");
  std::optional<std::string> tradition;
  app.add_option("--tradition", tradition,
                 "whose rules give the festival days: smarta (as Maharashtra's almanacs, the default) or "
                 "vaishnava (almanac, range --view almanac, ics, sheet)")
      ->check(CLI::IsMember({"smarta", "vaishnava"}));
  std::optional<std::string> language;
  app.add_option("--lang", language,
                 "the language of the almanac's texts: mr (Marathi, the default), hi (Hindi) or en (English, "
                 "the names in IAST) (almanac, range --view almanac, ics, sheet)")
      ->check(CLI::IsMember({"mr", "hi", "en"}));
  std::optional<std::string> digits;
  app.add_option("--digits", digits,
                 "the digits of the Marathi and Hindi texts: devanagari (०-९, the default) or latin (0-9) "
                 "(almanac, sheet; JSON and CSV always have 0-9)")
      ->check(CLI::IsMember({"devanagari", "latin"}));
  std::optional<std::string> region;
  app.add_option("--region", region,
                 "whose festivals and regional rules: maharashtra, gujarat, north, bengal, odisha, tamil, kerala, "
                 "karnataka or andhra (default: the region of the place's state; the North's outside India) "
                 "(almanac, range --view almanac, ics, sheet)")
      ->check(CLI::IsMember(RegionKeys()));
  CLI::App* batch = app.add_subcommand(
      "batch", "answer JSON Lines requests on standard input, one JSON line each");
  batch->fallthrough();  // --ini may stand after the subcommand
  SpanOptions span;
  std::string format = "csv";
  CLI::App* range = app.add_subcommand("range", "the panchang of every day from --from to --to, one row a day");
  CLI::App* ics = app.add_subcommand(
      "ics", "an iCalendar file from --from to --to: the notes and festivals as whole days, and the almanac's "
             "ekadashi, purnima and amavasya tithis and sankrantis at their instants");
  for (CLI::App* command : {range, ics}) {
    command->add_option("--from", span.from, "the first day, YYYY-MM-DD")->required();
    command->add_option("--to", span.to, "the last day, YYYY-MM-DD")->required();
    command->fallthrough();  // --location, --dst and --ini may stand after the subcommand
  }
  range->add_option("--format", format, "csv (RFC 4180, with a header row) or jsonl (JSON Lines)")
      ->check(CLI::IsMember({"csv", "jsonl"}));
  std::optional<std::string> view;
  AlmanacSpanOptions almanacSpan;
  range->add_option("--view", view, "almanac: the day from sunrise to sunrise on the true sky, one row a day")
      ->check(CLI::IsMember({"almanac"}));
  std::string rangeScript, dayScript, sheetScript;
  CLI::Option* script = range->add_option("--script", rangeScript, "the names of the almanac's CSV: devanagari (--lang mr) or latin (--lang en)")
      ->check(CLI::IsMember({"devanagari", "latin"}));
  CLI::Option* months = range->add_option("--months", almanacSpan.months,
                         "the month system whose adhik month the almanac's CSV marks: amanta or purnimanta")
      ->check(CLI::IsMember({"amanta", "purnimanta"}));
  std::string dayMonths = "amanta";
  CLI::App* almanac = app.add_subcommand(
      "almanac", "the day from sunrise to sunrise on the true sky: every anga with its start and end, the months, "
                 "the muhurtas");
  CLI::Option* almanacScript = almanac->add_option("--script", dayScript, "the script of the names: devanagari (--lang mr) or latin (--lang en)")
      ->check(CLI::IsMember({"devanagari", "latin"}));
  almanac->add_option("--months", dayMonths, "the lunar months: amanta (new moon to new moon) or purnimanta")
      ->check(CLI::IsMember({"amanta", "purnimanta"}));
  std::optional<std::string> birthNakshatra, birthRashi;
  almanac->add_option("--birth-nakshatra", birthNakshatra,
                      "the person's birth nakshatra, 1..27 or its name: the day's tarabala");
  almanac->add_option("--birth-rashi", birthRashi, "the person's birth (moon) rashi, 1..12 or its name: the day's chandrabala");
  bool hora = false;
  almanac->add_flag("--hora", hora, "list the day's 24 horas too");
  almanac->fallthrough();  // --date, --location, --dst, --ini and --json may stand after the subcommand
  MuhurtaOptions muhurtaOptions;
  std::string muhurtaScript;
  std::optional<std::string> choghadiya;
  CLI::App* muhurta = app.add_subcommand(
      "muhurta", "the windows from --from to --to in which every condition given holds, in order, with the day's "
                 "tithi, nakshatra, weekday and choghadiya (--json: one JSON array)");
  muhurta->add_option("--from", muhurtaOptions.from, "the first day, YYYY-MM-DD")->required();
  muhurta->add_option("--to", muhurtaOptions.to, "the last day, YYYY-MM-DD (ten years at most)")->required();
  muhurta->add_option("--tithi", muhurtaOptions.tithis,
                      "tithis, comma-separated: 1..30 (15 purnima, 30 amavasya) or names (both pakshas)")
      ->delimiter(',');
  muhurta->add_option("--nakshatra", muhurtaOptions.nakshatras, "nakshatras, comma-separated: 1..27 or names")
      ->delimiter(',');
  muhurta->add_option("--vara", muhurtaOptions.varas, "weekdays, comma-separated: sunday .. saturday, or 0..6")
      ->delimiter(',');
  muhurta->add_option("--yoga-not", muhurtaOptions.yogasNot, "yogas to avoid, comma-separated: 1..27 or names")
      ->delimiter(',');
  muhurta->add_option("--choghadiya", choghadiya, "good: only within Amrit, Shubh and Labh")
      ->check(CLI::IsMember({"good"}));
  muhurta->add_flag("--no-bhadra", muhurtaOptions.noBhadra, "outside every bhadra");
  muhurta->add_flag("--no-rahu", muhurtaOptions.noRahu, "outside Rahu kalam");
  muhurta->add_flag("--no-panchaka", muhurtaOptions.noPanchaka, "outside panchaka");
  muhurta->add_option("--birth-nakshatra", muhurtaOptions.birthNakshatra,
                      "the person's birth nakshatra, 1..27 or its name: only where the tarabala is good");
  CLI::Option* muhurtaScriptOption =
      muhurta->add_option("--script", muhurtaScript, "the script of the names: devanagari (--lang mr) or latin (--lang en)")
          ->check(CLI::IsMember({"devanagari", "latin"}));
  muhurta->fallthrough();  // --location, --dst, --tz, --lang, --digits, --ini and --json may stand after the subcommand
  SheetOptions sheet;
  CLI::App* sheetCommand = app.add_subcommand("sheet", "the month sheets of a year (twelve pages) or of one month as a PDF");
  // A year or month is written in decimal digits alone: the number parser would also take " 2024"
  // or the hexadecimal 0x7e8.
  const CLI::Validator decimal(
      [](const std::string& text) {
        return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; })
                   ? std::string()
                   : "must be written in decimal digits, not \"" + ShownValue(text) + "\"";
      },
      "");
  sheetCommand->add_option("--year", sheet.year, "the year, YYYY")->required()->check(decimal);
  sheetCommand->add_option("--month", sheet.month, "one month, 1..12 (default: the whole year)")
      ->check(decimal)
      ->check(CLI::Range(1, 12));
  CLI::Option* sheetScriptOption = sheetCommand->add_option("--script", sheetScript, "the panchang texts in devanagari (--lang mr) or latin (--lang en) script")
      ->check(CLI::IsMember({"devanagari", "latin"}));
  sheetCommand->add_option("-o,--output", sheet.output, "the PDF file to write")
      ->required()
      ->type_name("FILE.pdf")
      ->check(CLI::Validator([](const std::string& name) { return name.empty() ? "the file name is empty" : ""; },
                             ""));
  sheetCommand->fallthrough();  // --location, --dst and --ini may stand after the subcommand
  PlacesOptions places;
  CLI::App* placesCommand = app.add_subcommand(
      "places", "the gazetteer's places whose names begin with QUERY (ignoring case and accents), most populous "
                "first: name, state, country, latitude, longitude, zone, population");
  placesCommand->add_option("query", places.query, "the start of the place's name")->required()->type_name("QUERY");
  placesCommand->add_flag("--add", places.add, "append the first place to the location file, with its time zone");
  placesCommand->add_option("--limit", places.limit, "at most this many places (default 10)")
      ->check(CLI::PositiveNumber);
  placesCommand->fallthrough();  // --json and --ini may stand after the subcommand
  app.require_subcommand(0, 1);
  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& e) {
    return app.exit(e, out, err);
  } catch (const CLI::ParseError& e) {
    // The parser's message quotes what was typed: kept to one line of a readable length.
    err << "vedoria-cli: " << ShownValue(e.what(), 4 * kShownCharacters) << " (see vedoria-cli --help)\n";
    return kExitBadArgument;
  }

  auto programIni = [&] { return ini.empty() ? LocationFilePath(ProgramFolder()) : std::filesystem::path(ini); };
  const bool almanacView = range->parsed() && view;
  if (zoneName && !almanac->parsed() && !almanacView && !ics->parsed() && !muhurta->parsed()) {
    err << "vedoria-cli: --tz is for the almanac's times: almanac, range --view almanac, ics and muhurta\n";
    return 2;
  }
  for (const auto& [given, name] : {std::pair{tradition.has_value(), "--tradition"}, std::pair{region.has_value(), "--region"}}) {
    if (given && !almanacView && !ics->parsed() && !almanac->parsed() && !sheetCommand->parsed()) {
      err << "vedoria-cli: " << name << " is for the festivals: almanac, range --view almanac, ics and sheet\n";
      return kExitBadArgument;
    }
  }
  if (day.json && (range->parsed() || ics->parsed() || sheetCommand->parsed() || batch->parsed())) {
    err << "vedoria-cli: --json is for the day, almanac, muhurta and places (range writes JSON Lines with --format "
           "jsonl)\n";
    return kExitBadArgument;
  }
  if ((script->count() > 0 || months->count() > 0) && !almanacView) {
    err << "vedoria-cli: --script and --months are for range --view almanac\n";
    return 2;
  }
  if (language && !almanacView && !ics->parsed() && !almanac->parsed() && !sheetCommand->parsed() && !muhurta->parsed()) {
    err << "vedoria-cli: --lang is for the almanac's texts: almanac, range --view almanac, ics, sheet and muhurta\n";
    return kExitBadArgument;
  }
  if (digits && !almanac->parsed() && !sheetCommand->parsed() && !muhurta->parsed()) {
    err << "vedoria-cli: --digits is for the texts people read: almanac, sheet and muhurta\n";
    return kExitBadArgument;
  }
  // --script is the older word for two of the languages: devanagari Marathi, latin English.
  const std::string scriptGiven = script->count() > 0 ? rangeScript
                                  : almanacScript->count() > 0 ? dayScript
                                  : sheetScriptOption->count() > 0 ? sheetScript
                                  : muhurtaScriptOption->count() > 0 ? muhurtaScript : std::string();
  if (language && !scriptGiven.empty()) {
    err << "vedoria-cli: give --lang or --script, not both\n";
    return kExitBadArgument;
  }
  const std::string languageCode = language ? *language : scriptGiven == "latin" ? "en" : "mr";
  const bool latinDigits = digits == "latin";
  if (batch->parsed()) {
    RunBatch(in, out, programIni);
    return 0;
  }
  day.ini = programIni();
  if (placesCommand->parsed()) {
    places.json = day.json;
    places.ini = day.ini;
    return RunPlaces(places, out, err);
  }
  // Every other mode answers for a place of the file; without one it would answer for 0 N 0 E.
  if (const LocationFileCheck check = CheckLocationFile(day.ini); check.state != LocationFileState::Usable) {
    err << "vedoria-cli: " << check.reason << "\n";
    return 2;
  }
  if (almanac->parsed()) {
    const AlmanacOptions options{day.date,
                                 day.location,
                                 day.daylightSaving,
                                 zoneName,
                                 day.ini,
                                 languageCode,
                                 latinDigits,
                                 dayMonths == "purnimanta",
                                 day.json,
                                 tradition == "vaishnava",
                                 region,
                                 birthNakshatra,
                                 birthRashi,
                                 hora};
    return RunAlmanac(options, Today(), out, err);
  }
  if (muhurta->parsed()) {
    muhurtaOptions.location = day.location;
    muhurtaOptions.daylightSaving = day.daylightSaving;
    muhurtaOptions.zoneName = zoneName;
    muhurtaOptions.ini = day.ini;
    muhurtaOptions.json = day.json;
    muhurtaOptions.language = languageCode;
    muhurtaOptions.latinDigits = latinDigits;
    muhurtaOptions.goodChoghadiya = choghadiya.has_value();
    return RunMuhurta(muhurtaOptions, out, err);
  }
  if (sheetCommand->parsed()) {
    sheet.location = day.location;
    sheet.daylightSaving = day.daylightSaving;
    sheet.ini = day.ini;
    sheet.tradition = tradition.value_or("smarta");
    sheet.language = languageCode;
    sheet.latinDigits = latinDigits;
    sheet.region = region;
    return RunSheet(sheet, err);
  }
  if (range->parsed() || ics->parsed()) {
    span.location = day.location;
    span.daylightSaving = day.daylightSaving;
    span.ini = day.ini;
    // Progress only where a person watches: the process's own standard error on a terminal.
    span.progress = &err == &std::cerr && isatty(STDERR_FILENO) == 1;
    span.zoneName = zoneName;
    span.tradition = tradition.value_or("smarta");
    span.language = languageCode;
    span.region = region;
    if (almanacView) {
      almanacSpan.from = span.from;
      almanacSpan.to = span.to;
      almanacSpan.location = span.location;
      almanacSpan.daylightSaving = span.daylightSaving;
      almanacSpan.zoneName = zoneName;
      almanacSpan.ini = span.ini;
      almanacSpan.progress = span.progress;
      almanacSpan.tradition = span.tradition;
      almanacSpan.language = languageCode;
      almanacSpan.region = region;
      return RunAlmanacRange(almanacSpan, format == "jsonl" ? AlmanacRangeFormat::JsonLines : AlmanacRangeFormat::Csv,
                             out, err);
    }
    if (range->parsed()) return RunRange(span, format == "jsonl" ? RangeFormat::JsonLines : RangeFormat::Csv, out, err);
    const std::optional<std::time_t> stamp = StampTime(std::getenv("SOURCE_DATE_EPOCH"), std::time(nullptr));
    if (!stamp) {
      err << "vedoria-cli: SOURCE_DATE_EPOCH must be whole seconds since 1970, up to the end of 9999\n";
      return 2;
    }
    return RunIcs(span, *stamp, out, err);
  }
  return RunDay(day, Today(), out, err);
}

}  // namespace

int RunCli(int argc, const char* const* argv, std::istream& in, std::ostream& out, std::ostream& err) {
  const int code = RunMode(argc, argv, in, out, err);
  // An answer nobody could be given is no answer: whatever the mode, a write that failed (the
  // output full or closed, its pipe gone) is a refusal with one line, not a silent success.
  return code == kExitAnswered ? WrittenExitCode(out, err) : code;
}

}  // namespace vedoria

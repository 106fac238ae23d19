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

#include "calendar/text.h"
#include "cli/almanac_mode.h"
#include "cli/almanac_range.h"
#include "cli/batch.h"
#include "cli/day.h"
#include "cli/festivals_mode.h"
#include "cli/ics.h"
#include "cli/muhurta.h"
#include "cli/options.h"
#include "cli/output_failed.h"
#include "cli/places_mode.h"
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
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

// The streams of a run.
struct Streams {
  std::istream& in;
  std::ostream& out;
  std::ostream& err;
};

// The options of the program itself, before or after a command's name: the one day's, the place's
// and the almanac's.
struct ProgramOptions {
  std::optional<std::string> date;
  PlaceOptions place;  // the file's path is set once the line has been read
  std::string ini;
  std::optional<std::string> tradition;
  std::optional<std::string> language;  // mr, hi or en
  std::optional<std::string> digits;    // devanagari or latin
  bool json = false;
  // What the commands read once the options are checked (LanguageChosen).
  std::string languageCode = "mr";
  bool latinDigits = false;

  // The location file of --ini, else the program's own.
  std::filesystem::path Ini() const { return ini.empty() ? LocationFilePath(ProgramFolder()) : std::filesystem::path(ini); }
};

void AddProgramOptions(CLI::App& app, ProgramOptions& options) {
  app.add_option("--date", options.date, "the date, YYYY-MM-DD (default: today)");
  app.add_option("--location", options.place.location,
                 "the first location of the sorted list whose line contains TEXT, ignoring case "
                 "(default: the stored default location)")
      ->type_name("TEXT");
  app.add_flag("--dst", options.place.daylightSaving, "daylight saving time is in force");
  app.add_option("--ini", options.ini, "the location file (default: the program's own)")->type_name("PATH");
  app.add_flag("--json", options.json, "print the day as one JSON object with the fields of a range row");
  app.add_option("--tz", options.place.zoneName,
                 "the almanac's local times in this zone of the system's time-zone database, each day at "
                 "its own offset (default: the place's own zone, else its fixed offset) (almanac, range "
                 "--view almanac, ics, sheet, muhurta)")
      ->type_name("AREA/CITY");
  app.add_option("--latitude", options.place.latitude,
                 "a place by its coordinates instead of --location: decimal degrees, north positive; with "
                 "--longitude and --tz (almanac, range --view almanac, sheet, muhurta)")
      ->type_name("DEG");
  app.add_option("--longitude", options.place.longitude, "decimal degrees, east positive (with --latitude)")
      ->type_name("DEG");
  app.add_option("--tradition", options.tradition,
                 "whose rules give the festival days: smarta (as Maharashtra's almanacs, the default) or "
                 "vaishnava (almanac, range --view almanac, ics, sheet)")
      ->check(CLI::IsMember({"smarta", "vaishnava"}));
  app.add_option("--lang", options.language,
                 "the language of the almanac's texts: mr (Marathi, the default), hi (Hindi) or en (English, "
                 "the names in IAST) (almanac, range --view almanac, ics, sheet, festivals, muhurta)")
      ->check(CLI::IsMember({"mr", "hi", "en"}));
  app.add_option("--digits", options.digits,
                 "the digits of the Marathi and Hindi texts: devanagari (०-९, the default) or latin (0-9) "
                 "(almanac, sheet, festivals, muhurta; JSON and CSV always have 0-9)")
      ->check(CLI::IsMember({"devanagari", "latin"}));
  app.add_option("--only", options.place.only,
                 "the kinds of festival listed, separated by commas: festival, vrata, jayanti, sankranti, monthly "
                 "(default: all) (almanac, range --view almanac, ics, sheet, festivals)")
      ->type_name("LIST")
      ->check(CLI::Validator(
          [](const std::string& list) {
            return FestivalCategoriesOfList(list)
                       ? std::string()
                       : "--only takes festival, vrata, jayanti, sankranti or monthly, separated by commas, not \"" +
                             list + "\"";
          },
          "LIST"));
  app.add_option("--region", options.place.region,
                 "whose festivals and regional rules: maharashtra, gujarat, north, bengal, odisha, tamil, kerala, "
                 "karnataka or andhra (default: the region of the place's state; the North's outside India) "
                 "(almanac, range --view almanac, ics, sheet)")
      ->check(CLI::IsMember(RegionKeys()));
}

struct RangeCommand {
  CLI::App* command = nullptr;
  SpanOptions span;
  std::string format = "csv";
  std::optional<std::string> view;
  AlmanacSpanOptions almanac;
  std::string scriptName;  // the older word for a language: devanagari (mr) or latin (en)
  CLI::Option* script = nullptr;
  CLI::Option* months = nullptr;

  bool AlmanacView() const { return command->parsed() && view; }
};

void AddSpanDates(CLI::App* command, SpanOptions& span) {
  command->add_option("--from", span.from, "the first day, YYYY-MM-DD")->required();
  command->add_option("--to", span.to, "the last day, YYYY-MM-DD")->required();
  command->fallthrough();  // --location, --dst and --ini may stand after the subcommand
}

void AddRange(CLI::App& app, RangeCommand& range) {
  range.command = app.add_subcommand("range", "the panchang of every day from --from to --to, one row a day");
  AddSpanDates(range.command, range.span);
  range.command->add_option("--format", range.format, "csv (RFC 4180, with a header row) or jsonl (JSON Lines)")
      ->check(CLI::IsMember({"csv", "jsonl"}));
  range.command->add_option("--view", range.view, "almanac: the day from sunrise to sunrise on the true sky, one row a day")
      ->check(CLI::IsMember({"almanac"}));
  range.script = range.command->add_option("--script", range.scriptName,
                                           "the names of the almanac's CSV: devanagari (--lang mr) or latin (--lang en)")
                     ->check(CLI::IsMember({"devanagari", "latin"}));
  range.months = range.command->add_option("--months", range.almanac.months,
                                           "the month system whose adhik month the almanac's CSV marks: amanta or purnimanta")
                     ->check(CLI::IsMember({"amanta", "purnimanta"}));
}

struct IcsCommand {
  CLI::App* command = nullptr;
  SpanOptions span;
};

void AddIcs(CLI::App& app, IcsCommand& ics) {
  ics.command = app.add_subcommand(
      "ics", "an iCalendar file from --from to --to: the festivals and the location file's own notes as whole "
             "days, one event a festival and day");
  AddSpanDates(ics.command, ics.span);
  ics.command->add_flag("--tithi-times", ics.span.tithiTimes,
                        "the ekadashi, purnima and amavasya tithis from start to end and the sankrantis at their "
                        "instants, in place of their all-day events");
}

struct AlmanacCommand {
  CLI::App* command = nullptr;
  std::string scriptName, months = "amanta";
  CLI::Option* script = nullptr;
  std::optional<std::string> birthNakshatra, birthRashi;
  bool hora = false;
};

void AddAlmanac(CLI::App& app, AlmanacCommand& almanac) {
  almanac.command = app.add_subcommand(
      "almanac", "the day from sunrise to sunrise on the true sky: every anga with its start and end, the months, "
                 "the muhurtas");
  almanac.script = almanac.command->add_option("--script", almanac.scriptName,
                                               "the script of the names: devanagari (--lang mr) or latin (--lang en)")
      ->check(CLI::IsMember({"devanagari", "latin"}));
  almanac.command->add_option("--months", almanac.months, "the lunar months: amanta (new moon to new moon) or purnimanta")
      ->check(CLI::IsMember({"amanta", "purnimanta"}));
  almanac.command->add_option("--birth-nakshatra", almanac.birthNakshatra,
                              "the person's birth nakshatra, 1..27 or its name: the day's tarabala");
  almanac.command->add_option("--birth-rashi", almanac.birthRashi,
                              "the person's birth (moon) rashi, 1..12 or its name: the day's chandrabala");
  almanac.command->add_flag("--hora", almanac.hora, "list the day's 24 horas too");
  almanac.command->fallthrough();  // --date, --location, --dst, --ini and --json may stand after the subcommand
}

struct MuhurtaCommand {
  CLI::App* command = nullptr;
  MuhurtaOptions muhurta;
  std::string scriptName;
  CLI::Option* script = nullptr;
  std::optional<std::string> choghadiya;
};

void AddMuhurta(CLI::App& app, MuhurtaCommand& muhurta) {
  MuhurtaOptions& options = muhurta.muhurta;
  CLI::App* command = muhurta.command = app.add_subcommand(
      "muhurta", "the windows from --from to --to in which every condition given holds, in order, with the day's "
                 "tithi, nakshatra, weekday and choghadiya (--json: one JSON array)");
  command->add_option("--from", options.from, "the first day, YYYY-MM-DD")->required();
  command->add_option("--to", options.to, "the last day, YYYY-MM-DD (ten years at most)")->required();
  command->add_option("--tithi", options.tithis,
                      "tithis, comma-separated: 1..30 (15 purnima, 30 amavasya) or names (both pakshas)")
      ->delimiter(',')
      ->allow_extra_args(false);  // one comma-separated text each, so that a stray word is refused
  command->add_option("--nakshatra", options.nakshatras, "nakshatras, comma-separated: 1..27 or names")
      ->delimiter(',')
      ->allow_extra_args(false);
  command->add_option("--vara", options.varas, "weekdays, comma-separated: sunday .. saturday, or 0..6")
      ->delimiter(',')
      ->allow_extra_args(false);
  command->add_option("--yoga-not", options.yogasNot, "yogas to avoid, comma-separated: 1..27 or names")
      ->delimiter(',')
      ->allow_extra_args(false);
  command->add_option("--choghadiya", muhurta.choghadiya, "good: only within Amrit, Shubh and Labh")
      ->check(CLI::IsMember({"good"}));
  command->add_flag("--no-bhadra", options.noBhadra, "outside every bhadra");
  command->add_flag("--no-rahu", options.noRahu, "outside Rahu kalam");
  command->add_flag("--no-panchaka", options.noPanchaka, "outside panchaka");
  command->add_option("--birth-nakshatra", options.birthNakshatra,
                      "the person's birth nakshatra, 1..27 or its name: only where the tarabala is good");
  muhurta.script = command->add_option("--script", muhurta.scriptName,
                                       "the script of the names: devanagari (--lang mr) or latin (--lang en)")
                       ->check(CLI::IsMember({"devanagari", "latin"}));
  command->fallthrough();  // --location, --dst, --tz, --lang, --digits, --ini and --json may stand after the subcommand
}

struct SheetCommand {
  CLI::App* command = nullptr;
  SheetOptions sheet;
  std::string scriptName;
  CLI::Option* script = nullptr;
};

void AddSheet(CLI::App& app, SheetCommand& sheet) {
  sheet.command = app.add_subcommand("sheet", "the month sheets of a year (twelve pages) or of one month as a PDF");
  // A year or month is written in decimal digits alone: the number parser would also take " 2024"
  // or the hexadecimal 0x7e8.
  const CLI::Validator decimal(
      [](const std::string& text) {
        return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; })
                   ? std::string()
                   : "must be written in decimal digits, not \"" + ShownValue(text) + "\"";
      },
      "");
  sheet.command->add_option("--year", sheet.sheet.year, "the year, YYYY")->required()->check(decimal);
  sheet.command->add_option("--month", sheet.sheet.month, "one month, 1..12 (default: the whole year)")
      ->check(decimal)
      ->check(CLI::Range(1, 12));
  sheet.script = sheet.command->add_option("--script", sheet.scriptName,
                                           "the panchang texts in devanagari (--lang mr) or latin (--lang en) script")
      ->check(CLI::IsMember({"devanagari", "latin"}));
  sheet.command->add_option("--paper", sheet.sheet.paper, "the paper, landscape: a4, letter or a3 (a wall's size) (default: a4)")
      ->check(CLI::IsMember({"a4", "letter", "a3"}));
  sheet.command->add_flag("--cover", sheet.sheet.cover, "a first page with the year at a glance (a year's sheets)");
  sheet.command->add_option("-o,--output", sheet.sheet.output, "the PDF file to write")
      ->required()
      ->type_name("FILE.pdf")
      ->check(CLI::Validator([](const std::string& name) { return name.empty() ? "the file name is empty" : ""; },
                             ""));
  sheet.command->fallthrough();  // --location, --dst and --ini may stand after the subcommand
}

struct FestivalsCommand {
  CLI::App* command = nullptr;
  FestivalsOptions festivals;
  std::string format;
};

void AddFestivals(CLI::App& app, FestivalsCommand& festivals) {
  FestivalsOptions& options = festivals.festivals;
  festivals.command = app.add_subcommand(
      "festivals", "the festivals and fasts of a year or a span, one line each: date, weekday, name and why; with "
                   "--find and no span, the next day of each festival whose name holds the text");
  festivals.command->add_option("--year", options.year, "the year, YYYY")->type_name("YYYY");
  festivals.command->add_option("--from", options.from, "the first day, YYYY-MM-DD");
  festivals.command->add_option("--to", options.to, "the last day, YYYY-MM-DD");
  festivals.command->add_option("--find", options.find,
                                "only the festivals whose name or another name of theirs holds TEXT, in any of the "
                                "three languages, ignoring case and accents")
      ->type_name("TEXT");
  festivals.command->add_option("--format", festivals.format, "csv: RFC 4180 with a header row (else --json or text)")
      ->check(CLI::IsMember({"csv"}));
  festivals.command->fallthrough();  // the place's, the language's and --json may stand after the subcommand
}

struct PlacesCommand {
  CLI::App* command = nullptr;
  PlacesOptions places;
};

void AddPlaces(CLI::App& app, PlacesCommand& places) {
  places.command = app.add_subcommand(
      "places", "the gazetteer's places whose names begin with QUERY (ignoring case and accents), most populous "
                "first: name, state, country, latitude, longitude, zone, population");
  places.command->add_option("query", places.places.query, "the start of the place's name")->required()->type_name("QUERY");
  places.command->add_flag("--add", places.places.add, "append the first place to the location file, with its time zone");
  places.command->add_option("--limit", places.places.limit, "at most this many places (default 10)")
      ->check(CLI::PositiveNumber);
  places.command->fallthrough();  // --json and --ini may stand after the subcommand
}

// Options that stand beside a command that does not read them: one line on err, and the exit code.
std::optional<int> MisplacedOptions(const ProgramOptions& options, const RangeCommand& range, const IcsCommand& ics,
                                    const AlmanacCommand& almanac, const MuhurtaCommand& muhurta,
                                    const SheetCommand& sheet, const FestivalsCommand& listing, std::ostream& err) {
  const bool almanacView = range.AlmanacView();
  if (options.place.zoneName && !almanac.command->parsed() && !almanacView && !ics.command->parsed() &&
      !muhurta.command->parsed() && !sheet.command->parsed()) {
    err << "vedoria-cli: --tz is for the almanac's times: almanac, range --view almanac, ics, sheet and muhurta\n";
    return kExitBadArgument;
  }
  if ((options.place.latitude || options.place.longitude) && !almanac.command->parsed() && !almanacView &&
      !muhurta.command->parsed() && !sheet.command->parsed()) {
    err << "vedoria-cli: --latitude and --longitude are for the almanac: almanac, range --view almanac, sheet "
           "and muhurta\n";
    return kExitBadArgument;
  }
  const bool festivals = almanacView || ics.command->parsed() || almanac.command->parsed() || sheet.command->parsed() ||
                         listing.command->parsed();
  for (const auto& [given, name] : {std::pair{options.tradition.has_value(), "--tradition"},
                                    std::pair{options.place.region.has_value(), "--region"},
                                    std::pair{options.place.only.has_value(), "--only"}}) {
    if (given && !festivals) {
      err << "vedoria-cli: " << name << " is for the festivals: almanac, range --view almanac, ics, sheet and festivals\n";
      return kExitBadArgument;
    }
  }
  if ((range.script->count() > 0 || range.months->count() > 0) && !almanacView) {
    err << "vedoria-cli: --script and --months are for range --view almanac\n";
    return kExitBadArgument;
  }
  if (options.language && !festivals && !muhurta.command->parsed()) {
    err << "vedoria-cli: --lang is for the almanac's texts: almanac, range --view almanac, ics, sheet, festivals and "
           "muhurta\n";
    return kExitBadArgument;
  }
  if (options.digits && !almanac.command->parsed() && !sheet.command->parsed() && !muhurta.command->parsed() &&
      !listing.command->parsed()) {
    err << "vedoria-cli: --digits is for the texts people read: almanac, sheet, festivals and muhurta\n";
    return kExitBadArgument;
  }
  if (options.language && (range.script->count() > 0 || almanac.script->count() > 0 || sheet.script->count() > 0 ||
                           muhurta.script->count() > 0)) {
    err << "vedoria-cli: give --lang or --script, not both\n";
    return kExitBadArgument;
  }
  return std::nullopt;
}

// The language of the texts: --lang, else --script's older word for two of them (devanagari
// Marathi, latin English), else Marathi.
std::string LanguageChosen(const ProgramOptions& options, const RangeCommand& range, const AlmanacCommand& almanac,
                           const MuhurtaCommand& muhurta, const SheetCommand& sheet) {
  if (options.language) return *options.language;
  const std::string& script = range.script->count() > 0     ? range.scriptName
                              : almanac.script->count() > 0 ? almanac.scriptName
                              : muhurta.script->count() > 0 ? muhurta.scriptName
                                                            : sheet.scriptName;
  return script == "latin" ? "en" : "mr";
}

int RunRangeCommand(RangeCommand& range, const ProgramOptions& options, const Streams& streams) {
  const PlaceOptions& place = options.place;
  range.span.place = place;
  // Progress only where a person watches: the process's own standard error on a terminal.
  range.span.progress = &streams.err == &std::cerr && isatty(STDERR_FILENO) == 1;
  if (range.view) {
    range.almanac.from = range.span.from;
    range.almanac.to = range.span.to;
    range.almanac.place = place;
    range.almanac.language = options.languageCode;
    range.almanac.progress = range.span.progress;
    return RunAlmanacRange(range.almanac,
                           range.format == "jsonl" ? AlmanacRangeFormat::JsonLines : AlmanacRangeFormat::Csv,
                           streams.out, streams.err);
  }
  return RunRange(range.span, range.format == "jsonl" ? RangeFormat::JsonLines : RangeFormat::Csv, streams.out,
                  streams.err);
}

int RunIcsCommand(IcsCommand& ics, const ProgramOptions& options, const Streams& streams) {
  ics.span.place = options.place;
  ics.span.language = options.languageCode;
  ics.span.progress = &streams.err == &std::cerr && isatty(STDERR_FILENO) == 1;
  const std::optional<std::time_t> stamp = StampTime(std::getenv("SOURCE_DATE_EPOCH"), std::time(nullptr));
  if (!stamp) {
    streams.err << "vedoria-cli: SOURCE_DATE_EPOCH must be whole seconds since 1970, up to the end of 9999\n";
    return kExitBadArgument;
  }
  return RunIcs(ics.span, *stamp, streams.out, streams.err);
}

int RunAlmanacCommand(const AlmanacCommand& almanac, const ProgramOptions& options, const Streams& streams) {
  const AlmanacOptions day{options.date,        options.place,         options.languageCode,
                           options.latinDigits, almanac.months == "purnimanta", options.json,
                           almanac.birthNakshatra, almanac.birthRashi, almanac.hora};
  return RunAlmanac(day, Today(), streams.out, streams.err);
}

int RunPlacesCommand(PlacesCommand& places, const ProgramOptions& options, const Streams& streams) {
  places.places.json = options.json;
  places.places.ini = options.place.ini;
  return RunPlaces(places.places, streams.out, streams.err);
}

int RunMuhurtaCommand(MuhurtaCommand& muhurta, const ProgramOptions& options, const Streams& streams) {
  muhurta.muhurta.place = options.place;
  muhurta.muhurta.json = options.json;
  muhurta.muhurta.language = options.languageCode;
  muhurta.muhurta.latinDigits = options.latinDigits;
  muhurta.muhurta.goodChoghadiya = muhurta.choghadiya.has_value();
  return RunMuhurta(muhurta.muhurta, streams.out, streams.err);
}

int RunSheetCommand(SheetCommand& sheet, const ProgramOptions& options, const Streams& streams) {
  sheet.sheet.place = options.place;
  sheet.sheet.language = options.languageCode;
  sheet.sheet.latinDigits = options.latinDigits;
  return RunSheet(sheet.sheet, streams.err);
}

int RunFestivalsCommand(FestivalsCommand& festivals, const ProgramOptions& options, const Streams& streams) {
  FestivalsOptions& listing = festivals.festivals;
  listing.place = options.place;
  listing.language = options.languageCode;
  listing.latinDigits = options.latinDigits;
  listing.format = options.json ? FestivalsFormat::Json : festivals.format == "csv" ? FestivalsFormat::Csv : FestivalsFormat::Text;
  if (options.json && !festivals.format.empty()) {
    streams.err << "vedoria-cli: give --json or --format csv, not both\n";
    return kExitBadArgument;
  }
  return RunFestivals(listing, Today(), streams.out, streams.err);
}

// The mode the arguments ask for, run; its exit code.
int RunMode(int argc, const char* const* argv, std::istream& in, std::ostream& out, std::ostream& err) {
  CLI::App app{"Vedoria Calendar: the Hindu almanac (panchang) of a day at a place", "vedoria-cli"};
  app.set_version_flag("--version", std::string("vedoria-cli ") + kVersion);
  ProgramOptions options;
  AddProgramOptions(app, options);
  CLI::App* batch = app.add_subcommand("batch", "answer JSON Lines requests on standard input, one JSON line each");
  batch->fallthrough();  // --ini may stand after the subcommand
  RangeCommand range;
  AddRange(app, range);
  IcsCommand ics;
  AddIcs(app, ics);
  AlmanacCommand almanac;
  AddAlmanac(app, almanac);
  MuhurtaCommand muhurta;
  AddMuhurta(app, muhurta);
  SheetCommand sheet;
  AddSheet(app, sheet);
  PlacesCommand places;
  AddPlaces(app, places);
  FestivalsCommand festivals;
  AddFestivals(app, festivals);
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
  if (const std::optional<int> misplaced = MisplacedOptions(options, range, ics, almanac, muhurta, sheet, festivals, err)) {
    return *misplaced;
  }
  if (options.json && (range.command->parsed() || ics.command->parsed() || sheet.command->parsed() || batch->parsed())) {
    err << "vedoria-cli: --json is for the day, almanac, muhurta, festivals and places (range writes JSON Lines with "
           "--format jsonl)\n";
    return kExitBadArgument;
  }
  if (options.tradition) options.place.tradition = *options.tradition;
  options.languageCode = LanguageChosen(options, range, almanac, muhurta, sheet);
  options.latinDigits = options.digits == "latin";

  if (batch->parsed()) {
    RunBatch(in, out, [&] { return options.Ini(); });
    return kExitAnswered;
  }
  options.place.ini = options.Ini();
  if (places.command->parsed()) return RunPlacesCommand(places, options, {in, out, err});
  // Every other mode answers for a place of the file; without one it would answer for 0 N 0 E.
  if (const LocationFileCheck check = CheckLocationFile(options.place.ini); check.state != LocationFileState::Usable) {
    err << "vedoria-cli: " << check.reason << "\n";
    return kExitBadArgument;
  }
  const Streams streams{in, out, err};
  if (almanac.command->parsed()) return RunAlmanacCommand(almanac, options, streams);
  if (muhurta.command->parsed()) return RunMuhurtaCommand(muhurta, options, streams);
  if (sheet.command->parsed()) return RunSheetCommand(sheet, options, streams);
  if (range.command->parsed()) return RunRangeCommand(range, options, streams);
  if (ics.command->parsed()) return RunIcsCommand(ics, options, streams);
  if (festivals.command->parsed()) return RunFestivalsCommand(festivals, options, streams);
  return RunDay({options.date, options.place, options.json}, Today(), out, err);
}

}  // namespace

int RunCli(int argc, const char* const* argv, std::istream& in, std::ostream& out, std::ostream& err) {
  const int code = RunMode(argc, argv, in, out, err);
  // An answer nobody could be given is no answer: whatever the mode, a write that failed (the
  // output full or closed, its pipe gone) is a refusal with one line, not a silent success.
  return code == kExitAnswered ? WrittenExitCode(out, err) : code;
}

}  // namespace vedoria

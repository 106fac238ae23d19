// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/festivals_mode.h"

#include <algorithm>
#include <ostream>
#include <set>

#include "almanac/format.h"
#include "almanac/names.h"
#include "calendar/json_text.h"
#include "cli/csv.h"
#include "cli/output_failed.h"
#include "day/day.h"
#include "festivals/search.h"

namespace vedoria {
namespace {

// How far the next day of a festival is looked for: a year, else up to three, since an adhik
// month comes back after about 32 months.
constexpr int kNextYearDays = 366;
constexpr int kNextAdhikDays = 3 * 366;

// The festival with the day it falls on, and the day's weekday and texts.
struct Listed {
  CivilDate date;
  int vara = 0;
  FestivalOfDay festival;
  std::string line;  // FestivalLineText: its name, the festival of days it is one of, its reason, its parana
};

std::optional<int> YearOfText(const std::string& text) {
  if (text.size() != 4 || !std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
  return std::stoi(text);
}

struct ListedSpan {
  CivilDate from, to;
  bool nextOnly = false;  // only the first day of each festival
};

Checked<ListedSpan> SpanOf(const FestivalsOptions& options, const CivilDate& today, std::ostream& err) {
  if (options.year && (options.from || options.to)) {
    err << "vedoria-cli: give --year or --from and --to, not both\n";
    return {std::nullopt, kExitBadArgument};
  }
  if (options.year) {
    const std::optional<int> year = YearOfText(*options.year);
    if (!year) {
      err << "vedoria-cli: --year \"" << *options.year << "\" is no year: give four decimal digits, YYYY\n";
      return {std::nullopt, kExitBadArgument};
    }
    return {ListedSpan{{*year, 1, 1}, {*year, 12, 31}}, kExitAnswered};
  }
  if (options.from || options.to) {
    if (!options.from || !options.to) {
      err << "vedoria-cli: --from and --to come together\n";
      return {std::nullopt, kExitBadArgument};
    }
    const Checked<SpanDates> dates = DatesOfSpan(*options.from, *options.to, err);
    if (!dates.value) return {std::nullopt, dates.exitCode};
    return {ListedSpan{dates.value->from, dates.value->to}, kExitAnswered};
  }
  return {ListedSpan{today, DateOfDayNumber(DayNumber(today) + kNextYearDays - 1), options.find.has_value()}, kExitAnswered};
}

void FestivalJson(JsonWriter& json, const Listed& listed, Language language) {
  const FestivalOfDay& festival = listed.festival;
  json.Open('{');
  json.Key("date").String(IsoDateText(listed.date));
  json.Key("key").String(festival.key);
  json.Key("names").Open('{');
  for (const Language each : {Language::Marathi, Language::Hindi, Language::English}) {
    json.Key(LanguageCode(each)).String(festival.name(each));
  }
  json.Close('}');
  json.Key("aliases").Open('[');
  for (const std::string& alias : festival.aliases) json.String(alias);
  json.Close(']');
  json.Key("category").String(FestivalCategoryKey(festival.category));
  json.Key("reason").String(festival.reasonIn(language));
  json.Key("reason_en").String(festival.reason);
  json.Close('}');
}

std::string TextLine(const Listed& listed, Language language, Digits digits) {
  return LocalDigits(IsoDateText(listed.date) + " " + std::string(VaraName(listed.vara, language)) + " " + listed.line,
                     language, digits) +
         "\n";
}

}  // namespace

int RunFestivals(const FestivalsOptions& options, const CivilDate& today, std::ostream& out, std::ostream& err) {
  const Checked<ListedSpan> span = SpanOf(options, today, err);
  if (!span.value) return span.exitCode;
  const std::optional<DayAsk> ask = ChosenAsk(options.place, err);
  if (!ask) return kExitBadArgument;
  const Language language = LanguageOfCode(options.language).value_or(Language::Marathi);

  std::vector<Listed> listed;
  std::set<std::string> seen;  // the keys already listed, where only the next day of each is wanted
  const auto keep = [&](const AlmanacDay& day) {
    for (const FestivalOfDay& festival : day.festivals) {
      if (options.find && !FestivalAnswers(festival, *options.find)) continue;
      if (span.value->nextOnly && !seen.insert(festival.key).second) continue;
      listed.push_back({day.date, day.vara, festival, FestivalLineText(festival, day, language)});
    }
  };
  std::optional<DayRefusal> refusal = ReckonDays(span.value->from, span.value->to, *ask, keep);
  if (!refusal && listed.empty() && span.value->nextOnly) {
    // Nothing within a year: an adhik month's festival may come later.
    const CivilDate after = DateOfDayNumber(DayNumber(span.value->to) + 1);
    refusal = ReckonDays(after, DateOfDayNumber(DayNumber(today) + kNextAdhikDays - 1), *ask, keep);
  }
  if (refusal) return RefusalExitCode(*refusal, err);
  if (listed.empty()) {
    err << "vedoria-cli: no festival or fast";
    if (options.find) err << " named \"" << *options.find << "\"";
    err << " from " << IsoDateText(span.value->from) << (span.value->nextOnly ? " on" : " to " + IsoDateText(span.value->to))
        << "\n";
    return kExitRefused;
  }

  std::string text;
  switch (options.format) {
    case FestivalsFormat::Text:
      for (const Listed& each : listed) text += TextLine(each, language, options.latinDigits ? Digits::Latin : Digits::Native);
      break;
    case FestivalsFormat::Csv:
      AppendCsvRecord(text, std::vector<std::string>{"date", "weekday", "key", "category", "name", "reason"});
      for (const Listed& each : listed) {
        AppendCsvRecord(text, std::vector<std::string>{IsoDateText(each.date), std::string(VaraName(each.vara, language)),
                                                       each.festival.key,
                                                       std::string(FestivalCategoryKey(each.festival.category)),
                                                       each.festival.name(language), each.festival.reasonIn(language)});
      }
      break;
    case FestivalsFormat::Json: {
      JsonWriter json(text);
      json.Open('[');
      for (const Listed& each : listed) FestivalJson(json, each, language);
      json.Close(']');
      text += '\n';
      break;
    }
  }
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  return kExitAnswered;
}

}  // namespace vedoria

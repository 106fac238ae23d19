// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/answer.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "cli_run.h"
#include "request/display.h"

namespace vedoria {
namespace {

using nlohmann::json;

std::string Dump(const json& document) { return document.dump(-1, ' ', false, json::error_handler_t::replace); }

// The answer as a JSON document, built the plain way: the reference whose dump the written
// answer must equal byte for byte.
json ReferenceAnswer(const PanchangRequest& request, const PanchangOutcome& outcome, const LocationEntry& location) {
  json labels = json::object();
  std::vector<Label> all;
  if (!outcome.message) all = ResultLabels(request, outcome.result);
  if (!outcome.message || outcome.locationParsed) {
    for (Label& label : LocationLabels(location)) all.push_back(std::move(label));
  }
  for (const Label& label : all) {
    std::string hex;
    for (const char c : label.bytes) {
      static constexpr char kDigits[] = "0123456789abcdef";
      hex += kDigits[static_cast<unsigned char>(c) >> 4];
      hex += kDigits[static_cast<unsigned char>(c) & 0xF];
    }
    labels[std::string(label.name)] = {{"bytes", hex}, {"text", LabelUnicode(label)}};
  }
  if (outcome.message) {
    return {{"message", *outcome.message}, {"labels", labels}, {"grid", nullptr}, {"result", json::object()}};
  }
  const PanchangResult& r = outcome.result;
  json grid = json::array();
  for (const auto& row : FilledMonthGrid(r.MonthDays, r.FirstWeekday)) grid.push_back(row);
  const json result = {
      {"YearDay", r.YearDay},         {"JD0", r.JD0},
      {"Weekday", r.Weekday},         {"LunarMeanLongitude", r.LunarMeanLongitude},
      {"LunarCorrection", r.LunarCorrection}, {"SolarMeanLongitude", r.SolarMeanLongitude},
      {"SolarCorrection", r.SolarCorrection}, {"Tithi", r.Tithi},
      {"SuryaRaashi", r.SuryaRaashi}, {"Maas", r.Maas},
      {"MaasKind", MonthKindName(r.MaasKind)}, {"Shake", r.Shake},
      {"Samvatsara", r.Samvatsara},   {"VikramSamvat", r.VikramSamvat},
      {"KaliYugabda", r.KaliYugabda}, {"Ayanamsha", r.Ayanamsha},
      {"Naxatra", r.Naxatra},         {"Yoga", r.Yoga},
      {"ChandraRaashi", r.ChandraRaashi}, {"LunationNumber", r.LunationNumber},
      {"MonthDays", r.MonthDays},     {"FirstWeekday", r.FirstWeekday},
  };
  return {{"message", nullptr}, {"labels", labels}, {"grid", grid}, {"result", result}};
}

// The answers of days drawn at random over the whole calendar at places east and west, with and
// without daylight saving, and of refusals with and without a parsed line, equal the reference's
// dump.
TEST(AnswerTextTest, EqualsTheDumpOfTheReferenceDocument) {
  std::mt19937 random(1582);
  std::uniform_int_distribution<int> year(1582, 9999), month(0, 11), day(0, 30), pick(0, 3);
  const std::vector<std::string> lines = {kPune, kNewYork, "", "Zürich, ZH, Schweiz \xE9\xFC     47 N 22  008 E 33  +01:00"};
  AnswerWriter writer;  // one for all, as a batch has it
  for (int i = 0; i < 3000; ++i) {
    PanchangRequest request;
    request.MonthIndex = month(random);
    request.MonthText = std::string(MonthListEntries[static_cast<std::size_t>(request.MonthIndex)]);
    request.DayIndex = day(random);  // a day beyond its month is refused
    request.DayText = std::to_string(request.DayIndex + 1);
    request.YearText = std::to_string(year(random));
    request.LocationLine = lines[static_cast<std::size_t>(pick(random))];
    request.DaylightSaving = pick(random) == 0;
    LocationEntry location;
    const PanchangOutcome outcome = CalculatePanchang(request, location, {});
    ASSERT_EQ(writer.Answer(request, outcome, location), Dump(ReferenceAnswer(request, outcome, location)))
        << request.YearText << "-" << request.MonthText << "-" << request.DayText;
  }
  EXPECT_EQ(ErrorText("a \"quoted\" reason \xFF"), Dump(json{{"error", "a \"quoted\" reason \xFF"}}));
}

}  // namespace
}  // namespace vedoria

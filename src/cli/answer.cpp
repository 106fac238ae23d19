// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/answer.h"

#include <algorithm>
#include <array>
#include <utility>

#include "calendar/calendar.h"
#include "calendar/json_text.h"
#include "devanagari/glyphs.h"
#include "location/location_line.h"
#include "request/labels.h"

namespace vedoria {
namespace {

// The width of the caption column.
constexpr std::size_t kCaptionWidth = 18;

// The text with one blank wherever it had several, and none at its ends.
std::string CollapsedBlanks(std::string_view text) {
  std::string collapsed;
  for (const char c : text) {
    if (c == ' ' && (collapsed.empty() || collapsed.back() == ' ')) continue;
    collapsed += c;
  }
  if (!collapsed.empty() && collapsed.back() == ' ') collapsed.pop_back();
  return collapsed;
}

// The label's text without the caption words of its row.
std::string RowValue(const LabelRow& row, std::string_view text) {
  std::string value = CollapsedBlanks(text);
  if (!row.leading.empty() && value.starts_with(row.leading)) value.erase(0, row.leading.size());
  if (!row.trailing.empty() && value.ends_with(row.trailing)) value.erase(value.size() - row.trailing.size());
  return CollapsedBlanks(value);
}

// "Tuesday, 3 September 2024", and " at " the place when a location is selected.
std::string DateLine(const PanchangRequest& request, const PanchangResult& result) {
  const CivilDate date = DateOfRequest(request);
  std::string line = std::string(WeekdayName(result.Weekday)) + ", " + std::to_string(date.day) + " " +
                     std::string(MonthName(date.month)) + " " + request.YearText;
  if (!request.LocationLine.empty()) {
    line += " at " + CollapsedBlanks(DisplayText(LocationDescription(request.LocationLine)));
  }
  return line;
}

std::vector<Label> AnswerLabels(const PanchangRequest& request, const PanchangOutcome& outcome,
                                const LocationEntry& location) {
  std::vector<Label> labels;
  if (!outcome.message) labels = ResultLabels(request, outcome.result);
  if (!outcome.message || outcome.locationParsed) {
    for (Label& label : LocationLabels(location)) labels.push_back(std::move(label));
  }
  return labels;
}

// The result's values under their names, in the order of the names.
void AppendResult(std::string& out, const PanchangResult& r) {
  const auto key = [&out](std::string_view name) {
    out += out.back() == '{' ? "\"" : ",\"";
    out.append(name);
    out += "\":";
  };
  out += '{';
  key("Ayanamsha"), AppendJsonNumber(out, r.Ayanamsha);
  key("ChandraRaashi"), AppendJsonInteger(out, r.ChandraRaashi);
  key("FirstWeekday"), AppendJsonInteger(out, r.FirstWeekday);
  key("JD0"), AppendJsonNumber(out, r.JD0);
  key("KaliYugabda"), AppendJsonString(out, r.KaliYugabda);
  key("LunarCorrection"), AppendJsonNumber(out, r.LunarCorrection);
  key("LunarMeanLongitude"), AppendJsonNumber(out, r.LunarMeanLongitude);
  key("LunationNumber"), AppendJsonNumber(out, r.LunationNumber);
  key("Maas"), AppendJsonInteger(out, r.Maas);
  key("MaasKind"), AppendJsonString(out, MonthKindName(r.MaasKind));
  key("MonthDays"), AppendJsonInteger(out, r.MonthDays);
  key("Naxatra"), AppendJsonInteger(out, r.Naxatra);
  key("Samvatsara"), AppendJsonInteger(out, r.Samvatsara);
  key("Shake"), AppendJsonNumber(out, r.Shake);
  key("SolarCorrection"), AppendJsonNumber(out, r.SolarCorrection);
  key("SolarMeanLongitude"), AppendJsonNumber(out, r.SolarMeanLongitude);
  key("SuryaRaashi"), AppendJsonInteger(out, r.SuryaRaashi);
  key("Tithi"), AppendJsonInteger(out, r.Tithi);
  key("VikramSamvat"), AppendJsonNumber(out, r.VikramSamvat);
  key("Weekday"), AppendJsonInteger(out, r.Weekday);
  key("YearDay"), AppendJsonNumber(out, r.YearDay);
  key("Yoga"), AppendJsonInteger(out, r.Yoga);
  out += '}';
}

std::string GridText(const MonthGrid& grid) {
  std::string out = "[";
  for (const auto& row : grid) {
    out += out.back() == '[' ? "[" : ",[";
    for (const std::string& cell : row) {
      if (out.back() != '[') out += ',';
      AppendJsonString(out, cell);
    }
    out += ']';
  }
  out += ']';
  return out;
}

// The grid of a month of 28 to 31 days whose first day falls on a weekday 0..6, written once
// for each of the 28 kinds of month.
const std::string& GridTextOf(int monthDays, int firstWeekday) {
  static const std::array<std::string, 28> kGrids = [] {
    std::array<std::string, 28> grids;
    for (int days = 28; days <= 31; ++days) {
      for (int weekday = 0; weekday < 7; ++weekday) {
        grids[static_cast<std::size_t>((days - 28) * 7 + weekday)] = GridText(FilledMonthGrid(days, weekday));
      }
    }
    return grids;
  }();
  return kGrids[static_cast<std::size_t>((monthDays - 28) * 7 + firstWeekday)];
}

// The bytes in lowercase hex, no separators, as a JSON string.
void AppendHexString(std::string& out, std::string_view bytes) {
  static constexpr std::string_view kDigits = "0123456789abcdef";
  out += '"';
  for (const char c : bytes) {
    const auto code = static_cast<unsigned char>(c);
    out += kDigits[code >> 4];
    out += kDigits[code & 0xF];
  }
  out += '"';
}

}  // namespace

std::string LabelUnicode(const Label& label) {
  return IsDevanagariLabel(label.name) ? DevanagariText(label.bytes) : Windows1252ToUtf8(label.bytes);
}

namespace {

// The labels whose few texts come back day after day: names of a table, and the notes.
bool IsNameLabel(std::string_view name) {
  static constexpr std::array<std::string_view, 6> kNames = {"lblNaxatra",       "lblYoga",       "lblSuryaRaashi",
                                                            "lblChandraRaashi", "lblSamvatsara", "lblAuspiciousDay"};
  return std::ranges::find(kNames, name) != kNames.end();
}

void AppendLabelValue(std::string& out, const Label& label) {
  out += "{\"bytes\":";
  AppendHexString(out, label.bytes);
  out += ",\"text\":";
  AppendJsonString(out, LabelUnicode(label));
  out += '}';
}

}  // namespace

void AnswerWriter::AppendLabel(std::string& out, const Label& label) {
  if (!IsNameLabel(label.name)) {
    AppendLabelValue(out, label);
    return;
  }
  constexpr std::size_t kMostTexts = 4096;
  std::string key(label.name);
  key += '=';
  key += label.bytes;
  auto known = values_.find(key);
  if (known == values_.end()) {
    if (values_.size() == kMostTexts) values_.clear();
    std::string value;
    AppendLabelValue(value, label);
    known = values_.emplace(std::move(key), std::move(value)).first;
  }
  out += known->second;
}

void AnswerWriter::AppendLabels(std::string& out, const std::vector<Label>& labels) {
  // By name, in the order of the names; a name given twice keeps its last text.
  std::vector<const Label*> byName;
  byName.reserve(labels.size());
  for (const Label& label : labels) byName.push_back(&label);
  std::ranges::stable_sort(byName, {}, [](const Label* label) { return label->name; });
  out += '{';
  for (std::size_t i = 0; i < byName.size(); ++i) {
    if (i + 1 < byName.size() && byName[i + 1]->name == byName[i]->name) continue;
    if (out.back() != '{') out += ',';
    AppendJsonString(out, byName[i]->name);
    out += ':';
    AppendLabel(out, *byName[i]);
  }
  out += '}';
}

std::string AnswerWriter::Answer(const PanchangRequest& request, const PanchangOutcome& outcome,
                                 const LocationEntry& location) {
  std::string out = "{\"grid\":";
  if (outcome.message) {
    out += "null";
  } else {
    out += GridTextOf(outcome.result.MonthDays, outcome.result.FirstWeekday);
  }
  out += ",\"labels\":";
  AppendLabels(out, AnswerLabels(request, outcome, location));
  out += ",\"message\":";
  if (outcome.message) {
    AppendJsonString(out, *outcome.message);
    out += ",\"result\":{}}";
    return out;
  }
  out += "null,\"result\":";
  AppendResult(out, outcome.result);
  out += '}';
  return out;
}

std::string ErrorText(std::string_view reason) {
  std::string out = "{\"error\":";
  AppendJsonString(out, reason);
  out += '}';
  return out;
}

std::string ReadableAnswer(const PanchangRequest& request, const PanchangResult& result,
                           const LocationEntry& location) {
  std::vector<Label> labels = ResultLabels(request, result);
  for (Label& label : LocationLabels(location)) labels.push_back(std::move(label));
  std::string text = DateLine(request, result) + "\n";
  auto addRow = [&text](std::string_view caption, const std::string& value) {
    if (value.empty()) return;
    std::string line(caption);
    line.resize(kCaptionWidth, ' ');
    text += line + value + "\n";
  };
  // The rows of the table that have a caption of their own, in its order; the month and the
  // year stand in the date line above them.
  for (const LabelRow& row : kLabelTable) {
    if (row.readable.empty()) continue;
    for (const Label& label : labels) {
      if (label.name == row.name) addRow(row.readable, RowValue(row, LabelUnicode(label)));
    }
    if (row.name == "lblTimeZone" && request.DaylightSaving) addRow("Daylight saving", "applied: the times are one hour ahead");
  }
  text += "\n";
  for (const auto& gridRow : FilledMonthGrid(result.MonthDays, result.FirstWeekday)) {
    std::string line = gridRow[0];
    line.resize(10, ' ');
    for (std::size_t week = 1; week < gridRow.size(); ++week) {
      line += std::string(3 - std::min<std::size_t>(gridRow[week].size(), 3), ' ') + gridRow[week];
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    text += line + "\n";
  }
  return text;
}

}  // namespace vedoria

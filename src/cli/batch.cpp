// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/batch.h"

#include <algorithm>
#include <istream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <set>
#include <vector>

#include "cli/answer.h"
#include "location/ini_cache.h"
#include "location/location_file.h"
#include "request/display.h"

namespace vedoria {
namespace {

using nlohmann::json;

// Reads a required string field; the reason when it is missing or of another type.
std::optional<std::string> ReadString(const json& object, const std::string& name, std::string& value) {
  const auto field = object.find(name);
  if (field == object.end()) return "missing field \"" + name + "\"";
  if (!field->is_string()) return "field \"" + name + "\" must be a string";
  value = field->get<std::string>();
  return std::nullopt;
}

// The position of a day text "1" .. "31" in the day list; -1 for any other text.
int DayListIndex(std::string_view day) {
  for (int d = 1; d <= 31; ++d) {
    if (day == std::to_string(d)) return d - 1;
  }
  return -1;
}

// The JSON value of a line, and the first key that an object in it names twice: a
// request would otherwise take one of the two silently. Throws what the parser throws.
struct ParsedLine {
  json value;
  std::optional<std::string> repeatedKey;
};
ParsedLine ParseJsonLine(std::string_view line) {
  ParsedLine parsed;
  std::vector<std::set<std::string>> open;  // the keys of each object being read, innermost last
  const json::parser_callback_t noteKeys = [&](int, json::parse_event_t event, json& item) {
    if (event == json::parse_event_t::object_start) open.emplace_back();
    if (event == json::parse_event_t::object_end && !open.empty()) open.pop_back();
    if (event == json::parse_event_t::key && !open.empty() && !parsed.repeatedKey &&
        !open.back().insert(item.get<std::string>()).second) {
      parsed.repeatedKey = item.get<std::string>();
    }
    return true;
  };
  parsed.value = json::parse(line, noteKeys);
  return parsed;
}

bool IsBlankLine(std::string_view line) {
  return std::ranges::all_of(line, [](char c) { return c == ' ' || c == '\t' || c == '\r'; });
}

}  // namespace

std::variant<BatchRequest, std::string> ParseBatchRequest(std::string_view line) {
  json object;
  try {
    ParsedLine parsed = ParseJsonLine(line);
    if (parsed.repeatedKey) return "the key \"" + *parsed.repeatedKey + "\" is given twice";
    object = std::move(parsed.value);
  } catch (const json::parse_error& e) {
    return std::string("not valid JSON or not valid UTF-8: ") + e.what();
  } catch (const json::exception& e) {  // a number beyond the range of a double, and its kin
    return std::string("not a usable JSON text: ") + e.what();
  }
  if (!object.is_object()) return "a request must be a JSON object";

  BatchRequest batch;
  PanchangRequest& request = batch.request;
  for (const auto& [name, text] : {std::pair<std::string, std::string*>{"month", &request.MonthText},
                                   {"day", &request.DayText},
                                   {"year", &request.YearText},
                                   {"line", &request.LocationLine}}) {
    if (auto reason = ReadString(object, name, *text)) return *reason;
  }
  const auto dst = object.find("dst");
  if (dst == object.end()) return "missing field \"dst\"";
  if (!dst->is_boolean()) return "field \"dst\" must be true or false";

  request.DaylightSaving = dst->get<bool>();
  if (!request.MonthText.empty()) {
    const auto month = std::ranges::find(MonthListEntries, request.MonthText);
    if (month == MonthListEntries.end()) return "field \"month\" must be a month name, \"January\" to \"December\", or \"\"";
    request.MonthIndex = static_cast<int>(month - MonthListEntries.begin());
  }
  if (!request.DayText.empty()) {
    request.DayIndex = DayListIndex(request.DayText);
    if (request.DayIndex < 0) return "field \"day\" must be \"1\" to \"31\" or \"\"";
  }
  if (const auto ini = object.find("ini"); ini != object.end()) {
    if (!ini->is_string()) return "field \"ini\" must be a string";
    const std::string& path = ini->get_ref<const std::string&>();
    // The system would read the path only up to the NUL and open another file.
    if (path.find('\0') != std::string::npos) return "field \"ini\" must not hold a NUL character";
    batch.ini = std::filesystem::path(path);
  }
  return batch;
}

namespace {

// The answer to one input line. Whatever fails answers this line alone, so that the batch goes on.
std::string AnswerLine(const std::string& line, std::optional<std::filesystem::path>& programIni,
                       const std::function<std::filesystem::path()>& defaultIni, IniFileCache& files,
                       AnswerWriter& writer) {
  try {
    auto parsed = ParseBatchRequest(line);
    if (const auto* reason = std::get_if<std::string>(&parsed)) return ErrorText(*reason);
    const BatchRequest& batch = std::get<BatchRequest>(parsed);
    if (!batch.ini && !programIni) programIni = defaultIni();
    const std::filesystem::path& ini = batch.ini ? *batch.ini : *programIni;
    // A missing file reads as a file without keys, as in the window; one that is there but
    // cannot be read is no file to take notes from.
    const IniFileContent& content = files.Content(ini);
    if (content.state == FileBytes::State::Unreadable) return ErrorText(content.error);
    LocationEntry location;  // each request starts as the window does after start-up
    const PanchangOutcome outcome = CalculatePanchangWithNotes(
        batch.request, location, [&content](std::string_view key) { return AuspiciousNoteOf(content.ini, key); });
    return writer.Answer(batch.request, outcome, location);
  } catch (const std::exception& e) {
    return ErrorText(std::string("the request could not be answered: ") + e.what());
  } catch (...) {
    return ErrorText("the request could not be answered");
  }
}

// The longest request line read: 1 MiB. A request is a few hundred bytes; a longer line is no
// request, and is answered without being held in memory.
constexpr std::size_t kMaxLineBytes = std::size_t{1} << 20;

enum class LineRead { Line, TooLong, End };

// The next line of the input without its '\n', as std::getline reads it, but of at most
// kMaxLineBytes: the rest of a longer line is passed over to its end and the line is TooLong.
LineRead NextLine(std::istream& in, std::string& line) {
  line.clear();
  std::streambuf& buffer = *in.rdbuf();
  bool any = false, tooLong = false;
  for (;;) {
    const int c = buffer.sbumpc();
    if (c == std::char_traits<char>::eof()) {
      in.setstate(std::ios::eofbit);
      if (!any) return LineRead::End;
      break;
    }
    any = true;
    if (c == '\n') break;
    if (line.size() < kMaxLineBytes) {
      line.push_back(static_cast<char>(c));
    } else {
      tooLong = true;
    }
  }
  if (tooLong) line.clear();
  return tooLong ? LineRead::TooLong : LineRead::Line;
}

}  // namespace

void RunBatch(std::istream& in, std::ostream& out, const std::function<std::filesystem::path()>& defaultIni) {
  std::optional<std::filesystem::path> programIni;
  IniFileCache files;
  AnswerWriter writer;
  std::string line;
  for (LineRead read; (read = NextLine(in, line)) != LineRead::End;) {
    if (read == LineRead::TooLong) {
      out << ErrorText("the line is longer than " + std::to_string(kMaxLineBytes >> 20) +
                       " MiB, which no request is") << '\n';
    } else if (IsBlankLine(line)) {
      continue;
    } else {
      out << AnswerLine(line, programIni, defaultIni, files, writer) << '\n';
    }
    // A program that talks to the batch line by line reads each answer before it writes the
    // next request; answers to requests already waiting go out together.
    if (in.rdbuf()->in_avail() <= 0) out.flush();
    // An answer that could not be written ends the batch: the requests after it would be
    // answered for nobody.
    if (!out) return;
  }
}

}  // namespace vedoria

// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/range.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <ostream>
#include <tuple>

#include "calendar/calendar.h"
#include "calendar/text.h"
#include "cli/output_failed.h"
#include "devanagari/glyphs.h"
#include "cli/progress.h"
#include "request/display.h"

namespace vedoria {
namespace {

// Each glyph text of a table as Unicode, converted once.
std::vector<std::string> UnicodeNames(NameTable table) {
  std::vector<std::string> names;
  for (const std::string_view glyphs : Names(table)) names.emplace_back(Trimmed(GlyphTextToUnicode(glyphs)));
  return names;
}

// The Unicode texts of the name tables and of the month with its marker, built on first use.
struct UnicodeTables {
  std::vector<std::string> tithi = UnicodeNames(NameTable::Tithi);
  std::vector<std::string> naxatra = UnicodeNames(NameTable::Naxatra);
  std::vector<std::string> yoga = UnicodeNames(NameTable::Yoga);
  std::vector<std::string> raashi = UnicodeNames(NameTable::Raashi);
  std::array<std::vector<std::string>, 3> maas;  // by MonthKind, then month
  std::array<std::string, 30> paksha;            // by tithi

  UnicodeTables() {
    for (const MonthKind kind : {MonthKind::Normal, MonthKind::Nija, MonthKind::Adhik}) {
      for (const std::string_view month : Names(NameTable::Maas)) {
        maas[static_cast<std::size_t>(kind)].push_back(
            std::string(Trimmed(GlyphTextToUnicode(std::string(MaasMarker(kind)) + std::string(month)))));
      }
    }
    for (int t = 0; t < 30; ++t) paksha[static_cast<std::size_t>(t)] = Trimmed(GlyphTextToUnicode(PakshaWord(t)));
  }
};

const UnicodeTables& Tables() {
  static const UnicodeTables tables;
  return tables;
}

// The entry of a table at a result's index; the indices are folded into range by the stages.
template <typename Table>
const std::string& At(const Table& table, int index) {
  return table[static_cast<std::size_t>(index) % table.size()];
}

}  // namespace

Checked<DaySpan> CheckSpan(const SpanOptions& options, std::ostream& err, std::string* zone) {
  const Checked<SpanDates> dates = DatesOfSpan(options.from, options.to, err);
  if (!dates.value) return {std::nullopt, dates.exitCode};
  const std::optional<ChosenLocation> chosen = ChosenLocationOf(options.place.ini, options.place.location, err);
  if (!chosen) return {std::nullopt, kExitBadArgument};
  if (zone) *zone = chosen->zone;
  DaySpan span{dates.value->from, dates.value->to, chosen->line, {}, options.place.daylightSaving, options.place.ini, 0};
  // The request refuses by year and month alone beyond the first day it accepts, so a span whose
  // first and last days pass has no day that is refused.
  for (const auto& [name, text, date] : {std::tuple{"--from", &options.from, span.from}, std::tuple{"--to", &options.to, span.to}}) {
    LocationEntry location;  // as the window has it after start-up
    const PanchangOutcome outcome = CalculatePanchang(DayRequest(date, span.line, span.daylightSaving), location, {});
    if (outcome.message) {
      err << "vedoria-cli: " << name << " " << *text << ": " << *outcome.message << "\n";
      return {std::nullopt, kExitRefused};
    }
    span.location = location;
  }
  span.days = static_cast<long>(DayNumber(span.to) - DayNumber(span.from)) + 1;
  return {span, kExitAnswered};
}

void WalkSpan(const DaySpan& span, const DayVisitor& visit, std::ostream* progress) {
  SpanProgress line(progress, span.days);
  ForEachDay(span, visit, [&line](const CivilDate& month, long done) { line.MonthStarts(month, done); });
}

std::array<std::string, 13> RangeRow(const PanchangRequest& request, const PanchangResult& r) {
  const UnicodeTables& t = Tables();
  return {
      IsoDateText(DateOfRequest(request)),
      std::string(WeekdayName(r.Weekday)),
      At(t.maas[static_cast<std::size_t>(r.MaasKind)], r.Maas),
      At(t.paksha, r.Tithi),
      At(t.tithi, TithiNameIndex(r.Tithi)),
      DevanagariText(r.TithiEndText),
      At(t.naxatra, r.Naxatra),
      At(t.yoga, r.Yoga),
      At(t.raashi, r.SuryaRaashi),
      At(t.raashi, r.ChandraRaashi),
      Windows1252ToUtf8(TimePart(r.SunriseText)),
      Windows1252ToUtf8(TimePart(r.SunsetText)),
      DevanagariText(r.AuspiciousNote),
  };
}

std::string RangeRowJson(const std::array<std::string, 13>& row) {
  nlohmann::ordered_json object;
  for (std::size_t i = 0; i < row.size(); ++i) object[std::string(RangeColumns[i])] = row[i];
  return object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void AppendCsvField(std::string& record, std::string_view value) {
  const bool quoted = std::ranges::any_of(value, [](char c) { return c == ',' || c == '"' || c == '\r' || c == '\n'; });
  if (!quoted) {
    record.append(value);
    return;
  }
  record += '"';
  for (const char c : value) {
    if (c == '"') record += '"';
    record += c;
  }
  record += '"';
}

std::string CsvField(std::string_view value) {
  std::string field;
  AppendCsvField(field, value);
  return field;
}

int RunRange(const SpanOptions& options, RangeFormat format, std::ostream& out, std::ostream& err) {
  const Checked<DaySpan> checked = CheckSpan(options, err);
  if (!checked.value) return checked.exitCode;
  const std::optional<DaySpan>& span = checked.value;
  std::string text;
  auto writeCsv = [&](const auto& fields) {
    text.clear();
    for (const auto& field : fields) {
      if (!text.empty()) text += ',';
      AppendCsvField(text, field);
    }
    text += "\r\n";  // RFC 4180 ends every record with CRLF
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
  };
  if (format == RangeFormat::Csv) writeCsv(RangeColumns);
  try {
    WalkSpan(*span, [&](const PanchangRequest& request, const PanchangResult& result) {
      const std::array<std::string, 13> row = RangeRow(request, result);
      if (format == RangeFormat::Csv) {
        writeCsv(row);
      } else {
        out << RangeRowJson(row) << '\n';
      }
      StopUnlessWritten(out);
    }, options.progress ? &err : nullptr);
  } catch (const OutputFailed&) {
    // the days end here; the failed output below gives the exit code
  }
  return WrittenExitCode(out, err);
}

}  // namespace vedoria

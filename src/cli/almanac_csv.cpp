// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/almanac_csv.h"

#include <cstddef>
#include <optional>
#include <vector>

#include "almanac/format.h"
#include "calendar/calendar.h"
#include "cli/options.h"

namespace vedoria {
namespace {

// The cell of a column in a row, by its name in the header.
consteval std::size_t Column(std::string_view name) {
  for (std::size_t i = 0; i < AlmanacCsvColumns.size(); ++i) {
    if (AlmanacCsvColumns[i] == name) return i;
  }
  throw "no column of that name";
}

// The local time of an instant as a row shows it: "HH:MM" in the instant's own offset, followed by
// "+1" when it falls on the civil date after `date` ("+2" two dates after, "-1" the one before).
std::string RowClockText(const Instant& instant, const CivilDate& date) {
  const int days = LocalDaysAfter(instant, date);
  std::string text = LocalTimeText(instant);
  if (days > 0) text += "+";
  if (days != 0) text += std::to_string(days);
  return text;
}

std::string ClockOrEmpty(const std::optional<Instant>& instant, const CivilDate& date) {
  return instant ? RowClockText(*instant, date) : std::string();
}

std::string PeriodText(const Span& span, const CivilDate& date) {
  return RowClockText(span.start, date) + "-" + RowClockText(span.end, date);
}

// The pairs of name and end time of an anga's entries, `pairs` of them from `cell` on.
template <typename NameOf>
void FillPairs(AlmanacCsvRow& row, std::size_t cell, std::size_t pairs, const std::vector<AngaEntry>& entries,
               const CivilDate& date, NameOf nameOf) {
  for (std::size_t i = 0; i < pairs && i < entries.size(); ++i) {
    row[cell + 2 * i] = std::string(nameOf(entries[i].index));
    row[cell + 2 * i + 1] = RowClockText(entries[i].end, date);
  }
}

std::string MonthMark(const LunarMonth& month) {
  if (month.adhik) return "adhik";
  if (month.nija) return "nija";
  if (month.kshaya) return "kshaya";
  return {};
}

}  // namespace

AlmanacCsvRow AlmanacRow(const AlmanacDay& day, Language script, MonthSystem months) {
  const CivilDate& date = day.date;
  AlmanacCsvRow row;
  row[Column("date")] = IsoDateText(date);
  row[Column("vara")] = std::string(VaraName(day.vara, script));
  row[Column("sunrise")] = ClockOrEmpty(day.sunrise, date);
  row[Column("sunset")] = ClockOrEmpty(day.sunset, date);
  row[Column("moonrise")] = ClockOrEmpty(day.moonrise, date);
  row[Column("moonset")] = ClockOrEmpty(day.moonset, date);
  FillPairs(row, Column("tithi"), 3, day.tithi, date, [script](int i) { return TithiName(i, script); });
  FillPairs(row, Column("nakshatra"), 3, day.nakshatra, date, [script](int i) { return NakshatraName(i, script); });
  FillPairs(row, Column("yoga"), 3, day.yoga, date, [script](int i) { return YogaName(i, script); });
  FillPairs(row, Column("karana"), 4, day.karana, date, [script](int i) { return KaranaName(i, script); });
  row[Column("paksha")] = std::string(PakshaName(day.paksha, script));
  row[Column("month_amanta")] = std::string(MonthName(day.amanta.index, script));
  row[Column("month_purnimanta")] = std::string(MonthName(day.purnimanta.index, script));
  row[Column("adhik")] = MonthMark(months == MonthSystem::Amanta ? day.amanta : day.purnimanta);
  if (!day.sunRashi.empty()) row[Column("sun_rashi")] = std::string(RashiName(day.sunRashi.front().index, script));
  if (!day.moonRashi.empty()) row[Column("moon_rashi")] = std::string(RashiName(day.moonRashi.front().index, script));
  if (day.sankranti) {
    row[Column("sankranti")] =
        std::string(RashiName(day.sankranti->rashi, script)) + " " + RowClockText(day.sankranti->instant, date);
  }
  if (day.periods) {
    row[Column("rahu_kalam")] = PeriodText(day.periods->rahuKalam, date);
    row[Column("yamaganda")] = PeriodText(day.periods->yamaganda, date);
    row[Column("gulika_kalam")] = PeriodText(day.periods->gulikaKalam, date);
    row[Column("abhijit")] = PeriodText(day.periods->abhijit, date);
  }
  std::string& festivals = row[Column("festivals")];
  for (const FestivalOfDay& festival : day.festivals) {
    if (!festivals.empty()) festivals += "; ";
    festivals += festival.name(script, months);
  }
  std::string& notes = row[Column("notes")];
  for (const std::string& note : day.notes) notes += (notes.empty() ? "" : "; ") + note;
  return row;
}

}  // namespace vedoria

// SPDX-License-Identifier: GPL-3.0-or-later
// The almanac of one day at any place: the input is four lines, the date (YYYY-MM-DD), the
// latitude and longitude in degrees, and the zone (hours east of Greenwich, or a name of the
// system's time-zone database). A year beyond the ephemeris is refused with std::out_of_range;
// any other day is reckoned without fault, its day runs forward, an ordinary one holds its sunrise,
// a sunset after it and its periods, a polar one runs from midnight to midnight, its angas
// follow each other in time, and its JSON and readable text are well-formed UTF-8.

#include <charconv>
#include <optional>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "almanac/almanac.h"
#include "almanac/format.h"
#include "almanac/language.h"
#include "almanac/names.h"
#include "almanac/zone.h"
#include "calendar/calendar.h"
#include "fuzz_check.h"

namespace {

using vedoria::fuzz::Check;

std::vector<std::string_view> Fields(std::string_view input) {
  std::vector<std::string_view> fields;
  while (fields.size() < 3) {
    const std::size_t end = input.find('\n');
    fields.push_back(input.substr(0, end));
    input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
  }
  fields.push_back(input);
  return fields;
}

// The number the whole text holds, or nothing.
std::optional<double> Number(std::string_view text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<int> Whole(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// A date of the almanac's years: "YYYY-MM-DD" with a day of its month.
std::optional<vedoria::CivilDate> DateOf(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  const std::optional<int> year = Whole(text.substr(0, 4)), month = Whole(text.substr(5, 2)), day = Whole(text.substr(8, 2));
  if (!year || !month || !day || *year < vedoria::kFirstAlmanacYear || *month < 1 || *month > 12 || *day < 1) {
    return std::nullopt;
  }
  if (*day > vedoria::DaysOfMonth(*month - 1, *year)) return std::nullopt;
  return vedoria::CivilDate{*year, *month, *day};
}

void CheckEntries(const std::vector<vedoria::AngaEntry>& entries, const char* what) {
  for (std::size_t i = 0; i < entries.size(); ++i) {
    Check(entries[i].start.jdUt <= entries[i].end.jdUt, what);
    if (i > 0) Check(entries[i - 1].end.jdUt <= entries[i].start.jdUt + 1e-9, what);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string_view> fields = Fields(std::string_view(reinterpret_cast<const char*>(data), size));
  const std::optional<vedoria::CivilDate> date = DateOf(fields[0]);
  const std::optional<double> latitude = Number(fields[1]), longitude = Number(fields[2]);
  if (!date || !latitude || !longitude || std::abs(*latitude) > 90 || std::abs(*longitude) > 180) return 0;
  std::optional<vedoria::Zone> zone;
  if (const std::optional<double> hours = Number(fields[3])) {
    if (std::abs(*hours) > 14) return 0;
    zone = vedoria::Zone::Fixed(*hours, false);
  } else {
    zone = vedoria::Zone::Named(fields[3]);
    if (!zone) return 0;
  }
  const vedoria::AlmanacPlace place{"Fuzz", {*latitude, *longitude, 0}, 0};
  vedoria::AlmanacDay day;
  try {
    day = vedoria::DayAlmanac(*date, place, *zone);
  } catch (const std::out_of_range&) {
    return 0;  // beyond the ephemeris: refused, as the front ends say
  }
  Check(day.dayStart.jdUt < day.dayEnd.jdUt, "the day runs forward");
  // The first day after a polar day holds the hours before its sunrise, up to a day.
  Check(day.dayEnd.jdUt - day.dayStart.jdUt < 49.0 / 24, "a day lasts less than 49 hours");
  if (day.polar) {
    Check(std::abs(day.dayEnd.jdUt - day.dayStart.jdUt - 1) < 1e-6 || zone->Name().find('/') != std::string::npos,
          "a polar day runs from midnight to midnight");
    Check(!day.periods.has_value(), "a polar day has no periods");
  } else {
    // It starts at its sunrise, or at the midnight that ends a polar day before it.
    Check(day.sunrise.has_value() && day.sunrise->jdUt >= day.dayStart.jdUt, "an ordinary day holds its sunrise");
    Check(day.sunset.has_value() && day.sunset->jdUt > day.sunrise->jdUt, "an ordinary day holds a sunset after it");
    Check(day.periods.has_value(), "an ordinary day has its periods");
    Check(day.dayEnd.jdUt - day.sunrise->jdUt <= (24 * 60 + 59) / 1440.0 + 1e-9, "at most 24 h 59 min from its sunrise");
  }
  for (const auto& event : {day.sunrise, day.sunset, day.moonrise, day.moonset}) {
    if (event) Check(event->jdUt >= day.dayStart.jdUt && event->jdUt <= day.dayEnd.jdUt, "an event lies in its day");
  }
  CheckEntries(day.tithi, "tithis in time order");
  CheckEntries(day.nakshatra, "nakshatras in time order");
  CheckEntries(day.yoga, "yogas in time order");
  CheckEntries(day.karana, "karanas in time order");
  for (const vedoria::Language language : {vedoria::Language::English, vedoria::Language::Marathi}) {
    Check(vedoria::fuzz::WellFormedUtf8(vedoria::DayJson(day, language)), "the JSON is UTF-8");
    Check(vedoria::fuzz::WellFormedUtf8(vedoria::ReadableDay(day, language, vedoria::MonthSystem::Amanta)),
          "the readable day is UTF-8");
  }
  return 0;
}

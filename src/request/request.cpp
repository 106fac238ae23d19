// SPDX-License-Identifier: GPL-3.0-or-later
#include "request/request.h"

#include <cmath>
#include <string>

#include "calendar/calendar.h"
#include "calendar/text.h"
#include "location/location_file.h"
#include "request/display.h"
#include "request/month_context.h"

namespace vedoria {
namespace {

// The checks of the selection, before the location is read. A month or day text with a position
// outside its list cannot come from the lists; it is refused rather than used as an index.
std::optional<std::string> SelectionRefusal(const PanchangRequest& request) {
  if (request.MonthText.empty()) return "You must select a Month";
  if (request.MonthIndex < 0 || request.MonthIndex > 11) return "The selected month is not one of January to December";
  if (request.DayText.empty()) return "You must select a Date";
  if (request.DayIndex < 0 || request.DayIndex > 30) return "The selected day is not one of 1 to 31";
  if (request.YearText.empty()) return "You must Type an Year";
  return std::nullopt;
}

// The checks of the date, after the location is read; the first that fails decides.
std::optional<std::string> DateRefusal(const PanchangRequest& request, double year) {
  const double days = DaysOfMonth(request.MonthIndex, year);
  if (LeadingNumber(request.DayText) > days) return "Invalid date. Select a date after Sept. 30, 1582";
  if (year < 1582) return "Invalid Year. Must be 1582 or above.";
  // The Kali Yugabda date, 3102 years on, is the furthest any stage reaches; beyond the year 9999
  // the date texts no longer hold four-digit years.
  if (year > 9999) return "Invalid Year. Must be 9999 or below.";
  if (year == 1582 && request.MonthIndex < 9) return "Invalid date. Select a date after Sept. 30, 1582";
  return std::nullopt;
}

}  // namespace

const char* MonthKindName(MonthKind kind) {
  switch (kind) {
    case MonthKind::Adhik: return "Adhik";
    case MonthKind::Nija: return "Nija";
    case MonthKind::Normal: break;
  }
  return "Normal";
}

PanchangRequest DayRequest(const CivilDate& date, const std::string& line, bool daylightSaving) {
  PanchangRequest request;
  request.MonthIndex = date.month - 1;
  request.MonthText = MonthListEntries[static_cast<std::size_t>(request.MonthIndex)];
  request.DayIndex = date.day - 1;
  request.DayText = DecimalText(date.day);
  request.YearText = DecimalText(date.year);
  request.LocationLine = line;
  request.DaylightSaving = daylightSaving;
  return request;
}

CivilDate DateOfRequest(const PanchangRequest& request) {
  return {static_cast<int>(std::trunc(LeadingNumber(request.YearText))), request.MonthIndex + 1, request.DayIndex + 1};
}

PanchangOutcome CalculatePanchang(const PanchangRequest& request, LocationEntry& location,
                                  const std::filesystem::path& locationFile) {
  return CalculatePanchangWithNotes(request, location,
                                    [&](std::string_view key) { return ReadAuspiciousNote(locationFile, key); });
}

PanchangOutcome CalculatePanchangWithNotes(const PanchangRequest& request, LocationEntry& location,
                                           const NoteLookup& notes) {
  PanchangOutcome outcome;
  outcome.message = SelectionRefusal(request);
  if (outcome.message) return outcome;
  if (request.LocationLine.size() > 2) {
    location = ParseLocationLine(request.LocationLine);
    outcome.locationParsed = true;
  }

  const double year = LeadingNumber(request.YearText);
  outcome.message = DateRefusal(request, year);
  if (outcome.message) return outcome;
  if (outcome.locationParsed) {
    outcome.message = LocationLayoutRefusal(location);
    if (outcome.message) return outcome;
  }

  const MonthContext month = MonthContextOf(year, request.MonthIndex, location, request.DaylightSaving);
  outcome.result = CalculateDay(month, request.DayIndex + 1, notes);
  return outcome;
}

}  // namespace vedoria

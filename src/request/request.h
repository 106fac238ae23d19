// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The calculation request: validation, the location parse, and every stage of the panchang of one
// day, collected into one PanchangResult.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "calendar/calendar.h"
#include "location/location_line.h"

namespace vedoria {

struct PanchangRequest {
  std::string MonthText;   // "January" .. "December", "" when none is selected
  int MonthIndex = -1;     // 0 = January .. 11 = December
  std::string DayText;     // "1" .. "31", "" when none
  int DayIndex = -1;       // 0 = day 1 .. 30 = day 31
  std::string YearText;    // as typed
  std::string LocationLine;  // the selected location line, "" when none
  bool DaylightSaving = false;
};

// The kind of a lunar month: adhik when the sun enters no rashi from its new moon to the next,
// nija when the month before was adhik.
enum class MonthKind { Normal, Nija, Adhik };
const char* MonthKindName(MonthKind kind);  // "Normal", "Nija", "Adhik"

// Every value the window shows, filled stage by stage; angles in degrees.
struct PanchangResult {
  double YearDay = 0;
  double JD0 = 0;  // 0 h universal time of the date
  int Weekday = 0;
  std::string SunriseText, SunsetText;
  double LunarMeanLongitude = 0, LunarCorrection = 0;
  double SolarMeanLongitude = 0, SolarCorrection = 0;
  int Tithi = 0;
  std::string TithiEndText;
  int SuryaRaashi = 0;
  std::string IngressText;
  int Maas = 0;
  MonthKind MaasKind = MonthKind::Normal;
  double Shake = 0;
  int Samvatsara = 0;
  double VikramSamvat = 0;
  std::string KaliYugabda;
  std::string AuspiciousNote;
  double Ayanamsha = 0;
  int Naxatra = 0, Yoga = 0, ChandraRaashi = 0;
  double LunationNumber = 0;
  std::string NewMoon, FirstQuarter, FullMoon, LastQuarter;  // date texts
  int MonthDays = 0, FirstWeekday = 0;
};

struct PanchangOutcome {
  std::optional<std::string> message;  // the refusal, shown in a box titled "Calendar"
  PanchangResult result;               // valid only without a message
  bool locationParsed = false;         // the request's line replaced the location
};

// The request the window makes for a date of the month and day lists and a typed year, with the
// line selected.
PanchangRequest DayRequest(const CivilDate& date, const std::string& line, bool daylightSaving);

// The date a request made by DayRequest names (or one whose year passed the checks, its fraction
// cut off).
CivilDate DateOfRequest(const PanchangRequest& request);

// The note stored under a four-digit key (lunar month, then tithi 0..29), "" when there is none.
using NoteLookup = std::function<std::string(std::string_view key)>;

// Validates and calculates. The location is replaced by the parse of the request's line when that
// line is longer than 2 characters, before any date check; once the date checks pass, a parsed
// line that does not fit the file's layout is refused (LocationLayoutRefusal). The note is read
// from locationFile.
PanchangOutcome CalculatePanchang(const PanchangRequest& request, LocationEntry& location,
                                  const std::filesystem::path& locationFile);

// The same, with the note given by `notes`: for a caller that holds the file's content already.
PanchangOutcome CalculatePanchangWithNotes(const PanchangRequest& request, LocationEntry& location,
                                           const NoteLookup& notes);

}  // namespace vedoria

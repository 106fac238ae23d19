// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The calculation of a day in two steps: the values that every day of one month at one place
// shares (the solar ingress, the lunation and its four phases, the month grid), computed once,
// and the stages of the day itself. CalculatePanchang runs both for its one day; a span of days
// computes the month's values once a month and gets, day by day, the very same results.

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "panchang/tithi.h"
#include "request/request.h"

namespace vedoria {

struct MonthContext {
  double year = 0;      // as the request reads it from the typed text, a fraction and all
  int monthIndex = 0;   // 0 = January .. 11 = December
  LocationEntry location;
  bool daylightSaving = false;
  std::string IngressText;    // the sun's ingress within the month
  double LunationNumber = 0;  // the lunation shown for the month, and its four phases
  std::string NewMoon, FirstQuarter, FullMoon, LastQuarter;
  double NewMoonInstant = 0;  // the Julian Day of that new moon, for the lunar month of each day
  int MonthDays = 0, FirstWeekday = 0;  // the month grid
};

// The shared values of a month that passed the request's checks.
MonthContext MonthContextOf(double year, int monthIndex, const LocationEntry& location, bool daylightSaving);


// Every stage of the day (1 .. month.MonthDays) of the month: the result that CalculatePanchang
// gives for a request of that date, at that location and daylight-saving flag.
PanchangResult CalculateDay(const MonthContext& month, int day, const NoteLookup& notes);

// The same result, for a caller that walks the days in order and computes each midnight's
// longitudes once: midnights[i] = TithiLongitudesAt(JD0 + i - 2), JD0 the day's 0:00 UT. The
// day's positions are those of its own midnight, and the tithi end search is guided by all six.
PanchangResult CalculateDay(const MonthContext& month, int day, const NoteLookup& notes,
                            const MidnightLongitudes& midnights);

// The notes of one location file, each key read from the file the first time it is asked for:
// a span of days asks at most 12 months x 30 tithis distinct keys, however long it is.
class NoteCache {
 public:
  explicit NoteCache(std::filesystem::path file) : file_(std::move(file)) {}
  std::string operator()(std::string_view key);

 private:
  std::filesystem::path file_;
  std::map<std::string, std::string, std::less<>> notes_;
};

}  // namespace vedoria

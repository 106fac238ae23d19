// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The timed events that the almanac days of a span give an iCalendar export: each purnima,
// amavasya and ekadashi tithi from its start to its end, and each sankranti, at their precise
// instants.

#include <functional>
#include <optional>
#include <string>

#include "almanac/almanac.h"

namespace vedoria {

struct AlmanacEvent {
  std::string kind;             // "tithi11", "tithi15", "tithi26", "tithi30" or "sankranti"
  double startUt = 0;           // Julian Day, universal time
  std::optional<double> endUt;  // a tithi's end; a sankranti is a moment
  std::string summary;          // "पौष पौर्णिमा", "मकर संक्रांत", in the language asked for
  std::string description;      // its name, the local times with their offset, and the place
};

// The events of consecutive almanac days, given one day after the other: the tithis in force at
// some moment of each day, each once, and the sankrantis within it.
class AlmanacEventsOfDays {
 public:
  explicit AlmanacEventsOfDays(Language language = Language::Marathi) : language_(language) {}
  void Day(const AlmanacDay& day, const std::function<void(const AlmanacEvent&)>& visit);

 private:
  Language language_;
  std::optional<double> lastTithiStart_;  // a tithi in force on two days is the same event
};

}  // namespace vedoria

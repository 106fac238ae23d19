// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The progress of a long span on a terminal: "\r", the month being written and the count of days
// done before it, and the line cleared when the span is done.

#include <ostream>

#include "calendar/calendar.h"
#include "cli/options.h"

namespace vedoria {

class SpanProgress {
 public:
  // A span longer than this many days shows its progress.
  static constexpr long kQuietSpanDays = 366;

  // Nothing is shown without `err` or for a short span.
  SpanProgress(std::ostream* err, long days) : err_(days > kQuietSpanDays ? err : nullptr), days_(days) {}
  SpanProgress(const SpanProgress&) = delete;
  SpanProgress& operator=(const SpanProgress&) = delete;
  ~SpanProgress() {
    if (err_) *err_ << "\r\x1b[K" << std::flush;
  }

  // A month starts, `done` days of the span before it.
  void MonthStarts(const CivilDate& month, long done) {
    if (!err_) return;
    *err_ << "\rvedoria-cli: " << IsoDateText(month).substr(0, 7) << ", " << done << " of " << days_ << " days"
          << std::flush;
  }

  // A day is about to be written: the days are counted here, and the first of each month shows it.
  void DayStarts(const CivilDate& date) {
    if (done_ == 0 || date.month != month_.month || date.year != month_.year) MonthStarts(date, done_);
    month_ = date;
    ++done_;
  }

 private:
  std::ostream* err_;
  long days_;
  long done_ = 0;     // DayStarts only
  CivilDate month_;   // of the day before
};

}  // namespace vedoria

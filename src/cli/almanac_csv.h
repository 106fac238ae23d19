// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The CSV row of an almanac day, as `vedoria-cli range --view almanac --format csv` writes it.

#include <array>
#include <string>
#include <string_view>

#include "almanac/almanac.h"
#include "almanac/names.h"

namespace vedoria {

// The columns, in order: the header of the CSV.
inline constexpr std::array<std::string_view, 45> AlmanacCsvColumns = {
    "date", "vara", "sunrise", "sunset", "moonrise", "moonset",
    "tithi", "tithi_end", "tithi_2", "tithi_2_end", "tithi_3", "tithi_3_end",
    "nakshatra", "nakshatra_end", "nakshatra_2", "nakshatra_2_end", "nakshatra_3", "nakshatra_3_end",
    "yoga", "yoga_end", "yoga_2", "yoga_2_end", "yoga_3", "yoga_3_end",
    "karana", "karana_end", "karana_2", "karana_2_end", "karana_3", "karana_3_end", "karana_4", "karana_4_end",
    "paksha", "month_amanta", "month_purnimanta", "adhik", "sun_rashi", "moon_rashi", "sankranti",
    "rahu_kalam", "yamaganda", "gulika_kalam", "abhijit", "festivals", "notes",
};

using AlmanacCsvRow = std::array<std::string, AlmanacCsvColumns.size()>;

// The row of a day. Names are in the script; each anga fills its pairs of name and end time in
// time order from the one in force at the day's start, and pairs the day does not hold stay
// empty; a period is "HH:MM-HH:MM"; `adhik` is "adhik", "nija" or "kshaya" for the month of the
// month system, empty for an ordinary month; the rashis are those at the day's start; the
// sankranti is "rashi HH:MM"; the festivals are their names joined by "; ", and the user's own
// notes (AlmanacDay::notes) are joined the same way.
AlmanacCsvRow AlmanacRow(const AlmanacDay& day, Language script, MonthSystem months);

}  // namespace vedoria

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Festivals found by name: what "when is Diwali?" asks of the festival engine's days.

#include <string>
#include <string_view>

#include "almanac/almanac.h"
#include "calendar/calendar.h"

namespace vedoria {

// Whether the festival answers the query: the query, folded, stands within its name in one of the
// three languages, the name of the festival of several days it belongs to, or one of its aliases,
// folded alike. "diwali" finds "Diwali (Lakshmi Puja)", "ganeshotsav" Ganesh Chaturthi's alias.
// A query of blanks answers nothing.
bool FestivalAnswers(const FestivalOfDay& festival, std::string_view query);

// A festival with the date of its day.
struct DatedFestival {
  CivilDate date;
  FestivalOfDay festival;
};

}  // namespace vedoria

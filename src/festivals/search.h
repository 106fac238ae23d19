// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Festivals found by name, and the festivals still to come: what "when is Diwali?" and the window's
// list of the next festivals ask of the festival engine.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "almanac/almanac.h"
#include "almanac/zone.h"
#include "calendar/calendar.h"
#include "festivals/festivals.h"

namespace vedoria {

// The text as a search by name compares it: IAST letters as their plain ASCII forms and ASCII in
// lower case ("Dīpāvalī" -> "dipavali"), Devanagari as it is.
std::string FestivalSearchText(std::string_view text);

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

// The festivals of the days after `date`, in date order and in each day in the order of the rules,
// up to `count` of them, within `horizonDays` days after it. Throws what the almanac throws for a
// day it cannot reckon.
std::vector<DatedFestival> FestivalsAfter(const CivilDate& date, std::size_t count, int horizonDays,
                                          const AlmanacPlace& place, const Zone& zone, Tradition tradition,
                                          const RegionChoice& region);

}  // namespace vedoria

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A place of the gazetteer as a location line of the file, with its zone.

#include <optional>
#include <string>

#include "places/gazetteer.h"

namespace vedoria {

// The line the add dialog would compose for the place: its names fitted into the description, its
// coordinates rounded to minutes of arc, and the standard offset of its zone as the zone has it
// now. Nothing when the system's time-zone database lacks the place's zone.
std::optional<std::string> LineOfPlace(const GazetteerPlace& place);

// The Julian Day of this instant, universal time: when "now" is the standard offset's.
double NowJdUt();

}  // namespace vedoria

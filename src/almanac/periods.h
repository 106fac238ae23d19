// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The periods of a day from the sunset before it, its sunrise, sunset and next sunrise: the
// eighths of the daylight (Rahu kalam, Yamaganda, Gulika kalam), the muhurtas (a fifteenth of the
// daylight or of the night), the five parts of the daylight, the choghadiyas (an eighth of the
// daylight or of the night) and the horas (a twelfth).

#include "almanac/almanac.h"

namespace vedoria {

// The periods of a day of weekday `vara` (0 = Sunday) whose daylight runs from sunriseUt to
// sunsetUt and whose night runs on to nextSunriseUt, after the night that began at
// previousSunsetUt; each instant with the zone's offset then. The periods of the day's angas
// (bhadra, amrit kalam and their kin) are left empty: AnchorAngaPeriods fills them.
DayPeriods PeriodsOfDay(int vara, UtInstant previousSunsetUt, UtInstant sunriseUt, UtInstant sunsetUt, UtInstant nextSunriseUt,
                        const Zone& zone);

}  // namespace vedoria

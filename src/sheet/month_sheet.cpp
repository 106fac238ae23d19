// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/month_sheet.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "almanac/format.h"
#include "calendar/text.h"

namespace vedoria {
namespace {

constexpr std::array<std::string_view, 7> kEnglishWeekdays{
    "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// The sheet's own words, Devanagari (Marathi spelling) then Latin script.
struct Word {
  std::string_view devanagari, latin;
  std::string_view in(Script script) const { return script == Script::Devanagari ? devanagari : latin; }
};
constexpr Word kWholeDay{"अहोरात्र", "ahorātra"};  // an anga that lasts to the next sunrise
constexpr Word kSankranti{"संक्रांति", "saṅkrānti"};
constexpr Word kShaka{"शके", "Śaka"};
constexpr Word kVikram{"विक्रम संवत", "Vikrama Saṃvat"};

constexpr std::string_view kDash = " – ";
constexpr std::string_view kDot = " · ";

// Where a phase falls in a tithi: tithi n spans the moon 12(n-1)° to 12n° ahead of the sun, so
// the full (180°) and new (360°) moons end tithis 15 and 30, and the quarters (90°, 270°) lie
// halfway through tithis 8 and 23.
enum class PhaseMoment { End, Middle };

struct PhaseTithi {
  int tithi;
  PhaseMoment moment;
  MoonPhase phase;
};

constexpr std::array<PhaseTithi, 4> kPhaseTithis{{{8, PhaseMoment::Middle, MoonPhase::FirstQuarter},
                                                  {15, PhaseMoment::End, MoonPhase::Full},
                                                  {23, PhaseMoment::Middle, MoonPhase::LastQuarter},
                                                  {30, PhaseMoment::End, MoonPhase::New}}};

bool EndsWithin(const AngaEntry& entry, const AlmanacDay& day) { return entry.end.jdUt < day.dayEnd.jdUt; }

// The instant of the phase within its tithi (UT Julian day). The moon gains on the sun so nearly
// evenly within one tithi that the halfway instant lies within about 7 minutes of the quarter
// (the worst of 800 quarters from 2000 on).
double PhaseUt(const AngaEntry& entry, PhaseMoment moment) {
  return moment == PhaseMoment::End ? entry.end.jdUt : (entry.start.jdUt + entry.end.jdUt) / 2;
}

// "पंचमी 14:32", or "पंचमी अहोरात्र" for an anga that is still in force at the next sunrise.
std::string AngaText(std::string_view name, const AngaEntry& entry, const AlmanacDay& day, Script script) {
  std::string text(name);
  text += ' ';
  text += EndsWithin(entry, day) ? LocalTimeText(entry.end) : std::string(kWholeDay.in(script));
  return text;
}

// The distinct values of a month's days in order, joined by a dash.
template <typename Value, typename Text>
std::string DistinctJoined(const std::vector<AlmanacDay>& days, Value value, Text text) {
  std::string joined;
  bool first = true;
  decltype(value(days.front())) last{};
  for (const AlmanacDay& day : days) {
    const auto current = value(day);
    if (!first && current == last) continue;
    if (!first) joined += kDash;
    joined += text(current);
    last = current;
    first = false;
  }
  return joined;
}

// 18.52 -> "18°31′ N": whole degrees and two digits of minutes, rounded to the minute.
std::string CoordinateText(double degrees, char positive, char negative) {
  const long minutes = std::lround(std::abs(degrees) * 60);
  std::string text = std::to_string(minutes / 60);
  text += "°";
  AppendZeroPadded(text, minutes % 60, 2);
  text += "′ ";
  text += degrees < 0 ? negative : positive;
  return text;
}

}  // namespace

MoonPhase MoonPhaseOf(const AlmanacDay& day) {
  for (const AngaEntry& entry : day.tithi) {
    for (const PhaseTithi& holder : kPhaseTithis) {
      if (entry.index != holder.tithi) continue;
      const double ut = PhaseUt(entry, holder.moment);
      if (ut >= day.dayStart.jdUt && ut < day.dayEnd.jdUt) return holder.phase;
    }
  }
  return MoonPhase::None;
}

SquareTexts SquareTextsOf(const AlmanacDay& day, Script script) {
  SquareTexts square;
  square.day = day.date.day;
  square.weekday = WeekdayNumber(JulianDay(day.date));
  // The tithi at sunrise, then those that also end before the next sunrise.
  for (const AngaEntry& entry : day.tithi) {
    if (!square.tithis.empty() && !EndsWithin(entry, day)) break;
    square.tithis.push_back(AngaText(TithiName(entry.index, script), entry, day, script));
  }
  if (!day.nakshatra.empty()) {
    square.nakshatra = AngaText(NakshatraName(day.nakshatra.front().index, script), day.nakshatra.front(), day, script);
  }
  // The monthly vratas stand in the square only where no festival of the year needs its room.
  const bool yearly = std::ranges::any_of(day.festivals, [](const FestivalOfDay& festival) {
    return festival.category != FestivalCategory::Monthly;
  });
  for (const FestivalOfDay& festival : day.festivals) {
    if (yearly && festival.category == FestivalCategory::Monthly) continue;
    if (!square.festival.empty()) square.festival += ", ";
    square.festival += script == Script::Devanagari ? festival.devanagari : festival.latin;
  }
  if (day.sankranti) {
    square.sankranti = RashiName(day.sankranti->rashi, script);
    square.sankranti += ' ';
    square.sankranti += kSankranti.in(script);
    square.sankranti += ' ';
    square.sankranti += LocalTimeText(day.sankranti->instant);
  }
  square.phase = MoonPhaseOf(day);
  return square;
}

MonthSheet MonthSheetOf(const std::vector<AlmanacDay>& days, const Zone& zone, Script script, MonthSystem months) {
  MonthSheet sheet;
  sheet.script = script;
  for (int weekday = 0; weekday < 7; ++weekday) {
    std::string head(kEnglishWeekdays[static_cast<std::size_t>(weekday)]);
    if (script == Script::Devanagari) {
      head += ' ';
      head += VaraName(weekday, script);
    }
    sheet.weekdays.push_back(head);
  }
  for (const AlmanacDay& day : days) sheet.squares.push_back(SquareTextsOf(day, script));
  if (days.empty()) return sheet;

  const AlmanacDay& first = days.front();
  sheet.header.month = MonthName(first.date.month);
  sheet.header.month += ' ';
  sheet.header.month += DecimalText(first.date.year);
  sheet.header.lunarMonths = DistinctJoined(
      days,
      [&](const AlmanacDay& day) {
        const LunarMonth& month = months == MonthSystem::Amanta ? day.amanta : day.purnimanta;
        return std::array<int, 4>{month.index, month.adhik, month.nija, month.kshaya};
      },
      [&](const std::array<int, 4>& month) {
        return QualifiedMonthName({month[0], month[1] == 1, month[2] == 1, month[3] == 1}, script);
      });
  const auto yearSpan = [&](auto year) {
    return DistinctJoined(days, year, [](int value) { return std::to_string(value); });
  };
  std::string& years = sheet.header.years;
  years = kShaka.in(script);
  years += ' ';
  years += yearSpan([](const AlmanacDay& day) { return day.shaka; });
  years += kDot;
  years += kVikram.in(script);
  years += ' ';
  years += yearSpan([](const AlmanacDay& day) { return day.vikram; });
  std::string& place = sheet.header.place;
  place = first.place.name;
  place += kDot;
  place += CoordinateText(first.place.point.latitude, 'N', 'S');
  place += ' ';
  place += CoordinateText(first.place.point.longitude, 'E', 'W');
  place += kDot;
  place += zone.Name();
  return sheet;
}

}  // namespace vedoria

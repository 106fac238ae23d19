// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/month_sheet.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "almanac/format.h"
#include "calendar/text.h"
#include "festivals/festivals.h"
#include "festivals/rules.h"

namespace vedoria {
namespace {

constexpr std::array<std::string_view, 7> kEnglishWeekdays{
    "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// Whether the day has a festival of the year, which leaves no room in its square for the monthly vratas.
bool HasYearlyFestival(const AlmanacDay& day) {
  return std::ranges::any_of(day.festivals, [](const FestivalOfDay& festival) {
    return festival.category != FestivalCategory::Monthly;
  });
}

// "from 8 March", "८ मार्चपासून", "8 मार्च से": the day a zone's new offset starts.
std::string FromDayText(const CivilDate& date, Language language) {
  std::string day = std::to_string(date.day);
  day += ' ';
  day += GregorianMonthName(date.month, language);
  if (language == Language::Marathi) return day + "पासून";
  if (language == Language::Hindi) return day + " से";
  return "from " + day;
}

// The zone as the header names it. A named zone with each offset its clocks keep in the month and
// the day each new one starts, the day of a change being the day whose clocks change:
// "America/New_York -05:00, from 8 March -04:00". A fixed zone by its offset.
// In Marathi and Hindi a named zone other than India's is named by its offsets alone (ZoneNameText).
std::string ZoneText(const std::vector<AlmanacDay>& days, const Zone& zone, Language language) {
  std::string text = zone.Name();
  if (!zone.IsNamed()) return text;
  const auto midnightOffset = [&](const CivilDate& date, int daysAfter) {
    return zone.OffsetMinutesAt(zone.LocalMidnightUt(DayNumber(date) + daysAfter));
  };
  int offset = midnightOffset(days.front().date, 0);
  text = ZoneNameText(text, offset, language, Digits::Latin);
  if (text != OffsetText(offset)) text += ' ' + OffsetText(offset);
  for (const AlmanacDay& day : days) {
    const int next = midnightOffset(day.date, 1);  // the offset the day ends in
    if (next == offset) continue;
    offset = next;
    text += ", " + FromDayText(day.date, language) + ' ' + OffsetText(offset);
  }
  return text;
}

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

// "14:32", or "03:04 +1" for an instant on the date after the day's, as wall calendars mark the
// hours after midnight that still belong to the day from sunrise to sunrise.
std::string SquareTimeText(const Instant& instant, const CivilDate& date) {
  std::string text = LocalTimeText(instant);
  const int after = LocalDaysAfter(instant, date);
  if (after > 0) text += " +" + std::to_string(after);
  return text;
}

// "पंचमी 14:32", "अनुराधा 03:04 +1", or "पंचमी अहोरात्र" for an anga that is still in force at the
// next sunrise.
std::string AngaText(std::string_view name, const AngaEntry& entry, const AlmanacDay& day, Language language) {
  std::string text(name);
  text += ' ';
  text += EndsWithin(entry, day) ? SquareTimeText(entry.end, day.date) : std::string(WordText(Word::WholeDay, language));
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
std::string CoordinateText(double degrees, Word positive, Word negative, Language language) {
  const long minutes = std::lround(std::abs(degrees) * 60);
  std::string text = std::to_string(minutes / 60);
  text += "°";
  AppendZeroPadded(text, minutes % 60, 2);
  text += "′ ";
  text += WordText(degrees < 0 ? negative : positive, language);
  return text;
}

// Whether the festival's tithi is taken at moonrise: the fasts broken when the moon is seen.
bool DecidedAtMoonrise(const FestivalOfDay& festival) {
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> found;
    for (const FestivalRule& rule : ShippedFestivalRules()) {
      if (rule.time == DecidingTime::Moonrise) found.push_back(rule.key);
    }
    return found;
  }();
  return std::ranges::find(keys, festival.key) != keys.end();
}

// "सूर्योदय 07:11 सूर्यास्त 18:18": the day's sunrise and sunset; nothing without both.
std::string SunText(const AlmanacDay& day, Language language) {
  if (!day.sunrise || !day.sunset) return {};
  std::string text(WordText(Word::Sunrise, language));
  text += ' ' + SquareTimeText(*day.sunrise, day.date) + ' ';
  text += WordText(Word::Sunset, language);
  text += ' ' + SquareTimeText(*day.sunset, day.date);
  return text;
}

// "माघ शुक्ल": the lunar month with its qualifiers and the paksha.
std::string LunarText(const AlmanacDay& day, Language language, MonthSystem months) {
  std::string text = QualifiedMonthName(months == MonthSystem::Amanta ? day.amanta : day.purnimanta, language);
  text += ' ';
  text += PakshaName(day.paksha, language);
  return text;
}

// The tradition whose festival rules the days follow, as almanacs name it (स्मार्त, वैष्णव); nothing
// for a day without one.
std::string_view TraditionText(std::string_view key, Language language) {
  const std::optional<Tradition> tradition = TraditionOfKey(key);
  return tradition ? TraditionName(*tradition, language) : std::string_view();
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

SquareTexts SquareTextsOf(const AlmanacDay& day, Language language, Digits digits, MonthSystem months) {
  SquareTexts square;
  square.day = day.date.day;
  square.number = LocalDigits(std::to_string(day.date.day), language, digits);
  square.weekday = WeekdayNumber(JulianDay(day.date));
  // The tithi at sunrise, then those that also end before the next sunrise.
  for (const AngaEntry& entry : day.tithi) {
    if (!square.tithis.empty() && !EndsWithin(entry, day)) break;
    square.tithis.push_back(LocalDigits(AngaText(TithiName(entry.index, language), entry, day, language), language, digits));
  }
  if (!day.nakshatra.empty()) {
    square.nakshatra = LocalDigits(
        AngaText(NakshatraName(day.nakshatra.front().index, language), day.nakshatra.front(), day, language), language,
        digits);
  }
  // The monthly vratas stand in the square only where no festival of the year needs its room; the
  // sheet's band lists them then.
  const bool yearly = HasYearlyFestival(day);
  square.yearly = yearly;
  for (const FestivalOfDay& festival : day.festivals) {
    if (yearly && festival.category == FestivalCategory::Monthly) continue;
    square.festivals.push_back(festival.name(language, months));
  }
  for (const std::string& note : day.notes) square.notes.push_back(NoteText(note, language));
  if (day.sankranti) {
    square.sankranti = RashiName(day.sankranti->rashi, language);
    square.sankranti += ' ';
    square.sankranti += WordText(Word::Sankranti, language);
    square.sankranti += ' ';
    square.sankranti += LocalDigits(SquareTimeText(day.sankranti->instant, day.date), language, digits);
  }
  square.sun = LocalDigits(SunText(day, language), language, digits);
  if (day.sunrise && day.sunset) {
    square.sunTimes = LocalDigits(SquareTimeText(*day.sunrise, day.date) + "–" + SquareTimeText(*day.sunset, day.date),
                                  language, digits);
  }
  if (day.moonrise && std::ranges::any_of(day.festivals, DecidedAtMoonrise)) {
    square.moonrise = WordText(Word::Moonrise, language);
    square.moonrise += ' ' + LocalDigits(SquareTimeText(*day.moonrise, day.date), language, digits);
  }
  square.phase = MoonPhaseOf(day);
  return square;
}

MonthSheet MonthSheetOf(const std::vector<AlmanacDay>& days, const Zone& zone, Language language, MonthSystem months,
                        Digits digits) {
  MonthSheet sheet;
  sheet.language = language;
  // The weekday in the language: "रविवार"; in English the English name, as a wall calendar has it.
  for (int weekday = 0; weekday < 7; ++weekday) {
    sheet.weekdays.emplace_back(WritesDevanagari(language) ? VaraName(weekday, language)
                                                           : kEnglishWeekdays[static_cast<std::size_t>(weekday)]);
  }
  std::string lastLunar;
  for (const AlmanacDay& day : days) {
    sheet.squares.push_back(SquareTextsOf(day, language, digits, months));
    std::string lunar = LunarText(day, language, months);
    if (lunar != lastLunar) sheet.squares.back().lunar = lunar;
    lastLunar = std::move(lunar);
  }
  if (days.empty()) return sheet;
  sheet.digits = digits;
  sheet.year = days.front().date.year;
  sheet.month = days.front().date.month;

  const auto dayNumber = [&](const AlmanacDay& day) {
    return LocalDigits(std::to_string(day.date.day), language, digits) + ' ';
  };
  BandList festivals{std::string(WordText(Word::FestivalsAndFasts, language)), {}};
  BandList monthly{std::string(WordText(Word::MonthlyVratas, language)), {}};
  for (const AlmanacDay& day : days) {
    for (const FestivalOfDay& festival : day.festivals) {
      BandList& list = festival.category == FestivalCategory::Monthly ? monthly : festivals;
      list.entries.push_back(dayNumber(day) + festival.name(language, months));
    }
    // The user's notes after the day's festivals, marked as notes, as a square that has no room
    // for one moves it here.
    for (const std::string& note : day.notes) festivals.entries.push_back(dayNumber(day) + NoteText(note, language));
  }
  // The eclipses seen at the place, with their times.
  BandList eclipses{std::string(WordText(Word::Eclipse, language)), {}};
  for (const AlmanacDay& day : days) {
    if (!day.eclipse) continue;
    eclipses.entries.push_back(
        dayNumber(day) + std::string(EclipseKindName(day.eclipse->kind, language)) + ' ' +
        LocalDigits(SquareTimeText(day.eclipse->begin, day.date) + "–" + SquareTimeText(day.eclipse->end, day.date),
                    language, digits));
  }
  // The Rahu kalam of each weekday, on its first and last day in the month, as wall calendars give it.
  BandList rahu{std::string(PeriodName(Period::RahuKalam, language)), {}};
  for (int weekday = 0; weekday < 7; ++weekday) {
    const AlmanacDay* firstDay = nullptr;
    const AlmanacDay* lastDay = nullptr;
    for (const AlmanacDay& day : days) {
      if (WeekdayNumber(JulianDay(day.date)) != weekday || !day.periods) continue;
      if (firstDay == nullptr) firstDay = &day;
      lastDay = &day;
    }
    if (firstDay == nullptr) continue;
    const auto span = [](const AlmanacDay& day) {
      return SquareTimeText(day.periods->rahuKalam.start, day.date) + "–" + SquareTimeText(day.periods->rahuKalam.end, day.date);
    };
    std::string text = sheet.weekdays[static_cast<std::size_t>(weekday)];  // as the column heads name it
    text += ' ' + LocalDigits(span(*firstDay), language, digits);
    if (lastDay != firstDay) text += " … " + LocalDigits(span(*lastDay), language, digits);
    rahu.entries.push_back(std::move(text));
  }
  for (BandList* list : {&festivals, &monthly, &eclipses, &rahu}) {
    if (!list->entries.empty()) sheet.band.push_back(std::move(*list));
  }

  const AlmanacDay& first = days.front();
  sheet.header.month = GregorianMonthName(first.date.month, language);
  sheet.header.month += ' ';
  sheet.header.month += LocalDigits(DecimalText(first.date.year), language, digits);
  sheet.header.lunarMonths = DistinctJoined(
      days,
      [&](const AlmanacDay& day) {
        const LunarMonth& month = months == MonthSystem::Amanta ? day.amanta : day.purnimanta;
        return std::array<int, 4>{month.index, month.adhik, month.nija, month.kshaya};
      },
      [&](const std::array<int, 4>& month) {
        return QualifiedMonthName({month[0], month[1] == 1, month[2] == 1, month[3] == 1}, language);
      });
  const auto yearSpan = [&](auto year) {
    return DistinctJoined(days, year, [&](int value) { return LocalDigits(std::to_string(value), language, digits); });
  };
  std::string& years = sheet.header.years;
  years = WordText(Word::Shaka, language);
  years += ' ';
  years += yearSpan([](const AlmanacDay& day) { return day.shaka; });
  years += kDot;
  years += WordText(Word::Vikram, language);
  years += ' ';
  years += yearSpan([](const AlmanacDay& day) { return day.vikram; });
  // The samvatsara (1..60), a span where it turns at Chaitra; a day without one names none.
  if (std::ranges::all_of(days, [](const AlmanacDay& day) { return day.samvatsara >= 1 && day.samvatsara <= 60; })) {
    years += kDot;
    years += WordText(Word::Samvatsara, language);
    years += ' ';
    years += DistinctJoined(
      days, [](const AlmanacDay& day) { return day.samvatsara; },
        [&](int samvatsara) { return std::string(SamvatsaraName(samvatsara, language)); });
  }
  std::string& place = sheet.header.place;
  place = first.place.name;
  place += kDot;
  place += LocalDigits(CoordinateText(first.place.point.latitude, Word::North, Word::South, language), language, digits);
  place += ' ';
  place += LocalDigits(CoordinateText(first.place.point.longitude, Word::East, Word::West, language), language, digits);
  place += kDot;
  place += LocalDigits(ZoneText(days, zone, language), language, digits);
  if (!first.region.key.empty()) {  // the region whose festivals the squares show
    place += kDot;
    place += WritesDevanagari(language) ? first.region.devanagari : first.region.latin;
  }
  if (const std::string_view tradition = TraditionText(first.tradition, language); !tradition.empty()) {
    place += kDot;
    place += tradition;
  }
  return sheet;
}

}  // namespace vedoria

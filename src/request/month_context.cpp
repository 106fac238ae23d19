// SPDX-License-Identifier: GPL-3.0-or-later
#include "request/month_context.h"

#include <string>

#include "calendar/calendar.h"
#include "calendar/text.h"
#include "ephemeris/angles.h"
#include "ephemeris/sun.h"
#include "events/phases.h"
#include "events/sunrise.h"
#include "location/location_file.h"
#include "panchang/eras.h"
#include "panchang/maas.h"
#include "panchang/names.h"
#include "panchang/tithi.h"
#include "panchang/zodiac.h"

namespace vedoria {
namespace {

// The Kali Yugabda date lies this many days after the selected date.
constexpr double kKaliYugaShift = 1132959;

// The calendar values of the day: its day of the year, Julian Day and weekday.
void CalendarStages(PanchangResult& result, const TypedDate& date) {
  result.YearDay = DayOfYear(WholeYearDate(date));
  result.JD0 = TypedJulianDay(date);
  result.Weekday = WeekdayNumber(result.JD0);
}

// Sunrise and sunset at the location, in local time.
void SunStage(PanchangResult& result, const LocationEntry& location, const CivilDate& date, bool daylightSaving) {
  result.SunriseText =
      SunRiseSetTime(date, location.Latitude, location.Longitude, true, location.TimeZone, daylightSaving);
  result.SunsetText =
      SunRiseSetTime(date, location.Latitude, location.Longitude, false, location.TimeZone, daylightSaving);
}

// Every position of the day is taken at 0 h universal time, whatever the zone.
void LongitudeStage(PanchangResult& result, const TithiLongitudes& atMidnight) {
  result.LunarMeanLongitude = atMidnight.moonMean;
  result.SolarMeanLongitude = atMidnight.sunMean;
  result.SolarCorrection = atMidnight.sunCorrection;
  result.LunarCorrection = atMidnight.moonCorrection;
}

// The tithi of 0 h universal time and the local time at which it ends. The end search starts at
// that same 0 h, from the day's longitudes, guided by the midnights around the day when the
// caller holds them.
void TithiStage(PanchangResult& result, const LocationEntry& location, const TypedDate& date,
                const MidnightLongitudes* midnights) {
  result.Tithi = FoldedIndex(TithiNumber(result.LunarMeanLongitude, result.SolarMeanLongitude,
                                         result.LunarCorrection, result.SolarCorrection),
                             30);
  const TithiLongitudes atMidnight{result.LunarMeanLongitude, result.SolarMeanLongitude,
                                   result.LunarCorrection, result.SolarCorrection};
  result.TithiEndText = TithiEndText(TithiEndSearch(date, atMidnight, midnights), location.TimeZone);
}

// The lunar month of the day and whether it is adhik or nija.
void MaasStage(PanchangResult& result, const KnownNewMoon& monthNewMoon) {
  const Maas maas = MaasNumber(result.JD0, result.Tithi, monthNewMoon);
  result.Maas = maas.month;
  result.MaasKind = maas.kind == MaasKind::Adhik ? MonthKind::Adhik
                    : maas.kind == MaasKind::Nija ? MonthKind::Nija
                                                  : MonthKind::Normal;
}

// The eras of the mean reckoning.
void EraStage(PanchangResult& result) {
  result.Shake = ShalivahanShake(result.JD0);
  result.Samvatsara = SamvatsaraNumber(result.Shake);
  result.VikramSamvat = Vikram_Samvat(result.JD0);
}

// The Kali Yugabda: the year of the local date 1132959 days after the selected one, written as
// the date text writes it.
void KaliYugabdaStage(PanchangResult& result, const LocationEntry& location, bool daylightSaving) {
  result.KaliYugabda =
      PaddedYearText(LocalDateTime(result.JD0 + kKaliYugaShift, location.TimeZone, daylightSaving).year);
}

// The note stored under the lunar month and the tithi (0..29, not folded to a half month):
// Ashvin purnima is 0615. The kind of the month plays no part.
void AuspiciousNoteStage(PanchangResult& result, const NoteLookup& notes) {
  result.AuspiciousNote = notes(ZeroPadded(result.Maas, 2) + ZeroPadded(result.Tithi, 2));
}

// Nakshatra, yoga and the moon's rashi from the sidereal longitudes. The moon's is passed
// unreduced; the yoga adds the two sidereal longitudes, each less the ayanamsha.
void SiderealStages(PanchangResult& result) {
  const double siderealMoon = (result.LunarMeanLongitude + result.LunarCorrection) - result.Ayanamsha;
  const double siderealSun = (result.SolarMeanLongitude + result.SolarCorrection) - result.Ayanamsha;
  result.Naxatra = FoldedIndex(NaxatraNumber(siderealMoon), 27);
  result.Yoga = FoldedIndex(YogaNumber(Reducer(siderealMoon + siderealSun)), 27);
  result.ChandraRaashi = FoldedIndex(ChandraRaashiNumber(siderealMoon), 12);
}

}  // namespace

MonthContext MonthContextOf(double year, int monthIndex, const LocationEntry& location, bool daylightSaving) {
  MonthContext context;
  context.year = year;
  context.monthIndex = monthIndex;
  context.location = location;
  context.daylightSaving = daylightSaving;
  const TypedDate first{year, monthIndex + 1, 1};
  const double zone = location.TimeZone;
  // The sun's ingress within the month.
  context.IngressText = SolarRaasIngress(first, zone, daylightSaving);
  // The four phases of the lunation around the middle of the month, all of lunation k, in the
  // order new, full, first quarter, last quarter.
  const double k = LunationOfMonth(first);
  context.LunationNumber = k;
  context.NewMoonInstant = PhaseInstant(0, k);
  context.NewMoon = CalendarDate(context.NewMoonInstant, zone, daylightSaving);
  context.FullMoon = MoonPhaseDate(2, k, zone, daylightSaving);
  context.FirstQuarter = MoonPhaseDate(1, k, zone, daylightSaving);
  context.LastQuarter = MoonPhaseDate(3, k, zone, daylightSaving);
  // The values the month grid is filled from.
  context.MonthDays = DaysOfMonth(monthIndex, year);
  context.FirstWeekday = WeekdayNumber(TypedJulianDay(first));
  return context;
}

namespace {

// Every stage of the day; the longitudes of its 0 h are given, those of the midnights around it
// may be.
PanchangResult DayStages(const MonthContext& m, int day, const NoteLookup& notes, const TithiLongitudes& atMidnight,
                         const MidnightLongitudes* midnights) {
  const TypedDate date{m.year, m.monthIndex + 1, day};
  const LocationEntry& location = m.location;
  const bool dst = m.daylightSaving;
  PanchangResult result;
  CalendarStages(result, date);
  SunStage(result, location, WholeYearDate(date), dst);
  LongitudeStage(result, atMidnight);
  TithiStage(result, location, date, midnights);
  result.SuryaRaashi = FoldedIndex(RaasNumber(result.JD0, 0), 12);  // the sun's rashi
  result.IngressText = m.IngressText;
  MaasStage(result, {m.LunationNumber, m.NewMoonInstant});
  EraStage(result);
  KaliYugabdaStage(result, location, dst);
  AuspiciousNoteStage(result, notes);
  result.Ayanamsha = Ayanamsh(result.JD0);
  SiderealStages(result);
  result.LunationNumber = m.LunationNumber;
  result.NewMoon = m.NewMoon;
  result.FullMoon = m.FullMoon;
  result.FirstQuarter = m.FirstQuarter;
  result.LastQuarter = m.LastQuarter;
  result.MonthDays = m.MonthDays;
  result.FirstWeekday = m.FirstWeekday;
  return result;
}

}  // namespace

PanchangResult CalculateDay(const MonthContext& m, int day, const NoteLookup& notes) {
  return DayStages(m, day, notes, TithiLongitudesAt(TypedJulianDay({m.year, m.monthIndex + 1, day})), nullptr);
}

PanchangResult CalculateDay(const MonthContext& m, int day, const NoteLookup& notes,
                            const MidnightLongitudes& midnights) {
  return DayStages(m, day, notes, midnights[kMidnightOfTheDate], &midnights);
}

std::string NoteCache::operator()(std::string_view key) {
  const auto found = notes_.find(key);
  if (found != notes_.end()) return found->second;
  return notes_.emplace(std::string(key), ReadAuspiciousNote(file_, key)).first->second;
}

}  // namespace vedoria

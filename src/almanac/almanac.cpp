// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/almanac.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <map>

#include "almanac/anga_periods.h"
#include "almanac/periods.h"

namespace vedoria {
namespace {

constexpr double kMinute = 1.0 / 1440;  // days

// Two crossings of one angle are hours apart at the least (a karana lasts about 20 to 27 hours
// over two, a nakshatra pada about 5): a search that starts a minute past a crossing finds the
// next one, never the same one again within the sky's tolerance.
constexpr double kPastCrossing = kMinute;

constexpr int kKartika = 8;  // the lunar month that begins the Vikram year of Gujarat

// The crossings of one steadily growing angle at whole multiples of its step, found once and kept
// while the days move forward: entry i of the track runs from crossing i to crossing i + 1. Entries
// may be read one by one or `group` at a time (a tithi is two karanas), so the crossings kept always
// start and end on a whole group.
class AngaTrack {
 public:
  AngaTrack(SkyAngle angle, double stepDegrees, int count, int group = 1)
      : angle_(angle), step_(stepDegrees), count_(count), group_(group) {}

  // The entries of `perEntry` steps (1, or the track's group) in force at some moment of
  // [fromUt, toUt), in time order; degreesAtFrom is the angle at fromUt. The track starts over
  // where fromUt goes back before it.
  std::vector<AngaEntry> Within(double fromUt, double toUt, double degreesAtFrom, const Zone& zone, int perEntry = 1) {
    if (crossings_.empty() || crossings_.front() > fromUt) Start(fromUt, degreesAtFrom);
    if (!Aligned(0)) {
      crossings_.insert(crossings_.begin(), PreviousCrossing(angle_, step_, crossings_.front() - kPastCrossing));
      firstIndex_ = (firstIndex_ + count_ - 2) % count_ + 1;
    }
    // A group that ends at or before the span's start is no longer in force.
    const auto group = static_cast<std::size_t>(group_);
    while (crossings_.size() > group + 1 && crossings_[group] <= fromUt) {
      crossings_.erase(crossings_.begin(), crossings_.begin() + group_);
      firstIndex_ = (firstIndex_ - 1 + group_) % count_ + 1;
    }
    while (crossings_.back() < toUt || !Aligned(crossings_.size() - 1)) {
      crossings_.push_back(NextCrossing(angle_, step_, crossings_.back() + kPastCrossing));
    }
    std::vector<AngaEntry> entries;
    const auto step = static_cast<std::size_t>(perEntry);
    for (std::size_t i = 0; i + step < crossings_.size() && crossings_[i] < toUt; i += step) {
      const double start = crossings_[i], end = crossings_[i + step];
      if (end <= fromUt) continue;
      entries.push_back({(IndexAt(i) - 1) / perEntry + 1, 0, {start, zone.OffsetMinutesAt(start)},
                         {end, zone.OffsetMinutesAt(end)}});
    }
    return entries;
  }

 private:
  // The crossing at or before fromUt and the one after it. The index of the entry between them is
  // read at its middle, where no tolerance of the crossings can reach: the angle at fromUt carried
  // there at the entry's mean speed (within a few hundredths of a step of the true angle, half a
  // step from either mark).
  void Start(double fromUt, double degreesAtFrom) {
    const double start = PreviousCrossing(angle_, step_, fromUt);
    const double end = NextCrossing(angle_, step_, fromUt);
    crossings_ = {start, end};
    const double middle = degreesAtFrom + ((start + end) / 2 - fromUt) / (end - start) * step_;  // degrees
    firstIndex_ = (static_cast<int>(std::floor(middle / step_)) % count_ + count_) % count_ + 1;
  }

  // The index 1..count of the entry that starts at crossings_[i].
  int IndexAt(std::size_t i) const {
    return (firstIndex_ - 1 + static_cast<int>(i % static_cast<std::size_t>(count_))) % count_ + 1;
  }
  bool Aligned(std::size_t i) const { return (IndexAt(i) - 1) % group_ == 0; }

  SkyAngle angle_;
  double step_;
  int count_;
  int group_;
  std::vector<double> crossings_;  // in time order, at least two once started
  int firstIndex_ = 0;             // the index of the entry that starts at crossings_[0]
};

// A new moon and the sun's sidereal longitude then.
struct NewMoon {
  double jdUt = 0;
  double sunDegrees = 0;  // sidereal, 0..360

  int SunRashi() const { return static_cast<int>(std::floor(sunDegrees / 30)) % 12 + 1; }  // 1..12
  double IntoRashi() const { return std::fmod(sunDegrees, 30.0); }                          // degrees, 0..30
};

NewMoon NewMoonAt(double jdUt) { return {jdUt, AngleAt(SkyAngle::SunSidereal, jdUt)}; }

// A lunation lasts 29.27 to 29.83 days: the new moons next to one lie more than this far from it,
// so that a search started there finds its neighbour from a prediction of a few days only.
constexpr double kWithinLunation = 25;  // days

NewMoon NewMoonBefore(const NewMoon& moon) {
  return NewMoonAt(PreviousCrossing(SkyAngle::Elongation, 360, moon.jdUt - kWithinLunation));
}

NewMoon NewMoonAfter(const NewMoon& moon) {
  return NewMoonAt(NextCrossing(SkyAngle::Elongation, 360, moon.jdUt + kWithinLunation));
}

// The sankrantis from new moon `start` to new moon `end`: 0, 1 or 2.
int Sankrantis(const NewMoon& start, const NewMoon& end) { return (end.SunRashi() - start.SunRashi() + 12) % 12; }

// The sun moves 27.9 to 30.4 degrees in a lunation (so the lunations of 1800 to 2400, 29.27 to
// 29.83 days, at 0.953 to 1.019 degrees a day); the bounds keep a margin for the centuries beyond.
// A month holds one sankranti for certain unless the sun stands near a rashi's edge at its new
// moon: it holds none only where the sun stays within the rashi it stands in (into + motion < 30),
// two only where it passes two edges (into + motion >= 60).
constexpr double kLeastLunationMotion = 27.6, kMostLunationMotion = 30.7;  // degrees

bool SurelyOneSankranti(const NewMoon& start) {
  return start.IntoRashi() >= 30 - kLeastLunationMotion && start.IntoRashi() < 60 - kMostLunationMotion;
}

// The month before a new moon can be adhik only where the sun stood in the same rashi a lunation
// earlier.
bool MonthBeforeMayBeAdhik(const NewMoon& start) { return start.IntoRashi() >= kLeastLunationMotion; }

// The amanta month from new moon `start` to the next, which holds `sankrantis`, after a month
// that was adhik or not.
LunarMonth AmantaMonth(const NewMoon& start, int sankrantis, bool adhikBefore) {
  LunarMonth month;
  // Named after the rashi the sun enters during it: the sun in Mina at the new moon, Chaitra. An
  // adhik month takes the name of the month after it, whose sankranti it lacks: the same rule.
  month.index = start.SunRashi() % 12 + 1;
  month.adhik = sankrantis == 0;                // adhik: the sun enters no rashi
  month.kshaya = sankrantis == 2;               // kshaya: it enters two
  month.nija = !month.adhik && adhikBefore;     // nija: the month before was adhik
  return month;
}

// The new moons around an instant: the month's own and the next always, the one before and the
// one after only where the kind of this month or of the next depends on them. They are kept
// while the instants move forward.
class Lunations {
 public:
  // Makes start_ <= jdUt < end_.
  void Cover(double jdUt) {
    if (!end_ || jdUt < start_.jdUt || jdUt >= end_->jdUt + kWithinLunation) {
      start_ = NewMoonAt(PreviousCrossing(SkyAngle::Elongation, 360, jdUt));
      end_ = NewMoonAfter(start_);
      before_.reset();
      after_.reset();
    }
    while (jdUt >= end_->jdUt) {
      before_ = start_;
      start_ = *end_;
      end_ = after_ ? *after_ : NewMoonAfter(start_);
      after_.reset();
    }
  }

  LunarMonth This() {
    bool adhikBefore = false;
    if (MonthBeforeMayBeAdhik(start_)) {
      if (!before_) before_ = NewMoonBefore(start_);
      adhikBefore = Sankrantis(*before_, start_) == 0;
    }
    return AmantaMonth(start_, Sankrantis(start_, *end_), adhikBefore);
  }

  LunarMonth Next() {
    int sankrantis = 1;
    if (!SurelyOneSankranti(*end_)) {
      if (!after_) after_ = NewMoonAfter(*end_);
      sankrantis = Sankrantis(*end_, *after_);
    }
    return AmantaMonth(*end_, sankrantis, Sankrantis(start_, *end_) == 0);
  }

 private:
  NewMoon start_;
  std::optional<NewMoon> end_;
  std::optional<NewMoon> before_, after_;
};

// The purnimanta month: full moon to full moon, named after the amanta month it ends in. In the
// bright half that is the amanta month itself; in the dark half, the amanta month after it, `next`.
// The adhik month is the same lunation in both systems, and the nija month is the one it splits.
LunarMonth PurnimantaOfDarkHalf(const LunarMonth& amanta, const LunarMonth& next) {
  if (amanta.adhik) return amanta;  // the dark half of the adhik lunation
  LunarMonth month = next;
  month.adhik = false;
  month.nija = next.adhik;  // the dark half before an adhik month: its nija's start
  return month;
}

// The Shaka year at an instant of a civil date in the amanta month given: it turns at Chaitra
// shukla pratipada, so Margashirsha to Phalguna early in a Gregorian year count to the year before.
int ShakaYear(const CivilDate& date, const LunarMonth& amanta) {
  const int year = date.year - 78;
  return date.month <= 6 && amanta.index >= 9 ? year - 1 : year;
}

// An eclipse comes within a few hours of its new or full moon (the penumbral phases of a lunar
// eclipse last about six hours in all, the partial phases of a solar eclipse seen anywhere under
// seven), and only where the moon then stands near a node: Meeus (Astronomical Algorithms, 2nd ed.,
// ch. 54) finds none where |sin F| > 0.36, a latitude of the moon over 1.9 degrees. A day farther
// than kEclipseReachDays from every syzygy holds none: less than the shortest tithi (about 19
// hours), so that such a syzygy is the start of the day's first tithi or the end of one of them.
constexpr double kEclipseReachDays = 0.75;
constexpr double kEclipseLatitude = 2.0;  // degrees, with a margin

bool MayHoldEclipse(const std::vector<AngaEntry>& tithis, double fromUt, double toUt) {
  std::vector<double> syzygies;
  if (!tithis.empty() && tithis.front().index % 15 == 1) syzygies.push_back(tithis.front().start.jdUt);  // a pratipada
  for (const AngaEntry& tithi : tithis) {
    if (tithi.index % 15 == 0) syzygies.push_back(tithi.end.jdUt);  // purnima, amavasya
  }
  return std::ranges::any_of(syzygies, [&](double jdUt) {
    return jdUt >= fromUt - kEclipseReachDays && jdUt < toUt + kEclipseReachDays &&
           std::abs(PositionsAt(jdUt).moonLatitude) < kEclipseLatitude;
  });
}

// The sun's centre at the altitude where its upper limb, refracted, meets the horizon (34' of
// refraction, 16' of semidiameter).
constexpr double kSunHorizon = -50.0 / 60;  // degrees

// How many civil dates ahead (or back) the day rule looks for the end of a run of dates whose
// sunsets fall past midnight (a few days where the midnight sun begins or ends; in the zones of
// the polar places, under three weeks).
constexpr int kLookAhead = 60;
constexpr double kLongestDay = (24 * 60 + 59) * kMinute;  // from a sunrise to the next
constexpr std::size_t kSunsKept = 2 * kLookAhead + 8;  // civil dates whose sun a reckoning keeps

// The sun of one civil date: its local midnight, its first sunrise, the first sunset after that
// sunrise, and its first sunset.
struct CivilSun {
  double midnightUt = 0;
  SkyEvent sunrise;
  std::optional<double> sunsetAfterRise;
  std::optional<double> firstSunset;  // the first within the date
};

// The reckoning of consecutive days at one place: a day's start is found once and serves as the
// end of the day before, and each track keeps its crossings for the days that follow.
class Reckoner {
 public:
  Reckoner(const AlmanacPlace& place, const Zone& zone) : place_(place), zone_(zone) {}

  // The whole day, or (`whole` false) only what the festival rules read of a day around the
  // ones asked for: without the moonset, the yoga, the moon's rashi with panchaka, and eclipses.
  AlmanacDay Day(const CivilDate& date, bool whole = true) {
    const double dayNumber = DayNumber(date);
    AlmanacDay day;
    day.date = date;
    day.place = place_;
    day.zone = zone_.Name();
    const CivilSun sun = SunOf(dayNumber);
    const bool ordinary = Ordinary(dayNumber);
    const double fromUt = ordinary ? DayStartUt(dayNumber) : sun.midnightUt;
    const double toUt = DayStartUt(dayNumber + 1);
    day.polar = !ordinary;
    day.dayStart = At(fromUt);
    day.dayEnd = At(toUt);
    if (sun.sunrise.jdUt) day.sunrise = At(*sun.sunrise.jdUt);
    if (ordinary) {
      day.reference = *day.sunrise;
      day.sunset = At(*sun.sunsetAfterRise);
      if (Ordinary(dayNumber + 1)) day.nextSunrise = day.dayEnd;
    } else {
      day.reference = At(sun.midnightUt + 0.25);  // 06:00 local
      if (sun.firstSunset) day.sunset = At(*sun.firstSunset);
      day.polarKind = PolarKindOf(day, sun.midnightUt);
    }
    const SkyPositions atStart = PositionsAt(fromUt);
    day.ephemeris = atStart.ephemeris;
    day.moonrise = MoonEventWithin(NextRise, fromUt, toUt);
    if (whole) day.moonset = MoonEventWithin(NextSet, fromUt, toUt);
    day.vara = WeekdayOfDayNumber(dayNumber);

    const double elongation = Normalised(atStart.moonTropical - atStart.sunTropical);
    day.karana = elongation_.Within(fromUt, toUt, elongation, zone_);
    day.tithi = elongation_.Within(fromUt, toUt, elongation, zone_, 2);  // a tithi is two karanas
    day.nakshatra = nakshatra_.Within(fromUt, toUt, atStart.moonSidereal, zone_);
    SetFirstPada(day.nakshatra, fromUt, atStart.moonSidereal);
    if (whole) day.yoga = yoga_.Within(fromUt, toUt, Normalised(atStart.sunSidereal + atStart.moonSidereal), zone_);
    day.sunRashi = sunRashi_.Within(fromUt, toUt, atStart.sunSidereal, zone_);
    if (whole) day.moonRashi = moonRashi_.Within(fromUt, toUt, atStart.moonSidereal, zone_);
    for (const AngaEntry& entry : day.sunRashi) {
      if (entry.start.jdUt >= fromUt) day.sankranti = Sankranti{entry.index, entry.start};
    }

    const double referenceUt = day.reference.jdUt;
    const auto current = std::ranges::find_if(day.tithi, [&](const AngaEntry& t) { return t.end.jdUt > referenceUt; });
    day.paksha = current != day.tithi.end() && current->index > 15 ? 1 : 0;
    lunations_.Cover(referenceUt);
    day.amanta = lunations_.This();
    day.purnimanta = day.paksha == 0 ? day.amanta : PurnimantaOfDarkHalf(day.amanta, lunations_.Next());
    day.shaka = ShakaYear(date, day.amanta);
    day.vikram = day.shaka + 135;
    // Chaitra to Ashvina still count the Kartikadi year that began at the Kartika before them.
    day.vikramKartikadi = day.amanta.index < kKartika ? day.vikram - 1 : day.vikram;
    day.samvatsara = (SamvatsaraNumber(day.shaka) + 11) % 60 + 1;  // the rule's 0, Bahudhanya, is the 12th
    SetSolarDates(day, dayNumber, current != day.tithi.end() ? current->index : 1);

    if (ordinary) {
      // The night after the sunset ends where the day does: at the next sunrise, or at the
      // midnight that begins a polar day. The first sunrise after the polar night follows no
      // sunset: its night before is taken as long as its own.
      const double sunriseUt = day.sunrise->jdUt, sunsetUt = day.sunset->jdUt;
      const double previousSunset = SunsetBefore(dayNumber, sunriseUt).value_or(sunriseUt - (toUt - sunsetUt));
      DayPeriods periods = PeriodsOfDay(day.vara, previousSunset, sunriseUt, sunsetUt, toUt, zone_);
      periods.bhadra = BhadrasOf(day.karana, zone_);
      periods.amritKalam = AmritKalams(day.nakshatra, fromUt, toUt, zone_);
      periods.varjyam = Varjyams(day.nakshatra, fromUt, toUt, zone_);
      if (whole) periods.panchaka = PanchakaOf(day.moonRashi, zone_);
      periods.gandMool = GandMoolOf(day.nakshatra, zone_);
      day.periods = std::move(periods);
    }
    if (day.sunset) {
      lastSunset_ = day.sunset->jdUt;
      lastSunsetDayNumber_ = dayNumber;
    }
    // The sky's search for an eclipse took a third of a day's reckoning; most days are far from
    // any new or full moon near a node and need none.
    const std::optional<Eclipse> eclipse =
        whole && MayHoldEclipse(day.tithi, fromUt, toUt) ? EclipseBetween(place_.point, fromUt, toUt) : std::nullopt;
    if (eclipse) {
      day.eclipse = DayEclipse{eclipse->kind, At(eclipse->beginUt), At(eclipse->maximumUt), At(eclipse->endUt),
                               eclipse->magnitude};
    }
    return day;
  }

 private:
  Instant At(double jdUt) const { return {jdUt, zone_.OffsetMinutesAt(jdUt)}; }

  // The day of each solar calendar: of the month whose sankranti is the last before the day's
  // end, when that month has begun by the calendar's rule, else of the month before it.
  void SetSolarDates(AlmanacDay& day, double dayNumber, int tithiAtSunrise) {
    const AngaEntry& last = day.sunRashi.back();
    const MonthStarts latest = StartsOf(last.start.jdUt, last.index);
    std::optional<MonthStarts> before, after;
    for (int i = 0; i < kSolarCalendarCount; ++i) {
      const auto calendar = static_cast<SolarCalendar>(i);
      const auto at = static_cast<std::size_t>(i);
      const bool begun = latest.start[at] <= dayNumber;
      if (!begun && !before) {
        before = StartsOf(NeighbourSankranti(latest.sankrantiUt, -1), (latest.rashi + 10) % 12 + 1);
      }
      if (begun && !after) {
        after = StartsOf(NeighbourSankranti(latest.sankrantiUt, 1), latest.rashi % 12 + 1);
      }
      const MonthStarts& month = begun ? latest : *before;
      const MonthStarts& following = begun ? *after : latest;
      day.solar[at] = {month.rashi, static_cast<int>(dayNumber - month.start[at]) + 1,
                       SolarYear(calendar, day.date, month.rashi, day.amanta.index, day.amanta.adhik, tithiAtSunrise),
                       static_cast<int>(following.start[at] - month.start[at])};
    }
  }

  // The day number on which each solar calendar begins the month of the sankranti at
  // sankrantiUt, found once for the days of the month.
  struct MonthStarts {
    double sankrantiUt = 0;
    int rashi = 0;
    std::array<double, kSolarCalendarCount> start{};
  };

  MonthStarts StartsOf(double sankrantiUt, int rashi) {
    for (const MonthStarts& known : monthStarts_) {
      if (known.sankrantiUt == sankrantiUt) return known;
    }
    const SankrantiDay facts = DayOfSankranti(sankrantiUt);
    MonthStarts starts{sankrantiUt, rashi, {}};
    for (int i = 0; i < kSolarCalendarCount; ++i) {
      starts.start[static_cast<std::size_t>(i)] = SolarMonthStart(static_cast<SolarCalendar>(i), facts);
    }
    if (monthStarts_.size() == 4) monthStarts_.erase(monthStarts_.begin());
    monthStarts_.push_back(starts);
    return starts;
  }

  // The sankranti after (direction 1) or before (-1) the one at sankrantiUt, found once.
  double NeighbourSankranti(double sankrantiUt, int direction) {
    for (const Neighbour& known : neighbours_) {
      if (known.sankrantiUt == sankrantiUt && known.direction == direction) return known.neighbourUt;
    }
    const double found = direction > 0 ? NextCrossing(SkyAngle::SunSidereal, 30, sankrantiUt + kPastCrossing)
                                       : PreviousCrossing(SkyAngle::SunSidereal, 30, sankrantiUt - kPastCrossing);
    if (neighbours_.size() == 4) neighbours_.erase(neighbours_.begin());
    neighbours_.push_back({sankrantiUt, direction, found});
    return found;
  }

  struct Neighbour {
    double sankrantiUt = 0;
    int direction = 0;
    double neighbourUt = 0;
  };

  // The day, sunrise to sunrise, in which the sankranti falls, with its sunrise and sunset.
  SankrantiDay DayOfSankranti(double sankrantiUt) {
    SankrantiDay facts;
    facts.sankrantiUt = sankrantiUt;
    facts.civilDayNumber = std::floor(sankrantiUt + zone_.OffsetMinutesAt(sankrantiUt) / 1440.0 + 0.5);
    facts.dayNumber = facts.civilDayNumber;
    if (sankrantiUt < DayStartUt(facts.dayNumber)) facts.dayNumber -= 1;  // the day before's
    facts.civilEndUt = zone_.LocalMidnightUt(facts.dayNumber + 1);
    if (Ordinary(facts.dayNumber)) {
      const CivilSun sun = SunOf(facts.dayNumber);
      facts.sunrise = *sun.sunrise.jdUt;
      facts.sunset = *sun.sunsetAfterRise;
    }
    return facts;
  }

  std::optional<Instant> Within(const SkyEvent& event, double toUt) const {
    if (!event.jdUt || *event.jdUt >= toUt) return std::nullopt;
    return At(*event.jdUt);
  }

  // The moon's rise (or set) within the day [fromUt, toUt). A search looks one day of 24 hours
  // ahead; a day from sunrise to sunrise can be longer by minutes, and a moonrise in those minutes
  // before the next sunrise belongs to this day, the next one's search starting after it.
  std::optional<Instant> MoonEventWithin(SkyEvent (*search)(Body, const GeoPoint&, double), double fromUt,
                                         double toUt) const {
    if (std::optional<Instant> event = Within(search(Body::Moon, place_.point, fromUt), toUt)) return event;
    if (toUt <= fromUt + 1) return std::nullopt;
    return Within(search(Body::Moon, place_.point, fromUt + 1), toUt);
  }

  // The sunset of the night that ends at the day's sunrise fromUt: the day before's, kept where
  // that day was reckoned last.
  std::optional<double> SunsetBefore(double dayNumber, double fromUt) const {
    if (lastSunset_ && lastSunsetDayNumber_ == dayNumber - 1 && *lastSunset_ < fromUt) return lastSunset_;
    const SkyEvent sunset = NextSet(Body::Sun, place_.point, fromUt - 1);
    if (sunset.jdUt && *sunset.jdUt < fromUt) return sunset.jdUt;
    return std::nullopt;
  }

  // The day rule, one for every latitude: the boundaries of the days and which are polar.
  //
  // A civil date is an ordinary day when the sun rises within it and sets after that sunrise
  // before the day must end. It runs from its sunrise to the next date's start: the next sunrise,
  // or the local midnight that begins a polar day after it. After a polar day it begins at the
  // midnight that ends the polar day, so it holds the hours before its sunrise; it is ordinary
  // then only if the sun does not set in those hours, a sunset its own row could not show.
  //
  // Every other civil date is a polar day, from its local midnight to the next, with the sunrise
  // or sunset it holds shown as such. That takes in a date with a sunrise but no sunset, or a
  // sunset but no sunrise; one whose sunrise comes so late (after its sunset, in the minutes
  // before midnight as the midnight sun begins or ends) that the next date is polar before the
  // sun has set again, where an ordinary day would last seconds and hold no sunset; and one whose
  // sun sets after midnight and rises again, following a polar day; and one whose sunrise comes
  // more than 24 h 59 min after the one before (where the polar night begins).
  //
  // So no day is shorter than the span from a sunrise to its sunset, every polar day lasts from
  // midnight to midnight, and every other day at most 24 h 59 min, except the first after a
  // polar day: it begins at the polar day's closing midnight and is
  // longer by the hours from there to its sunrise (about 12 where the polar night ends, the first
  // sunrise coming near noon). No boundary keeps both the polar day whole and that day short: one
  // of the two holds the hours before that sunrise.
  //
  // A run of dates whose sunsets fall past midnight decides alike: each of its dates counts the
  // same run, the dates ahead to its end and back to its start, and a run as long as the rule's
  // look-ahead (a zone hours away from the place's own time) is polar throughout.
  bool Ordinary(double dayNumber) {
    const std::optional<int> ahead = DatesToItsEnd(dayNumber), back = DatesFromItsStart(dayNumber);
    return ahead && back && *ahead + *back < kLookAhead;
  }

  // How many dates ahead the date's sun, risen, has set before the day must end: 0 where it sets
  // before the next midnight. A sunset after its sunrise that falls on the next date ends no day
  // unless the next date is ordinary and its sunrise comes after that sunset; the next date then
  // follows this one, as this one is taken to be ordinary. Nothing where it does not.
  std::optional<int> DatesToItsEnd(double dayNumber) {
    for (int ahead = 0; ahead < kLookAhead; ++ahead) {
      const CivilSun sun = SunOf(dayNumber + ahead);
      if (!sun.sunrise.jdUt || !sun.sunsetAfterRise || !SunriseInTime(dayNumber + ahead)) return std::nullopt;
      if (*sun.sunsetAfterRise < zone_.LocalMidnightUt(dayNumber + ahead + 1)) return ahead;
      const std::optional<double> nextSunrise = SunOf(dayNumber + ahead + 1).sunrise.jdUt;
      if (!nextSunrise || *sun.sunsetAfterRise >= *nextSunrise) return std::nullopt;
    }
    return std::nullopt;  // sunsets past midnight for two months
  }

  // How many dates back the date's day can begin where the day before ends: 0 where no sunset
  // comes between its midnight and its sunrise. Such a sunset is the sunset of the day before,
  // which must be ordinary (it reaches this date, as this one is taken to be ordinary); else the
  // day would begin at the midnight and hide it. Nothing where it cannot.
  std::optional<int> DatesFromItsStart(double dayNumber) {
    for (int back = 0; back < kLookAhead; ++back) {
      const CivilSun sun = SunOf(dayNumber - back);
      if (!sun.sunrise.jdUt || !sun.firstSunset || *sun.firstSunset >= *sun.sunrise.jdUt) return back;
      const CivilSun before = SunOf(dayNumber - back - 1);
      // The same sunset, found from the day before's sunrise and from this date's midnight.
      if (!before.sunrise.jdUt || !before.sunsetAfterRise || !SunriseInTime(dayNumber - back - 1) ||
          std::abs(*before.sunsetAfterRise - *sun.firstSunset) > kMinute) {
        return std::nullopt;
      }
    }
    return std::nullopt;  // as above
  }

  // Whether the date's sunrise comes at most 24 h 59 min after the date before's, where both
  // have one. Where the polar night begins, the sunrises come later by more than an hour a day,
  // and a date whose sun is up for minutes would end a day of over 25 hours.
  bool SunriseInTime(double dayNumber) {
    const std::optional<double> sunrise = SunOf(dayNumber).sunrise.jdUt, before = SunOf(dayNumber - 1).sunrise.jdUt;
    return !sunrise || !before || *sunrise - *before <= kLongestDay;
  }

  // Where the day of a civil date begins: its sunrise, or its midnight where the date or the date
  // before it is polar.
  double DayStartUt(double dayNumber) {
    const CivilSun sun = SunOf(dayNumber);
    return Ordinary(dayNumber) && Ordinary(dayNumber - 1) ? *sun.sunrise.jdUt : sun.midnightUt;
  }

  // What a polar day is. Where it shows a sunrise or a sunset, the sun crosses the horizon within
  // it (as the midnight sun begins or ends, or on a day of minutes of sun as the polar night
  // begins). Else it stays on the side of the horizon where the day's midnight finds it: above all
  // day (the midnight sun, up at local noon too) or below (the polar night). The midnight decides,
  // not the noon: where the polar night ends, the sun's upper limb may touch the horizon at noon
  // by a fraction of an arcsecond for a minute, which no rise or set search counts (Tromso, 15
  // January 2611: 0.07 seconds of arc), while at midnight it stands degrees below.
  PolarKind PolarKindOf(const AlmanacDay& day, double midnightUt) const {
    if (day.sunrise || day.sunset) return PolarKind::RisesOrSets;
    return SunAltitude(place_.point, midnightUt) > kSunHorizon ? PolarKind::MidnightSun : PolarKind::PolarNight;
  }

  CivilSun SunOf(double dayNumber) {
    if (const auto known = sun_.find(dayNumber); known != sun_.end()) return known->second;
    // Reckoning moves forward: the earliest dates kept are the first not asked for again.
    if (sun_.size() >= kSunsKept) sun_.erase(sun_.begin());
    CivilSun sun{zone_.LocalMidnightUt(dayNumber), {}, {}, {}};
    sun.sunrise = NextRise(Body::Sun, place_.point, sun.midnightUt);
    if (sun.sunrise.jdUt) sun.sunsetAfterRise = NextSet(Body::Sun, place_.point, *sun.sunrise.jdUt).jdUt;
    const SkyEvent sunset = NextSet(Body::Sun, place_.point, sun.midnightUt);
    if (sunset.jdUt && *sunset.jdUt < zone_.LocalMidnightUt(dayNumber + 1)) sun.firstSunset = sunset.jdUt;
    return sun_.emplace(dayNumber, sun).first->second;
  }

  // The pada of the nakshatra in force at the day's start; a nakshatra that begins within the
  // day enters it at its first pada.
  static void SetFirstPada(std::vector<AngaEntry>& nakshatras, double fromUt, double moonSiderealAtFrom) {
    constexpr double kNakshatra = 360.0 / 27;
    for (AngaEntry& entry : nakshatras) entry.pada = 1;
    if (nakshatras.empty() || nakshatras.front().start.jdUt >= fromUt) return;
    // Degrees into the nakshatra, within a tolerance of its ends either side.
    const double into = std::remainder(moonSiderealAtFrom - (nakshatras.front().index - 1) * kNakshatra, 360.0);
    nakshatras.front().pada = std::clamp(static_cast<int>(std::floor(into / (kNakshatra / 4))) + 1, 1, 4);
  }

  AlmanacPlace place_;
  Zone zone_;
  AngaTrack elongation_{SkyAngle::Elongation, 6, 60, 2};  // karanas, and tithis two by two
  AngaTrack nakshatra_{SkyAngle::MoonSidereal, 360.0 / 27, 27};
  AngaTrack yoga_{SkyAngle::YogaSum, 360.0 / 27, 27};
  AngaTrack sunRashi_{SkyAngle::SunSidereal, 30, 12};
  AngaTrack moonRashi_{SkyAngle::MoonSidereal, 30, 12};
  Lunations lunations_;
  std::vector<MonthStarts> monthStarts_;  // the last few sankrantis' month starts
  std::vector<Neighbour> neighbours_;      // and the sankrantis next to them
  std::map<double, CivilSun> sun_;  // by day number, the dates around the last one reckoned
  std::optional<double> lastSunset_;  // the last day's sunset, of the day numbered lastSunsetDayNumber_
  double lastSunsetDayNumber_ = 0;
};

}  // namespace

AlmanacDay DayAlmanac(const CivilDate& date, const AlmanacPlace& place, const Zone& zone) {
  return Reckoner(place, zone).Day(date);
}

AlmanacDay DayAlmanac(const CivilDate& date, const AlmanacPlace& place, double zoneHours, bool daylightSaving) {
  return DayAlmanac(date, place, Zone::Fixed(zoneHours, daylightSaving));
}

void ForEachAlmanacDay(const CivilDate& from, const CivilDate& to, const AlmanacPlace& place, const Zone& zone,
                       const std::function<void(const AlmanacDay&)>& visit) {
  ForEachAlmanacDay(from, to, from, to, place, zone, visit);
}

void ForEachAlmanacDay(const CivilDate& from, const CivilDate& to, const CivilDate& wholeFrom, const CivilDate& wholeTo,
                       const AlmanacPlace& place, const Zone& zone,
                       const std::function<void(const AlmanacDay&)>& visit) {
  ForEachAlmanacDayWhile(from, to, wholeFrom, wholeTo, place, zone, [&](const AlmanacDay& day) {
    visit(day);
    return true;
  });
}

void ForEachAlmanacDayWhile(const CivilDate& from, const CivilDate& to, const CivilDate& wholeFrom,
                            const CivilDate& wholeTo, const AlmanacPlace& place, const Zone& zone,
                            const std::function<bool(const AlmanacDay&)>& visit) {
  Reckoner reckoner(place, zone);
  const double last = DayNumber(to), firstWhole = DayNumber(wholeFrom), lastWhole = DayNumber(wholeTo);
  for (double dayNumber = DayNumber(from); dayNumber <= last; dayNumber += 1) {
    if (!visit(reckoner.Day(DateOfDayNumber(dayNumber), dayNumber >= firstWhole && dayNumber <= lastWhole))) return;
  }
}

}  // namespace vedoria

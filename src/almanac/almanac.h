// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The day as a panchang reckons it: from one sunrise to the next, on the true sky.
// Every instant carries its zone's offset; texts are made by the formatter (format.h), never here.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "almanac/language.h"
#include "almanac/solar.h"
#include "almanac/zone.h"
#include "calendar/calendar.h"
#include "sky/sky.h"

namespace vedoria {

// The years whose dates the almanac's texts give: the first whole Gregorian year to the last
// four-digit one. The ephemeris reaches a few centuries beyond its files only, so not every one
// of them can be reckoned.
inline constexpr int kFirstAlmanacYear = 1583;
inline constexpr int kLastAlmanacYear = 9999;

// A place of the location file, as the almanac needs it.
struct AlmanacPlace {
  std::string name;  // the location line's description, as shown to the user (UTF-8)
  GeoPoint point;
  double zoneHours = 0;  // the place's standard zone, hours east of Greenwich
};

// An instant with the offset of the local time in force then.
struct Instant {
  UtInstant jdUt = 0;
  int offsetMinutes = 0;  // local time = universal time + offset
};

struct Span {
  Instant start;
  Instant end;
};

// One tithi, karana, nakshatra, yoga or rashi in force at some moment of the day; the first
// starts at or before the day's start and the last ends after it.
struct AngaEntry {
  int index = 0;  // tithi 1..30, karana 1..60, nakshatra 1..27, yoga 1..27, rashi 1..12
  int pada = 0;   // nakshatra only: 1..4, the pada in force when the entry enters the day
  Instant start;
  Instant end;
};

struct Sankranti {
  int rashi = 0;  // the rashi the sun enters, 1..12
  Instant instant;
};

// A lunar month: 1 = Chaitra .. 12 = Phalguna.
struct LunarMonth {
  int index = 0;
  bool adhik = false;   // the amanta month holds no sankranti
  bool nija = false;    // the month that follows an adhik month of the same name
  bool kshaya = false;  // the amanta month holds two sankrantis: this name stands for two
};

enum class MonthSystem { Amanta, Purnimanta };

// The seven choghadiyas, in the order a day's eight run through them (a night's run backwards
// two at a time), the order of their lords Sun, Venus, Mercury, Moon, Saturn, Jupiter, Mars.
enum class Choghadiya { Udveg, Char, Labh, Amrit, Kaal, Shubh, Rog };
enum class Quality { Good, Neutral, Bad };
// Amrit, Shubh and Labh are good, Char is neutral, Udveg, Kaal and Rog are bad.
Quality QualityOf(Choghadiya choghadiya);

struct ChoghadiyaSpan {
  Choghadiya kind = Choghadiya::Udveg;
  bool night = false;  // one of the eight from sunset to the next sunrise
  Span span;
};

// The lords of the horas, in the order the hours follow one another.
enum class Planet { Sun, Venus, Mercury, Moon, Saturn, Jupiter, Mars };
// The lord of a weekday (0 = Sunday), who rules its first hora.
Planet WeekdayLord(int vara);

struct HoraSpan {
  Planet lord = Planet::Sun;
  Span span;
};

// Where bhadra stays while it lasts, by the moon's rashi; it harms only on earth.
enum class BhadraResidence { Earth, Heaven, Netherworld };

// A Vishti karana: bhadra, its mouth (the worst of it) and its tail (the part that may be used).
struct Bhadra {
  Span span;
  Span mukha, puchha;
  BhadraResidence residence = BhadraResidence::Earth;  // by the moon's rashi at bhadra's start
};

// The periods of the day to choose or avoid, and the day parts the festival rules decide by.
struct DayPeriods {
  Span rahuKalam, yamaganda, gulikaKalam;  // an eighth of the daylight each
  Span abhijit;                            // the 8th of the day's fifteen muhurtas
  Span vijay;                              // the 11th of the day's fifteen muhurtas
  Span brahma;                             // the 14th muhurta of the night before the day's sunrise
  std::vector<Span> durmuhurta;            // by the weekday, in time order, touching ones joined
  Span pratah, sangava, madhyahna, aparahna, sayahna;  // the daylight in five parts
  Span pradosha;                           // the night's first three muhurtas
  Span nishita;                            // the night's 8th muhurta
  Span godhuli;                            // the night's first ghati (a thirtieth), from sunset
  Span pratahSandhya, sayamSandhya;        // a muhurta and a half of the night before sunrise, after sunset
  std::vector<ChoghadiyaSpan> choghadiya;  // the day's eight, then the night's eight
  std::vector<HoraSpan> hora;              // twelve of the daylight, twelve of the night
  // Of the day's angas: each in time order, every one with some part within the day.
  std::vector<Bhadra> bhadra;
  std::vector<Span> amritKalam, varjyam;  // one of each within each nakshatra
  std::optional<Span> panchaka;           // the moon from 300 degrees (Dhanishta's second half) to 360
  std::vector<Span> gandMool;             // the moon in the nakshatras beside the three junctions
};

// An eclipse seen from the place, its moments clipped to what is above the horizon there.
struct DayEclipse {
  EclipseKind kind = EclipseKind::SolarPartial;
  Instant begin, maximum, end;
  double magnitude = 0;  // the sun's diameter covered; the moon's umbral (penumbral) magnitude
};

// What kind of observance a festival row is, for views that list some kinds only.
enum class FestivalCategory {
  Festival,   // a feast or observance of the year: Diwali, Holi, Ganesh Chaturthi, a shraddha day
  Vrata,      // a fast or vow of the year: Karva Chauth, Hariyali Teej, the ekadashis
  Jayanti,    // the birthday of a deity or a saint
  Sankranti,  // the sun entering a rashi
  Monthly,    // a vrata of every month: Sankashti, Pradosha, Masik Shivaratri, purnima, amavasya
};

// The festival of several days that a festival day belongs to, and which of its days it is.
struct FestivalSpanDay {
  std::string key;         // plain ASCII, e.g. "navaratri"
  std::string devanagari;  // the whole festival's names
  std::string latin;
  int day = 0;   // this day's place among the festival's named days, 1..days
  int days = 0;  // how many named days it has
  std::string hindi;       // the whole festival's name in Hindi

  const std::string& name(Language language) const {
    return language == Language::Marathi ? devanagari : language == Language::Hindi ? hindi : latin;
  }
};

// A festival or fast of the day with the reason its rule gives; filled by the festival engine.
struct FestivalOfDay {
  std::string key;         // plain ASCII, e.g. "ganesh-chaturthi"
  std::string devanagari;  // the name in Marathi
  std::string latin;       // the name in English, in its common spelling
  std::string reason;      // one line: why this day, in English
  std::optional<Span> parana;           // an ekadashi's: when to break the fast, on the next day
  std::optional<FestivalSpanDay> span;  // the festival of several days this is a day of
  std::string hindi;       // the name in Hindi
  std::vector<std::string> aliases;  // other names people know it by, in any of the languages
  FestivalCategory category = FestivalCategory::Festival;
  std::string reasonMarathi, reasonHindi;  // the reason in Marathi and in Hindi
  // The names in the purnimanta months, in the order of Language, where they differ: a name that
  // carries the month of a krishna tithi ("Ashvina Amavasya" is "Kartika Amavasya" in the north).
  std::array<std::string, 3> purnimanta = {};

  const std::string& name(Language language, MonthSystem months = MonthSystem::Amanta) const {
    if (months == MonthSystem::Purnimanta && !purnimanta[static_cast<std::size_t>(language)].empty()) {
      return purnimanta[static_cast<std::size_t>(language)];
    }
    return language == Language::Marathi ? devanagari : language == Language::Hindi ? hindi : latin;
  }
  const std::string& reasonIn(Language language) const {
    return language == Language::Marathi ? reasonMarathi : language == Language::Hindi ? reasonHindi : reason;
  }
};

// The region whose rules gave the festivals, and why it is the one; filled by the festival engine.
struct DayRegion {
  std::string key;         // "maharashtra" .. "andhra"; empty where no festivals were reckoned
  std::string devanagari;  // the name in Marathi
  std::string latin;       // the name in English
  std::string reason;      // why this region, in plain English: "the place's state, MH"
  std::optional<SolarCalendar> solar;  // the region's solar calendar, where it keeps one
};

// What a polar day is, by the sun's altitude at local noon and midnight: above the horizon all
// day, below it all day (touching it at noon at most), or rising or setting within the day
// (mostly as the midnight sun begins or ends).
enum class PolarKind { MidnightSun, PolarNight, RisesOrSets };

// The strength of the day for a person: the tara of one of the day's nakshatras counted from the
// birth nakshatra (tarabala), or the place of one of the moon's rashis counted from the birth
// rashi (chandrabala), over that nakshatra's or rashi's span.
struct Strength {
  int index = 0;  // the day's nakshatra 1..27 or the moon's rashi 1..12
  int count = 0;  // the tara 1..9, or the place 1..12
  bool good = false;
  Instant start, end;
};

struct AlmanacDay {
  CivilDate date;
  AlmanacPlace place;
  std::string zone;  // the zone's name: "+05:30", or "America/New_York"
  Ephemeris ephemeris = Ephemeris::Files;

  // A polar day runs from local midnight to midnight and its values "at sunrise" are taken at
  // local 06:00; which days are polar, and where the days next to them begin and end, is the
  // day rule of the reckoning (almanac.cpp).
  bool polar = false;
  PolarKind polarKind = PolarKind::MidnightSun;  // with polar

  Instant dayStart;   // sunrise; local midnight on a polar day and on the day after one
  Instant dayEnd;     // the next day's start
  Instant reference;  // the instant of the values "at sunrise"
  std::optional<Instant> sunrise, sunset, nextSunrise, moonrise, moonset;

  int vara = 0;  // 0 = Sunday .. 6 = Saturday, the weekday from sunrise
  std::vector<AngaEntry> tithi, karana, nakshatra, yoga, sunRashi, moonRashi;  // in time order
  int paksha = 0;  // 0 shukla, 1 krishna: of the tithi at the reference instant
  std::optional<Sankranti> sankranti;  // the sun entering a rashi within the day

  LunarMonth amanta, purnimanta;  // at the reference instant
  int shaka = 0, vikram = 0;      // years that turn at Chaitra shukla pratipada
  int vikramKartikadi = 0;        // the Vikram year as Gujarat counts it, from Kartika shukla pratipada
  int samvatsara = 0;             // 1..60
  std::array<SolarDate, kSolarCalendarCount> solar;  // the day in each solar calendar, by SolarCalendar

  std::optional<DayPeriods> periods;  // absent on a polar day
  std::optional<DayEclipse> eclipse;  // visible at the place with some part within the day
  std::vector<FestivalOfDay> festivals;  // in the order of the festival rules
  std::vector<std::string> notes;        // the user's own notes of the day, no festivals: filled by the day step
  std::string tradition;                 // "smarta" or "vaishnava": the festivals' rules
  DayRegion region;                      // the region whose festivals and clauses these are
  // For a person whose birth nakshatra or rashi was given (AddStrength); empty otherwise.
  std::vector<Strength> tarabala, chandrabala;
};

// The almanac of a civil date at a place: the day from that date's sunrise to the next sunrise.
AlmanacDay DayAlmanac(const CivilDate& date, const AlmanacPlace& place, const Zone& zone);
AlmanacDay DayAlmanac(const CivilDate& date, const AlmanacPlace& place, double zoneHours, bool daylightSaving);

// The almanac of every civil date from `from` to `to`, both included, in date order, each day equal
// to DayAlmanac of that date. Consecutive days share their work: one day's next sunrise is the next
// day's sunrise, and a crossing that ends an anga on one day and starts it on the next is found once.
// Nothing is visited when `to` is before `from`.
void ForEachAlmanacDay(const CivilDate& from, const CivilDate& to, const AlmanacPlace& place, const Zone& zone,
                       const std::function<void(const AlmanacDay&)>& visit);

// The same, but of the days before `wholeFrom` and after `wholeTo` only what the festival rules
// read of the days around the ones they decide: such a day has no moonset, yoga, moon's rashi,
// panchaka or eclipse; everything else is as DayAlmanac gives it.
void ForEachAlmanacDay(const CivilDate& from, const CivilDate& to, const CivilDate& wholeFrom, const CivilDate& wholeTo,
                       const AlmanacPlace& place, const Zone& zone,
                       const std::function<void(const AlmanacDay&)>& visit);

// The same, stopping after the first day for which `visit` returns false.
void ForEachAlmanacDayWhile(const CivilDate& from, const CivilDate& to, const CivilDate& wholeFrom,
                            const CivilDate& wholeTo, const AlmanacPlace& place, const Zone& zone,
                            const std::function<bool(const AlmanacDay&)>& visit);

}  // namespace vedoria

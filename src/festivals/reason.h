// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Why a festival falls on its day: what its rule found (the rule, the tithi or nakshatra, the
// deciding time and its window, the minutes on each day, bhadra, the tradition), kept as facts.
// One writer, ReasonText, turns them into a sentence in each language; no rule writes prose.
// Every instant is read against the festival's own day: "14:12 (+1)" is the next date's.

#include <array>
#include <optional>
#include <string>

#include "almanac/almanac.h"
#include "almanac/language.h"
#include "festivals/rules.h"

namespace vedoria {

// A name in the three languages, in the order of Language: of the row a festival is counted
// from, of a tithi with its month.
using ThreeNames = std::array<std::string, 3>;

// Which sentence a reason is.
enum class ReasonKind {
  Covers,             // the subject covers the deciding time (all of it, `part` of it, or the instant)
  PrevailsAtSunrise,  // the subject covers no deciding time; it prevails at sunrise (`instant`)
  BeginsHere,         // the subject covers no deciding time and no sunrise; it begins at `instant`
  EkadashiFirstOfTwo,   // Smarta: ekadashi at this sunrise (`instant`) and the next; dwadashi ends at
                        // `until`, before the sunrise after that
  EkadashiSecondOfTwo,  // Smarta: ekadashi at this sunrise (`instant`) and the one before; dwadashi
                        // lasts past the next sunrise
  ArunodayaUntouched,   // Vaishnava: arunodaya (`window`) lies wholly in ekadashi; `second`: as on the
                        // day before
  ArunodayaFirstAfter,  // Vaishnava: none does; this day's (`window`) is the first after it begins
  Vyanjuli,             // Vaishnava: after a pure ekadashi the day before, dvadashi holds this sunrise
                        // and the next: the fast moves to this vyanjuli mahadvadashi
  HolikaNextDay,        // bhadra covered the time the day before; the tithi lasts three and a half
                        // praharas after sunrise, until `until`, and the next tithi (`other`) longer
                        // than a day
  HolikaLastPart,       // bhadra covers the time and lasts past midnight, until `until`
  HolikaInPuchha,       // the same, the fire lit in bhadra's puchha (`window`)
  HolikaAfterBhadra,    // bhadra covers the time until `until`: the fire is lit after it
  RakshaNextDay,        // bhadra covered the time the day before; the tithi lasts three muhurtas
                        // after sunrise, until `until`
  RakshaPradosha,       // bhadra covers the time until `until`, the tithi too short the next day:
                        // in pradosha after bhadra, from `instant`
  SunEnters,            // the sun enters `rashi` at `instant`; `second`: after the day before's sunset
  AdhikFirstDay,        // the first sunrise of `month`
  AdhikLastDay,         // the last sunrise of `month`
  CountedFrom,          // `days` days (or the weekday `weekday`) after (before) the day of `anchor`
  LongIntoNextDay,      // the tithi covered the time the day before only, but lasts three and a half
                        // praharas after this sunrise, until `until`, and the tithi after it (`other`)
                        // is longer: the second day
  ShravanaAtAparahna,   // the tithi prevails at this sunrise (`instant`) and Shravana nakshatra
                        // touches its aparahna (`window`): the second day
  SolarDay,             // the day of a solar calendar (`solar`)
};

// How a covered deciding time chose among the days that have it.
enum class ReasonChoice {
  Only,         // only this day has it
  Plain,        // said without a word of the other days (the Smarta ekadashi's single sunrise)
  FirstOfTwo,   // this day and the next: the rule takes the first
  FirstInstant, // the instant this day and the next: the first
  MoreMinutes,  // more minutes of it than the other day (`otherMinutes`, `otherBefore`)
  SecondOfTwo,  // this day and the day before: the rule takes the second
};

// A day of a solar calendar, as a reason says it: "Thai 1 of the Tamil calendar".
struct SolarMention {
  SolarCalendar calendar = SolarCalendar::Tamil;
  int month = 0;  // 1..12 from Mesha
  int day = 0;
  bool last = false;  // the month's last day
};

// What the subject of the sentence is: the tithi or the nakshatra whose spell the rule read.
enum class ReasonSubject { Tithi, Nakshatra };

// Where Smartas and Vaishnavas were asked.
enum class ReasonTradition {
  None,
  Agree,      // the Smartas' day, which is the Vaishnavas' too
  Smarta,     // the Smartas' day, the Vaishnavas keep another
  Vaishnava,  // the Vaishnavas' day, the Smartas keep another
};

struct FestivalReason {
  ReasonKind kind = ReasonKind::Covers;
  ReasonSubject subject = ReasonSubject::Tithi;
  int index = 0;               // the subject's tithi 1..30 or nakshatra 1..27
  bool freeOfBhadra = false;   // the part of the tithi free of bhadra decided
  DecidingTime time = DecidingTime::Sunrise;
  Span window;                 // the deciding time on the festival's day (an instant for sunrise)
  std::optional<Span> part;    // the part of it covered, where that is not all of it
  ReasonChoice choice = ReasonChoice::Only;
  double minutes = 0, otherMinutes = 0;  // of the deciding time covered, this day and the other
  bool otherBefore = false;              // the other day is the day before
  Instant instant, until;      // the instants the kind names
  int other = 0;               // HolikaNextDay: the tithi after
  int rashi = 0;               // SunEnters: 1 Mesha .. 12 Mina
  bool second = false;         // ArunodayaUntouched, SunEnters: see there
  LunarMonth month;            // AdhikFirstDay, AdhikLastDay
  int days = 0;                // CountedFrom: after (> 0) or before (< 0), in days or weeks of the weekday
  int weekday = -1;            // CountedFrom: the weekday counted to; 0 Sunday .. 6 Saturday, -1 none
  ThreeNames anchor;           // CountedFrom: what it is counted from
  std::optional<CivilDate> anchorDate;  // CountedFrom with a weekday: the anchor's date
  int onWeekday = -1;          // a row kept only on one weekday: that weekday, else -1
  ReasonTradition tradition = ReasonTradition::None;
  std::optional<SolarMention> solar;  // SolarDay; with Covers, the solar date of the day it chose
  ThreeNames note;             // the row's note in each language; may be empty
};

// "Shravana", "Adhik Shravana", "अधिक श्रावण": a lunar month in a reason or a festival's name.
std::string MonthText(const LunarMonth& month, Language language);

// The sentence of the reason in the language, its instants read against `day` (the festival's
// day), with Latin digits (the readable day writes them in the language's digits).
// "Chaturthi covers madhyahna 11:04-13:34 on this day",
// "चतुर्थी मध्याह्नकाळी (11:04–13:34) असल्याने आज", "चतुर्थी मध्याह्न (11:04–13:34) में होने से आज".
std::string ReasonText(const FestivalReason& reason, const AlmanacDay& day, Language language);

}  // namespace vedoria

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts of a month sheet: one square per day of a Gregorian month and a header, made from the
// almanac's days. Nothing here draws; the texts are plain UTF-8, in the script asked for, with the
// times written by the almanac's own formatter.

#include <string>
#include <vector>

#include "almanac/almanac.h"
#include "almanac/names.h"
#include "almanac/zone.h"
#include "calendar/calendar.h"

namespace vedoria {

// The moon's phase whose moment falls within a day (from its sunrise to the next).
enum class MoonPhase { None, New, FirstQuarter, Full, LastQuarter };

// What one day's square shows.
struct SquareTexts {
  int day = 0;                 // the Gregorian day, 1..31
  std::string number;          // the day as the sheet prints it: "14", "१४"
  int weekday = 0;             // 0 = Sunday .. 6 = Saturday
  // "पंचमी 14:32": the tithi at sunrise with its end, then any tithi that begins and ends within
  // the day (a kshaya tithi); a tithi still in force at the next sunrise reads "पंचमी अहोरात्र".
  std::vector<std::string> tithis;
  // An end past midnight, on the next date, is marked "+1": "अनुराधा 03:04 +1".
  std::string nakshatra;       // the nakshatra at sunrise with its end time, the same way
  std::vector<std::string> festivals;  // the festivals of the day, each whole, the monthly vratas only
                                       // where no other festival is; empty on most days
  bool yearly = false;                 // a festival or fast of the year is among them
  std::vector<std::string> notes;  // the user's own notes of the day, each marked: "टीप: …"
  std::string sankranti;       // "मकर संक्रांति 14:32" when the sun enters a rashi within the day
  std::string sun;             // "सूर्योदय 07:11 सूर्यास्त 18:18", set small; empty on a polar day
  std::string sunTimes;        // "07:11–18:18": the same for a narrow square
  // "चंद्रोदय 21:12" on a day whose fast is broken at moonrise (Sankashti, Karva Chauth).
  std::string moonrise;
  // "माघ शुक्ल": the lunar month and paksha, on the month's first day and where either changes.
  std::string lunar;
  MoonPhase phase = MoonPhase::None;
};

struct SheetHeader {
  std::string month;        // "जानेवारी २०२७", "January 2027": the Gregorian month in the language
  std::string lunarMonths;  // the lunar months the days belong to, in order: "पौष – माघ"
  std::string years;        // "शके 1948 · विक्रम संवत 2083", a span where the year turns
  std::string place;        // "Pune, MH, India · 18.52° N 73.85° E · +05:30 · Maharashtra", the
                            // region last where the days have their festivals
};

// One list of the band under the grid: its heading and its entries, each to be set whole.
struct BandList {
  std::string head;                  // "सण व उत्सव", "मासिक व्रते", "ग्रहण", "राहू काळ"
  std::vector<std::string> entries;  // "१४ मकर संक्रांत", "रविवार 16:30–18:00 … 16:40–18:10"
};

struct MonthSheet {
  SheetHeader header;
  // What printed wall calendars list under the month, each list where it has entries: every
  // festival and fast of the year in the month after its day's number, with the user's own notes
  // marked as notes ("१८ टीप: …"); the monthly vratas the same
  // way; the eclipses seen at the place with their times; the Rahu kalam of each weekday on its
  // first and last day in the month.
  std::vector<BandList> band;
  std::vector<std::string> weekdays;  // the seven column heads, Sunday first: "रविवार", "Sunday"
  std::vector<SquareTexts> squares;   // day 1 .. the month's last, in order
  Language language = Language::Marathi;
  Digits digits = Digits::Native;
  int year = 0;   // the Gregorian month: its year and 1..12
  int month = 0;
};

// The sheet of the days of one Gregorian month (day 1 first, each day of the month once), with the
// lunar months of the chosen system; `zone` names the zone in the header.
// Marathi and Hindi print their numbers in Devanagari digits unless `digits` is Latin.
MonthSheet MonthSheetOf(const std::vector<AlmanacDay>& days, const Zone& zone, Language language,
                        MonthSystem months = MonthSystem::Amanta, Digits digits = Digits::Native);

// The texts of one day's square.
// The festivals' names that carry a month name it in the month system given.
SquareTexts SquareTextsOf(const AlmanacDay& day, Language language, Digits digits = Digits::Native,
                          MonthSystem months = MonthSystem::Amanta);

// The phase whose moment lies within the day: the end of tithi 15 (full moon) or 30 (new moon),
// or the middle of tithi 8 (first quarter) or 23 (last quarter).
MoonPhase MoonPhaseOf(const AlmanacDay& day);

}  // namespace vedoria

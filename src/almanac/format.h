// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts of an almanac day: the one readable block that the terminal prints and the window
// copies, the JSON of a day, and the local time texts both use.

#include <string>
#include <string_view>
#include <vector>

#include "almanac/almanac.h"
#include "almanac/good_times.h"
#include "almanac/names.h"

namespace vedoria {

// "06:21" local time of the instant.
std::string LocalTimeText(const Instant& instant);

// The local date of the minute that LocalTimeText shows, in days after `date`: 0 on that date, 1 on
// the next, -1 on the one before. The minute is rounded first, so 23:59:45 falls on the next date.
int LocalDaysAfter(const Instant& instant, const CivilDate& date);

// "2026-09-14T06:21:30+05:30": ISO 8601 local time, to the second, with its offset.
std::string IsoInstantText(const Instant& instant);

// The pieces of the readable day, which the window also places on their own.
// "06:21", or "05:12 (+1)" for an instant on another local date than the day's.
std::string DayTimeText(const Instant& instant, const AlmanacDay& day);
// The same against a date: "06:21", "05:12 (+1)".
std::string DateTimeText(const Instant& instant, const CivilDate& date);
// The zone as a reader of the language finds it. In English its name as given ("Asia/Kolkata",
// "+05:30"). Marathi and Hindi readers do not read Latin letters: India's zone is named by its
// standard time (भारतीय प्रमाणवेळ, भारतीय मानक समय) and any other named zone by the offset given
// ("-04:00"); a fixed zone ("+05:30") is its own offset. The digits are the language's.
std::string ZoneNameText(std::string_view zone, int offsetMinutes, Language language, Digits digits);
// "Pune, Maharashtra, India (18.52 N, 73.86 E, +05:30)": the place as stored, its point and its
// zone (ZoneNameText), the point's words and digits in the language ("(१८.५२ उ, ७३.८६ पू, +०५:३०)").
std::string PlaceLineText(const AlmanacDay& day, Language language = Language::English,
                          Digits digits = Digits::Latin);
// "अधिक श्रावण", "nija Śrāvaṇa", "Āṣāḍha (kshaya)": the month's name with its qualifiers.
std::string QualifiedMonthName(const LunarMonth& month, Language language);
// "Vikram 2083", with the Kartikadi year beside it where that differs: "विक्रम संवत 2083 (कार्तिकादि 2082)".
std::string VikramYearText(const AlmanacDay& day, Language language);
// "Partial lunar eclipse 20:10–21:50 (21:00, 0.284)": its visible part, then its greatest phase
// and magnitude.
std::string DayEclipseText(const DayEclipse& eclipse, const AlmanacDay& day, Language language);

// "Chandraghanta Puja (Navaratri 3/9) — Tritiya prevails at sunrise 06:12; Parana 06:24 (+1)–08:41 (+1)":
// a festival's name, the festival of several days it is a day of, its reason and its parana.
std::string FestivalLineText(const FestivalOfDay& festival, const AlmanacDay& day, Language language,
                             MonthSystem months = MonthSystem::Amanta);

// "टीप: text", "Note: text": a note of the user's own, marked as a note in the language.
std::string NoteText(std::string_view note, Language language);

// The day as a person reads it at a glance: the date line, the place, sunrise and sunset,
// moonrise and moonset, each anga with "until HH:MM" and the next one, the month line, the
// muhurtas, bhadra and the choghadiyas (the horas too, withHora), the festivals one a line with
// their reasons, then the user's own notes (NoteText). Its numbers in the language's digits: Devanagari for Marathi and Hindi unless
// `digits` is Latin.
// "Maharashtra (the place's state, MH)": the region of the day's festivals and, in English, why;
// "महाराष्ट्र".
std::string RegionLineText(const AlmanacDay& day, Language language);

// "Thai 1, 5126 (Tamil)": the day in the region's solar calendar; "" where it keeps none.
std::string SolarLineText(const AlmanacDay& day, Language language);

std::string ReadableDay(const AlmanacDay& day, Language language, MonthSystem months, bool withHora = false,
                        Digits digits = Digits::Native);

// The day at a glance, the readable day's words in short lines: what the window's Today pane shows.
// Numbers in the language's digits, as the readable day's.
struct DayGlance {
  std::string date;        // "शनिवार, २ जानेवारी २०२७", "Saturday, 2 January 2027"
  std::string lunarDate;   // "पौष कृष्ण नवमी · शके १९४८ · विक्रम संवत २०८३"
  std::string sunAndMoon;  // "सूर्योदय ०७:१२ · सूर्यास्त १८:१० · चंद्रोदय … · चंद्रास्त …"
  std::vector<std::string> angas;  // "तिथी: …" for the tithi, nakshatra, yoga and karana
  std::string periods;     // Rahu kalam and Abhijit; the polar note on a polar day
  std::vector<std::string> festivals;  // FestivalLineText of each
  std::vector<std::string> notes;      // NoteText of each of the user's notes
};
DayGlance GlanceOfDay(const AlmanacDay& day, Language language, MonthSystem months, Digits digits = Digits::Native);

// A day of the month grid in a line: its lunar date at sunrise, its festivals' names and its notes,
// "भाद्रपद शुक्ल चतुर्थी · श्री गणेश चतुर्थी · टीप: …".
std::string DayTipText(const AlmanacDay& day, Language language, Digits digits = Digits::Native);

// A festival still to come: "८ नोव्हेंबर, रविवार — लक्ष्मीपूजन (६ दिवसांनी)", "8 November, Sunday — Diwali
// (Lakshmi Puja) (in 6 days)"; `daysAway` 1 says "tomorrow".
std::string ComingFestivalText(const CivilDate& date, const FestivalOfDay& festival, int daysAway, Language language,
                               Digits digits = Digits::Native);

// The JSON of one day on one line (the help page documents its fields), appended to `out`, and
// as a text of its own. Its names stand in every language; a festival's "reason" is in
// `language` (with Latin digits) and "reason_en" in English.
void AppendDayJson(std::string& out, const AlmanacDay& day, Language language = Language::English);
std::string DayJson(const AlmanacDay& day, Language language = Language::English);

// "2025-09-05 Śukravāra 06:01–07:36 · Śukla Trayodaśī · Śravaṇa · Char": a window of good time,
// its numbers in the language's digits.
std::string GoodTimeText(const GoodTime& window, Language language, Digits digits = Digits::Native);

// The windows as one JSON array on one line: each {date, start, end, tithi, nakshatra, vara,
// choghadiya}, the instants ISO 8601 with their offsets.
std::string GoodTimesJson(const std::vector<GoodTime>& windows);

}  // namespace vedoria

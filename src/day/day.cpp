// SPDX-License-Identifier: GPL-3.0-or-later
#include "day/day.h"

#include <algorithm>
#include <stdexcept>

#include "calendar/text.h"
#include "devanagari/glyphs.h"
#include "festivals/notes.h"
#include "location/ini.h"
#include "location/location_file.h"
#include "location/location_line.h"

namespace vedoria {

bool WithinAlmanacYears(int year) { return year >= kFirstAlmanacYear && year <= kLastAlmanacYear; }

namespace {

// The civil date after the given one.
CivilDate DayAfter(const CivilDate& date) {
  return DateOfDayNumber(DayNumber(date) + 1);
}

DayRefusal YearRefusal(const CivilDate& date) { return {RefusalKind::YearOutside, date, {}}; }

DayRefusal EphemerisRefusal(const CivilDate& date, const std::out_of_range& beyond) {
  return {RefusalKind::BeyondEphemeris, date, beyond.what()};
}

// The days reckoned at a time while festivals are wanted: a month, so that the margins each walk
// reckons besides (kFestivalMarginDays on either side) stay a small part of it.
constexpr int kDaysAtATime = 30;

// Adds to the day the notes whose tithi is the one at its sunrise and whose month is its amanta
// month (UserNote says why adhik and nija alike).
void MarkNotes(AlmanacDay& day, const std::vector<UserNote>& notes) {
  if (notes.empty()) return;
  const auto tithi = std::ranges::find_if(day.tithi, [&](const AngaEntry& t) { return t.end.jdUt > day.reference.jdUt; });
  if (tithi == day.tithi.end()) return;
  for (const UserNote& note : notes) {
    if (note.tithi == tithi->index && note.month == day.amanta.index) day.notes.push_back(note.text);
  }
}

}  // namespace

std::vector<UserNote> UserNotesOfFile(const std::filesystem::path& file) {
  const IniFile ini = LoadIniFile(file);
  std::vector<UserNote> notes;
  // The keys the window's label reads: the month 00..11 and the tithi 00..29, amavasya 00.
  for (int month = 0; month < 12; ++month) {
    for (int tithi = 0; tithi < 30; ++tithi) {
      const std::string stored = AuspiciousNoteOf(ini, ZeroPadded(month, 2) + ZeroPadded(tithi, 2));
      std::string text(Trimmed(DevanagariText(stored), " \t"));
      if (text.empty() || FestivalKeyOfNote(text)) continue;
      notes.push_back({month + 1, tithi == 0 ? 30 : tithi, std::move(text)});
    }
  }
  return notes;
}

std::string RefusalText(const DayRefusal& refusal) {
  switch (refusal.kind) {
    case RefusalKind::YearOutside:
      return "the almanac reckons the years " + std::to_string(kFirstAlmanacYear) + " to " +
             std::to_string(kLastAlmanacYear) + ", not " + IsoDateText(refusal.date);
    case RefusalKind::BeyondEphemeris:
      return "the ephemeris cannot compute the sky of " + IsoDateText(refusal.date) + " (" + refusal.detail + ")";
    case RefusalKind::UnknownZone:
      return "\"" + ShownValue(refusal.detail) +
             "\" is no zone of the system's time-zone database (/usr/share/zoneinfo); names are written as "
             "there, e.g. America/New_York or Asia/Kolkata";
  }
  return {};
}

std::string SentenceOf(std::string_view text) {
  std::string sentence(text);
  if (!sentence.empty() && sentence.front() >= 'a' && sentence.front() <= 'z') sentence.front() -= 'a' - 'A';
  return sentence + ".";
}

bool RefusesTheAsk(const DayRefusal& refusal) { return refusal.kind == RefusalKind::UnknownZone; }

AlmanacPlace PlaceOfLocationLine(std::string_view line) {
  const LocationEntry entry = ParseLocationLine(line);
  return {DisplayText(LocationDescription(line)), GeoPoint{entry.Latitude, entry.Longitude, 0}, entry.TimeZone};
}

RegionChoice RegionOf(const DayAsk& ask) { return ask.region ? *ask.region : RegionOfPlace(ask.place.name); }

Reckoned<Zone> ZoneOf(const DayAsk& ask) {
  if (!ask.zone.name) return {Zone::Fixed(ask.place.zoneHours, ask.zone.daylightSaving), std::nullopt};
  std::optional<Zone> zone = Zone::Named(*ask.zone.name);
  if (!zone) return {std::nullopt, DayRefusal{RefusalKind::UnknownZone, {}, *ask.zone.name}};
  return {std::move(zone), std::nullopt};
}

namespace {

// The refusal of a span's first or last day: the span's walk reads kFestivalMarginDays on either
// side of each day, where a lone day reads them only where its rows count from further days, so
// an end is tried as a span of that day alone.
std::optional<DayRefusal> RefusalOfSpanEnd(const CivilDate& date, const DayAsk& ask, const Zone& zone) {
  if (!WithinAlmanacYears(date.year)) return YearRefusal(date);
  try {
    ForEachFestivalDay(date, date, ask.place, zone, ask.tradition, RegionOf(ask), [](const AlmanacDay&) {});
  } catch (const std::out_of_range& beyond) {
    return EphemerisRefusal(date, beyond);
  }
  return std::nullopt;
}

}  // namespace

Reckoned<AlmanacDay> ReckonDay(const CivilDate& date, const DayAsk& ask) {
  if (!WithinAlmanacYears(date.year)) return {std::nullopt, YearRefusal(date)};
  const Reckoned<Zone> zone = ZoneOf(ask);
  if (!zone.value) return {std::nullopt, zone.refusal};
  try {
    AlmanacDay day = FestivalDay(date, ask.place, *zone.value, ask.tradition, RegionOf(ask));
    KeepFestivalCategories(day, ask.categories);
    MarkNotes(day, ask.notes);
    return {std::move(day), std::nullopt};
  } catch (const std::out_of_range& beyond) {  // the sky's answer where neither ephemeris reaches
    return {std::nullopt, EphemerisRefusal(date, beyond)};
  }
}

std::optional<DayRefusal> ReckonDays(const CivilDate& from, const CivilDate& to, const DayAsk& ask,
                                     const std::function<void(const AlmanacDay&)>& visit) {
  const Reckoned<Zone> zone = ZoneOf(ask);
  if (!zone.value) return zone.refusal;
  for (const CivilDate& end : {from, to}) {
    if (std::optional<DayRefusal> refusal = RefusalOfSpanEnd(end, ask, *zone.value)) return refusal;
  }
  CivilDate next = from;  // the first day not yet visited
  try {
    ForEachFestivalDay(from, to, ask.place, *zone.value, ask.tradition, RegionOf(ask), [&](const AlmanacDay& day) {
      if (ask.categories == kAllFestivalCategories && ask.notes.empty()) {
        visit(day);
      } else {
        AlmanacDay kept = day;
        KeepFestivalCategories(kept, ask.categories);
        MarkNotes(kept, ask.notes);
        visit(kept);
      }
      next = DayAfter(day.date);
    });
  } catch (const std::out_of_range& beyond) {
    return EphemerisRefusal(next, beyond);
  }
  return std::nullopt;
}

Reckoned<std::vector<AlmanacDay>> ReckonMonth(int year, int month, const DayAsk& ask) {
  const CivilDate first{year, month, 1};
  if (!WithinAlmanacYears(year)) return {std::nullopt, YearRefusal(first)};
  const Reckoned<Zone> zone = ZoneOf(ask);
  if (!zone.value) return {std::nullopt, zone.refusal};
  std::vector<AlmanacDay> days;
  const CivilDate last{first.year, month, DaysInMonth(first.year, month)};
  try {
    ForEachFestivalDay(first, last, ask.place, *zone.value, ask.tradition, RegionOf(ask), [&](const AlmanacDay& day) {
      days.push_back(day);
      KeepFestivalCategories(days.back(), ask.categories);
      MarkNotes(days.back(), ask.notes);
    });
  } catch (const std::out_of_range& beyond) {
    const CivilDate refused = days.empty() ? first : DayAfter(days.back().date);
    return {std::nullopt, EphemerisRefusal(refused, beyond)};
  }
  return {std::move(days), std::nullopt};
}

Reckoned<std::vector<DatedFestival>> ReckonFestivalsAfter(const CivilDate& date, std::size_t count, int horizonDays,
                                                          const DayAsk& ask) {
  if (!WithinAlmanacYears(date.year)) return {std::nullopt, YearRefusal(date)};
  const Reckoned<Zone> zone = ZoneOf(ask);
  if (!zone.value) return {std::nullopt, zone.refusal};
  const double lastDay = std::min(DayNumber(date) + horizonDays, DayNumber({kLastAlmanacYear, 12, 31}));
  std::vector<DatedFestival> found;
  CivilDate next = DayAfter(date);  // the first day not yet visited
  try {
    while (DayNumber(next) <= lastDay && found.size() < count) {
      const CivilDate last = DateOfDayNumber(std::min(DayNumber(next) + kDaysAtATime - 1, lastDay));
      ForEachFestivalDay(next, last, ask.place, *zone.value, ask.tradition, RegionOf(ask), [&](const AlmanacDay& day) {
        for (const FestivalOfDay& festival : day.festivals) {
          if (found.size() < count) found.push_back({day.date, festival});
        }
        next = DayAfter(day.date);
      });
    }
  } catch (const std::out_of_range& beyond) {
    if (found.empty()) return {std::nullopt, EphemerisRefusal(next, beyond)};
  }
  return {std::move(found), std::nullopt};
}

}  // namespace vedoria

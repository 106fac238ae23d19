// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ics.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <ostream>

#include "calendar/calendar.h"
#include "calendar/text.h"
#include "cli/almanac_events.h"
#include "cli/options.h"
#include "day/day.h"
#include "cli/output_failed.h"
#include "cli/progress.h"
#include "festivals/festivals.h"
#include "almanac/format.h"
#include "almanac/names.h"
#include "vedoria/version.h"

namespace vedoria {
namespace {

constexpr std::size_t kLineOctets = 75;          // RFC 5545, 3.1
constexpr std::time_t kLastStamp = 253402300799;  // 9999-12-31 23:59:59 UTC
constexpr std::string_view kUidDomain = "@vedoria-calendar";

// YYYYMMDD of a civil date.
std::string IcsDate(long year, int month, int day) { return ZeroPadded(year, 4) + ZeroPadded(month, 2) + ZeroPadded(day, 2); }

// YYYYMMDDTHHMMSSZ of a UTC moment given as a date and the seconds of its day.
std::string IcsUtc(long year, int month, int day, int secondOfDay) {
  return IcsDate(year, month, day) + "T" + ZeroPadded(secondOfDay / 3600, 2) + ZeroPadded(secondOfDay / 60 % 60, 2) +
         ZeroPadded(secondOfDay % 60, 2) + "Z";
}

// A 64-bit FNV-1a hash of the bytes, the location's part of a UID.
std::uint64_t LocationHash(std::string_view line) {
  std::uint64_t hash = 14695981039346656037ULL;
  for (const char c : line) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ULL;
  }
  return hash;
}

std::string HexOf(std::uint64_t value) {
  static constexpr std::string_view kDigits = "0123456789abcdef";
  std::string hex(16, '0');
  for (int i = 15; i >= 0; --i, value >>= 4) hex[static_cast<std::size_t>(i)] = kDigits[value & 0xF];
  return hex;
}

// The festival rows that stand for nothing but a tithi or the sun's ingress: with the tithis' times,
// their timed events stand in their place.
constexpr std::array<std::string_view, 4> kTimedFestivals = {"ekadashi", "purnima", "amavasya", "sankranti"};

// Writes the events of a span as they are found.
class IcsWriter {
 public:
  IcsWriter(const DaySpan& span, std::time_t stamp, Language language, std::ostream& out)
      : out_(out), language_(language), locationId_(HexOf(LocationHash(span.line))) {
    std::tm utc{};
    gmtime_r(&stamp, &utc);
    stamp_ = IcsUtc(utc.tm_year + 1900L, utc.tm_mon + 1, utc.tm_mday, utc.tm_hour * 3600 + utc.tm_min * 60 + utc.tm_sec);
  }

  void Begin() {
    Line("BEGIN:VCALENDAR");
    Line("VERSION:2.0");
    Line(std::string("PRODID:-//Vedoria//Vedoria Calendar ") + kVersion + "//EN");
    Line("CALSCALE:GREGORIAN");
  }

  // The notes of the user's own on an almanac day, each marked as a note; the shipped notes are
  // the festivals' and never reach the day.
  void Notes(const AlmanacDay& almanac) {
    const std::string day = IcsDate(almanac.date.year, almanac.date.month, almanac.date.day);
    for (std::size_t i = 0; i < almanac.notes.size(); ++i) {
      AllDay(day, i == 0 ? std::string("note") : "note-" + std::to_string(i + 1), NoteText(almanac.notes[i], language_));
    }
  }

  // The festivals of an almanac day, each with its reason; the key names the event. With the
  // tithis' times, the rows that only name such a tithi or a sankranti are their timed events.
  void Festivals(const AlmanacDay& almanac, bool tithiTimes) {
    const std::string day = IcsDate(almanac.date.year, almanac.date.month, almanac.date.day);
    for (const FestivalOfDay& festival : almanac.festivals) {
      if (tithiTimes && std::ranges::find(kTimedFestivals, festival.key) != kTimedFestivals.end()) continue;
      // The English name beside a Devanagari one, for the calendars that search in it.
      const std::string summary = WritesDevanagari(language_) ? festival.name(language_) + " (" + festival.latin + ")"
                                                              : festival.latin;
      AllDay(day, festival.key, summary, festival.reasonIn(language_));
    }
  }

  // A tithi from its start to its end, or the moment of a sankranti (its UID keeps the kind
  // "ingress" of the solar ingress it stands for), named by the UTC date it starts on.
  void Timed(const AlmanacEvent& event) {
    const CivilDateTime start = LocalDateTime(event.startUt, 0, false);
    const std::string day = IcsDate(static_cast<long>(start.year), start.month, start.day);
    const std::string dtstart = "DTSTART:" + IcsUtc(static_cast<long>(start.year), start.month, start.day, start.secondOfDay);
    const std::string description = "DESCRIPTION:" + IcsText(event.description);
    if (!event.endUt) {
      Event(day, event.kind == "sankranti" ? "ingress" : event.kind,
            {dtstart, "SUMMARY:" + IcsText(event.summary), description});
      return;
    }
    const CivilDateTime end = LocalDateTime(*event.endUt, 0, false);
    Event(day, event.kind,
          {dtstart, "DTEND:" + IcsUtc(static_cast<long>(end.year), end.month, end.day, end.secondOfDay),
           "SUMMARY:" + IcsText(event.summary), description, "TRANSP:TRANSPARENT"});
  }

  void End() { Line("END:VCALENDAR"); }

 private:
  void Line(std::string_view line) {
    const std::string folded = FoldedLine(line);
    out_.write(folded.data(), static_cast<std::streamsize>(folded.size()));
  }

  void Event(const std::string& day, std::string_view kind, std::initializer_list<std::string> properties) {
    Line("BEGIN:VEVENT");
    Line("UID:" + day + "-" + std::string(kind) + "-" + locationId_ + std::string(kUidDomain));
    Line("DTSTAMP:" + stamp_);
    for (const std::string& property : properties) Line(property);
    Line("END:VEVENT");
  }

  void AllDay(const std::string& day, std::string_view kind, const std::string& summary,
              const std::string& description = {}) {
    // A duration rather than an end date: the day after 31 December 9999 has no date text.
    if (description.empty()) {
      Event(day, kind, {"DTSTART;VALUE=DATE:" + day, "DURATION:P1D", "SUMMARY:" + IcsText(summary), "TRANSP:TRANSPARENT"});
      return;
    }
    Event(day, kind, {"DTSTART;VALUE=DATE:" + day, "DURATION:P1D", "SUMMARY:" + IcsText(summary),
                      "DESCRIPTION:" + IcsText(description), "TRANSP:TRANSPARENT"});
  }

  std::ostream& out_;
  Language language_;
  std::string locationId_;
  std::string stamp_;
};

}  // namespace

std::string FoldedLine(std::string_view line) {
  std::string folded;
  std::size_t start = 0;
  std::size_t room = kLineOctets;
  while (line.size() - start > room) {
    std::size_t cut = start + room;
    while (cut > start && IsUtf8Continuation(line[cut])) --cut;  // never inside a character
    folded.append(line.substr(start, cut - start));
    folded += "\r\n ";
    start = cut;
    room = kLineOctets - 1;  // the blank that starts a continuation counts
  }
  folded.append(line.substr(start));
  folded += "\r\n";
  return folded;
}

std::string IcsText(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    switch (c) {
      case '\\': escaped += "\\\\"; break;
      case ';': escaped += "\\;"; break;
      case ',': escaped += "\\,"; break;
      case '\n': escaped += "\\n"; break;
      case '\r': break;  // a CRLF inside a value is one line break
      default: escaped += c;
    }
  }
  return escaped;
}

std::optional<std::time_t> StampTime(const char* sourceDateEpoch, std::time_t now) {
  if (sourceDateEpoch == nullptr) return now;
  const std::string_view text(sourceDateEpoch);
  long long seconds = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || seconds < 0 ||
      seconds > kLastStamp) {
    return std::nullopt;
  }
  return static_cast<std::time_t>(seconds);
}

int RunIcs(const SpanOptions& options, std::time_t stamp, std::ostream& out, std::ostream& err) {
  std::string placeZone;
  const Checked<DaySpan> checked = CheckSpan(options, err, &placeZone);
  if (!checked.value) return checked.exitCode;
  const DaySpan& span = *checked.value;
  const std::optional<DayAsk> ask = AskOfLine(span.line, placeZone, options.place, err);
  if (!ask) return kExitBadArgument;
  const Language language = LanguageOfCode(options.language).value_or(Language::Marathi);
  IcsWriter writer(span, stamp, language, out);
  AlmanacEventsOfDays events(language);
  SpanProgress progress(options.progress ? &err : nullptr, static_cast<long>(DayNumber(span.to) - DayNumber(span.from)) + 1);
  std::optional<DayRefusal> refusal;
  try {
    // The calendar begins with the almanac's first day, so that a refused span writes nothing.
    bool begun = false;
    refusal = ReckonDays(span.from, span.to, *ask, [&](const AlmanacDay& day) {
      if (!begun) {
        begun = true;
        writer.Begin();
      }
      progress.DayStarts(day.date);
      writer.Notes(day);
      writer.Festivals(day, options.tithiTimes);
      if (options.tithiTimes) events.Day(day, [&](const AlmanacEvent& event) { writer.Timed(event); });
      StopUnlessWritten(out);
    });
    if (!refusal) writer.End();
  } catch (const OutputFailed&) {
    // the days end here; the failed output below gives the exit code
  }
  if (refusal) return RefusalExitCode(*refusal, err);
  return WrittenExitCode(out, err);
}

}  // namespace vedoria

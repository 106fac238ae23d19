// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/format.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

#include "calendar/json_text.h"
#include "calendar/text.h"

namespace vedoria {
namespace {

constexpr long long kSecondsPerDay = 86400;

// A local date and time to the whole second: the day number (Julian Day of its noon) and the
// second of that day.
struct LocalSecond {
  double dayNumber = 0;
  long long secondOfDay = 0;  // 0..86399
};

LocalSecond LocalSecondOf(const Instant& instant) {
  // Seconds since the local midnight that starts JD 0; rounded once, halves away from zero.
  const long long seconds = std::llround((instant.jdUt + 0.5 + instant.offsetMinutes / 1440.0) * kSecondsPerDay);
  const long long day = seconds >= 0 ? seconds / kSecondsPerDay : -((-seconds + kSecondsPerDay - 1) / kSecondsPerDay);
  return {static_cast<double>(day), seconds - day * kSecondsPerDay};
}

std::string IsoDateOfDayNumber(double dayNumber) { return IsoDateText(DateOfDayNumber(dayNumber)); }

// ---- The readable day ----

std::string OptionalTime(const std::optional<Instant>& instant, const AlmanacDay& day, Language language) {
  return instant ? DayTimeText(*instant, day) : std::string(WordText(Word::None, language));
}

std::string SpanText(const Span& span, const AlmanacDay& day) {
  return DayTimeText(span.start, day) + "–" + DayTimeText(span.end, day);
}

using NameOf = std::string_view (*)(int, Language);

// "A 14:12 until, then B 12:05 (+1) until" in the order of the script's words.
std::string EntriesText(const std::vector<AngaEntry>& entries, NameOf name, const AlmanacDay& day, Language language,
                        bool withPaksha = false, bool withPada = false) {
  std::string text;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const AngaEntry& entry = entries[i];
    if (i > 0) text += std::string(", ") + std::string(WordText(Word::Then, language)) + " ";
    if (withPaksha) text += std::string(PakshaName(entry.index > 15 ? 1 : 0, language)) + " ";
    text += name(entry.index, language);
    if (withPada && i == 0) {
      text += " (";
      text += WordText(Word::Pada, language);
      text += ' ';
      text += std::to_string(entry.pada);
      text += ')';
    }
    const std::string until(WordText(Word::Until, language));
    text += ' ';
    text += WritesDevanagari(language) ? DayTimeText(entry.end, day) + " " + until
                                         : until + " " + DayTimeText(entry.end, day);
  }
  return text;
}

// The parts joined by " · " into lines of at most kLineWidth characters, each line after the
// first indented by four spaces, as the readable day sets its long lists.
constexpr std::size_t kLineWidth = 88;

std::string Wrapped(std::size_t labelWidth, const std::vector<std::string>& parts) {
  std::string text;
  std::size_t width = labelWidth;
  for (const std::string& part : parts) {
    if (part.empty()) continue;
    const std::size_t length = Utf8CharacterCount(part);
    if (width > labelWidth && width + 3 + length > kLineWidth) {
      text += "\n    ";
      width = 4;
    } else if (width > labelWidth) {
      text += " · ";
      width += 3;
    }
    text += part;
    width += length;
  }
  return text;
}

void Line(std::string& text, Word label, Language language, const std::string& value) {
  text += std::string(WordText(label, language)) + ": " + value + "\n";
}

// The angas of the readable day, in its order, with the words that head their lines.
enum class Anga { Tithi, Karana, Nakshatra, Yoga, MoonRashi };
struct AngaCaption {
  Anga anga;
  Word caption;
};
constexpr std::array<AngaCaption, 5> kAngaCaptions{{
    {Anga::Tithi, Word::Tithi},
    {Anga::Karana, Word::Karana},
    {Anga::Nakshatra, Word::Nakshatra},
    {Anga::Yoga, Word::Yoga},
    {Anga::MoonRashi, Word::MoonRashi},
}};

// ---- The JSON of a day ----

void InstantJson(JsonWriter& json, const std::optional<Instant>& instant) {
  if (instant) {
    json.String(IsoInstantText(*instant));
  } else {
    json.Null();
  }
}

// The members of a name: its index and its two scripts, inside an object the caller opened.
void NameMembers(JsonWriter& json, int index, NameOf name) {
  json.Key("index").Integer(index);
  json.Key("devanagari").String(name(index, Language::Marathi));
  json.Key("latin").String(name(index, Language::English));
  json.Key("hindi").String(name(index, Language::Hindi));
}

void NameJson(JsonWriter& json, int index, NameOf name) {
  json.Open('{');
  NameMembers(json, index, name);
  json.Close('}');
}

void EntriesJson(JsonWriter& json, const std::vector<AngaEntry>& entries, NameOf name, bool withPaksha = false,
                 bool withPada = false) {
  json.Open('[');
  for (const AngaEntry& entry : entries) {
    json.Open('{');
    NameMembers(json, entry.index, name);
    if (withPaksha) json.Key("paksha").String(entry.index > 15 ? "krishna" : "shukla");
    if (withPada) json.Key("pada").Integer(entry.pada);
    json.Key("start").String(IsoInstantText(entry.start));
    json.Key("end").String(IsoInstantText(entry.end));
    json.Close('}');
  }
  json.Close(']');
}

void MonthJson(JsonWriter& json, const LunarMonth& month) {
  json.Open('{');
  NameMembers(json, month.index, MonthName);
  json.Key("adhik").Bool(month.adhik);
  json.Key("nija").Bool(month.nija);
  json.Key("kshaya").Bool(month.kshaya);
  json.Close('}');
}

// The members of a span, inside an object the caller opened.
void SpanMembers(JsonWriter& json, const Span& span) {
  json.Key("start").String(IsoInstantText(span.start));
  json.Key("end").String(IsoInstantText(span.end));
}

void SpanJson(JsonWriter& json, const Span& span) {
  json.Open('{');
  SpanMembers(json, span);
  json.Close('}');
}

void SpansJson(JsonWriter& json, const std::vector<Span>& spans) {
  json.Open('[');
  for (const Span& span : spans) SpanJson(json, span);
  json.Close(']');
}

// {"mr": .., "hi": .., "en": ..}: a name in the three languages.
template <typename Which>
void NamesJson(JsonWriter& json, std::string_view (*name)(Which, Language), Which which) {
  json.Open('{');
  json.Key("mr").String(name(which, Language::Marathi));
  json.Key("hi").String(name(which, Language::Hindi));
  json.Key("en").String(name(which, Language::English));
  json.Close('}');
}

// In the order of enum class Choghadiya, of Planet, of Quality and of BhadraResidence.
constexpr std::string_view kChoghadiyaKeys[] = {"udveg", "char", "labh", "amrit", "kaal", "shubh", "rog"};
constexpr std::string_view kPlanetKeys[] = {"sun", "venus", "mercury", "moon", "saturn", "jupiter", "mars"};
constexpr std::string_view kQualityKeys[] = {"good", "neutral", "bad"};
constexpr std::string_view kResidenceKeys[] = {"earth", "heaven", "netherworld"};

void ChoghadiyaJson(JsonWriter& json, const std::vector<ChoghadiyaSpan>& choghadiyas) {
  json.Open('[');
  for (const ChoghadiyaSpan& c : choghadiyas) {
    json.Open('{');
    json.Key("key").String(kChoghadiyaKeys[static_cast<int>(c.kind)]);
    json.Key("name"), NamesJson(json, ChoghadiyaName, c.kind);
    SpanMembers(json, c.span);
    json.Key("part").String(c.night ? "night" : "day");
    json.Key("quality").String(kQualityKeys[static_cast<int>(QualityOf(c.kind))]);
    json.Close('}');
  }
  json.Close(']');
}

void HoraJson(JsonWriter& json, const std::vector<HoraSpan>& horas) {
  json.Open('[');
  for (const HoraSpan& h : horas) {
    json.Open('{');
    json.Key("key").String(kPlanetKeys[static_cast<int>(h.lord)]);
    json.Key("name"), NamesJson(json, PlanetName, h.lord);
    SpanMembers(json, h.span);
    json.Close('}');
  }
  json.Close(']');
}

void BhadraJson(JsonWriter& json, const std::vector<Bhadra>& bhadras) {
  json.Open('[');
  for (const Bhadra& b : bhadras) {
    json.Open('{');
    SpanMembers(json, b.span);
    json.Key("mukha"), SpanJson(json, b.mukha);
    json.Key("puchha"), SpanJson(json, b.puchha);
    json.Key("residence").String(kResidenceKeys[static_cast<int>(b.residence)]);
    json.Key("residence_name"), NamesJson(json, BhadraResidenceName, b.residence);
    json.Close('}');
  }
  json.Close(']');
}

void PeriodsJson(JsonWriter& json, const std::optional<DayPeriods>& periods) {
  if (!periods) {
    json.Null();
    return;
  }
  const DayPeriods& p = *periods;
  json.Open('{');
  json.Key("rahu_kalam"), SpanJson(json, p.rahuKalam);
  json.Key("yamaganda"), SpanJson(json, p.yamaganda);
  json.Key("gulika_kalam"), SpanJson(json, p.gulikaKalam);
  json.Key("abhijit"), SpanJson(json, p.abhijit);
  json.Key("brahma"), SpanJson(json, p.brahma);
  json.Key("durmuhurta"), SpansJson(json, p.durmuhurta);
  json.Key("pratah"), SpanJson(json, p.pratah);
  json.Key("sangava"), SpanJson(json, p.sangava);
  json.Key("madhyahna"), SpanJson(json, p.madhyahna);
  json.Key("aparahna"), SpanJson(json, p.aparahna);
  json.Key("sayahna"), SpanJson(json, p.sayahna);
  json.Key("pradosha"), SpanJson(json, p.pradosha);
  json.Key("nishita"), SpanJson(json, p.nishita);
  json.Key("vijay"), SpanJson(json, p.vijay);
  json.Key("godhuli"), SpanJson(json, p.godhuli);
  json.Key("sandhya").Open('{');
  json.Key("pratah"), SpanJson(json, p.pratahSandhya);
  json.Key("sayam"), SpanJson(json, p.sayamSandhya);
  json.Close('}');
  json.Key("choghadiya"), ChoghadiyaJson(json, p.choghadiya);
  json.Key("hora"), HoraJson(json, p.hora);
  json.Key("bhadra"), BhadraJson(json, p.bhadra);
  json.Key("amrit_kalam"), SpansJson(json, p.amritKalam);
  json.Key("varjyam"), SpansJson(json, p.varjyam);
  if (p.panchaka) {
    json.Key("panchaka"), SpanJson(json, *p.panchaka);
  } else {
    json.Key("panchaka").Null();
  }
  json.Key("gand_mool"), SpansJson(json, p.gandMool);
  json.Close('}');
}

// "solar-total" .. "lunar-penumbral", in the order of EclipseKind.
constexpr std::string_view kEclipseKeys[] = {"solar-total", "solar-annular", "solar-hybrid", "solar-partial",
                                             "lunar-total", "lunar-partial", "lunar-penumbral"};

void EclipseJson(JsonWriter& json, const std::optional<DayEclipse>& eclipse) {
  if (!eclipse) {
    json.Null();
    return;
  }
  json.Open('{');
  json.Key("kind").String(kEclipseKeys[static_cast<int>(eclipse->kind)]);
  json.Key("devanagari").String(EclipseKindName(eclipse->kind, Language::Marathi));
  json.Key("latin").String(EclipseKindName(eclipse->kind, Language::English));
  json.Key("hindi").String(EclipseKindName(eclipse->kind, Language::Hindi));
  json.Key("begin").String(IsoInstantText(eclipse->begin));
  json.Key("maximum").String(IsoInstantText(eclipse->maximum));
  json.Key("end").String(IsoInstantText(eclipse->end));
  json.Key("magnitude").Number(std::round(eclipse->magnitude * 1000) / 1000);
  json.Close('}');
}

void StrengthJson(JsonWriter& json, const std::vector<Strength>& strengths, bool taras) {
  json.Open('[');
  for (const Strength& s : strengths) {
    json.Open('{');
    json.Key(taras ? "nakshatra" : "rashi"), NameJson(json, s.index, taras ? NakshatraName : RashiName);
    json.Key(taras ? "tara" : "place").Integer(s.count);
    if (taras) json.Key("name"), NamesJson(json, TaraName, s.count);
    json.Key("good").Bool(s.good);
    SpanMembers(json, {s.start, s.end});
    json.Close('}');
  }
  json.Close(']');
}

std::string_view PolarKey(const AlmanacDay& day) {
  if (!day.polar) return {};
  switch (day.polarKind) {
    case PolarKind::MidnightSun: return "midnight_sun";
    case PolarKind::PolarNight: return "polar_night";
    case PolarKind::RisesOrSets: return "sun_rises_or_sets";
  }
  return {};
}

}  // namespace

std::string LocalTimeText(const Instant& instant) {
  Instant rounded = instant;
  rounded.jdUt += 30.0 / kSecondsPerDay;  // to the nearest minute
  const LocalSecond local = LocalSecondOf(rounded);
  return ZeroPadded(local.secondOfDay / 3600, 2) + ":" + ZeroPadded(local.secondOfDay / 60 % 60, 2);
}

int LocalDaysAfter(const Instant& instant, const CivilDate& date) {
  Instant rounded = instant;
  rounded.jdUt += 30.0 / kSecondsPerDay;  // to the nearest minute, as LocalTimeText
  return static_cast<int>(LocalSecondOf(rounded).dayNumber - DayNumber(date));
}

std::string IsoInstantText(const Instant& instant) {
  const LocalSecond local = LocalSecondOf(instant);
  return IsoDateOfDayNumber(local.dayNumber) + "T" + ZeroPadded(local.secondOfDay / 3600, 2) + ":" +
         ZeroPadded(local.secondOfDay / 60 % 60, 2) + ":" + ZeroPadded(local.secondOfDay % 60, 2) +
         OffsetText(instant.offsetMinutes);
}

std::string DayTimeText(const Instant& instant, const AlmanacDay& day) { return DateTimeText(instant, day.date); }

std::string DateTimeText(const Instant& instant, const CivilDate& date) {
  const int days = LocalDaysAfter(instant, date);
  std::string text = LocalTimeText(instant);
  if (days != 0) text += days > 0 ? " (+" + std::to_string(days) + ")" : " (" + std::to_string(days) + ")";
  return text;
}

std::string ZoneNameText(std::string_view zone, int offsetMinutes, Language language, Digits digits) {
  if (!WritesDevanagari(language)) return std::string(zone);
  if (zone.empty() || zone.front() == '+' || zone.front() == '-') return LocalDigits(zone, language, digits);  // fixed
  if (zone == "Asia/Kolkata" || zone == "Asia/Calcutta") return std::string(WordText(Word::IndianStandardTime, language));
  return LocalDigits(OffsetText(offsetMinutes), language, digits);
}

std::string PlaceLineText(const AlmanacDay& day, Language language, Digits digits) {
  char latitude[16], longitude[16];
  std::snprintf(latitude, sizeof latitude, "%.2f ", std::abs(day.place.point.latitude));
  std::snprintf(longitude, sizeof longitude, "%.2f ", std::abs(day.place.point.longitude));
  const std::string point =
      LocalDigits(latitude, language, digits) +
      std::string(WordText(day.place.point.latitude < 0 ? Word::South : Word::North, language)) + ", " +
      LocalDigits(longitude, language, digits) +
      std::string(WordText(day.place.point.longitude < 0 ? Word::West : Word::East, language)) + ", " +
      ZoneNameText(day.zone, day.reference.offsetMinutes, language, digits);
  return day.place.name.empty() ? point : day.place.name + " (" + point + ")";
}

std::string VikramYearText(const AlmanacDay& day, Language language) {
  std::string text = std::string(WordText(Word::Vikram, language)) + " " + std::to_string(day.vikram);
  if (day.vikramKartikadi != day.vikram) {
    text += " (" + std::string(WordText(Word::Kartikadi, language)) + " " + std::to_string(day.vikramKartikadi) + ")";
  }
  return text;
}

namespace {

// The angas of the readable day's lines, each entry with the time it ends: "शुक्ल नवमी 14:05 पर्यंत,
// नंतर दशमी", "Mūla (pada 2) until 11:20, then Pūrvāṣāḍhā until 10:02 (+1)".
std::string AngaLineText(Anga anga, const AlmanacDay& day, Language language) {
  switch (anga) {
    case Anga::Tithi: return EntriesText(day.tithi, TithiName, day, language, true);
    case Anga::Karana: return EntriesText(day.karana, KaranaName, day, language);
    case Anga::Nakshatra: return EntriesText(day.nakshatra, NakshatraName, day, language, false, true);
    case Anga::Yoga: return EntriesText(day.yoga, YogaName, day, language);
    case Anga::MoonRashi: return EntriesText(day.moonRashi, RashiName, day, language);
  }
  return {};
}

}  // namespace

std::string QualifiedMonthName(const LunarMonth& month, Language language) {
  std::string text;
  if (month.adhik) text += std::string(WordText(Word::Adhik, language)) + " ";
  if (month.nija) text += std::string(WordText(Word::Nija, language)) + " ";
  text += MonthName(month.index, language);
  if (month.kshaya) text += " (" + std::string(WordText(Word::Kshaya, language)) + ")";
  return text;
}

std::string DayEclipseText(const DayEclipse& eclipse, const AlmanacDay& day, Language language) {
  char magnitude[16];
  std::snprintf(magnitude, sizeof magnitude, "%.3f", eclipse.magnitude);
  return std::string(EclipseKindName(eclipse.kind, language)) + " " + DayTimeText(eclipse.begin, day) + "–" +
         DayTimeText(eclipse.end, day) + " (" + DayTimeText(eclipse.maximum, day) + ", " + magnitude + ")";
}

std::string RegionLineText(const AlmanacDay& day, Language language) {
  // The reason is written in English only.
  if (day.region.key.empty()) return "";
  return WritesDevanagari(language) ? day.region.devanagari : day.region.latin + " (" + day.region.reason + ")";
}

std::string SolarLineText(const AlmanacDay& day, Language language) {
  if (!day.region.solar) return "";
  const SolarCalendar calendar = *day.region.solar;
  const SolarDate& date = day.solar[static_cast<std::size_t>(calendar)];
  return std::string(SolarMonthName(calendar, date.month, language)) + " " + std::to_string(date.day) + ", " +
         std::to_string(date.year) + " (" + std::string(SolarCalendarName(calendar, language)) + ")";
}

std::string ReadableDay(const AlmanacDay& day, Language language, MonthSystem months, bool withHora, Digits digits) {
  // The place line keeps the place's own name as stored; every other number is in the language's digits.
  const std::string head = LocalDigits(IsoDateOfDayNumber(DayNumber(day.date)), language, digits) + " " +
                           std::string(VaraName(day.vara, language)) + "\n" + PlaceLineText(day, language, digits) +
                           "\n";
  std::string text;
  if (day.polar) text += std::string(WordText(PolarWord(day.polarKind), language)) + "\n";
  auto event = [&](Word word, const std::optional<Instant>& instant) {
    return std::string(WordText(word, language)) + " " + OptionalTime(instant, day, language);
  };
  text += event(Word::Sunrise, day.sunrise) + "   " + event(Word::Sunset, day.sunset) + "   " +
          event(Word::Moonrise, day.moonrise) + "   " + event(Word::Moonset, day.moonset) + "\n";
  for (const auto& [anga, caption] : kAngaCaptions) Line(text, caption, language, AngaLineText(anga, day, language));
  std::string sun = EntriesText(day.sunRashi, RashiName, day, language);
  if (day.sankranti) {
    sun = std::string(RashiName(day.sankranti->rashi == 1 ? 12 : day.sankranti->rashi - 1, language)) + "; " +
          std::string(WordText(Word::Sankranti, language)) + " " + std::string(RashiName(day.sankranti->rashi, language)) +
          " " + DayTimeText(day.sankranti->instant, day);
  } else if (!day.sunRashi.empty()) {
    sun = std::string(RashiName(day.sunRashi.front().index, language));
  }
  Line(text, Word::SunRashi, language, sun);
  const bool amanta = months == MonthSystem::Amanta;
  const std::string system(WordText(amanta ? Word::Amanta : Word::Purnimanta, language));
  Line(text, Word::Month, language,
       QualifiedMonthName(amanta ? day.amanta : day.purnimanta, language) + " (" + system + ") · " +
           std::string(WordText(Word::Shaka, language)) + " " + std::to_string(day.shaka) + " · " +
           std::string(SamvatsaraName(day.samvatsara, language)) + " " + std::string(WordText(Word::Samvatsara, language)) +
           " · " + VikramYearText(day, language));
  if (!day.region.key.empty()) Line(text, Word::Region, language, RegionLineText(day, language));
  if (day.region.solar) Line(text, Word::SolarMonth, language, SolarLineText(day, language));
  if (day.periods) {
    const DayPeriods& p = *day.periods;
    auto period = [&](Period which, const Span& span) { return std::string(PeriodName(which, language)) + " " + SpanText(span, day); };
    auto muhurta = [&](Muhurta which, const Span& span) {
      return std::string(MuhurtaName(which, language)) + " " + SpanText(span, day);
    };
    // "Name 10:14–11:04, 15:17–16:08", or "" where there is none.
    auto spans = [&](std::string_view name, const std::vector<Span>& list) {
      std::string listed;
      for (std::size_t i = 0; i < list.size(); ++i) listed += (i ? ", " : " ") + SpanText(list[i], day);
      return list.empty() ? std::string() : std::string(name) + listed;
    };
    Line(text, Word::Muhurtas, language,
         period(Period::RahuKalam, p.rahuKalam) + " · " + period(Period::Yamaganda, p.yamaganda) + " · " +
             period(Period::GulikaKalam, p.gulikaKalam) + "\n    " + period(Period::Abhijit, p.abhijit) + " · " +
             period(Period::Brahma, p.brahma) + " · " + spans(PeriodName(Period::Durmuhurta, language), p.durmuhurta) +
             "\n    " +
             Wrapped(4, {muhurta(Muhurta::Vijay, p.vijay), muhurta(Muhurta::Godhuli, p.godhuli),
                         muhurta(Muhurta::PratahSandhya, p.pratahSandhya), muhurta(Muhurta::SayamSandhya, p.sayamSandhya),
                         spans(MuhurtaName(Muhurta::AmritKalam, language), p.amritKalam),
                         spans(MuhurtaName(Muhurta::Varjyam, language), p.varjyam),
                         p.panchaka ? muhurta(Muhurta::Panchaka, *p.panchaka) : std::string(),
                         spans(MuhurtaName(Muhurta::GandMool, language), p.gandMool)}));
    for (const Bhadra& b : p.bhadra) {
      text += std::string(MuhurtaName(Muhurta::Bhadra, language)) + ": " + SpanText(b.span, day) + " (" +
              muhurta(Muhurta::BhadraMukha, b.mukha) + ", " + muhurta(Muhurta::BhadraPuchha, b.puchha) + "; " +
              std::string(BhadraResidenceName(b.residence, language)) + ")\n";
    }
    std::vector<std::string> choghadiya[2];
    for (const ChoghadiyaSpan& c : p.choghadiya) {
      choghadiya[c.night ? 1 : 0].push_back(std::string(ChoghadiyaName(c.kind, language)) + " " + SpanText(c.span, day));
    }
    const std::string choghadiyaLabel = std::string(MuhurtaName(Muhurta::Choghadiya, language)) + ": ";
    text += choghadiyaLabel + Wrapped(Utf8CharacterCount(choghadiyaLabel), choghadiya[0]) + "\n    " +
            Wrapped(4, choghadiya[1]) + "\n";
    if (withHora) {
      std::vector<std::string> hora[2];
      for (std::size_t i = 0; i < p.hora.size(); ++i) {
        hora[i < 12 ? 0 : 1].push_back(std::string(PlanetName(p.hora[i].lord, language)) + " " + SpanText(p.hora[i].span, day));
      }
      const std::string horaLabel = std::string(MuhurtaName(Muhurta::Hora, language)) + ": ";
      text += horaLabel + Wrapped(Utf8CharacterCount(horaLabel), hora[0]) + "\n    " + Wrapped(4, hora[1]) + "\n";
    }
  }
  {
    // "Tarabala: Kshema (Śravaṇa, good) until 23:39, then Pratyari (Dhaniṣṭhā, bad) until 22:56 (+1)".
    auto strengths = [&](Muhurta label, const std::vector<Strength>& list, bool taras) {
      if (list.empty()) return;
      std::string line;
      for (std::size_t i = 0; i < list.size(); ++i) {
        const Strength& s = list[i];
        if (i > 0) line += std::string(", ") + std::string(WordText(Word::Then, language)) + " ";
        line += taras ? std::string(TaraName(s.count, language)) : std::to_string(s.count);
        line += " (" + std::string(taras ? NakshatraName(s.index, language) : RashiName(s.index, language)) + ", " +
                std::string(QualityName(s.good ? Quality::Good : Quality::Bad, language)) + ") ";
        const std::string until(WordText(Word::Until, language));
        line += WritesDevanagari(language) ? DayTimeText(s.end, day) + " " + until : until + " " + DayTimeText(s.end, day);
      }
      text += std::string(MuhurtaName(label, language)) + ": " + line + "\n";
    };
    strengths(Muhurta::Tarabala, day.tarabala, true);
    strengths(Muhurta::Chandrabala, day.chandrabala, false);
  }
  if (day.eclipse) Line(text, Word::Eclipse, language, DayEclipseText(*day.eclipse, day, language));
  if (!day.festivals.empty()) {
    // One festival a line, each with its reason.
    std::string festivals;
    for (const FestivalOfDay& festival : day.festivals) {
      festivals += (festivals.empty() ? "" : "\n    ") + FestivalLineText(festival, day, language, months);
    }
    Line(text, Word::Festivals, language, festivals);
  }
  // The user's notes as they are written, their digits too.
  std::string notes;
  for (const std::string& note : day.notes) notes += NoteText(note, language) + "\n";
  // Where the analytical theory answered for a body, the day says so, as the window and the JSON do.
  std::string engine;
  if (day.ephemeris != Ephemeris::Files) Line(engine, Word::Engine, language, std::string(EngineText(day.ephemeris, language)));
  return head + LocalDigits(text, language, digits) + notes + LocalDigits(engine, language, digits);
}

std::string NoteText(std::string_view note, Language language) {
  return std::string(WordText(Word::Note, language)) + ": " + std::string(note);
}

std::string FestivalLineText(const FestivalOfDay& festival, const AlmanacDay& day, Language language,
                             MonthSystem months) {
  std::string line = festival.name(language, months);
  if (festival.span) {
    line += " (" + festival.span->name(language) + " " + std::to_string(festival.span->day) + "/" +
            std::to_string(festival.span->days) + ")";
  }
  line += " — " + festival.reasonIn(language);
  if (festival.parana) line += "; " + std::string(WordText(Word::Parana, language)) + " " + SpanText(*festival.parana, day);
  return line;
}

// The day of the region's solar calendar: {calendar, era, month, day, year, names}; null where
// the region keeps none.
void SolarJson(JsonWriter& json, const AlmanacDay& day) {
  if (!day.region.solar) {
    json.Null();
    return;
  }
  const SolarCalendar calendar = *day.region.solar;
  const SolarDate& date = day.solar[static_cast<std::size_t>(calendar)];
  json.Open('{');
  json.Key("calendar").String(SolarCalendarKey(calendar));
  json.Key("era").String(SolarEraKey(calendar));
  json.Key("month").Integer(date.month);
  json.Key("day").Integer(date.day);
  json.Key("year").Integer(date.year);
  json.Key("names").Open('{');
  json.Key("devanagari").String(SolarMonthName(calendar, date.month, Language::Marathi));
  json.Key("latin").String(SolarMonthName(calendar, date.month, Language::English));
  json.Key("hindi").String(SolarMonthName(calendar, date.month, Language::Hindi));
  json.Close('}');
  json.Close('}');
}

void AppendDayJson(std::string& out, const AlmanacDay& day, Language language) {
  JsonWriter json(out);
  json.Open('{');
  json.Key("date").String(IsoDateOfDayNumber(DayNumber(day.date)));
  json.Key("place").Open('{');
  json.Key("name").String(day.place.name);
  json.Key("latitude").Number(day.place.point.latitude);
  json.Key("longitude").Number(day.place.point.longitude);
  json.Key("zone").String(day.zone);
  json.Close('}');
  const std::string_view polar = PolarKey(day);
  if (polar.empty()) {
    json.Key("polar").Null();
  } else {
    json.Key("polar").String(polar);
  }
  json.Key("day_start").String(IsoInstantText(day.dayStart));
  json.Key("day_end").String(IsoInstantText(day.dayEnd));
  json.Key("sunrise"), InstantJson(json, day.sunrise);
  json.Key("sunset"), InstantJson(json, day.sunset);
  json.Key("next_sunrise"), InstantJson(json, day.nextSunrise);
  json.Key("moonrise"), InstantJson(json, day.moonrise);
  json.Key("moonset"), InstantJson(json, day.moonset);
  json.Key("vara"), NameJson(json, day.vara, VaraName);
  json.Key("tithi"), EntriesJson(json, day.tithi, TithiName, true);
  json.Key("karana"), EntriesJson(json, day.karana, KaranaName);
  json.Key("nakshatra"), EntriesJson(json, day.nakshatra, NakshatraName, false, true);
  json.Key("yoga"), EntriesJson(json, day.yoga, YogaName);
  json.Key("sun_rashi"), EntriesJson(json, day.sunRashi, RashiName);
  json.Key("moon_rashi"), EntriesJson(json, day.moonRashi, RashiName);
  if (day.sankranti) {
    json.Key("sankranti").Open('{');
    json.Key("rashi"), NameJson(json, day.sankranti->rashi, RashiName);
    json.Key("instant").String(IsoInstantText(day.sankranti->instant));
    json.Close('}');
  } else {
    json.Key("sankranti").Null();
  }
  json.Key("month").Open('{');
  json.Key("amanta"), MonthJson(json, day.amanta);
  json.Key("purnimanta"), MonthJson(json, day.purnimanta);
  json.Close('}');
  json.Key("shaka").Integer(day.shaka);
  json.Key("vikram").Integer(day.vikram);
  json.Key("vikram_kartikadi").Integer(day.vikramKartikadi);
  json.Key("samvatsara"), NameJson(json, day.samvatsara, SamvatsaraName);
  json.Key("solar"), SolarJson(json, day);
  json.Key("muhurtas"), PeriodsJson(json, day.periods);
  json.Key("eclipse"), EclipseJson(json, day.eclipse);
  json.Key("festivals").Open('[');
  for (const FestivalOfDay& festival : day.festivals) {
    json.Open('{');
    json.Key("key").String(festival.key);
    json.Key("devanagari").String(festival.devanagari);
    json.Key("latin").String(festival.latin);
    json.Key("hindi").String(festival.hindi);
    if (!festival.purnimanta[0].empty()) {
      json.Key("purnimanta").Open('{');
      json.Key("devanagari").String(festival.purnimanta[0]);
      json.Key("latin").String(festival.purnimanta[2]);
      json.Key("hindi").String(festival.purnimanta[1]);
      json.Close('}');
    }
    json.Key("aliases").Open('[');
    for (const std::string& alias : festival.aliases) json.String(alias);
    json.Close(']');
    json.Key("reason").String(festival.reasonIn(language));
    json.Key("reason_en").String(festival.reason);
    json.Key("category").String(FestivalCategoryKey(festival.category));
    if (festival.parana) json.Key("parana"), SpanJson(json, *festival.parana);
    if (festival.span) {
      json.Key("span").Open('{');
      json.Key("key").String(festival.span->key);
      json.Key("devanagari").String(festival.span->devanagari);
      json.Key("latin").String(festival.span->latin);
      json.Key("hindi").String(festival.span->hindi);
      json.Key("day").Integer(festival.span->day);
      json.Key("days").Integer(festival.span->days);
      json.Close('}');
    }
    json.Close('}');
  }
  json.Close(']');
  json.Key("notes").Open('[');
  for (const std::string& note : day.notes) json.String(note);
  json.Close(']');
  json.Key("engine").String(EphemerisName(day.ephemeris));
  if (!day.tradition.empty()) json.Key("tradition").String(day.tradition);
  if (!day.tarabala.empty()) json.Key("tarabala"), StrengthJson(json, day.tarabala, true);
  if (!day.chandrabala.empty()) json.Key("chandrabala"), StrengthJson(json, day.chandrabala, false);
  if (!day.region.key.empty()) {
    json.Key("region").Open('{');
    json.Key("key").String(day.region.key);
    json.Key("devanagari").String(day.region.devanagari);
    json.Key("latin").String(day.region.latin);
    json.Key("reason").String(day.region.reason);
    json.Close('}');
  }
  json.Close('}');
}

std::string DayJson(const AlmanacDay& day, Language language) {
  std::string text;
  AppendDayJson(text, day, language);
  return text;
}

std::string GoodTimeText(const GoodTime& window, Language language, Digits digits) {
  return LocalDigits(IsoDateOfDayNumber(DayNumber(window.date)) + " " + std::string(VaraName(window.vara, language)) +
                         " " + DateTimeText(window.span.start, window.date) + "–" +
                         DateTimeText(window.span.end, window.date) + " · " +
                         std::string(PakshaName(window.tithi > 15 ? 1 : 0, language)) + " " +
                         std::string(TithiName(window.tithi, language)) + " · " +
                         std::string(NakshatraName(window.nakshatra, language)) + " · " +
                         std::string(ChoghadiyaName(window.choghadiya, language)),
                     language, digits);
}

std::string GoodTimesJson(const std::vector<GoodTime>& windows) {
  std::string text;
  JsonWriter json(text);
  json.Open('[');
  for (const GoodTime& w : windows) {
    json.Open('{');
    json.Key("date").String(IsoDateOfDayNumber(DayNumber(w.date)));
    SpanMembers(json, w.span);
    json.Key("tithi").Open('{');
    NameMembers(json, w.tithi, TithiName);
    json.Key("paksha").String(w.tithi > 15 ? "krishna" : "shukla");
    json.Close('}');
    json.Key("nakshatra"), NameJson(json, w.nakshatra, NakshatraName);
    json.Key("vara"), NameJson(json, w.vara, VaraName);
    json.Key("choghadiya").Open('{');
    json.Key("key").String(kChoghadiyaKeys[static_cast<int>(w.choghadiya)]);
    json.Key("name"), NamesJson(json, ChoghadiyaName, w.choghadiya);
    json.Key("quality").String(kQualityKeys[static_cast<int>(QualityOf(w.choghadiya))]);
    json.Close('}');
    json.Close('}');
  }
  json.Close(']');
  return text;
}

DayGlance GlanceOfDay(const AlmanacDay& day, Language language, MonthSystem months, Digits digits) {
  const auto local = [&](const std::string& text) { return LocalDigits(text, language, digits); };
  const auto word = [&](Word w) { return std::string(WordText(w, language)); };
  DayGlance glance;
  glance.date = local(std::string(VaraName(day.vara, language)) + ", " + std::to_string(day.date.day) + " " +
                      std::string(GregorianMonthName(day.date.month, language)) + " " + std::to_string(day.date.year));

  const double referenceUt = day.reference.jdUt;
  const auto tithi = std::ranges::find_if(day.tithi, [&](const AngaEntry& t) { return t.end.jdUt > referenceUt; });
  const LunarMonth& month = months == MonthSystem::Amanta ? day.amanta : day.purnimanta;
  std::string lunar = QualifiedMonthName(month, language);
  if (tithi != day.tithi.end()) {
    lunar += " " + std::string(PakshaName(day.paksha, language)) + " " + std::string(TithiName(tithi->index, language));
  }
  glance.lunarDate = local(lunar + " · " + word(Word::Shaka) + " " + std::to_string(day.shaka) + " · " +
                           VikramYearText(day, language));

  auto event = [&](Word w, const std::optional<Instant>& instant) { return word(w) + " " + OptionalTime(instant, day, language); };
  glance.sunAndMoon = local(event(Word::Sunrise, day.sunrise) + " · " + event(Word::Sunset, day.sunset) + " · " +
                            event(Word::Moonrise, day.moonrise) + " · " + event(Word::Moonset, day.moonset));
  for (const auto& [anga, caption] : kAngaCaptions) {
    if (anga == Anga::MoonRashi) continue;
    glance.angas.push_back(local(word(caption) + ": " + AngaLineText(anga, day, language)));
  }
  if (day.periods) {
    glance.periods = local(std::string(PeriodName(Period::RahuKalam, language)) + " " + SpanText(day.periods->rahuKalam, day) +
                           " · " + std::string(PeriodName(Period::Abhijit, language)) + " " +
                           SpanText(day.periods->abhijit, day));
  } else if (day.polar) {
    glance.periods = word(PolarWord(day.polarKind));
  }
  for (const FestivalOfDay& festival : day.festivals) glance.festivals.push_back(local(FestivalLineText(festival, day, language)));
  for (const std::string& note : day.notes) glance.notes.push_back(NoteText(note, language));
  return glance;
}

std::string DayTipText(const AlmanacDay& day, Language language, Digits digits) {
  const auto tithi = std::ranges::find_if(day.tithi, [&](const AngaEntry& t) { return t.end.jdUt > day.reference.jdUt; });
  std::string tip = QualifiedMonthName(day.amanta, language);
  if (tithi != day.tithi.end()) {
    tip += " " + std::string(PakshaName(day.paksha, language)) + " " + std::string(TithiName(tithi->index, language));
  }
  for (std::size_t i = 0; i < day.festivals.size(); ++i) tip += (i == 0 ? " · " : ", ") + day.festivals[i].name(language);
  tip = LocalDigits(tip, language, digits);
  for (const std::string& note : day.notes) tip += " · " + NoteText(note, language);
  return tip;
}

std::string ComingFestivalText(const CivilDate& date, const FestivalOfDay& festival, int daysAway, Language language,
                               Digits digits) {
  const int weekday = WeekdayNumber(JulianDay(date));
  std::string when;
  if (daysAway == 1) {
    when = WordText(Word::Tomorrow, language);
  } else if (WritesDevanagari(language)) {
    when = std::to_string(daysAway) + " " + std::string(WordText(Word::DaysAway, language));
  } else {
    when = "in " + std::to_string(daysAway) + " " + std::string(WordText(Word::DaysAway, language));
  }
  std::string name = festival.name(language);
  if (festival.span) {
    name += " (" + festival.span->name(language) + " " + std::to_string(festival.span->day) + "/" +
            std::to_string(festival.span->days) + ")";
  }
  return LocalDigits(std::to_string(date.day) + " " + std::string(GregorianMonthName(date.month, language)) + ", " +
                         std::string(VaraName(weekday, language)) + " — " + name + " (" + when + ")",
                     language, digits);
}

}  // namespace vedoria

// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/format.h"

#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <nlohmann/json.hpp>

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

std::string DateOfDayNumber(double dayNumber) {
  const CivilDateTime civil = CivilDateOfDayNumber(dayNumber);
  return IsoDateText({civil.year, civil.month, civil.day});
}

// ---- The readable day ----

std::string OptionalTime(const std::optional<Instant>& instant, const AlmanacDay& day, Script script) {
  return instant ? DayTimeText(*instant, day) : std::string(WordText(Word::None, script));
}

std::string SpanText(const Span& span, const AlmanacDay& day) {
  return DayTimeText(span.start, day) + "–" + DayTimeText(span.end, day);
}

using NameOf = std::string_view (*)(int, Script);

// "A 14:12 until, then B 12:05 (+1) until" in the order of the script's words.
std::string EntriesText(const std::vector<AngaEntry>& entries, NameOf name, const AlmanacDay& day, Script script,
                        bool withPaksha = false, bool withPada = false) {
  std::string text;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const AngaEntry& entry = entries[i];
    if (i > 0) text += std::string(", ") + std::string(WordText(Word::Then, script)) + " ";
    if (withPaksha) text += std::string(PakshaName(entry.index > 15 ? 1 : 0, script)) + " ";
    text += name(entry.index, script);
    if (withPada && i == 0) {
      text += " (";
      text += WordText(Word::Pada, script);
      text += ' ';
      text += std::to_string(entry.pada);
      text += ')';
    }
    const std::string until(WordText(Word::Until, script));
    text += ' ';
    text += script == Script::Devanagari ? DayTimeText(entry.end, day) + " " + until
                                         : until + " " + DayTimeText(entry.end, day);
  }
  return text;
}

void Line(std::string& text, Word label, Script script, const std::string& value) {
  text += std::string(WordText(label, script)) + ": " + value + "\n";
}

// ---- The JSON of a day ----

using json = nlohmann::ordered_json;

json InstantJson(const std::optional<Instant>& instant) {
  return instant ? json(IsoInstantText(*instant)) : json(nullptr);
}

json NameJson(int index, NameOf name) {
  return {{"index", index}, {"devanagari", name(index, Script::Devanagari)}, {"latin", name(index, Script::Latin)}};
}

json EntriesJson(const std::vector<AngaEntry>& entries, NameOf name, bool withPaksha = false, bool withPada = false) {
  json list = json::array();
  for (const AngaEntry& entry : entries) {
    json item = NameJson(entry.index, name);
    if (withPaksha) item["paksha"] = entry.index > 15 ? "krishna" : "shukla";
    if (withPada) item["pada"] = entry.pada;
    item["start"] = IsoInstantText(entry.start);
    item["end"] = IsoInstantText(entry.end);
    list.push_back(std::move(item));
  }
  return list;
}

json MonthJson(const LunarMonth& month) {
  json item = NameJson(month.index, MonthName);
  item["adhik"] = month.adhik;
  item["nija"] = month.nija;
  item["kshaya"] = month.kshaya;
  return item;
}

json SpanJson(const Span& span) { return {{"start", IsoInstantText(span.start)}, {"end", IsoInstantText(span.end)}}; }

json SpansJson(const std::vector<Span>& spans) {
  json list = json::array();
  for (const Span& span : spans) list.push_back(SpanJson(span));
  return list;
}

// {"mr": .., "hi": .., "en": ..}: a name in the three languages.
template <typename Which>
json NamesJson(std::string_view (*name)(Which, Language), Which which) {
  return {{"mr", name(which, Language::Marathi)}, {"hi", name(which, Language::Hindi)},
          {"en", name(which, Language::English)}};
}

// In the order of enum class Choghadiya, of Planet, of Quality and of BhadraResidence.
constexpr std::string_view kChoghadiyaKeys[] = {"udveg", "char", "labh", "amrit", "kaal", "shubh", "rog"};
constexpr std::string_view kPlanetKeys[] = {"sun", "venus", "mercury", "moon", "saturn", "jupiter", "mars"};
constexpr std::string_view kQualityKeys[] = {"good", "neutral", "bad"};
constexpr std::string_view kResidenceKeys[] = {"earth", "heaven", "netherworld"};

json ChoghadiyaJson(const std::vector<ChoghadiyaSpan>& choghadiyas) {
  json list = json::array();
  for (const ChoghadiyaSpan& c : choghadiyas) {
    list.push_back({{"key", kChoghadiyaKeys[static_cast<int>(c.kind)]}, {"name", NamesJson(ChoghadiyaName, c.kind)},
                    {"start", IsoInstantText(c.span.start)}, {"end", IsoInstantText(c.span.end)},
                    {"part", c.night ? "night" : "day"}, {"quality", kQualityKeys[static_cast<int>(QualityOf(c.kind))]}});
  }
  return list;
}

json HoraJson(const std::vector<HoraSpan>& horas) {
  json list = json::array();
  for (const HoraSpan& h : horas) {
    list.push_back({{"key", kPlanetKeys[static_cast<int>(h.lord)]}, {"name", NamesJson(PlanetName, h.lord)},
                    {"start", IsoInstantText(h.span.start)}, {"end", IsoInstantText(h.span.end)}});
  }
  return list;
}

json BhadraJson(const std::vector<Bhadra>& bhadras) {
  json list = json::array();
  for (const Bhadra& b : bhadras) {
    list.push_back({{"start", IsoInstantText(b.span.start)}, {"end", IsoInstantText(b.span.end)},
                    {"mukha", SpanJson(b.mukha)}, {"puchha", SpanJson(b.puchha)},
                    {"residence", kResidenceKeys[static_cast<int>(b.residence)]},
                    {"residence_name", NamesJson(BhadraResidenceName, b.residence)}});
  }
  return list;
}

json PeriodsJson(const std::optional<DayPeriods>& periods) {
  if (!periods) return nullptr;
  return {{"rahu_kalam", SpanJson(periods->rahuKalam)}, {"yamaganda", SpanJson(periods->yamaganda)},
          {"gulika_kalam", SpanJson(periods->gulikaKalam)}, {"abhijit", SpanJson(periods->abhijit)},
          {"brahma", SpanJson(periods->brahma)}, {"durmuhurta", SpansJson(periods->durmuhurta)},
          {"pratah", SpanJson(periods->pratah)}, {"sangava", SpanJson(periods->sangava)},
          {"madhyahna", SpanJson(periods->madhyahna)}, {"aparahna", SpanJson(periods->aparahna)},
          {"sayahna", SpanJson(periods->sayahna)}, {"pradosha", SpanJson(periods->pradosha)},
          {"nishita", SpanJson(periods->nishita)}, {"vijay", SpanJson(periods->vijay)},
          {"godhuli", SpanJson(periods->godhuli)},
          {"sandhya", {{"pratah", SpanJson(periods->pratahSandhya)}, {"sayam", SpanJson(periods->sayamSandhya)}}},
          {"choghadiya", ChoghadiyaJson(periods->choghadiya)}, {"hora", HoraJson(periods->hora)},
          {"bhadra", BhadraJson(periods->bhadra)}, {"amrit_kalam", SpansJson(periods->amritKalam)},
          {"varjyam", SpansJson(periods->varjyam)},
          {"panchaka", periods->panchaka ? SpanJson(*periods->panchaka) : json(nullptr)},
          {"gand_mool", SpansJson(periods->gandMool)}};
}

// "solar-total" .. "lunar-penumbral", in the order of EclipseKind.
constexpr std::string_view kEclipseKeys[] = {"solar-total", "solar-annular", "solar-hybrid", "solar-partial",
                                             "lunar-total", "lunar-partial", "lunar-penumbral"};

json EclipseJson(const std::optional<DayEclipse>& eclipse) {
  if (!eclipse) return nullptr;
  return {{"kind", kEclipseKeys[static_cast<int>(eclipse->kind)]},
          {"devanagari", EclipseKindName(eclipse->kind, Script::Devanagari)},
          {"latin", EclipseKindName(eclipse->kind, Script::Latin)},
          {"begin", IsoInstantText(eclipse->begin)},
          {"maximum", IsoInstantText(eclipse->maximum)},
          {"end", IsoInstantText(eclipse->end)},
          {"magnitude", std::round(eclipse->magnitude * 1000) / 1000}};
}

std::string_view PolarKey(const AlmanacDay& day) {
  if (!day.polar) return {};
  return day.polarReason == NoEvent::AlwaysUp ? "midnight_sun" : "polar_night";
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
  return static_cast<int>(LocalSecondOf(rounded).dayNumber - JulianDay(date, 12));
}

std::string IsoInstantText(const Instant& instant) {
  const LocalSecond local = LocalSecondOf(instant);
  return DateOfDayNumber(local.dayNumber) + "T" + ZeroPadded(local.secondOfDay / 3600, 2) + ":" +
         ZeroPadded(local.secondOfDay / 60 % 60, 2) + ":" + ZeroPadded(local.secondOfDay % 60, 2) +
         OffsetText(instant.offsetMinutes);
}

std::string DayTimeText(const Instant& instant, const AlmanacDay& day) {
  const int days = LocalDaysAfter(instant, day.date);
  std::string text = LocalTimeText(instant);
  if (days != 0) text += days > 0 ? " (+" + std::to_string(days) + ")" : " (" + std::to_string(days) + ")";
  return text;
}

std::string PlaceLineText(const AlmanacDay& day) {
  char text[96];
  std::snprintf(text, sizeof text, "%.2f %c, %.2f %c, %s", std::abs(day.place.point.latitude),
                day.place.point.latitude < 0 ? 'S' : 'N', std::abs(day.place.point.longitude),
                day.place.point.longitude < 0 ? 'W' : 'E', day.zone.c_str());
  return day.place.name.empty() ? std::string(text) : day.place.name + " (" + text + ")";
}

std::string QualifiedMonthName(const LunarMonth& month, Script script) {
  std::string text;
  if (month.adhik) text += std::string(WordText(Word::Adhik, script)) + " ";
  if (month.nija) text += std::string(WordText(Word::Nija, script)) + " ";
  text += MonthName(month.index, script);
  if (month.kshaya) text += " (" + std::string(WordText(Word::Kshaya, script)) + ")";
  return text;
}

std::string DayEclipseText(const DayEclipse& eclipse, const AlmanacDay& day, Script script) {
  char magnitude[16];
  std::snprintf(magnitude, sizeof magnitude, "%.3f", eclipse.magnitude);
  return std::string(EclipseKindName(eclipse.kind, script)) + " " + DayTimeText(eclipse.begin, day) + "–" +
         DayTimeText(eclipse.end, day) + " (" + DayTimeText(eclipse.maximum, day) + ", " + magnitude + ")";
}

std::string ReadableDay(const AlmanacDay& day, Script script, MonthSystem months, bool withHora) {
  std::string text = DateOfDayNumber(JulianDay(day.date, 12)) + " " +
                     std::string(VaraName(day.vara, script)) + "\n";
  text += PlaceLineText(day) + "\n";
  if (day.polar) text += std::string(WordText(day.polarReason == NoEvent::AlwaysUp ? Word::MidnightSun : Word::PolarNight, script)) + "\n";
  auto event = [&](Word word, const std::optional<Instant>& instant) {
    return std::string(WordText(word, script)) + " " + OptionalTime(instant, day, script);
  };
  text += event(Word::Sunrise, day.sunrise) + "   " + event(Word::Sunset, day.sunset) + "   " +
          event(Word::Moonrise, day.moonrise) + "   " + event(Word::Moonset, day.moonset) + "\n";
  Line(text, Word::Tithi, script, EntriesText(day.tithi, TithiName, day, script, true));
  Line(text, Word::Karana, script, EntriesText(day.karana, KaranaName, day, script));
  Line(text, Word::Nakshatra, script, EntriesText(day.nakshatra, NakshatraName, day, script, false, true));
  Line(text, Word::Yoga, script, EntriesText(day.yoga, YogaName, day, script));
  Line(text, Word::MoonRashi, script, EntriesText(day.moonRashi, RashiName, day, script));
  std::string sun = EntriesText(day.sunRashi, RashiName, day, script);
  if (day.sankranti) {
    sun = std::string(RashiName(day.sankranti->rashi == 1 ? 12 : day.sankranti->rashi - 1, script)) + "; " +
          std::string(WordText(Word::Sankranti, script)) + " " + std::string(RashiName(day.sankranti->rashi, script)) +
          " " + DayTimeText(day.sankranti->instant, day);
  } else if (!day.sunRashi.empty()) {
    sun = std::string(RashiName(day.sunRashi.front().index, script));
  }
  Line(text, Word::SunRashi, script, sun);
  const bool amanta = months == MonthSystem::Amanta;
  const std::string system(WordText(amanta ? Word::Amanta : Word::Purnimanta, script));
  Line(text, Word::Month, script,
       QualifiedMonthName(amanta ? day.amanta : day.purnimanta, script) + " (" + system + ") · " +
           std::string(WordText(Word::Shaka, script)) + " " + std::to_string(day.shaka) + " · " +
           std::string(SamvatsaraName(day.samvatsara, script)) + " " + std::string(WordText(Word::Samvatsara, script)) +
           " · " + std::string(WordText(Word::Vikram, script)) + " " + std::to_string(day.vikram));
  if (day.periods) {
    const DayPeriods& p = *day.periods;
    const Language language = LanguageOf(script);
    auto period = [&](Period which, const Span& span) { return std::string(PeriodName(which, script)) + " " + SpanText(span, day); };
    auto muhurta = [&](Muhurta which, const Span& span) {
      return std::string(MuhurtaName(which, language)) + " " + SpanText(span, day);
    };
    // "Name 10:14–11:04, 15:17–16:08", or "" where there is none.
    auto spans = [&](std::string_view name, const std::vector<Span>& list) {
      std::string listed;
      for (std::size_t i = 0; i < list.size(); ++i) listed += (i ? ", " : " ") + SpanText(list[i], day);
      return list.empty() ? std::string() : std::string(name) + listed;
    };
    auto joined = [](std::initializer_list<std::string> parts) {
      std::string line;
      for (const std::string& part : parts) {
        if (!part.empty()) line += (line.empty() ? "" : " · ") + part;
      }
      return line;
    };
    Line(text, Word::Muhurtas, script,
         period(Period::RahuKalam, p.rahuKalam) + " · " + period(Period::Yamaganda, p.yamaganda) + " · " +
             period(Period::GulikaKalam, p.gulikaKalam) + "\n    " + period(Period::Abhijit, p.abhijit) + " · " +
             period(Period::Brahma, p.brahma) + " · " + spans(PeriodName(Period::Durmuhurta, script), p.durmuhurta) +
             "\n    " + muhurta(Muhurta::Vijay, p.vijay) + " · " + muhurta(Muhurta::Godhuli, p.godhuli) + " · " +
             muhurta(Muhurta::PratahSandhya, p.pratahSandhya) + " · " + muhurta(Muhurta::SayamSandhya, p.sayamSandhya));
    const std::string moon = joined({spans(MuhurtaName(Muhurta::AmritKalam, language), p.amritKalam),
                                     spans(MuhurtaName(Muhurta::Varjyam, language), p.varjyam),
                                     p.panchaka ? muhurta(Muhurta::Panchaka, *p.panchaka) : std::string(),
                                     spans(MuhurtaName(Muhurta::GandMool, language), p.gandMool)});
    if (!moon.empty()) text += "    " + moon + "\n";
    for (const Bhadra& b : p.bhadra) {
      text += std::string(MuhurtaName(Muhurta::Bhadra, language)) + ": " + SpanText(b.span, day) + " (" +
              muhurta(Muhurta::BhadraMukha, b.mukha) + ", " + muhurta(Muhurta::BhadraPuchha, b.puchha) + "; " +
              std::string(BhadraResidenceName(b.residence, language)) + ")\n";
    }
    std::string choghadiya[2];
    for (const ChoghadiyaSpan& c : p.choghadiya) {
      std::string& part = choghadiya[c.night ? 1 : 0];
      part += (part.empty() ? "" : " · ") + std::string(ChoghadiyaName(c.kind, language)) + " " + SpanText(c.span, day);
    }
    text += std::string(MuhurtaName(Muhurta::Choghadiya, language)) + ": " + choghadiya[0] + "\n    " + choghadiya[1] + "\n";
    if (withHora) {
      std::string hora;
      for (std::size_t i = 0; i < p.hora.size(); ++i) {
        hora += (i == 0 ? "" : i == 12 ? "\n    " : " · ") + std::string(PlanetName(p.hora[i].lord, language)) + " " +
                SpanText(p.hora[i].span, day);
      }
      text += std::string(MuhurtaName(Muhurta::Hora, language)) + ": " + hora + "\n";
    }
  }
  if (day.eclipse) Line(text, Word::Eclipse, script, DayEclipseText(*day.eclipse, day, script));
  if (!day.festivals.empty()) {
    // One festival a line, each with its reason.
    std::string festivals;
    for (const FestivalOfDay& festival : day.festivals) {
      festivals += (festivals.empty() ? "" : "\n    ") + FestivalLineText(festival, day, script);
    }
    Line(text, Word::Festivals, script, festivals);
  }
  return text;
}

std::string FestivalLineText(const FestivalOfDay& festival, const AlmanacDay& day, Script script) {
  const bool devanagari = script == Script::Devanagari;
  std::string line = devanagari ? festival.devanagari : festival.latin;
  if (festival.span) {
    line += " (" + (devanagari ? festival.span->devanagari : festival.span->latin) + " " +
            std::to_string(festival.span->day) + "/" + std::to_string(festival.span->days) + ")";
  }
  line += " — " + festival.reason;
  if (festival.parana) line += "; " + std::string(WordText(Word::Parana, script)) + " " + SpanText(*festival.parana, day);
  return line;
}

std::string DayJson(const AlmanacDay& day) {
  json festivals = json::array();
  for (const FestivalOfDay& festival : day.festivals) {
    json entry = {{"key", festival.key},       {"devanagari", festival.devanagari},
                  {"hindi", festival.hindi},   {"latin", festival.latin},
                  {"reason", festival.reason}, {"category", FestivalCategoryKey(festival.category)}};
    if (festival.parana) {
      entry["parana"] = {{"start", IsoInstantText(festival.parana->start)}, {"end", IsoInstantText(festival.parana->end)}};
    }
    if (festival.span) {
      entry["span"] = {{"key", festival.span->key}, {"devanagari", festival.span->devanagari},
                       {"hindi", festival.span->hindi}, {"latin", festival.span->latin}, {"day", festival.span->day}, {"days", festival.span->days}};
    }
    festivals.push_back(entry);
  }
  json sankranti = nullptr;
  if (day.sankranti) sankranti = {{"rashi", NameJson(day.sankranti->rashi, RashiName)}, {"instant", IsoInstantText(day.sankranti->instant)}};
  const std::string_view polar = PolarKey(day);
  json out = {
      {"date", DateOfDayNumber(JulianDay(day.date, 12))},
      {"place", {{"name", day.place.name}, {"latitude", day.place.point.latitude},
                 {"longitude", day.place.point.longitude}, {"zone", day.zone}}},
      {"polar", polar.empty() ? json(nullptr) : json(polar)},
      {"day_start", IsoInstantText(day.dayStart)},
      {"day_end", IsoInstantText(day.dayEnd)},
      {"sunrise", InstantJson(day.sunrise)},
      {"sunset", InstantJson(day.sunset)},
      {"next_sunrise", InstantJson(day.nextSunrise)},
      {"moonrise", InstantJson(day.moonrise)},
      {"moonset", InstantJson(day.moonset)},
      {"vara", NameJson(day.vara, VaraName)},
      {"tithi", EntriesJson(day.tithi, TithiName, true)},
      {"karana", EntriesJson(day.karana, KaranaName)},
      {"nakshatra", EntriesJson(day.nakshatra, NakshatraName, false, true)},
      {"yoga", EntriesJson(day.yoga, YogaName)},
      {"sun_rashi", EntriesJson(day.sunRashi, RashiName)},
      {"moon_rashi", EntriesJson(day.moonRashi, RashiName)},
      {"sankranti", sankranti},
      {"month", {{"amanta", MonthJson(day.amanta)}, {"purnimanta", MonthJson(day.purnimanta)}}},
      {"shaka", day.shaka},
      {"vikram", day.vikram},
      {"samvatsara", NameJson(day.samvatsara, SamvatsaraName)},
      {"muhurtas", PeriodsJson(day.periods)},
      {"eclipse", EclipseJson(day.eclipse)},
      {"festivals", festivals},
      {"engine", EphemerisName(day.ephemeris)},
  };
  if (!day.tradition.empty()) out["tradition"] = day.tradition;
  if (!day.region.key.empty()) {
    out["region"] = {{"key", day.region.key}, {"devanagari", day.region.devanagari}, {"latin", day.region.latin},
                     {"reason", day.region.reason}};
  }
  return out.dump();
}

}  // namespace vedoria

// SPDX-License-Identifier: GPL-3.0-or-later
#include "festivals/festivals.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <string>
#include <utility>

#include "almanac/format.h"
#include "almanac/names.h"
#include "calendar/text.h"
#include "festivals/reason.h"
#include "festivals/spells.h"

namespace vedoria {
namespace {

struct TraditionNamed {
  std::string_view key;
  Word name;
};
constexpr std::array<TraditionNamed, 2> kTraditions = {{
    {"smarta", Word::Smarta},
    {"vaishnava", Word::Vaishnava},
}};

const TraditionNamed& NameOf(Tradition tradition) { return kTraditions[static_cast<std::size_t>(tradition)]; }

// A day chosen by a rule, and why, in one line.
struct Choice {
  std::size_t day = 0;
  FestivalReason reason;
};

// A row's festival on a day.
struct Placement {
  std::size_t day = 0;
  std::size_t row = 0;  // the row's place among the rules: the order of a day's festivals
  FestivalReason reason;
  std::optional<LunarMonth> month;     // the month its names speak of
  std::optional<Tradition> tradition;  // said where Smartas and Vaishnavas keep different days
  std::optional<Span> parana;          // an ekadashi's
  std::optional<std::size_t> spanRow;  // the row of the festival of several days it is a day of
  int spanDay = 0;                     // which of that festival's days, 1..
};

// ---- The facts of the reasons ----

// A reason about the spell of a tithi or a nakshatra, its facts still to be filled in.
FestivalReason AboutSpell(ReasonSubject subject, int index) {
  FestivalReason reason;
  reason.subject = subject;
  reason.index = index;
  return reason;
}

FestivalReason AboutTithi(int tithi) { return AboutSpell(ReasonSubject::Tithi, tithi); }

bool IsInstant(const Span& span) { return span.start.jdUt == span.end.jdUt; }

// The cover of a deciding time as a reason: the window, and the part of it where that is not all.
FestivalReason Covering(FestivalReason reason, DecidingTime time, const Cover& cover, ReasonChoice choice) {
  reason.kind = ReasonKind::Covers;
  reason.time = time;
  reason.window = cover.window;
  const bool whole = cover.part.start.jdUt == cover.window.start.jdUt && cover.part.end.jdUt == cover.window.end.jdUt;
  if (!IsInstant(cover.window) && !whole) reason.part = cover.part;
  reason.choice = choice;
  reason.minutes = cover.minutes;
  return reason;
}

void Replace(std::string& text, std::string_view placeholder, const std::string& value) {
  for (std::size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size())) {
    text.replace(at, placeholder.size(), value);
  }
}

// The names of a row in the three languages, its {month} the one given.
ThreeNames FestivalNames(const FestivalRule& rule, const std::optional<LunarMonth>& month) {
  ThreeNames names{rule.devanagari, rule.hindi, rule.latin};
  for (const Language language : {Language::Marathi, Language::Hindi, Language::English}) {
    if (month) Replace(names[static_cast<std::size_t>(language)], "{month}", MonthText(*month, language));
  }
  return names;
}

// ---- The rules ----

bool MonthMatches(const FestivalRule& rule, const LunarMonth& month) {
  switch (rule.months) {
    case MonthMatch::Every: return true;
    case MonthMatch::Adhik: return month.adhik;
    case MonthMatch::Named: return !month.adhik && month.index == rule.month;
  }
  return false;
}

// The rules applied to one run of days.
class Reckoning {
 public:
  Reckoning(const std::vector<AlmanacDay>& days, Tradition tradition, Region region,
            const std::vector<FestivalRule>& rules)
      : days_(days), tradition_(tradition), region_(region), rules_(rules), spells_(TithiSpells(days)),
        nakshatraSpells_(NakshatraSpells(days)) {}

  std::vector<Placement> Placements() {
    for (std::size_t row = 0; row < rules_.size(); ++row) {
      const FestivalRule& rule = rules_[row];
      if (!Includes(rule.regions, region_)) continue;
      switch (rule.kind) {
        case RuleKind::Sankranti: PlaceSankranti(row); break;
        case RuleKind::AdhikStart:
        case RuleKind::AdhikEnd: PlaceAdhik(row); break;
        case RuleKind::Relative: PlaceRelative(row); break;
        case RuleKind::Nakshatra: PlaceNakshatra(row); break;
        case RuleKind::Solar: PlaceSolar(row); break;
        case RuleKind::Span: break;
        default: PlaceTithi(row); break;
      }
    }
    MarkSpanDays();
    return std::move(placements_);
  }

 private:
  // The covers of the deciding time on the days a spell touches and the day after it (whose
  // arunodaya lies in the spell's last day), for the part [from, to) of the spell.
  std::vector<Cover> Covers(const AngaSpell& spell, DecidingTime time, const Instant& from, const Instant& to) const {
    std::vector<Cover> covers;
    for (std::size_t day = spell.firstDay; day <= spell.lastDay + 1 && day < days_.size(); ++day) {
      if (const std::optional<Cover> cover = CoverOf(days_, day, time, from, to)) covers.push_back(*cover);
    }
    return covers;
  }

  // Of the days whose deciding time the tithi covers, the one the tie rule gives.
  Choice Among(const std::vector<Cover>& covers, TieRule tie, const FestivalReason& about, DecidingTime time) const {
    const Cover& first = covers.front();
    if (covers.size() == 1) return {first.day, Covering(about, time, first, ReasonChoice::Only)};
    const Cover& second = covers[1];
    if (tie == TieRule::First) return {first.day, Covering(about, time, first, ReasonChoice::FirstOfTwo)};
    if (tie == TieRule::Last) return {second.day, Covering(about, time, second, ReasonChoice::SecondOfTwo)};
    if (IsInstant(first.window)) return {first.day, Covering(about, time, first, ReasonChoice::FirstInstant)};
    const bool later = second.minutes > first.minutes;  // a tie: the first
    const Cover& chosen = later ? second : first;
    FestivalReason reason = Covering(about, time, chosen, ReasonChoice::MoreMinutes);
    reason.otherMinutes = (later ? first : second).minutes;
    reason.otherBefore = later;
    return {chosen.day, reason};
  }

  // Where the tithi covers neither day's deciding time: the day on whose sunrise it prevails, or
  // failing that the day on which it begins.
  Choice Fallback(const AngaSpell& spell, DecidingTime time, FestivalReason reason) const {
    reason.time = time;
    if (time != DecidingTime::Sunrise) {
      const std::vector<Cover> sunrises = Covers(spell, DecidingTime::Sunrise, spell.start, spell.end);
      if (!sunrises.empty()) {
        reason.kind = ReasonKind::PrevailsAtSunrise;
        reason.instant = sunrises.front().part.start;
        return {sunrises.front().day, reason};
      }
    }
    reason.kind = ReasonKind::BeginsHere;
    reason.instant = spell.start;
    return {DayOfInstant(days_, spell.start.jdUt).value_or(spell.firstDay), reason};
  }

  // The day whose deciding time the spell covers, of two the one the tie gives, of none the fall-back.
  Choice Generic(const AngaSpell& spell, DecidingTime time, TieRule tie, const FestivalReason& about) const {
    const std::vector<Cover> covers = Covers(spell, time, spell.start, spell.end);
    if (covers.empty()) return Fallback(spell, time, about);
    return Among(covers, tie, about, time);
  }

  Choice Generic(const AngaSpell& spell, DecidingTime time, TieRule tie) const {
    return Generic(spell, time, tie, AboutTithi(spell.index));
  }

  const AngaSpell* Next(std::size_t spell) const { return spell + 1 < spells_.size() ? &spells_[spell + 1] : nullptr; }

  // Lakshmi Puja as Maharashtra's and Gujarat's almanacs keep it: where amavasya covers the
  // pradosha of both days, the second; where it covers the first day's only but lasts three and a
  // half praharas (a quarter of the daylight each) after the second day's sunrise, and the
  // pratipada after it is longer than the amavasya, the second day too; otherwise the generic rule.
  Choice LakshmiPradosha(std::size_t index, const FestivalRule& rule) const {
    const AngaSpell& spell = spells_[index];
    const std::vector<Cover> covers = Covers(spell, rule.time, spell.start, spell.end);
    if (covers.size() >= 2) {
      const Cover& second = covers[1];
      return {second.day, Covering(AboutTithi(spell.index), rule.time, second, ReasonChoice::SecondOfTwo)};
    }
    if (covers.size() == 1 && covers.front().day + 1 < days_.size()) {
      const std::size_t day = covers.front().day + 1;
      const AlmanacDay& next = days_[day];
      const AngaSpell* pratipada = Next(index);
      if (next.sunrise && next.sunset && pratipada) {
        const double prahara = (next.sunset->jdUt - next.sunrise->jdUt) / 4;  // days
        const bool lasts = spell.end.jdUt - next.sunrise->jdUt >= 3.5 * prahara;
        const bool longer = pratipada->end.jdUt - pratipada->start.jdUt > spell.end.jdUt - spell.start.jdUt;
        if (lasts && longer) {
          FestivalReason reason = AboutTithi(spell.index);
          reason.kind = ReasonKind::LongIntoNextDay;
          reason.time = rule.time;
          reason.until = spell.end;
          reason.other = pratipada->index;
          return {day, reason};
        }
      }
    }
    return Generic(spell, rule.time, rule.tie);
  }

  // Dussehra: the generic rule, except that where the second day's sunrise has the tithi and
  // Shravana nakshatra touches its aparahna, the second day.
  Choice VijayaShravana(const AngaSpell& spell, const FestivalRule& rule) const {
    constexpr int kShravana = 22;
    const std::size_t second = spell.firstDay + 1;
    if (second <= spell.lastDay && second < days_.size()) {
      const AlmanacDay& day = days_[second];
      const double sunrise = SunriseOf(day).jdUt;
      const std::optional<Span> aparahna = DecidingWindow(day, DecidingTime::Aparahna);
      if (spell.start.jdUt <= sunrise && sunrise < spell.end.jdUt && aparahna) {
        for (const AngaEntry& nakshatra : day.nakshatra) {
          if (nakshatra.index != kShravana || nakshatra.end.jdUt <= aparahna->start.jdUt ||
              nakshatra.start.jdUt >= aparahna->end.jdUt) {
            continue;
          }
          FestivalReason reason = AboutTithi(spell.index);
          reason.kind = ReasonKind::ShravanaAtAparahna;
          reason.time = DecidingTime::Aparahna;
          reason.instant = SunriseOf(day);
          reason.window = *aparahna;
          return {second, reason};
        }
      }
    }
    return Generic(spell, rule.time, rule.tie);
  }

  // Smarta: the day on whose sunrise ekadashi prevails; of two, the second unless dwadashi ends
  // before the sunrise after it; of none, the day on which it begins.
  Choice SmartaEkadashi(std::size_t index) const {
    const AngaSpell& spell = spells_[index];
    const std::vector<Cover> sunrises = Covers(spell, DecidingTime::Sunrise, spell.start, spell.end);
    const FestivalReason ekadashi = AboutTithi(11);
    if (sunrises.empty()) return Fallback(spell, DecidingTime::Sunrise, ekadashi);
    const Cover& first = sunrises.front();
    if (sunrises.size() == 1) return {first.day, Covering(ekadashi, DecidingTime::Sunrise, first, ReasonChoice::Plain)};
    const Cover& second = sunrises[1];
    const AngaSpell* dwadashi = Next(index);
    FestivalReason reason = ekadashi;
    if (dwadashi && dwadashi->end.jdUt < days_[second.day].dayEnd.jdUt) {
      reason.kind = ReasonKind::EkadashiFirstOfTwo;
      reason.instant = first.part.start;
      reason.until = dwadashi->end;
      return {first.day, reason};
    }
    reason.kind = ReasonKind::EkadashiSecondOfTwo;
    reason.instant = second.part.start;
    return {second.day, reason};
  }

  // Vaishnava: the day whose arunodaya lies wholly in ekadashi; of two the second; of none, the
  // first day whose arunodaya begins after ekadashi does. After a single such day, the dvadashi
  // after it where that holds two sunrises.
  Choice VaishnavaEkadashi(std::size_t index) const {
    const AngaSpell& spell = spells_[index];
    std::optional<std::size_t> whole, firstAfter;
    int wholeDays = 0;
    for (std::size_t day = spell.firstDay; day <= spell.lastDay + 2 && day < days_.size(); ++day) {
      const std::optional<Span> arunodaya = DecidingWindow(days_[day], DecidingTime::Arunodaya);
      if (!arunodaya) continue;
      if (spell.start.jdUt <= arunodaya->start.jdUt && arunodaya->end.jdUt <= spell.end.jdUt) {
        whole = day;
        ++wholeDays;
      }
      if (!firstAfter && arunodaya->start.jdUt >= spell.start.jdUt) firstAfter = day;
    }
    FestivalReason reason = AboutTithi(11);
    reason.time = DecidingTime::Arunodaya;
    if (whole) {
      reason.kind = ReasonKind::ArunodayaUntouched;
      reason.window = *DecidingWindow(days_[*whole], DecidingTime::Arunodaya);
      reason.second = wholeDays > 1;
      if (!reason.second) {
        if (const std::optional<Choice> moved = VyanjuliFast(index, *whole, reason)) return *moved;
      }
      return {*whole, reason};
    }
    const std::size_t day = firstAfter.value_or(spell.lastDay + 1);
    reason.kind = ReasonKind::ArunodayaFirstAfter;
    reason.window = *DecidingWindow(days_[day], DecidingTime::Arunodaya);
    return {day, reason};
  }

  // The day after a pure ekadashi kept on `ekadashiDay`, where the Vaishnavas keep the fast on it
  // instead: a vyanjuli mahadvadashi, dvadashi holding its sunrise and the next (Hari Bhakti
  // Vilasa, the 13th vilasa, as the Gaudiya calendars reckon it; ISKCON's temples kept Nirjala
  // Ekadashi 2025 on 7 June, its parana on the 8th within dvadashi). Unmilani, ekadashi holding two
  // arunodayas, is the second of two already; trisprisha, ekadashi at the dawn of a day whose
  // dvadashi ends before the next sunrise, is the pure ekadashi's own day.
  std::optional<Choice> VyanjuliFast(std::size_t index, std::size_t ekadashiDay, FestivalReason reason) const {
    const AngaSpell* dvadashi = Next(index);
    const std::size_t day = ekadashiDay + 1;
    if (!dvadashi || dvadashi->index != spells_[index].index + 1 || day + 1 >= days_.size()) return std::nullopt;
    auto holds = [&](std::size_t of) {
      const double sunrise = SunriseOf(days_[of]).jdUt;
      return dvadashi->start.jdUt <= sunrise && sunrise < dvadashi->end.jdUt;
    };
    if (!holds(day) || !holds(day + 1)) return std::nullopt;
    reason.kind = ReasonKind::Vyanjuli;
    return Choice{day, reason};
  }

  // The part of the spell free of bhadra: the half that is not Vishti.
  static Span FreeOf(const AngaSpell& spell, const Span& bhadra) {
    if (bhadra.start.jdUt - spell.start.jdUt < spell.end.jdUt - bhadra.end.jdUt) return {bhadra.end, spell.end};
    return {spell.start, bhadra.start};
  }

  // The day whose deciding time the part of the spell free of bhadra covers; nothing when bhadra
  // covers the deciding time of every day.
  std::optional<Choice> FreeOfBhadra(const AngaSpell& spell, const FestivalRule& rule, const Span& bhadra) const {
    const Span free = FreeOf(spell, bhadra);
    const std::vector<Cover> covers = Covers(spell, rule.time, free.start, free.end);
    if (covers.empty()) return std::nullopt;
    FestivalReason about = AboutTithi(spell.index);
    about.freeOfBhadra = true;
    return Among(covers, rule.tie, about, rule.time);
  }

  // Holika Dahan: the deciding time free of bhadra; where bhadra covers it on the only day that
  // has the tithi then, the next day when its tithi lasts three and a half praharas after sunrise
  // and the next tithi longer than a whole day, else that day after bhadra.
  Choice HolikaBhadra(std::size_t index, const FestivalRule& rule) const {
    const AngaSpell& spell = spells_[index];
    const std::optional<Span> bhadra = BhadraOf(days_, spell);
    if (!bhadra) return Generic(spell, rule.time, rule.tie);
    if (const std::optional<Choice> free = FreeOfBhadra(spell, rule, *bhadra)) return *free;
    const std::vector<Cover> covers = Covers(spell, rule.time, spell.start, spell.end);
    if (covers.size() != 1) return Generic(spell, rule.time, rule.tie);
    FestivalReason reason = AboutTithi(spell.index);
    reason.time = rule.time;
    const std::size_t day = covers.front().day;
    const AngaSpell* following = Next(index);
    const AlmanacDay& next = days_[day + 1];
    if (next.sunrise && next.sunset && following) {
      const double prahara = (next.sunset->jdUt - next.sunrise->jdUt) / 4;  // days
      if (spell.end.jdUt - next.sunrise->jdUt >= 3.5 * prahara && following->end.jdUt - following->start.jdUt > 1) {
        reason.kind = ReasonKind::HolikaNextDay;
        reason.until = spell.end;
        reason.other = following->index;
        return {day + 1, reason};
      }
    }
    reason.until = bhadra->end;
    reason.kind = ReasonKind::HolikaAfterBhadra;
    if (LocalDaysAfter(bhadra->end, days_[day].date) > 0) {  // bhadra lasts past midnight
      // Then the fire is lit in bhadra's puchha, its tail, as the almanacs print it after Nirnaya
      // Sindhu's rule for Holika (New Delhi, 2 March 2026: puchha 01:25-02:35 on the 3rd).
      reason.kind = ReasonKind::HolikaLastPart;
      if (const std::optional<Span> puchha = PuchhaOf(days_[day], *bhadra)) {
        reason.kind = ReasonKind::HolikaInPuchha;
        reason.window = *puchha;
      }
    }
    return {day, reason};
  }

  // The puchha of the day's bhadra that ends with `bhadra`.
  static std::optional<Span> PuchhaOf(const AlmanacDay& day, const Span& bhadra) {
    if (!day.periods) return std::nullopt;
    constexpr double kSameInstant = 1.0 / 1440;  // days: the one karana's end, found twice
    for (const Bhadra& b : day.periods->bhadra) {
      if (std::abs(b.span.end.jdUt - bhadra.end.jdUt) < kSameInstant) return b.puchha;
    }
    return std::nullopt;
  }

  // Raksha Bandhan: the deciding time free of bhadra; where bhadra covers it on the first day,
  // the second day when its tithi lasts three muhurtas after sunrise, else the first day's
  // pradosha after bhadra.
  Choice RakshaBhadra(std::size_t index, const FestivalRule& rule) const {
    const AngaSpell& spell = spells_[index];
    const std::optional<Span> bhadra = BhadraOf(days_, spell);
    if (!bhadra) return Generic(spell, rule.time, rule.tie);
    if (const std::optional<Choice> free = FreeOfBhadra(spell, rule, *bhadra)) return *free;
    const std::vector<Cover> covers = Covers(spell, rule.time, spell.start, spell.end);
    const std::size_t day =
        covers.empty() ? DayOfInstant(days_, spell.start.jdUt).value_or(spell.firstDay) : covers.front().day;
    FestivalReason reason = AboutTithi(spell.index);
    reason.time = rule.time;
    const AlmanacDay& next = days_[day + 1];
    if (next.sunrise && next.sunset) {
      const double muhurta = (next.sunset->jdUt - next.sunrise->jdUt) / 15;  // days
      if (spell.end.jdUt - next.sunrise->jdUt >= 3 * muhurta) {
        reason.kind = ReasonKind::RakshaNextDay;
        reason.until = spell.end;
        return {day + 1, reason};
      }
    }
    const AlmanacDay& chosen = days_[day];
    Instant from = bhadra->end;
    if (chosen.periods && chosen.periods->pradosha.start.jdUt > from.jdUt) from = chosen.periods->pradosha.start;
    reason.kind = ReasonKind::RakshaPradosha;
    reason.until = bhadra->end;
    reason.instant = from;
    return {day, reason};
  }

  // Records the row's festival on the chosen day; a row of a weekday keeps only the days of that
  // weekday. Returns whether it did.
  bool Place(std::size_t row, const Choice& choice, std::optional<LunarMonth> month,
             std::optional<Tradition> tradition = std::nullopt) {
    const FestivalRule& rule = rules_[row];
    FestivalReason reason = choice.reason;
    if (rule.kind != RuleKind::Relative && rule.weekday != kAnyWeekday) {
      if (days_[choice.day].vara != rule.weekday) return false;
      reason.onWeekday = rule.weekday;
    }
    placements_.push_back({choice.day, row, std::move(reason), month, tradition, std::nullopt, std::nullopt, 0});
    return true;
  }

  // The parana of an ekadashi kept on `day`, on the next day. The rule as the almanacs print it:
  // the fast is broken after sunrise, within dwadashi, not in hari vasara (the first quarter of
  // dwadashi), best in pratahkal (the first fifth of the daylight), else after madhyahna; where
  // dwadashi ends before that sunrise, in the pratahkal after it (Dharmasindhu, ekadashi
  // nirnaya; the parana times of the panchangs of New Delhi follow it). Nothing on a polar day.
  std::optional<Span> Parana(std::size_t index, std::size_t day) const {
    const AngaSpell* dwadashi = Next(index);
    if (!dwadashi || dwadashi->index != spells_[index].index + 1 || day + 1 >= days_.size()) return std::nullopt;
    const AlmanacDay& next = days_[day + 1];
    if (!next.sunrise || !next.periods) return std::nullopt;
    const Instant& sunrise = *next.sunrise;
    const DayPeriods& periods = *next.periods;
    if (dwadashi->end.jdUt <= sunrise.jdUt) return Span{sunrise, periods.pratah.end};
    const double quarter = (dwadashi->end.jdUt - dwadashi->start.jdUt) / 4;  // days
    const Instant hariVasaraEnd{dwadashi->start.jdUt + quarter, dwadashi->end.offsetMinutes};
    Instant start = Later(sunrise, hariVasaraEnd);
    if (start.jdUt < periods.pratah.end.jdUt) return Span{start, Earlier(periods.pratah.end, dwadashi->end)};
    // Hari vasara lasts past pratahkal: after madhyahna, in aparahna, unless dwadashi ends sooner.
    if (dwadashi->end.jdUt <= periods.madhyahna.end.jdUt) return Span{start, dwadashi->end};
    start = Later(start, periods.madhyahna.end);
    if (start.jdUt >= periods.aparahna.end.jdUt) return Span{start, dwadashi->end};
    return Span{start, Earlier(periods.aparahna.end, dwadashi->end)};
  }

  void PlaceTithi(std::size_t row) {
    const FestivalRule& rule = rules_[row];
    for (std::size_t index = 0; index < spells_.size(); ++index) {
      const AngaSpell& spell = spells_[index];
      // Each rule looks at most two days past the spell's last day.
      if (spell.index != rule.tithi || !MonthMatches(rule, spell.month) || spell.lastDay + 2 >= days_.size()) continue;
      switch (rule.kind) {
        case RuleKind::Ekadashi: {
          const Choice choice = tradition_ == Tradition::Smarta ? SmartaEkadashi(index) : VaishnavaEkadashi(index);
          if (Place(row, choice, spell.month)) placements_.back().parana = Parana(index, choice.day);
          break;
        }
        case RuleKind::HolikaBhadra: Place(row, HolikaBhadra(index, rule), spell.month); break;
        case RuleKind::RakshaBhadra: Place(row, RakshaBhadra(index, rule), spell.month); break;
        case RuleKind::SmartaVaishnava: PlaceBothTraditions(row, spell); break;
        case RuleKind::LakshmiPradosha: Place(row, LakshmiPradosha(index, rule), spell.month); break;
        case RuleKind::VijayaShravana: Place(row, VijayaShravana(spell, rule), spell.month); break;
        default: Place(row, Generic(spell, rule.time, rule.tie), spell.month); break;
      }
    }
  }

  // The Smartas' day by the row's deciding time, the Vaishnavas' by sunrise: one festival where
  // they agree, one on each day, each with its tradition, where they do not.
  void PlaceBothTraditions(std::size_t row, const AngaSpell& spell) {
    const FestivalRule& rule = rules_[row];
    const Choice smarta = Generic(spell, rule.time, rule.tie);
    const Choice vaishnava = Generic(spell, DecidingTime::Sunrise, TieRule::More);
    Choice agreed = smarta;
    if (smarta.day == vaishnava.day) {
      agreed.reason.tradition = ReasonTradition::Agree;
      Place(row, agreed, spell.month);
      return;
    }
    Choice smartas = smarta, vaishnavas = vaishnava;
    smartas.reason.tradition = ReasonTradition::Smarta;
    vaishnavas.reason.tradition = ReasonTradition::Vaishnava;
    Place(row, smartas, spell.month, Tradition::Smarta);
    Place(row, vaishnavas, spell.month, Tradition::Vaishnava);
  }

  // The day in which the sun enters the rashi; after that day's sunset, the next day.
  void PlaceSankranti(std::size_t row) {
    const FestivalRule& rule = rules_[row];
    for (std::size_t day = 0; day + 1 < days_.size(); ++day) {
      const std::optional<Sankranti>& sankranti = days_[day].sankranti;
      if (!sankranti || sankranti->rashi != rule.rashi) continue;
      FestivalReason reason;
      reason.kind = ReasonKind::SunEnters;
      reason.rashi = rule.rashi;
      reason.instant = sankranti->instant;
      const std::optional<Instant>& sunset = days_[day].sunset;
      reason.second = sunset && sankranti->instant.jdUt >= sunset->jdUt;  // after sunset: the next day
      Place(row, {reason.second ? day + 1 : day, reason}, std::nullopt);
    }
  }

  // The first and the last day whose sunrise falls in an adhik month.
  void PlaceAdhik(std::size_t row) {
    const bool start = rules_[row].kind == RuleKind::AdhikStart;
    for (std::size_t day = 1; day + 1 < days_.size(); ++day) {
      const LunarMonth& month = days_[day].amanta;
      const LunarMonth& neighbour = days_[start ? day - 1 : day + 1].amanta;
      if (!month.adhik || neighbour.adhik) continue;
      FestivalReason reason;
      reason.kind = start ? ReasonKind::AdhikFirstDay : ReasonKind::AdhikLastDay;
      reason.month = month;
      Place(row, {day, reason}, month);
    }
  }

  // The days whose deciding time the nakshatra covers (of two, the one the tie gives; of none, the
  // day on whose sunrise it prevails or on which it begins), kept where that day lies in the
  // row's lunar month, the sun's rashi or the tithi range at its sunrise, and on its weekday.
  void PlaceNakshatra(std::size_t row) {
    const FestivalRule& rule = rules_[row];
    if (!rule.anchor.empty()) {
      PlaceNakshatraBefore(row);
      return;
    }
    for (const AngaSpell& spell : nakshatraSpells_) {
      if (spell.index != rule.nakshatra || spell.lastDay + 2 >= days_.size()) continue;
      const Choice choice = Generic(spell, rule.time, rule.tie, AboutSpell(ReasonSubject::Nakshatra, spell.index));
      const AlmanacDay& day = days_[choice.day];
      const double sunrise = SunriseOf(day).jdUt;
      if (!MonthMatches(rule, day.amanta)) continue;
      if (rule.rashi != 0 && AngaAt(day.sunRashi, sunrise) != rule.rashi) continue;
      if (rule.lastTithi != 0) {
        const int tithi = AngaAt(day.tithi, sunrise);
        if (tithi < rule.tithi || tithi > rule.lastTithi) continue;
      }
      Place(row, choice, day.amanta);
    }
  }

  // Before each day of the anchor row (the Smartas' where the traditions differ), within
  // kNakshatraReachDays: the last day whose deciding time the nakshatra's last spell before it
  // covers; where that spell covers none, the day on which it begins (a nakshatra that holds no
  // sunrise shares the day of the one before it, as the Kerala almanacs print Onam's days).
  void PlaceNakshatraBefore(std::size_t row) {
    const FestivalRule& rule = rules_[row];
    const std::size_t placed = placements_.size();
    for (std::size_t i = 0; i < placed; ++i) {
      const Placement anchor = placements_[i];
      if (rules_[anchor.row].key != rule.anchor || anchor.tradition == Tradition::Vaishnava) continue;
      const auto reach = static_cast<std::size_t>(kNakshatraReachDays);
      const std::size_t earliest = anchor.day > reach ? anchor.day - reach : 0;
      const AngaSpell* last = nullptr;
      for (const AngaSpell& spell : nakshatraSpells_) {
        if (spell.index == rule.nakshatra && spell.firstDay < anchor.day && spell.lastDay >= earliest) last = &spell;
      }
      if (!last) continue;
      const FestivalReason about = AboutSpell(ReasonSubject::Nakshatra, last->index);
      std::vector<Cover> covers = Covers(*last, rule.time, last->start, last->end);
      std::erase_if(covers, [&](const Cover& cover) { return cover.day >= anchor.day || cover.day < earliest; });
      Choice choice;
      if (covers.empty()) {
        choice = Fallback(*last, rule.time, about);
        if (choice.day >= anchor.day) continue;
      } else {
        const ReasonChoice said = covers.size() > 1 ? ReasonChoice::SecondOfTwo : ReasonChoice::Only;
        choice = {covers.back().day, Covering(about, rule.time, covers.back(), said)};
      }
      Place(row, choice, days_[choice.day].amanta);
    }
  }

  // A day of a solar calendar: the row's day of its month, or the month's last day; or, with a
  // nakshatra, the day of the month whose deciding time the nakshatra covers (by the tie), the
  // later of two: the nakshatra returns after a sidereal month, and a day is the month's last such
  // day when the day of that return (the first whose deciding time it reaches) falls after the
  // month's end; a return that begins on the month's last day but reaches only the next month's
  // first sunrise leaves the month one such day (Thiruvonam 2021: 21 August, Chingam 5).
  void PlaceSolar(std::size_t row) {
    const FestivalRule& rule = rules_[row];
    const auto at = static_cast<std::size_t>(rule.calendar);
    auto mention = [&](const SolarDate& date) {
      return SolarMention{rule.calendar, date.month, date.day, date.day == date.days};
    };
    if (rule.nakshatra == 0) {
      for (std::size_t day = 0; day < days_.size(); ++day) {
        const SolarDate& date = days_[day].solar[at];
        if (date.month != rule.rashi) continue;
        if (rule.solarDay == kLastSolarDay ? date.day == date.days : date.day == rule.solarDay) {
          FestivalReason reason;
          reason.kind = ReasonKind::SolarDay;
          reason.solar = mention(date);
          Place(row, {day, reason}, std::nullopt);
        }
      }
      return;
    }
    constexpr double kSiderealMonth = 27.321661;  // days
    for (const AngaSpell& spell : nakshatraSpells_) {
      if (spell.index != rule.nakshatra || spell.lastDay + 2 >= days_.size()) continue;
      const Choice choice = Generic(spell, rule.time, rule.tie, AboutSpell(ReasonSubject::Nakshatra, spell.index));
      const AlmanacDay& day = days_[choice.day];
      const SolarDate& date = day.solar[at];
      if (date.month != rule.rashi) continue;
      const double returns = spell.start.jdUt + kSiderealMonth - day.dayStart.jdUt;  // days from this day's start
      // The return's day: the first whose deciding time (at about the same hour each day) ends
      // after the nakshatra begins again.
      const std::optional<Span> window = DecidingWindow(day, rule.time);
      const double windowEnd = window ? window->end.jdUt - day.dayStart.jdUt : 0;  // days after the day's start
      const int returnDay = date.day + static_cast<int>(std::floor(returns - windowEnd)) + 1;
      if (returnDay <= date.days) continue;  // it returns within the month
      Choice chosen = choice;
      chosen.reason.solar = mention(date);
      Place(row, chosen, std::nullopt);
    }
  }

  // A number of days, or the first or last weekday, after or before the day of each festival of
  // the anchor row, or the day of the anchor tithi (the day on whose sunrise it prevails).
  void PlaceRelative(std::size_t row) {
    const FestivalRule& rule = rules_[row];
    if (!rule.anchor.empty()) {
      const std::size_t placed = placements_.size();
      for (std::size_t i = 0; i < placed; ++i) {
        const Placement before = placements_[i];
        const FestivalRule& of = rules_[before.row];
        // Counted from the Smartas' day where the two traditions keep the anchor on two days.
        if (of.key == rule.anchor && before.tradition != Tradition::Vaishnava) PlaceFrom(row, before.day, FestivalNames(of, before.month), before.month);
      }
      return;
    }
    for (const AngaSpell& spell : spells_) {
      if (spell.index != rule.tithi || !MonthMatches(rule, spell.month) || spell.lastDay + 2 >= days_.size()) continue;
      const Choice anchor = Generic(spell, DecidingTime::Sunrise, TieRule::First);
      ThreeNames names;
      for (const Language language : {Language::Marathi, Language::Hindi, Language::English}) {
        const std::string_view tithi = TithiName(spell.index, language);
        names[static_cast<std::size_t>(language)] =
            MonthText(spell.month, language) + " " + (language == Language::English ? AsciiName(tithi) : std::string(tithi));
      }
      PlaceFrom(row, anchor.day, names, spell.month);
    }
  }

  void PlaceFrom(std::size_t row, std::size_t anchorDay, const ThreeNames& anchor, std::optional<LunarMonth> month) {
    const FestivalRule& rule = rules_[row];
    const auto last = static_cast<std::ptrdiff_t>(days_.size()) - 1;
    auto day = static_cast<std::ptrdiff_t>(anchorDay) + rule.days;
    while (rule.weekday != kAnyWeekday && day >= 0 && day <= last && days_[static_cast<std::size_t>(day)].vara != rule.weekday) {
      day += rule.days;
    }
    if (day < 0 || day > last) return;
    FestivalReason reason;
    reason.kind = ReasonKind::CountedFrom;
    reason.days = rule.days;
    reason.anchor = anchor;
    if (rule.weekday != kAnyWeekday) {
      reason.weekday = rule.weekday;
      reason.anchorDate = days_[anchorDay].date;
    }
    Place(row, {static_cast<std::size_t>(day), reason}, month);
  }

  // Each festival that is a day of a festival of several days of the region learns which. A day
  // between two of its days in a row that has none of them (a tithi that holds two sunrises) is
  // that festival's day again, as the almanacs print it.
  void MarkSpanDays() {
    for (std::size_t row = 0; row < rules_.size(); ++row) {
      const FestivalRule& span = rules_[row];
      if (span.kind != RuleKind::Span || !Includes(span.regions, region_)) continue;
      std::vector<std::size_t> tagged;
      for (std::size_t i = 0; i < placements_.size(); ++i) {
        Placement& placement = placements_[i];
        const std::string& key = rules_[placement.row].key;
        for (std::size_t day = 0; day < span.members.size(); ++day) {
          if (std::ranges::find(span.members[day], key) == span.members[day].end()) continue;
          placement.spanRow = row;
          placement.spanDay = static_cast<int>(day) + 1;
          tagged.push_back(i);
        }
      }
      std::ranges::sort(tagged, {}, [&](std::size_t i) { return placements_[i].day; });
      for (std::size_t t = 0; t + 1 < tagged.size(); ++t) {
        const Placement& before = placements_[tagged[t]];
        const Placement& after = placements_[tagged[t + 1]];
        if (after.spanDay != before.spanDay + 1 || after.day != before.day + 2) continue;
        const std::size_t between = before.day + 1;
        // The earlier day's tithi held the sunrise after it too (the first of two), or the later
        // day's nakshatra held the sunrise before it (the last of two).
        const Placement* held = HoldsSunrise(before.row, between) ? &before
                                : HoldsSunrise(after.row, between) ? &after
                                                                   : nullptr;
        if (!held) continue;
        Placement again = *held;
        again.day = between;
        const Instant sunrise = SunriseOf(days_[between]);
        const FestivalRule& rule = rules_[held->row];
        again.reason = rule.kind == RuleKind::Nakshatra ? AboutSpell(ReasonSubject::Nakshatra, rule.nakshatra)
                                                        : AboutTithi(rule.tithi);
        again.reason.kind = ReasonKind::Covers;
        again.reason.time = DecidingTime::Sunrise;
        again.reason.window = {sunrise, sunrise};
        again.reason.choice = ReasonChoice::Only;
        placements_.push_back(again);
      }
    }
  }

  // The row decides by the sunrise, and its tithi (or its nakshatra) prevails at the day's sunrise.
  bool HoldsSunrise(std::size_t row, std::size_t day) const {
    const FestivalRule& rule = rules_[row];
    const double sunrise = SunriseOf(days_[day]).jdUt;
    if (rule.kind == RuleKind::Generic && rule.time == DecidingTime::Sunrise) {
      return AngaAt(days_[day].tithi, sunrise) == rule.tithi;
    }
    if (rule.kind == RuleKind::Nakshatra && rule.time == DecidingTime::Sunrise) {
      return AngaAt(days_[day].nakshatra, sunrise) == rule.nakshatra;
    }
    return false;
  }

  const std::vector<AlmanacDay>& days_;
  Tradition tradition_;
  Region region_;
  const std::vector<FestivalRule>& rules_;
  std::vector<AngaSpell> spells_;
  std::vector<AngaSpell> nakshatraSpells_;
  std::vector<Placement> placements_;
};

// The festival of a placement with its names filled in.
// The purnimanta month that names a festival of the amanta month `amanta`: the same month in the
// bright half, the month after it in the dark half (the row's tithi, or the day's paksha for a
// row without one), as the day's own purnimanta month has it where the day lies in that half.
LunarMonth PurnimantaName(const LunarMonth& amanta, const FestivalRule& rule, const AlmanacDay& day) {
  const bool dark = rule.tithi > 15 || (rule.tithi == 0 && day.paksha == 1);
  if (!dark || amanta.adhik) return amanta;
  if (day.paksha == 1 && day.amanta.index == amanta.index && day.amanta.adhik == amanta.adhik) return day.purnimanta;
  LunarMonth next;
  next.index = amanta.index % 12 + 1;
  return next;
}

FestivalOfDay FestivalOf(const Placement& placement, const std::vector<FestivalRule>& rules, const AlmanacDay& day) {
  const FestivalRule& rule = rules[placement.row];
  FestivalReason reason = placement.reason;
  reason.note = {rule.noteMarathi, rule.noteHindi, rule.note};
  FestivalOfDay festival{rule.key,
                         rule.devanagari,
                         rule.latin,
                         ReasonText(reason, day, Language::English),
                         placement.parana,
                         std::nullopt,
                         rule.hindi,
                         rule.aliases,
                         rule.category,
                         ReasonText(reason, day, Language::Marathi),
                         ReasonText(reason, day, Language::Hindi)};
  if (placement.spanRow) {
    const FestivalRule& span = rules[*placement.spanRow];
    festival.span = FestivalSpanDay{span.key, span.devanagari, span.latin, placement.spanDay,
                                    static_cast<int>(span.members.size()), span.hindi};
  }
  const std::pair<std::string*, Language> texts[] = {
      {&festival.devanagari, Language::Marathi}, {&festival.hindi, Language::Hindi},
      {&festival.latin, Language::English},      {&festival.reason, Language::English},
      {&festival.reasonMarathi, Language::Marathi}, {&festival.reasonHindi, Language::Hindi}};
  for (const auto& [text, language] : texts) {
    if (placement.month) Replace(*text, "{month}", MonthText(*placement.month, language));
    Replace(*text, "{shaka}", std::to_string(day.shaka));
    Replace(*text, "{vikram}", std::to_string(day.vikram));
  }
  // A krishna tithi belongs to the next month where months end at the full moon (an adhik month
  // keeps its name: it runs from new moon to new moon in both systems).
  const bool monthInName = (rule.devanagari + rule.hindi + rule.latin).find("{month}") != std::string::npos;
  if (placement.month && monthInName && rule.tithi > 15 && !placement.month->adhik) {
    LunarMonth next = *placement.month;
    next.index = next.index % 12 + 1;
    next.nija = false;
    festival.purnimanta = FestivalNames(rule, next);
  }
  if (placement.tradition) {
    const auto named = [&](Language language) {
      return " (" + std::string(TraditionName(*placement.tradition, language)) + ")";
    };
    festival.devanagari += named(Language::Marathi);
    festival.hindi += named(Language::Hindi);
    festival.latin += named(Language::English);
    for (const Language language : {Language::Marathi, Language::Hindi, Language::English}) {
      std::string& purnimanta = festival.purnimanta[static_cast<std::size_t>(language)];
      if (!purnimanta.empty()) purnimanta += named(language);
    }
  }
  return festival;
}

}  // namespace

std::string_view TraditionKey(Tradition tradition) { return NameOf(tradition).key; }

std::string_view TraditionName(Tradition tradition, Language language) {
  return WordText(NameOf(tradition).name, language);
}

std::optional<Tradition> TraditionOfKey(std::string_view key) {
  for (std::size_t i = 0; i < kTraditions.size(); ++i) {
    if (kTraditions[i].key == key) return static_cast<Tradition>(i);
  }
  return std::nullopt;
}

namespace {

// MarkFestivals with `before` days read before the days decided and `after` days after them.
void MarkBetween(std::vector<AlmanacDay>& days, std::size_t before, std::size_t after, Tradition tradition,
                 const RegionChoice& region, const std::vector<FestivalRule>& rules) {
  if (days.size() <= before + after) return;
  std::vector<Placement> placements = Reckoning(days, tradition, region.region, rules).Placements();
  std::ranges::stable_sort(placements, [](const Placement& a, const Placement& b) {
    return a.day != b.day ? a.day < b.day : a.row < b.row;
  });
  for (std::size_t day = before; day + after < days.size(); ++day) {
    days[day].festivals.clear();
    days[day].tradition = TraditionKey(tradition);
    days[day].region = {std::string(RegionKey(region.region)), std::string(RegionMarathi(region.region)),
                        std::string(RegionEnglish(region.region)), region.reason,
                        SolarCalendarOf(region.region)};
  }
  const bool purnimanta = FestivalMonths(region.region) == MonthSystem::Purnimanta;
  for (Placement placement : placements) {
    if (placement.day < before || placement.day + after >= days.size()) continue;
    AlmanacDay& day = days[placement.day];
    if (purnimanta && placement.month) placement.month = PurnimantaName(*placement.month, rules[placement.row], day);
    FestivalOfDay festival = FestivalOf(placement, rules, day);
    // Named by its purnimanta month already: the name is the same in both systems.
    if (purnimanta && placement.month) festival.purnimanta = {};
    day.festivals.push_back(std::move(festival));
  }
}

// The days a lone date needs after it where no row counts back to it from a later day's festival:
// a tithi touches at most three days and a festival falls at most two days after the last of
// them (the margins before rows counted from others).
constexpr std::size_t kNearDays = 4;

// The days a lone date needs before it: kNearDays for its own rows' tithis, and one more for the
// rows decided on the day before it (a festival of several days takes that day's row to have
// held it too), or as many as the region's rows count forward from another row's day (a relative
// row after its anchor: its days, a week for a weekday).
std::size_t DaysBefore(const std::vector<FestivalRule>& rules, Region region) {
  int reach = 1;
  for (const FestivalRule& rule : rules) {
    if (rule.kind != RuleKind::Relative || rule.days <= 0 || !Includes(rule.regions, region)) continue;
    reach = std::max(reach, rule.weekday != kAnyWeekday ? kRelativeReachDays : rule.days);
  }
  return kNearDays + static_cast<std::size_t>(reach);
}

// The anchors that may have a day near a lone date: from what the days reckoned from days[from]
// show, and the `tithisAfter` tithis after the last of them. The lunar months of those days or
// the next (the one after that past a kshaya month: a lunar month holds 29 days and more), their
// tithis and those after the last, each of its month: the day's, or the following one after a
// new moon; the sun in their rashis or the next (a solar month holds 29 days and more), and so
// for each solar calendar's months. An anchor of none of those is not near; one that is not a
// tithi, nakshatra, sankranti or solar row of a named or every month is taken to be near.
class NearAnchors {
 public:
  NearAnchors(const std::vector<AlmanacDay>& days, std::size_t from, int tithisAfter) {
    // The months that follow a month: the next, and past a kshaya month the one after it as well.
    const auto following = [](const LunarMonth& month) {
      std::vector<int> next{month.index % 12 + 1};
      if (month.kshaya) next.push_back((month.index + 1) % 12 + 1);
      return next;
    };
    // A day's tithis are of its month from its first to the new moon, of the following one after.
    std::vector<int> lastMonths;
    int lastTithi = 0;
    for (std::size_t i = from; i < days.size(); ++i) {
      const AlmanacDay& day = days[i];
      months_.push_back(day.amanta.index);
      // A polar day's month is the one at its 06:00, after the tithis of its first hours.
      std::vector<int> of{day.amanta.index};
      if (day.polar) of.push_back((day.amanta.index + 10) % 12 + 1);
      for (std::size_t t = 0; t < day.tithi.size(); ++t) {
        if (t > 0 && day.tithi[t].index < day.tithi[t - 1].index) of = following(day.amanta);
        for (const int month : of) tithis_.emplace_back(month, day.tithi[t].index);
      }
      lastMonths = of;
      lastTithi = day.tithi.back().index;
      for (const AngaEntry& rashi : day.sunRashi) rashis_.push_back(rashi.index);
      for (std::size_t c = 0; c < solarMonths_.size(); ++c) solarMonths_[c].push_back(day.solar[c].month);
    }
    const AlmanacDay& last = days.back();
    for (const int month : following(last.amanta)) months_.push_back(month);
    for (int k = 1, tithi = lastTithi; k <= tithisAfter; ++k) {
      tithi = tithi % 30 + 1;
      if (tithi == 1) {  // a new moon: the month after each month the tithis may be of
        std::vector<int> next;
        for (const int month : lastMonths) {
          for (const int after : following(LunarMonth{month, false, false, last.amanta.kshaya})) next.push_back(after);
        }
        lastMonths = next;
      }
      for (const int month : lastMonths) tithis_.emplace_back(month, tithi);
    }
    rashis_.push_back(last.sunRashi.back().index % 12 + 1);
    for (std::size_t c = 0; c < solarMonths_.size(); ++c) solarMonths_[c].push_back(last.solar[c].month % 12 + 1);
  }

  // A tithi of a month: of a named month in those months, of every month anywhere, with the tithi
  // among those; of an adhik month taken to be near.
  bool TithiMayBeNear(const FestivalRule& rule) const {
    if (rule.months == MonthMatch::Adhik) return true;
    return std::ranges::any_of(tithis_, [&](const std::pair<int, int>& tithi) {
      return tithi.second == rule.tithi && (rule.months == MonthMatch::Every || tithi.first == rule.month);
    });
  }

  bool MayBeNear(const FestivalRule& anchor) const {
    if (!anchor.anchor.empty()) return true;
    switch (anchor.kind) {
      case RuleKind::Sankranti: return Holds(rashis_, anchor.rashi);
      case RuleKind::Solar: return Holds(solarMonths_[static_cast<std::size_t>(anchor.calendar)], anchor.rashi);
      case RuleKind::Nakshatra: return anchor.months != MonthMatch::Named || Holds(months_, anchor.month);
      case RuleKind::Relative:
      case RuleKind::Span:
      case RuleKind::AdhikStart:
      case RuleKind::AdhikEnd: return true;
      default: return TithiMayBeNear(anchor);  // the tithi rows
    }
  }

 private:
  static bool Holds(const std::vector<int>& values, int value) { return std::ranges::find(values, value) != values.end(); }

  std::vector<int> months_, rashis_;
  std::vector<std::pair<int, int>> tithis_;  // lunar month and tithi
  std::array<std::vector<int>, kSolarCalendarCount> solarMonths_;
};

// Whether the row is one of the days of a festival of several days of the region.
bool IsSpanDay(const std::vector<FestivalRule>& rules, const std::string& key, Region region) {
  return std::ranges::any_of(rules, [&](const FestivalRule& span) {
    return span.kind == RuleKind::Span && Includes(span.regions, region) &&
           std::ranges::any_of(span.members, [&](const std::vector<std::string>& day) { return std::ranges::find(day, key) != day.end(); });
  });
}

// Whether a row that counts back from a later festival may fall on one of days[first .. last]:
// a weekday's row only on that weekday; a nakshatra's on a day its spell touches or the day after
// its last (whose arunodaya it covers).
bool MayFallOn(const FestivalRule& rule, const std::vector<AlmanacDay>& days, std::size_t first, std::size_t last) {
  for (std::size_t i = first; i <= last; ++i) {
    if (rule.kind == RuleKind::Relative && (rule.weekday == kAnyWeekday || days[i].vara == rule.weekday)) return true;
    if (rule.kind != RuleKind::Nakshatra) continue;
    for (const std::size_t touched : {i - 1, i}) {
      for (const AngaEntry& entry : days[touched].nakshatra) {
        if (entry.index == rule.nakshatra) return true;
      }
    }
  }
  return false;
}

// The days after days[date] that a lone date needs reckoned (days[date] and kNearDays after it
// are): kNearDays, or as many as a row that counts back from a later festival (a relative row
// before its anchor, a nakshatra before its anchor) can reach from the date, where it may fall
// on the date and its anchor may be near. A row of a festival of several days reaches from the
// day after the date too (the day between two of its days takes the festival of one of them).
// From the last day it may fall on, a relative row reaches its days or a week for a weekday, a
// nakshatra kNakshatraReachDays; and the anchor's day needs kNearDays after it (an anchor that
// counts from another row, every day of the walk). The anchor's day lies after the day the row
// falls on and its spell touches it, or the day before for a row decided at another time than
// the sunrise (whose deciding time may be the next day's arunodaya); a tithi lasts 19.6 hours at
// the least, so at most two begin in a day.
std::size_t DaysAfter(const std::vector<AlmanacDay>& days, std::size_t date, Region region,
                      const std::vector<FestivalRule>& rules) {
  constexpr int kTithisADay = 2;
  const auto margin = static_cast<std::size_t>(kFestivalMarginDays);
  const std::size_t unseenFrom = days.size() - date;  // the first day after the date not reckoned
  std::size_t after = kNearDays;
  for (const FestivalRule& rule : rules) {
    const bool countsBack = (rule.kind == RuleKind::Relative && rule.days < 0) ||
                            (rule.kind == RuleKind::Nakshatra && !rule.anchor.empty());
    if (!countsBack || !Includes(rule.regions, region)) continue;
    const std::size_t last = date + (IsSpanDay(rules, rule.key, region) ? 1 : 0);
    if (!MayFallOn(rule, days, date, last)) continue;
    const int count = rule.kind == RuleKind::Nakshatra ? kNakshatraReachDays
                      : rule.weekday != kAnyWeekday    ? kRelativeReachDays
                                                       : -rule.days;
    const std::size_t reach = last - date + static_cast<std::size_t>(count);  // the anchor's last day after the date
    std::size_t need = reach + kNearDays;
    const int unseenDays = reach >= unseenFrom ? static_cast<int>(reach - unseenFrom) + 1 : 0;
    bool anchorNear = false;
    if (rule.anchor.empty()) {  // counted from the day on whose sunrise a tithi of its months prevails
      anchorNear = NearAnchors(days, last + 1, kTithisADay * unseenDays + 1).TithiMayBeNear(rule);
    } else {
      const NearAnchors near(days, date, kTithisADay * unseenDays + 1);
      for (const FestivalRule& anchor : rules) {
        if (anchor.key != rule.anchor || !Includes(anchor.regions, region) || !near.MayBeNear(anchor)) continue;
        anchorNear = true;
        if (!anchor.anchor.empty()) need = margin;
      }
    }
    if (anchorNear) after = std::max(after, std::min(need, margin));
  }
  return after;
}

}  // namespace

void MarkFestivals(std::vector<AlmanacDay>& days, Tradition tradition, const RegionChoice& region,
                   const std::vector<FestivalRule>& rules) {
  const auto margin = static_cast<std::size_t>(kFestivalMarginDays);
  MarkBetween(days, margin, margin, tradition, region, rules);
}

void ForEachFestivalDay(const CivilDate& from, const CivilDate& to, const AlmanacPlace& place, const Zone& zone,
                        Tradition tradition, const RegionChoice& region,
                        const std::function<void(const AlmanacDay&)>& visit) {
  const double first = DayNumber(from), last = DayNumber(to);
  if (last < first) return;
  constexpr std::size_t kBatch = 64;  // days decided at a time, besides the margins
  const auto margin = static_cast<std::size_t>(kFestivalMarginDays);
  std::vector<AlmanacDay> days;
  auto decide = [&] {
    MarkFestivals(days, tradition, region);
    for (std::size_t day = margin; day + margin < days.size(); ++day) visit(days[day]);
    // The last days stand before the next batch: as its first margin and its first days.
    days.erase(days.begin(), days.end() - static_cast<std::ptrdiff_t>(2 * margin));
  };
  // The margins are reckoned only as far as the rules read them.
  ForEachAlmanacDay(DateOfDayNumber(first - kFestivalMarginDays), DateOfDayNumber(last + kFestivalMarginDays), from, to,
                    place, zone, [&](const AlmanacDay& day) {
                      days.push_back(day);
                      if (days.size() == kBatch + 2 * margin) decide();
                    });
  if (days.size() > 2 * margin) decide();
}

AlmanacDay FestivalDay(const CivilDate& date, const AlmanacPlace& place, const Zone& zone, Tradition tradition,
                       const RegionChoice& region) {
  // The days its rows read before it, and after it kNearDays, or as many as a row that may count
  // back to it from a later day reaches. Each day of a walk is the almanac of its date alone,
  // wherever the walk begins.
  const std::vector<FestivalRule>& rules = ShippedFestivalRules();
  const std::size_t before = DaysBefore(rules, region.region);
  const double day = DayNumber(date);
  std::vector<AlmanacDay> days;
  std::size_t after = kNearDays;
  ForEachAlmanacDayWhile(DateOfDayNumber(day - static_cast<double>(before)), DateOfDayNumber(day + kFestivalMarginDays),
                         date, date, place, zone, [&](const AlmanacDay& reckoned) {
                           days.push_back(reckoned);
                           if (days.size() == before + 1 + kNearDays) after = DaysAfter(days, before, region.region, rules);
                           return days.size() < before + 1 + after;
                         });
  MarkBetween(days, before, days.size() - before - 1, tradition, region, rules);
  return days[before];
}

std::optional<FestivalCategorySet> FestivalCategoriesOfList(std::string_view list) {
  FestivalCategorySet categories = 0;
  while (true) {
    const std::size_t comma = list.find(',');
    const std::optional<FestivalCategory> category = FestivalCategoryOfKey(Trimmed(list.substr(0, comma), " \t"));
    if (!category) return std::nullopt;
    categories |= CategoryBit(*category);
    if (comma == std::string_view::npos) return categories;
    list.remove_prefix(comma + 1);
  }
}

std::string FestivalCategoriesList(FestivalCategorySet categories) {
  std::string list;
  for (unsigned i = 0; i <= static_cast<unsigned>(FestivalCategory::Monthly); ++i) {
    const auto category = static_cast<FestivalCategory>(i);
    if ((categories & CategoryBit(category)) == 0) continue;
    if (!list.empty()) list += ',';
    list += FestivalCategoryKey(category);
  }
  return list;
}

void KeepFestivalCategories(AlmanacDay& day, FestivalCategorySet categories) {
  std::erase_if(day.festivals, [&](const FestivalOfDay& festival) { return (categories & CategoryBit(festival.category)) == 0; });
}

}  // namespace vedoria

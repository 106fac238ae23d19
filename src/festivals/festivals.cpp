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
#include "festivals/spells.h"

namespace vedoria {
namespace {

struct TraditionName {
  std::string_view key, devanagari, latin;
};
constexpr std::array<TraditionName, 2> kTraditions = {{
    {"smarta", "स्मार्त", "Smarta"},
    {"vaishnava", "वैष्णव", "Vaishnava"},
}};

const TraditionName& NameOf(Tradition tradition) { return kTraditions[static_cast<std::size_t>(tradition)]; }

// A day chosen by a rule, and why, in one line.
struct Choice {
  std::size_t day = 0;
  std::string reason;
};

// A row's festival on a day.
struct Placement {
  std::size_t day = 0;
  std::size_t row = 0;  // the row's place among the rules: the order of a day's festivals
  std::string reason;
  std::optional<LunarMonth> month;     // the month its names speak of
  std::optional<Tradition> tradition;  // said where Smartas and Vaishnavas keep different days
  std::optional<Span> parana;          // an ekadashi's
  std::optional<std::size_t> spanRow;  // the row of the festival of several days it is a day of
  int spanDay = 0;                     // which of that festival's days, 1..
};

// ---- The texts of the reasons ----

std::string Clock(const Instant& instant, const AlmanacDay& on) { return DayTimeText(instant, on); }

std::string SpanClock(const Span& span, const AlmanacDay& on) { return Clock(span.start, on) + "-" + Clock(span.end, on); }

std::string TithiWord(int tithi) { return AsciiName(TithiName(tithi, Language::English)); }

std::string NakshatraWord(int nakshatra) { return AsciiName(NakshatraName(nakshatra, Language::English)); }

std::string VaraWord(int vara) { return AsciiName(VaraName(vara, Language::English)); }

std::string MinutesText(double minutes) { return std::to_string(std::lround(minutes)) + " min"; }

bool IsInstant(const Span& span) { return span.start.jdUt == span.end.jdUt; }

// "Chaturthi covers madhyahna 11:03-13:34", "Amavasya covers 17:36-18:16 of pradosha 17:36-20:11",
// "Purnima prevails at sunrise 06:21".
std::string CoverText(const std::string& what, DecidingTime time, const Cover& cover, const AlmanacDay& on) {
  const std::string name(DecidingTimeName(time));
  if (IsInstant(cover.window)) return what + " prevails at " + name + " " + Clock(cover.part.start, on);
  const bool whole = cover.part.start.jdUt == cover.window.start.jdUt && cover.part.end.jdUt == cover.window.end.jdUt;
  if (whole) return what + " covers " + name + " " + SpanClock(cover.window, on);
  return what + " covers " + SpanClock(cover.part, on) + " of " + name + " " + SpanClock(cover.window, on);
}


std::string MonthText(const LunarMonth& month, Language language) {
  std::string name(MonthName(month.index, language));
  if (language == Language::English) name = AsciiName(name);
  if (!month.adhik) return name;
  return language == Language::English ? "Adhik " + name : std::string(WordText(Word::Adhik, language)) + " " + name;
}

void Replace(std::string& text, std::string_view placeholder, const std::string& value) {
  for (std::size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size())) {
    text.replace(at, placeholder.size(), value);
  }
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
  Choice Among(const std::vector<Cover>& covers, TieRule tie, const std::string& what, DecidingTime time) const {
    const Cover& first = covers.front();
    if (covers.size() == 1) return {first.day, CoverText(what, time, first, days_[first.day]) + " on this day"};
    const Cover& second = covers[1];
    if (tie == TieRule::First) {
      return {first.day, CoverText(what, time, first, days_[first.day]) + " on this day and the next: the first"};
    }
    if (IsInstant(first.window)) {
      return {first.day, CoverText(what, time, first, days_[first.day]) + ", and at the next " +
                             std::string(DecidingTimeName(time)) + " too: the first"};
    }
    const bool later = second.minutes > first.minutes;  // a tie: the first
    const Cover& chosen = later ? second : first;
    const Cover& other = later ? first : second;
    return {chosen.day, CoverText(what, time, chosen, days_[chosen.day]) + ", " + MinutesText(chosen.minutes) +
                            " against " + MinutesText(other.minutes) + (later ? " the day before" : " the next day")};
  }

  // Where the tithi covers neither day's deciding time: the day on whose sunrise it prevails, or
  // failing that the day on which it begins.
  Choice Fallback(const AngaSpell& spell, DecidingTime time, const std::string& what) const {
    if (time != DecidingTime::Sunrise) {
      const std::vector<Cover> sunrises = Covers(spell, DecidingTime::Sunrise, spell.start, spell.end);
      if (!sunrises.empty()) {
        const Cover& first = sunrises.front();
        return {first.day, what + " covers no " + std::string(DecidingTimeName(time)) + "; it prevails at sunrise " +
                               Clock(first.part.start, days_[first.day])};
      }
    }
    const std::size_t day = DayOfInstant(days_, spell.start.jdUt).value_or(spell.firstDay);
    return {day, what + " holds no " + std::string(DecidingTimeName(time)) + (time == DecidingTime::Sunrise ? "" : " and no sunrise") +
                     "; it begins at " + Clock(spell.start, days_[day]) + " on this day"};
  }

  // The day whose deciding time the spell covers, of two the one the tie gives, of none the fall-back.
  Choice Generic(const AngaSpell& spell, DecidingTime time, TieRule tie, const std::string& what) const {
    const std::vector<Cover> covers = Covers(spell, time, spell.start, spell.end);
    if (covers.empty()) return Fallback(spell, time, what);
    return Among(covers, tie, what, time);
  }

  Choice Generic(const AngaSpell& spell, DecidingTime time, TieRule tie) const {
    return Generic(spell, time, tie, TithiWord(spell.index));
  }

  const AngaSpell* Next(std::size_t spell) const { return spell + 1 < spells_.size() ? &spells_[spell + 1] : nullptr; }

  // Smarta: the day on whose sunrise ekadashi prevails; of two, the second unless dwadashi ends
  // before the sunrise after it; of none, the day on which it begins.
  Choice SmartaEkadashi(std::size_t index) const {
    const AngaSpell& spell = spells_[index];
    const std::vector<Cover> sunrises = Covers(spell, DecidingTime::Sunrise, spell.start, spell.end);
    if (sunrises.empty()) return Fallback(spell, DecidingTime::Sunrise, "Ekadashi");
    const Cover& first = sunrises.front();
    if (sunrises.size() == 1) return {first.day, CoverText("Ekadashi", DecidingTime::Sunrise, first, days_[first.day])};
    const Cover& second = sunrises[1];
    const AngaSpell* dwadashi = Next(index);
    const AlmanacDay& secondDay = days_[second.day];
    if (dwadashi && dwadashi->end.jdUt < secondDay.dayEnd.jdUt) {
      const AlmanacDay& chosen = days_[first.day];
      return {first.day, "Ekadashi prevails at this sunrise, " + Clock(first.part.start, chosen) +
                             ", and the next; Dwadashi ends at " + Clock(dwadashi->end, chosen) +
                             ", before the sunrise after that: the first"};
    }
    return {second.day, "Ekadashi prevails at this sunrise, " + Clock(second.part.start, secondDay) +
                            ", and the one before; Dwadashi lasts past the next sunrise: the second"};
  }

  // Vaishnava: the day whose arunodaya lies wholly in ekadashi; of two the second; of none, the
  // first day whose arunodaya begins after ekadashi does.
  Choice VaishnavaEkadashi(const AngaSpell& spell) const {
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
    if (whole) {
      const std::string text = "Ekadashi covers arunodaya " +
                               SpanClock(*DecidingWindow(days_[*whole], DecidingTime::Arunodaya), days_[*whole]) +
                               " untouched by Dashami";
      return {*whole, wholeDays > 1 ? text + ", as on the day before: the second" : text};
    }
    const std::size_t day = firstAfter.value_or(spell.lastDay + 1);
    return {day, "No arunodaya lies wholly in Ekadashi; this day's, " +
                     SpanClock(*DecidingWindow(days_[day], DecidingTime::Arunodaya), days_[day]) +
                     ", is the first after it begins"};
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
    return Among(covers, rule.tie, TithiWord(spell.index) + " free of bhadra", rule.time);
  }

  // Holika Dahan: the deciding time free of bhadra; where bhadra covers it on the only day that
  // has the tithi then, the next day when its tithi lasts three and a half praharas after sunrise
  // and the next tithi longer than a whole day, else that day after bhadra.
  Choice HolikaBhadra(std::size_t index, const FestivalRule& rule) const {
    const AngaSpell& spell = spells_[index];
    const std::optional<Span> bhadra = BhadraOf(days_, spell);
    if (!bhadra) return Generic(spell, rule.time, rule.tie);
    if (const std::optional<Choice> free = FreeOfBhadra(spell, rule, *bhadra)) return *free;
    const std::string what = TithiWord(spell.index);
    const std::vector<Cover> covers = Covers(spell, rule.time, spell.start, spell.end);
    if (covers.size() != 1) return Generic(spell, rule.time, rule.tie);
    const std::string time(DecidingTimeName(rule.time));
    const std::size_t day = covers.front().day;
    const AngaSpell* following = Next(index);
    const AlmanacDay& next = days_[day + 1];
    if (next.sunrise && next.sunset && following) {
      const double prahara = (next.sunset->jdUt - next.sunrise->jdUt) / 4;  // days
      if (spell.end.jdUt - next.sunrise->jdUt >= 3.5 * prahara && following->end.jdUt - following->start.jdUt > 1) {
        return {day + 1, "Bhadra covers the " + time + " of the day before; " + what +
                             " lasts three and a half praharas after sunrise, until " + Clock(spell.end, next) + ", and " +
                             TithiWord(following->index) + " longer than a day"};
      }
    }
    const AlmanacDay& chosen = days_[day];
    if (LocalDaysAfter(bhadra->end, chosen.date) > 0) {  // bhadra lasts past midnight
      // Then the fire is lit in bhadra's puchha, its tail, as the almanacs print it after Nirnaya
      // Sindhu's rule for Holika (New Delhi, 2 March 2026: puchha 01:25-02:35 on the 3rd).
      const std::string reason = "Bhadra covers " + time + " and lasts past midnight, until " + Clock(bhadra->end, chosen);
      if (const std::optional<Span> puchha = PuchhaOf(chosen, *bhadra)) {
        return {day, reason + ": the fire is lit in its puchha, " + SpanClock(*puchha, chosen)};
      }
      return {day, reason + ": the fire is lit in its last part"};
    }
    return {day, "Bhadra covers " + time + " until " + Clock(bhadra->end, chosen) + ": the fire is lit after it"};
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
    const std::string what = TithiWord(spell.index);
    const std::vector<Cover> covers = Covers(spell, rule.time, spell.start, spell.end);
    const std::size_t day =
        covers.empty() ? DayOfInstant(days_, spell.start.jdUt).value_or(spell.firstDay) : covers.front().day;
    const std::string time(DecidingTimeName(rule.time));
    const AlmanacDay& next = days_[day + 1];
    if (next.sunrise && next.sunset) {
      const double muhurta = (next.sunset->jdUt - next.sunrise->jdUt) / 15;  // days
      if (spell.end.jdUt - next.sunrise->jdUt >= 3 * muhurta) {
        return {day + 1, "Bhadra covers the " + time + " of the day before; " + what +
                             " lasts three muhurtas after sunrise, until " + Clock(spell.end, next)};
      }
    }
    const AlmanacDay& chosen = days_[day];
    Instant from = bhadra->end;
    if (chosen.periods && chosen.periods->pradosha.start.jdUt > from.jdUt) from = chosen.periods->pradosha.start;
    return {day, "Bhadra covers " + time + " until " + Clock(bhadra->end, chosen) + " and " + what +
                     " lasts less than three muhurtas after the next sunrise: in pradosha after bhadra, from " +
                     Clock(from, chosen)};
  }

  // Records the row's festival on the chosen day; a row of a weekday keeps only the days of that
  // weekday. Returns whether it did.
  bool Place(std::size_t row, const Choice& choice, std::optional<LunarMonth> month,
             std::optional<Tradition> tradition = std::nullopt) {
    const FestivalRule& rule = rules_[row];
    std::string reason = choice.reason;
    if (rule.kind != RuleKind::Relative && rule.weekday != kAnyWeekday) {
      if (days_[choice.day].vara != rule.weekday) return false;
      reason += ", a " + VaraWord(rule.weekday);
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
          const Choice choice = tradition_ == Tradition::Smarta ? SmartaEkadashi(index) : VaishnavaEkadashi(spell);
          if (Place(row, choice, spell.month)) placements_.back().parana = Parana(index, choice.day);
          break;
        }
        case RuleKind::HolikaBhadra: Place(row, HolikaBhadra(index, rule), spell.month); break;
        case RuleKind::RakshaBhadra: Place(row, RakshaBhadra(index, rule), spell.month); break;
        case RuleKind::SmartaVaishnava: PlaceBothTraditions(row, spell); break;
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
    if (smarta.day == vaishnava.day) {
      Place(row, {smarta.day, smarta.reason + "; it prevails at sunrise too, as Vaishnavas keep it"}, spell.month);
      return;
    }
    Place(row, {smarta.day, smarta.reason + " (Smarta)"}, spell.month, Tradition::Smarta);
    Place(row, {vaishnava.day, vaishnava.reason + " (Vaishnava)"}, spell.month, Tradition::Vaishnava);
  }

  // The day in which the sun enters the rashi; after that day's sunset, the next day.
  void PlaceSankranti(std::size_t row) {
    const FestivalRule& rule = rules_[row];
    for (std::size_t day = 0; day + 1 < days_.size(); ++day) {
      const std::optional<Sankranti>& sankranti = days_[day].sankranti;
      if (!sankranti || sankranti->rashi != rule.rashi) continue;
      const std::string rashi = AsciiName(RashiName(rule.rashi, Language::English));
      const std::optional<Instant>& sunset = days_[day].sunset;
      if (sunset && sankranti->instant.jdUt >= sunset->jdUt) {
        Place(row, {day + 1, "The sun enters " + rashi + " at " + Clock(sankranti->instant, days_[day + 1]) +
                                 ", after the sunset of the day before"},
              std::nullopt);
      } else {
        Place(row, {day, "The sun enters " + rashi + " at " + Clock(sankranti->instant, days_[day])}, std::nullopt);
      }
    }
  }

  // The first and the last day whose sunrise falls in an adhik month.
  void PlaceAdhik(std::size_t row) {
    const bool start = rules_[row].kind == RuleKind::AdhikStart;
    for (std::size_t day = 1; day + 1 < days_.size(); ++day) {
      const LunarMonth& month = days_[day].amanta;
      const LunarMonth& neighbour = days_[start ? day - 1 : day + 1].amanta;
      if (!month.adhik || neighbour.adhik) continue;
      Place(row, {day, std::string(start ? "The first" : "The last") + " sunrise of " + MonthText(month, Language::English)},
            month);
    }
  }

  // The days whose deciding time the nakshatra covers (of two, the one the tie gives; of none, the
  // day on whose sunrise it prevails or on which it begins), kept where that day lies in the
  // row's lunar month, the sun's rashi or the tithi range at its sunrise, and on its weekday.
  void PlaceNakshatra(std::size_t row) {
    const FestivalRule& rule = rules_[row];
    for (const AngaSpell& spell : nakshatraSpells_) {
      if (spell.index != rule.nakshatra || spell.lastDay + 2 >= days_.size()) continue;
      const Choice choice = Generic(spell, rule.time, rule.tie, NakshatraWord(spell.index));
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

  // A number of days, or the first or last weekday, after or before the day of each festival of
  // the anchor row, or the day of the anchor tithi (the day on whose sunrise it prevails).
  void PlaceRelative(std::size_t row) {
    const FestivalRule& rule = rules_[row];
    if (!rule.anchor.empty()) {
      const std::size_t placed = placements_.size();
      for (std::size_t i = 0; i < placed; ++i) {
        const Placement before = placements_[i];
        const FestivalRule& of = rules_[before.row];
        if (of.key == rule.anchor) PlaceFrom(row, before.day, of.latin, before.month);
      }
      return;
    }
    for (const AngaSpell& spell : spells_) {
      if (spell.index != rule.tithi || !MonthMatches(rule, spell.month) || spell.lastDay + 2 >= days_.size()) continue;
      const Choice anchor = Generic(spell, DecidingTime::Sunrise, TieRule::First);
      PlaceFrom(row, anchor.day, MonthText(spell.month, Language::English) + " " + TithiWord(spell.index), spell.month);
    }
  }

  void PlaceFrom(std::size_t row, std::size_t anchorDay, const std::string& anchor, std::optional<LunarMonth> month) {
    const FestivalRule& rule = rules_[row];
    const auto last = static_cast<std::ptrdiff_t>(days_.size()) - 1;
    auto day = static_cast<std::ptrdiff_t>(anchorDay) + rule.days;
    while (rule.weekday != kAnyWeekday && day >= 0 && day <= last && days_[static_cast<std::size_t>(day)].vara != rule.weekday) {
      day += rule.days;
    }
    if (day < 0 || day > last) return;
    const std::string direction = rule.days > 0 ? " after " : " before ";
    std::string reason;
    if (rule.weekday != kAnyWeekday) {
      reason = "The " + VaraWord(rule.weekday) + direction + anchor + ", " + IsoDateText(days_[anchorDay].date);
    } else if (std::abs(rule.days) == 1) {
      reason = "The day" + direction + anchor;
    } else {
      reason = std::to_string(std::abs(rule.days)) + " days" + direction + anchor;
    }
    Place(row, {static_cast<std::size_t>(day), reason}, month);
  }

  // Each festival that is a day of a festival of several days learns which.
  void MarkSpanDays() {
    for (std::size_t row = 0; row < rules_.size(); ++row) {
      const FestivalRule& span = rules_[row];
      if (span.kind != RuleKind::Span) continue;
      for (Placement& placement : placements_) {
        const std::string& key = rules_[placement.row].key;
        for (std::size_t day = 0; day < span.members.size(); ++day) {
          if (std::ranges::find(span.members[day], key) == span.members[day].end()) continue;
          placement.spanRow = row;
          placement.spanDay = static_cast<int>(day) + 1;
        }
      }
    }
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
FestivalOfDay FestivalOf(const Placement& placement, const std::vector<FestivalRule>& rules, const AlmanacDay& day) {
  const FestivalRule& rule = rules[placement.row];
  FestivalOfDay festival{rule.key, rule.devanagari, rule.latin, placement.reason, placement.parana, std::nullopt,
                         rule.hindi, rule.aliases, rule.category};
  if (placement.spanRow) {
    const FestivalRule& span = rules[*placement.spanRow];
    festival.span = FestivalSpanDay{span.key, span.devanagari, span.latin, placement.spanDay,
                                    static_cast<int>(span.members.size()), span.hindi};
  }
  if (!rule.note.empty()) festival.reason += "; " + rule.note;
  const std::pair<std::string*, Language> texts[] = {{&festival.devanagari, Language::Marathi},
                                                     {&festival.hindi, Language::Hindi},
                                                     {&festival.latin, Language::English},
                                                     {&festival.reason, Language::English}};
  for (const auto& [text, language] : texts) {
    if (placement.month) Replace(*text, "{month}", MonthText(*placement.month, language));
    Replace(*text, "{shaka}", std::to_string(day.shaka));
    Replace(*text, "{vikram}", std::to_string(day.vikram));
  }
  if (placement.tradition) {
    const TraditionName& name = NameOf(*placement.tradition);
    festival.devanagari += " (" + std::string(name.devanagari) + ")";
    festival.hindi += " (" + std::string(name.devanagari) + ")";
    festival.latin += " (" + std::string(name.latin) + ")";
  }
  return festival;
}

double DayNumber(const CivilDate& date) { return JulianDay(date, 12); }

CivilDate DateOfDayNumber(double dayNumber) {
  const CivilDateTime civil = CivilDateOfDayNumber(dayNumber);
  return {civil.year, civil.month, civil.day};
}

}  // namespace

std::string_view TraditionKey(Tradition tradition) { return NameOf(tradition).key; }

std::optional<Tradition> TraditionOfKey(std::string_view key) {
  for (std::size_t i = 0; i < kTraditions.size(); ++i) {
    if (kTraditions[i].key == key) return static_cast<Tradition>(i);
  }
  return std::nullopt;
}

void MarkFestivals(std::vector<AlmanacDay>& days, Tradition tradition, const RegionChoice& region,
                   const std::vector<FestivalRule>& rules) {
  const auto margin = static_cast<std::size_t>(kFestivalMarginDays);
  if (days.size() <= 2 * margin) return;
  std::vector<Placement> placements = Reckoning(days, tradition, region.region, rules).Placements();
  std::ranges::stable_sort(placements, [](const Placement& a, const Placement& b) {
    return a.day != b.day ? a.day < b.day : a.row < b.row;
  });
  for (std::size_t day = margin; day + margin < days.size(); ++day) {
    days[day].festivals.clear();
    days[day].tradition = TraditionKey(tradition);
    days[day].region = {std::string(RegionKey(region.region)), std::string(RegionMarathi(region.region)),
                        std::string(RegionEnglish(region.region)), region.reason,
                        SolarCalendarOf(region.region)};
  }
  for (const Placement& placement : placements) {
    if (placement.day < margin || placement.day + margin >= days.size()) continue;
    AlmanacDay& day = days[placement.day];
    day.festivals.push_back(FestivalOf(placement, rules, day));
  }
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
  AlmanacDay found;
  ForEachFestivalDay(date, date, place, zone, tradition, region, [&](const AlmanacDay& day) { found = day; });
  return found;
}

}  // namespace vedoria

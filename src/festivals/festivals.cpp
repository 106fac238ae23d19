// SPDX-License-Identifier: GPL-3.0-or-later
#include "festivals/festivals.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <string>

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
};

// ---- The texts of the reasons ----

std::string Clock(const Instant& instant, const AlmanacDay& on) { return DayTimeText(instant, on); }

std::string SpanClock(const Span& span, const AlmanacDay& on) { return Clock(span.start, on) + "-" + Clock(span.end, on); }

std::string TithiWord(int tithi) { return AsciiName(TithiName(tithi, Script::Latin)); }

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


std::string MonthText(const LunarMonth& month, Script script) {
  std::string name(MonthName(month.index, script));
  if (script == Script::Latin) name = AsciiName(name);
  if (!month.adhik) return name;
  return script == Script::Latin ? "Adhik " + name : std::string(WordText(Word::Adhik, script)) + " " + name;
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
      : days_(days), tradition_(tradition), region_(region), rules_(rules), spells_(TithiSpells(days)) {}

  std::vector<Placement> Placements() {
    for (std::size_t row = 0; row < rules_.size(); ++row) {
      const FestivalRule& rule = rules_[row];
      if (!Includes(rule.regions, region_)) continue;
      switch (rule.kind) {
        case RuleKind::Sankranti: PlaceSankranti(row); break;
        case RuleKind::AdhikStart:
        case RuleKind::AdhikEnd: PlaceAdhik(row); break;
        case RuleKind::DayAfter: PlaceDayAfter(row); break;
        default: PlaceTithi(row); break;
      }
    }
    return std::move(placements_);
  }

 private:
  // The covers of the deciding time on the days a spell touches and the day after it (whose
  // arunodaya lies in the spell's last day), for the part [from, to) of the spell.
  std::vector<Cover> Covers(const TithiSpell& spell, DecidingTime time, const Instant& from, const Instant& to) const {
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
  Choice Fallback(const TithiSpell& spell, DecidingTime time) const {
    const std::string what = TithiWord(spell.index);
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

  Choice Generic(const TithiSpell& spell, DecidingTime time, TieRule tie) const {
    const std::vector<Cover> covers = Covers(spell, time, spell.start, spell.end);
    if (covers.empty()) return Fallback(spell, time);
    return Among(covers, tie, TithiWord(spell.index), time);
  }

  const TithiSpell* Next(std::size_t spell) const { return spell + 1 < spells_.size() ? &spells_[spell + 1] : nullptr; }

  // Smarta: the day on whose sunrise ekadashi prevails; of two, the second unless dwadashi ends
  // before the sunrise after it; of none, the day on which it begins.
  Choice SmartaEkadashi(std::size_t index) const {
    const TithiSpell& spell = spells_[index];
    const std::vector<Cover> sunrises = Covers(spell, DecidingTime::Sunrise, spell.start, spell.end);
    if (sunrises.empty()) return Fallback(spell, DecidingTime::Sunrise);
    const Cover& first = sunrises.front();
    if (sunrises.size() == 1) return {first.day, CoverText("Ekadashi", DecidingTime::Sunrise, first, days_[first.day])};
    const Cover& second = sunrises[1];
    const TithiSpell* dwadashi = Next(index);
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
  Choice VaishnavaEkadashi(const TithiSpell& spell) const {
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
  static Span FreeOf(const TithiSpell& spell, const Span& bhadra) {
    if (bhadra.start.jdUt - spell.start.jdUt < spell.end.jdUt - bhadra.end.jdUt) return {bhadra.end, spell.end};
    return {spell.start, bhadra.start};
  }

  // The day whose deciding time the part of the spell free of bhadra covers; nothing when bhadra
  // covers the deciding time of every day.
  std::optional<Choice> FreeOfBhadra(const TithiSpell& spell, const FestivalRule& rule, const Span& bhadra) const {
    const Span free = FreeOf(spell, bhadra);
    const std::vector<Cover> covers = Covers(spell, rule.time, free.start, free.end);
    if (covers.empty()) return std::nullopt;
    return Among(covers, rule.tie, TithiWord(spell.index) + " free of bhadra", rule.time);
  }

  // Holika Dahan: the deciding time free of bhadra; where bhadra covers it on the only day that
  // has the tithi then, the next day when its tithi lasts three and a half praharas after sunrise
  // and the next tithi longer than a whole day, else that day after bhadra.
  Choice HolikaBhadra(std::size_t index, const FestivalRule& rule) const {
    const TithiSpell& spell = spells_[index];
    const std::optional<Span> bhadra = BhadraOf(days_, spell);
    if (!bhadra) return Generic(spell, rule.time, rule.tie);
    if (const std::optional<Choice> free = FreeOfBhadra(spell, rule, *bhadra)) return *free;
    const std::string what = TithiWord(spell.index);
    const std::vector<Cover> covers = Covers(spell, rule.time, spell.start, spell.end);
    if (covers.size() != 1) return Generic(spell, rule.time, rule.tie);
    const std::string time(DecidingTimeName(rule.time));
    const std::size_t day = covers.front().day;
    const TithiSpell* following = Next(index);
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
      return {day, "Bhadra covers " + time + " and lasts past midnight, until " + Clock(bhadra->end, chosen) +
                       ": the fire is lit in its last part"};
    }
    return {day, "Bhadra covers " + time + " until " + Clock(bhadra->end, chosen) + ": the fire is lit after it"};
  }

  // Raksha Bandhan: the deciding time free of bhadra; where bhadra covers it on the first day,
  // the second day when its tithi lasts three muhurtas after sunrise, else the first day's
  // pradosha after bhadra.
  Choice RakshaBhadra(std::size_t index, const FestivalRule& rule) const {
    const TithiSpell& spell = spells_[index];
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

  void Place(std::size_t row, const Choice& choice, std::optional<LunarMonth> month,
             std::optional<Tradition> tradition = std::nullopt) {
    placements_.push_back({choice.day, row, choice.reason, month, tradition});
  }

  void PlaceTithi(std::size_t row) {
    const FestivalRule& rule = rules_[row];
    for (std::size_t index = 0; index < spells_.size(); ++index) {
      const TithiSpell& spell = spells_[index];
      // Each rule looks at most two days past the spell's last day.
      if (spell.index != rule.tithi || !MonthMatches(rule, spell.month) || spell.lastDay + 2 >= days_.size()) continue;
      switch (rule.kind) {
        case RuleKind::Ekadashi:
          Place(row, tradition_ == Tradition::Smarta ? SmartaEkadashi(index) : VaishnavaEkadashi(spell), spell.month);
          break;
        case RuleKind::HolikaBhadra: Place(row, HolikaBhadra(index, rule), spell.month); break;
        case RuleKind::RakshaBhadra: Place(row, RakshaBhadra(index, rule), spell.month); break;
        case RuleKind::SmartaVaishnava: PlaceBothTraditions(row, spell); break;
        default: Place(row, Generic(spell, rule.time, rule.tie), spell.month); break;
      }
    }
  }

  // The Smartas' day by the row's deciding time, the Vaishnavas' by sunrise: one festival where
  // they agree, one on each day, each with its tradition, where they do not.
  void PlaceBothTraditions(std::size_t row, const TithiSpell& spell) {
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
      const std::string rashi = AsciiName(RashiName(rule.rashi, Script::Latin));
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
      Place(row, {day, std::string(start ? "The first" : "The last") + " sunrise of " + MonthText(month, Script::Latin)},
            month);
    }
  }

  void PlaceDayAfter(std::size_t row) {
    const FestivalRule& rule = rules_[row];
    const std::size_t placed = placements_.size();
    for (std::size_t i = 0; i < placed; ++i) {
      const Placement& before = placements_[i];
      const FestivalRule& of = rules_[before.row];
      if (of.key != rule.after || before.day + 1 >= days_.size()) continue;
      Place(row, {before.day + 1, "The day after " + of.latin}, before.month);
    }
  }

  const std::vector<AlmanacDay>& days_;
  Tradition tradition_;
  Region region_;
  const std::vector<FestivalRule>& rules_;
  std::vector<TithiSpell> spells_;
  std::vector<Placement> placements_;
};

// The festival of a placement with its names filled in.
FestivalOfDay FestivalOf(const Placement& placement, const FestivalRule& rule, const AlmanacDay& day) {
  FestivalOfDay festival{rule.key, rule.devanagari, rule.latin, placement.reason};
  if (!rule.note.empty()) festival.reason += "; " + rule.note;
  for (std::string* text : {&festival.devanagari, &festival.latin, &festival.reason}) {
    if (placement.month) Replace(*text, "{month}", MonthText(*placement.month, text == &festival.devanagari ? Script::Devanagari : Script::Latin));
    Replace(*text, "{shaka}", std::to_string(day.shaka));
    Replace(*text, "{vikram}", std::to_string(day.vikram));
  }
  if (placement.tradition) {
    const TraditionName& name = NameOf(*placement.tradition);
    festival.devanagari += " (" + std::string(name.devanagari) + ")";
    festival.latin += " (" + std::string(name.latin) + ")";
  }
  return festival;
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
                        std::string(RegionEnglish(region.region)), region.reason};
  }
  for (const Placement& placement : placements) {
    if (placement.day < margin || placement.day + margin >= days.size()) continue;
    AlmanacDay& day = days[placement.day];
    day.festivals.push_back(FestivalOf(placement, rules[placement.row], day));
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
  ForEachAlmanacDay(DateOfDayNumber(first - kFestivalMarginDays), DateOfDayNumber(last + kFestivalMarginDays), place,
                    zone, [&](const AlmanacDay& day) {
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

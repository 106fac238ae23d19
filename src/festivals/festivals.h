// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The festivals and fasts of almanac days: the rules of data/festivals.txt applied to consecutive
// days at one place, each festival with the one line that says why it falls on its day. A
// festival's day depends on the days around it (a tithi touches two or three days, and a rule can
// move a festival to the day after), so a span is reckoned with a few days more on either side.

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "almanac/almanac.h"
#include "almanac/language.h"
#include "almanac/zone.h"
#include "calendar/calendar.h"
#include "festivals/region.h"
#include "festivals/rules.h"

namespace vedoria {

// Whose ekadashi: the householders' rule of Maharashtra's almanacs, or the Vaishnavas'.
enum class Tradition { Smarta, Vaishnava };

// "smarta", "vaishnava".
std::string_view TraditionKey(Tradition tradition);
std::optional<Tradition> TraditionOfKey(std::string_view key);
// "स्मार्त", "वैष्णव", "Smarta", "Vaishnava": as almanacs name the tradition.
std::string_view TraditionName(Tradition tradition, Language language);

// The days reckoned before and after the days whose festivals are wanted. A tithi touches at most
// three days and a festival falls at most two days after the last of them (the Vaishnava ekadashi
// after an arunodaya in dashami, Dhulivandan after a Holika Dahan on a tithi's last day); a
// relative row looks up to a week further (Varalakshmi Vratam, the Friday before a purnima), a
// nakshatra row before another's day up to eleven days (Atham before Thiruvonam).
inline constexpr int kFestivalMarginDays = 4 + std::max(kRelativeReachDays, kNakshatraReachDays);

// Writes `festivals`, `tradition` and `region` of days[kFestivalMarginDays .. size -
// kFestivalMarginDays), decided from all of `days`: consecutive almanac days at one place, in date
// order, by the rows of the region. The days of the margins are left as they are.
void MarkFestivals(std::vector<AlmanacDay>& days, Tradition tradition, const RegionChoice& region,
                   const std::vector<FestivalRule>& rules = ShippedFestivalRules());

// The almanac days from `from` to `to`, both included, in date order, each with its festivals:
// ForEachAlmanacDay over the span and its margins, each day visited once its festivals are known.
// Nothing is visited when `to` is before `from`.
void ForEachFestivalDay(const CivilDate& from, const CivilDate& to, const AlmanacPlace& place, const Zone& zone,
                        Tradition tradition, const RegionChoice& region,
                        const std::function<void(const AlmanacDay&)>& visit);

// The almanac of one date with its festivals.
AlmanacDay FestivalDay(const CivilDate& date, const AlmanacPlace& place, const Zone& zone, Tradition tradition,
                       const RegionChoice& region);

// The kinds of festival a listing keeps: a set of FestivalCategory bits.
using FestivalCategorySet = unsigned;
constexpr FestivalCategorySet CategoryBit(FestivalCategory category) { return 1u << static_cast<unsigned>(category); }
inline constexpr FestivalCategorySet kAllFestivalCategories = (CategoryBit(FestivalCategory::Monthly) << 1) - 1;

// The set a list of category keys names, "festival,vrata" (commas, blanks around a key ignored);
// nothing where a key is none of festival, vrata, jayanti, sankranti, monthly or the list is empty.
std::optional<FestivalCategorySet> FestivalCategoriesOfList(std::string_view list);

// The keys of the set, "festival,vrata", in the order of FestivalCategory.
std::string FestivalCategoriesList(FestivalCategorySet categories);

// Leaves the day only the festivals of the categories.
void KeepFestivalCategories(AlmanacDay& day, FestivalCategorySet categories);

}  // namespace vedoria

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The periods that follow the moon rather than the sun: bhadra (the Vishti karana), amrit kalam
// and varjyam (fixed ghatis of each nakshatra), panchaka and gand mool; and the person's
// tarabala and chandrabala, counted from the birth nakshatra and rashi.

#include <optional>
#include <vector>

#include "almanac/almanac.h"

namespace vedoria {

// The Vishti karanas among `karanas` (in time order), each with its mukha, puchha and residence.
std::vector<Bhadra> BhadrasOf(const std::vector<AngaEntry>& karanas, const Zone& zone);

// The amrit kalam (varjyam) of each of `nakshatras` that has some part in [fromUt, toUt).
std::vector<Span> AmritKalams(const std::vector<AngaEntry>& nakshatras, UtInstant fromUt, UtInstant toUt, const Zone& zone);
std::vector<Span> Varjyams(const std::vector<AngaEntry>& nakshatras, UtInstant fromUt, UtInstant toUt, const Zone& zone);

// The panchaka that one of the moon's rashis (in time order) falls in, whole: the moon from the
// start of Kumbha to the end of Mina; nothing where the moon stays out of both.
std::optional<Span> PanchakaOf(const std::vector<AngaEntry>& moonRashis, const Zone& zone);

// The spans of the moon in Revati and Ashvini, Ashlesha and Magha, Jyeshtha and Mula (the
// nakshatras that meet at the ends of Mina, Karka and Vrishchika) that have some part among
// `nakshatras`, each pair one span from its first nakshatra's start to its second's end.
std::vector<Span> GandMoolOf(const std::vector<AngaEntry>& nakshatras, const Zone& zone);

// The tara (1 Janma .. 9 Parama mitra) of a nakshatra for one born in birthNakshatra (1..27):
// the count from the birth nakshatra to it, both included, in nines.
int TaraOf(int birthNakshatra, int nakshatra);
// Sampat, Kshema, Sadhaka, Mitra and Parama mitra are good; Janma, Vipat, Pratyari and Vadha bad.
bool GoodTara(int tara);
// The moon's rashi counted from the birth rashi (1..12), both included: chandrabala is good in
// the 1st, 3rd, 6th, 7th, 10th and 11th.
int ChandraPlaceOf(int birthRashi, int rashi);
bool GoodChandraPlace(int place);

// The day's tarabala for one born in birthNakshatra (1..27) and its chandrabala for one born in
// birthRashi (1..12), each over the day's nakshatras and moon rashis; 0 gives none.
void AddStrength(AlmanacDay& day, int birthNakshatra, int birthRashi);

}  // namespace vedoria

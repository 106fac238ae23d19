// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/anga_periods.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "sky/sky.h"

namespace vedoria {
namespace {

constexpr double kMinute = 1.0 / 1440;  // days
constexpr double kNakshatraDegrees = 360.0 / 27;

Instant At(double jdUt, const Zone& zone) { return {jdUt, zone.OffsetMinutesAt(jdUt)}; }

// The Vishti karanas of a lunar month (its 8th, 15th, .. 57th karana: the second half of shukla
// chaturthi and ekadashi and of krishna tritiya and dashami, the first half of shukla ashtami and
// purnima and of krishna saptami and chaturdashi) and the praharas of their tithi (1..8) that hold
// bhadra's mukha (its first five ghatis) and puchha (its last three), after Muhurta Chintamani,
// Shubhashubha prakarana: "pañca-dvy-adri-kṛtāṣṭa-rāma-rasa-bhū-yāmādi-ghaṭyaḥ śarāḥ" (the mukha
// in the 5th, 2nd, 7th, 4th, 8th, 3rd, 6th, 1st prahara) and "gajendu-rasa-rāmādry-aśvi-bāṇābdhiṣu
// yāmeṣv antya-ghaṭī-trayam" (the puchha in the 8th, 1st, 6th, 3rd, 7th, 2nd, 5th, 4th). Published
// for New Delhi, Holika Dahan 2026: bhadra puchha 01:25-02:35, mukha 02:35-04:30 on 3 March.
struct VishtiRow {
  int karana;          // 1..60
  int mukhaPrahara;    // of the tithi's eight
  int puchhaPrahara;
};
constexpr std::array<VishtiRow, 8> kVishti = {{
    {8, 5, 8}, {15, 2, 1}, {22, 7, 6}, {29, 4, 3}, {36, 8, 7}, {43, 3, 2}, {50, 6, 5}, {57, 1, 4},
}};

// Bhadra's residence by the moon's rashi (Muhurta Chintamani, Shubhashubha prakarana:
// "kumbha-karka-dvaye martye svarge 'bje 'jāt traye 'lige, strī-dhanur-jūka-nakre 'dhaḥ"): on
// earth with the moon in Karka, Simha, Kumbha or Mina; in heaven in Mesha, Vrishabha, Mithuna or
// Vrishchika; in the netherworld in Kanya, Tula, Dhanu or Makara. Index: rashi - 1.
constexpr std::array<BhadraResidence, 12> kResidence = {{
    BhadraResidence::Heaven, BhadraResidence::Heaven, BhadraResidence::Heaven, BhadraResidence::Earth,
    BhadraResidence::Earth, BhadraResidence::Netherworld, BhadraResidence::Netherworld, BhadraResidence::Heaven,
    BhadraResidence::Netherworld, BhadraResidence::Netherworld, BhadraResidence::Earth, BhadraResidence::Earth,
}};

// The ghati (of sixty in a nakshatra) at which each nakshatra's varjyam (vishaghati, tyajya) and
// amrit kalam (amrita ghati) begin, from Ashvini; each lasts four ghatis. Varjyam after Muhurta
// Chintamani, Nakshatra prakarana, as South Indian panchangams print it (Ardra 11, Mula 20); amrit
// kalam from the same panchangams. Ghatis are scaled to the nakshatra's actual length. Published
// for New Delhi: amrit kalam 04:36-06:11 on 25 January 2022 in Chitra (44), 00:31-02:02 on
// 27 January 2022 in Vishakha (38), 17:20-18:59 on 31 December 2020 in Punarvasu (54); varjyam
// 12:28-14:08 on 25 December 2021 in Purva Phalguni (20).
constexpr std::array<int, 27> kVarjyamGhati = {
    50, 24, 30, 40, 14, 11, 30, 20, 32, 30, 20, 18, 21, 20, 14, 14, 10, 14, 20, 24, 20, 10, 10, 18, 16, 24, 30,
};
constexpr std::array<int, 27> kAmritGhati = {
    42, 48, 54, 52, 38, 35, 54, 44, 56, 54, 44, 42, 45, 44, 38, 38, 34, 38, 44, 48, 44, 34, 34, 42, 40, 48, 54,
};
constexpr double kFixedGhatis = 4;

std::vector<Span> GhatisOf(const std::vector<AngaEntry>& nakshatras, const std::array<int, 27>& table, double fromUt,
                           double toUt, const Zone& zone) {
  std::vector<Span> spans;
  for (const AngaEntry& nakshatra : nakshatras) {
    if (nakshatra.index < 1 || nakshatra.index > 27) continue;
    const double ghati = (nakshatra.end.jdUt - nakshatra.start.jdUt) / 60;  // days
    const double start = nakshatra.start.jdUt + table[static_cast<std::size_t>(nakshatra.index - 1)] * ghati;
    const double end = start + kFixedGhatis * ghati;
    if (end > fromUt && start < toUt) spans.push_back({At(start, zone), At(end, zone)});
  }
  return spans;
}

constexpr int kKumbha = 11, kMina = 12;

// The nakshatras that open (Ashvini, Magha, Mula) and close (Revati, Ashlesha, Jyeshtha) a rashi
// and a nakshatra together.
bool OpensAJunction(int nakshatra) { return nakshatra == 1 || nakshatra == 10 || nakshatra == 19; }
bool ClosesAJunction(int nakshatra) { return nakshatra == 27 || nakshatra == 9 || nakshatra == 18; }

}  // namespace

std::vector<Bhadra> BhadrasOf(const std::vector<AngaEntry>& karanas, const Zone& zone) {
  std::vector<Bhadra> bhadras;
  for (const AngaEntry& karana : karanas) {
    const auto row = std::ranges::find(kVishti, karana.index, &VishtiRow::karana);
    if (row == kVishti.end()) continue;
    // Bhadra is one half of its tithi: four of the tithi's praharas, each of 7.5 of its 30 ghatis.
    const int firstPrahara = karana.index % 2 == 0 ? 5 : 1;  // an even karana is its tithi's second half
    const double start = karana.start.jdUt;
    const double ghati = (karana.end.jdUt - start) / 30;  // days
    const double prahara = 7.5 * ghati;
    const double mukha = start + (row->mukhaPrahara - firstPrahara) * prahara;
    const double puchhaEnd = start + (row->puchhaPrahara - firstPrahara + 1) * prahara;
    const int rashi = static_cast<int>(std::floor(PositionsAt(start).moonSidereal / 30)) % 12;  // 0..11
    bhadras.push_back({{karana.start, karana.end},
                       {At(mukha, zone), At(mukha + 5 * ghati, zone)},
                       {At(puchhaEnd - 3 * ghati, zone), At(puchhaEnd, zone)},
                       kResidence[static_cast<std::size_t>(rashi)]});
  }
  return bhadras;
}

std::vector<Span> AmritKalams(const std::vector<AngaEntry>& nakshatras, double fromUt, double toUt, const Zone& zone) {
  return GhatisOf(nakshatras, kAmritGhati, fromUt, toUt, zone);
}

std::vector<Span> Varjyams(const std::vector<AngaEntry>& nakshatras, double fromUt, double toUt, const Zone& zone) {
  return GhatisOf(nakshatras, kVarjyamGhati, fromUt, toUt, zone);
}

std::optional<Span> PanchakaOf(const std::vector<AngaEntry>& moonRashis, const Zone& zone) {
  const auto inPanchaka = std::ranges::find_if(
      moonRashis, [](const AngaEntry& rashi) { return rashi.index == kKumbha || rashi.index == kMina; });
  if (inPanchaka == moonRashis.end()) return std::nullopt;
  // The moon from 300 to 360 degrees: between the two multiples of 60 around the rashi's middle.
  const double middle = (inPanchaka->start.jdUt + inPanchaka->end.jdUt) / 2;
  return Span{At(PreviousCrossing(SkyAngle::MoonSidereal, 60, middle), zone),
              At(NextCrossing(SkyAngle::MoonSidereal, 60, middle), zone)};
}

std::vector<Span> GandMoolOf(const std::vector<AngaEntry>& nakshatras, const Zone& zone) {
  std::vector<Span> spans;
  int last = 0;  // the nakshatra that ends the last span
  for (const AngaEntry& nakshatra : nakshatras) {
    if (!OpensAJunction(nakshatra.index) && !ClosesAJunction(nakshatra.index)) continue;
    if (!spans.empty() && ClosesAJunction(last) && nakshatra.index % 27 == last % 27 + 1 &&
        spans.back().end.jdUt == nakshatra.start.jdUt) {
      spans.back().end = nakshatra.end;
    } else {
      Span span{nakshatra.start, nakshatra.end};
      // The nakshatra before the junction, where it lies before the day's first.
      if (OpensAJunction(nakshatra.index) && spans.empty()) {
        span.start = At(PreviousCrossing(SkyAngle::MoonSidereal, kNakshatraDegrees, nakshatra.start.jdUt - kMinute), zone);
      }
      spans.push_back(span);
    }
    last = nakshatra.index;
  }
  // The nakshatra after the junction, where it lies after the day's last.
  if (!spans.empty() && ClosesAJunction(last) && spans.back().end.jdUt == nakshatras.back().end.jdUt) {
    spans.back().end = At(NextCrossing(SkyAngle::MoonSidereal, kNakshatraDegrees, spans.back().end.jdUt + kMinute), zone);
  }
  return spans;
}

int TaraOf(int birthNakshatra, int nakshatra) { return ((nakshatra - birthNakshatra + 27) % 27) % 9 + 1; }

// Muhurta Chintamani, Shubhashubha prakarana, and every printed almanac's table of taras: the
// 3rd (Vipat), 5th (Pratyari) and 7th (Vadha) harm, and the 1st (Janma) is avoided for a new
// work; the others are good.
bool GoodTara(int tara) { return tara == 2 || tara == 4 || tara == 6 || tara == 8 || tara == 9; }

int ChandraPlaceOf(int birthRashi, int rashi) { return (rashi - birthRashi + 12) % 12 + 1; }

// The moon is strong in the 1st, 3rd, 6th, 7th, 10th and 11th rashi from the birth rashi
// (Muhurta Chintamani, Shubhashubha prakarana, as the almanacs' chandrabala tables print it).
bool GoodChandraPlace(int place) {
  return place == 1 || place == 3 || place == 6 || place == 7 || place == 10 || place == 11;
}

void AddStrength(AlmanacDay& day, int birthNakshatra, int birthRashi) {
  day.tarabala.clear();
  day.chandrabala.clear();
  if (birthNakshatra >= 1 && birthNakshatra <= 27) {
    for (const AngaEntry& n : day.nakshatra) {
      const int tara = TaraOf(birthNakshatra, n.index);
      day.tarabala.push_back({n.index, tara, GoodTara(tara), n.start, n.end});
    }
  }
  if (birthRashi >= 1 && birthRashi <= 12) {
    for (const AngaEntry& r : day.moonRashi) {
      const int place = ChandraPlaceOf(birthRashi, r.index);
      day.chandrabala.push_back({r.index, place, GoodChandraPlace(place), r.start, r.end});
    }
  }
}

}  // namespace vedoria

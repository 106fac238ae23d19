// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/solar.h"

#include <array>
#include <cmath>
#include <cstddef>

namespace vedoria {
namespace {

struct SolarName {
  std::string_view marathi, hindi, latin;
};
using SolarMonths = std::array<SolarName, 12>;

// The months from the one the sun enters Mesha, in each calendar's own names: the Tamil Nadu
// government's calendar and Tamil panchangams; Kerala's Malayalam calendar (Kollam era); the
// Bengali calendar of West Bengal (Bisuddha Siddhanta panjikas); the Odia panji.
constexpr std::array<SolarMonths, kSolarCalendarCount> kMonths = {{
    {{{"चित्तिरै", "चित्तिरै", "Chithirai"}, {"वैकासी", "वैकासि", "Vaikasi"}, {"आनी", "आनि", "Aani"},
      {"आडी", "आडि", "Aadi"}, {"आवणी", "आवणि", "Avani"}, {"पुरट्टासी", "पुरट्टासि", "Purattasi"},
      {"ऐप्पसी", "ऐप्पसि", "Aippasi"}, {"कार्तिगै", "कार्तिगै", "Karthigai"}, {"मार्गळी", "मार्गऴि", "Margazhi"},
      {"तै", "तै", "Thai"}, {"मासी", "मासि", "Maasi"}, {"पंगुनी", "पंगुनि", "Panguni"}}},
    {{{"मेडम", "मेडम", "Medam"}, {"इडवम", "इडवम", "Edavam"}, {"मिथुनम", "मिथुनम", "Mithunam"},
      {"कर्किडकम", "कर्किडकम", "Karkidakam"}, {"चिंगम", "चिंगम", "Chingam"}, {"कन्नी", "कन्नि", "Kanni"},
      {"तुलाम", "तुलाम", "Thulam"}, {"वृश्चिकम", "वृश्चिकम", "Vrischikam"}, {"धनु", "धनु", "Dhanu"},
      {"मकरम", "मकरम", "Makaram"}, {"कुंभम", "कुंभम", "Kumbham"}, {"मीनम", "मीनम", "Meenam"}}},
    {{{"बैशाख", "बैशाख", "Baishakh"}, {"ज्यैष्ठ", "ज्यैष्ठ", "Jaishtha"}, {"आषाढ", "आषाढ़", "Asharh"},
      {"श्रावण", "श्रावण", "Shraban"}, {"भाद्र", "भाद्र", "Bhadra"}, {"आश्विन", "आश्विन", "Ashwin"},
      {"कार्तिक", "कार्तिक", "Kartik"}, {"अग्रहायण", "अग्रहायण", "Agrahayan"}, {"पौष", "पौष", "Poush"},
      {"माघ", "माघ", "Magh"}, {"फाल्गुन", "फाल्गुन", "Falgun"}, {"चैत्र", "चैत्र", "Chaitra"}}},
    {{{"बैशाख", "बैशाख", "Baisakha"}, {"ज्येष्ठ", "ज्येष्ठ", "Jyeshtha"}, {"आषाढ", "आषाढ़", "Ashadha"},
      {"श्रावण", "श्रावण", "Shrabana"}, {"भाद्रव", "भाद्रव", "Bhadraba"}, {"आश्विन", "आश्विन", "Ashwina"},
      {"कार्तिक", "कार्तिक", "Kartika"}, {"मार्गशिर", "मार्गशिर", "Margashira"}, {"पौष", "पौष", "Pausha"},
      {"माघ", "माघ", "Magha"}, {"फाल्गुन", "फाल्गुन", "Phalguna"}, {"चैत्र", "चैत्र", "Chaitra"}}},
}};

constexpr std::array<std::string_view, kSolarCalendarCount> kKeys = {"tamil", "malayalam", "bengali", "odia"};
constexpr std::array<std::string_view, kSolarCalendarCount> kEras = {"kali", "kollam", "bangabda", "amli"};

const SolarName* NameOf(SolarCalendar calendar, int month) {
  if (month < 1 || month > 12) return nullptr;
  return &kMonths[static_cast<std::size_t>(calendar)][static_cast<std::size_t>(month - 1)];
}

// The Gregorian year in which the solar year of the date began, at the sun's entering Mesha: the
// year before for the months Dhanu to Mina that fall in its first months.
int MeshaYear(const CivilDate& date, int month) {
  return date.month <= 4 && month >= 9 ? date.year - 1 : date.year;
}

}  // namespace

std::string_view SolarCalendarKey(SolarCalendar calendar) { return kKeys[static_cast<std::size_t>(calendar)]; }
std::string_view SolarCalendarName(SolarCalendar calendar, Language language) {
  constexpr std::array<std::array<std::string_view, 3>, kSolarCalendarCount> kNames = {{
      {"तमिळ", "तमिल", "Tamil"},
      {"मल्याळम", "मलयालम", "Malayalam"},
      {"बंगाली", "बंगाली", "Bengali"},
      {"ओडिया", "ओड़िया", "Odia"},
  }};
  return kNames[static_cast<std::size_t>(calendar)][static_cast<std::size_t>(language)];
}
std::string_view SolarEraKey(SolarCalendar calendar) { return kEras[static_cast<std::size_t>(calendar)]; }

std::string_view SolarMonthName(SolarCalendar calendar, int month, Language language) {
  const SolarName* name = NameOf(calendar, month);
  if (!name) return "";
  switch (language) {
    case Language::Marathi: return name->marathi;
    case Language::Hindi: return name->hindi;
    case Language::English: return name->latin;
  }
  return "";
}

NoonDayNumber SolarMonthStart(SolarCalendar calendar, const SankrantiDay& day) {
  const double s = day.sankrantiUt;
  switch (calendar) {
    case SolarCalendar::Tamil:
      return !day.sunset || s < *day.sunset ? day.dayNumber : day.dayNumber + 1;
    case SolarCalendar::Malayalam: {
      if (!day.sunrise || !day.sunset) return day.dayNumber;
      const double madhyahnaEnd = *day.sunrise + 0.6 * (*day.sunset - *day.sunrise);  // days
      return s < madhyahnaEnd ? day.dayNumber : day.dayNumber + 1;
    }
    case SolarCalendar::Bengali: return s < day.civilEndUt ? day.dayNumber + 1 : day.dayNumber + 2;
    case SolarCalendar::Odia: return day.civilDayNumber;
  }
  return day.dayNumber;
}

int SolarYear(SolarCalendar calendar, const CivilDate& date, int month, int amantaMonth, bool adhik,
              int tithiAtSunrise) {
  const int mesha = MeshaYear(date, month);
  switch (calendar) {
    case SolarCalendar::Tamil: return mesha + 3102;
    case SolarCalendar::Malayalam: return mesha - 825 + (month >= 5 ? 1 : 0);  // Chingam is the 5th month
    case SolarCalendar::Bengali: return mesha - 593;
    case SolarCalendar::Odia: {
      // Sunia falls between late August and late September: from the 12th tithi of Bhadrapada
      // (not an adhik one), or in a later month of the year, the new year has begun.
      const bool bhadrapadaFromSunia = amantaMonth == 6 && !adhik && tithiAtSunrise >= 12;
      const bool after = date.month >= 11 || (date.month >= 8 && (amantaMonth > 6 || bhadrapadaFromSunia));
      return after ? date.year - 592 : date.year - 593;
    }
  }
  return 0;
}

}  // namespace vedoria

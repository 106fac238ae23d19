// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The names of the almanac in Unicode, in three languages: Marathi and Hindi in Devanagari, each in
// the spelling of its own almanacs (तिथी, मूळ, तूळ; तिथि, मूल, तुला), and English with the names in
// Latin script (IAST, the Sanskrit form of each name). The window's stored 8-bit names are another
// table, kept as they are. An index outside a table's range gives "".

#include <optional>
#include <string>
#include <string_view>

#include "almanac/almanac.h"
#include "almanac/language.h"
#include "sky/sky.h"

namespace vedoria {

std::string_view TithiName(int tithi, Language language);       // 1..30: 15 purnima, 30 amavasya
std::string_view PakshaName(int paksha, Language language);     // 0 shukla, 1 krishna
std::string_view KaranaName(int karana, Language language);     // 1..60 within the lunar month
std::string_view NakshatraName(int nakshatra, Language language);  // 1 Ashvini .. 27 Revati
std::string_view YogaName(int yoga, Language language);         // 1 Vishkambha .. 27 Vaidhriti
std::string_view RashiName(int rashi, Language language);       // 1 Mesha .. 12 Mina
std::string_view MonthName(int month, Language language);       // 1 Chaitra .. 12 Phalguna
std::string_view VaraName(int vara, Language language);         // 0 Sunday .. 6 Saturday
std::string_view SamvatsaraName(int samvatsara, Language language);  // 1 Prabhava .. 60 Kshaya
std::string_view GregorianMonthName(int month, Language language);  // 1 January .. 12 December

// The periods of the day, in the order of DayPeriods.
enum class Period {
  RahuKalam, Yamaganda, GulikaKalam, Abhijit, Brahma, Durmuhurta,
  Pratah, Sangava, Madhyahna, Aparahna, Sayahna, Pradosha, Nishita,
};
std::string_view PeriodName(Period period, Language language);

// The words of the readable day around the names.
enum class Word {
  Sunrise, Sunset, NextSunrise, Moonrise, Moonset, None, Until, Then, Tithi, Karana, Nakshatra, Pada, Yoga,
  SunRashi, MoonRashi, Sankranti, Amanta, Purnimanta, Month, Adhik, Nija, Kshaya, Shaka, Vikram,
  Samvatsara, Muhurtas, Eclipse, Festivals, MidnightSun, PolarNight, RisesOrSets, Engine, Parana,
  Today, Tomorrow, DaysAway, ComingFestivals, Kartikadi,  // of the day at a glance
  Note,  // a note of the location file's own
  North, South, East, West,  // of a place's latitude and longitude
  WholeDay,                  // an anga still in force at the next sunrise (the month sheet's squares)
  MonthlyVratas,             // the heading of the month sheet's list of each month's vratas
  Region, SolarMonth,        // the region whose festivals these are, and its solar calendar's date
  Smarta, Vaishnava,         // the traditions whose festival rules the days follow
  FestivalsAndFasts,         // the heading of the month sheet's list of the month's festivals
  IndianStandardTime,        // India's zone (Asia/Kolkata) as a Marathi or Hindi reader names it
  FromGazetteer,             // a place the location file lacks, found in the gazetteer
};
std::string_view WordText(Word word, Language language);
// The words that say what a polar day is.
Word PolarWord(PolarKind kind);

// The periods that follow the choghadiyas, the horas and the moon, in the order of their table.
enum class Muhurta {
  Vijay, Godhuli, PratahSandhya, SayamSandhya, Choghadiya, Hora, Bhadra, BhadraMukha, BhadraPuchha,
  AmritKalam, Varjyam, Panchaka, GandMool, Tarabala, Chandrabala,
};
std::string_view MuhurtaName(Muhurta muhurta, Language language);
std::string_view ChoghadiyaName(Choghadiya choghadiya, Language language);
std::string_view PlanetName(Planet planet, Language language);        // the lords of the horas
std::string_view QualityName(Quality quality, Language language);     // good, neutral, bad
std::string_view BhadraResidenceName(BhadraResidence residence, Language language);
std::string_view TaraName(int tara, Language language);               // 1 Janma .. 9 Parama mitra

// "festival", "vrata", "jayanti", "sankranti", "monthly": the JSON's and the rules' words.
std::string_view FestivalCategoryKey(FestivalCategory category);
std::optional<FestivalCategory> FestivalCategoryOfKey(std::string_view key);

// The number (first..last) that a text names in one of the tables above: the number itself, the
// English (IAST) name or its plain-ASCII form in any case ("rohini", "Rohiṇī", "4"), or the
// Marathi or Hindi name; nothing where it names none.
std::optional<int> NumberNamed(std::string_view (*name)(int, Language), int first, int last, std::string_view text);

// Which ephemeris answered, as a person reads it: "Swiss Ephemeris", "स्विस एफेमेरिस, चंद्रासाठी
// गणिती सिद्धांत" (the JSON keeps EphemerisName's key).
std::string_view EngineText(Ephemeris ephemeris, Language language);

// "खग्रास सूर्यग्रहण", "Total solar eclipse".
std::string_view EclipseKindName(EclipseKind kind, Language language);

// The plain-ASCII form of a Latin (IAST) name, for keys and file names: "Śukla" -> "Shukla",
// "Caturthī" -> "Chaturthi", "Kṛṣṇa" -> "Krishna".
std::string AsciiName(std::string_view latin);

}  // namespace vedoria

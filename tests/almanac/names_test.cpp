// SPDX-License-Identifier: GPL-3.0-or-later
// The almanac's names in Marathi and Hindi (Devanagari, each in its own spelling) and English (the
// names in IAST), and their plain ASCII forms.
#include "almanac/names.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "almanac/almanac.h"
#include "places.h"

namespace vedoria {
namespace {

// Whether the text holds a letter of the Devanagari block (U+0900..U+097F: E0 A4 80 .. E0 A5 BF).
bool HasDevanagari(std::string_view text) {
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (static_cast<unsigned char>(text[i]) == 0xE0 &&
        (static_cast<unsigned char>(text[i + 1]) == 0xA4 || static_cast<unsigned char>(text[i + 1]) == 0xA5)) {
      return true;
    }
  }
  return false;
}

bool IsAscii(std::string_view text) {
  for (const char c : text) {
    if (static_cast<unsigned char>(c) > 0x7F) return false;
  }
  return true;
}

using NameOf = std::string_view (*)(int, Language);

// Whether the text holds an ASCII letter.
bool HasLatinLetter(std::string_view text) {
  for (const char c : text) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
  }
  return false;
}

constexpr Language kLanguages[] = {Language::Marathi, Language::Hindi, Language::English};

// The name is there, and in the language's script: Devanagari without a Latin letter for Marathi
// and Hindi, no Devanagari for English.
void ExpectInItsScript(std::string_view name, Language language, const std::string& what) {
  EXPECT_FALSE(name.empty()) << what;
  if (WritesDevanagari(language)) {
    EXPECT_TRUE(HasDevanagari(name)) << what << ": " << name;
    EXPECT_FALSE(HasLatinLetter(name)) << what << ": " << name;
  } else {
    EXPECT_FALSE(HasDevanagari(name)) << what << ": " << name;
  }
}

// Every index of each table has a name in each language, and the indexes beside the range none.
TEST(NamesTest, EveryIndexInEveryLanguage) {
  struct Table {
    const char* what;
    NameOf name;
    int first, last;
  };
  for (const Table& t : {Table{"tithi", TithiName, 1, 30}, Table{"paksha", PakshaName, 0, 1},
                         Table{"karana", KaranaName, 1, 60}, Table{"nakshatra", NakshatraName, 1, 27},
                         Table{"yoga", YogaName, 1, 27}, Table{"rashi", RashiName, 1, 12},
                         Table{"month", MonthName, 1, 12}, Table{"vara", VaraName, 0, 6},
                         Table{"samvatsara", SamvatsaraName, 1, 60},
                         Table{"gregorian month", GregorianMonthName, 1, 12}}) {
    for (const Language language : kLanguages) {
      const std::string code(LanguageCode(language));
      for (int i = t.first; i <= t.last; ++i) {
        ExpectInItsScript(t.name(i, language), language, std::string(t.what) + " " + std::to_string(i) + " " + code);
      }
      for (const int outside : {t.first - 1, t.last + 1}) EXPECT_EQ(t.name(outside, language), "") << t.what << " " << code;
    }
  }
  for (const Language language : kLanguages) {
    const std::string code(LanguageCode(language));
    for (int p = 0; p <= static_cast<int>(Period::Nishita); ++p) {
      ExpectInItsScript(PeriodName(static_cast<Period>(p), language), language, "period " + std::to_string(p) + " " + code);
    }
    for (int w = 0; w <= static_cast<int>(Word::West); ++w) {
      ExpectInItsScript(WordText(static_cast<Word>(w), language), language, "word " + std::to_string(w) + " " + code);
    }
    for (int e = 0; e <= static_cast<int>(Ephemeris::Analytical); ++e) {
      ExpectInItsScript(EngineText(static_cast<Ephemeris>(e), language), language, "engine " + std::to_string(e) + " " + code);
    }
    for (int k = 0; k <= static_cast<int>(EclipseKind::LunarPenumbral); ++k) {
      ExpectInItsScript(EclipseKindName(static_cast<EclipseKind>(k), language), language,
                        "eclipse " + std::to_string(k) + " " + code);
    }
  }
}

// Hindi almanacs spell the names their own way where Marathi ones differ.
TEST(NamesTest, HindiInTheSpellingOfHindiAlmanacs) {
  struct Case {
    std::string_view hindi, marathi;
  };
  const Case cases[] = {
      {TithiName(15, Language::Hindi), "पूर्णिमा"},      {TithiName(30, Language::Hindi), "अमावस्या"},
      {NakshatraName(11, Language::Hindi), "पूर्वा फाल्गुनी"}, {NakshatraName(19, Language::Hindi), "मूल"},
      {NakshatraName(24, Language::Hindi), "शतभिषा"},    {RashiName(7, Language::Hindi), "तुला"},
      {RashiName(9, Language::Hindi), "धनु"},           {VaraName(2, Language::Hindi), "मंगलवार"},
      {MonthName(4, Language::Hindi), "आषाढ़"},          {WordText(Word::Tithi, Language::Hindi), "तिथि"},
      {WordText(Word::Until, Language::Hindi), "तक"},    {WordText(Word::Month, Language::Hindi), "मास"},
      {PeriodName(Period::RahuKalam, Language::Hindi), "राहुकाल"}, {GregorianMonthName(1, Language::Hindi), "जनवरी"},
      {GregorianMonthName(1, Language::Marathi), "जानेवारी"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.hindi, c.marathi);
}

TEST(NamesTest, LanguageCodesAndDigits) {
  for (const Language language : kLanguages) EXPECT_EQ(LanguageOfCode(LanguageCode(language)), language);
  EXPECT_EQ(LanguageOfCode("de"), std::nullopt);
  EXPECT_EQ(LanguageOfCode(""), std::nullopt);
  EXPECT_EQ(LocalDigits("06:21 (+1), 2025-09-07", Language::Marathi, Digits::Native), "०६:२१ (+१), २०२५-०९-०७");
  EXPECT_EQ(LocalDigits("0123456789", Language::Hindi, Digits::Native), "०१२३४५६७८९");
  EXPECT_EQ(LocalDigits("06:21", Language::Hindi, Digits::Latin), "06:21");
  EXPECT_EQ(LocalDigits("06:21", Language::English, Digits::Native), "06:21");
  EXPECT_EQ(LocalDigits("रविवार ७", Language::Marathi, Digits::Native), "रविवार ७");  // no ASCII digit inside a letter
}

TEST(NamesTest, FirstAndLastOfEachTable) {
  struct Case {
    NameOf name;
    int index;
    const char* devanagari;
    const char* latin;
  };
  const Case kCases[] = {
      {TithiName, 1, "प्रतिपदा", "Pratipadā"},   {TithiName, 15, "पौर्णिमा", "Pūrṇimā"},
      {TithiName, 16, "प्रतिपदा", "Pratipadā"},  {TithiName, 29, "चतुर्दशी", "Caturdaśī"},
      {TithiName, 30, "अमावास्या", "Amāvāsyā"},  {NakshatraName, 1, "अश्विनी", "Aśvinī"},
      {NakshatraName, 27, "रेवती", "Revatī"},    {YogaName, 1, "विष्कंभ", "Viṣkambha"},
      {YogaName, 27, "वैधृती", "Vaidhṛti"},      {RashiName, 1, "मेष", "Meṣa"},
      {RashiName, 12, "मीन", "Mīna"},           {MonthName, 1, "चैत्र", "Caitra"},
      {MonthName, 12, "फाल्गुन", "Phālguna"},    {VaraName, 0, "रविवार", "Ravivāra"},
      {VaraName, 6, "शनिवार", "Śanivāra"},       {SamvatsaraName, 1, "प्रभव", "Prabhava"},
      {SamvatsaraName, 60, "क्षय", "Kṣaya"},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(c.name(c.index, Language::Marathi), c.devanagari) << c.latin;
    EXPECT_EQ(c.name(c.index, Language::English), c.latin) << c.latin;
  }
}

// The 60 half-tithis of a lunar month: Kimstughna opens it, the seven movable karanas run eight
// times from Bava to Vishti, and Shakuni, Chatushpada and Naga close it.
TEST(NamesTest, KaranasOfALunarMonth) {
  constexpr const char* kMovable[] = {"Bava", "Bālava", "Kaulava", "Taitila", "Garaja", "Vaṇija", "Viṣṭi"};
  EXPECT_EQ(KaranaName(1, Language::English), "Kiṃstughna");
  for (int karana = 2; karana <= 57; ++karana) EXPECT_EQ(KaranaName(karana, Language::English), kMovable[(karana - 2) % 7]) << karana;
  EXPECT_EQ(KaranaName(58, Language::English), "Śakuni");
  EXPECT_EQ(KaranaName(59, Language::English), "Catuṣpāda");
  EXPECT_EQ(KaranaName(60, Language::English), "Nāga");
  EXPECT_EQ(KaranaName(8, Language::Marathi), "विष्टी");
  EXPECT_EQ(KaranaName(1, Language::Marathi), "किंस्तुघ्न");
}

// The years of the almanac turn at Chaitra shukla pratipada: Gudi Padwa 2024 fell on 9 April,
// beginning Shaka 1946, Vikram Samvat 2081, the Krodhi samvatsara; 2023 had been Shobhakrit and
// 2026 is Parabhava (the Marathi almanacs' and newspapers' greetings of those years).
TEST(NamesTest, SamvatsaraAndYearsTurnAtGudiPadwa) {
  struct Case {
    int year, month, day;
    int shaka, vikram;
    const char* samvatsara;
  };
  for (const Case& c : {Case{2024, 4, 8, 1945, 2080, "Śobhakṛt"}, Case{2024, 4, 9, 1946, 2081, "Krodhī"},
                        Case{2024, 12, 31, 1946, 2081, "Krodhī"}, Case{2025, 1, 1, 1946, 2081, "Krodhī"},
                        Case{2026, 9, 14, 1948, 2083, "Parābhava"}}) {
    const AlmanacDay day = DayAlmanac({c.year, c.month, c.day}, fixtures::kPune, 5.5, false);
    EXPECT_EQ(day.shaka, c.shaka) << c.month << "/" << c.day;
    EXPECT_EQ(day.vikram, c.vikram) << c.month << "/" << c.day;
    EXPECT_EQ(SamvatsaraName(day.samvatsara, Language::English), c.samvatsara) << c.month << "/" << c.day;
  }
}

// Gujarat counts the Vikram year from Kartika shukla pratipada: Vikram Samvat 2082 began there on
// Bestu Varas, 22 October 2025 (the Gujarati New Year of that year's Gujarat government holiday list),
// while North India's Chaitradi 2082 had begun at Chaitra shukla pratipada, 30 March 2025, and its 2083
// begins on 19 March 2026.
TEST(NamesTest, KartikadiVikramYearTurnsAtKartikaShuklaPratipada) {
  struct Case {
    int year, month, day;
    int vikram, kartikadi;
  };
  for (const Case& c : {Case{2025, 10, 21, 2082, 2081}, Case{2025, 10, 23, 2082, 2082}, Case{2026, 1, 15, 2082, 2082},
                        Case{2026, 3, 20, 2083, 2082}, Case{2026, 9, 14, 2083, 2082}}) {
    const AlmanacDay day = DayAlmanac({c.year, c.month, c.day}, fixtures::kPune, 5.5, false);
    EXPECT_EQ(day.vikram, c.vikram) << c.month << "/" << c.day;
    EXPECT_EQ(day.vikramKartikadi, c.kartikadi) << c.month << "/" << c.day;
  }
}

TEST(NamesTest, PlainAsciiForKeysAndFileNames) {
  struct Case {
    const char* latin;
    const char* plain;
  };
  for (const Case& c : {Case{"Śukla", "Shukla"}, Case{"Kṛṣṇa", "Krishna"}, Case{"Caturthī", "Chaturthi"},
                        Case{"Kiṃstughna", "Kimstughna"}, Case{"Āśleṣā", "Ashlesha"}, Case{"Maṅgalavāra", "Mangalavara"},
                        Case{"Pūrvāṣāḍhā", "Purvashadha"}, Case{"Chāyā", "Chhaya"}, Case{"Brāhma muhūrta", "Brahma muhurta"}}) {
    EXPECT_EQ(AsciiName(c.latin), c.plain);
  }
  // Every name of every table has an ASCII form.
  for (int i = 1; i <= 60; ++i) {
    EXPECT_TRUE(IsAscii(AsciiName(KaranaName(i, Language::English)))) << i;
    EXPECT_TRUE(IsAscii(AsciiName(SamvatsaraName(i, Language::English)))) << i;
  }
  for (int i = 1; i <= 30; ++i) EXPECT_TRUE(IsAscii(AsciiName(TithiName(i, Language::English)))) << i;
  for (int i = 1; i <= 27; ++i) {
    EXPECT_TRUE(IsAscii(AsciiName(NakshatraName(i, Language::English)))) << i;
    EXPECT_TRUE(IsAscii(AsciiName(YogaName(i, Language::English)))) << i;
  }
}

}  // namespace
}  // namespace vedoria

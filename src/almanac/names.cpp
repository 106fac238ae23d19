// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/names.h"

#include <array>
#include <cstddef>
#include <span>
#include <utility>

namespace vedoria {
namespace {

// A name in both scripts: Devanagari in Marathi spelling, then IAST.
struct Name {
  std::string_view devanagari;
  std::string_view latin;
};

template <std::size_t N>
constexpr bool EveryNameFilled(const std::array<Name, N>& table) {
  for (const Name& name : table) {
    if (name.devanagari.empty() || name.latin.empty()) return false;
  }
  return true;
}

// The fourteen names shared by both halves of the month, then purnima and amavasya.
constexpr std::array<Name, 16> kTithi = {{
    {"प्रतिपदा", "Pratipadā"}, {"द्वितीया", "Dvitīyā"}, {"तृतीया", "Tṛtīyā"},
    {"चतुर्थी", "Caturthī"}, {"पंचमी", "Pañcamī"}, {"षष्ठी", "Ṣaṣṭhī"},
    {"सप्तमी", "Saptamī"}, {"अष्टमी", "Aṣṭamī"}, {"नवमी", "Navamī"},
    {"दशमी", "Daśamī"}, {"एकादशी", "Ekādaśī"}, {"द्वादशी", "Dvādaśī"},
    {"त्रयोदशी", "Trayodaśī"}, {"चतुर्दशी", "Caturdaśī"}, {"पौर्णिमा", "Pūrṇimā"},
    {"अमावास्या", "Amāvāsyā"},
}};

constexpr std::array<Name, 2> kPaksha = {{{"शुक्ल", "Śukla"}, {"कृष्ण", "Kṛṣṇa"}}};

// The seven movable karanas, then the four fixed ones: Shakuni, Chatushpada and Naga end the
// month, Kimstughna opens it.
constexpr std::array<Name, 11> kKarana = {{
    {"बव", "Bava"}, {"बालव", "Bālava"}, {"कौलव", "Kaulava"}, {"तैतिल", "Taitila"},
    {"गरज", "Garaja"}, {"वणिज", "Vaṇija"}, {"विष्टी", "Viṣṭi"}, {"शकुनी", "Śakuni"},
    {"चतुष्पाद", "Catuṣpāda"}, {"नाग", "Nāga"}, {"किंस्तुघ्न", "Kiṃstughna"},
}};

constexpr std::array<Name, 27> kNakshatra = {{
    {"अश्विनी", "Aśvinī"}, {"भरणी", "Bharaṇī"}, {"कृत्तिका", "Kṛttikā"},
    {"रोहिणी", "Rohiṇī"}, {"मृग", "Mṛgaśīrṣa"}, {"आर्द्रा", "Ārdrā"},
    {"पुनर्वसू", "Punarvasu"}, {"पुष्य", "Puṣya"}, {"आश्लेषा", "Āśleṣā"},
    {"मघा", "Maghā"}, {"पूर्वा", "Pūrvaphalgunī"}, {"उत्तरा", "Uttaraphalgunī"},
    {"हस्त", "Hasta"}, {"चित्रा", "Citrā"}, {"स्वाती", "Svātī"},
    {"विशाखा", "Viśākhā"}, {"अनुराधा", "Anurādhā"}, {"ज्येष्ठा", "Jyeṣṭhā"},
    {"मूळ", "Mūla"}, {"पूर्वाषाढा", "Pūrvāṣāḍhā"}, {"उत्तराषाढा", "Uttarāṣāḍhā"},
    {"श्रवण", "Śravaṇa"}, {"धनिष्ठा", "Dhaniṣṭhā"}, {"शततारका", "Śatabhiṣā"},
    {"पूर्वा भाद्रपदा", "Pūrvabhādrapadā"}, {"उत्तरा भाद्रपदा", "Uttarabhādrapadā"}, {"रेवती", "Revatī"},
}};

constexpr std::array<Name, 27> kYoga = {{
    {"विष्कंभ", "Viṣkambha"}, {"प्रीती", "Prīti"}, {"आयुष्मान", "Āyuṣmān"},
    {"सौभाग्य", "Saubhāgya"}, {"शोभन", "Śobhana"}, {"अतिगंड", "Atigaṇḍa"},
    {"सुकर्मा", "Sukarmā"}, {"धृती", "Dhṛti"}, {"शूल", "Śūla"},
    {"गंड", "Gaṇḍa"}, {"वृद्धी", "Vṛddhi"}, {"ध्रुव", "Dhruva"},
    {"व्याघात", "Vyāghāta"}, {"हर्षण", "Harṣaṇa"}, {"वज्र", "Vajra"},
    {"सिद्धी", "Siddhi"}, {"व्यतीपात", "Vyatīpāta"}, {"वरीयान", "Varīyān"},
    {"परिघ", "Parigha"}, {"शिव", "Śiva"}, {"सिद्ध", "Siddha"},
    {"साध्य", "Sādhya"}, {"शुभ", "Śubha"}, {"शुक्ल", "Śukla"},
    {"ब्रह्म", "Brahma"}, {"ऐंद्र", "Aindra"}, {"वैधृती", "Vaidhṛti"},
}};

constexpr std::array<Name, 12> kRashi = {{
    {"मेष", "Meṣa"}, {"वृषभ", "Vṛṣabha"}, {"मिथुन", "Mithuna"}, {"कर्क", "Karka"},
    {"सिंह", "Siṃha"}, {"कन्या", "Kanyā"}, {"तूळ", "Tulā"}, {"वृश्चिक", "Vṛścika"},
    {"धनू", "Dhanu"}, {"मकर", "Makara"}, {"कुंभ", "Kumbha"}, {"मीन", "Mīna"},
}};

constexpr std::array<Name, 12> kMonth = {{
    {"चैत्र", "Caitra"}, {"वैशाख", "Vaiśākha"}, {"ज्येष्ठ", "Jyeṣṭha"}, {"आषाढ", "Āṣāḍha"},
    {"श्रावण", "Śrāvaṇa"}, {"भाद्रपद", "Bhādrapada"}, {"आश्विन", "Āśvina"}, {"कार्तिक", "Kārtika"},
    {"मार्गशीर्ष", "Mārgaśīrṣa"}, {"पौष", "Pauṣa"}, {"माघ", "Māgha"}, {"फाल्गुन", "Phālguna"},
}};

constexpr std::array<Name, 7> kVara = {{
    {"रविवार", "Ravivāra"}, {"सोमवार", "Somavāra"}, {"मंगळवार", "Maṅgalavāra"},
    {"बुधवार", "Budhavāra"}, {"गुरुवार", "Guruvāra"}, {"शुक्रवार", "Śukravāra"},
    {"शनिवार", "Śanivāra"},
}};

// The sixty years from Prabhava; Shaka 1945 (2023-24) was Shobhakrit, the 37th.
constexpr std::array<Name, 60> kSamvatsara = {{
    {"प्रभव", "Prabhava"}, {"विभव", "Vibhava"}, {"शुक्ल", "Śukla"},
    {"प्रमोद", "Pramoda"}, {"प्रजापती", "Prajāpati"}, {"अंगिरा", "Aṅgirā"},
    {"श्रीमुख", "Śrīmukha"}, {"भाव", "Bhāva"}, {"युवा", "Yuvā"},
    {"धाता", "Dhātā"}, {"ईश्वर", "Īśvara"}, {"बहुधान्य", "Bahudhānya"},
    {"प्रमाथी", "Pramāthī"}, {"विक्रम", "Vikrama"}, {"वृष", "Vṛṣa"},
    {"चित्रभानू", "Citrabhānu"}, {"सुभानू", "Subhānu"}, {"तारण", "Tāraṇa"},
    {"पार्थिव", "Pārthiva"}, {"व्यय", "Vyaya"}, {"सर्वजित", "Sarvajit"},
    {"सर्वधारी", "Sarvadhārī"}, {"विरोधी", "Virodhī"}, {"विकृती", "Vikṛti"},
    {"खर", "Khara"}, {"नंदन", "Nandana"}, {"विजय", "Vijaya"},
    {"जय", "Jaya"}, {"मन्मथ", "Manmatha"}, {"दुर्मुख", "Durmukha"},
    {"हेमलंबी", "Hemalambī"}, {"विलंबी", "Vilambī"}, {"विकारी", "Vikārī"},
    {"शार्वरी", "Śārvarī"}, {"प्लव", "Plava"}, {"शुभकृत", "Śubhakṛt"},
    {"शोभकृत", "Śobhakṛt"}, {"क्रोधी", "Krodhī"}, {"विश्वावसू", "Viśvāvasu"},
    {"पराभव", "Parābhava"}, {"प्लवंग", "Plavaṅga"}, {"कीलक", "Kīlaka"},
    {"सौम्य", "Saumya"}, {"साधारण", "Sādhāraṇa"}, {"विरोधकृत", "Virodhakṛt"},
    {"परिधावी", "Paridhāvī"}, {"प्रमादी", "Pramādī"}, {"आनंद", "Ānanda"},
    {"राक्षस", "Rākṣasa"}, {"नल", "Nala"}, {"पिंगल", "Piṅgala"},
    {"कालयुक्त", "Kālayukta"}, {"सिद्धार्थी", "Siddhārthī"}, {"रौद्र", "Raudra"},
    {"दुर्मती", "Durmati"}, {"दुंदुभी", "Dundubhi"}, {"रुधिरोद्गारी", "Rudhirodgārī"},
    {"रक्ताक्षी", "Raktākṣī"}, {"क्रोधन", "Krodhana"}, {"क्षय", "Kṣaya"},
}};

// In the order of enum class Period.
constexpr std::array<Name, 13> kPeriod = {{
    {"राहुकाल", "Rāhukāla"}, {"यमगंड", "Yamagaṇḍa"}, {"गुलिक काल", "Gulikakāla"},
    {"अभिजित", "Abhijit"}, {"ब्राह्म मुहूर्त", "Brāhma muhūrta"}, {"दुर्मुहूर्त", "Durmuhūrta"},
    {"प्रातः", "Prātaḥ"}, {"संगव", "Saṅgava"}, {"मध्याह्न", "Madhyāhna"},
    {"अपराह्ण", "Aparāhṇa"}, {"सायाह्न", "Sāyāhna"}, {"प्रदोष", "Pradoṣa"},
    {"निशीथ", "Niśītha"},
}};

// In the order of enum class Word; the Latin column is English, the language of that reader.
constexpr std::array<Name, 32> kWord = {{
    {"सूर्योदय", "Sunrise"}, {"सूर्यास्त", "Sunset"}, {"पुढील सूर्योदय", "Next sunrise"},
    {"चंद्रोदय", "Moonrise"}, {"चंद्रास्त", "Moonset"}, {"नाही", "none"},
    {"पर्यंत", "until"}, {"नंतर", "then"}, {"तिथी", "Tithi"}, {"करण", "Karana"},
    {"नक्षत्र", "Nakshatra"}, {"चरण", "pada"}, {"योग", "Yoga"},
    {"सूर्य रास", "Sun rashi"}, {"चंद्र रास", "Moon rashi"}, {"संक्रांत", "Sankranti"},
    {"अमांत", "amanta"}, {"पौर्णिमांत", "purnimanta"}, {"महिना", "Month"},
    {"अधिक", "adhik"}, {"निज", "nija"}, {"क्षय", "kshaya"},
    {"शके", "Shaka"}, {"विक्रम संवत", "Vikram"}, {"संवत्सर", "Samvatsara"},
    {"मुहूर्त", "Muhurtas"}, {"ग्रहण", "Eclipse"}, {"सण", "Festivals"},
    {"सूर्य मध्यरात्रीही दिसतो (मध्यरात्रीचा सूर्य)", "the sun is up at midnight (midnight sun)"},
    {"सूर्य उगवत नाही (ध्रुवीय रात्र)", "the sun does not rise (polar night)"},
    {"गणना", "Ephemeris"}, {"पारणे", "Parana"},
}};

// In the order of enum class EclipseKind.
constexpr std::array<Name, 7> kEclipse = {{
    {"खग्रास सूर्यग्रहण", "Total solar eclipse"}, {"कंकणाकृती सूर्यग्रहण", "Annular solar eclipse"},
    {"संकरित सूर्यग्रहण", "Hybrid solar eclipse"}, {"खंडग्रास सूर्यग्रहण", "Partial solar eclipse"},
    {"खग्रास चंद्रग्रहण", "Total lunar eclipse"}, {"खंडग्रास चंद्रग्रहण", "Partial lunar eclipse"},
    {"छायाकल्प चंद्रग्रहण", "Penumbral lunar eclipse"},
}};

// A name in Marathi, Hindi and English.
struct Names {
  std::string_view mr, hi, en;
};

template <std::size_t N>
constexpr bool EveryNameFilled(const std::array<Names, N>& table) {
  for (const Names& name : table) {
    if (name.mr.empty() || name.hi.empty() || name.en.empty()) return false;
  }
  return true;
}

// In the order of enum class Muhurta. Marathi almanacs call godhuli "गोरज मुहूर्त".
constexpr std::array<Names, 15> kMuhurta = {{
    {"विजय मुहूर्त", "विजय मुहूर्त", "Vijay muhurta"}, {"गोरज मुहूर्त", "गोधूलि मुहूर्त", "Godhuli muhurta"},
    {"प्रातः संध्या", "प्रातः संध्या", "Pratah sandhya"}, {"सायं संध्या", "सायं संध्या", "Sayam sandhya"},
    {"चौघडिया", "चौघड़िया", "Choghadiya"}, {"होरा", "होरा", "Hora"},
    {"भद्रा", "भद्रा", "Bhadra"}, {"भद्रा मुख", "भद्रा मुख", "Bhadra mukha"},
    {"भद्रा पुच्छ", "भद्रा पूंछ", "Bhadra puchha"}, {"अमृत काल", "अमृत काल", "Amrit kalam"},
    {"वर्ज्य", "वर्ज्य", "Varjyam"}, {"पंचक", "पंचक", "Panchaka"},
    {"गंडमूळ", "गंड मूल", "Gand mool"}, {"ताराबल", "ताराबल", "Tarabala"},
    {"चंद्रबल", "चंद्रबल", "Chandrabala"},
}};

// In the order of enum class Choghadiya.
constexpr std::array<Names, 7> kChoghadiya = {{
    {"उद्वेग", "उद्वेग", "Udveg"}, {"चर", "चर", "Char"}, {"लाभ", "लाभ", "Labh"}, {"अमृत", "अमृत", "Amrit"},
    {"काळ", "काल", "Kaal"}, {"शुभ", "शुभ", "Shubh"}, {"रोग", "रोग", "Rog"},
}};

// In the order of enum class Planet.
constexpr std::array<Names, 7> kPlanet = {{
    {"रवी", "सूर्य", "Sun"}, {"शुक्र", "शुक्र", "Venus"}, {"बुध", "बुध", "Mercury"}, {"चंद्र", "चंद्र", "Moon"},
    {"शनी", "शनि", "Saturn"}, {"गुरू", "गुरु", "Jupiter"}, {"मंगळ", "मंगल", "Mars"},
}};

constexpr std::array<Names, 3> kQuality = {{{"शुभ", "शुभ", "good"}, {"मध्यम", "मध्यम", "neutral"}, {"अशुभ", "अशुभ", "bad"}}};

// In the order of enum class BhadraResidence.
constexpr std::array<Names, 3> kResidence = {{
    {"पृथ्वी", "पृथ्वी", "on earth"}, {"स्वर्ग", "स्वर्ग", "in heaven"}, {"पाताळ", "पाताल", "in the netherworld"},
}};

constexpr std::array<Names, 9> kTara = {{
    {"जन्म", "जन्म", "Janma"}, {"संपत्", "सम्पत्", "Sampat"}, {"विपत्", "विपत्", "Vipat"},
    {"क्षेम", "क्षेम", "Kshema"}, {"प्रत्यरी", "प्रत्यरि", "Pratyari"}, {"साधक", "साधक", "Sadhaka"},
    {"वध", "वध", "Vadha"}, {"मित्र", "मित्र", "Mitra"}, {"परम मित्र", "परम मित्र", "Parama mitra"},
}};

static_assert(EveryNameFilled(kMuhurta) && EveryNameFilled(kChoghadiya) && EveryNameFilled(kPlanet));
static_assert(EveryNameFilled(kQuality) && EveryNameFilled(kResidence) && EveryNameFilled(kTara));
static_assert(kMuhurta.size() == static_cast<std::size_t>(Muhurta::Chandrabala) + 1);

// The name at `position` (0-based) in the language, "" outside the table.
std::string_view NameAt(std::span<const Names> table, int position, Language language) {
  if (position < 0 || static_cast<std::size_t>(position) >= table.size()) return {};
  const Names& name = table[static_cast<std::size_t>(position)];
  switch (language) {
    case Language::Marathi: return name.mr;
    case Language::Hindi: return name.hi;
    case Language::English: return name.en;
  }
  return {};
}

static_assert(EveryNameFilled(kTithi) && EveryNameFilled(kPaksha) && EveryNameFilled(kKarana));
static_assert(EveryNameFilled(kNakshatra) && EveryNameFilled(kYoga) && EveryNameFilled(kRashi));
static_assert(EveryNameFilled(kMonth) && EveryNameFilled(kVara) && EveryNameFilled(kSamvatsara));
static_assert(EveryNameFilled(kPeriod) && EveryNameFilled(kWord) && EveryNameFilled(kEclipse));
static_assert(kPeriod.size() == static_cast<std::size_t>(Period::Nishita) + 1);
static_assert(kWord.size() == static_cast<std::size_t>(Word::Parana) + 1);
static_assert(kEclipse.size() == static_cast<std::size_t>(EclipseKind::LunarPenumbral) + 1);

// The name at `position` (0-based) in the script, "" outside the table.
template <std::size_t N>
std::string_view NameAt(const std::array<Name, N>& table, int position, Script script) {
  if (position < 0 || static_cast<std::size_t>(position) >= N) return {};
  const Name& name = table[static_cast<std::size_t>(position)];
  return script == Script::Devanagari ? name.devanagari : name.latin;
}

// The IAST letters beyond ASCII and their plain forms, in UTF-8.
constexpr std::array<std::pair<std::string_view, std::string_view>, 28> kPlainLetters = {{
    {"ā", "a"}, {"ī", "i"}, {"ū", "u"}, {"ṛ", "ri"}, {"ṝ", "ri"}, {"ḷ", "l"}, {"ṃ", "m"}, {"ḥ", "h"},
    {"ṅ", "n"}, {"ñ", "n"}, {"ṭ", "t"}, {"ḍ", "d"}, {"ṇ", "n"}, {"ś", "sh"}, {"ṣ", "sh"},
    {"Ā", "A"}, {"Ī", "I"}, {"Ū", "U"}, {"Ṛ", "Ri"}, {"Ḷ", "L"}, {"Ṅ", "N"}, {"Ñ", "N"}, {"Ṭ", "T"},
    {"Ḍ", "D"}, {"Ṇ", "N"}, {"Ś", "Sh"}, {"Ṣ", "Sh"}, {"ṁ", "m"},
}};

}  // namespace

std::string_view TithiName(int tithi, Script script) {
  if (tithi < 1 || tithi > 30) return {};
  if (tithi == 30) return NameAt(kTithi, 15, script);
  return NameAt(kTithi, tithi == 15 ? 14 : (tithi - 1) % 15, script);
}

std::string_view PakshaName(int paksha, Script script) { return NameAt(kPaksha, paksha, script); }

std::string_view KaranaName(int karana, Script script) {
  if (karana < 1 || karana > 60) return {};
  if (karana == 1) return NameAt(kKarana, 10, script);           // Kimstughna: the first half-tithi
  if (karana >= 58) return NameAt(kKarana, karana - 51, script);  // 58..60: Shakuni, Chatushpada, Naga
  return NameAt(kKarana, (karana - 2) % 7, script);              // 2..57: Bava .. Vishti, eight times
}

std::string_view NakshatraName(int nakshatra, Script script) { return NameAt(kNakshatra, nakshatra - 1, script); }
std::string_view YogaName(int yoga, Script script) { return NameAt(kYoga, yoga - 1, script); }
std::string_view RashiName(int rashi, Script script) { return NameAt(kRashi, rashi - 1, script); }
std::string_view MonthName(int month, Script script) { return NameAt(kMonth, month - 1, script); }
namespace {
constexpr std::array<std::string_view, 5> kFestivalCategoryKeys = {"festival", "vrata", "jayanti", "sankranti", "monthly"};
static_assert(kFestivalCategoryKeys.size() == static_cast<std::size_t>(FestivalCategory::Monthly) + 1);
}  // namespace

std::string_view FestivalCategoryKey(FestivalCategory category) {
  return kFestivalCategoryKeys[static_cast<std::size_t>(category)];
}

std::optional<FestivalCategory> FestivalCategoryOfKey(std::string_view key) {
  for (std::size_t i = 0; i < kFestivalCategoryKeys.size(); ++i) {
    if (kFestivalCategoryKeys[i] == key) return static_cast<FestivalCategory>(i);
  }
  return std::nullopt;
}

std::string_view VaraName(int vara, Script script) { return NameAt(kVara, vara, script); }
std::string_view SamvatsaraName(int samvatsara, Script script) { return NameAt(kSamvatsara, samvatsara - 1, script); }
std::string_view PeriodName(Period period, Script script) { return NameAt(kPeriod, static_cast<int>(period), script); }
std::string_view WordText(Word word, Script script) { return NameAt(kWord, static_cast<int>(word), script); }
std::string_view EclipseKindName(EclipseKind kind, Script script) {
  return NameAt(kEclipse, static_cast<int>(kind), script);
}

Language LanguageOf(Script script) { return script == Script::Devanagari ? Language::Marathi : Language::English; }

std::string_view MuhurtaName(Muhurta muhurta, Language language) {
  return NameAt(kMuhurta, static_cast<int>(muhurta), language);
}
std::string_view ChoghadiyaName(Choghadiya choghadiya, Language language) {
  return NameAt(kChoghadiya, static_cast<int>(choghadiya), language);
}
std::string_view PlanetName(Planet planet, Language language) { return NameAt(kPlanet, static_cast<int>(planet), language); }
std::string_view QualityName(Quality quality, Language language) {
  return NameAt(kQuality, static_cast<int>(quality), language);
}
std::string_view BhadraResidenceName(BhadraResidence residence, Language language) {
  return NameAt(kResidence, static_cast<int>(residence), language);
}
std::string_view TaraName(int tara, Language language) { return NameAt(kTara, tara - 1, language); }

std::string AsciiName(std::string_view latin) {
  std::string plain;
  std::size_t at = 0;
  while (at < latin.size()) {
    const std::string_view rest = latin.substr(at);
    bool replaced = false;
    for (const auto& [letter, form] : kPlainLetters) {
      if (rest.starts_with(letter)) {
        plain += form;
        at += letter.size();
        replaced = true;
        break;
      }
    }
    if (replaced) continue;
    // IAST c is the English ch, and its aspirate ch the English chh.
    if (rest.front() == 'c' || rest.front() == 'C') {
      plain += rest.front() == 'c' ? "ch" : "Ch";
      if (rest.size() > 1 && rest[1] == 'h') {
        plain += 'h';
        ++at;
      }
      ++at;
      continue;
    }
    plain += rest.front();
    ++at;
  }
  return plain;
}

}  // namespace vedoria

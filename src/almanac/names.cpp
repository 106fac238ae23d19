// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/names.h"

#include <array>
#include <cstddef>
#include <span>
#include <utility>

#include "calendar/text.h"

namespace vedoria {
namespace {

// A name in the three languages: Marathi and Hindi in Devanagari, then English (IAST for the
// almanac's own names). The Hindi spellings are those of the Hindi almanacs of the north (तिथि,
// पूर्णिमा, अमावस्या, मूल, तुला, धनु, आषाढ़, मंगलवार) where the Marathi ones differ (तिथी, पौर्णिमा,
// अमावास्या, मूळ, तूळ, धनू, आषाढ, मंगळवार).
struct Name {
  std::string_view marathi;
  std::string_view hindi;
  std::string_view english;
};

template <std::size_t N>
constexpr bool EveryNameFilled(const std::array<Name, N>& table) {
  for (const Name& name : table) {
    if (name.marathi.empty() || name.hindi.empty() || name.english.empty()) return false;
  }
  return true;
}

// The fourteen names shared by both halves of the month, then purnima and amavasya.
constexpr std::array<Name, 16> kTithi = {{
    {"प्रतिपदा", "प्रतिपदा", "Pratipadā"}, {"द्वितीया", "द्वितीया", "Dvitīyā"},
    {"तृतीया", "तृतीया", "Tṛtīyā"}, {"चतुर्थी", "चतुर्थी", "Caturthī"},
    {"पंचमी", "पंचमी", "Pañcamī"}, {"षष्ठी", "षष्ठी", "Ṣaṣṭhī"},
    {"सप्तमी", "सप्तमी", "Saptamī"}, {"अष्टमी", "अष्टमी", "Aṣṭamī"},
    {"नवमी", "नवमी", "Navamī"}, {"दशमी", "दशमी", "Daśamī"},
    {"एकादशी", "एकादशी", "Ekādaśī"}, {"द्वादशी", "द्वादशी", "Dvādaśī"},
    {"त्रयोदशी", "त्रयोदशी", "Trayodaśī"}, {"चतुर्दशी", "चतुर्दशी", "Caturdaśī"},
    {"पौर्णिमा", "पूर्णिमा", "Pūrṇimā"}, {"अमावास्या", "अमावस्या", "Amāvāsyā"},
}};

constexpr std::array<Name, 2> kPaksha = {{{"शुक्ल", "शुक्ल", "Śukla"}, {"कृष्ण", "कृष्ण", "Kṛṣṇa"}}};

// The seven movable karanas, then the four fixed ones: Shakuni, Chatushpada and Naga end the
// month, Kimstughna opens it.
constexpr std::array<Name, 11> kKarana = {{
    {"बव", "बव", "Bava"}, {"बालव", "बालव", "Bālava"}, {"कौलव", "कौलव", "Kaulava"},
    {"तैतिल", "तैतिल", "Taitila"}, {"गरज", "गर", "Garaja"}, {"वणिज", "वणिज", "Vaṇija"},
    {"विष्टी", "विष्टि", "Viṣṭi"}, {"शकुनी", "शकुनि", "Śakuni"}, {"चतुष्पाद", "चतुष्पद", "Catuṣpāda"},
    {"नाग", "नाग", "Nāga"}, {"किंस्तुघ्न", "किंस्तुघ्न", "Kiṃstughna"},
}};

constexpr std::array<Name, 27> kNakshatra = {{
    {"अश्विनी", "अश्विनी", "Aśvinī"}, {"भरणी", "भरणी", "Bharaṇī"},
    {"कृत्तिका", "कृत्तिका", "Kṛttikā"}, {"रोहिणी", "रोहिणी", "Rohiṇī"},
    {"मृग", "मृगशिरा", "Mṛgaśīrṣa"}, {"आर्द्रा", "आर्द्रा", "Ārdrā"},
    {"पुनर्वसू", "पुनर्वसु", "Punarvasu"}, {"पुष्य", "पुष्य", "Puṣya"},
    {"आश्लेषा", "आश्लेषा", "Āśleṣā"}, {"मघा", "मघा", "Maghā"},
    {"पूर्वा", "पूर्वा फाल्गुनी", "Pūrvaphalgunī"}, {"उत्तरा", "उत्तरा फाल्गुनी", "Uttaraphalgunī"},
    {"हस्त", "हस्त", "Hasta"}, {"चित्रा", "चित्रा", "Citrā"},
    {"स्वाती", "स्वाति", "Svātī"}, {"विशाखा", "विशाखा", "Viśākhā"},
    {"अनुराधा", "अनुराधा", "Anurādhā"}, {"ज्येष्ठा", "ज्येष्ठा", "Jyeṣṭhā"},
    {"मूळ", "मूल", "Mūla"}, {"पूर्वाषाढा", "पूर्वाषाढ़ा", "Pūrvāṣāḍhā"},
    {"उत्तराषाढा", "उत्तराषाढ़ा", "Uttarāṣāḍhā"}, {"श्रवण", "श्रवण", "Śravaṇa"},
    {"धनिष्ठा", "धनिष्ठा", "Dhaniṣṭhā"}, {"शततारका", "शतभिषा", "Śatabhiṣā"},
    {"पूर्वा भाद्रपदा", "पूर्वा भाद्रपद", "Pūrvabhādrapadā"}, {"उत्तरा भाद्रपदा", "उत्तरा भाद्रपद", "Uttarabhādrapadā"},
    {"रेवती", "रेवती", "Revatī"},
}};

constexpr std::array<Name, 27> kYoga = {{
    {"विष्कंभ", "विष्कुंभ", "Viṣkambha"}, {"प्रीती", "प्रीति", "Prīti"}, {"आयुष्मान", "आयुष्मान", "Āyuṣmān"},
    {"सौभाग्य", "सौभाग्य", "Saubhāgya"}, {"शोभन", "शोभन", "Śobhana"}, {"अतिगंड", "अतिगंड", "Atigaṇḍa"},
    {"सुकर्मा", "सुकर्मा", "Sukarmā"}, {"धृती", "धृति", "Dhṛti"}, {"शूल", "शूल", "Śūla"},
    {"गंड", "गंड", "Gaṇḍa"}, {"वृद्धी", "वृद्धि", "Vṛddhi"}, {"ध्रुव", "ध्रुव", "Dhruva"},
    {"व्याघात", "व्याघात", "Vyāghāta"}, {"हर्षण", "हर्षण", "Harṣaṇa"}, {"वज्र", "वज्र", "Vajra"},
    {"सिद्धी", "सिद्धि", "Siddhi"}, {"व्यतीपात", "व्यतीपात", "Vyatīpāta"}, {"वरीयान", "वरीयान", "Varīyān"},
    {"परिघ", "परिघ", "Parigha"}, {"शिव", "शिव", "Śiva"}, {"सिद्ध", "सिद्ध", "Siddha"},
    {"साध्य", "साध्य", "Sādhya"}, {"शुभ", "शुभ", "Śubha"}, {"शुक्ल", "शुक्ल", "Śukla"},
    {"ब्रह्म", "ब्रह्म", "Brahma"}, {"ऐंद्र", "इंद्र", "Aindra"}, {"वैधृती", "वैधृति", "Vaidhṛti"},
}};

constexpr std::array<Name, 12> kRashi = {{
    {"मेष", "मेष", "Meṣa"}, {"वृषभ", "वृषभ", "Vṛṣabha"}, {"मिथुन", "मिथुन", "Mithuna"},
    {"कर्क", "कर्क", "Karka"}, {"सिंह", "सिंह", "Siṃha"}, {"कन्या", "कन्या", "Kanyā"},
    {"तूळ", "तुला", "Tulā"}, {"वृश्चिक", "वृश्चिक", "Vṛścika"}, {"धनू", "धनु", "Dhanu"},
    {"मकर", "मकर", "Makara"}, {"कुंभ", "कुंभ", "Kumbha"}, {"मीन", "मीन", "Mīna"},
}};

constexpr std::array<Name, 12> kMonth = {{
    {"चैत्र", "चैत्र", "Caitra"}, {"वैशाख", "वैशाख", "Vaiśākha"}, {"ज्येष्ठ", "ज्येष्ठ", "Jyeṣṭha"},
    {"आषाढ", "आषाढ़", "Āṣāḍha"}, {"श्रावण", "श्रावण", "Śrāvaṇa"}, {"भाद्रपद", "भाद्रपद", "Bhādrapada"},
    {"आश्विन", "आश्विन", "Āśvina"}, {"कार्तिक", "कार्तिक", "Kārtika"}, {"मार्गशीर्ष", "मार्गशीर्ष", "Mārgaśīrṣa"},
    {"पौष", "पौष", "Pauṣa"}, {"माघ", "माघ", "Māgha"}, {"फाल्गुन", "फाल्गुन", "Phālguna"},
}};

constexpr std::array<Name, 7> kVara = {{
    {"रविवार", "रविवार", "Ravivāra"}, {"सोमवार", "सोमवार", "Somavāra"},
    {"मंगळवार", "मंगलवार", "Maṅgalavāra"}, {"बुधवार", "बुधवार", "Budhavāra"},
    {"गुरुवार", "गुरुवार", "Guruvāra"}, {"शुक्रवार", "शुक्रवार", "Śukravāra"},
    {"शनिवार", "शनिवार", "Śanivāra"},
}};

// The sixty years from Prabhava; Shaka 1945 (2023-24) was Shobhakrit, the 37th.
constexpr std::array<Name, 60> kSamvatsara = {{
    {"प्रभव", "प्रभव", "Prabhava"}, {"विभव", "विभव", "Vibhava"}, {"शुक्ल", "शुक्ल", "Śukla"},
    {"प्रमोद", "प्रमोद", "Pramoda"}, {"प्रजापती", "प्रजापति", "Prajāpati"}, {"अंगिरा", "अंगिरा", "Aṅgirā"},
    {"श्रीमुख", "श्रीमुख", "Śrīmukha"}, {"भाव", "भाव", "Bhāva"}, {"युवा", "युवा", "Yuvā"},
    {"धाता", "धाता", "Dhātā"}, {"ईश्वर", "ईश्वर", "Īśvara"}, {"बहुधान्य", "बहुधान्य", "Bahudhānya"},
    {"प्रमाथी", "प्रमाथी", "Pramāthī"}, {"विक्रम", "विक्रम", "Vikrama"}, {"वृष", "वृष", "Vṛṣa"},
    {"चित्रभानू", "चित्रभानु", "Citrabhānu"}, {"सुभानू", "सुभानु", "Subhānu"}, {"तारण", "तारण", "Tāraṇa"},
    {"पार्थिव", "पार्थिव", "Pārthiva"}, {"व्यय", "व्यय", "Vyaya"}, {"सर्वजित", "सर्वजित", "Sarvajit"},
    {"सर्वधारी", "सर्वधारी", "Sarvadhārī"}, {"विरोधी", "विरोधी", "Virodhī"}, {"विकृती", "विकृति", "Vikṛti"},
    {"खर", "खर", "Khara"}, {"नंदन", "नंदन", "Nandana"}, {"विजय", "विजय", "Vijaya"},
    {"जय", "जय", "Jaya"}, {"मन्मथ", "मन्मथ", "Manmatha"}, {"दुर्मुख", "दुर्मुख", "Durmukha"},
    {"हेमलंबी", "हेमलंब", "Hemalambī"}, {"विलंबी", "विलंब", "Vilambī"}, {"विकारी", "विकारी", "Vikārī"},
    {"शार्वरी", "शार्वरी", "Śārvarī"}, {"प्लव", "प्लव", "Plava"}, {"शुभकृत", "शुभकृत", "Śubhakṛt"},
    {"शोभकृत", "शोभकृत", "Śobhakṛt"}, {"क्रोधी", "क्रोधी", "Krodhī"}, {"विश्वावसू", "विश्वावसु", "Viśvāvasu"},
    {"पराभव", "पराभव", "Parābhava"}, {"प्लवंग", "प्लवंग", "Plavaṅga"}, {"कीलक", "कीलक", "Kīlaka"},
    {"सौम्य", "सौम्य", "Saumya"}, {"साधारण", "साधारण", "Sādhāraṇa"}, {"विरोधकृत", "विरोधकृत", "Virodhakṛt"},
    {"परिधावी", "परिधावी", "Paridhāvī"}, {"प्रमादी", "प्रमादी", "Pramādī"}, {"आनंद", "आनंद", "Ānanda"},
    {"राक्षस", "राक्षस", "Rākṣasa"}, {"नल", "नल", "Nala"}, {"पिंगल", "पिंगल", "Piṅgala"},
    {"कालयुक्त", "कालयुक्त", "Kālayukta"}, {"सिद्धार्थी", "सिद्धार्थी", "Siddhārthī"}, {"रौद्र", "रौद्र", "Raudra"},
    {"दुर्मती", "दुर्मति", "Durmati"}, {"दुंदुभी", "दुंदुभि", "Dundubhi"}, {"रुधिरोद्गारी", "रुधिरोद्गारी", "Rudhirodgārī"},
    {"रक्ताक्षी", "रक्ताक्षी", "Raktākṣī"}, {"क्रोधन", "क्रोधन", "Krodhana"}, {"क्षय", "क्षय", "Kṣaya"},
}};

// The Gregorian months as the newspapers of Maharashtra and of the Hindi north print them.
constexpr std::array<Name, 12> kGregorianMonth = {{
    {"जानेवारी", "जनवरी", "January"}, {"फेब्रुवारी", "फरवरी", "February"}, {"मार्च", "मार्च", "March"},
    {"एप्रिल", "अप्रैल", "April"}, {"मे", "मई", "May"}, {"जून", "जून", "June"},
    {"जुलै", "जुलाई", "July"}, {"ऑगस्ट", "अगस्त", "August"}, {"सप्टेंबर", "सितंबर", "September"},
    {"ऑक्टोबर", "अक्टूबर", "October"}, {"नोव्हेंबर", "नवंबर", "November"}, {"डिसेंबर", "दिसंबर", "December"},
}};

// In the order of enum class Period.
constexpr std::array<Name, 13> kPeriod = {{
    {"राहुकाल", "राहुकाल", "Rāhukāla"}, {"यमगंड", "यमगंड", "Yamagaṇḍa"},
    {"गुलिक काल", "गुलिक काल", "Gulikakāla"}, {"अभिजित", "अभिजित", "Abhijit"},
    {"ब्राह्म मुहूर्त", "ब्रह्म मुहूर्त", "Brāhma muhūrta"}, {"दुर्मुहूर्त", "दुर्मुहूर्त", "Durmuhūrta"},
    {"प्रातः", "प्रातःकाल", "Prātaḥ"}, {"संगव", "संगव", "Saṅgava"}, {"मध्याह्न", "मध्याह्न", "Madhyāhna"},
    {"अपराह्ण", "अपराह्न", "Aparāhṇa"}, {"सायाह्न", "सायाह्न", "Sāyāhna"}, {"प्रदोष", "प्रदोष", "Pradoṣa"},
    {"निशीथ", "निशीथ", "Niśītha"},
}};

// In the order of enum class Word; the English column is English, the language of that reader.
constexpr std::array<Name, 52> kWord = {{
    {"सूर्योदय", "सूर्योदय", "Sunrise"}, {"सूर्यास्त", "सूर्यास्त", "Sunset"},
    {"पुढील सूर्योदय", "अगला सूर्योदय", "Next sunrise"}, {"चंद्रोदय", "चंद्रोदय", "Moonrise"},
    {"चंद्रास्त", "चंद्रास्त", "Moonset"}, {"नाही", "नहीं", "none"},
    {"पर्यंत", "तक", "until"}, {"नंतर", "फिर", "then"}, {"तिथी", "तिथि", "Tithi"},
    {"करण", "करण", "Karana"}, {"नक्षत्र", "नक्षत्र", "Nakshatra"}, {"चरण", "चरण", "pada"},
    {"योग", "योग", "Yoga"}, {"सूर्य रास", "सूर्य राशि", "Sun rashi"}, {"चंद्र रास", "चंद्र राशि", "Moon rashi"},
    {"संक्रांत", "संक्रांति", "Sankranti"}, {"अमांत", "अमांत", "amanta"}, {"पौर्णिमांत", "पूर्णिमांत", "purnimanta"},
    {"महिना", "मास", "Month"}, {"अधिक", "अधिक", "adhik"}, {"निज", "निज", "nija"},
    {"क्षय", "क्षय", "kshaya"}, {"शके", "शक संवत", "Shaka"}, {"विक्रम संवत", "विक्रम संवत", "Vikram"},
    {"संवत्सर", "संवत्सर", "Samvatsara"}, {"मुहूर्त", "मुहूर्त", "Muhurtas"}, {"ग्रहण", "ग्रहण", "Eclipse"},
    {"सण", "व्रत-त्योहार", "Festivals"},
    {"सूर्य मध्यरात्रीही दिसतो (मध्यरात्रीचा सूर्य)", "सूर्य आधी रात को भी दिखता है (मध्यरात्रि का सूर्य)",
     "the sun is up at midnight (midnight sun)"},
    {"सूर्य उगवत नाही (ध्रुवीय रात्र)", "सूर्य उदय नहीं होता (ध्रुवीय रात्रि)", "the sun does not rise (polar night)"},
    {"सूर्य उगवतो किंवा मावळतो, पण दिवस मध्यरात्र ते मध्यरात्र", "सूर्य उदय या अस्त होता है, पर दिन आधी रात से आधी रात तक",
     "the sun rises or sets, but the day runs from midnight to midnight"},
    {"गणना", "गणना", "Ephemeris"}, {"पारणे", "पारण", "Parana"},
    {"आज", "आज", "Today"}, {"उद्या", "कल", "tomorrow"}, {"दिवसांनी", "दिन बाद", "days"},
    {"पुढील सण", "आगामी व्रत-त्योहार", "Coming festivals"}, {"कार्तिकादि", "कार्तिकादि", "Kartikadi"},
    {"टीप", "टिप्पणी", "Note"},
    {"उ", "उ", "N"}, {"द", "द", "S"}, {"पू", "पू", "E"}, {"प", "प", "W"},
    {"अहोरात्र", "अहोरात्र", "ahorātra"}, {"मासिक व्रते", "मासिक व्रत", "Monthly vratas"},
    {"प्रदेश", "क्षेत्र", "Region"}, {"सौर मास", "सौर मास", "Solar month"},
    {"स्मार्त", "स्मार्त", "Smarta"}, {"वैष्णव", "वैष्णव", "Vaishnava"},
    // Marathi wall calendars head the month's list "सण व उत्सव", Hindi ones "व्रत-त्योहार".
    {"सण व उत्सव", "व्रत-त्योहार", "Festivals and fasts"},
    {"भारतीय प्रमाणवेळ", "भारतीय मानक समय", "Indian Standard Time"},
    {"स्थळसूचीतून", "स्थान-सूची से", "from the gazetteer"},
}};

// In the order of enum class Ephemeris.
constexpr std::array<Name, 4> kEngine = {{
    {"स्विस एफेमेरिस", "स्विस एफेमेरिस", "Swiss Ephemeris"},
    {"स्विस एफेमेरिस, चंद्रासाठी गणिती सिद्धांत", "स्विस एफेमेरिस, चंद्र के लिए गणितीय सिद्धांत",
     "Swiss Ephemeris, analytical for the moon"},
    {"स्विस एफेमेरिस, सूर्यासाठी गणिती सिद्धांत", "स्विस एफेमेरिस, सूर्य के लिए गणितीय सिद्धांत",
     "Swiss Ephemeris, analytical for the sun"},
    {"स्विस एफेमेरिस, गणिती सिद्धांत", "स्विस एफेमेरिस, गणितीय सिद्धांत", "Swiss Ephemeris, analytical"},
}};
static_assert(kEngine.size() == static_cast<std::size_t>(Ephemeris::Analytical) + 1);

// In the order of enum class EclipseKind.
constexpr std::array<Name, 7> kEclipse = {{
    {"खग्रास सूर्यग्रहण", "खग्रास सूर्य ग्रहण", "Total solar eclipse"},
    {"कंकणाकृती सूर्यग्रहण", "कंकणाकृति सूर्य ग्रहण", "Annular solar eclipse"},
    {"संकरित सूर्यग्रहण", "संकर सूर्य ग्रहण", "Hybrid solar eclipse"},
    {"खंडग्रास सूर्यग्रहण", "खंडग्रास सूर्य ग्रहण", "Partial solar eclipse"},
    {"खग्रास चंद्रग्रहण", "खग्रास चंद्र ग्रहण", "Total lunar eclipse"},
    {"खंडग्रास चंद्रग्रहण", "खंडग्रास चंद्र ग्रहण", "Partial lunar eclipse"},
    {"छायाकल्प चंद्रग्रहण", "उपच्छाया चंद्र ग्रहण", "Penumbral lunar eclipse"},
}};

// In the order of enum class Muhurta. Marathi almanacs call godhuli "गोरज मुहूर्त".
constexpr std::array<Name, 15> kMuhurta = {{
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
constexpr std::array<Name, 7> kChoghadiya = {{
    {"उद्वेग", "उद्वेग", "Udveg"}, {"चर", "चर", "Char"}, {"लाभ", "लाभ", "Labh"}, {"अमृत", "अमृत", "Amrit"},
    {"काळ", "काल", "Kaal"}, {"शुभ", "शुभ", "Shubh"}, {"रोग", "रोग", "Rog"},
}};

// In the order of enum class Planet.
constexpr std::array<Name, 7> kPlanet = {{
    {"रवी", "सूर्य", "Sun"}, {"शुक्र", "शुक्र", "Venus"}, {"बुध", "बुध", "Mercury"}, {"चंद्र", "चंद्र", "Moon"},
    {"शनी", "शनि", "Saturn"}, {"गुरू", "गुरु", "Jupiter"}, {"मंगळ", "मंगल", "Mars"},
}};

constexpr std::array<Name, 3> kQuality = {{{"शुभ", "शुभ", "good"}, {"मध्यम", "मध्यम", "neutral"}, {"अशुभ", "अशुभ", "bad"}}};

// In the order of enum class BhadraResidence.
constexpr std::array<Name, 3> kResidence = {{
    {"पृथ्वी", "पृथ्वी", "on earth"}, {"स्वर्ग", "स्वर्ग", "in heaven"}, {"पाताळ", "पाताल", "in the netherworld"},
}};

constexpr std::array<Name, 9> kTara = {{
    {"जन्म", "जन्म", "Janma"}, {"संपत्", "सम्पत्", "Sampat"}, {"विपत्", "विपत्", "Vipat"},
    {"क्षेम", "क्षेम", "Kshema"}, {"प्रत्यरी", "प्रत्यरि", "Pratyari"}, {"साधक", "साधक", "Sadhaka"},
    {"वध", "वध", "Vadha"}, {"मित्र", "मित्र", "Mitra"}, {"परम मित्र", "परम मित्र", "Parama mitra"},
}};

static_assert(EveryNameFilled(kMuhurta) && EveryNameFilled(kChoghadiya) && EveryNameFilled(kPlanet));
static_assert(EveryNameFilled(kQuality) && EveryNameFilled(kResidence) && EveryNameFilled(kTara));
static_assert(kMuhurta.size() == static_cast<std::size_t>(Muhurta::Chandrabala) + 1);

static_assert(EveryNameFilled(kTithi) && EveryNameFilled(kPaksha) && EveryNameFilled(kKarana));
static_assert(EveryNameFilled(kNakshatra) && EveryNameFilled(kYoga) && EveryNameFilled(kRashi));
static_assert(EveryNameFilled(kMonth) && EveryNameFilled(kVara) && EveryNameFilled(kSamvatsara));
static_assert(EveryNameFilled(kPeriod) && EveryNameFilled(kWord) && EveryNameFilled(kEclipse));
static_assert(EveryNameFilled(kGregorianMonth));
static_assert(kPeriod.size() == static_cast<std::size_t>(Period::Nishita) + 1);
static_assert(kWord.size() == static_cast<std::size_t>(Word::FromGazetteer) + 1);
static_assert(kEclipse.size() == static_cast<std::size_t>(EclipseKind::LunarPenumbral) + 1);

// The name at `position` (0-based) in the language, "" outside the table.
std::string_view NameAt(std::span<const Name> table, int position, Language language) {
  if (position < 0 || static_cast<std::size_t>(position) >= table.size()) return {};
  const Name& name = table[static_cast<std::size_t>(position)];
  switch (language) {
    case Language::Marathi: return name.marathi;
    case Language::Hindi: return name.hindi;
    case Language::English: return name.english;
  }
  return {};
}

constexpr std::array<std::string_view, 3> kLanguageCodes = {"mr", "hi", "en"};

// The IAST letters beyond ASCII and their plain forms, in UTF-8.
constexpr std::array<std::pair<std::string_view, std::string_view>, 28> kPlainLetters = {{
    {"ā", "a"}, {"ī", "i"}, {"ū", "u"}, {"ṛ", "ri"}, {"ṝ", "ri"}, {"ḷ", "l"}, {"ṃ", "m"}, {"ḥ", "h"},
    {"ṅ", "n"}, {"ñ", "n"}, {"ṭ", "t"}, {"ḍ", "d"}, {"ṇ", "n"}, {"ś", "sh"}, {"ṣ", "sh"},
    {"Ā", "A"}, {"Ī", "I"}, {"Ū", "U"}, {"Ṛ", "Ri"}, {"Ḷ", "L"}, {"Ṅ", "N"}, {"Ñ", "N"}, {"Ṭ", "T"},
    {"Ḍ", "D"}, {"Ṇ", "N"}, {"Ś", "Sh"}, {"Ṣ", "Sh"}, {"ṁ", "m"},
}};

}  // namespace

std::string_view LanguageCode(Language language) { return kLanguageCodes[static_cast<std::size_t>(language)]; }

std::optional<Language> LanguageOfCode(std::string_view code) {
  for (std::size_t i = 0; i < kLanguageCodes.size(); ++i) {
    if (kLanguageCodes[i] == code) return static_cast<Language>(i);
  }
  return std::nullopt;
}

std::string LocalDigits(std::string_view text, Language language, Digits digits) {
  if (!WritesDevanagari(language) || digits == Digits::Latin) return std::string(text);
  std::string local;
  local.reserve(text.size() * 2);
  for (const char c : text) {
    if (c < '0' || c > '9') {
      local += c;
      continue;
    }
    // U+0966 DEVANAGARI DIGIT ZERO .. U+096F: E0 A5 A6 .. E0 A5 AF.
    local += '\xE0';
    local += '\xA5';
    local += static_cast<char>(0xA6 + (c - '0'));
  }
  return local;
}

std::string_view TithiName(int tithi, Language language) {
  if (tithi < 1 || tithi > 30) return {};
  if (tithi == 30) return NameAt(kTithi, 15, language);
  return NameAt(kTithi, tithi == 15 ? 14 : (tithi - 1) % 15, language);
}

std::string_view PakshaName(int paksha, Language language) { return NameAt(kPaksha, paksha, language); }

std::string_view KaranaName(int karana, Language language) {
  if (karana < 1 || karana > 60) return {};
  if (karana == 1) return NameAt(kKarana, 10, language);           // Kimstughna: the first half-tithi
  if (karana >= 58) return NameAt(kKarana, karana - 51, language);  // 58..60: Shakuni, Chatushpada, Naga
  return NameAt(kKarana, (karana - 2) % 7, language);              // 2..57: Bava .. Vishti, eight times
}

std::string_view NakshatraName(int nakshatra, Language language) { return NameAt(kNakshatra, nakshatra - 1, language); }
std::string_view YogaName(int yoga, Language language) { return NameAt(kYoga, yoga - 1, language); }
std::string_view RashiName(int rashi, Language language) { return NameAt(kRashi, rashi - 1, language); }
std::string_view MonthName(int month, Language language) { return NameAt(kMonth, month - 1, language); }
std::string_view VaraName(int vara, Language language) { return NameAt(kVara, vara, language); }
std::string_view SamvatsaraName(int samvatsara, Language language) { return NameAt(kSamvatsara, samvatsara - 1, language); }
std::string_view GregorianMonthName(int month, Language language) { return NameAt(kGregorianMonth, month - 1, language); }
std::string_view PeriodName(Period period, Language language) { return NameAt(kPeriod, static_cast<int>(period), language); }
std::string_view WordText(Word word, Language language) { return NameAt(kWord, static_cast<int>(word), language); }

Word PolarWord(PolarKind kind) {
  switch (kind) {
    case PolarKind::MidnightSun: return Word::MidnightSun;
    case PolarKind::PolarNight: return Word::PolarNight;
    case PolarKind::RisesOrSets: return Word::RisesOrSets;
  }
  return Word::MidnightSun;
}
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

std::string_view EngineText(Ephemeris ephemeris, Language language) {
  return NameAt(kEngine, static_cast<int>(ephemeris), language);
}

std::string_view EclipseKindName(EclipseKind kind, Language language) {
  return NameAt(kEclipse, static_cast<int>(kind), language);
}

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

std::optional<int> NumberNamed(std::string_view (*name)(int, Language), int first, int last, std::string_view text) {
  const std::string_view trimmed = Trimmed(text);
  const std::string wanted = AsciiLowerCased(trimmed);
  if (wanted.empty()) return std::nullopt;
  if (wanted.find_first_not_of("0123456789") == std::string::npos) {
    if (wanted.size() > 3) return std::nullopt;
    const int number = std::stoi(wanted);
    return number >= first && number <= last ? std::optional(number) : std::nullopt;
  }
  for (int number = first; number <= last; ++number) {
    const std::string_view english = name(number, Language::English);
    if (AsciiLowerCased(english) == wanted || AsciiLowerCased(AsciiName(english)) == wanted ||
        name(number, Language::Marathi) == trimmed || name(number, Language::Hindi) == trimmed) {
      return number;
    }
  }
  return std::nullopt;
}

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

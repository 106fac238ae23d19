// SPDX-License-Identifier: GPL-3.0-or-later
// The festival days of 2024-2027 at New Delhi and Pune against the days that governments,
// almanacs and newspapers published for them. Each row names its source. A row on which this
// program's rule gives another day than the one published keeps the published day and states the
// program's day as a known difference, with the reason; the test holds the program to that day, so
// that a change of either shows.

#include <gtest/gtest.h>

#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "calendar/calendar.h"
#include "festivals/festivals.h"
#include "places.h"

namespace vedoria {
namespace {

struct PublishedDay {
  const char* key;
  const char* latin;  // a part of the Latin name that picks one row of the key, or ""
  const AlmanacPlace* place;
  CivilDate published;
  Tradition tradition = Tradition::Smarta;
  std::optional<CivilDate> differs = std::nullopt;  // this program's day, where it is not the published one
};

constexpr Tradition kSmarta = Tradition::Smarta;
constexpr Tradition kVaishnava = Tradition::Vaishnava;
const AlmanacPlace* const kDelhi = &kNewDelhi;
const AlmanacPlace* const kPuneCity = &kPune;

// Sources, as the rows cite them:
//   DoPT 2024, 2025, 2026: the holidays of the central government's offices at Delhi / New Delhi,
//     Office Memoranda of the Department of Personnel and Training (gazetted and restricted lists).
//   india.gov.in: the national portal's holiday calendar (restricted holidays, 2024).
//   Maharashtra 2024, 2025: the public holidays notified by the Government of Maharashtra (the 2025
//     notification of 4 December 2024).
//   drikpanchang: drikpanchang.com's festival pages for New Delhi.
const PublishedDay kPublished[] = {
    // 2024
    {"makar-sankranti", "", kDelhi, {2024, 1, 15}},  // drikpanchang: the sun enters Makara at 02:54 on the 15th
    {"vasant-panchami", "", kDelhi, {2024, 2, 14}},  // DoPT 2024 (restricted): Basant Panchami
    {"maha-shivaratri", "", kDelhi, {2024, 3, 8}},   // DoPT 2024 (restricted): Maha Shivaratri
    {"holika-dahan", "", kDelhi, {2024, 3, 24}},     // drikpanchang: after bhadra, 23:13-00:27
    {"rangwali-holi", "", kDelhi, {2024, 3, 25}},    // DoPT 2024: Holi
    {"dhulivandan", "", kPuneCity, {2024, 3, 25}},   // Maharashtra 2024: Holi (second day)
    {"gudi-padwa", "", kPuneCity, {2024, 4, 9}},     // Maharashtra 2024: Gudhi Padwa
    {"rama-navami", "", kDelhi, {2024, 4, 17}},      // DoPT 2024: Ram Navami
    {"rama-navami", "", kPuneCity, {2024, 4, 17}},   // Maharashtra 2024: Ram Navami
    {"hanuman-jayanti", "", kDelhi, {2024, 4, 23}},  // drikpanchang
    {"akshaya-tritiya", "", kDelhi, {2024, 5, 10}},  // drikpanchang
    {"purnima", "Vaishakha", kDelhi, {2024, 5, 23}},      // DoPT 2024: Buddha Purnima
    {"purnima", "Vaishakha", kPuneCity, {2024, 5, 23}},   // Maharashtra 2024: Buddha Pournima
    {"ekadashi", "Nirjala", kDelhi, {2024, 6, 18}},  // drikpanchang; ekadashi holds the sunrises of the 17th and 18th
    {"vat-purnima", "", kPuneCity, {2024, 6, 21}},   // Maharashtra's almanacs (Kalnirnay): Vat Pournima
    {"sankashti-chaturthi", "", kPuneCity, {2024, 6, 25}},  // Maharashtra's almanacs: Angarki Sankashti
    {"ashadhi-ekadashi", "", kPuneCity, {2024, 7, 17}},     // the Pandharpur wari's Ashadhi Ekadashi
    {"guru-purnima", "", kDelhi, {2024, 7, 21}},            // drikpanchang
    {"nag-panchami", "", kDelhi, {2024, 8, 9}},             // drikpanchang
    {"raksha-bandhan", "", kDelhi, {2024, 8, 19}},          // drikpanchang: after bhadra ends at 13:32
    {"janmashtami", "", kDelhi, {2024, 8, 26}},             // DoPT 2024: Janmashtami (Vaishnava); Smarta the same day
    {"ganesh-chaturthi", "", kPuneCity, {2024, 9, 7}},      // Maharashtra 2024: Ganesh Chaturthi
    {"anant-chaturdashi", "", kPuneCity, {2024, 9, 17}},    // Pune's Ganesh immersion, 17 September
    {"pitru-paksha", "", kDelhi, {2024, 9, 18}},            // drikpanchang: Pratipada Shraddha
    {"sarva-pitri-amavasya", "", kDelhi, {2024, 10, 2}},    // drikpanchang: Mahalaya Amavasya
    {"ghatasthapana", "", kDelhi, {2024, 10, 3}},           // drikpanchang: Navaratri begins
    {"dussehra", "", kDelhi, {2024, 10, 12}},               // DoPT 2024: Dussehra
    {"kojagiri-purnima", "", kPuneCity, {2024, 10, 16}},    // Maharashtra's almanacs: Kojagiri Pournima
    {"karva-chauth", "", kDelhi, {2024, 10, 20}},           // drikpanchang
    {"dhanteras", "", kDelhi, {2024, 10, 29}},              // drikpanchang
    {"narak-chaturdashi", "", kPuneCity, {2024, 10, 31}},   // Maharashtra's almanacs: abhyanga snan
    {"lakshmi-puja", "", kDelhi, {2024, 10, 31}},           // DoPT 2024: Diwali (Deepavali)
    // Maharashtra 2024: Diwali Amavasya (Laxmi Pujan) on 1 November: amavasya covers the pradosha
    // of both days at Pune (150 minutes on the 31st, 15 on the 1st) and Maharashtra's almanacs take
    // the second.
    {"lakshmi-puja", "", kPuneCity, {2024, 11, 1}},
    {"bali-pratipada", "", kPuneCity, {2024, 11, 2}},  // Maharashtra 2024: Diwali (Bali Pratipada)
    {"bhai-dooj", "", kDelhi, {2024, 11, 3}},          // india.gov.in: Bhai Duj
    {"kartiki-ekadashi", "", kPuneCity, {2024, 11, 12}},  // Maharashtra's almanacs: Kartiki Ekadashi
    {"tulsi-vivah", "", kDelhi, {2024, 11, 13}},          // drikpanchang
    {"kartik-purnima", "", kDelhi, {2024, 11, 15}},       // DoPT 2024: Guru Nanak's Birthday
    {"datta-jayanti", "", kPuneCity, {2024, 12, 14}},     // Maharashtra's almanacs: Datta Jayanti
    {"ekadashi", "Vijaya", kDelhi, {2024, 3, 7}, kVaishnava},  // ISKCON's calendar: Vijaya Ekadashi (Smartas the 6th)

    // 2025
    {"makar-sankranti", "", kDelhi, {2025, 1, 14}},     // DoPT 2025 (restricted): Makar Sankranti
    {"vasant-panchami", "", kDelhi, {2025, 2, 2}},      // drikpanchang: panchami from 09:14 covers the forenoon
    {"maha-shivaratri", "", kPuneCity, {2025, 2, 26}},  // Maharashtra 2025: Mahashivratri
    {"holika-dahan", "", kDelhi, {2025, 3, 13}},        // drikpanchang: after bhadra, late in the night
    {"dhulivandan", "", kPuneCity, {2025, 3, 14}},      // Maharashtra 2025: Holi
    {"gudi-padwa", "", kPuneCity, {2025, 3, 30}},       // Maharashtra 2025: Gudhi Padwa
    {"rama-navami", "", kPuneCity, {2025, 4, 6}},       // Maharashtra 2025: Ram Navami
    {"hanuman-jayanti", "", kDelhi, {2025, 4, 12}},     // drikpanchang
    {"akshaya-tritiya", "", kDelhi, {2025, 4, 30}},     // drikpanchang
    {"purnima", "Vaishakha", kPuneCity, {2025, 5, 12}},  // Maharashtra 2025: Buddha Purnima
    // Jyeshtha purnima covers the madhyahna of the 10th and the 11th: the first, by the row's tie rule.
    {"vat-purnima", "", kPuneCity, {2025, 6, 10}},       // Maharashtra's almanacs: Vat Pournima
    {"ashadhi-ekadashi", "", kPuneCity, {2025, 7, 6}},   // the Pandharpur wari's Ashadhi Ekadashi
    {"guru-purnima", "", kDelhi, {2025, 7, 10}},         // drikpanchang
    {"nag-panchami", "", kDelhi, {2025, 7, 29}},         // drikpanchang
    {"raksha-bandhan", "", kDelhi, {2025, 8, 9}},        // drikpanchang: bhadra over before sunrise, purnima until 13:24
    {"janmashtami", "Smarta", kDelhi, {2025, 8, 15}},    // drikpanchang: Smarta, ashtami at the night of the 15th
    {"janmashtami", "Vaishnava", kDelhi, {2025, 8, 16}},  // DoPT 2025: Janmashtami (Vaishnava)
    {"ganesh-chaturthi", "", kPuneCity, {2025, 8, 27}},   // Maharashtra 2025: Ganesh Chaturthi
    {"anant-chaturdashi", "", kPuneCity, {2025, 9, 6}},   // Pune's Ganesh immersion, 6 September
    {"pitru-paksha", "", kDelhi, {2025, 9, 8}},           // drikpanchang: Pratipada Shraddha
    {"sarva-pitri-amavasya", "", kDelhi, {2025, 9, 21}},  // drikpanchang: Mahalaya Amavasya
    {"ghatasthapana", "", kDelhi, {2025, 9, 22}},         // drikpanchang: Navaratri begins
    {"dussehra", "", kPuneCity, {2025, 10, 2}},           // Maharashtra 2025: Dussehra
    {"kojagiri-purnima", "", kPuneCity, {2025, 10, 6}},   // Maharashtra's almanacs: Kojagiri Pournima
    {"karva-chauth", "", kDelhi, {2025, 10, 10}},         // drikpanchang
    {"dhanteras", "", kDelhi, {2025, 10, 18}},            // drikpanchang
    {"narak-chaturdashi", "", kPuneCity, {2025, 10, 20}},  // Maharashtra's almanacs: abhyanga snan
    {"lakshmi-puja", "", kDelhi, {2025, 10, 20}},          // DoPT 2025: Diwali (Deepavali)
    // Maharashtra 2025: Diwali Amavasya (Laxmi Pujan) on 21 October. At Pune amavasya ends at 17:54
    // on the 21st, before sunset: it covers only the pradosha of the 20th, but lasts three and a
    // half praharas after the 21st's sunrise and the pratipada after it is longer.
    {"lakshmi-puja", "", kPuneCity, {2025, 10, 21}},
    {"bali-pratipada", "", kPuneCity, {2025, 10, 22}},  // Maharashtra 2025: Diwali (Bali Pratipada)
    {"bhai-dooj", "", kPuneCity, {2025, 10, 23}},       // Maharashtra 2025: Bhaubeej
    // Maharashtra's calendars (Free Press Journal Marathi, 2025): Smarta ekadashi on 1 November,
    // Bhagavata on the 2nd. Ekadashi begins at 09:11 on the 1st and holds one sunrise, the 2nd's:
    // this program's Smarta rule takes that day; those calendars keep the first day whose sunrise
    // has no dwadashi when the next day's ekadashi lasts only about an hour.
    {"kartiki-ekadashi", "", kPuneCity, {2025, 11, 1}, kSmarta, CivilDate{2025, 11, 2}},
    {"kartiki-ekadashi", "", kPuneCity, {2025, 11, 2}, kVaishnava},  // Pandharpur's Kartiki Ekadashi
    {"kartik-purnima", "", kPuneCity, {2025, 11, 5}},                // Maharashtra 2025: Guru Nanak Jayanti

    // 2026
    {"makar-sankranti", "", kDelhi, {2026, 1, 14}},  // DoPT 2026 (restricted): Makar Sankranti
    {"maha-shivaratri", "", kDelhi, {2026, 2, 15}},  // drikpanchang
    // Bhadra from 17:56 on the 2nd lasts past midnight to 05:32: the fire in its last part, the
    // night of the 2nd (Patrika, Jaipur, 27 February and 2 March 2026; News18). drikpanchang gives
    // the 3rd, DoPT 2026 Holi on the 4th, after the lunar eclipse of the 3rd.
    {"holika-dahan", "", kDelhi, {2026, 3, 2}},
    {"rangwali-holi", "", kDelhi, {2026, 3, 3}},  // Patrika, Jaipur: Dhulandi on Tuesday 3 March
    {"rama-navami", "", kDelhi, {2026, 3, 26}},   // DoPT 2026: Ram Navami
    {"purnima", "Vaishakha", kDelhi, {2026, 5, 1}},    // DoPT 2026: Buddha Purnima
    {"adhik-maas", "begins", kDelhi, {2026, 5, 17}},   // Patrika, Bhilwara, 5 January 2026: adhik Jyeshtha 17 May
    {"adhik-maas", "ends", kDelhi, {2026, 6, 15}},     // the same: to 15 June
    {"guru-purnima", "", kDelhi, {2026, 7, 29}},       // DaysUntil.com's calendar of India
    {"janmashtami", "", kDelhi, {2026, 9, 4}},         // DoPT 2026: Janmashtami
    {"dussehra", "", kDelhi, {2026, 10, 20}},          // DoPT 2026: Dussehra
    {"lakshmi-puja", "", kDelhi, {2026, 11, 8}},       // DoPT 2026: Diwali (Deepavali)
    {"kartik-purnima", "", kDelhi, {2026, 11, 24}},    // DoPT 2026: Guru Nanak's Birthday

    // 2027
    {"janmashtami", "Vaishnava", kDelhi, {2027, 8, 25}},  // 8thpaycommissionnews.in's table of Janmashtami to 2029

    // The observances of the further rows, by rule kind.
    // A tithi at its deciding time.
    {"chaitra-navratri", "", kDelhi, {2024, 4, 9}},       // drikpanchang: Chaitra Navratri, Ghatasthapana
    {"chaitra-navratri", "", kDelhi, {2025, 3, 30}},      // drikpanchang
    {"mahavir-jayanti", "", kDelhi, {2024, 4, 21}},       // DoPT 2024: Mahavir Jayanti
    {"mahavir-jayanti", "", kDelhi, {2025, 4, 10}},       // DoPT 2025: Mahavir Jayanti
    {"mahavir-jayanti", "", kDelhi, {2026, 3, 31}},       // DoPT 2026: Mahavir Jayanti
    {"buddha-purnima", "", kDelhi, {2024, 5, 23}},        // DoPT 2024: Buddha Purnima
    {"buddha-purnima", "", kDelhi, {2026, 5, 1}},         // DoPT 2026: Buddha Purnima
    // Narasimha Jayanti, the chaturdashi at sunset, of two sunsets the second: drikpanchang, as
    // Moneycontrol and The Hans India print it for 2024 (chaturdashi 17:39 on the 21st to 18:47 on
    // the 22nd, before that sunset; pradosha would take the 21st as well) and suspensecrime.com for
    // 2025 (17:29 on the 10th to 20:01 on the 11th; the pradosha of the 10th holds more of it).
    {"narasimha-jayanti", "", kDelhi, {2024, 5, 21}},
    {"narasimha-jayanti", "", kDelhi, {2025, 5, 11}},
    {"ekadashi", "Nirjala", kDelhi, {2025, 6, 6}},  // drikpanchang: Nirjala Ekadashi (Smarta)
    // The Vaishnavas' Nirjala Ekadashi 2025: ISKCON's temples (Nandgram Dham; Hare Krishna Mandir,
    // Ahmedabad) and drikpanchang's "Gauna" Nirjala Ekadashi kept the 7th: ekadashi (02:15 on the
    // 6th to 04:47 on the 7th) is pure at the arunodaya of the 6th, but dwadashi holds the sunrises
    // of the 7th and the 8th, a vyanjuli mahadvadashi, on which the fast is kept instead.
    {"ekadashi", "Nirjala", kDelhi, {2025, 6, 7}, kVaishnava},
    {"ganga-dussehra", "", kDelhi, {2024, 6, 16}},        // drikpanchang
    {"ganga-dussehra", "", kDelhi, {2025, 6, 5}},         // drikpanchang
    {"rath-yatra", "", kDelhi, {2024, 7, 7}},             // Government of Odisha holidays 2024: Ratha Yatra
    {"rath-yatra", "", kDelhi, {2025, 6, 27}},            // Government of Odisha holidays 2025: Ratha Yatra
    {"hariyali-teej", "", kDelhi, {2024, 8, 7}},          // drikpanchang
    {"hariyali-teej", "", kDelhi, {2025, 7, 27}},         // drikpanchang
    {"kajari-teej", "", kDelhi, {2024, 8, 22}},           // drikpanchang
    {"kajari-teej", "", kDelhi, {2025, 8, 12}},           // drikpanchang: tritiya at the sunrise of the 12th
    {"durga-ashtami", "", kDelhi, {2024, 10, 11}},        // drikpanchang: Durga Ashtami and Maha Navami on one day
    {"maha-navami", "", kDelhi, {2024, 10, 11}},          // drikpanchang
    {"durga-ashtami", "", kDelhi, {2025, 9, 30}},         // drikpanchang
    {"maha-navami", "", kDelhi, {2025, 10, 1}},           // drikpanchang
    {"ahoi-ashtami", "", kDelhi, {2024, 10, 24}},         // drikpanchang
    {"ahoi-ashtami", "", kDelhi, {2025, 10, 13}},         // drikpanchang
    {"govardhan-puja", "", kDelhi, {2024, 11, 2}},        // india.gov.in: Govardhan Puja
    {"govardhan-puja", "", kDelhi, {2025, 10, 22}},       // drikpanchang
    {"guru-nanak-jayanti", "", kDelhi, {2024, 11, 15}},   // DoPT 2024: Guru Nanak's Birthday
    {"guru-nanak-jayanti", "", kDelhi, {2025, 11, 5}},    // DoPT 2025: Guru Nanak's Birthday
    {"dev-deepawali", "", kDelhi, {2024, 11, 15}},        // drikpanchang: Dev Deepawali, Varanasi
    {"dev-deepawali", "", kDelhi, {2025, 11, 5}},         // drikpanchang
    {"ratha-saptami", "", kDelhi, {2024, 2, 16}},         // drikpanchang
    {"ratha-saptami", "", kDelhi, {2025, 2, 4}},          // drikpanchang
    {"chhath-puja", "", kDelhi, {2024, 11, 7}},           // Government of Bihar holidays 2024: Chhath (evening arghya)
    {"chhath-puja", "", kDelhi, {2025, 10, 27}},          // Government of Bihar holidays 2025: Chhath
    // A tithi on a weekday.
    {"somvati-amavasya", "", kDelhi, {2024, 4, 8}},       // drikpanchang: Somvati Amavasya, the day of the eclipse in America
    {"somvati-amavasya", "", kDelhi, {2024, 9, 2}},       // drikpanchang: Somvati (Pithori) Amavasya
    {"somvati-amavasya", "", kDelhi, {2024, 12, 30}},     // drikpanchang: the year's last Somvati Amavasya
    {"shani-amavasya", "", kDelhi, {2025, 3, 29}},        // drikpanchang: Shani Amavasya with the partial solar eclipse
    {"shani-pradosh", "", kDelhi, {2025, 10, 18}},        // drikpanchang: Shani Pradosh on Dhanteras
    // A nakshatra at its deciding time, within a tithi range or on a weekday.
    {"bharani-shraddha", "", kDelhi, {2024, 9, 21}},      // drikpanchang: Bharani Shraddha
    {"bharani-shraddha", "", kDelhi, {2025, 9, 11}},      // drikpanchang: Bharani Shraddha
    {"guru-pushya", "", kDelhi, {2024, 10, 24}},          // drikpanchang: Guru Pushya Yoga before Diwali
    // Relative: a weekday before a tithi, days before and after another row's.
    {"varalakshmi-vratam", "", kPuneCity, {2024, 8, 16}},  // drikpanchang: Varalakshmi Vratam
    {"varalakshmi-vratam", "", kPuneCity, {2025, 8, 8}},   // drikpanchang: Varalakshmi Vratam
    {"nahay-khay", "", kDelhi, {2024, 11, 5}},             // drikpanchang: Chhath Puja's four days
    {"kharna", "", kDelhi, {2024, 11, 6}},                 // drikpanchang
    {"usha-arghya", "", kDelhi, {2024, 11, 8}},            // drikpanchang
    {"nahay-khay", "", kDelhi, {2025, 10, 25}},            // drikpanchang
    {"kharna", "", kDelhi, {2025, 10, 26}},                // drikpanchang
    {"usha-arghya", "", kDelhi, {2025, 10, 28}},           // drikpanchang
};

CivilDate Shifted(const CivilDate& date, int days) {
  return DateOfDayNumber(DayNumber(date) + days);
}

std::string Text(const CivilDate& date) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
  return text;
}

// Each festival falls on its published day, or on the day its known difference states; no other
// day of the week around it has the festival.
TEST(PublishedDaysTest, EachFestivalFallsOnItsPublishedDay) {
  for (const PublishedDay& row : kPublished) {
    std::vector<std::string> found;
    std::string reason;
    for (const AlmanacDay& day : FestivalDays(Shifted(row.published, -3), Shifted(row.published, 3), *row.place, row.tradition)) {
      for (const FestivalOfDay& festival : day.festivals) {
        if (festival.key == row.key && festival.latin.find(row.latin) != std::string::npos) {
          found.push_back(Text(day.date));
          reason = festival.reason;
        }
      }
    }
    const std::string expected = Text(row.differs.value_or(row.published));
    EXPECT_EQ(found, std::vector<std::string>{expected})
        << row.key << " " << row.latin << " at " << row.place->name << ", published " << Text(row.published);
    if (row.differs) {
      std::cout << "known difference: " << row.key << " at " << row.place->name << ": published "
                << Text(row.published) << ", this program " << expected << " (" << reason << ")\n";
    }
  }
}

}  // namespace
}  // namespace vedoria

// SPDX-License-Identifier: GPL-3.0-or-later
// Days of the almanac against the times that almanacs, newspapers and astronomical offices
// published for them: sunrise and sunset, moonrise, the ends of tithis and nakshatras, and the
// periods of the day, an eclipse, at New Delhi, Pune, New York, Sydney and Tromso.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

#include "almanac/almanac.h"
#include "almanac/names.h"
#include "places.h"

namespace vedoria {
namespace {

using fixtures::kNewDelhi;
using fixtures::kNewYork;
using fixtures::kPune;
using fixtures::kSydney;
using fixtures::kTromso;

enum class What {
  Sunrise, Sunset, Moonrise, TithiStart, TithiEnd, NakshatraStart, NakshatraEnd, PeriodStart, PeriodEnd,
  EclipseBegin, EclipseMaximum, EclipseEnd,
};

struct Published {
  const AlmanacPlace* place;
  const char* zone;  // a zone of the system's database, or nullptr for the place's fixed zone
  int year, month, day;  // the almanac day, from its sunrise
  What what;
  int index;          // the tithi or nakshatra; for a period, its Period
  const char* local;  // "YYYY-MM-DD HH:MM", local time as published
};

constexpr int kNishita = static_cast<int>(Period::Nishita);
constexpr int kMadhyahna = static_cast<int>(Period::Madhyahna);
constexpr int kAbhijit = static_cast<int>(Period::Abhijit);
constexpr int kRahuKalam = static_cast<int>(Period::RahuKalam);

const Published kPublished[] = {
    // New Delhi. Livemint, 1 September 2023, from Drik Panchang: Janmashtami, the ashtami and
    // Rohini, and the Nishita puja from 11:57 pm to 12:42 am.
    {&kNewDelhi, nullptr, 2023, 9, 6, What::TithiStart, 23, "2023-09-06 15:37"},
    {&kNewDelhi, nullptr, 2023, 9, 6, What::TithiEnd, 23, "2023-09-07 16:14"},
    {&kNewDelhi, nullptr, 2023, 9, 6, What::NakshatraStart, 4, "2023-09-06 09:20"},
    {&kNewDelhi, nullptr, 2023, 9, 6, What::NakshatraEnd, 4, "2023-09-07 10:25"},
    {&kNewDelhi, nullptr, 2023, 9, 6, What::PeriodStart, kNishita, "2023-09-06 23:57"},
    {&kNewDelhi, nullptr, 2023, 9, 6, What::PeriodEnd, kNishita, "2023-09-07 00:42"},
    // WION, 28 August 2023, from NASA: the full moon at 7:06 am IST on 31 August.
    {&kNewDelhi, nullptr, 2023, 8, 30, What::TithiEnd, 15, "2023-08-31 07:06"},
    // Livemint and NewsX, 7 September 2024, from Drik Panchang: Ganesh Chaturthi, the chaturthi
    // and the madhyahna (the puja muhurat) of New Delhi and of Pune.
    {&kNewDelhi, nullptr, 2024, 9, 7, What::TithiStart, 4, "2024-09-06 15:01"},
    {&kNewDelhi, nullptr, 2024, 9, 7, What::TithiEnd, 4, "2024-09-07 17:37"},
    {&kNewDelhi, nullptr, 2024, 9, 7, What::PeriodStart, kMadhyahna, "2024-09-07 11:03"},
    {&kNewDelhi, nullptr, 2024, 9, 7, What::PeriodEnd, kMadhyahna, "2024-09-07 13:34"},
    {&kPune, nullptr, 2024, 9, 7, What::TithiEnd, 4, "2024-09-07 17:37"},
    {&kPune, nullptr, 2024, 9, 7, What::PeriodStart, kMadhyahna, "2024-09-07 11:18"},
    {&kPune, nullptr, 2024, 9, 7, What::PeriodEnd, kMadhyahna, "2024-09-07 13:47"},
    // ABP Live, 7 September 2025: the total lunar eclipse seen from all India, Pune among the
    // cities named, begins (enters the umbra) at 9:58 pm, is greatest at 11:42 pm and ends at
    // 1:26 am.
    {&kPune, nullptr, 2025, 9, 7, What::EclipseBegin, 0, "2025-09-07 21:58"},
    {&kPune, nullptr, 2025, 9, 7, What::EclipseMaximum, 0, "2025-09-07 23:42"},
    {&kPune, nullptr, 2025, 9, 7, What::EclipseEnd, 0, "2025-09-08 01:26"},
    // India Today, 18 June 2024: Nirjala Ekadashi, an ekadashi over two sunrises.
    {&kNewDelhi, nullptr, 2024, 6, 17, What::TithiStart, 11, "2024-06-17 04:43"},
    {&kNewDelhi, nullptr, 2024, 6, 17, What::TithiEnd, 11, "2024-06-18 06:24"},
    // Zee News, 2024, from Drik Panchang: Mauni Amavasya, an amavasya between two sunrises.
    {&kNewDelhi, nullptr, 2024, 2, 9, What::TithiStart, 30, "2024-02-09 08:02"},
    {&kNewDelhi, nullptr, 2024, 2, 9, What::TithiEnd, 30, "2024-02-10 04:28"},
    // DNA India, October 2024: Diwali's amavasya.
    {&kNewDelhi, nullptr, 2024, 10, 31, What::TithiStart, 30, "2024-10-31 15:52"},
    {&kNewDelhi, nullptr, 2024, 10, 31, What::TithiEnd, 30, "2024-11-01 18:16"},
    // Shaurya Times, 19 August 2019: the chaturthi ends at 3:30 on Tuesday, Abhijit from 11:59 to
    // 12:50. Its sunrise and sunset are those of the sun's centre without refraction, four minutes
    // off the upper limb's either way, so only what does not hang on that choice is taken here:
    // the tithi, and Abhijit, which midday centres.
    {&kNewDelhi, nullptr, 2019, 8, 19, What::TithiEnd, 19, "2019-08-20 03:30"},
    {&kNewDelhi, nullptr, 2019, 8, 19, What::PeriodStart, kAbhijit, "2019-08-19 11:59"},
    {&kNewDelhi, nullptr, 2019, 8, 19, What::PeriodEnd, kAbhijit, "2019-08-19 12:50"},

    // New York. CBS New York, 21 December 2023: sunrise and sunset at the solstice, and the
    // sunsets of 1 January and 19 March 2024 (daylight saving time).
    {&kNewYork, "America/New_York", 2023, 12, 21, What::Sunrise, 0, "2023-12-21 07:16"},
    {&kNewYork, "America/New_York", 2023, 12, 21, What::Sunset, 0, "2023-12-21 16:31"},
    {&kNewYork, "America/New_York", 2023, 12, 22, What::Sunrise, 0, "2023-12-22 07:16"},
    {&kNewYork, "America/New_York", 2023, 12, 22, What::Sunset, 0, "2023-12-22 16:32"},
    {&kNewYork, "America/New_York", 2024, 1, 1, What::Sunset, 0, "2024-01-01 16:39"},
    {&kNewYork, "America/New_York", 2024, 3, 19, What::Sunset, 0, "2024-03-19 19:07"},
    // Rahu kalam of Thursday 21 December 2023, the 6th eighth of CBS's daylight (07:16 to 16:31).
    {&kNewYork, "America/New_York", 2023, 12, 21, What::PeriodStart, kRahuKalam, "2023-12-21 13:03"},
    {&kNewYork, "America/New_York", 2023, 12, 21, What::PeriodEnd, kRahuKalam, "2023-12-21 14:12"},
    // WION, 28 August 2023: sunset 7:33 pm and moonrise 7:45 pm EDT; the full moon at 9:36 pm
    // EDT (NASA).
    {&kNewYork, "America/New_York", 2023, 8, 30, What::Sunset, 0, "2023-08-30 19:33"},
    {&kNewYork, "America/New_York", 2023, 8, 30, What::Moonrise, 0, "2023-08-30 19:45"},
    {&kNewYork, "America/New_York", 2023, 8, 30, What::TithiEnd, 15, "2023-08-30 21:36"},
    // USA Today, December 2023: the full moon at 7:33 pm EST on 26 December.
    {&kNewYork, "America/New_York", 2023, 12, 26, What::TithiEnd, 15, "2023-12-26 19:33"},

    // Sydney. Network Ten's The Project, 20 December 2023: sunrise 5:41 am and sunset 8:06 pm at
    // the solstice, Friday 22 December; Rahu kalam, the 4th eighth of that daylight on a Friday.
    {&kSydney, "Australia/Sydney", 2023, 12, 22, What::Sunrise, 0, "2023-12-22 05:41"},
    {&kSydney, "Australia/Sydney", 2023, 12, 22, What::Sunset, 0, "2023-12-22 20:06"},
    {&kSydney, "Australia/Sydney", 2023, 12, 22, What::PeriodStart, kRahuKalam, "2023-12-22 11:05"},
    {&kSydney, "Australia/Sydney", 2023, 12, 22, What::PeriodEnd, kRahuKalam, "2023-12-22 12:53"},
    // Sydney Observatory's 2009 Australian Sky Guide (its Observations blog, 17 December 2008):
    // the earliest sunrise, 5:37 am from 1 to 10 December 2008; the latest sunset, 20:10 from 2
    // to 12 January 2009.
    {&kSydney, "Australia/Sydney", 2008, 12, 5, What::Sunrise, 0, "2008-12-05 05:37"},
    {&kSydney, "Australia/Sydney", 2009, 1, 7, What::Sunset, 0, "2009-01-07 20:10"},
    // The full moon of 27 December 2023 at 00:33 UT (USA Today's 7:33 pm EST): 11:33 am AEDT.
    {&kSydney, "Australia/Sydney", 2023, 12, 27, What::TithiEnd, 15, "2023-12-27 11:33"},

    // Tromso. The US Naval Observatory's "Sun and Moon Data for One Day" for 69.5 N, 19.0 E at
    // UT + 1 h, 2014; Rahu kalam of Tuesday 1 April, the 7th eighth of that daylight.
    {&kTromso, nullptr, 2014, 4, 1, What::Sunrise, 0, "2014-04-01 04:50"},
    {&kTromso, nullptr, 2014, 4, 1, What::Sunset, 0, "2014-04-01 18:49"},
    {&kTromso, nullptr, 2014, 4, 1, What::PeriodStart, kRahuKalam, "2014-04-01 15:19"},
    {&kTromso, nullptr, 2014, 4, 1, What::PeriodEnd, kRahuKalam, "2014-04-01 17:04"},
    {&kTromso, nullptr, 2014, 4, 30, What::Sunrise, 0, "2014-04-30 02:29"},
    {&kTromso, nullptr, 2014, 4, 30, What::Sunset, 0, "2014-04-30 20:58"},
};

// Published times are whole minutes, some rounded and some cut: two minutes cover both.
constexpr double kToleranceMinutes = 2;

std::optional<Instant> EntryInstant(const std::vector<AngaEntry>& entries, int index, bool start) {
  for (const AngaEntry& entry : entries) {
    if (entry.index == index) return start ? entry.start : entry.end;
  }
  return std::nullopt;
}

std::optional<Instant> PeriodInstant(const AlmanacDay& day, int period, bool start) {
  if (!day.periods) return std::nullopt;
  const DayPeriods& p = *day.periods;
  const Span* span = nullptr;
  switch (static_cast<Period>(period)) {
    case Period::RahuKalam: span = &p.rahuKalam; break;
    case Period::Abhijit: span = &p.abhijit; break;
    case Period::Madhyahna: span = &p.madhyahna; break;
    case Period::Nishita: span = &p.nishita; break;
    default: return std::nullopt;
  }
  return start ? span->start : span->end;
}

std::optional<Instant> Reckoned(const AlmanacDay& day, const Published& p) {
  switch (p.what) {
    case What::Sunrise: return day.sunrise;
    case What::Sunset: return day.sunset;
    case What::Moonrise: return day.moonrise;
    case What::TithiStart: return EntryInstant(day.tithi, p.index, true);
    case What::TithiEnd: return EntryInstant(day.tithi, p.index, false);
    case What::NakshatraStart: return EntryInstant(day.nakshatra, p.index, true);
    case What::NakshatraEnd: return EntryInstant(day.nakshatra, p.index, false);
    case What::PeriodStart: return PeriodInstant(day, p.index, true);
    case What::PeriodEnd: return PeriodInstant(day, p.index, false);
    case What::EclipseBegin: return day.eclipse ? std::optional(day.eclipse->begin) : std::nullopt;
    case What::EclipseMaximum: return day.eclipse ? std::optional(day.eclipse->maximum) : std::nullopt;
    case What::EclipseEnd: return day.eclipse ? std::optional(day.eclipse->end) : std::nullopt;
  }
  return std::nullopt;
}

TEST(PublishedDayTest, TimesAsPublished) {
  double worst = 0;
  for (const Published& p : kPublished) {
    const AlmanacDay day = DayAlmanac({p.year, p.month, p.day}, *p.place,
                                      fixtures::ZoneOf(*p.place, p.zone));
    int year = 0, month = 0, date = 0, hour = 0, minute = 0;
    ASSERT_EQ(std::sscanf(p.local, "%d-%d-%d %d:%d", &year, &month, &date, &hour, &minute), 5) << p.local;
    const std::optional<Instant> reckoned = Reckoned(day, p);
    ASSERT_TRUE(reckoned) << p.place->name << " " << p.local;
    const double error =
        std::abs(fixtures::LocalMinutes(*reckoned) - fixtures::LocalMinutes(year, month, date, hour, minute));
    EXPECT_LE(error, kToleranceMinutes) << p.place->name << " " << p.local;
    worst = std::max(worst, error);
  }
  std::printf("worst difference from a published minute: %.1f min\n", worst);
}

}  // namespace
}  // namespace vedoria

// SPDX-License-Identifier: GPL-3.0-or-later
// The muhurtas of published days at New Delhi: the Brahma muhurta before the day's sunrise,
// Abhijit and Nishita, Vijay and the sandhyas, amrit kalam and varjyam (fixed ghatis of the
// nakshatra, scaled to its length) and bhadra with its mukha and puchha.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "almanac/almanac.h"
#include "places.h"

namespace vedoria {
namespace {

using fixtures::kNewDelhi;

enum class Kind { Brahma, Abhijit, Nishita, Vijay, PratahSandhya, SayamSandhya, AmritKalam, Varjyam, Bhadra, BhadraMukha, BhadraPuchha };

struct Published {
  int year, month, day;  // the almanac day, from its sunrise
  Kind kind;
  const char* start;     // "YYYY-MM-DD HH:MM", local time as published; nullptr where not published
  const char* end;
  double tolerance;      // minutes
};

const Published kPublished[] = {
    // Published for New Delhi, 5 September 2025, by the well-known panchang sites:
    // Brahma muhurta 04:30-05:16, Abhijit 11:54-12:45, Nishita 23:57-00:43.
    {2025, 9, 5, Kind::Brahma, "2025-09-05 04:30", "2025-09-05 05:16", 1},
    {2025, 9, 5, Kind::Abhijit, "2025-09-05 11:54", "2025-09-05 12:45", 1},
    {2025, 9, 5, Kind::Nishita, "2025-09-05 23:57", "2025-09-06 00:43", 1},
    // Drik Panchang's daily panjika for New Delhi, 24 January 2022: Brahma muhurta 05:26-06:20,
    // pratah sandhya 05:53-07:13, Vijaya 14:20-15:03, sayahna sandhya 17:54-19:14, amrit kalam
    // 04:36-06:11 on 25 January (in Chitra), Nishita 00:07-01:00.
    {2022, 1, 24, Kind::Brahma, "2022-01-24 05:26", "2022-01-24 06:20", 2},
    {2022, 1, 24, Kind::PratahSandhya, "2022-01-24 05:53", "2022-01-24 07:13", 2},
    {2022, 1, 24, Kind::Vijay, "2022-01-24 14:20", "2022-01-24 15:03", 2},
    {2022, 1, 24, Kind::SayamSandhya, "2022-01-24 17:54", "2022-01-24 19:14", 2},
    {2022, 1, 24, Kind::AmritKalam, "2022-01-25 04:36", "2022-01-25 06:11", 2},
    {2022, 1, 24, Kind::Nishita, "2022-01-25 00:07", "2022-01-25 01:00", 2},
    // The same for 26 January 2022: amrit kalam 00:31-02:02 on 27 January (in Vishakha).
    {2022, 1, 26, Kind::AmritKalam, "2022-01-27 00:31", "2022-01-27 02:02", 2},
    // The same for 31 December 2020: amrit kalam 17:20-18:59 (in Punarvasu), Vijaya 14:08-14:49.
    {2020, 12, 31, Kind::AmritKalam, "2020-12-31 17:20", "2020-12-31 18:59", 2},
    {2020, 12, 31, Kind::Vijay, "2020-12-31 14:08", "2020-12-31 14:49", 2},
    // News18, 25 December 2021, from Drik Panchang: varjyam 12:28-14:08 (in Purva Phalguni).
    {2021, 12, 25, Kind::Varjyam, "2021-12-25 12:28", "2021-12-25 14:08", 2},
    // Samaydhara, Holi 2026: the purnima from 17:55 on 2 March, bhadra puchha 01:25-02:35 and
    // mukha 02:35-04:30 on 3 March, before that day's sunrise.
    {2026, 3, 2, Kind::BhadraPuchha, "2026-03-03 01:25", "2026-03-03 02:35", 3},
    {2026, 3, 2, Kind::BhadraMukha, "2026-03-03 02:35", "2026-03-03 04:30", 3},
    // Evrim Agaci, Hindu panchang for 23 April 2025: bhadra lasts until 4:44 pm (the Vishti
    // karana's end, the same instant all over India).
    {2025, 4, 23, Kind::Bhadra, nullptr, "2025-04-23 16:44", 2},
};

double Minutes(const char* local) {
  int year = 0, month = 0, date = 0, hour = 0, minute = 0;
  EXPECT_EQ(std::sscanf(local, "%d-%d-%d %d:%d", &year, &month, &date, &hour, &minute), 5) << local;
  return fixtures::LocalMinutes(year, month, date, hour, minute);
}

// The span of that kind the day holds, or nothing.
std::vector<Span> Spans(const DayPeriods& p, Kind kind) {
  std::vector<Span> spans;
  switch (kind) {
    case Kind::Brahma: return {p.brahma};
    case Kind::Abhijit: return {p.abhijit};
    case Kind::Nishita: return {p.nishita};
    case Kind::Vijay: return {p.vijay};
    case Kind::PratahSandhya: return {p.pratahSandhya};
    case Kind::SayamSandhya: return {p.sayamSandhya};
    case Kind::AmritKalam: return p.amritKalam;
    case Kind::Varjyam: return p.varjyam;
    case Kind::Bhadra:
    case Kind::BhadraMukha:
    case Kind::BhadraPuchha:
      for (const Bhadra& b : p.bhadra) spans.push_back(kind == Kind::Bhadra ? b.span : kind == Kind::BhadraMukha ? b.mukha : b.puchha);
      return spans;
  }
  return spans;
}

TEST(PublishedMuhurtaTest, TimesAsPublished) {
  double worst = 0;
  for (const Published& p : kPublished) {
    const AlmanacDay day = DayAlmanac({p.year, p.month, p.day}, kNewDelhi, fixtures::ZoneOf(kNewDelhi, nullptr));
    ASSERT_TRUE(day.periods);
    const double end = Minutes(p.end);
    // The one of the day's spans nearest the published one.
    double error = 1e9;
    for (const Span& span : Spans(*day.periods, p.kind)) {
      const double startError = p.start ? std::abs(fixtures::LocalMinutes(span.start) - Minutes(p.start)) : 0;
      error = std::min(error, std::max(startError, std::abs(fixtures::LocalMinutes(span.end) - end)));
    }
    EXPECT_LE(error, p.tolerance) << p.end << " kind " << static_cast<int>(p.kind);
    worst = std::max(worst, error);
  }
  std::printf("worst difference from a published minute: %.1f min\n", worst);
}

}  // namespace
}  // namespace vedoria

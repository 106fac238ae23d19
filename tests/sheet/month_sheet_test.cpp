// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/month_sheet.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "almanac/format.h"
#include "almanac/names.h"
#include "fixture_month.h"

namespace vedoria {
namespace {

using ::testing::ElementsAre;
using test::FixtureDay;
using test::LocalAt;
using test::FixtureMonth;
using test::FixtureZone;

std::string Named(std::string_view name, std::string_view rest) { return std::string(name) + " " + std::string(rest); }

TEST(MonthSheetTest, TithiLinesShowEachEndWithinTheDayAndAWholeDayForOneThatOutlastsIt) {
  struct Case {
    Language language;
    Digits digits;
    const char *wholeDay, *end3, *start12, *end12;
  };
  for (const Case& c : {Case{Language::Marathi, Digits::Native, "अहोरात्र", "१४:३२", "०७:१५", "०५:४० +१"},
                        Case{Language::Hindi, Digits::Native, "अहोरात्र", "१४:३२", "०७:१५", "०५:४० +१"},
                        Case{Language::Marathi, Digits::Latin, "अहोरात्र", "14:32", "07:15", "05:40 +1"},
                        Case{Language::English, Digits::Native, "ahorātra", "14:32", "07:15", "05:40 +1"}}) {
    const Language language = c.language;
    // Ends at 14:32: the tithi at sunrise alone, the next one is still in force at the next sunrise.
    EXPECT_THAT(SquareTextsOf(FixtureDay(3), language, c.digits).tithis, ElementsAre(Named(TithiName(14, language), c.end3)));
    // Outlasts the day.
    EXPECT_THAT(SquareTextsOf(FixtureDay(7), language, c.digits).tithis,
                ElementsAre(Named(TithiName(18, language), c.wholeDay)));
    // A kshaya tithi begins at 07:15 and ends at 05:40 before the next sunrise, on the next date.
    EXPECT_THAT(SquareTextsOf(FixtureDay(12), language, c.digits).tithis,
                ElementsAre(Named(TithiName(23, language), c.start12), Named(TithiName(24, language), c.end12)));
  }
}

// The whole day is cut at the next sunrise: a tithi that ends a minute after it is still in force
// then and reads ahoratra; one that ends a minute before it shows its end, on the next morning.
TEST(MonthSheetTest, WholeDayIsCutAtTheNextSunrise) {
  struct Case {
    int minutes;  // the tithi's end after the next sunrise (06:10:20 on the 4th)
    const char* shown;
  };
  for (const Case& c : {Case{+1, "अहोरात्र"}, Case{-1, "06:09 +1"}}) {
    AlmanacDay day = FixtureDay(3);
    const Instant end{day.dayEnd.jdUt + c.minutes / 1440.0, day.dayEnd.offsetMinutes};
    day.tithi = {{14, 0, LocalAt(2, 12, 0), end}, {15, 0, end, LocalAt(4, 15, 0)}};
    EXPECT_THAT(SquareTextsOf(day, Language::Marathi, Digits::Latin).tithis,
                ElementsAre(Named(TithiName(14, Language::Marathi), c.shown)))
        << c.minutes;
  }
}

TEST(MonthSheetTest, SquareHoldsTheNakshatraFestivalsAndSankrantiInTheScriptAsked) {
  const SquareTexts festival = SquareTextsOf(FixtureDay(15), Language::Marathi);
  EXPECT_EQ(festival.day, 15);
  EXPECT_EQ(festival.weekday, 6);  // 15 August 2026 is a Saturday
  EXPECT_EQ(festival.number, "१५");
  EXPECT_EQ(festival.nakshatra, Named(NakshatraName(16, Language::Marathi), "२१:०७"));
  EXPECT_THAT(festival.festivals, ElementsAre("नारळी पौर्णिमा", "रक्षाबंधन"));
  EXPECT_THAT(SquareTextsOf(FixtureDay(15), Language::English).festivals, ElementsAre("Nāraḷī Pūrṇimā", "Rakṣābandhana"));
  EXPECT_TRUE(festival.sankranti.empty());

  const std::string sankranti = std::string(RashiName(5, Language::Marathi)) + " संक्रांत १३:०३";
  EXPECT_EQ(SquareTextsOf(FixtureDay(17), Language::Marathi).sankranti, sankranti);
  EXPECT_EQ(SquareTextsOf(FixtureDay(17), Language::English).sankranti,
            std::string(RashiName(5, Language::English)) + " Sankranti 13:03");
  EXPECT_TRUE(SquareTextsOf(FixtureDay(17), Language::English).festivals.empty());
}

// A user's note stands in its day's square after the festivals, marked as a note in the language.
TEST(MonthSheetTest, SquareHoldsTheUsersNoteOfItsDayMarkedAsANote) {
  std::vector<AlmanacDay> days = FixtureMonth();
  days[14].notes = {"आजोबांचा वाढदिवस"};
  for (const auto& [language, marked] : {std::pair{Language::Marathi, "टीप: आजोबांचा वाढदिवस"},
                                         std::pair{Language::Hindi, "टिप्पणी: आजोबांचा वाढदिवस"},
                                         std::pair{Language::English, "Note: आजोबांचा वाढदिवस"}}) {
    const MonthSheet sheet = MonthSheetOf(days, FixtureZone(), language);
    for (const SquareTexts& square : sheet.squares) {
      if (square.day == 15) {
        EXPECT_THAT(square.notes, ElementsAre(marked));
        EXPECT_EQ(square.festivals.size(), 2u);  // Narali Purnima and Raksha Bandhan keep their places
      } else {
        EXPECT_TRUE(square.notes.empty()) << square.day;
      }
    }
    // The band's first list names it after its day's festivals.
    ASSERT_FALSE(sheet.band.empty());
    const std::vector<std::string>& entries = sheet.band.front().entries;
    const std::string day = language == Language::English ? "15 " : "१५ ";
    const auto at = std::ranges::find(entries, day + marked);
    ASSERT_NE(at, entries.end());
    EXPECT_EQ(std::ranges::count_if(entries, [](const std::string& e) { return e.find("आजोबांचा") != std::string::npos; }), 1);
    EXPECT_EQ(at[-1].substr(0, day.size()), day);  // after the 15th's festivals
  }
}

// Sunrise and sunset in every square that has both; the moonrise only where a fast of the day is
// broken at moonrise (Sankashti's rule, not Ganesh Chaturthi's midday one), marked +1 past
// midnight; the lunar month and paksha on the first day and on each day either changes.
TEST(MonthSheetTest, SquaresShowTheSunTheMoonriseOfMoonriseFastsAndWhereTheLunarMonthTurns) {
  std::vector<AlmanacDay> days = FixtureMonth();
  for (AlmanacDay& day : days) {
    day.sunrise = LocalAt(day.date.day, 6, 10);
    day.sunset = LocalAt(day.date.day, 18, 55);
    day.moonrise = LocalAt(day.date.day + 1, 0, 20);
  }
  days[9].sunset.reset();  // a day without a sunset shows neither
  FestivalOfDay sankashti;
  sankashti.key = "sankashti-chaturthi";
  sankashti.latin = "Sankashti Chaturthi";
  sankashti.category = FestivalCategory::Monthly;
  FestivalOfDay ganesh;
  ganesh.key = "ganesh-chaturthi";
  ganesh.latin = "Ganesh Chaturthi";
  days[2].festivals = {sankashti};
  days[3].festivals = {ganesh};
  const MonthSheet english = MonthSheetOf(days, FixtureZone(), Language::English);
  const MonthSheet marathi = MonthSheetOf(days, FixtureZone(), Language::Marathi);
  EXPECT_EQ(english.squares[0].sun, "Sunrise 06:10 Sunset 18:55");
  EXPECT_EQ(english.squares[0].sunTimes, "06:10–18:55");
  EXPECT_EQ(marathi.squares[0].sun, "सूर्योदय ०६:१० सूर्यास्त १८:५५");
  EXPECT_TRUE(english.squares[9].sun.empty());
  EXPECT_EQ(english.squares[2].moonrise, "Moonrise 00:20 +1");
  EXPECT_EQ(marathi.squares[2].moonrise, "चंद्रोदय ००:२० +१");
  EXPECT_TRUE(english.squares[3].moonrise.empty());
  EXPECT_TRUE(english.squares[0].moonrise.empty());
  // Shukla to the 4th, krishna from the 5th, shukla again from the 20th, Bhadrapada from the 23rd.
  std::vector<int> turns;
  for (const SquareTexts& square : english.squares) {
    if (!square.lunar.empty()) turns.push_back(square.day);
  }
  EXPECT_THAT(turns, ElementsAre(1, 5, 20, 23));
  EXPECT_EQ(english.squares[4].lunar, QualifiedMonthName(days[4].amanta, Language::English) + " " +
                                          std::string(PakshaName(1, Language::English)));
}

// The band gives the eclipses with their times, then the Rahu kalam of each weekday on its first
// and last day in the month (a weekday met once gives one span).
TEST(MonthSheetTest, BandGivesTheEclipsesAndEachWeekdaysRahuKalamOnItsFirstAndLastDays) {
  std::vector<AlmanacDay> days = FixtureMonth();
  for (AlmanacDay& day : days) {
    day.periods = DayPeriods{};
    const int minutes = day.date.day;  // the span moves a minute a day
    day.periods->rahuKalam = {LocalAt(day.date.day, 9, minutes), LocalAt(day.date.day, 10, 30 + minutes)};
  }
  days.resize(8);  // 1 August 2026 is a Saturday: Saturday on the 1st and 8th, the others once
  days[2].eclipse = DayEclipse{EclipseKind::SolarPartial, LocalAt(3, 23, 50), LocalAt(4, 0, 40), LocalAt(4, 1, 30)};
  const MonthSheet sheet = MonthSheetOf(days, FixtureZone(), Language::English);
  ASSERT_EQ(sheet.band.size(), 2U);
  EXPECT_EQ(sheet.band[0].head, WordText(Word::Eclipse, Language::English));
  EXPECT_THAT(sheet.band[0].entries,
              ElementsAre("3 " + std::string(EclipseKindName(EclipseKind::SolarPartial, Language::English)) +
                          " 23:50–01:30 +1"));
  EXPECT_EQ(sheet.band[1].head, PeriodName(Period::RahuKalam, Language::English));
  EXPECT_THAT(sheet.band[1].entries,
              ElementsAre("Sunday 09:02–10:32", "Monday 09:03–10:33", "Tuesday 09:04–10:34", "Wednesday 09:05–10:35",
                          "Thursday 09:06–10:36", "Friday 09:07–10:37", "Saturday 09:01–10:31 … 09:08–10:38"));
  EXPECT_THAT(MonthSheetOf(days, FixtureZone(), Language::Marathi).band[1].entries.back(),
              testing::EndsWith("०९:०१–१०:३१ … ०९:०८–१०:३८"));
}

// A monthly vrata stands in its square on a day of its own; beside a festival of the year the
// square leaves it out. The band lists every festival of the month and every monthly vrata, each
// after its day, as printed wall calendars list the month's festivals.
TEST(MonthSheetTest, BandListsEveryFestivalAndVrataOfTheMonthAfterItsDay) {
  std::vector<AlmanacDay> days = FixtureMonth();
  FestivalOfDay monthly;
  monthly.key = "purnima-vrat";
  monthly.devanagari = "श्रावण पौर्णिमा व्रत";
  monthly.hindi = "श्रावण पूर्णिमा व्रत";
  monthly.latin = "Shravana Purnima Vrat";
  monthly.category = FestivalCategory::Monthly;
  days[14].festivals.push_back(monthly);  // the 15th, with two festivals of the year
  days[2].festivals = {monthly};          // the 3rd, alone
  const MonthSheet sheet = MonthSheetOf(days, FixtureZone(), Language::English);
  EXPECT_THAT(sheet.squares[14].festivals, ElementsAre("Nāraḷī Pūrṇimā", "Rakṣābandhana"));
  EXPECT_TRUE(sheet.squares[14].yearly);
  EXPECT_THAT(sheet.squares[2].festivals, ElementsAre("Shravana Purnima Vrat"));
  EXPECT_FALSE(sheet.squares[2].yearly);
  ASSERT_EQ(sheet.band.size(), 2U);
  EXPECT_EQ(sheet.band[0].head, "Festivals and fasts");
  EXPECT_THAT(sheet.band[0].entries, ElementsAre("15 Nāraḷī Pūrṇimā", "15 Rakṣābandhana"));
  EXPECT_EQ(sheet.band[1].head, "Monthly vratas");
  EXPECT_THAT(sheet.band[1].entries, ElementsAre("3 Shravana Purnima Vrat", "15 Shravana Purnima Vrat"));
  const MonthSheet marathi = MonthSheetOf(days, FixtureZone(), Language::Marathi);
  ASSERT_EQ(marathi.band.size(), 2U);
  EXPECT_EQ(marathi.band[0].head, "सण व उत्सव");
  EXPECT_THAT(marathi.band[0].entries, ElementsAre("१५ नारळी पौर्णिमा", "१५ रक्षाबंधन"));
  EXPECT_THAT(marathi.band[1].entries, ElementsAre("३ श्रावण पौर्णिमा व्रत", "१५ श्रावण पौर्णिमा व्रत"));
  std::vector<AlmanacDay> plain = FixtureMonth();
  for (AlmanacDay& day : plain) day.festivals.clear();
  EXPECT_TRUE(MonthSheetOf(plain, FixtureZone(), Language::English).band.empty());
}

TEST(MonthSheetTest, MoonPhaseIsTheOneWhoseMomentFallsWithinTheDay) {
  struct Case {
    int day;
    MoonPhase phase;
  };
  for (const Case& c : {Case{4, MoonPhase::Full}, Case{11, MoonPhase::LastQuarter}, Case{19, MoonPhase::New},
                        Case{26, MoonPhase::FirstQuarter}, Case{5, MoonPhase::None}}) {
    EXPECT_EQ(MoonPhaseOf(FixtureDay(c.day)), c.phase) << "day " << c.day;
  }
  // Purnima at sunrise that lasts past the next sunrise ends on the next day, not this one.
  AlmanacDay lasting = FixtureDay(4);
  lasting.tithi.front().end = lasting.dayEnd;
  lasting.tithi.front().end.jdUt += 0.01;
  lasting.tithi.resize(1);
  EXPECT_EQ(MoonPhaseOf(lasting), MoonPhase::None);
  // The second tithi of a day can end at the phase.
  AlmanacDay second = FixtureDay(3);
  second.tithi[1].end = test::LocalAt(4, 5, 0);
  EXPECT_EQ(MoonPhaseOf(second), MoonPhase::Full);
  // A quarter lies halfway through tithi 8 (84°..96°), not at the end of tithi 7: here past the
  // next sunrise, although tithi 7 ends within the day.
  AlmanacDay late = FixtureDay(26);
  late.tithi[0].end = late.tithi[1].start = test::LocalAt(26, 23, 0);
  late.tithi[1].end = test::LocalAt(28, 0, 0);
  EXPECT_EQ(MoonPhaseOf(late), MoonPhase::None);
}

// Phases of the Moon, U.S. Naval Observatory (aa.usno.navy.mil): the last quarter of 29 January
// 2027 at 10:55 UT, 16:25 at Pune, and the first quarter of 15 January at 20:34 UT, 02:04 on the
// 16th at Pune, before its sunrise. Tithi 22 (264°) ends half a day before the last quarter, at
// 04:04 on the 29th, which is still the 28th's day.
TEST(MonthSheetTest, QuartersFallOnThePublishedDaysAtPune) {
  struct Case {
    int day;
    MoonPhase phase;
  };
  const AlmanacPlace pune = test::FixturePlace();
  for (const Case& c : {Case{14, MoonPhase::None}, Case{15, MoonPhase::FirstQuarter}, Case{28, MoonPhase::None},
                        Case{29, MoonPhase::LastQuarter}}) {
    EXPECT_EQ(MoonPhaseOf(DayAlmanac({2027, 1, c.day}, pune, FixtureZone())), c.phase) << "January " << c.day;
  }
}

TEST(MonthSheetTest, HeaderNamesTheMonthTheLunarMonthsItSpansTheErasAndThePlace) {
  const MonthSheet sheet = MonthSheetOf(FixtureMonth(), FixtureZone(), Language::Marathi);
  EXPECT_EQ(sheet.header.month, "ऑगस्ट २०२६");
  EXPECT_EQ(sheet.header.lunarMonths, std::string(MonthName(5, Language::Marathi)) + " – " +
                                          std::string(MonthName(6, Language::Marathi)));
  EXPECT_EQ(sheet.header.years, "शके १९४८ · विक्रम संवत २०८३");
  EXPECT_EQ(sheet.header.place, "Pune, MH, India · १८°३१′ उ ७३°५१′ पू · +०५:३०");
  ASSERT_EQ(sheet.squares.size(), 31U);
  EXPECT_EQ(sheet.squares.front().weekday, 6);
  EXPECT_EQ(sheet.squares.back().day, 31);
  EXPECT_EQ(sheet.weekdays.front(), "रविवार");

  const MonthSheet hindi = MonthSheetOf(FixtureMonth(), FixtureZone(), Language::Hindi, MonthSystem::Amanta, Digits::Latin);
  EXPECT_EQ(hindi.header.month, "अगस्त 2026");
  EXPECT_EQ(hindi.header.years, "शक संवत 1948 · विक्रम संवत 2083");
  EXPECT_EQ(hindi.weekdays[2], "मंगलवार");
  EXPECT_EQ(hindi.squares.front().number, "1");

  const MonthSheet purnimanta = MonthSheetOf(FixtureMonth(), FixtureZone(), Language::English, MonthSystem::Purnimanta);
  EXPECT_EQ(purnimanta.header.lunarMonths, MonthName(6, Language::English));
  EXPECT_EQ(purnimanta.weekdays.front(), "Sunday");
  EXPECT_EQ(purnimanta.header.month, "August 2026");
  EXPECT_EQ(purnimanta.header.place, "Pune, MH, India · 18°31′ N 73°51′ E · +05:30");

  // Days with their festivals name the region whose festivals they are, last.
  std::vector<AlmanacDay> regional = FixtureMonth();
  for (AlmanacDay& day : regional) day.region = {"maharashtra", "महाराष्ट्र", "Maharashtra", "the place's state, MH", {}};
  EXPECT_EQ(MonthSheetOf(regional, FixtureZone(), Language::English).header.place,
            "Pune, MH, India · 18°31′ N 73°51′ E · +05:30 · Maharashtra");
  EXPECT_EQ(MonthSheetOf(regional, FixtureZone(), Language::Marathi).header.place,
            "Pune, MH, India · १८°३१′ उ ७३°५१′ पू · +०५:३० · महाराष्ट्र");
  // The samvatsara after the eras, a span where it turns; the tradition last.
  for (AlmanacDay& day : regional) {
    day.samvatsara = day.date.day < 10 ? 40 : 41;
    day.tradition = "vaishnava";
  }
  const MonthSheet turning = MonthSheetOf(regional, FixtureZone(), Language::English);
  EXPECT_EQ(turning.header.years, "Shaka 1948 · Vikram 2083 · Samvatsara " +
                                      std::string(SamvatsaraName(40, Language::English)) + " – " +
                                      std::string(SamvatsaraName(41, Language::English)))
      << turning.header.years;
  EXPECT_THAT(turning.header.place, testing::EndsWith(" · Maharashtra · Vaishnava"));
  EXPECT_THAT(MonthSheetOf(regional, FixtureZone(), Language::Marathi).header.place, testing::EndsWith(" · वैष्णव"));
}

TEST(MonthSheetTest, HeaderShowsAYearThatTurnsAnAdhikMonthAndAPlaceSouthAndWest) {
  std::vector<AlmanacDay> days = FixtureMonth();
  for (AlmanacDay& day : days) {
    day.place = {"Lima, Peru", {-12.05, -77.05, 0}, -5};
    if (day.date.day >= 20) {
      day.shaka = 1949;
      day.vikram = 2084;
      day.amanta = {1, true, false, false};  // adhik Chaitra
    }
  }
  const MonthSheet sheet = MonthSheetOf(days, Zone::Fixed(-5, false), Language::English);
  EXPECT_EQ(sheet.header.years, "Shaka 1948 – 1949 · Vikram 2083 – 2084");
  EXPECT_EQ(sheet.header.lunarMonths, std::string(MonthName(5, Language::English)) + " – adhik " +
                                          std::string(MonthName(1, Language::English)));
  EXPECT_EQ(sheet.header.place, "Lima, Peru · 12°03′ S 77°03′ W · -05:00");
}

// A month across a clock change: the header names the zone, the offset the month starts in and
// the day the clocks change (Energy Policy Act of 2005, sec. 110: second Sunday of March, first
// Sunday of November), and each day keeps its own offset. A fixed zone names its offset alone.
// Marathi and Hindi, read by those who read no Latin letters, name the zone by its offsets.
TEST(MonthSheetTest, HeaderShowsEachOffsetOfANamedZoneAndTheDayItChanges) {
  const AlmanacPlace newYork{"New York, NY, USA", {40.7167, -74.0, 0}, -5};
  const std::optional<Zone> zone = Zone::Named("America/New_York");
  ASSERT_TRUE(zone);
  const auto month = [&](int number, int days) {
    std::vector<AlmanacDay> reckoned;
    for (int day = 1; day <= days; ++day) reckoned.push_back(DayAlmanac({2026, number, day}, newYork, *zone));
    return reckoned;
  };
  const std::vector<AlmanacDay> march = month(3, 31);
  EXPECT_EQ(MonthSheetOf(march, *zone, Language::English).header.place,
            "New York, NY, USA · 40°43′ N 74°00′ W · America/New_York -05:00, from 8 March -04:00");
  EXPECT_EQ(MonthSheetOf(march, *zone, Language::Marathi, MonthSystem::Amanta, Digits::Latin).header.place,
            "New York, NY, USA · 40°43′ उ 74°00′ प · -05:00, 8 मार्चपासून -04:00");
  for (const AlmanacDay& day : march) EXPECT_EQ(day.dayStart.offsetMinutes, day.date.day < 8 ? -300 : -240) << day.date.day;
  const std::vector<AlmanacDay> november = month(11, 30);
  EXPECT_EQ(MonthSheetOf(november, *zone, Language::Hindi, MonthSystem::Amanta, Digits::Latin).header.place,
            "New York, NY, USA · 40°43′ उ 74°00′ प · -04:00, 1 नवंबर से -05:00");
  // The sun rises after 02:00, when the clocks have already gone back on the 1st.
  for (const AlmanacDay& day : november) EXPECT_EQ(day.dayStart.offsetMinutes, -300) << day.date.day;
  EXPECT_EQ(MonthSheetOf(month(6, 30), *zone, Language::English).header.place,
            "New York, NY, USA · 40°43′ N 74°00′ W · America/New_York -04:00");
  EXPECT_EQ(MonthSheetOf(march, Zone::Fixed(-5, true), Language::English).header.place,
            "New York, NY, USA · 40°43′ N 74°00′ W · -04:00");
}

TEST(MonthSheetTest, NoDaysGiveAnEmptySheet) {
  const MonthSheet sheet = MonthSheetOf({}, FixtureZone(), Language::Marathi);
  EXPECT_TRUE(sheet.squares.empty());
  EXPECT_TRUE(sheet.header.month.empty());
}

}  // namespace
}  // namespace vedoria

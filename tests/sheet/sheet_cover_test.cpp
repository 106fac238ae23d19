// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/sheet_cover.h"

#include <QImage>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "almanac/names.h"
#include "fixture_month.h"

namespace vedoria {
namespace {

using test::FixtureMonth;
using test::FixtureZone;

TEST(SheetCoverTest, ShortWeekdayIsTheFirstLetterWithItsSignsOrTwoLatinLetters) {
  struct Case {
    const char* name;
    const char* head;
  };
  for (const Case& c : {Case{"रविवार", "र"}, Case{"सोमवार", "सो"}, Case{"मंगळवार", "मं"}, Case{"शुक्रवार", "शु"},
                        Case{"Sunday", "Su"}, Case{"Thursday", "Th"}, Case{"", ""}}) {
    EXPECT_EQ(ShortWeekday(QString::fromUtf8(c.name)).toStdString(), c.head) << c.name;
  }
}

// Twelve months on A4 landscape at the PDF's 1200 dpi: each month's name in the language, the days
// of a festival of the year marked and no other (the fixture's 15th, and a monthly vrata's day
// unmarked), the key's sample marked too; every text at 7 pt or more and inside the page.
TEST(SheetCoverTest, MarksTheDaysOfTheYearsFestivalsInTwelveSmallMonths) {
  QImage page(10, 10, QImage::Format_RGB32);
  page.setDotsPerMeterX(static_cast<int>(1200 / 0.0254));
  page.setDotsPerMeterY(static_cast<int>(1200 / 0.0254));
  const QRectF area(0, 0, 13200, 9160);
  std::vector<AlmanacDay> days = FixtureMonth();
  FestivalOfDay monthly;
  monthly.key = "fixture-vrata";
  monthly.devanagari = monthly.hindi = "व्रत";
  monthly.latin = "Vrata";
  monthly.category = FestivalCategory::Monthly;
  days[2].festivals = {monthly};
  for (const Language language : {Language::Marathi, Language::English}) {
    std::vector<MonthSheet> sheets;
    for (int month = 1; month <= 12; ++month) {
      sheets.push_back(MonthSheetOf(days, FixtureZone(), language));
      sheets.back().month = month;
    }
    const CoverLayout cover = LayOutCover(sheets, area, page);
    ASSERT_EQ(cover.marks.size(), 12U + 1U);  // the 15th of each month, and the key
    std::size_t next = 0;
    int marked = 0;
    for (const PlacedText& text : cover.texts) {
      EXPECT_GE(text.font.pointSizeF(), 7 - 1e-9) << text.text.toStdString();
      EXPECT_TRUE(area.contains(text.rect)) << text.text.toStdString();
      EXPECT_FALSE(text.text.contains(QChar(0x2026))) << "cut: " << text.text.toStdString();
      if (next < 12 && text.text == QString::fromUtf8(GregorianMonthName(static_cast<int>(next) + 1, language).data())) {
        ++next;
      }
      const bool onMark = std::any_of(cover.marks.begin(), cover.marks.end() - 1,
                                      [&](const QRectF& mark) { return mark.contains(text.rect.center()); });
      if (!onMark) continue;
      EXPECT_EQ(text.text.toStdString(), sheets.front().squares[14].number);
      ++marked;
    }
    EXPECT_EQ(next, 12U) << "the months' names in order";
    EXPECT_EQ(marked, 12);
    EXPECT_TRUE(std::any_of(cover.texts.begin(), cover.texts.end(), [&](const PlacedText& text) {
      return text.text == QString::fromUtf8(WordText(Word::FestivalsAndFasts, language).data());
    }));
  }
}

}  // namespace
}  // namespace vedoria

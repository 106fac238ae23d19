// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/sheet_drawing.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "fixture_month.h"
#include "sheet/sheet_font.h"

namespace vedoria {
namespace {

using test::FixtureMonth;
using test::FixtureZone;

// A paint device that records where each piece of text is drawn and draws nothing.
class TextRecorder : public QPaintDevice {
 public:
  struct Item {
    QPointF at;
    QString text;
  };

  TextRecorder(int width, int height) : width_(width), height_(height) {}
  QPaintEngine* paintEngine() const override { return &engine_; }
  const std::vector<Item>& items() const { return engine_.items; }

 protected:
  int metric(PaintDeviceMetric metric) const override {
    switch (metric) {
      case PdmWidth: return width_;
      case PdmHeight: return height_;
      case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 96;
      case PdmDepth: return 32;
      case PdmWidthMM: return width_ * 254 / 960;
      case PdmHeightMM: return height_ * 254 / 960;
      case PdmDevicePixelRatio: return 1;
      case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
      default: return QPaintDevice::metric(metric);
    }
  }

 private:
  class Engine : public QPaintEngine {
   public:
    Engine() : QPaintEngine(AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawRects(const QRectF*, int) override {}
    void drawEllipse(const QRectF&) override {}
    void drawTextItem(const QPointF& at, const QTextItem& item) override {
      items.push_back({painter()->transform().map(at), item.text()});
    }
    Type type() const override { return User; }
    std::vector<Item> items;
  };

  int width_, height_;
  mutable Engine engine_;
};

// The window's size of the sheet at 96 dpi.
const QRectF kArea(0, 0, 1200, 860);

TEST(SheetLayoutTest, SquaresStandInTheirWeekdayColumnsWeekAfterWeek) {
  const MonthSheet sheet = MonthSheetOf(FixtureMonth(), FixtureZone(), Language::Marathi);
  const QImage image(kArea.size().toSize(), QImage::Format_RGB32);
  const SheetLayout layout = LayOutSheet(sheet, kArea, image);
  ASSERT_EQ(layout.squares.size(), 31U);
  ASSERT_EQ(layout.weekdayCells.size(), 7U);
  // 1 August 2026 is a Saturday: day d stands in cell d + 5 of six rows of seven. The grid keeps
  // half its one-pixel line inside the area, so that its outer lines are drawn whole.
  const double inset = 0.5;
  const double width = (kArea.width() - 2 * inset) / 7;
  const double height = layout.squares[0].rect.height();
  for (const DaySquare& square : layout.squares) {
    const int cell = square.day + 5;
    EXPECT_NEAR(square.rect.left(), inset + width * (cell % 7), 1e-6) << square.day;
    EXPECT_NEAR(square.rect.top(), layout.squares[0].rect.top() + height * (cell / 7), 1e-6) << square.day;
    EXPECT_NEAR(square.rect.width(), width, 1e-6);
    EXPECT_TRUE(kArea.contains(square.rect)) << square.day;
    EXPECT_GE(square.rect.top(), layout.weekdayCells[0].bottom() - 1e-6);
  }
  EXPECT_NEAR(layout.squares.back().rect.bottom(), kArea.bottom() - inset, 1e-6);  // the sixth row ends the sheet

  // February 2026 begins on a Sunday and fills four rows exactly: taller squares.
  std::vector<AlmanacDay> february = FixtureMonth();
  february.resize(28);
  for (int d = 1; d <= 28; ++d) {
    february[static_cast<std::size_t>(d - 1)].date = {2026, 2, d};
    february[static_cast<std::size_t>(d - 1)].festivals.clear();  // no band under the grid
  }
  const SheetLayout four = LayOutSheet(MonthSheetOf(february, FixtureZone(), Language::Marathi), kArea, image);
  EXPECT_NEAR(four.squares[0].rect.left(), inset, 1e-6);
  EXPECT_NEAR(four.squares[27].rect.left(), inset + width * 6, 1e-6);
  EXPECT_NEAR(four.squares[0].rect.height(), height * 6 / 4, 1e-6);
}

TEST(SheetLayoutTest, EachSquareHoldsItsDaysTextsInsideItWithoutCutting) {
  for (const Language language : {Language::Marathi, Language::English}) {
    const MonthSheet sheet = MonthSheetOf(FixtureMonth(), FixtureZone(), language);
    for (const QRectF& area : {kArea, QRectF(0, 0, 13200, 9300)}) {  // the window; A4 landscape at 1200 dpi
      const QImage image(100, 100, QImage::Format_RGB32);
      const SheetLayout layout = LayOutSheet(sheet, area, image);
      for (std::size_t i = 0; i < layout.squares.size(); ++i) {
        const DaySquare& square = layout.squares[i];
        const SquareTexts& texts = sheet.squares[i];
        std::vector<std::string> expected{texts.number};
        expected.insert(expected.end(), texts.tithis.begin(), texts.tithis.end());
        expected.push_back(texts.nakshatra);
        if (!texts.sankranti.empty()) expected.push_back(texts.sankranti);
        QString shown;
        for (const PlacedText& text : square.texts) {
          EXPECT_TRUE(square.rect.contains(text.rect)) << text.text.toStdString();
          EXPECT_LE(QFontMetricsF(text.font, &image).horizontalAdvance(text.text), text.rect.width() + 0.5)
              << text.text.toStdString();
          EXPECT_FALSE(text.text.contains(QChar(0x2026))) << "cut: " << text.text.toStdString();
          shown += text.text + QLatin1Char(' ');
        }
        ASSERT_GE(square.texts.size(), expected.size());
        for (std::size_t line = 0; line < expected.size(); ++line) {
          EXPECT_EQ(square.texts[line].text.toStdString(), expected[line]) << "day " << texts.day;
        }
        // A festival may be set on two lines; together they read as its name.
        EXPECT_EQ(square.festival, !texts.festivals.empty());
        for (const std::string& festival : texts.festivals) {
          EXPECT_TRUE(shown.simplified().contains(QString::fromStdString(festival))) << shown.toStdString();
        }
        EXPECT_EQ(square.phase, texts.phase);
        if (square.phase != MoonPhase::None) {
          EXPECT_TRUE(square.rect.contains(square.moon));
        }
      }
    }
  }
}

// A4 landscape within its margins at the PDF's 1200 dpi: every text at 7 pt or more, and every
// festival of a crowded month whole, in its square or in the band after its day's number. A
// month of six rows with the band in a strip (no three empty squares together) and one whose
// band stands in the empty squares before day 1, each with days of many long names.
TEST(SheetLayoutTest, CrowdedDaysKeepEveryFestivalWholeAndNoTextBelowSevenPoints) {
  QImage page(10, 10, QImage::Format_RGB32);
  page.setDotsPerMeterX(static_cast<int>(1200 / 0.0254));
  page.setDotsPerMeterY(static_cast<int>(1200 / 0.0254));
  const QRectF area(0, 0, 13200, 9160);
  const std::vector<std::string> crowd{"Lakshmi Puja", "Ashvina Amavasya", "Diwali Snan and Abhyanga Snana",
                                       "Kedar Gauri Vrat", "Chopda Puja and Sharada Puja", "Kamala Jayanti",
                                       "Bhaubeej"};
  for (const int firstWeekday : {6, 3}) {  // August 2026 begins on a Saturday; April 2026 on a Wednesday
    std::vector<AlmanacDay> days = FixtureMonth();
    if (firstWeekday == 3) {
      days.resize(30);
      for (int d = 1; d <= 30; ++d) days[static_cast<std::size_t>(d - 1)].date = {2026, 4, d};
    }
    MonthSheet sheet = MonthSheetOf(days, FixtureZone(), Language::English);
    for (const std::size_t crowded : {4U, 5U, 20U, 29U}) sheet.squares[crowded].festivals = crowd;
    const SheetLayout layout = LayOutSheet(sheet, area, page);
    QString band;
    std::vector<const PlacedText*> all;
    for (const PlacedText& text : layout.band) {
      band += text.text + QLatin1Char(' ');
      all.push_back(&text);
    }
    for (const PlacedText& text : layout.header) all.push_back(&text);
    for (const PlacedText& text : layout.weekdays) all.push_back(&text);
    for (const DaySquare& square : layout.squares) {
      for (const PlacedText& text : square.texts) all.push_back(&text);
    }
    for (const PlacedText* text : all) {
      EXPECT_GE(text->font.pointSizeF(), 7 - 1e-9) << text->text.toStdString();
      EXPECT_TRUE(area.contains(text->rect)) << text->text.toStdString();
    }
    for (std::size_t i = 0; i < layout.squares.size(); ++i) {
      QString shown;
      for (const PlacedText& text : layout.squares[i].texts) {
        EXPECT_FALSE(text.text.contains(QChar(0x2026))) << "cut: " << text.text.toStdString();
        shown += text.text + QLatin1Char(' ');
      }
      shown = shown.simplified();
      for (const std::string& festival : sheet.squares[i].festivals) {
        const QString name = QString::fromStdString(festival);
        const QString inBand = QString::fromStdString(sheet.squares[i].number) + QLatin1Char(' ') + name;
        EXPECT_TRUE(shown.contains(name) || band.contains(inBand)) << "day " << i + 1 << ": " << festival;
      }
    }
    EXPECT_TRUE(band.contains(QStringLiteral("5 Bhaubeej"))) << band.toStdString();  // the crowd outgrows a square
    for (const DaySquare& square : layout.squares) {
      for (const PlacedText& text : layout.band) EXPECT_FALSE(square.rect.intersects(text.rect)) << text.text.toStdString();
    }
  }
}

// The faces a text is drawn in, by the family names of its glyph runs.
std::set<QString> FacesOf(const PlacedText& text) {
  QTextLayout layout(text.text, text.font);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  std::set<QString> faces;
  for (const QGlyphRun& run : layout.glyphRuns()) faces.insert(run.rawFont().familyName());
  return faces;
}

// A text without Devanagari (the month and the place in English, a Latin name) is drawn in one face, its digits
// with its letters: two faces would stand on two baselines in a scaled print preview. The Devanagari
// of a text is drawn in the sheet's Devanagari family.
TEST(SheetLayoutTest, LatinTextsKeepToOneFaceDevanagariToTheSheetsFamily) {
  ASSERT_FALSE(SheetFontFamily().isEmpty());
  const QImage image(100, 100, QImage::Format_RGB32);
  const SheetLayout devanagari = LayOutSheet(MonthSheetOf(FixtureMonth(), FixtureZone(), Language::Marathi), kArea, image);
  const SheetLayout latin = LayOutSheet(MonthSheetOf(FixtureMonth(), FixtureZone(), Language::English), kArea, image);
  for (const PlacedText& text : {devanagari.header[0], latin.header[3], latin.squares[4].texts[1], latin.header[2]}) {
    EXPECT_EQ(FacesOf(text).size(), 1u) << text.text.toStdString();
  }
  const PlacedText& tithi = devanagari.squares[4].texts[1];
  EXPECT_TRUE(FacesOf(tithi).count(SheetFontFamily())) << tithi.text.toStdString();
}

// Every text in its day's square; a user's note (on the 9th) in its square alone.
TEST(SheetDrawingTest, DrawnTextsFallInTheirDaysSquares) {
  std::vector<AlmanacDay> days = FixtureMonth();
  days[8].notes = {"आजोबांचा वाढदिवस"};
  const MonthSheet sheet = MonthSheetOf(days, FixtureZone(), Language::Marathi);
  TextRecorder recorder(static_cast<int>(kArea.width()), static_cast<int>(kArea.height()));
  const SheetLayout layout = LayOutSheet(sheet, kArea, recorder);
  QPainter painter(&recorder);
  DrawSheet(painter, layout);
  painter.end();

  std::vector<QString> drawnIn(layout.squares.size());
  QString header;
  for (const TextRecorder::Item& item : recorder.items()) {
    bool inSquare = false;
    for (std::size_t i = 0; i < layout.squares.size(); ++i) {
      if (layout.squares[i].rect.contains(item.at)) {
        drawnIn[i] += item.text;
        inSquare = true;
      }
    }
    if (!inSquare) header += item.text;
  }
  for (std::size_t i = 0; i < layout.squares.size(); ++i) {
    const SquareTexts& texts = sheet.squares[i];
    std::vector<std::string> expected{texts.number, texts.nakshatra};
    expected.insert(expected.end(), texts.tithis.begin(), texts.tithis.end());
    if (!texts.sankranti.empty()) expected.push_back(texts.sankranti);
    for (const std::string& text : expected) {
      // Blanks may separate the runs a line is drawn in; compare without them.
      EXPECT_TRUE(QString(drawnIn[i]).remove(QLatin1Char(' ')).contains(QString::fromStdString(text).remove(QLatin1Char(' '))))
          << "day " << texts.day << ": " << text << " not in " << drawnIn[i].toStdString();
    }
  }
  EXPECT_TRUE(drawnIn[14].contains(QStringLiteral("रक्षाबंधन")));
  for (std::size_t i = 0; i < drawnIn.size(); ++i) {
    EXPECT_EQ(QString(drawnIn[i]).remove(QLatin1Char(' ')).contains(QStringLiteral("टीप:आजोबांचावाढदिवस")), i == 8)
        << "day " << i + 1 << ": " << drawnIn[i].toStdString();
  }
  EXPECT_FALSE(layout.squares[8].festival);  // a note is no festival: the square is not highlighted
  for (const char* text : {"ऑगस्ट २०२६", "शनिवार", "१९४८"}) {
    EXPECT_TRUE(header.contains(QString::fromUtf8(text))) << text;
  }
}

TEST(SheetDrawingTest, PhaseSymbolLightsTheRightPart) {
  QImage image(40, 40, QImage::Format_RGB32);
  const auto drawn = [&](MoonPhase phase) {
    image.fill(Qt::red);
    QPainter painter(&image);
    DrawMoonPhase(painter, phase, QRectF(0, 0, 40, 40));
    painter.end();
    // The brightness left and right of the centre.
    return std::pair{qGray(image.pixel(10, 20)), qGray(image.pixel(30, 20))};
  };
  const auto [fullLeft, fullRight] = drawn(MoonPhase::Full);
  const auto [newLeft, newRight] = drawn(MoonPhase::New);
  const auto [firstLeft, firstRight] = drawn(MoonPhase::FirstQuarter);
  const auto [lastLeft, lastRight] = drawn(MoonPhase::LastQuarter);
  EXPECT_GT(fullLeft, 200);
  EXPECT_GT(fullRight, 200);
  EXPECT_LT(newLeft, 100);
  EXPECT_LT(newRight, 100);
  EXPECT_LT(firstLeft, 100);
  EXPECT_GT(firstRight, 200);
  EXPECT_GT(lastLeft, 200);
  EXPECT_LT(lastRight, 100);
  image.fill(Qt::red);
  {
    QPainter painter(&image);
    DrawMoonPhase(painter, MoonPhase::None, QRectF(0, 0, 40, 40));
  }
  EXPECT_EQ(image.pixel(20, 20), QColor(Qt::red).rgb());
}

}  // namespace
}  // namespace vedoria

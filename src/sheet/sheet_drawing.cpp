// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/sheet_drawing.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

#include "sheet/sheet_font.h"

namespace vedoria {
namespace {

// Shares of the area's height.
constexpr double kHeaderShare = 0.11;
constexpr double kWeekdayShare = 0.045;
constexpr double kBandShare = 0.05;  // the band of the monthly vratas under the grid: two lines

// Shares of a square's height.
constexpr double kNumberShare = 0.27;  // the day's number
constexpr double kLinesTop = 0.31;     // where the panchang lines begin
constexpr double kLineShare = 0.19;    // one panchang line, at most
constexpr double kMoonShare = 0.22;    // the phase symbol's diameter

// A line of Devanagari is this many times its font's pixel size: room for the vowel signs above
// and the conjuncts below without the family's whole declared descent.
constexpr double kLineToPixels = 1.2;

// A text too wide for its line is set smaller down to this share of the line's size, then cut.
constexpr double kSmallestShrink = 0.5;

const QColor kInk(0x20, 0x20, 0x20);
const QColor kSunday(0xC0, 0x00, 0x00);
const QColor kBrown(0x80, 0x40, 0x00);
const QColor kFestivalInk(0x8B, 0x00, 0x00);
const QColor kFestivalFill(0xFF, 0xE8, 0xC0);
const QColor kSankrantiInk(0x00, 0x00, 0xC0);
const QColor kHeadFill(0xF6, 0xEA, 0xD6);
const QColor kGridLine(0xB0, 0x80, 0x50);
const QColor kMoonDark(0x30, 0x30, 0x40);
const QColor kMoonLight(0xFF, 0xFF, 0xF0);

// The width of the grid's lines: a thousandth of the area's height, at least a device unit.
double GridLineWidth(const QRectF& area) { return std::max(area.height() / 1000.0, 1.0); }

// The family of the sheet's Latin letters and of texts without Devanagari.
const QString kLatinFamily = QStringLiteral("Noto Sans");

bool HasDevanagari(const QString& text) {
  return std::any_of(text.begin(), text.end(), [](QChar c) { return c.script() == QChar::Script_Devanagari; });
}

// A text with Devanagari is set in the sheet's Devanagari family, its Latin letters in the Latin
// family; a text without it wholly in the Latin family, so that its letters and digits share one
// face (a print preview, drawn scaled, shows two faces on two baselines).
QFont FontOfPixels(double pixels, bool bold, const QString& text, const QPaintDevice& device) {
  QFont font;
  const QString devanagari = SheetFontFamily();
  font.setFamilies(HasDevanagari(text) && !devanagari.isEmpty() ? QStringList{devanagari, kLatinFamily}
                                                                 : QStringList{kLatinFamily});
  font.setPointSizeF(std::max(pixels, 1.0) * 72.0 / device.logicalDpiY());
  font.setBold(bold);
  return font;
}

// The text in the line's rectangle: at the size the line's height allows, smaller when it is too
// wide, cut with an ellipsis only below the smallest size. A device's fonts come in whole pixels, so
// the width is measured again after each step down.
PlacedText Fitted(const QString& text, const QRectF& rect, bool bold, const QColor& colour, int alignment,
                  const QPaintDevice& device) {
  const double pixels = rect.height() / kLineToPixels;
  QFont font = FontOfPixels(pixels, bold, text, device);
  double shrink = 1;
  for (double width = QFontMetricsF(font, &device).horizontalAdvance(text);
       width > rect.width() && shrink > kSmallestShrink;
       width = QFontMetricsF(font, &device).horizontalAdvance(text)) {
    shrink = std::max(shrink * std::min(rect.width() / width, 0.97), kSmallestShrink);
    font = FontOfPixels(pixels * shrink, bold, text, device);
  }
  return {QFontMetricsF(font, &device).elidedText(text, Qt::ElideRight, rect.width()), rect, font, colour, alignment};
}

// The two halves of a text split at the separator nearest its middle ("a, b, c" -> "a, b," "c"),
// a comma before a blank; the text and nothing when it has neither.
std::pair<QString, QString> SplitNearMiddle(const QString& text) {
  for (const QString& separator : {QStringLiteral(", "), QStringLiteral(" ")}) {
    qsizetype best = -1;
    for (qsizetype at = text.indexOf(separator); at >= 0; at = text.indexOf(separator, at + 1)) {
      if (best < 0 || std::abs(at - text.size() / 2) < std::abs(best - text.size() / 2)) best = at;
    }
    if (best >= 0) return {text.left(best) + separator.trimmed(), text.mid(best + separator.size())};
  }
  return {text, {}};
}

// The texts all at the size of the smallest among them, so that a row of heads reads alike.
void SetInOneSize(std::vector<PlacedText>& texts) {
  if (texts.empty()) return;
  const auto smallest = std::min_element(texts.begin(), texts.end(), [](const PlacedText& a, const PlacedText& b) {
    return a.font.pointSizeF() < b.font.pointSizeF();
  });
  const double points = smallest->font.pointSizeF();
  for (PlacedText& text : texts) text.font.setPointSizeF(points);
}

struct Line {
  QString text;
  bool bold;
  QColor colour;
};

// The square's lines; `linePixels` is the size of a line that need not shrink.
std::vector<Line> PanchangLines(const SquareTexts& square, double linePixels, double lineWidth,
                                const QPaintDevice& device) {
  std::vector<Line> lines;
  for (const std::string& tithi : square.tithis) lines.push_back({QString::fromStdString(tithi), false, kInk});
  if (!square.nakshatra.empty()) lines.push_back({QString::fromStdString(square.nakshatra), false, kInk});
  if (!square.sankranti.empty()) lines.push_back({QString::fromStdString(square.sankranti), false, kSankrantiInk});
  if (!square.festival.empty()) {
    const QString festival = QString::fromStdString(square.festival);
    // A festival line that would have to shrink much is set on two lines.
    const QFont whole = FontOfPixels(linePixels, true, festival, device);
    if (QFontMetricsF(whole, &device).horizontalAdvance(festival) > lineWidth / 0.85) {
      const auto [first, second] = SplitNearMiddle(festival);
      lines.push_back({first, true, kFestivalInk});
      if (!second.isEmpty()) lines.push_back({second, true, kFestivalInk});
    } else {
      lines.push_back({festival, true, kFestivalInk});
    }
  }
  return lines;
}

DaySquare LayOutSquare(const SquareTexts& square, const QRectF& rect, const QPaintDevice& device) {
  DaySquare laid;
  laid.day = square.day;
  laid.rect = rect;
  laid.festival = !square.festival.empty();
  laid.phase = square.phase;

  const double h = rect.height();
  const double pad = 0.05 * std::min(rect.width(), h);
  const double moon = kMoonShare * h;
  laid.moon = QRectF(rect.right() - pad - moon, rect.top() + pad, moon, moon);
  const QRectF number(rect.left() + pad, rect.top() + pad * 0.5, rect.width() * 0.5, kNumberShare * h);
  laid.texts.push_back(Fitted(QString::fromStdString(square.number), number, true, square.weekday == 0 ? kSunday : kInk,
                              Qt::AlignLeft | Qt::AlignVCenter, device));

  const double top = rect.top() + kLinesTop * h;
  const double bottom = rect.bottom() - pad * 0.5;
  const double lineWidth = rect.width() - 2 * pad;
  const std::vector<Line> lines = PanchangLines(square, kLineShare * h / kLineToPixels, lineWidth, device);
  if (lines.empty()) return laid;
  const double lineHeight = std::min(kLineShare * h, (bottom - top) / static_cast<double>(lines.size()));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const QRectF line(rect.left() + pad, top + lineHeight * static_cast<double>(i), lineWidth, lineHeight);
    laid.texts.push_back(Fitted(lines[i].text, line, lines[i].bold, lines[i].colour, Qt::AlignLeft | Qt::AlignVCenter,
                                device));
  }
  return laid;
}

void DrawTexts(QPainter& painter, const std::vector<PlacedText>& texts) {
  for (const PlacedText& text : texts) {
    painter.setFont(text.font);
    painter.setPen(text.colour);
    painter.drawText(text.rect, text.alignment | Qt::TextDontClip | Qt::TextSingleLine, text.text);
  }
}

}  // namespace

SheetLayout LayOutSheet(const MonthSheet& sheet, const QRectF& whole, const QPaintDevice& device) {
  SheetLayout layout;
  layout.area = whole;
  // The grid's outer lines are drawn on the squares' borders: half a line inside keeps them whole.
  const double inset = GridLineWidth(whole) / 2;
  const QRectF area = whole.adjusted(inset, inset, -inset, -inset);
  const double headerHeight = kHeaderShare * area.height();
  const double pad = 0.01 * area.height();

  // The header: the month and the lunar months on the first line, the years and the place below.
  const double width = area.width() - 2 * pad;
  const QRectF first(area.left() + pad, area.top(), width, headerHeight * 0.6);
  const QRectF second(area.left() + pad, first.bottom(), width, headerHeight * 0.4);
  const auto text = [](const std::string& value) { return QString::fromStdString(value); };
  layout.header.push_back(Fitted(text(sheet.header.month), first.adjusted(0, 0, -width / 2, 0), true, kBrown,
                                 Qt::AlignLeft | Qt::AlignVCenter, device));
  layout.header.push_back(Fitted(text(sheet.header.lunarMonths), first.adjusted(width / 2, 0, 0, 0).adjusted(0, first.height() * 0.2, 0, 0), true,
                                 kBrown, Qt::AlignRight | Qt::AlignVCenter, device));
  layout.header.push_back(Fitted(text(sheet.header.years), second.adjusted(0, 0, -width * 0.45, 0), false, kInk,
                                 Qt::AlignLeft | Qt::AlignVCenter, device));
  layout.header.push_back(Fitted(text(sheet.header.place), second.adjusted(width * 0.4, 0, 0, 0), false, kInk,
                                 Qt::AlignRight | Qt::AlignVCenter, device));

  const double columnWidth = area.width() / 7;
  const double weekdayTop = area.top() + headerHeight;
  const double weekdayHeight = kWeekdayShare * area.height();
  for (int column = 0; column < 7; ++column) {
    const QRectF cell(area.left() + columnWidth * column, weekdayTop, columnWidth, weekdayHeight);
    layout.weekdayCells.push_back(cell);
    const QString head = column < static_cast<int>(sheet.weekdays.size())
                             ? QString::fromStdString(sheet.weekdays[static_cast<std::size_t>(column)])
                             : QString();
    layout.weekdays.push_back(Fitted(head, cell.adjusted(pad / 2, weekdayHeight * 0.1, -pad / 2, -weekdayHeight * 0.1),
                                     true, column == 0 ? kSunday : kBrown, Qt::AlignCenter, device));
  }
  SetInOneSize(layout.weekdays);

  if (sheet.squares.empty()) return layout;
  const int lead = sheet.squares.front().weekday;  // empty squares before day 1
  const int count = static_cast<int>(sheet.squares.size());
  const int rows = (lead + count + 6) / 7;
  const double gridTop = weekdayTop + weekdayHeight;
  // The band of the monthly vratas stands in the empty squares before day 1 or after the last day
  // where three or more are together, else in a strip under the grid.
  const int trailing = rows * 7 - lead - count;
  const bool strip = !sheet.band.empty() && lead < 3 && trailing < 3;
  const double gridBottom = area.bottom() - (strip ? kBandShare * area.height() : 0);
  const double rowHeight = (gridBottom - gridTop) / rows;
  if (!sheet.band.empty()) {
    QRectF rect(area.left(), gridBottom, area.width(), area.bottom() - gridBottom);
    if (lead >= 3) {
      rect = QRectF(area.left(), gridTop, columnWidth * lead, rowHeight);
    } else if (trailing >= 3) {
      rect = QRectF(area.left() + columnWidth * (7 - trailing), gridTop + rowHeight * (rows - 1), columnWidth * trailing,
                    rowHeight);
    }
    rect.adjust(pad, pad / 2, -pad, -pad / 2);
    // One line, or two where one would have to shrink much; at most a square's line high.
    const QString band = QString::fromStdString(sheet.band);
    const double lineHeight = std::min(rect.height() / 2, kLineShare * rowHeight);
    const QRectF middle(rect.left(), rect.center().y() - lineHeight, rect.width(), 2 * lineHeight);
    const QFont whole = FontOfPixels(lineHeight / kLineToPixels, false, band, device);
    if (QFontMetricsF(whole, &device).horizontalAdvance(band) > rect.width() / 0.85) {
      const auto [upper, lower] = SplitNearMiddle(band);
      layout.band.push_back(Fitted(upper, middle.adjusted(0, 0, 0, -lineHeight), false, kInk,
                                   Qt::AlignLeft | Qt::AlignVCenter, device));
      layout.band.push_back(Fitted(lower, middle.adjusted(0, lineHeight, 0, 0), false, kInk,
                                   Qt::AlignLeft | Qt::AlignVCenter, device));
      SetInOneSize(layout.band);
    } else {
      layout.band.push_back(Fitted(band, middle.adjusted(0, lineHeight / 2, 0, -lineHeight / 2), false, kInk,
                                   Qt::AlignLeft | Qt::AlignVCenter, device));
    }
  }
  for (int i = 0; i < count; ++i) {
    const int cell = lead + i;
    const QRectF rect(area.left() + columnWidth * (cell % 7), gridTop + rowHeight * (cell / 7), columnWidth, rowHeight);
    layout.squares.push_back(LayOutSquare(sheet.squares[static_cast<std::size_t>(i)], rect, device));
  }
  return layout;
}

void DrawMoonPhase(QPainter& painter, MoonPhase phase, const QRectF& rect) {
  if (phase == MoonPhase::None) return;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  QPen outline(kMoonDark);
  outline.setWidthF(std::max(rect.width() * 0.05, 0.5));
  painter.setPen(Qt::NoPen);
  painter.setBrush(phase == MoonPhase::Full ? kMoonLight : kMoonDark);
  painter.drawEllipse(rect);
  // The lit half as seen from the north: the right after the first quarter, the left after the
  // last. Angles in sixteenths of a degree, counter-clockwise from three o'clock.
  if (phase == MoonPhase::FirstQuarter || phase == MoonPhase::LastQuarter) {
    painter.setBrush(kMoonLight);
    painter.drawPie(rect, (phase == MoonPhase::FirstQuarter ? -90 : 90) * 16, 180 * 16);
  }
  painter.setPen(outline);
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(rect);
  painter.restore();
}

void DrawSheet(QPainter& painter, const SheetLayout& layout) {
  painter.save();
  painter.fillRect(layout.area, Qt::white);
  DrawTexts(painter, layout.header);

  QPen grid(kGridLine);
  grid.setWidthF(GridLineWidth(layout.area));
  for (const QRectF& cell : layout.weekdayCells) painter.fillRect(cell, kHeadFill);
  DrawTexts(painter, layout.weekdays);
  DrawTexts(painter, layout.band);
  for (const DaySquare& square : layout.squares) {
    if (square.festival) painter.fillRect(square.rect, kFestivalFill);
    DrawMoonPhase(painter, square.phase, square.moon);
    DrawTexts(painter, square.texts);
  }
  painter.setPen(grid);
  painter.setBrush(Qt::NoBrush);
  for (const QRectF& cell : layout.weekdayCells) painter.drawRect(cell);
  for (const DaySquare& square : layout.squares) painter.drawRect(square.rect);
  painter.restore();
}

}  // namespace vedoria

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The month sheet drawn with QPainter on any paint device: the window, a printer, a PDF page.
// The layout is computed first and kept, so that what each square holds can be asked for:
//
//   const SheetLayout layout = LayOutSheet(sheet, painter.viewport(), *painter.device());
//   DrawSheet(painter, layout);
//
// Every rectangle is in the device's own units (pixels of the window, dots of the page); the text
// sizes follow the squares, so the same sheet reads alike on a screen at 96 dpi and on A4.

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

#include <vector>

#include "sheet/month_sheet.h"

class QPaintDevice;
class QPainter;

namespace vedoria {

// One line of text at its place, in its font: drawn within `rect`, never beyond it.
struct PlacedText {
  QString text;
  QRectF rect;
  QFont font;
  QColor colour;
  int alignment = 0;  // Qt::Alignment flags
};

struct DaySquare {
  int day = 0;  // 1..31
  QRectF rect;  // the square's border
  // The day's number first, then the panchang lines top to bottom, then the small ones: the lunar
  // month and paksha where they change, sunrise and sunset.
  std::vector<PlacedText> texts;
  bool festival = false;          // the square is highlighted
  MoonPhase phase = MoonPhase::None;
  QRectF moon;  // where the phase is drawn, with a phase
};

struct SheetLayout {
  QRectF area;
  std::vector<PlacedText> header;    // month, lunar months, years, place
  std::vector<QRectF> weekdayCells;  // the seven column heads, Sunday first
  std::vector<PlacedText> weekdays;
  std::vector<DaySquare> squares;    // day 1 first
  // The sheet's lists (the month's festivals and fasts, monthly vratas, eclipses, Rahu kalam) and
  // any festival a square leaves out that they do not name, under the grid or in its empty squares.
  std::vector<PlacedText> band;
};

// Squares in seven columns (Sunday first) and as many week rows as the month needs, under a header
// band and a row of weekday heads, over the band of the month's lists where the sheet has them.
// `device` measures the texts.
SheetLayout LayOutSheet(const MonthSheet& sheet, const QRectF& area, const QPaintDevice& device);

void DrawSheet(QPainter& painter, const SheetLayout& layout);

// The phase symbol within a rectangle: the lit part light, the dark part dark, the disc outlined.
void DrawMoonPhase(QPainter& painter, MoonPhase phase, const QRectF& rect);

}  // namespace vedoria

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

// The sheet's inks and fills, shared by its pages.
namespace sheet_colour {
inline const QColor kInk(0x20, 0x20, 0x20);
inline const QColor kSunday(0xC0, 0x00, 0x00);
inline const QColor kBrown(0x80, 0x40, 0x00);
inline const QColor kFestivalInk(0x8B, 0x00, 0x00);
inline const QColor kFestivalFill(0xFF, 0xE8, 0xC0);
inline const QColor kSankrantiInk(0x00, 0x00, 0xC0);
inline const QColor kNoteInk(0x00, 0x60, 0x30);  // a user's own note: green, apart from the festivals' red
inline const QColor kSunInk(0x60, 0x50, 0x40);
inline const QColor kHeadFill(0xF6, 0xEA, 0xD6);
inline const QColor kGridLine(0xB0, 0x80, 0x50);
inline const QColor kMoonDark(0x30, 0x30, 0x40);
inline const QColor kMoonLight(0xFF, 0xFF, 0xF0);
}  // namespace sheet_colour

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

// The text in the rectangle at the size its height allows, smaller where it is too wide, never
// below 7 points (nor 11 pixels on a screen): cut with an ellipsis only where even that is too wide.
PlacedText FittedText(const QString& text, const QRectF& rect, bool bold, const QColor& colour, int alignment,
                  const QPaintDevice& device);

void DrawTexts(QPainter& painter, const std::vector<PlacedText>& texts);

// The phase symbol within a rectangle: the lit part light, the dark part dark, the disc outlined.
void DrawMoonPhase(QPainter& painter, MoonPhase phase, const QRectF& rect);

}  // namespace vedoria

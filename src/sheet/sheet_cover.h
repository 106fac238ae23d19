// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The year at a glance, the first page of a wall calendar: the year, the place, twelve small months
// in weeks (Sunday first) with the days of a festival or fast of the year marked, and a key to the
// marks; in the sheets' language and digits. Laid out first, then drawn, as the month sheet is.

#include <QRectF>

#include <vector>

#include "sheet/month_sheet.h"
#include "sheet/sheet_drawing.h"

class QPaintDevice;
class QPainter;

namespace vedoria {

struct CoverLayout {
  QRectF area;
  std::vector<PlacedText> texts;  // the year, the place, each month's name, heads and days, the key
  std::vector<QRectF> marks;      // behind the days of a festival, and the key's sample
};

// The months of `sheets` (twelve in a year, in order) four across on a landscape page, three
// across on a portrait one. `device` measures the texts.
CoverLayout LayOutCover(const std::vector<MonthSheet>& sheets, const QRectF& area, const QPaintDevice& device);

void DrawCover(QPainter& painter, const CoverLayout& layout);

// The weekday's head in a small month: its name's first letter with its vowel signs in Devanagari
// ("रविवार" -> "र", "सोमवार" -> "सो"), its first two letters in Latin script ("Su").
QString ShortWeekday(const QString& name);

}  // namespace vedoria

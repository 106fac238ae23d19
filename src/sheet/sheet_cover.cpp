// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/sheet_cover.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>

#include "almanac/language.h"
#include "almanac/names.h"
#include "calendar/text.h"

namespace vedoria {
namespace {

using namespace sheet_colour;

// Shares of the area's height.
constexpr double kTitleShare = 0.11;  // the year and the place
constexpr double kKeyShare = 0.045;   // the key under the months

// A small month in lines of its height: its name, the weekday heads, six weeks.
constexpr double kNameLines = 1.4;
constexpr double kMonthLines = kNameLines + 1 + 6;

QString Text(const std::string& text) { return QString::fromStdString(text); }

// One small month within its box.
void LayOutMonth(const MonthSheet& sheet, const QRectF& box, const QPaintDevice& device, CoverLayout& layout) {
  const double line = box.height() / kMonthLines;
  const double column = box.width() / 7;
  const QRectF name(box.left(), box.top(), box.width(), line * kNameLines);
  layout.texts.push_back(FittedText(QString::fromUtf8(GregorianMonthName(sheet.month, sheet.language).data()),
                                name.adjusted(column * 0.2, line * 0.15, -column * 0.2, -line * 0.1), true, kBrown,
                                Qt::AlignLeft | Qt::AlignVCenter, device));
  std::vector<PlacedText> heads;
  for (int weekday = 0; weekday < 7 && weekday < static_cast<int>(sheet.weekdays.size()); ++weekday) {
    const QRectF cell(box.left() + column * weekday, name.bottom(), column, line);
    heads.push_back(FittedText(ShortWeekday(Text(sheet.weekdays[static_cast<std::size_t>(weekday)])),
                           cell.adjusted(0, line * 0.12, 0, -line * 0.12), true, weekday == 0 ? kSunday : kBrown,
                           Qt::AlignCenter, device));
  }
  layout.texts.insert(layout.texts.end(), heads.begin(), heads.end());
  if (sheet.squares.empty()) return;
  const int lead = sheet.squares.front().weekday;
  for (std::size_t i = 0; i < sheet.squares.size(); ++i) {
    const SquareTexts& square = sheet.squares[i];
    const int cell = lead + static_cast<int>(i);
    const QRectF rect(box.left() + column * (cell % 7), name.bottom() + line * (1 + cell / 7), column, line);
    if (square.yearly) {
      const double side = std::min(rect.width(), rect.height()) * 0.96;
      layout.marks.push_back(QRectF(rect.center().x() - side * 0.6, rect.center().y() - side / 2, side * 1.2, side));
    }
    layout.texts.push_back(FittedText(Text(square.number), rect.adjusted(0, line * 0.14, 0, -line * 0.14), square.yearly,
                                  square.yearly ? kFestivalInk : square.weekday == 0 ? kSunday : kInk, Qt::AlignCenter,
                                  device));
  }
}

}  // namespace

QString ShortWeekday(const QString& name) {
  if (name.isEmpty()) return name;
  if (name.front().script() != QChar::Script_Devanagari) return name.left(2);
  QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, name);
  const qsizetype end = graphemes.toNextBoundary();
  return end > 0 ? name.left(end) : name;
}

CoverLayout LayOutCover(const std::vector<MonthSheet>& sheets, const QRectF& area, const QPaintDevice& device) {
  CoverLayout layout;
  layout.area = area;
  if (sheets.empty()) return layout;
  const MonthSheet& first = sheets.front();
  const double pad = 0.012 * std::min(area.width(), area.height());

  // The year large at the left, the place at the right.
  const QRectF title(area.left() + pad, area.top(), area.width() - 2 * pad, kTitleShare * area.height());
  layout.texts.push_back(FittedText(Text(LocalDigits(DecimalText(first.year), first.language, first.digits)),
                                title.adjusted(0, 0, -title.width() * 0.7, 0), true, kBrown,
                                Qt::AlignLeft | Qt::AlignVCenter, device));
  layout.texts.push_back(FittedText(Text(first.header.place), title.adjusted(title.width() * 0.3, title.height() * 0.3, 0,
                                                                         -title.height() * 0.3),
                                false, kInk, Qt::AlignRight | Qt::AlignVCenter, device));

  // The months in rows under the title, over the key.
  const bool landscape = area.width() >= area.height();
  const int across = landscape ? 4 : 3;
  const int down = (static_cast<int>(sheets.size()) + across - 1) / across;
  const double keyHeight = kKeyShare * area.height();
  const QRectF months(area.left(), title.bottom(), area.width(), area.height() - title.height() - keyHeight);
  const double boxWidth = months.width() / across;
  const double boxHeight = months.height() / down;
  for (std::size_t i = 0; i < sheets.size(); ++i) {
    const auto at = static_cast<int>(i);
    const QRectF box(months.left() + boxWidth * (at % across), months.top() + boxHeight * (at / across), boxWidth,
                     boxHeight);
    LayOutMonth(sheets[i], box.adjusted(pad, pad / 2, -pad, -pad / 2), device, layout);
  }

  // The key: a marked day's sample and what it marks, then the Sundays' ink by their name.
  const QRectF key(area.left() + pad, months.bottom(), area.width() - 2 * pad, keyHeight);
  const double side = key.height() * 0.7;
  layout.marks.push_back(QRectF(key.left(), key.center().y() - side / 2, side * 1.2, side));
  const PlacedText& marked =
      layout.texts.emplace_back(FittedText(QString::fromUtf8(WordText(Word::FestivalsAndFasts, first.language).data()),
                                       QRectF(key.left() + side * 1.6, key.center().y() - side / 2, key.width() / 3, side),
                                       false, kInk, Qt::AlignLeft | Qt::AlignVCenter, device));
  if (!first.weekdays.empty()) {
    const double left = marked.rect.left() + QFontMetricsF(marked.font, &device).horizontalAdvance(marked.text) + side * 2;
    layout.texts.push_back(FittedText(Text(first.weekdays.front()), QRectF(left, marked.rect.top(), key.width() / 3, side),
                                  true, kSunday, Qt::AlignLeft | Qt::AlignVCenter, device));
  }
  return layout;
}

void DrawCover(QPainter& painter, const CoverLayout& layout) {
  painter.save();
  painter.fillRect(layout.area, Qt::white);
  painter.setRenderHint(QPainter::Antialiasing);
  QPen outline(kFestivalInk);
  outline.setWidthF(std::max(layout.area.height() / 2000.0, 0.5));
  painter.setPen(outline);
  painter.setBrush(kFestivalFill);
  for (const QRectF& mark : layout.marks) painter.drawRoundedRect(mark, 25, 25, Qt::RelativeSize);
  DrawTexts(painter, layout.texts);
  painter.restore();
}

}  // namespace vedoria

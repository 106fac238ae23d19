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

// Shares of a square's height.
constexpr double kNumberShare = 0.27;  // the day's number
constexpr double kLinesTop = 0.31;     // where the panchang lines begin
constexpr double kLineShare = 0.19;    // one panchang line, at most
constexpr double kMoonShare = 0.22;    // the phase symbol's diameter

// A line of Devanagari is this many times its font's pixel size: room for the vowel signs above
// and the conjuncts below without the family's whole declared descent.
constexpr double kLineToPixels = 1.2;

// No text is set smaller than this, in points: the smallest a wall calendar is read at from a
// step away on A4. A text too wide for its line at that size is cut with an ellipsis; the squares
// give each festival its room or move it to the band, so that no festival's name is cut.
constexpr double kSmallestPoints = 7;

// The band's lines are this share of the area's height, never below the smallest size.
constexpr double kBandLineShare = 0.017;

using namespace sheet_colour;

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

// A screen's pixels are coarse: below this many a Devanagari line loses its vowel signs.
constexpr double kSmallestScreenPixels = 11;

// The smallest text's size in the device's pixels.
double SmallestPixels(const QPaintDevice& device) {
  return std::max(kSmallestPoints * device.logicalDpiY() / 72.0, kSmallestScreenPixels);
}

// Whether the text fits the width at the smallest size.
bool FitsAtSmallest(const QString& text, double width, bool bold, const QPaintDevice& device) {
  const QFont font = FontOfPixels(SmallestPixels(device), bold, text, device);
  return QFontMetricsF(font, &device).horizontalAdvance(text) <= width;
}

// The text in the line's rectangle: at the size the line's height allows, smaller when it is too
// wide, cut with an ellipsis only below the smallest size. A device's fonts come in whole pixels, so
// the width is measured again after each step down.
}  // namespace

PlacedText FittedText(const QString& text, const QRectF& rect, bool bold, const QColor& colour, int alignment,
                  const QPaintDevice& device) {
  const double smallest = SmallestPixels(device);
  const double pixels = std::max(rect.height() / kLineToPixels, smallest);
  QFont font = FontOfPixels(pixels, bold, text, device);
  for (double width = QFontMetricsF(font, &device).horizontalAdvance(text), size = pixels;
       width > rect.width() && size > smallest; width = QFontMetricsF(font, &device).horizontalAdvance(text)) {
    size = std::max(size * std::min(rect.width() / width, 0.97), smallest);
    font = FontOfPixels(size, bold, text, device);
  }
  return {QFontMetricsF(font, &device).elidedText(text, Qt::ElideRight, rect.width()), rect, font, colour, alignment};
}

namespace {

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

// A festival's name on one line, or on two where one would have to shrink much or would not fit at
// the smallest size; nothing where even two lines at the smallest size cannot hold it whole.
std::vector<QString> FestivalLines(const QString& name, double linePixels, double lineWidth,
                                   const QPaintDevice& device) {
  const QFont whole = FontOfPixels(linePixels, true, name, device);
  const bool fits = FitsAtSmallest(name, lineWidth, true, device);
  if (fits && QFontMetricsF(whole, &device).horizontalAdvance(name) <= lineWidth / 0.85) return {name};
  const auto [first, second] = SplitNearMiddle(name);
  if (!second.isEmpty() && FitsAtSmallest(first, lineWidth, true, device) &&
      FitsAtSmallest(second, lineWidth, true, device)) {
    return {first, second};
  }
  if (fits) return {name};
  return {};
}

struct LaidSquare {
  DaySquare square;
  std::vector<std::string> moved;  // the festivals and notes with no room in the square, for the band
};

LaidSquare LayOutSquare(const SquareTexts& square, const QRectF& rect, const QPaintDevice& device) {
  LaidSquare result;
  DaySquare& laid = result.square;
  laid.day = square.day;
  laid.rect = rect;
  laid.festival = !square.festivals.empty();
  laid.phase = square.phase;

  const double h = rect.height();
  const double pad = 0.05 * std::min(rect.width(), h);
  const double moon = kMoonShare * h;
  laid.moon = QRectF(rect.right() - pad - moon, rect.top() + pad, moon, moon);
  const QRectF number(rect.left() + pad, rect.top() + pad * 0.5, rect.width() * 0.5, kNumberShare * h);
  laid.texts.push_back(FittedText(QString::fromStdString(square.number), number, true, square.weekday == 0 ? kSunday : kInk,
                              Qt::AlignLeft | Qt::AlignVCenter, device));

  const double lineWidth = rect.width() - 2 * pad;
  const double smallLine = SmallestPixels(device) * kLineToPixels;
  std::vector<PlacedText> small;  // drawn after the panchang lines
  std::vector<Line> lines;
  // The lunar month and paksha where they change, small, between the number and the phase, or
  // as the first panchang line where that room is too narrow.
  if (!square.lunar.empty()) {
    const QString text = QString::fromStdString(square.lunar);
    const PlacedText& shown = laid.texts.front();
    const double left = number.left() + QFontMetricsF(shown.font, &device).horizontalAdvance(shown.text) + pad;
    const double right = square.phase == MoonPhase::None ? rect.right() - pad : laid.moon.left() - pad;
    if (FitsAtSmallest(text, right - left, false, device)) {
      small.push_back(FittedText(text, QRectF(left, number.center().y() - smallLine / 2, right - left, smallLine), false,
                             kBrown, Qt::AlignRight | Qt::AlignVCenter, device));
    } else {
      lines.push_back({text, false, kBrown});
    }
  }
  const double top = rect.top() + kLinesTop * h;
  double bottom = rect.bottom() - pad * 0.5;
  // Sunrise and sunset, small, on the square's last line; the times alone in a narrow square.
  if (!square.sun.empty()) {
    bottom -= smallLine;
    const QString sun = QString::fromStdString(square.sun);
    small.push_back(FittedText(FitsAtSmallest(sun, lineWidth, false, device) ? sun : QString::fromStdString(square.sunTimes), QRectF(rect.left() + pad, bottom, lineWidth, smallLine),
                           false, kSunInk, Qt::AlignLeft | Qt::AlignVCenter, device));
  }
  const double linePixels = kLineShare * h / kLineToPixels;
  // As many lines as the square holds at the smallest size: the panchang's first, then the
  // festivals in their order while they fit; the rest go to the band.
  const auto rows = static_cast<std::size_t>(std::max((bottom - top) / (SmallestPixels(device) * kLineToPixels), 0.0));
  for (const std::string& tithi : square.tithis) lines.push_back({QString::fromStdString(tithi), false, kInk});
  if (!square.nakshatra.empty()) lines.push_back({QString::fromStdString(square.nakshatra), false, kInk});
  if (!square.sankranti.empty()) lines.push_back({QString::fromStdString(square.sankranti), false, kSankrantiInk});
  if (!square.moonrise.empty()) lines.push_back({QString::fromStdString(square.moonrise), false, kSankrantiInk});
  // The user's notes after the festivals, in their own ink, and to the band in the same way.
  const auto place = [&](const std::string& text, bool bold, const QColor& ink) {
    const std::vector<QString> parts = FestivalLines(QString::fromStdString(text), linePixels, lineWidth, device);
    if (parts.empty() || lines.size() + parts.size() > rows || !result.moved.empty()) {
      result.moved.push_back(text);
      return;
    }
    for (const QString& part : parts) lines.push_back({part, bold, ink});
  };
  for (const std::string& festival : square.festivals) place(festival, true, kFestivalInk);
  for (const std::string& note : square.notes) place(note, false, kNoteInk);
  const double lineHeight = std::min(kLineShare * h, (bottom - top) / static_cast<double>(std::max<std::size_t>(lines.size(), 1)));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const QRectF line(rect.left() + pad, top + lineHeight * static_cast<double>(i), lineWidth, lineHeight);
    laid.texts.push_back(FittedText(lines[i].text, line, lines[i].bold, lines[i].colour, Qt::AlignLeft | Qt::AlignVCenter,
                                device));
  }
  laid.texts.insert(laid.texts.end(), small.begin(), small.end());
  return result;
}

// The band's lists on as many lines as they need in the width, at `pixels`: each list from a new
// line, its heading before its first entry ("सण व उत्सव: १४ मकर संक्रांत · २६ प्रजासत्ताक दिन"),
// an entry never broken; the texts start at `top`.
std::vector<PlacedText> BandLines(const std::vector<BandList>& lists, double left, double top, double width,
                                  double pixels, const QPaintDevice& device) {
  std::vector<PlacedText> placed;
  const QString separator = QStringLiteral(" · ");
  const double lineHeight = pixels * kLineToPixels;
  QString line;
  const auto flush = [&] {
    if (line.isEmpty()) return;
    const QRectF rect(left, top + lineHeight * static_cast<double>(placed.size()), width, lineHeight);
    placed.push_back({line, rect, FontOfPixels(pixels, false, line, device), kInk, Qt::AlignLeft | Qt::AlignVCenter});
    line.clear();
  };
  for (const BandList& list : lists) {
    flush();
    for (std::size_t i = 0; i < list.entries.size(); ++i) {
      QString entry = QString::fromStdString(list.entries[i]);
      if (i == 0 && !list.head.empty()) entry = QString::fromStdString(list.head) + QStringLiteral(": ") + entry;
      const QString longer = line.isEmpty() ? entry : line + separator + entry;
      const QFont font = FontOfPixels(pixels, false, longer, device);
      if (!line.isEmpty() && QFontMetricsF(font, &device).horizontalAdvance(longer) > width) {
        flush();
        line = entry;
      } else {
        line = longer;
      }
    }
  }
  flush();
  return placed;
}

// The band's lists with the festivals the squares had no room for and the band does not name yet,
// added to its first list.
std::vector<BandList> BandWith(const std::vector<BandList>& band, const std::vector<std::string>& moved) {
  std::vector<BandList> lists = band;
  for (const std::string& entry : moved) {
    const bool named = std::ranges::any_of(band, [&](const BandList& list) {
      return std::ranges::find(list.entries, entry) != list.entries.end();
    });
    if (named) continue;
    if (lists.empty()) lists.emplace_back();
    lists.front().entries.push_back(entry);
  }
  return lists;
}

}  // namespace

void DrawTexts(QPainter& painter, const std::vector<PlacedText>& texts) {
  for (const PlacedText& text : texts) {
    painter.setFont(text.font);
    painter.setPen(text.colour);
    painter.drawText(text.rect, text.alignment | Qt::TextDontClip | Qt::TextSingleLine, text.text);
  }
}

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
  layout.header.push_back(FittedText(text(sheet.header.month), first.adjusted(0, 0, -width / 2, 0), true, kBrown,
                                 Qt::AlignLeft | Qt::AlignVCenter, device));
  layout.header.push_back(FittedText(text(sheet.header.lunarMonths), first.adjusted(width / 2, 0, 0, 0).adjusted(0, first.height() * 0.2, 0, 0), true,
                                 kBrown, Qt::AlignRight | Qt::AlignVCenter, device));
  layout.header.push_back(FittedText(text(sheet.header.years), second.adjusted(0, 0, -width * 0.58, 0), false, kInk,
                                 Qt::AlignLeft | Qt::AlignVCenter, device));
  layout.header.push_back(FittedText(text(sheet.header.place), second.adjusted(width * 0.43, 0, 0, 0), false, kInk,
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
    layout.weekdays.push_back(FittedText(head, cell.adjusted(pad / 2, weekdayHeight * 0.1, -pad / 2, -weekdayHeight * 0.1),
                                     true, column == 0 ? kSunday : kBrown, Qt::AlignCenter, device));
  }
  SetInOneSize(layout.weekdays);

  if (sheet.squares.empty()) return layout;
  const int lead = sheet.squares.front().weekday;  // empty squares before day 1
  const int count = static_cast<int>(sheet.squares.size());
  const int rows = (lead + count + 6) / 7;
  const double gridTop = weekdayTop + weekdayHeight;
  // The band holds the sheet's lists and the festivals a square has no room for that they do not
  // name, each after its day's number. It stands in the empty squares before day 1 or after the last
  // day where three or more are together and hold it, else in a strip under the grid as high as its
  // lines. A taller strip leaves smaller squares, which may move more festivals: the layout is made
  // again until the band holds what the squares leave out.
  const int trailing = rows * 7 - lead - count;
  const double bandPixels = std::max(SmallestPixels(device), kBandLineShare * area.height());
  const double bandLine = bandPixels * kLineToPixels;
  std::vector<std::string> moved;
  for (int pass = 0; pass < 8; ++pass) {
    const std::vector<BandList> lists = BandWith(sheet.band, moved);
    double gridBottom = area.bottom();
    layout.band.clear();
    if (!lists.empty()) {
      const double fullRow = (area.bottom() - gridTop) / rows;
      QRectF cells;
      if (lead >= 3) {
        cells = QRectF(area.left(), gridTop, columnWidth * lead, fullRow);
      } else if (trailing >= 3) {
        cells = QRectF(area.left() + columnWidth * (7 - trailing), gridTop + fullRow * (rows - 1),
                       columnWidth * trailing, fullRow);
      }
      cells.adjust(pad, pad / 2, -pad, -pad / 2);
      if (!cells.isEmpty()) {
        layout.band = BandLines(lists, cells.left(), cells.top(), cells.width(), bandPixels, device);
      }
      if (cells.isEmpty() || static_cast<double>(layout.band.size()) * bandLine > cells.height()) {
        const std::vector<PlacedText> strip = BandLines(lists, area.left() + pad, 0, area.width() - 2 * pad, bandPixels, device);
        const double stripHeight = static_cast<double>(strip.size()) * bandLine + pad;
        gridBottom = area.bottom() - stripHeight;
        layout.band = BandLines(lists, area.left() + pad, gridBottom + pad / 2, area.width() - 2 * pad, bandPixels, device);
      }
    }
    const double rowHeight = (gridBottom - gridTop) / rows;
    layout.squares.clear();
    std::vector<std::string> nowMoved;
    for (int i = 0; i < count; ++i) {
      const int cell = lead + i;
      const QRectF rect(area.left() + columnWidth * (cell % 7), gridTop + rowHeight * (cell / 7), columnWidth, rowHeight);
      const SquareTexts& texts = sheet.squares[static_cast<std::size_t>(i)];
      LaidSquare laid = LayOutSquare(texts, rect, device);
      for (const std::string& festival : laid.moved) nowMoved.push_back(texts.number + ' ' + festival);
      layout.squares.push_back(std::move(laid.square));
    }
    if (nowMoved == moved) break;
    moved = std::move(nowMoved);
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

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/day_bar.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <array>
#include <string_view>

#include "almanac/format.h"

namespace vedoria::ui {
namespace {

QString FromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The position of an instant within the day: 0 at its start, 1 at its end, clipped to the day.
double FractionOfDay(const AlmanacDay& day, const Instant& instant) {
  const double length = day.dayEnd.jdUt - day.dayStart.jdUt;  // days, about 1
  if (!(length > 0)) return 0;
  return std::clamp((instant.jdUt - day.dayStart.jdUt) / length, 0.0, 1.0);
}

BarMark SpanMark(const AlmanacDay& day, BarLane lane, QString label, const Span& span) {
  return {lane, std::move(label), FractionOfDay(day, span.start), FractionOfDay(day, span.end), std::nullopt};
}

BarMark PeriodMark(const AlmanacDay& day, Period period, const Span& span, Language language) {
  BarMark mark = SpanMark(day, BarLane::Periods, FromUtf8(PeriodName(period, language)), span);
  mark.period = period;
  return mark;
}

using NameOf = std::string_view (*)(int, Language);

struct AngaLane {
  BarLane lane;
  std::vector<AngaEntry> AlmanacDay::*entries;
  NameOf name;
  Word caption;
};

constexpr std::array<AngaLane, 5> kAngaLanes{{
    {BarLane::Tithi, &AlmanacDay::tithi, &TithiName, Word::Tithi},
    {BarLane::Nakshatra, &AlmanacDay::nakshatra, &NakshatraName, Word::Nakshatra},
    {BarLane::Yoga, &AlmanacDay::yoga, &YogaName, Word::Yoga},
    {BarLane::Karana, &AlmanacDay::karana, &KaranaName, Word::Karana},
    {BarLane::MoonRashi, &AlmanacDay::moonRashi, &RashiName, Word::MoonRashi},
}};

// Geometry of the drawing, in pixels.
constexpr int kCaptionWidth = 96;  // the lane captions at the left
constexpr int kRightMargin = 12;
constexpr int kTopMargin = 4;
constexpr int kLaneHeight = 22;
constexpr int kLaneGap = 3;
constexpr int kTimeRowHeight = 18;  // the sunrise and sunset times under the lanes
constexpr int kLabelRowHeight = 16;  // each row of period names under their lane
constexpr int kLabelRows = 3;      // three names may meet: Gulika kalam, Abhijit, Rahu kalam on a Wednesday
constexpr int kLabelPadding = 3;  // each side of a name
constexpr int kLineClearance = 3;  // between the sunset line and a name
constexpr int kLaneCount = 8;
constexpr int kMinimumBarWidth = 420;

// Colours, red-green-blue.
constexpr QRgb kDaylight = 0xF7D774;
constexpr QRgb kNight = 0x2E3F6E;
constexpr QRgb kAvoid = 0xD9534F;   // Rahu kalam, Yamaganda, Gulika kalam
constexpr QRgb kChoose = 0x4CA65A;  // Abhijit, Brahma muhurta
constexpr std::array<QRgb, 2> kAngaShades{0xE6EDF7, 0xCCDAEE};
constexpr QRgb kLine = 0x39424E;
// The choghadiyas by quality (good, neutral, bad), and bhadra's hatching.
constexpr std::array<QRgb, 3> kQualityShades{0x9BD3A5, 0xE4E4E4, 0xF0AFAD};
constexpr QRgb kBhadra = 0xD9822B;

// Rahu kalam, Yamaganda and Gulika kalam are avoided; Abhijit and Brahma muhurta chosen.
bool IsAvoided(const std::optional<Period>& period) {
  return period == Period::RahuKalam || period == Period::Yamaganda || period == Period::GulikaKalam;
}

// Where a text of the given width stands in a span: centred, or beside the line at x where the
// centre would put the line through it and one side of the line has room enough.
QRect TextPlace(const QRect& span, int width, int x) {
  const auto centredIn = [&](int left, int right) {
    return QRect((left + right + 1 - width) / 2, span.top(), width, span.height());
  };
  const QRect centred = centredIn(span.left(), span.right());
  if (x < centred.left() - kLineClearance || x > centred.right() + kLineClearance) return centred;
  const int leftRoom = x - kLineClearance - span.left();
  const int rightRoom = span.right() - x - kLineClearance;
  if (rightRoom >= width && rightRoom >= leftRoom) return centredIn(x + kLineClearance, span.right());
  if (leftRoom >= width) return centredIn(span.left(), x - kLineClearance);
  return centred;
}

}  // namespace

std::vector<BarMark> DayBarMarks(const AlmanacDay& day, Language language) {
  std::vector<BarMark> marks;
  if (day.polar) return marks;
  if (day.sunset) {
    const double at = FractionOfDay(day, *day.sunset);
    marks.push_back({BarLane::Sky, FromUtf8(WordText(Word::Sunset, language)), at, at, std::nullopt});
  }
  if (day.periods) {
    const DayPeriods& periods = *day.periods;
    marks.push_back(PeriodMark(day, Period::RahuKalam, periods.rahuKalam, language));
    marks.push_back(PeriodMark(day, Period::Yamaganda, periods.yamaganda, language));
    marks.push_back(PeriodMark(day, Period::GulikaKalam, periods.gulikaKalam, language));
    marks.push_back(PeriodMark(day, Period::Abhijit, periods.abhijit, language));
    // The Brahma muhurta ends before the day's own sunrise: on the bar only where it reaches into the day.
    if (periods.brahma.end.jdUt > day.dayStart.jdUt) marks.push_back(PeriodMark(day, Period::Brahma, periods.brahma, language));
  }
  if (day.periods) {
    for (const ChoghadiyaSpan& c : day.periods->choghadiya) {
      BarMark mark = SpanMark(day, BarLane::Choghadiya, FromUtf8(ChoghadiyaName(c.kind, language)), c.span);
      mark.quality = QualityOf(c.kind);
      marks.push_back(mark);
    }
  }
  for (const AngaLane& lane : kAngaLanes) {
    for (const AngaEntry& entry : day.*lane.entries) {
      marks.push_back(SpanMark(day, lane.lane, FromUtf8(lane.name(entry.index, language)),
                               {entry.start, entry.end}));
    }
    if (lane.lane == BarLane::Karana && day.periods) {
      for (const Bhadra& bhadra : day.periods->bhadra) {
        BarMark mark = SpanMark(day, BarLane::Karana, FromUtf8(MuhurtaName(Muhurta::Bhadra, language)), bhadra.span);
        mark.bhadra = true;
        marks.push_back(mark);
      }
    }
  }
  return marks;
}

QString BarLaneCaption(BarLane lane, Language language) {
  switch (lane) {
    case BarLane::Sky:
      return {};  // daylight and night speak for themselves; the times stand under the bar
    case BarLane::Periods:
      return FromUtf8(WordText(Word::Muhurtas, language));
    case BarLane::Choghadiya:
      return FromUtf8(MuhurtaName(Muhurta::Choghadiya, language));
    default:
      break;
  }
  for (const AngaLane& entry : kAngaLanes) {
    if (entry.lane == lane) return FromUtf8(WordText(entry.caption, language));
  }
  return {};
}

DayBar::DayBar(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("barDay"));
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void DayBar::setDay(const AlmanacDay& day, Language language, Digits digits) {
  marks_ = DayBarMarks(day, language);
  language_ = language;
  auto timeText = [&](const std::optional<Instant>& instant) {
    return instant ? QString::fromStdString(LocalDigits(LocalTimeText(*instant), language, digits)) : QString();
  };
  sunriseText_ = timeText(day.sunrise);
  sunsetText_ = timeText(day.sunset);
  nextSunriseText_ = timeText(day.nextSunrise);
  placeLabels();
  update();
}

int DayBar::xOf(double fraction) const {
  const int width = std::max(1, this->width() - kCaptionWidth - kRightMargin);
  return kCaptionWidth + static_cast<int>(std::lround(fraction * width));
}

QRect DayBar::laneRect(BarLane lane) const {
  const int index = static_cast<int>(lane);
  const int labels = lane > BarLane::Periods ? labelRows_ * kLabelRowHeight : 0;  // the period names' rows
  return {xOf(0), kTopMargin + index * (kLaneHeight + kLaneGap) + labels, xOf(1) - xOf(0), kLaneHeight};
}

void DayBar::placeLabels() {
  labels_ = {};
  const int rowsBefore = labelRows_;
  labelRows_ = 0;  // the periods lane first, as the names below it do not move it
  const QFontMetrics metrics(font());
  const QRect lane = laneRect(BarLane::Periods);
  std::vector<const BarMark*> periods;
  for (const BarMark& mark : marks_) {
    if (mark.lane == BarLane::Periods) periods.push_back(&mark);
  }
  // The names are placed from the earliest period on, each in the first row where it fits.
  std::vector<std::size_t> byTime(periods.size());
  for (std::size_t index = 0; index < byTime.size(); ++index) byTime[index] = index;
  std::stable_sort(byTime.begin(), byTime.end(),
                   [&](std::size_t a, std::size_t b) { return periods[a]->from < periods[b]->from; });
  std::array<std::vector<QRect>, kLabelRows> taken;
  std::vector<BarLabel>& labels = labels_;
  labels.resize(periods.size());
  for (const std::size_t index : byTime) {
    const BarMark& mark = *periods[index];
    const QRect span(xOf(mark.from), lane.top(), std::max(1, xOf(mark.to) - xOf(mark.from)), lane.height());
    const int width = metrics.horizontalAdvance(mark.label) + 2 * kLabelPadding;
    // Periods may overlap (Rahu kalam over Abhijit on a Wednesday); a name stays clear of them.
    const bool alone = std::none_of(periods.begin(), periods.end(), [&](const BarMark* other) {
      return other != &mark && other->from < mark.to && mark.from < other->to;
    });
    if (alone && width <= span.width()) {
      labels[index] = {mark.label, span, true, mark.period};
      continue;
    }
    const int left = std::clamp(span.center().x() - width / 2, lane.left(), std::max(lane.left(), lane.right() + 1 - width));
    const auto free = [&](const std::vector<QRect>& row) {
      return std::none_of(row.begin(), row.end(),
                          [&](const QRect& other) { return other.left() <= left + width - 1 && left <= other.right(); });
    };
    int row = 0;
    while (row + 1 < kLabelRows && !free(taken[row])) ++row;
    const QRect rect(left, lane.bottom() + 1 + row * kLabelRowHeight, width, kLabelRowHeight);
    taken[row].push_back(rect);
    labels[index] = {mark.label, rect, false, mark.period};
    labelRows_ = std::max(labelRows_, row + 1);
  }
  if (labelRows_ != rowsBefore) updateGeometry();
}

void DayBar::resizeEvent(QResizeEvent* /*event*/) { placeLabels(); }

void DayBar::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) placeLabels();
  QWidget::changeEvent(event);
}

QSize DayBar::sizeHint() const { return {kCaptionWidth + 640 + kRightMargin, minimumSizeHint().height()}; }

QSize DayBar::minimumSizeHint() const {
  return {kCaptionWidth + kMinimumBarWidth + kRightMargin,
          kTopMargin + kLaneCount * (kLaneHeight + kLaneGap) + labelRows_ * kLabelRowHeight + kTimeRowHeight};
}

void DayBar::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing, false);
  const QFontMetrics metrics(font());
  const QColor line(kLine);

  for (int index = 0; index < kLaneCount; ++index) {
    const auto lane = static_cast<BarLane>(index);
    const QRect band = laneRect(lane);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(QRect(0, band.top(), kCaptionWidth - 6, band.height()),
                     Qt::AlignRight | Qt::AlignVCenter, BarLaneCaption(lane, language_));
    if (lane == BarLane::Sky) painter.fillRect(band, QColor(kNight));
  }

  double sunset = 1;
  for (const BarMark& mark : marks_) {
    if (mark.lane == BarLane::Sky) sunset = mark.from;
  }
  std::array<int, kLaneCount> spansInLane{};
  for (const BarMark& mark : marks_) {
    if (mark.lane == BarLane::Sky) continue;
    const QRect band = laneRect(mark.lane);
    const QRect span(xOf(mark.from), band.top(), std::max(1, xOf(mark.to) - xOf(mark.from)), band.height());
    if (mark.lane == BarLane::Periods) {
      painter.fillRect(span, QColor(IsAvoided(mark.period) ? kAvoid : kChoose));
      continue;  // the names follow, placed by periodLabels()
    }
    if (mark.bhadra) {
      // Over the Vishti karana's own span: hatched, with its edges, the karana's name left readable.
      painter.fillRect(span, QBrush(QColor(kBhadra), Qt::BDiagPattern));
      painter.setPen(QPen(QColor(kBhadra), 2));
      painter.drawLine(span.topLeft(), span.topRight());
      painter.drawLine(span.bottomLeft(), span.bottomRight());
      continue;
    }
    const int shade = spansInLane[static_cast<int>(mark.lane)]++ % 2;
    painter.fillRect(span, QColor(mark.quality ? kQualityShades[static_cast<std::size_t>(*mark.quality)] : kAngaShades[shade]));
    painter.setPen(line);
    if (spansInLane[static_cast<int>(mark.lane)] > 1) {
      painter.drawLine(span.topLeft(), span.bottomLeft());  // the change into this entry
    }
    // A name too long for its span is shortened; where not even three letters fit, none is written
    // (the table beside has it whole).
    const QString text = metrics.elidedText(mark.label, Qt::ElideRight, span.width() - 4);
    if (text == mark.label || text.size() > 3) {
      painter.drawText(TextPlace(span, metrics.horizontalAdvance(text) + 4, xOf(sunset)), Qt::AlignCenter, text);
    }
  }

  for (const BarLabel& label : periodLabels()) {
    painter.setPen(label.inside ? QColor(Qt::white) : QColor(IsAvoided(label.period) ? kAvoid : kChoose).darker(130));
    painter.drawText(label.rect, Qt::AlignCenter, label.text);
  }

  const QRect sky = laneRect(BarLane::Sky);
  painter.fillRect(QRect(sky.left(), sky.top(), xOf(sunset) - sky.left(), sky.height()), QColor(kDaylight));

  // The sunset as a line through every lane, and the times under the bar.
  const int bottom = laneRect(BarLane::MoonRashi).bottom();
  painter.setPen(QPen(line, 1, Qt::DashLine));
  painter.drawLine(xOf(sunset), sky.top(), xOf(sunset), bottom);
  painter.setPen(palette().color(QPalette::WindowText));
  const int timeTop = bottom + 2;
  const int half = 60;
  painter.drawText(QRect(xOf(0), timeTop, 2 * half, kTimeRowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                   sunriseText_);
  painter.drawText(QRect(xOf(sunset) - half, timeTop, 2 * half, kTimeRowHeight), Qt::AlignCenter, sunsetText_);
  painter.drawText(QRect(xOf(1) - 2 * half, timeTop, 2 * half, kTimeRowHeight), Qt::AlignRight | Qt::AlignVCenter,
                   nextSunriseText_);
}

}  // namespace vedoria::ui

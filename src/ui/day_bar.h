// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The day drawn as a bar from sunrise to the next sunrise: daylight and night, the periods to
// choose or avoid, and one lane per anga with its changes. Every mark is placed by its fraction
// of the day (0 at the day's start, 1 at its end), which DayBarMarks gives so that a test can
// check the drawing's geometry without looking at pixels.

#include <QRect>
#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

#include "almanac/almanac.h"
#include "almanac/names.h"

namespace vedoria::ui {

// The lanes of the bar, top to bottom.
enum class BarLane { Sky, Periods, Choghadiya, Tithi, Nakshatra, Yoga, Karana, MoonRashi };

// One mark: an instant (from == to) or a span, as fractions of the day, clipped to 0..1.
struct BarMark {
  BarLane lane = BarLane::Sky;
  QString label;  // the sunset's word, a period's name, or the name of the anga in force from `from`
  double from = 0;
  double to = 0;
  std::optional<Period> period;    // on the periods lane
  std::optional<Quality> quality = std::nullopt;  // a choghadiya's
  bool bhadra = false;             // bhadra over the karana lane, not one of its entries
};

// The marks of a day in lane order: the sunset on the sky lane; Rahu kalam, Yamaganda, Gulika
// kalam, Abhijit and the Brahma muhurta (where it reaches into the day) on the periods lane; the sixteen choghadiyas on theirs; on
// each anga lane one span per entry, so that the changes of the day are the starts of every span
// but the first, and each bhadra after the karanas. A polar day has none.
std::vector<BarMark> DayBarMarks(const AlmanacDay& day, Language language);

// The caption at the left of a lane ("Tithi", "तिथी").
QString BarLaneCaption(BarLane lane, Language language);

// Where a period's name is written: inside its span where the whole name fits and no other period
// meets the span, otherwise in one
// of the three rows under the periods lane, centred under the span as far as the bar allows and in
// the first row where it meets no other name.
struct BarLabel {
  QString text;  // the whole name, never shortened
  QRect rect;
  bool inside = false;
  std::optional<Period> period;
};

class DayBar : public QWidget {
  Q_OBJECT

 public:
  explicit DayBar(QWidget* parent = nullptr);

  // The names in the language, the times of sunrise and sunset with its digits.
  void setDay(const AlmanacDay& day, Language language, Digits digits);
  const std::vector<BarMark>& marks() const { return marks_; }

  // The horizontal pixel of a fraction of the day, and the vertical band of a lane.
  int xOf(double fraction) const;
  QRect laneRect(BarLane lane) const;
  // The names of the periods lane's marks, in the order of marks(), placed for the bar's width
  // and font; the bar is as tall as the rows of names it needs.
  const std::vector<BarLabel>& periodLabels() const { return labels_; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void placeLabels();

  std::vector<BarMark> marks_;
  std::vector<BarLabel> labels_;
  int labelRows_ = 0;  // the rows of period names under their lane, 0..3
  Language language_ = Language::Marathi;
  QString sunriseText_, sunsetText_, nextSunriseText_;
};

}  // namespace vedoria::ui

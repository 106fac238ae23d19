// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's Today pane: the almanac of one day at the default location, shown at start
// without a Calculate. Today by the clock, or a day chosen on the grid: its date with the lunar
// date and the years, sunrise, sunset, moonrise and moonset, each anga with its end, Rahu kalam and
// Abhijit, the day's festivals with their reasons and the user's own notes, and the next festivals with how far away they
// are. At local midnight it moves on to the new day, when it shows today. Its texts are the
// almanac's formatter's (DayGlance); the pane only places them.

#include <QDateTime>
#include <QFrame>
#include <QTimer>
#include <functional>
#include <optional>

#include "almanac/names.h"
#include "calendar/calendar.h"
#include "ui/day_almanac_window.h"

class QLabel;
class QPushButton;

namespace vedoria::ui {

class TodayPane : public QFrame {
  Q_OBJECT

 public:
  // The festivals listed after the day's own.
  static constexpr int kComingFestivals = 7;

  // `now` is the local clock; the tests pin it.
  explicit TodayPane(std::function<QDateTime()> now, QWidget* parent = nullptr);

  // The default location, with its daylight-saving choice and tradition, whose today the pane
  // shows; nothing when there is none (the pane then says so). Showing today, it shows it there.
  void setHome(std::optional<AlmanacSelection> home);
  // Today at the default location by the clock, and from then on each new day at its midnight (the
  // Today button).
  void showToday();
  // Another day at a place, as the grid chose it; the pane stays on it until showToday.
  void showDay(const AlmanacSelection& day);
  void setLanguage(Language language);

  // The day shown, and whether it is today by the clock.
  const CivilDate& date() const { return date_; }
  bool followsToday() const { return followsToday_; }

  // Moves to the new day when the clock has passed midnight and the pane shows today; the timer
  // calls it at each local midnight.
  void onMidnight();

 signals:
  void dayAlmanacRequested(const AlmanacSelection& selection);
  void monthSheetRequested(const AlmanacSelection& selection);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  // The buttons' captions in the windows' language.
  void retranslate();
  void showTexts();
  void armMidnightTimer();
  CivilDate Today() const;

  std::function<QDateTime()> now_;
  std::optional<AlmanacSelection> home_;   // the default location
  std::optional<AlmanacSelection> place_;  // the place of the day shown
  CivilDate date_;
  bool followsToday_ = true;
  Language language_ = Language::Marathi;
  QTimer midnight_;

  QLabel* heading_ = nullptr;
  QLabel* lunarDate_ = nullptr;
  QLabel* sunAndMoon_ = nullptr;
  QLabel* angas_ = nullptr;
  QLabel* periods_ = nullptr;
  QLabel* festivals_ = nullptr;
  QLabel* notes_ = nullptr;
  QLabel* coming_ = nullptr;
  QPushButton* today_ = nullptr;
  QPushButton* dayAlmanac_ = nullptr;
  QPushButton* monthSheet_ = nullptr;
};

}  // namespace vedoria::ui

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window "frmCalendar": the inputs of a calculation, the commands, the month grid and the
// output labels. It reads its controls into a PanchangRequest, hands it to the core and writes the
// texts of the result back; it calculates nothing itself.

#include <QDate>
#include <QDateTime>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "request/request.h"
#include "ui/day_almanac_window.h"
#include "ui/today_pane.h"

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QTableWidget;

namespace vedoria::ui {

class MainWindow : public QWidget {
  Q_OBJECT

 public:
  // Runs the whole start-up: the location list from locationFile, its default entry, the month
  // and day lists, the grid's weekday names and today's date preselected. No calculation.
  // The Today pane beside it reads `clock` (by default noon of `today`, for a window that must
  // not change its day).
  MainWindow(std::filesystem::path locationFile, QDate today, QWidget* parent = nullptr,
             std::function<QDateTime()> clock = {});

 private slots:
  void onCalculate();
  void onNextYear();
  void onPreviousYear();
  void onNextMonth();
  void onPreviousMonth();
  void onLocationDefault();
  void onAddLocation();
  void onAbout();
  void onDayAlmanac();
  void onMonthSheet();
  void onGoodTimes();

 protected:
  void changeEvent(QEvent* event) override;

 private:
  // The captions, buttons, tooltips and menus in the windows' language; in English exactly as
  // the window has always read.
  void retranslate();
  void showMonthName();  // the calculated month in the month label, in the windows' language
  void createInputs();
  void createCommands();
  void createGrid();
  void createLabels();
  void loadStartupState(QDate today);
  void createTodayPane(std::function<QDateTime()> clock);
  // The default location of the list as the pane's home, nothing without one.
  std::optional<AlmanacSelection> defaultSelection() const;
  // Each day of the grid's month gets its tithi and festivals as its tooltip.
  void setGridTips();

  // The grid's right-click menu: the commands on the grid's current day, with their keys.
  void createGridMenu();
  // The day of the grid's current cell, 0 for a cell without one.
  int currentGridDay() const;

  // The arrows step only once a Calculate has read a month, a day and a year.
  bool steppingAllowed() const;
  void stepYear(int delta);
  void showResult(const PanchangRequest& request, const PanchangResult& result);
  void showLocation(const LocationEntry& location);
  void setLabelBytes(const char* name, const std::string& bytes);

  std::filesystem::path locationFile_;
  LocationEntry currentLocation_;
  std::string lastMonthText_, lastDayText_, lastYearText_;
  // The place, month and daylight saving of the last successful Calculate (day 0), for the
  // almanac of a day of the grid.
  std::optional<AlmanacSelection> calculatedMonth_;

  QListWidget* lstMonth_ = nullptr;
  QListWidget* lstDate_ = nullptr;
  QLineEdit* txtYear_ = nullptr;
  QListWidget* lstLocation_ = nullptr;
  QCheckBox* chkDST_ = nullptr;
  QTableWidget* grid_ = nullptr;
  QMenu* gridMenu_ = nullptr;
  QAction* monthSheet_ = nullptr;  // enabled from the first successful Calculate on
  QAction* goodTimes_ = nullptr;   // the same
  TodayPane* today_ = nullptr;     // the almanac of today, or of the day clicked on the grid
  QMenu* languageMenu_ = nullptr;   // the windows' language, in the grid's menu
  QMenu* digitsMenu_ = nullptr;     // the digits of Marathi and Hindi, beside it
};

}  // namespace vedoria::ui

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Find good times": the terminal's muhurta search as a form, for the place and daylight-saving
// setting of the main window's last Calculate. It lists the windows in which every condition
// chosen holds, and opens the day of the one chosen in the day's almanac window.

#include <QDialog>
#include <functional>
#include <vector>

#include "almanac/good_times.h"
#include "ui/day_almanac_window.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;
class QDateEdit;
class QLabel;
class QListWidget;
class QTableWidget;

namespace vedoria::ui {

class GoodTimesDialog : public QDialog {
  Q_OBJECT

 public:
  // The search at the selection's place, from its date for a month at first.
  explicit GoodTimesDialog(const AlmanacSelection& selection, QWidget* parent = nullptr);

  // The conditions the form holds.
  GoodTimeQuery query() const;
  // Searches and lists the windows, or says why it cannot.
  void find();
  const std::vector<GoodTime>& windows() const { return windows_; }
  // Opens the day of the window in the given row of the list.
  void openDay(int row);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void createConditions();
  void createResults();
  void retranslate();  // every caption, name and table head in the windows' language
  void showWindows();  // the status and the list of the last search, in the windows' language

  AlmanacSelection selection_;
  Language language_ = Language::English;
  std::vector<GoodTime> windows_;
  bool searched_ = false;                  // windows_ holds a search's answer
  std::function<QString()> refusal_;       // why the last search was refused, in the language of now
  QLabel* fromCaption_ = nullptr;
  QLabel* toCaption_ = nullptr;
  QLabel* birthCaption_ = nullptr;
  QGroupBox* tithiBox_ = nullptr;
  QGroupBox* nakshatraBox_ = nullptr;
  QGroupBox* varaBox_ = nullptr;
  QGroupBox* yogaBox_ = nullptr;
  QPushButton* find_ = nullptr;
  QPushButton* open_ = nullptr;
  QPushButton* close_ = nullptr;
  QDateEdit* from_ = nullptr;
  QDateEdit* to_ = nullptr;
  QListWidget* tithis_ = nullptr;
  QListWidget* nakshatras_ = nullptr;
  QListWidget* varas_ = nullptr;
  QListWidget* yogasToAvoid_ = nullptr;
  QCheckBox* goodChoghadiya_ = nullptr;
  QCheckBox* noBhadra_ = nullptr;
  QCheckBox* noRahu_ = nullptr;
  QCheckBox* noPanchaka_ = nullptr;
  QComboBox* birthNakshatra_ = nullptr;
  QLabel* status_ = nullptr;
  QTableWidget* list_ = nullptr;
};

// Shows the dialog beside the given window, not modal.
GoodTimesDialog* ShowGoodTimes(const AlmanacSelection& selection, QWidget* beside);

}  // namespace vedoria::ui

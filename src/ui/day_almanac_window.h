// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The almanac of one day in a window of its own: the angas with the times they start and end,
// the month line, sunrise, sunset, moonrise and moonset, the festivals with their reasons, an
// eclipse, the periods of the day, which ephemeris answered, and the day drawn as a bar from
// sunrise to the next sunrise.
// The names and times come from the almanac's names and formatter; the window only places them.
// The script (Devanagari or Latin) and the month system (amanta or purnimanta) can be switched
// and are remembered between runs.

#include <QWidget>
#include <utility>
#include <vector>

#include "almanac/almanac.h"
#include "almanac/names.h"
#include "day/day.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;
class QGridLayout;
class QLabel;
class QRadioButton;
class QTableWidget;

namespace vedoria::ui {

class DayBar;

// A place, a date and the daylight-saving setting, as the main window's last calculation chose them,
// and whose rules give the festivals.
struct AlmanacSelection {
  AlmanacPlace place;
  CivilDate date;
  bool daylightSaving = false;
  Tradition tradition = Tradition::Smarta;  // as Maharashtra's almanacs keep them
  std::string zone = {};  // the place's IANA zone from the location file; "" keeps the fixed offset and daylightSaving
  std::vector<UserNote> notes = {};  // the location file's notes of the user's own (UserNotesOfFile)
};

// What the selection asks of the day step: its place, its zone, its tradition, its notes and the
// region the windows' setting chooses (the region box of the day's window; none: the place's own).
DayAsk AskOfSelection(const AlmanacSelection& selection);

class DayAlmanacWindow : public QWidget {
  Q_OBJECT

 public:
  // The window of a day, in the windows' language and the month system last chosen (amanta at first).
  explicit DayAlmanacWindow(AlmanacDay day, QWidget* parent = nullptr);

  const AlmanacDay& day() const { return day_; }
  Language language() const { return language_; }
  MonthSystem months() const { return months_; }
  Digits digits() const { return digits_; }

  // Switching rewrites every name and remembers the choice; the language is the windows' own
  // (every window follows it).
  void setLanguage(Language language);
  void setMonths(MonthSystem months);
  // The digits of Marathi and Hindi (English has Latin ones), the windows' own like the language.
  void setDigits(Digits digits);

  // Puts the readable day, as the terminal prints it, on the clipboard.
  void copyAsText() const;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void retranslate();  // the captions, buttons and table heads in the windows' language
  void createHeader();
  void createSwitches();
  void createSunAndMoon();
  void createTables();
  QGridLayout* createNotes();  // the sankranti, festivals, eclipse and ephemeris, for createTables()
  void showTexts();
  void chooseRegion();
  void showDigitsChoice();  // the digits' option checked, usable where the language has a choice
  QString shown(const QString& text) const;  // the text with the digits chosen  // the day again, by the rules of the region chosen
  // A caption whose word follows the script.
  QLabel* caption(const char* name, Word word);

  AlmanacDay day_;
  Language language_ = Language::Marathi;
  MonthSystem months_ = MonthSystem::Amanta;
  Digits digits_ = Digits::Native;

  QLabel* date_ = nullptr;
  QLabel* place_ = nullptr;
  QLabel* monthLine_ = nullptr;
  QRadioButton* marathi_ = nullptr;
  QRadioButton* hindi_ = nullptr;
  QRadioButton* english_ = nullptr;
  QGroupBox* languageBox_ = nullptr;
  QGroupBox* monthsBox_ = nullptr;
  QGroupBox* digitsBox_ = nullptr;
  QRadioButton* nativeDigits_ = nullptr;
  QRadioButton* latinDigits_ = nullptr;
  QPushButton* copy_ = nullptr;
  QPushButton* close_ = nullptr;
  QRadioButton* amanta_ = nullptr;
  QRadioButton* purnimanta_ = nullptr;
  QCheckBox* hora_ = nullptr;
  QComboBox* regionChoice_ = nullptr;  // whose festivals: the place's region, or one chosen  // the horas in the periods table and the copied text
  QLabel* sunrise_ = nullptr;
  QLabel* sunset_ = nullptr;
  QLabel* moonrise_ = nullptr;
  QLabel* moonset_ = nullptr;
  DayBar* bar_ = nullptr;
  QLabel* polarNote_ = nullptr;
  QTableWidget* angas_ = nullptr;
  QTableWidget* periods_ = nullptr;
  QLabel* sankranti_ = nullptr;
  QLabel* festivals_ = nullptr;
  QLabel* region_ = nullptr;
  QLabel* eclipse_ = nullptr;
  QLabel* engine_ = nullptr;  // which ephemeris answered
  std::vector<std::pair<QLabel*, Word>> captions_;
};

// Shows the window of the selected day beside the given window, not modal. While a window of the
// same day, place and daylight-saving setting is open, it comes forward instead of a second one.
// A day the almanac cannot reckon gets the day step's refusal as a message and no window (nullptr).
DayAlmanacWindow* ShowDayAlmanac(const AlmanacSelection& selection, QWidget* beside);

}  // namespace vedoria::ui

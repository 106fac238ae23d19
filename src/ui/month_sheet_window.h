// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The month sheet in a window of its own, for the place, month and daylight-saving setting of the
// main window's last successful Calculate: arrows to the previous and the next month, the script
// of the panchang texts, the paper to print on, Print... (with a preview) and Export PDF....
// The sheet is the sheet library's drawing, the same as on paper, filling the window; the window
// only chooses the month and the device.

#include <QWidget>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "almanac/almanac.h"
#include "almanac/names.h"
#include "sheet/month_sheet.h"
#include "sheet/sheet_drawing.h"
#include "sheet/sheet_pdf.h"
#include "ui/day_almanac_window.h"

class QComboBox;
class QPrinter;
class QPushButton;
class QLabel;
class QRadioButton;

namespace vedoria::ui {

// The sheet drawn at the widget's size; the layout is kept so that tests can ask what each square holds.
class SheetView : public QWidget {
  Q_OBJECT

 public:
  explicit SheetView(QWidget* parent = nullptr);

  void setSheet(MonthSheet sheet);
  const SheetLayout& sheetLayout() const { return layout_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  MonthSheet sheet_;
  SheetLayout layout_;
};

// A sheet window's month is an AlmanacSelection whose day is not read: the place, the year and
// month, the daylight-saving setting.
class MonthSheetWindow : public QWidget {
  Q_OBJECT

 public:
  // The sheet of the month from its almanac, already reckoned, in the script, paper and orientation
  // last chosen (Devanagari, A4 and landscape at first).
  MonthSheetWindow(const AlmanacSelection& month, std::vector<AlmanacDay> days, QWidget* parent = nullptr);
  ~MonthSheetWindow() override;

  const AlmanacSelection& month() const { return month_; }
  const MonthSheet& sheet() const { return sheet_; }
  const SheetView* view() const { return view_; }
  Language language() const { return language_; }
  PageChoice page() const;

  // Another month of the same place, its almanac already reckoned.
  void showMonth(const AlmanacSelection& month, std::vector<AlmanacDay> days);
  // The month before or after, reckoned here; a month outside the sheet's years, or beyond the
  // ephemeris, is refused with a message and the sheet stays.
  void stepMonth(int delta);
  // Switching redraws the sheet and remembers the choice.
  void setLanguage(Language language);
  void setPage(const PageChoice& page);

  // The sheet on one page of the printer, filling its printable area; false when the printer
  // could not be painted on.
  bool printOn(QPrinter& printer) const;
  // The sheet as a one-page PDF on the chosen paper. Nothing when written; otherwise why not.
  std::optional<std::string> exportPdf(const QString& file) const;

 private slots:
  void onPrint();
  void onExportPdf();

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void retranslate();  // the buttons, choices and title in the windows' language
  void createNavigation();
  void createChoices();
  void createCommands();
  void showSheet();

  AlmanacSelection month_;
  std::vector<AlmanacDay> days_;
  MonthSheet sheet_;
  Language language_ = Language::Marathi;
  std::unique_ptr<QPrinter> printer_;  // kept, so that a second print starts from the first one's choices

  SheetView* view_ = nullptr;
  QPushButton* previous_ = nullptr;
  QPushButton* next_ = nullptr;
  QRadioButton* marathi_ = nullptr;
  QRadioButton* hindi_ = nullptr;
  QRadioButton* english_ = nullptr;
  QLabel* paperCaption_ = nullptr;
  QPushButton* print_ = nullptr;
  QPushButton* pdf_ = nullptr;
  QComboBox* paper_ = nullptr;
  QComboBox* orientation_ = nullptr;
};

// Shows the sheet of the month beside the given window, not modal: one sheet window per main
// window, which turns to the month asked for. A month outside the sheet's years, or beyond the
// ephemeris, gives a message and no window.
MonthSheetWindow* ShowMonthSheet(const AlmanacSelection& month, QWidget* beside);

}  // namespace vedoria::ui

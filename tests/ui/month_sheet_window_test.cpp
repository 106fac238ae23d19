// SPDX-License-Identifier: GPL-3.0-or-later
// The month sheet window: opened from the main window's grid menu and Ctrl+M for the month of the
// last successful Calculate; its arrows, language, paper, print preview and PDF; readable at 96 dpi.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPageLayout>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "almanac/zone.h"
#include "sheet/sheet_pdf.h"
#include "ui/main_window.h"
#include "ui/message_box.h"
#include "ui/day_almanac_window.h"
#include "ui/month_sheet_window.h"
#include "ui/translation.h"
#include "shell.h"

namespace vedoria::ui {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// Sorted: Delhi, Pune, Tokyo; the default is Pune.
constexpr const char* kLocations =
    "[LOCATION]\n"
    "0=\"Pune, Maharashtra, India       18 N 31  073 E 52  +05:30\"\n"
    "1=\"Tokyo, Tokyo, Japan            35 N 41  139 E 41  +09:00\"\n"
    "2=\"Delhi, Delhi, India            28 N 39  077 E 13  +05:30\"\n"
    "[DEFAULT]\nCityDataNumber=1\n";

const AlmanacPlace kPune{"Pune, Maharashtra, India", {18 + 31 / 60.0, 73 + 52 / 60.0, 0}, 5.5};

// Settings, messages and files of each test in a folder of its own.
class SheetTestBase : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir_.path());
    QSettings().clear();
    QSettings().setValue(QStringLiteral("Window/language"), QStringLiteral("mr"));  // a Marathi household
    SetMessageHook([this](const QString& text) { messages_.push_back(text); });
  }
  void TearDown() override { SetMessageHook({}); }
  fs::path Folder() const { return dir_.path().toStdString(); }

  QTemporaryDir dir_;
  std::vector<QString> messages_;
};

// --- From the main window ---------------------------------------------------------------------------

class MonthSheetMenuTest : public SheetTestBase {
 protected:
  void SetUp() override {
    SheetTestBase::SetUp();
    std::ofstream(Folder() / "Location.ini", std::ios::binary) << kLocations;
    window_ = std::make_unique<MainWindow>(Folder() / "Location.ini", QDate(2006, 12, 15));
    window_->show();
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    grid_ = window_->findChild<QTableWidget*>(QStringLiteral("MSFlexGrid1"));
    ASSERT_NE(grid_, nullptr);
  }

  void CalculateFor(int monthIndex, int day, const QString& year) {
    window_->findChild<QListWidget*>(QStringLiteral("lstMonth"))->setCurrentRow(monthIndex);
    window_->findChild<QListWidget*>(QStringLiteral("lstDate"))->setCurrentRow(day - 1);
    window_->findChild<QLineEdit*>(QStringLiteral("txtYear"))->setText(year);
    QTest::mouseClick(window_->findChild<QPushButton*>(QStringLiteral("cmdCalculate")), Qt::LeftButton);
  }
  void PressCtrlM() {
    auto* year = window_->findChild<QLineEdit*>(QStringLiteral("txtYear"));
    year->setFocus();
    QTest::keyClick(year, Qt::Key_M, Qt::ControlModifier);
  }
  QAction* MonthSheetCommand() const { return window_->findChild<QAction*>(QStringLiteral("mnuMonthSheet")); }
  std::vector<MonthSheetWindow*> Sheets() const {
    std::vector<MonthSheetWindow*> open;
    for (MonthSheetWindow* sheet : window_->findChildren<MonthSheetWindow*>()) {
      if (sheet->isVisible()) open.push_back(sheet);
    }
    return open;
  }

  std::unique_ptr<MainWindow> window_;
  QTableWidget* grid_ = nullptr;
};

TEST_F(MonthSheetMenuTest, CtrlMOpensTheMonthOfTheCalculationAtItsPlace) {
  window_->findChild<QCheckBox*>(QStringLiteral("chkDST"))->setChecked(true);
  CalculateFor(11, 15, "2006");
  ASSERT_TRUE(messages_.empty());
  PressCtrlM();
  const std::vector<MonthSheetWindow*> open = Sheets();
  ASSERT_EQ(open.size(), 1u);
  EXPECT_TRUE(open[0]->isWindow());
  EXPECT_FALSE(open[0]->isModal());
  EXPECT_EQ(open[0]->month().date.year, 2006);
  EXPECT_EQ(open[0]->month().date.month, 12);
  EXPECT_EQ(open[0]->month().place.name, "Pune, Maharashtra, India");
  EXPECT_TRUE(open[0]->month().daylightSaving);
  const MonthSheet& sheet = open[0]->sheet();
  EXPECT_EQ(sheet.header.month, "डिसेंबर २००६");
  EXPECT_THAT(sheet.header.place, HasSubstr("+०६:३०"));  // the zone with its daylight-saving hour
  ASSERT_EQ(sheet.squares.size(), 31u);
  EXPECT_EQ(sheet.squares.front().weekday, 5);  // 1 December 2006 was a Friday
}

// A line with its zone in the file: the sheet keeps New York's clocks, both offsets of March 2026
// and the day they change (second Sunday of March, Energy Policy Act of 2005), whatever the tick
// box, which is the fixed offset's; the day's almanac the same.
TEST_F(MonthSheetMenuTest, ZonedPlaceKeepsItsClocks) {
  window_.reset();
  std::ofstream(Folder() / "Location.ini", std::ios::binary)
      << "[LOCATION]\n0=\"Edison, NJ, USA                40 N 31  074 W 25  -05:00\"\n[ZONE]\n0=America/New_York\n"
         "[DEFAULT]\nCityDataNumber=0\n";
  window_ = std::make_unique<MainWindow>(Folder() / "Location.ini", QDate(2026, 3, 8));
  window_->show();
  window_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  window_->findChild<QCheckBox*>(QStringLiteral("chkDST"))->setChecked(true);
  CalculateFor(2, 8, "2026");
  ASSERT_TRUE(messages_.empty());
  PressCtrlM();
  const std::vector<MonthSheetWindow*> open = Sheets();
  ASSERT_EQ(open.size(), 1u);
  EXPECT_EQ(open[0]->month().zone, "America/New_York");
  // In Marathi the zone by its offsets, and the day the clocks change.
  EXPECT_THAT(open[0]->sheet().header.place, HasSubstr(" · -०५:००, ८ मार्चपासून -०४:०० · "));
  DayAlmanacWindow* day = ShowDayAlmanac({open[0]->month().place, {2026, 3, 8}, true, Tradition::Smarta, "America/New_York"},
                                         nullptr);
  ASSERT_NE(day, nullptr);
  EXPECT_EQ(day->day().dayStart.offsetMinutes, -240);
  EXPECT_THAT(day->findChild<QLabel*>(QStringLiteral("lblPlace"))->text().toStdString(), HasSubstr(", -०४:००)"));
  delete day;
}

TEST_F(MonthSheetMenuTest, RightClickMenuOffersTheMonthSheetBesideTheDayAlmanac) {
  CalculateFor(11, 15, "2006");
  const QPoint at = grid_->visualItemRect(grid_->currentItem()).center();
  QContextMenuEvent event(QContextMenuEvent::Mouse, at, grid_->viewport()->mapToGlobal(at));
  QApplication::sendEvent(grid_->viewport(), &event);
  auto* menu = window_->findChild<QMenu*>(QStringLiteral("mnuGrid"));
  ASSERT_NE(menu, nullptr);
  ASSERT_TRUE(menu->actions().contains(MonthSheetCommand()));
  EXPECT_TRUE(menu->actions().contains(window_->findChild<QAction*>(QStringLiteral("mnuDayAlmanac"))));
  EXPECT_TRUE(MonthSheetCommand()->isEnabled());
  EXPECT_EQ(MonthSheetCommand()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_M));
  MonthSheetCommand()->trigger();
  menu->close();
  ASSERT_EQ(Sheets().size(), 1u);
  EXPECT_EQ(Sheets()[0]->month().date.month, 12);
}

// One sheet window: asked again after another Calculate, it turns to the new month.
TEST_F(MonthSheetMenuTest, AskedAgainTheOpenSheetTurnsToTheNewMonth) {
  CalculateFor(11, 15, "2006");
  PressCtrlM();
  ASSERT_EQ(Sheets().size(), 1u);
  MonthSheetWindow* first = Sheets()[0];
  CalculateFor(2, 1, "2007");
  PressCtrlM();
  ASSERT_EQ(Sheets().size(), 1u);
  EXPECT_EQ(Sheets()[0], first);
  EXPECT_EQ(first->sheet().header.month, "मार्च २००७");
  // Closed, and asked for at once, before the closed window is gone: a new window.
  first->close();
  PressCtrlM();
  ASSERT_EQ(Sheets().size(), 1u);
  EXPECT_NE(Sheets()[0], first);
  EXPECT_EQ(Sheets()[0]->sheet().header.month, "मार्च २००७");
}

// Before any Calculate there is no month; after a refused one, the last successful month stands.
TEST_F(MonthSheetMenuTest, UsesTheLastSuccessfulCalculationOnly) {
  PressCtrlM();
  EXPECT_FALSE(MonthSheetCommand()->isEnabled());
  EXPECT_TRUE(Sheets().empty());
  CalculateFor(11, 15, "2006");
  CalculateFor(1, 31, "2007");  // refused: 31 February
  ASSERT_EQ(messages_.size(), 1u);
  window_->findChild<QListWidget*>(QStringLiteral("lstLocation"))->setCurrentRow(2);  // Tokyo
  PressCtrlM();
  ASSERT_EQ(Sheets().size(), 1u);
  EXPECT_EQ(Sheets()[0]->sheet().header.month, "डिसेंबर २००६");
  EXPECT_EQ(Sheets()[0]->month().place.name, "Pune, Maharashtra, India");
}

// The main window calculates years the sheet cannot show: a message each, no window.
TEST_F(MonthSheetMenuTest, MonthsTheSheetCannotShowGiveAMessage) {
  struct Case {
    QString year;
    QString message;
  };
  for (const Case& test :
       {Case{QStringLiteral("1582"), QStringLiteral("The almanac reckons the years 1583 to 9999, not 1582-12-01.")},
        Case{QStringLiteral("5000"), QStringLiteral("The ephemeris cannot compute the sky of 5000-12-01 (")}}) {
    messages_.clear();
    CalculateFor(11, 15, test.year);
    ASSERT_TRUE(messages_.empty()) << test.year.toStdString();
    PressCtrlM();
    ASSERT_EQ(messages_.size(), 1u) << test.year.toStdString();
    EXPECT_TRUE(messages_[0].startsWith(test.message)) << messages_[0].toStdString();
    EXPECT_TRUE(Sheets().empty());
  }
}

// --- The window itself ------------------------------------------------------------------------------

class MonthSheetWindowTest : public SheetTestBase {
 protected:
  static AlmanacSelection Month(int year, int month) { return {kPune, {year, month, 0}, false}; }
  static std::vector<AlmanacDay> Days(const AlmanacSelection& month) {
    return *ReckonMonth(month.date.year, month.date.month, AskOfSelection(month)).value;
  }
  // A shown window of the month, owned by the test.
  std::unique_ptr<MonthSheetWindow> Open(double year, int month) {
    auto window = std::make_unique<MonthSheetWindow>(Month(year, month), Days(Month(year, month)));
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    return window;
  }
  template <typename Widget>
  static Widget* Child(const QWidget& window, const char* name) {
    auto* child = window.findChild<Widget*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
  }
};

// Each square of the window holds its day's tithi with its end, under the right day number, and
// the days with festivals (by the Smarta rules) are highlighted.
TEST_F(MonthSheetWindowTest, SquaresShowTheAlmanacOfTheirDays) {
  const auto window = Open(2027, 1);
  const std::vector<AlmanacDay> days =
      *ReckonMonth(2027, 1, {kPune, {}, Tradition::Smarta}).value;
  const SheetLayout& layout = window->view()->sheetLayout();
  ASSERT_EQ(layout.squares.size(), days.size());
  EXPECT_TRUE(std::any_of(days.begin(), days.end(), [](const AlmanacDay& day) { return !day.festivals.empty(); }));
  for (std::size_t i = 0; i < days.size(); ++i) {
    const DaySquare& square = layout.squares[i];
    const SquareTexts texts = SquareTextsOf(days[i], Language::Marathi);
    ASSERT_GE(square.texts.size(), 2u);
    EXPECT_EQ(square.texts[0].text, QString::fromStdString(LocalDigits(std::to_string(days[i].date.day), Language::Marathi, Digits::Native)));
    EXPECT_EQ(square.texts[1].text, QString::fromStdString(texts.tithis.front())) << "day " << days[i].date.day;
    EXPECT_TRUE(window->view()->rect().contains(square.rect.toAlignedRect())) << "day " << days[i].date.day;
    EXPECT_EQ(square.festival, !days[i].festivals.empty()) << "day " << days[i].date.day;
  }
}

// At 96 dpi, in the window's first size and in its smallest, every panchang line is set at 11
// pixels (8 points) or more and nothing is cut with an ellipsis.
TEST_F(MonthSheetWindowTest, ReadableAt96DpiDownToTheSmallestSize) {
  const auto window = Open(2027, 1);
  ASSERT_EQ(window->view()->logicalDpiY(), 96);
  for (const QSize size : {window->size(), window->minimumSize()}) {
    window->resize(size);
    QApplication::processEvents();
    double smallest = 1e9;
    for (const DaySquare& square : window->view()->sheetLayout().squares) {
      for (const PlacedText& text : square.texts) {
        smallest = std::min(smallest, text.font.pointSizeF() * 96 / 72);
        EXPECT_FALSE(text.text.contains(QChar(0x2026))) << text.text.toStdString();
      }
    }
    EXPECT_GE(smallest, 11) << size.width() << "x" << size.height();
  }
}

TEST_F(MonthSheetWindowTest, ArrowsAndPageKeysStepThroughTheYearsTurn) {
  const auto window = Open(2027, 12);
  QTest::mouseClick(Child<QPushButton>(*window, "cmdSheetNext"), Qt::LeftButton);
  EXPECT_EQ(window->sheet().header.month, "जानेवारी २०२८");
  EXPECT_EQ(window->month().place.name, kPune.name);
  EXPECT_THAT(window->windowTitle().toStdString(), HasSubstr("जानेवारी २०२८"));
  QTest::keyClick(window.get(), Qt::Key_PageUp);
  QTest::keyClick(window.get(), Qt::Key_PageUp);
  EXPECT_EQ(window->sheet().header.month, "नोव्हेंबर २०२७");
  QTest::keyClick(window.get(), Qt::Key_PageDown);
  EXPECT_EQ(window->sheet().header.month, "डिसेंबर २०२७");
  EXPECT_TRUE(messages_.empty());
}

// The windows' digits: Devanagari in Marathi by default, Latin when chosen, in the sheet and its title.
TEST_F(MonthSheetWindowTest, DigitsFollowTheWindowsSetting) {
  const auto window = Open(2027, 12);
  EXPECT_EQ(window->sheet().header.month, "डिसेंबर २०२७");
  SetWindowDigits(Digits::Latin);
  QApplication::processEvents();
  EXPECT_EQ(window->sheet().header.month, "डिसेंबर 2027");
  EXPECT_THAT(window->windowTitle().toStdString(), HasSubstr("डिसेंबर 2027"));
  SetWindowDigits(Digits::Native);
  QApplication::processEvents();
  EXPECT_EQ(window->sheet().header.month, "डिसेंबर २०२७");
}

// Escape and Ctrl+W close the sheet, as its window has no button for it.
TEST_F(MonthSheetWindowTest, EscapeAndCtrlWCloseTheSheet) {
  for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
    const auto window = Open(2027, 3);
    ASSERT_TRUE(window->isVisible());
    QTest::keySequence(window.get(), keys);
    EXPECT_FALSE(window->isVisible()) << keys.toString().toStdString();
  }
}

// Stepping on into the months the ephemeris cannot reach: a message, and the last month stays.
TEST_F(MonthSheetWindowTest, StepBeyondTheEphemerisIsRefused) {
  const auto window = Open(3003, 1);
  for (int step = 0; step < 12 && messages_.empty(); ++step) window->stepMonth(+1);
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_TRUE(messages_[0].startsWith(QStringLiteral("The ephemeris cannot compute the sky of "))) << messages_[0].toStdString();
  const AlmanacSelection shown = window->month();
  EXPECT_EQ(window->sheet().squares.size(), static_cast<std::size_t>(DaysInMonth(shown.date.year, shown.date.month)));
  EXPECT_EQ(window->sheet().header.month, std::string(GregorianMonthName(shown.date.month, Language::Marathi)) + " ३००३");
}

TEST_F(MonthSheetWindowTest, FirstAndLastMonthsOfTheSheetsYearsHaveNoArrowBeyond) {
  const auto first = Open(1583, 1);
  EXPECT_FALSE(Child<QPushButton>(*first, "cmdSheetPrevious")->isEnabled());
  EXPECT_TRUE(Child<QPushButton>(*first, "cmdSheetNext")->isEnabled());
  first->stepMonth(-1);
  EXPECT_EQ(first->sheet().header.month, "जानेवारी १५८३");
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0], QStringLiteral("The almanac reckons the years 1583 to 9999, not 1582-12-01."));
}

TEST_F(MonthSheetWindowTest, ScriptSwitchRewritesTheSheetAndIsRemembered) {
  const auto window = Open(2027, 1);
  Child<QRadioButton>(*window, "optSheetEnglish")->click();
  EXPECT_EQ(window->language(), Language::English);
  EXPECT_EQ(window->sheet().header.years.rfind("Shaka", 0), 0u) << window->sheet().header.years;
  EXPECT_EQ(window->view()->sheetLayout().squares[0].texts[1].text,
            QString::fromStdString(window->sheet().squares[0].tithis.front()));
  const auto second = Open(2027, 2);
  EXPECT_EQ(second->language(), Language::English);
  EXPECT_TRUE(Child<QRadioButton>(*second, "optSheetEnglish")->isChecked());
}

// Export PDF...: the file dialog suggests the month's name; the file is one page on the paper
// and in the orientation chosen, its text searchable.
TEST_F(MonthSheetWindowTest, ExportPdfWritesOnePageOnTheChosenPaper) {
  const struct {
    const char* paperName;
    const char* orientationName;
    const char* size;  // as pdfinfo gives it
    Paper paper;
    bool landscape;
  } cases[] = {{"Letter", "Portrait", "612 x 792 pts (letter)", Paper::Letter, false},
               {"A3", "Landscape", "1191 x 842 pts (A3)", Paper::A3, true}};
  for (const auto& c : cases) {
    const auto window = Open(2027, 1);
    Child<QComboBox>(*window, "cboSheetPaper")->setCurrentText(QString::fromLatin1(c.paperName));
    Child<QComboBox>(*window, "cboSheetOrientation")->setCurrentText(QString::fromLatin1(c.orientationName));
    QTest::mouseClick(Child<QPushButton>(*window, "cmdSheetExportPdf"), Qt::LeftButton);
    auto* dialog = Child<QFileDialog>(*window, "dlgSheetExportPdf");
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_THAT(dialog->selectedFiles().value(0).toStdString(), testing::EndsWith("Sheet 2027-01.pdf"));
    const fs::path pdf = Folder() / (std::string(c.paperName) + ".pdf");
    dialog->selectFile(QString::fromStdString(pdf.string()));
    static_cast<QDialog*>(dialog)->accept();  // the Save button
    ASSERT_TRUE(fs::exists(pdf));
    const std::string info = Shell("pdfinfo " + Quoted(pdf)).out;
    EXPECT_THAT(info, testing::ContainsRegex("Pages: +1\n"));
    EXPECT_THAT(info, HasSubstr(c.size));
    EXPECT_THAT(Shell("pdftotext " + Quoted(pdf) + " -").out, HasSubstr("जानेवारी २०२७"));
    EXPECT_TRUE(messages_.empty());
    // Remembered for the next window.
    const auto second = Open(2027, 2);
    EXPECT_EQ(second->page().paper, c.paper);
    EXPECT_EQ(second->page().landscape, c.landscape);
  }
}

TEST_F(MonthSheetWindowTest, ExportToAFolderThatDoesNotExistSaysSo) {
  const auto window = Open(2027, 1);
  QTest::mouseClick(Child<QPushButton>(*window, "cmdSheetExportPdf"), Qt::LeftButton);
  auto* dialog = Child<QFileDialog>(*window, "dlgSheetExportPdf");
  ASSERT_NE(dialog, nullptr);
  emit dialog->fileSelected(QString::fromStdString((Folder() / "missing" / "january.pdf").string()));
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_TRUE(messages_[0].startsWith(QStringLiteral("The PDF could not be written: "))) << messages_[0].toStdString();
  dialog->reject();
}

// Print...: a preview of the one page, on the paper and in the orientation chosen in the window.
TEST_F(MonthSheetWindowTest, PrintOpensAPreviewOfThePageOnTheChosenPaper) {
  const auto window = Open(2027, 1);
  Child<QComboBox>(*window, "cboSheetOrientation")->setCurrentText(QStringLiteral("Landscape"));
  Child<QComboBox>(*window, "cboSheetPaper")->setCurrentText(QStringLiteral("A4"));
  QTest::mouseClick(Child<QPushButton>(*window, "cmdSheetPrint"), Qt::LeftButton);
  auto* preview = Child<QPrintPreviewDialog>(*window, "dlgSheetPrintPreview");
  ASSERT_NE(preview, nullptr);
  EXPECT_TRUE(preview->isVisible());
  EXPECT_TRUE(preview->isModal());
  const QPageLayout layout = preview->printer()->pageLayout();
  EXPECT_EQ(layout.pageSize().id(), QPageSize::A4);
  EXPECT_EQ(layout.orientation(), QPageLayout::Landscape);
  auto* pages = preview->findChild<QPrintPreviewWidget*>();
  ASSERT_NE(pages, nullptr);
  pages->updatePreview();
  EXPECT_EQ(pages->pageCount(), 1);
  preview->reject();
}

// The print itself, to a PDF printer: one page in the printer's page layout.
TEST_F(MonthSheetWindowTest, PrintsOnePageOnThePrinter) {
  const auto window = Open(2027, 1);
  QPrinter printer(QPrinter::HighResolution);
  const fs::path pdf = Folder() / "printed.pdf";
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(pdf.string()));
  printer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10)));
  ASSERT_TRUE(window->printOn(printer));
  const std::string info = Shell("pdfinfo " + Quoted(pdf)).out;
  EXPECT_THAT(info, testing::ContainsRegex("Pages: +1\n"));
  EXPECT_THAT(info, HasSubstr("792 x 612 pts (letter)"));
}

}  // namespace
}  // namespace vedoria::ui

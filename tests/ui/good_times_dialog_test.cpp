// SPDX-License-Identifier: GPL-3.0-or-later
// The "Find good times" dialog: the terminal's muhurta search as a form, its refusals said in the
// dialog, and a window's day opened in the day's almanac window.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "ui/day_almanac_window.h"
#include "ui/good_times_dialog.h"

namespace vedoria::ui {
namespace {

class GoodTimesDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir_.path());
    const AlmanacSelection newDelhi{{"New Delhi, DL, India", {28.6167, 77.2167, 0}, 5.5}, {2025, 9, 5}, false};
    dialog_ = std::make_unique<GoodTimesDialog>(newDelhi);
    dialog_->show();
  }
  void TearDown() override {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (widget->objectName() == QLatin1String("frmDayAlmanac")) delete widget;
    }
  }

  template <typename T>
  T* Child(const char* name) const {
    T* child = dialog_->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
  }
  QString Cell(int row, int column) const {
    const QTableWidgetItem* item = Child<QTableWidget>("tblWindows")->item(row, column);
    return item ? item->text() : QString();
  }

  QTemporaryDir dir_;
  std::unique_ptr<GoodTimesDialog> dialog_;
};

// The same search as the terminal's, checked by hand there: Friday 5 September 2025 at New Delhi,
// Shravana, good choghadiyas outside Rahu kalam: Labh, Amrit and Shubh by day, Labh by night.
TEST_F(GoodTimesDialogTest, ListsTheWindowsAndOpensTheirDay) {
  Child<QDateEdit>("dtTo")->setDate(QDate(2025, 9, 5));
  QListWidget* nakshatras = Child<QListWidget>("lstNakshatra");
  nakshatras->item(21)->setSelected(true);  // Shravana, the 22nd
  Child<QCheckBox>("chkGoodChoghadiya")->setChecked(true);
  Child<QCheckBox>("chkNoRahu")->setChecked(true);
  QTest::mouseClick(Child<QPushButton>("cmdFind"), Qt::LeftButton);
  QTableWidget* list = Child<QTableWidget>("tblWindows");
  ASSERT_EQ(list->rowCount(), 4);
  const QStringList starts{Cell(0, 2), Cell(1, 2), Cell(2, 2), Cell(3, 2)};
  EXPECT_EQ(starts, QStringList({"07:36", "09:10", "12:20", "21:29"}));
  EXPECT_EQ(Cell(3, 3), "22:54");
  EXPECT_EQ(Cell(0, 0), "2025-09-05");
  EXPECT_EQ(Cell(0, 6), "Labh");
  EXPECT_EQ(Child<QLabel>("lblStatus")->text(), "4 windows meet every condition.");

  list->selectRow(2);
  QTest::mouseClick(Child<QPushButton>("cmdOpenDay"), Qt::LeftButton);
  DayAlmanacWindow* day = nullptr;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* window = qobject_cast<DayAlmanacWindow*>(widget); window && window->isVisible()) day = window;
  }
  ASSERT_NE(day, nullptr);
  EXPECT_EQ(day->day().date.year, 2025);
  EXPECT_EQ(day->day().date.month, 9);
  EXPECT_EQ(day->day().date.day, 5);
}

// Every refusal is a sentence in the dialog and an empty list; nothing is searched.
TEST_F(GoodTimesDialogTest, RefusalsAreSaidInTheDialog) {
  struct Case {
    QDate from, to;
    const char* status;
  };
  const Case kCases[] = {
      {QDate(2025, 9, 5), QDate(2025, 9, 4), "The last day comes before the first."},
      {QDate(2025, 1, 1), QDate(2036, 1, 1), "The search covers ten years at most."},
  };
  for (const Case& c : kCases) {
    Child<QDateEdit>("dtFrom")->setDate(c.from);
    Child<QDateEdit>("dtTo")->setDate(c.to);
    QTest::mouseClick(Child<QPushButton>("cmdFind"), Qt::LeftButton);
    EXPECT_EQ(Child<QLabel>("lblStatus")->text(), c.status);
    EXPECT_EQ(Child<QTableWidget>("tblWindows")->rowCount(), 0);
  }
  // A birth nakshatra whose tara on that day is Janma leaves no window.
  Child<QDateEdit>("dtFrom")->setDate(QDate(2025, 9, 5));
  Child<QDateEdit>("dtTo")->setDate(QDate(2025, 9, 5));
  Child<QListWidget>("lstNakshatra")->item(21)->setSelected(true);
  dialog_->findChild<QComboBox*>(QStringLiteral("cboBirthNakshatra"))->setCurrentIndex(4);  // Rohini
  QTest::mouseClick(Child<QPushButton>("cmdFind"), Qt::LeftButton);
  EXPECT_EQ(Child<QLabel>("lblStatus")->text(), "No window meets every condition.");
}

}  // namespace
}  // namespace vedoria::ui

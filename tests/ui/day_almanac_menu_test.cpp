// SPDX-License-Identifier: GPL-3.0-or-later
// The main window opens the day's almanac from its month grid: a double-click, Enter, or the
// grid's right-click menu, for the place, month and daylight saving of the last successful
// Calculate; one window per day.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "ui/day_almanac_window.h"
#include "ui/main_window.h"
#include "ui/message_box.h"

namespace vedoria::ui {
namespace {

namespace fs = std::filesystem;

// Sorted: Delhi, Pune, Tokyo; the default is Pune.
constexpr const char* kLocations =
    "[LOCATION]\n"
    "0=\"Pune, Maharashtra, India       18 N 31  073 E 52  +05:30\"\n"
    "1=\"Tokyo, Tokyo, Japan            35 N 41  139 E 41  +09:00\"\n"
    "2=\"Delhi, Delhi, India            28 N 39  077 E 13  +05:30\"\n"
    "[DEFAULT]\nCityDataNumber=1\n";

class DayAlmanacMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir_.path());
    QSettings().setValue(QStringLiteral("Window/language"), QStringLiteral("mr"));  // a Marathi household
    const fs::path file = fs::path(dir_.path().toStdString()) / "Location.ini";
    std::ofstream(file, std::ios::binary) << kLocations;
    SetMessageHook([this](const QString& text) { messages_.push_back(text); });
    window_ = std::make_unique<MainWindow>(file, QDate(2006, 12, 15));
    window_->show();
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    grid_ = window_->findChild<QTableWidget*>(QStringLiteral("MSFlexGrid1"));
    ASSERT_NE(grid_, nullptr);
  }
  void TearDown() override { SetMessageHook({}); }

  void CalculateFor(int monthIndex, int day, const QString& year) {
    window_->findChild<QListWidget*>(QStringLiteral("lstMonth"))->setCurrentRow(monthIndex);
    window_->findChild<QListWidget*>(QStringLiteral("lstDate"))->setCurrentRow(day - 1);
    window_->findChild<QLineEdit*>(QStringLiteral("txtYear"))->setText(year);
    QTest::mouseClick(window_->findChild<QPushButton*>(QStringLiteral("cmdCalculate")), Qt::LeftButton);
  }

  // The centre of the grid's cell holding the day, in the viewport's coordinates.
  QPoint CellOf(int day) const {
    for (int column = 1; column < grid_->columnCount(); ++column) {
      for (int row = 0; row < grid_->rowCount(); ++row) {
        const QTableWidgetItem* item = grid_->item(row, column);
        if (item != nullptr && item->text() == QString::number(day)) return grid_->visualItemRect(item).center();
      }
    }
    ADD_FAILURE() << "no cell for day " << day;
    return {};
  }
  // A user's double-click: the first click presses the cell, the second is the double-click.
  void DoubleClick(QPoint at) {
    QTest::mouseClick(grid_->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(grid_->viewport(), Qt::LeftButton, {}, at);
  }

  // Opens the grid's menu at a point as a right-click does and returns it.
  QMenu* RightClick(QPoint at) {
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, grid_->viewport()->mapToGlobal(at));
    QApplication::sendEvent(grid_->viewport(), &event);
    auto* menu = window_->findChild<QMenu*>(QStringLiteral("mnuGrid"));
    EXPECT_NE(menu, nullptr);
    return menu;
  }
  QAction* DayAlmanacCommand() const { return window_->findChild<QAction*>(QStringLiteral("mnuDayAlmanac")); }

  std::vector<DayAlmanacWindow*> Windows() const {
    std::vector<DayAlmanacWindow*> open;
    for (DayAlmanacWindow* window : window_->findChildren<DayAlmanacWindow*>()) {
      if (window->isVisible()) open.push_back(window);
    }
    return open;
  }

  QTemporaryDir dir_;
  std::vector<QString> messages_;
  std::unique_ptr<MainWindow> window_;
  QTableWidget* grid_ = nullptr;
};

// A day the almanac cannot reckon, though Calculate takes it, opens no window but says why: a
// year of October 1582 and one beyond the ephemeris.
TEST_F(DayAlmanacMenuTest, DayBeyondTheAlmanacIsSaidAndOpensNothing) {
  struct Case {
    int monthIndex;
    const char* year;
    const char* message;  // the beginning of it
  };
  const Case cases[] = {
      {9, "1582", "The almanac reckons the years 1583 to 9999, not 1582-10-20."},
      {0, "5000", "The ephemeris cannot compute the sky of 5000-01-20 ("},
  };
  for (const Case& c : cases) {
    CalculateFor(c.monthIndex, 15, QString::fromLatin1(c.year));
    ASSERT_TRUE(messages_.empty()) << messages_.front().toStdString();
    DoubleClick(CellOf(20));
    EXPECT_TRUE(Windows().empty()) << c.year;
    ASSERT_EQ(messages_.size(), 1u) << c.year;
    EXPECT_TRUE(messages_[0].startsWith(QString::fromLatin1(c.message))) << messages_[0].toStdString();
    messages_.clear();
  }
}

TEST_F(DayAlmanacMenuTest, DoubleClickOpensTheDayAtThePlaceOfTheCalculation) {
  CalculateFor(11, 15, "2006");
  ASSERT_TRUE(messages_.empty());
  DoubleClick(CellOf(20));
  const std::vector<DayAlmanacWindow*> open = Windows();
  ASSERT_EQ(open.size(), 1u);
  const AlmanacDay& day = open[0]->day();
  EXPECT_EQ(day.date.year, 2006);
  EXPECT_EQ(day.date.month, 12);
  EXPECT_EQ(day.date.day, 20);
  EXPECT_EQ(day.place.name, "Pune, Maharashtra, India");
  EXPECT_NEAR(day.place.point.latitude, 18 + 31 / 60.0, 1e-9);
  EXPECT_NEAR(day.place.point.longitude, 73 + 52 / 60.0, 1e-9);
  EXPECT_EQ(day.place.zoneHours, 5.5);
  EXPECT_EQ(day.dayStart.offsetMinutes, 330);
  EXPECT_FALSE(open[0]->isModal());
  EXPECT_TRUE(open[0]->isWindow());
}

// The window asks the festival engine: Maharashtra's public holidays of 2024 keep Ganesh
// Chaturthi on Saturday 7 September, and the window says why the day is the festival's.
TEST_F(DayAlmanacMenuTest, OpensTheDayWithItsFestivalsAndTheirReasons) {
  CalculateFor(8, 7, "2024");
  DoubleClick(CellOf(7));
  ASSERT_EQ(Windows().size(), 1u);
  const AlmanacDay& day = Windows()[0]->day();
  const auto ganesh = std::find_if(day.festivals.begin(), day.festivals.end(),
                                   [](const FestivalOfDay& festival) { return festival.key == "ganesh-chaturthi"; });
  ASSERT_NE(ganesh, day.festivals.end());
  EXPECT_FALSE(ganesh->reason.empty());
  const QString shown = Windows()[0]->findChild<QLabel*>(QStringLiteral("lblFestivals"))->text();
  EXPECT_TRUE(shown.contains(QString::fromStdString(
      LocalDigits(ganesh->devanagari + " \u2014 " + ganesh->reasonMarathi, Language::Marathi, Digits::Native))))
      << shown.toStdString();
}

TEST_F(DayAlmanacMenuTest, SecondRequestForTheSameDayRaisesTheOpenWindow) {
  CalculateFor(11, 15, "2006");
  DoubleClick(CellOf(20));
  DoubleClick(CellOf(20));
  ASSERT_EQ(Windows().size(), 1u);
  DayAlmanacWindow* first = Windows()[0];
  DoubleClick(CellOf(21));
  EXPECT_EQ(Windows().size(), 2u);
  // Closed, the day opens anew.
  first->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(Windows().size(), 1u);
  DoubleClick(CellOf(20));
  EXPECT_EQ(Windows().size(), 2u);
}

TEST_F(DayAlmanacMenuTest, EnterOpensTheCurrentDay) {
  CalculateFor(11, 15, "2006");
  QTest::mouseClick(grid_->viewport(), Qt::LeftButton, {}, CellOf(8));
  EXPECT_TRUE(Windows().empty());  // a click only moves the current cell
  grid_->setFocus();
  QTest::keyClick(grid_, Qt::Key_Return);
  ASSERT_EQ(Windows().size(), 1u);
  EXPECT_EQ(Windows()[0]->day().date.day, 8);
}

TEST_F(DayAlmanacMenuTest, RightClickMenuOpensTheDayUnderThePointer) {
  CalculateFor(11, 15, "2006");
  QMenu* menu = RightClick(CellOf(3));
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->isVisible());
  ASSERT_NE(DayAlmanacCommand(), nullptr);
  EXPECT_TRUE(DayAlmanacCommand()->isEnabled());
  EXPECT_TRUE(menu->actions().contains(DayAlmanacCommand()));
  DayAlmanacCommand()->trigger();
  menu->close();
  ASSERT_EQ(Windows().size(), 1u);
  EXPECT_EQ(Windows()[0]->day().date.day, 3);
}

// Before a calculation the grid holds no day; the weekday names are no day either.
TEST_F(DayAlmanacMenuTest, NothingOpensWithoutADay) {
  RightClick(grid_->visualItemRect(grid_->item(2, 0)).center());
  EXPECT_FALSE(DayAlmanacCommand()->isEnabled());
  DoubleClick(grid_->visualItemRect(grid_->item(2, 0)).center());
  EXPECT_TRUE(Windows().empty());

  CalculateFor(11, 15, "2006");
  RightClick(grid_->visualItemRect(grid_->item(2, 0)).center());
  EXPECT_FALSE(DayAlmanacCommand()->isEnabled());
  DoubleClick(grid_->visualItemRect(grid_->item(2, 0)).center());
  EXPECT_TRUE(Windows().empty());
}

// The controls changed since, or a refused Calculate, do not move the grid's month.
TEST_F(DayAlmanacMenuTest, UsesTheLastSuccessfulCalculation) {
  window_->findChild<QCheckBox*>(QStringLiteral("chkDST"))->setChecked(true);
  CalculateFor(11, 15, "2006");
  CalculateFor(1, 31, "2007");  // refused: 31 February
  ASSERT_EQ(messages_.size(), 1u);
  window_->findChild<QCheckBox*>(QStringLiteral("chkDST"))->setChecked(false);
  window_->findChild<QListWidget*>(QStringLiteral("lstLocation"))->setCurrentRow(2);  // Tokyo
  DoubleClick(CellOf(10));
  ASSERT_EQ(Windows().size(), 1u);
  const AlmanacDay& day = Windows()[0]->day();
  EXPECT_EQ(day.date.year, 2006);
  EXPECT_EQ(day.date.month, 12);
  EXPECT_EQ(day.date.day, 10);
  EXPECT_EQ(day.place.name, "Pune, Maharashtra, India");
  EXPECT_EQ(day.dayStart.offsetMinutes, 330 + 60);
}

}  // namespace
}  // namespace vedoria::ui

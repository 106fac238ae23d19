// SPDX-License-Identifier: GPL-3.0-or-later
// The Today pane: the almanac of today at the default location from the start, without a
// Calculate; a new day at midnight; the day clicked on the grid; a clear line where there is no
// place or the almanac cannot reckon the day.
#include "ui/today_pane.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "ui/day_almanac_window.h"
#include "ui/main_window.h"
#include "ui/message_box.h"

namespace vedoria::ui {
namespace {

namespace fs = std::filesystem;

// "Pune, MH, India  18 N 31  073 E 51  +05:30" as the shipped file has it.
const AlmanacPlace kPune{"Pune, MH, India", {18 + 31 / 60.0, 73 + 51 / 60.0, 0}, 5.5};

QString Text(const QWidget& pane, const char* label) {
  const auto* found = pane.findChild<QLabel*>(QString::fromLatin1(label));
  EXPECT_NE(found, nullptr) << label;
  return found ? found->text() : QString();
}

// The window's settings (in English) in the test's own folder, and a location file there with
// Pune as its default and the given further sections.
fs::path PuneWindowFile(const QTemporaryDir& dir, const std::string& moreSections = "") {
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
  QSettings().setValue(QStringLiteral("Window/language"), QStringLiteral("en"));
  const fs::path file = fs::path(dir.path().toStdString()) / "Location.ini";
  std::ofstream(file, std::ios::binary) << "[LOCATION]\n0=\"Pune, Maharashtra, India       18 N 31  073 E 52  +05:30\"\n"
                                        << "[DEFAULT]\nCityDataNumber=0\n"
                                        << moreSections;
  return file;
}

class TodayPaneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir_.path());
    pane_ = std::make_unique<TodayPane>([this] { return now_; });
    pane_->setLanguage(Language::English);
  }

  QTemporaryDir dir_;
  QDateTime now_{QDate(2026, 9, 14), QTime(10, 0)};
  std::unique_ptr<TodayPane> pane_;
};

// Ganesh Chaturthi fell on Monday 14 September 2026 (the Government of Maharashtra's public
// holidays of 2026), the chaturthi covering madhyahna after a sunrise still in tritiya; sunrise at
// Pune that day was 06:22 (the Date Panchang of Pune, within a minute). The English names are the
// almanac's IAST ones.
TEST_F(TodayPaneTest, ShowsTodaysAlmanacAndRollsOverAtMidnight) {
  pane_->setHome(AlmanacSelection{kPune, {}, false});
  EXPECT_TRUE(pane_->followsToday());
  EXPECT_TRUE(Text(*pane_, "lblTodayDate").startsWith("Somavāra, 14 September 2026 (Today)\nPune, MH, India"))
      << Text(*pane_, "lblTodayDate").toStdString();
  EXPECT_TRUE(Text(*pane_, "lblTodayLunarDate").startsWith("Bhādrapada Śukla Tṛtīyā · Shaka 1948 · Vikram 2083 (Kartikadi 2082)"))
      << Text(*pane_, "lblTodayLunarDate").toStdString();
  EXPECT_TRUE(Text(*pane_, "lblTodaySunAndMoon").contains("Sunrise 06:2")) << Text(*pane_, "lblTodaySunAndMoon").toStdString();
  for (const char* anga : {"Tithi: ", "Nakshatra: ", "Yoga: ", "Karana: "}) {
    EXPECT_TRUE(Text(*pane_, "lblTodayAngas").contains(QString::fromLatin1(anga))) << anga;
  }
  EXPECT_TRUE(Text(*pane_, "lblTodayPeriods").contains("Rāhukāla ")) << Text(*pane_, "lblTodayPeriods").toStdString();
  EXPECT_TRUE(Text(*pane_, "lblTodayPeriods").contains("Abhijit "));
  EXPECT_TRUE(Text(*pane_, "lblTodayFestivals").contains("Ganesh Chaturthi")) << Text(*pane_, "lblTodayFestivals").toStdString();
  const QStringList coming = Text(*pane_, "lblTodayComing").split(QLatin1Char('\n'));
  ASSERT_EQ(coming.size(), 1 + TodayPane::kComingFestivals) << Text(*pane_, "lblTodayComing").toStdString();
  EXPECT_EQ(coming[0], "Coming festivals:");
  EXPECT_TRUE(coming[1].startsWith("15 September, Maṅgalavāra — ")) << coming[1].toStdString();
  EXPECT_TRUE(coming[1].endsWith("(tomorrow)")) << coming[1].toStdString();

  // Before midnight nothing moves; a second after it, the pane is on the new day.
  now_ = QDateTime(QDate(2026, 9, 14), QTime(23, 59));
  pane_->onMidnight();
  EXPECT_TRUE(Text(*pane_, "lblTodayDate").startsWith("Somavāra, 14 September 2026"));
  now_ = QDateTime(QDate(2026, 9, 15), QTime(0, 0, 1));
  pane_->onMidnight();
  EXPECT_EQ(IsoDateText(pane_->date()), "2026-09-15");
  EXPECT_TRUE(Text(*pane_, "lblTodayDate").startsWith("Maṅgalavāra, 15 September 2026 (Today)"));
}

TEST_F(TodayPaneTest, AChosenDayStaysUntilTodayIsAskedFor) {
  pane_->setHome(AlmanacSelection{kPune, {}, false});
  pane_->showDay(AlmanacSelection{kPune, {2026, 11, 8}, false});
  EXPECT_FALSE(pane_->followsToday());
  EXPECT_TRUE(Text(*pane_, "lblTodayDate").startsWith("Ravivāra, 8 November 2026\n")) << Text(*pane_, "lblTodayDate").toStdString();
  EXPECT_TRUE(Text(*pane_, "lblTodayFestivals").contains("Diwali (Lakshmi Puja)"));
  now_ = QDateTime(QDate(2026, 9, 15), QTime(0, 0, 1));
  pane_->onMidnight();
  EXPECT_EQ(IsoDateText(pane_->date()), "2026-11-08");
  QTest::mouseClick(pane_->findChild<QPushButton*>(QStringLiteral("cmdTodayToday")), Qt::LeftButton);
  EXPECT_EQ(IsoDateText(pane_->date()), "2026-09-15");
  EXPECT_TRUE(pane_->followsToday());
}

// A place with its zone shows each day at the offset its clocks keep: sunrise at New York on
// 4 July 2026 is at 05:29 daylight time (timeanddate.com, New York, July 2026; within a minute at the
// line's rounded point), not at 04:29 of the standard offset.
TEST_F(TodayPaneTest, APlaceWithAZoneShowsItsClocksTime) {
  now_ = QDateTime(QDate(2026, 7, 4), QTime(9, 0));
  AlmanacSelection newYork{{"New York, NY, USA", {40 + 43 / 60.0, -74, 0}, -5}, {}, false};
  newYork.zone = "America/New_York";
  pane_->setHome(newYork);
  pane_->showToday();
  const QString sun = Text(*pane_, "lblTodaySunAndMoon");
  EXPECT_TRUE(sun.startsWith("Sunrise 05:29") || sun.startsWith("Sunrise 05:30")) << sun.toStdString();
}

TEST_F(TodayPaneTest, SaysWhyWhereItShowsNoAlmanac) {
  pane_->setHome(std::nullopt);
  EXPECT_TRUE(Text(*pane_, "lblTodayLunarDate").startsWith("No default location: choose a place in the list"));
  EXPECT_FALSE(pane_->findChild<QPushButton*>(QStringLiteral("cmdTodayDayAlmanac"))->isEnabled());
  pane_->showDay(AlmanacSelection{kPune, {1500, 3, 1}, false});
  EXPECT_EQ(Text(*pane_, "lblTodayLunarDate"), "The almanac reckons the years 1583 to 9999, not 1500-03-01.");
  EXPECT_EQ(Text(*pane_, "lblTodayFestivals"), "");
}

// In the window: the pane shows today's almanac at start, while the classic labels keep their
// start-up captions; a click on the grid shows that day in the pane without a new request.
TEST(TodayPaneWindowTest, StartsOnTodayAndFollowsTheGridsDay) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const fs::path file = PuneWindowFile(dir);
  SetMessageHook([](const QString&) {});
  MainWindow window(file, QDate(2026, 9, 14));
  window.show();
  auto* pane = window.findChild<TodayPane*>(QStringLiteral("paneToday"));
  ASSERT_NE(pane, nullptr);
  EXPECT_TRUE(Text(*pane, "lblTodayFestivals").contains("Ganesh Chaturthi")) << Text(*pane, "lblTodayFestivals").toStdString();
  EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("lblDOY"))->text(), "000");
  // The pane stands beside the classic window, whole within a screen of 1024 x 768.
  EXPECT_LE(window.width(), 1024);
  EXPECT_LE(window.height(), 768);
  EXPECT_GE(pane->x(), window.findChild<QTableWidget*>(QStringLiteral("MSFlexGrid1"))->x());
  EXPECT_LE(pane->geometry().right(), window.width());

  window.findChild<QPushButton*>(QStringLiteral("cmdCalculate"))->click();
  const QString classic = window.findChild<QLabel*>(QStringLiteral("lblDOY"))->text();
  EXPECT_EQ(IsoDateText(pane->date()), "2026-09-14");  // the Calculate's day, which the grid marks
  auto* grid = window.findChild<QTableWidget*>(QStringLiteral("MSFlexGrid1"));
  for (int row = 0; row < grid->rowCount(); ++row) {
    for (int column = 1; column < grid->columnCount(); ++column) {
      QTableWidgetItem* item = grid->item(row, column);
      if (item == nullptr || item->text() != "20") continue;
      EXPECT_TRUE(item->toolTip().contains("Bhādrapada")) << item->toolTip().toStdString();
      QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(item).center());
    }
  }
  EXPECT_EQ(IsoDateText(pane->date()), "2026-09-20");
  EXPECT_EQ(grid->currentItem()->text(), "20");
  EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("lblDOY"))->text(), classic);
  SetMessageHook({});
}

// A note of the user's own in the location file: in the pane on its day, in that day's tooltip on
// the grid and in its day window, marked as a note; on no other day. The shipped note of the day
// before (Kojagiri Purnima, 16 October 2024 at Pune by the festival engine) is that festival only.
TEST(TodayPaneWindowTest, AUsersNoteShowsOnItsDayInThePaneTheTooltipAndTheDayWindow) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const fs::path file = PuneWindowFile(dir, "[AUSPICIOUS DAYS]\n0615=कोजागरी पौर्णिमा\n0616=आजोबांचा वाढदिवस\n");
  SetMessageHook([](const QString&) {});
  MainWindow window(file, QDate(2024, 10, 18));
  window.show();
  auto* pane = window.findChild<TodayPane*>(QStringLiteral("paneToday"));
  ASSERT_NE(pane, nullptr);
  auto* notes = pane->findChild<QLabel*>(QStringLiteral("lblTodayNotes"));
  ASSERT_NE(notes, nullptr);
  EXPECT_EQ(notes->text(), QStringLiteral("Note: आजोबांचा वाढदिवस"));
  EXPECT_FALSE(notes->isHidden());

  window.findChild<QPushButton*>(QStringLiteral("cmdCalculate"))->click();
  auto* grid = window.findChild<QTableWidget*>(QStringLiteral("MSFlexGrid1"));
  QTableWidgetItem* before = nullptr;
  QTableWidgetItem* noted = nullptr;
  for (int row = 0; row < grid->rowCount(); ++row) {
    for (int column = 1; column < grid->columnCount(); ++column) {
      QTableWidgetItem* item = grid->item(row, column);
      if (item == nullptr || item->text().isEmpty()) continue;
      EXPECT_EQ(item->toolTip().contains(QStringLiteral("Note: आजोबांचा वाढदिवस")), item->text() == "18")
          << item->text().toStdString() << ": " << item->toolTip().toStdString();
      EXPECT_FALSE(item->toolTip().contains(QStringLiteral("कोजागरी पौर्णिमा"))) << item->toolTip().toStdString();
      if (item->text() == "17") before = item;
      if (item->text() == "18") noted = item;
    }
  }
  ASSERT_TRUE(before && noted);
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(before).center());
  EXPECT_EQ(IsoDateText(pane->date()), "2024-10-17");
  EXPECT_TRUE(notes->isHidden());
  EXPECT_TRUE(notes->text().isEmpty());

  // A click on the 18th shows its note again; a double-click opens its day window.
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(noted).center());
  EXPECT_EQ(notes->text(), QStringLiteral("Note: आजोबांचा वाढदिवस"));
  QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(noted).center());
  auto* day = window.findChild<DayAlmanacWindow*>();
  ASSERT_NE(day, nullptr);
  EXPECT_EQ(IsoDateText(day->day().date), "2024-10-18");
  EXPECT_TRUE(day->findChild<QLabel*>(QStringLiteral("lblFestivals"))->text().contains(QStringLiteral("Note: आजोबांचा वाढदिवस")));
  SetMessageHook({});
}

}  // namespace
}  // namespace vedoria::ui

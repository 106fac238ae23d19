// SPDX-License-Identifier: GPL-3.0-or-later
// The windows in Marathi, Hindi and English: the language of the system's locale at the first
// start, the Language menu's choice remembered, every visible text of the day's almanac in the
// chosen language, and the main window in English exactly as it has always read.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QLocale>
#include <QDate>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <memory>

#include <gtest/gtest.h>

#include "ui/day_almanac_window.h"
#include "ui/main_window.h"
#include "ui/translation.h"

namespace vedoria::ui {
namespace {

const AlmanacPlace kPune{"Pune, Maharashtra, India", {18 + 31 / 60.0, 73 + 52 / 60.0, 0}, 5.5};

class TranslationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir_.path());
    QSettings().clear();
  }
  void TearDown() override {
    SetWindowLanguage(Language::English, false);
    QApplication::processEvents();
  }

  // Every text a person sees in the window: captions, buttons, group titles, table heads and
  // cells, and its title.
  static QStringList VisibleTexts(const QWidget& window) {
    QStringList texts{window.windowTitle()};
    for (const QLabel* label : window.findChildren<QLabel*>()) {
      if (label->isVisibleTo(&window)) texts << label->text();
    }
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) texts << button->text();
    for (const QGroupBox* box : window.findChildren<QGroupBox*>()) texts << box->title();
    for (const QTableWidget* table : window.findChildren<QTableWidget*>()) {
      for (int column = 0; column < table->columnCount(); ++column) {
        if (const QTableWidgetItem* head = table->horizontalHeaderItem(column)) texts << head->text();
        for (int row = 0; row < table->rowCount(); ++row) {
          if (const QTableWidgetItem* cell = table->item(row, column)) texts << cell->text();
        }
      }
    }
    return texts;
  }

  QTemporaryDir dir_;
};

TEST_F(TranslationTest, FirstStartFollowsTheSystemsLocale) {
  struct Case {
    const char* locale;
    Language language;
  };
  for (const Case& c : {Case{"mr_IN", Language::Marathi}, Case{"mr_IN.UTF-8", Language::Marathi},
                        Case{"hi_IN", Language::Hindi}, Case{"hi", Language::Hindi}, Case{"en_IN", Language::English},
                        Case{"C", Language::English}, Case{"de_DE", Language::English}, Case{"", Language::English}}) {
    EXPECT_EQ(LanguageOfLocale(QString::fromLatin1(c.locale)), c.language) << c.locale;
  }
  // A remembered choice wins over the locale.
  SetWindowLanguage(Language::Hindi);
  EXPECT_EQ(WindowLanguage(), Language::Hindi);
  QSettings().setValue(QStringLiteral("Window/language"), QStringLiteral("xx"));  // a damaged setting
  EXPECT_EQ(WindowLanguage(), LanguageOfLocale(QLocale::system().name()));
}

// In Marathi and Hindi the day's window shows no Latin letter but the place's stored name; in
// English no Devanagari but the names of the languages in the language switch.
TEST_F(TranslationTest, DayWindowSpeaksTheChosenLanguageThroughout) {
  for (const Language language : {Language::Marathi, Language::Hindi, Language::English}) {
    SetWindowLanguage(language);
    QApplication::processEvents();
    AlmanacSelection selection{kPune, {2024, 10, 31}, false, Tradition::Smarta};
    DayAlmanacWindow* window = ShowDayAlmanac(selection, nullptr);  // deleted when closed
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->language(), language);
    ASSERT_FALSE(window->day().festivals.empty());
    for (QString text : VisibleTexts(*window)) {
      text.remove(QString::fromStdString(kPune.name));
      if (language == Language::English) {
        if (text == LanguageSelfName(Language::Marathi) || text == LanguageSelfName(Language::Hindi)) continue;
        EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("[\\x{0900}-\\x{097F}]")))) << text.toStdString();
      } else {
        if (text == LanguageSelfName(Language::English)) continue;
        EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("[A-Za-z]")))) << LanguageCode(language) << ": "
                                                                                    << text.toStdString();
      }
    }
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// The main window in Hindi, from the grid's Language menu, and back in English letter for letter.
TEST_F(TranslationTest, LanguageMenuSwitchesTheMainWindowAndIsRemembered) {
  const std::unique_ptr<MainWindow> window(new MainWindow(dir_.filePath(QStringLiteral("Location.ini")).toStdString(),
                                                          QDate(2026, 9, 14)));
  const auto text = [&](const char* name) { return window->findChild<QWidget*>(QString::fromLatin1(name)); };
  auto* calculate = static_cast<QPushButton*>(text("cmdCalculate"));
  auto* title = static_cast<QLabel*>(text("lblTitle"));
  ASSERT_EQ(calculate->text(), QStringLiteral("Calculate"));
  auto* hindi = window->findChild<QAction*>(QStringLiteral("mnuLanguage_hi"));
  ASSERT_NE(hindi, nullptr);
  hindi->trigger();
  QApplication::processEvents();
  EXPECT_EQ(calculate->text(), QStringLiteral("गणना"));
  EXPECT_EQ(title->text(), QStringLiteral("ग्रेगोरियन कैलेंडर"));
  EXPECT_EQ(text("cmdUP")->toolTip(), QStringLiteral("अगला वर्ष"));
  EXPECT_TRUE(hindi->isChecked());
  EXPECT_EQ(QSettings().value(QStringLiteral("Window/language")).toString(), QStringLiteral("hi"));

  window->findChild<QAction*>(QStringLiteral("mnuLanguage_en"))->trigger();
  QApplication::processEvents();
  EXPECT_EQ(calculate->text(), QStringLiteral("Calculate"));
  EXPECT_EQ(title->text(), QStringLiteral("Gregorian Calendar"));
  EXPECT_EQ(text("lblLatitude")->property("text").toString(), QStringLiteral("Latitude: "));
  EXPECT_EQ(text("cmdLocationDefault")->property("text").toString().simplified(), QStringLiteral("Set Location as Default"));
  EXPECT_EQ(text("MSFlexGrid1")->toolTip(), QStringLiteral("You Cannot change date here"));
}

}  // namespace
}  // namespace vedoria::ui

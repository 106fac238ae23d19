// SPDX-License-Identifier: GPL-3.0-or-later
// The windows in Marathi, Hindi and English: the language of the system's locale at the first
// start, the Language menu's choice remembered, every visible text of the day's almanac in the
// chosen language, and the main window in English exactly as it has always read.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QLocale>
#include <QDate>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <fstream>
#include <memory>
#include <utility>

#include <gtest/gtest.h>

#include "ui/day_almanac_window.h"
#include "ui/good_times_dialog.h"
#include "ui/main_window.h"
#include "ui/message_box.h"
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
    for (const QComboBox* choice : window.findChildren<QComboBox*>()) {
      for (int item = 0; item < choice->count(); ++item) texts << choice->itemText(item);
    }
    for (const QListWidget* list : window.findChildren<QListWidget*>()) {
      for (int item = 0; item < list->count(); ++item) texts << list->item(item)->text();
    }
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

// The choices of the digits, each written in its own.
const QString kNativeDigitsChoice = QStringLiteral("\u0966-\u096F");
const QString kLatinDigitsChoice = QStringLiteral("0-9");

// In Marathi and Hindi the day's window shows no Latin letter but the place's stored name, and
// its digits are Devanagari ones; in English no Devanagari but the names of the languages and
// digits in the switches.
TEST_F(TranslationTest, DayWindowSpeaksTheChosenLanguageThroughout) {
  for (const Language language : {Language::Marathi, Language::Hindi, Language::English}) {
    SetWindowLanguage(language);
    QApplication::processEvents();
    AlmanacSelection selection{kPune, {2024, 10, 31}, false, Tradition::Smarta, "Asia/Kolkata"};
    DayAlmanacWindow* window = ShowDayAlmanac(selection, nullptr);  // deleted when closed
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->language(), language);
    ASSERT_FALSE(window->day().festivals.empty());
    for (QString text : VisibleTexts(*window)) {
      text.remove(QString::fromStdString(kPune.name));
      if (language == Language::English) {
        if (text == LanguageSelfName(Language::Marathi) || text == LanguageSelfName(Language::Hindi) ||
            text == kNativeDigitsChoice) {
          continue;
        }
        EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("[\\x{0900}-\\x{097F}]")))) << text.toStdString();
      } else {
        if (text == LanguageSelfName(Language::English) || text == kLatinDigitsChoice) continue;
        EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("[A-Za-z0-9]")))) << LanguageCode(language) << ": "
                                                                                       << text.toStdString();
      }
    }
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// The digits' choice is the windows' own and remembered: Latin digits in every text of the open
// day's window and of the next one, the place's name kept as stored; English has Latin digits
// whatever the choice.
TEST_F(TranslationTest, DigitsFollowTheWindowsSetting) {
  const AlmanacPlace sector{"Sector 17, Chandigarh, India", {30.74, 76.79, 0}, 5.5};
  const QRegularExpression devanagariDigit(QStringLiteral("[\\x{0966}-\\x{096F}]"));
  const QRegularExpression latinDigit(QStringLiteral("[0-9]"));
  const auto digitsOf = [&](const DayAlmanacWindow& window) {
    bool devanagari = false, latin = false;
    for (QString text : VisibleTexts(window)) {
      if (text == kNativeDigitsChoice || text == kLatinDigitsChoice) continue;
      text.remove(QString::fromStdString(sector.name));
      devanagari = devanagari || text.contains(devanagariDigit);
      latin = latin || text.contains(latinDigit);
    }
    return std::pair{devanagari, latin};
  };
  for (const Language language : {Language::Marathi, Language::Hindi}) {
    QSettings().clear();
    SetWindowLanguage(language);
    QApplication::processEvents();
    DayAlmanacWindow* window = ShowDayAlmanac({sector, {2024, 10, 31}}, nullptr);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->digits(), Digits::Native);
    EXPECT_EQ(digitsOf(*window), std::pair(true, false)) << LanguageCode(language);
    EXPECT_TRUE(window->findChild<QLabel*>(QStringLiteral("lblPlace"))->text().startsWith(QString::fromStdString(sector.name)));

    window->findChild<QAbstractButton*>(QStringLiteral("optLatinDigits"))->click();
    QApplication::processEvents();
    EXPECT_EQ(WindowDigits(), Digits::Latin);
    EXPECT_EQ(QSettings().value(QStringLiteral("Window/digits")).toString(), QStringLiteral("latin"));
    EXPECT_EQ(digitsOf(*window), std::pair(false, true)) << LanguageCode(language);
    window->copyAsText();  // the readable day as the window shows it
    EXPECT_FALSE(QApplication::clipboard()->text().contains(devanagariDigit));
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The next window starts with the choice, and follows it when it is changed elsewhere.
    window = ShowDayAlmanac({sector, {2024, 11, 1}}, nullptr);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(digitsOf(*window), std::pair(false, true)) << LanguageCode(language);
    SetWindowDigits(Digits::Native);
    QApplication::processEvents();
    EXPECT_EQ(digitsOf(*window), std::pair(true, false)) << LanguageCode(language);
    EXPECT_TRUE(window->findChild<QAbstractButton*>(QStringLiteral("optNativeDigits"))->isChecked());
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  SetWindowLanguage(Language::English);
  SetWindowDigits(Digits::Native);
  QApplication::processEvents();
  DayAlmanacWindow* window = ShowDayAlmanac({sector, {2024, 10, 31}}, nullptr);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(digitsOf(*window), std::pair(false, true));
  EXPECT_FALSE(window->findChild<QWidget*>(QStringLiteral("grpDigits"))->isEnabled());
  window->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Whether a text breaks the rule of its language: a Latin letter in Marathi or Hindi, a
// Devanagari one in English; the names of the languages and digits in the switches are each
// written in their own.
bool OutOfLanguage(const QString& text, Language language) {
  if (text == LanguageSelfName(Language::Marathi) || text == LanguageSelfName(Language::Hindi) ||
      text == LanguageSelfName(Language::English) || text == kNativeDigitsChoice || text == kLatinDigitsChoice) {
    return false;
  }
  return text.contains(QRegularExpression(language == Language::English ? QStringLiteral("[\\x{0900}-\\x{097F}]")
                                                                        : QStringLiteral("[A-Za-z]")));
}

// The good-times dialog and the Today pane, newer than the rest, speak the chosen language too:
// their captions, lists, table heads and cells, the status of a search, in the windows' digits.
TEST_F(TranslationTest, GoodTimesAndTodayPaneSpeakTheChosenLanguage) {
  const AlmanacPlace delhi{"New Delhi, DL, India", {28.6167, 77.2167, 0}, 5.5};
  for (const Language language : {Language::Marathi, Language::Hindi, Language::English}) {
    SetWindowLanguage(language);
    QApplication::processEvents();
    GoodTimesDialog dialog({delhi, {2025, 9, 5}, false});
    dialog.findChild<QDateEdit*>(QStringLiteral("dtTo"))->setDate(QDate(2025, 9, 5));
    dialog.findChild<QCheckBox*>(QStringLiteral("chkGoodChoghadiya"))->setChecked(true);
    dialog.find();
    ASSERT_FALSE(dialog.windows().empty());
    const QStringList texts = VisibleTexts(dialog);
    for (QString text : texts) {
      text.remove(QString::fromStdString(delhi.name));
      EXPECT_FALSE(OutOfLanguage(text, language)) << LanguageCode(language) << ": " << text.toStdString();
    }
    const QString status = dialog.findChild<QLabel*>(QStringLiteral("lblStatus"))->text();
    EXPECT_EQ(status.contains(QRegularExpression(QStringLiteral("[0-9]"))), language == Language::English)
        << status.toStdString();

    // Pune by its zone as the default location, which the pane shows.
    const std::string ini = dir_.filePath(QStringLiteral("Pune.ini")).toStdString();
    std::ofstream(ini, std::ios::binary) << "[LOCATION]\n0=\"Pune, MH, India                18 N 31  073 E 51  +05:30\"\n"
                                            "[ZONE]\n0=Asia/Kolkata\n[DEFAULT]\nCityDataNumber=0\n";
    const std::unique_ptr<MainWindow> window(new MainWindow(ini, QDate(2026, 9, 14)));
    const QWidget* pane = window->findChild<QWidget*>(QStringLiteral("paneToday"));
    ASSERT_NE(pane, nullptr);
    // The day's times are there, in the language's digits.
    const QRegularExpression time(language == Language::English ? QStringLiteral("[0-9]{2}:[0-9]{2}")
                                                                : QStringLiteral("[\\x{0966}-\\x{096F}]{2}:[\\x{0966}-\\x{096F}]{2}"));
    bool timed = false;
    for (const QLabel* label : pane->findChildren<QLabel*>()) timed = timed || label->text().contains(time);
    EXPECT_TRUE(timed) << LanguageCode(language);
    for (const QLabel* label : pane->findChildren<QLabel*>()) {
      QString text = label->text();
      // The heading's second line is the place's stored name, then its zone: the name is the one Latin text.
      text.remove(QRegularExpression(QStringLiteral("\\n[^\\n·]*· ")));
      EXPECT_FALSE(OutOfLanguage(text, language)) << LanguageCode(language) << ": " << text.toStdString();
    }
  }
}

// The day step's refusals as the windows show them: in English its one wording, letter for
// letter; in Marathi and Hindi translated, with their digits; the zone's name as typed.
TEST_F(TranslationTest, RefusalsInTheWindowsLanguage) {
  const DayRefusal year{RefusalKind::YearOutside, {1500, 3, 1}, ""};
  const DayRefusal zone{RefusalKind::UnknownZone, {2026, 1, 1}, "Mars/Olympus"};
  struct Case {
    Language language;
    const DayRefusal* refusal;
    const char* message;
  };
  const Case kCases[] = {
      {Language::English, &year, "The almanac reckons the years 1583 to 9999, not 1500-03-01."},
      {Language::Marathi, &year, "पंचांग १५८३ ते ९९९९ या वर्षांचे गणित करते, १५००-०३-०१ चे नाही."},
      {Language::Hindi, &year, "पंचांग १५८३ से ९९९९ तक के वर्षों की गणना करता है, १५००-०३-०१ की नहीं।"},
      {Language::Hindi, &zone, "\"Mars/Olympus\" प्रणाली की समय-क्षेत्र सूची (/usr/share/zoneinfo) में कोई क्षेत्र नहीं है; "
                               "नाम वहाँ लिखे अनुसार लिखें, जैसे America/New_York या Asia/Kolkata।"},
  };
  for (const Case& c : kCases) {
    SetWindowLanguage(c.language);
    EXPECT_EQ(RefusalMessage(*c.refusal).toStdString(), c.message);
  }
  SetWindowLanguage(Language::English);
  EXPECT_EQ(RefusalMessage(zone).toStdString(), SentenceOf(RefusalText(zone)));
}

// The main window's Year and Month captions, the month a Calculate names and its refusals follow
// the language; in English they read as they always have.
TEST_F(TranslationTest, MainWindowsMonthAndRefusalsInTheChosenLanguage) {
  const std::string ini = dir_.filePath(QStringLiteral("Pune.ini")).toStdString();
  std::ofstream(ini, std::ios::binary) << "[LOCATION]\n0=\"Pune, MH, India                18 N 31  073 E 51  +05:30\"\n"
                                          "[DEFAULT]\nCityDataNumber=0\n";
  QStringList messages;
  SetMessageHook([&](const QString& text) { messages << text; });
  SetWindowLanguage(Language::Hindi);
  const std::unique_ptr<MainWindow> window(new MainWindow(ini, QDate(2026, 9, 14)));
  const auto label = [&](const char* name) { return window->findChild<QLabel*>(QString::fromLatin1(name))->text(); };
  EXPECT_EQ(label("lblYear"), QStringLiteral("वर्ष"));
  EXPECT_EQ(label("lblFlexGrid1"), QStringLiteral("महीना"));
  EXPECT_EQ(label("lblFQDate"), QStringLiteral("शुक्ल अष्टमी की तारीख:"));
  auto* months = window->findChild<QListWidget*>(QStringLiteral("lstMonth"));
  EXPECT_EQ(months->item(8)->text(), QStringLiteral("सितंबर"));
  auto* year = window->findChild<QLineEdit*>(QStringLiteral("txtYear"));
  auto* calculate = window->findChild<QPushButton*>(QStringLiteral("cmdCalculate"));
  year->setText(QString());
  calculate->click();
  year->setText(QStringLiteral("1500"));
  calculate->click();
  EXPECT_EQ(messages, QStringList({QStringLiteral("कृपया वर्ष लिखें"),
                                   QStringLiteral("अमान्य वर्ष। वर्ष 1582 या उसके बाद का होना चाहिए।")}));
  year->setText(QStringLiteral("2026"));
  calculate->click();
  EXPECT_EQ(label("lblYear"), QStringLiteral("2026"));
  EXPECT_EQ(label("lblFlexGrid1"), QStringLiteral("सितंबर"));
  SetWindowLanguage(Language::English);
  QApplication::processEvents();
  EXPECT_EQ(label("lblYear"), QStringLiteral("2026"));  // the Calculate's year and moon's phases stay
  EXPECT_TRUE(label("lblNewMoon").startsWith(QStringLiteral("New: 9/"))) << label("lblNewMoon").toStdString();
  EXPECT_EQ(label("lblFlexGrid1"), QStringLiteral("September"));
  EXPECT_EQ(months->item(8)->text(), QStringLiteral("September"));
  year->setText(QString());
  calculate->click();
  EXPECT_EQ(messages.last(), QStringLiteral("You must Type an Year"));
  SetMessageHook(nullptr);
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
  // The grid's menu too, its submenus and its commands.
  EXPECT_EQ(window->findChild<QMenu*>(QStringLiteral("mnuLanguage"))->title(), QStringLiteral("भाषा"));
  EXPECT_EQ(window->findChild<QMenu*>(QStringLiteral("mnuDigits"))->title(), QStringLiteral("अंक"));
  EXPECT_EQ(window->findChild<QAction*>(QStringLiteral("mnuDayAlmanac"))->text(), QStringLiteral("दिन का पंचांग"));
  auto* grid = static_cast<QTableWidget*>(text("MSFlexGrid1"));
  EXPECT_EQ(grid->item(0, 0)->text(), QStringLiteral("रविवार"));  // the grid's weekdays
  EXPECT_EQ(grid->item(6, 0)->text(), QStringLiteral("शनिवार"));
  EXPECT_TRUE(hindi->isChecked());
  EXPECT_EQ(QSettings().value(QStringLiteral("Window/language")).toString(), QStringLiteral("hi"));

  window->findChild<QAction*>(QStringLiteral("mnuLanguage_en"))->trigger();
  QApplication::processEvents();
  EXPECT_EQ(calculate->text(), QStringLiteral("Calculate"));
  EXPECT_EQ(title->text(), QStringLiteral("Gregorian Calendar"));
  EXPECT_EQ(text("lblLatitude")->property("text").toString(), QStringLiteral("Latitude: "));
  EXPECT_EQ(text("cmdLocationDefault")->property("text").toString().simplified(), QStringLiteral("Set Location as Default"));
  EXPECT_EQ(text("MSFlexGrid1")->toolTip(), QStringLiteral("You Cannot change date here"));
  EXPECT_EQ(grid->item(0, 0)->text(), QStringLiteral("Sunday"));
  EXPECT_EQ(grid->item(3, 0)->text(), QStringLiteral("Wednesday"));
}

}  // namespace
}  // namespace vedoria::ui

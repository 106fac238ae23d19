// SPDX-License-Identifier: GPL-3.0-or-later
// The day's almanac window over a day made by hand, so that every time and name it must show is
// known: the texts come from the almanac's names and formatter, the bar's marks from the
// instants of the day. The settings are kept in a temporary folder.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "almanac/almanac.h"
#include "almanac/format.h"
#include "almanac/names.h"
#include "calendar/calendar.h"
#include "ui/day_almanac_window.h"
#include "ui/day_bar.h"

namespace vedoria::ui {
namespace {

constexpr int kOffset = 330;  // +05:30, minutes
// Local midnight that starts 14 September 2026 at +05:30, as a Julian Day in universal time.
const double kMidnightUt = JulianDay({2026, 9, 14}) - kOffset / 1440.0;

// A local time `days` days after 14 September 2026.
Instant At(int days, int hour, int minute) {
  return {kMidnightUt + days + (hour * 60 + minute) / 1440.0, kOffset};
}

// A day at Pune made up for the window: plausible, not astronomical. It runs from 06:20 to
// 06:21 of the next morning, 1441 minutes.
AlmanacDay MadeUpDay() {
  AlmanacDay day;
  day.date = {2026, 9, 14};
  day.place = {"Pune, Maharashtra, India", {18.52, 73.86, 0}, 5.5};
  day.zone = "+05:30";
  day.dayStart = At(0, 6, 20);
  day.dayEnd = At(1, 6, 21);
  day.reference = day.dayStart;
  day.sunrise = day.dayStart;
  day.sunset = At(0, 18, 35);
  day.nextSunrise = day.dayEnd;
  day.moonrise = At(1, 4, 10);
  day.moonset = At(0, 17, 2);
  day.vara = 1;
  day.tithi = {{18, 0, At(-1, 8, 5), At(0, 10, 40)}, {19, 0, At(0, 10, 40), At(1, 12, 58)}};
  day.karana = {{36, 0, At(-1, 21, 20), At(0, 10, 40)},
                {37, 0, At(0, 10, 40), At(0, 23, 49)},
                {38, 0, At(0, 23, 49), At(1, 12, 58)}};
  day.nakshatra = {{2, 3, At(-1, 19, 0), At(0, 15, 5)}, {3, 1, At(0, 15, 5), At(1, 16, 30)}};
  day.yoga = {{10, 0, At(-1, 17, 0), At(0, 13, 12)}, {11, 0, At(0, 13, 12), At(1, 11, 0)}};
  day.sunRashi = {{5, 0, At(-30, 16, 0), At(0, 16, 20)}, {6, 0, At(0, 16, 20), At(30, 4, 0)}};
  day.moonRashi = {{1, 0, At(-2, 9, 0), At(0, 21, 40)}, {2, 0, At(0, 21, 40), At(2, 20, 0)}};
  day.paksha = 1;
  day.sankranti = Sankranti{6, At(0, 16, 20)};
  day.amanta = {5, false, false, false};
  day.purnimanta = {6, false, false, false};
  day.shaka = 1948;
  day.vikram = 2083;
  day.vikramKartikadi = 2082;
  day.samvatsara = 40;
  DayPeriods periods;
  periods.rahuKalam = {At(0, 7, 52), At(0, 9, 24)};
  periods.yamaganda = {At(0, 10, 56), At(0, 12, 28)};
  periods.gulikaKalam = {At(0, 13, 59), At(0, 15, 31)};
  periods.abhijit = {At(0, 12, 3), At(0, 12, 52)};
  periods.brahma = {At(1, 4, 45), At(1, 5, 33)};
  periods.durmuhurta = {{At(0, 12, 52), At(0, 13, 41)}, {At(0, 15, 18), At(0, 16, 7)}};
  periods.pratah = {At(0, 6, 20), At(0, 8, 47)};
  periods.sangava = {At(0, 8, 47), At(0, 11, 14)};
  periods.madhyahna = {At(0, 11, 14), At(0, 13, 41)};
  periods.aparahna = {At(0, 13, 41), At(0, 16, 8)};
  periods.sayahna = {At(0, 16, 8), At(0, 18, 35)};
  periods.pradosha = {At(0, 18, 35), At(0, 20, 59)};
  periods.nishita = {At(1, 0, 3), At(1, 0, 51)};
  periods.vijay = {At(0, 14, 24), At(0, 15, 13)};
  periods.godhuli = {At(0, 18, 35), At(0, 18, 59)};
  periods.pratahSandhya = {At(0, 5, 9), At(0, 6, 20)};
  periods.sayamSandhya = {At(0, 18, 35), At(0, 19, 46)};
  periods.amritKalam = {{At(0, 11, 2), At(0, 12, 36)}};
  // The Vishti karana (the 36th) until 10:40, its mukha and puchha, and the first two choghadiyas.
  periods.bhadra = {{{At(-1, 21, 20), At(0, 10, 40)}, {At(0, 7, 20), At(0, 9, 0)}, {At(0, 6, 0), At(0, 7, 20)},
                     BhadraResidence::Earth}};
  periods.choghadiya = {{Choghadiya::Amrit, false, {At(0, 6, 20), At(0, 7, 52)}},
                        {Choghadiya::Kaal, false, {At(0, 7, 52), At(0, 9, 24)}}};
  day.periods = periods;
  day.eclipse = DayEclipse{EclipseKind::LunarPartial, At(0, 20, 10), At(0, 21, 0), At(0, 21, 50), 0.284};
  FestivalOfDay fast;
  fast.key = "sample-fast";
  fast.devanagari = "संकष्टी चतुर्थी";
  fast.latin = "Saṅkaṣṭī Caturthī";
  fast.reason = "the krishna chaturthi at moonrise";
  fast.reasonMarathi = "कृष्ण चतुर्थी चंद्रोदयाला";
  fast.reasonHindi = "कृष्ण चतुर्थी चंद्रोदय के समय";
  day.festivals = {fast};
  return day;
}

// The same place on a day the sun does not set.
AlmanacDay MidnightSunDay() {
  AlmanacDay day = MadeUpDay();
  day.polar = true;
  day.polarKind = PolarKind::MidnightSun;
  day.dayStart = At(0, 0, 0);
  day.dayEnd = At(1, 0, 0);
  day.reference = At(0, 6, 0);
  day.sunrise.reset();
  day.sunset.reset();
  day.nextSunrise.reset();
  day.periods.reset();
  return day;
}

QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

bool HasDevanagari(const QString& text) {
  for (const QChar c : text) {
    if (c.unicode() >= 0x0900 && c.unicode() <= 0x097F) return true;
  }
  return false;
}

class DayAlmanacWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(settingsDir_.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir_.path());
    QSettings().clear();
    QSettings().setValue(QStringLiteral("Window/language"), QStringLiteral("mr"));  // a Marathi household
  }

  void Open(AlmanacDay day) {
    window_ = std::make_unique<DayAlmanacWindow>(std::move(day));
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
  }

  template <typename T>
  T* Child(const char* name) const {
    T* child = window_->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
  }
  QString Text(const char* label) const { return Child<QLabel>(label)->text(); }
  QString Cell(const char* table, int row, int column) const {
    const QTableWidgetItem* item = Child<QTableWidget>(table)->item(row, column);
    return item == nullptr ? QString() : item->text();
  }
  QStringList Column(const char* table, int column) const {
    QStringList cells;
    for (int row = 0; row < Child<QTableWidget>(table)->rowCount(); ++row) cells << Cell(table, row, column);
    return cells;
  }
  void Choose(const char* option) { QTest::mouseClick(Child<QRadioButton>(option), Qt::LeftButton); }

  // Every text of the window that holds a name or a word of the almanac: the labels, the
  // captions, the tables' names and the bar's marks and lane captions.
  QStringList NameTexts() const {
    QStringList texts{Text("lblDate"), Text("lblMonthLine"), Text("lblSankranti"), Text("lblFestivals"),
                      Text("lblSunriseCaption"), Text("lblSunsetCaption"), Text("lblMoonriseCaption"),
                      Text("lblMoonsetCaption"), Text("lblSankrantiCaption"), Text("lblFestivalsCaption"),
                      Text("lblEclipseCaption"), Text("lblEclipse")};
    texts += Column("tblAngas", 0).filter(QRegularExpression(QStringLiteral(".")));
    texts += Column("tblAngas", 1) + Column("tblPeriods", 0);
    for (const BarMark& mark : Child<DayBar>("barDay")->marks()) texts << mark.label;
    for (const BarLane lane : {BarLane::Periods, BarLane::Tithi, BarLane::Nakshatra, BarLane::Yoga, BarLane::Karana,
                               BarLane::MoonRashi}) {
      texts << BarLaneCaption(lane, window_->language());
    }
    return texts;
  }

  QTemporaryDir settingsDir_;
  std::unique_ptr<DayAlmanacWindow> window_;
};

TEST_F(DayAlmanacWindowTest, ShowsEveryValueOfTheDay) {
  Open(MadeUpDay());
  const Language latin = Language::English;
  window_->setLanguage(latin);
  EXPECT_EQ(window_->objectName(), "frmDayAlmanac");
  EXPECT_EQ(Text("lblDate"), Q(VaraName(1, latin)) + ", 14 September 2026");
  EXPECT_EQ(Text("lblPlace"), "Pune, Maharashtra, India (18.52 N, 73.86 E, +05:30)");
  EXPECT_EQ(Text("lblSunriseCaption"), "Sunrise:");
  EXPECT_EQ(Text("lblSunrise"), "06:20");
  EXPECT_EQ(Text("lblSunset"), "18:35");
  EXPECT_EQ(Text("lblMoonset"), "17:02");
  // An instant of another date says which.
  EXPECT_EQ(Text("lblMoonrise"), "04:10 (+1)");

  EXPECT_EQ(Column("tblAngas", 0), QStringList({"Tithi", "", "Karana", "", "", "Nakshatra", "", "Yoga", "",
                                                "Sun rashi", "", "Moon rashi", ""}));
  EXPECT_EQ(Cell("tblAngas", 0, 1), Q(PakshaName(1, latin)) + " " + Q(TithiName(18, latin)));
  EXPECT_EQ(Cell("tblAngas", 0, 2), "08:05 (-1)");
  EXPECT_EQ(Cell("tblAngas", 0, 3), "10:40");
  EXPECT_EQ(Cell("tblAngas", 1, 3), "12:58 (+1)");
  EXPECT_EQ(Cell("tblAngas", 3, 1), Q(KaranaName(37, latin)));
  EXPECT_EQ(Cell("tblAngas", 3, 2), "10:40");
  EXPECT_EQ(Cell("tblAngas", 3, 3), "23:49");
  EXPECT_EQ(Cell("tblAngas", 5, 1), Q(NakshatraName(2, latin)) + " (pada 3)");
  EXPECT_EQ(Cell("tblAngas", 6, 2), "15:05");
  EXPECT_EQ(Cell("tblAngas", 8, 1), Q(YogaName(11, latin)));
  EXPECT_EQ(Cell("tblAngas", 10, 1), Q(RashiName(6, latin)));
  EXPECT_EQ(Cell("tblAngas", 12, 1), Q(RashiName(2, latin)));
  EXPECT_EQ(Cell("tblAngas", 12, 2), "21:40");

  EXPECT_EQ(Column("tblPeriods", 0),
            QStringList({"Rāhukāla", "Yamagaṇḍa", "Gulikakāla", "Abhijit", "Brāhma muhūrta", "Durmuhūrta",
                         "Durmuhūrta", "Prātaḥ", "Saṅgava", "Madhyāhna", "Aparāhṇa", "Sāyāhna", "Pradoṣa",
                         "Niśītha", "Vijay muhurta", "Godhuli muhurta", "Pratah sandhya", "Sayam sandhya",
                         "Amrit kalam", "Bhadra (on earth)", "Bhadra mukha", "Bhadra puchha",
                         "Amrit (Choghadiya)", "Kaal (Choghadiya)"}));
  // The horas on demand.
  Child<QCheckBox>("chkHora")->setChecked(true);
  EXPECT_EQ(Child<QCheckBox>("chkHora")->text(), "Hora");
  EXPECT_EQ(Column("tblPeriods", 1).mid(0, 5), QStringList({"07:52", "10:56", "13:59", "12:03", "04:45 (+1)"}));
  EXPECT_EQ(Column("tblPeriods", 2).mid(0, 5), QStringList({"09:24", "12:28", "15:31", "12:52", "05:33 (+1)"}));

  EXPECT_EQ(Text("lblMonthLine"), Q(MonthName(5, latin)) + " " + Q(PakshaName(1, latin)) + " (amanta)  ·  Shaka 1948  ·  " +
                                      Q(SamvatsaraName(40, latin)) + " Samvatsara  ·  Vikram 2083 (Kartikadi 2082)");
  EXPECT_EQ(Text("lblSankranti"), Q(RashiName(6, latin)) + " 16:20");
  EXPECT_EQ(Text("lblFestivals"), "Saṅkaṣṭī Caturthī — the krishna chaturthi at moonrise");
  EXPECT_EQ(Text("lblEclipse"), "Partial lunar eclipse 20:10–21:50 (21:00, 0.284)");
  EXPECT_EQ(Text("lblEngineCaption"), "Ephemeris:");
  EXPECT_EQ(Text("lblEngine"), "Swiss Ephemeris");
  EXPECT_EQ(Text("lblRegionCaption"), "Region:");
  EXPECT_EQ(Text("lblRegion"), "");
}

// The region of the day's festivals, and the day of its solar calendar where it keeps one.
TEST_F(DayAlmanacWindowTest, ShowsTheRegionAndItsSolarDate) {
  AlmanacDay day = MadeUpDay();
  day.region = {"tamil", "तमिळनाडू", "Tamil Nadu", "the place's state, TN", SolarCalendar::Tamil};
  day.solar[static_cast<std::size_t>(SolarCalendar::Tamil)] = {5, 29, 5127, 31};
  Open(day);
  window_->setLanguage(Language::English);
  EXPECT_EQ(Text("lblRegion"), "Tamil Nadu (the place's state, TN)\nSolar month: Avani 29, 5127 (Tamil)");
  window_->setLanguage(Language::Marathi);
  EXPECT_EQ(Text("lblRegion"), "तमिळनाडू\nसौर मास: आवणी २९, ५१२७ (तमिळ)");
}

// The region box reckons the day again by another region's rules, and keeps the choice for the
// other windows: Pongal at Pune when Tamil Nadu's festivals are chosen, and back to the place's own.
TEST_F(DayAlmanacWindowTest, TheRegionBoxChoosesWhoseFestivals) {
  const AlmanacPlace pune{"Pune, MH, India", {18 + 31 / 60.0, 73 + 52 / 60.0, 0}, 5.5};
  Open(DayAlmanac({2025, 1, 14}, pune, 5.5, false));
  window_->setLanguage(Language::English);
  auto* box = Child<QComboBox>("cmbRegion");
  EXPECT_EQ(box->itemText(0), "Maharashtra (the place's)");
  box->setCurrentIndex(box->findData(QStringLiteral("tamil")));
  EXPECT_TRUE(Text("lblFestivals").contains("Pongal")) << Text("lblFestivals").toStdString();
  EXPECT_EQ(Text("lblRegion"), "Tamil Nadu (chosen in the window)\nSolar month: Thai 1, 5126 (Tamil)");
  // The choice is the windows' setting: what the month sheet and the next windows ask for.
  const AlmanacSelection selection{pune, {2025, 1, 14}};
  ASSERT_TRUE(AskOfSelection(selection).region.has_value());
  EXPECT_EQ(AskOfSelection(selection).region->region, Region::Tamil);
  box->setCurrentIndex(0);
  EXPECT_FALSE(AskOfSelection(selection).region.has_value());
  EXPECT_FALSE(Text("lblFestivals").contains("Pongal"));
  EXPECT_EQ(Text("lblRegion"), "Maharashtra (the place's state, MH)");
}

// The window of a day the almanac computed shows that day's values, each as the formatter
// writes it: every entry of every anga, every period, the month line.
TEST_F(DayAlmanacWindowTest, ShowsTheAlmanacOfADay) {
  const AlmanacPlace pune{"Pune, Maharashtra, India", {18 + 31 / 60.0, 73 + 52 / 60.0, 0}, 5.5};
  const AlmanacDay day = DayAlmanac({2026, 9, 14}, pune, 5.5, false);
  Open(day);
  const Language language = window_->language();
  // In Marathi the times have Devanagari digits, as its almanacs print them.
  const auto time = [&](const Instant& instant) {
    return QString::fromStdString(LocalDigits(DayTimeText(instant, day), language, Digits::Native));
  };
  EXPECT_EQ(Text("lblPlace"), QString::fromStdString(PlaceLineText(day, Language::Marathi, Digits::Native)));
  EXPECT_EQ(Text("lblSunrise"), time(*day.sunrise));
  EXPECT_EQ(Text("lblSunset"), time(*day.sunset));
  EXPECT_TRUE(Text("lblMonthLine").startsWith(QString::fromStdString(QualifiedMonthName(day.amanta, language)) + " "));

  const std::vector<const std::vector<AngaEntry>*> angas{&day.tithi, &day.karana, &day.nakshatra,
                                                         &day.yoga, &day.sunRashi, &day.moonRashi};
  int row = 0;
  for (const std::vector<AngaEntry>* entries : angas) {
    for (const AngaEntry& entry : *entries) {
      SCOPED_TRACE(row);
      EXPECT_EQ(Cell("tblAngas", row, 2), time(entry.start));
      EXPECT_EQ(Cell("tblAngas", row, 3), time(entry.end));
      ++row;
    }
  }
  EXPECT_EQ(Child<QTableWidget>("tblAngas")->rowCount(), row);
  EXPECT_TRUE(Cell("tblAngas", 0, 1).endsWith(Q(TithiName(day.tithi[0].index, language))));
  EXPECT_EQ(Cell("tblAngas", static_cast<int>(day.tithi.size()), 1), Q(KaranaName(day.karana[0].index, language)));

  ASSERT_TRUE(day.periods);
  EXPECT_EQ(Cell("tblPeriods", 0, 0), Q(PeriodName(Period::RahuKalam, language)));
  EXPECT_EQ(Cell("tblPeriods", 0, 1), time(day.periods->rahuKalam.start));
  EXPECT_EQ(Cell("tblPeriods", 4, 2), time(day.periods->brahma.end));
  // The Brahma muhurta before the day's own sunrise is not on the bar, which starts at sunrise.
  EXPECT_LE(day.periods->brahma.end.jdUt, day.dayStart.jdUt);
  EXPECT_EQ(Child<DayBar>("barDay")->marks().size(), 5 + day.periods->choghadiya.size() + day.tithi.size() +
                                                         day.nakshatra.size() + day.yoga.size() + day.karana.size() +
                                                         day.periods->bhadra.size() + day.moonRashi.size());
  const int rows = Child<QTableWidget>("tblPeriods")->rowCount();
  Child<QCheckBox>("chkHora")->setChecked(true);
  EXPECT_EQ(Child<QTableWidget>("tblPeriods")->rowCount(), rows + 24);
}

TEST_F(DayAlmanacWindowTest, SwitchingScriptChangesEveryName) {
  Open(MadeUpDay());
  ASSERT_EQ(window_->language(), Language::Marathi);
  EXPECT_TRUE(Child<QRadioButton>("optMarathi")->isChecked());
  const QStringList devanagari = NameTexts();
  EXPECT_EQ(Cell("tblAngas", 1, 1), Q(PakshaName(1, Language::Marathi)) + " " + Q(TithiName(19, Language::Marathi)));
  EXPECT_EQ(Text("lblFestivals"), QString::fromUtf8("संकष्टी चतुर्थी — कृष्ण चतुर्थी चंद्रोदयाला"));

  Choose("optEnglish");
  EXPECT_EQ(window_->language(), Language::English);
  const QStringList latin = NameTexts();
  ASSERT_EQ(latin.size(), devanagari.size());
  for (qsizetype index = 0; index < latin.size(); ++index) {
    EXPECT_TRUE(HasDevanagari(devanagari[index])) << devanagari[index].toStdString();
    EXPECT_FALSE(HasDevanagari(latin[index])) << latin[index].toStdString();
  }
  EXPECT_EQ(Cell("tblAngas", 1, 1), Q(PakshaName(1, Language::English)) + " " + Q(TithiName(19, Language::English)));
  EXPECT_EQ(Child<DayBar>("barDay")->marks().back().label, Q(RashiName(2, Language::English)));

  Choose("optMarathi");
  EXPECT_EQ(NameTexts(), devanagari);
}

TEST_F(DayAlmanacWindowTest, RemembersTheSwitchesForTheNextWindow) {
  Open(MadeUpDay());
  Choose("optEnglish");
  Choose("optPurnimanta");
  window_.reset();
  Open(MadeUpDay());
  EXPECT_EQ(window_->language(), Language::English);
  EXPECT_EQ(window_->months(), MonthSystem::Purnimanta);
  EXPECT_TRUE(Child<QRadioButton>("optEnglish")->isChecked());
  EXPECT_TRUE(Child<QRadioButton>("optPurnimanta")->isChecked());
  EXPECT_TRUE(Text("lblMonthLine").startsWith(Q(MonthName(6, Language::English)) + " "));
}

// In the dark half the purnimanta month is already the next one.
TEST_F(DayAlmanacWindowTest, MonthSystemSwitchesTheMonthLine) {
  AlmanacDay day = MadeUpDay();
  day.amanta = {5, true, false, false};
  Open(day);
  window_->setLanguage(Language::English);
  EXPECT_TRUE(Text("lblMonthLine").startsWith("adhik " + Q(MonthName(5, Language::English)) + " ")) << Text("lblMonthLine").toStdString();
  Choose("optPurnimanta");
  EXPECT_EQ(window_->months(), MonthSystem::Purnimanta);
  EXPECT_TRUE(Text("lblMonthLine").startsWith(Q(MonthName(6, Language::English)) + " ")) << Text("lblMonthLine").toStdString();
}

TEST_F(DayAlmanacWindowTest, CopyPutsTheReadableDayOnTheClipboard) {
  Open(MadeUpDay());
  QApplication::clipboard()->clear();
  QTest::mouseClick(Child<QPushButton>("cmdCopy"), Qt::LeftButton);
  EXPECT_EQ(QApplication::clipboard()->text(),
            QString::fromStdString(ReadableDay(window_->day(), Language::Marathi, MonthSystem::Amanta)));
  Choose("optEnglish");
  Choose("optPurnimanta");
  QTest::mouseClick(Child<QPushButton>("cmdCopy"), Qt::LeftButton);
  EXPECT_EQ(QApplication::clipboard()->text(),
            QString::fromStdString(ReadableDay(window_->day(), Language::English, MonthSystem::Purnimanta)));
}

TEST_F(DayAlmanacWindowTest, CloseButtonClosesTheWindow) {
  Open(MadeUpDay());
  QTest::mouseClick(Child<QPushButton>("cmdClose"), Qt::LeftButton);
  EXPECT_FALSE(window_->isVisible());
}

// Minutes after the day's start (06:20) over the day's 1441 minutes.
double Fraction(int minutes) { return minutes / 1441.0; }

struct ExpectedMark {
  BarLane lane;
  const char* label;  // nullptr: an anga's name, not checked here
  int fromMinutes, toMinutes;
};

TEST_F(DayAlmanacWindowTest, BarMarksSitAtTheirFractionsOfTheDay) {
  const std::vector<BarMark> marks = DayBarMarks(MadeUpDay(), Language::English);
  const std::vector<ExpectedMark> expected{
      {BarLane::Sky, "Sunset", 735, 735},                    // 18:35
      {BarLane::Periods, "Rāhukāla", 92, 184},               // 07:52..09:24
      {BarLane::Periods, "Yamagaṇḍa", 276, 368},             // 10:56..12:28
      {BarLane::Periods, "Gulikakāla", 459, 551},            // 13:59..15:31
      {BarLane::Periods, "Abhijit", 343, 392},               // 12:03..12:52
      {BarLane::Periods, "Brāhma muhūrta", 1345, 1393},      // 04:45..05:33 next morning
      {BarLane::Choghadiya, "Amrit", 0, 92},                 // 06:20..07:52
      {BarLane::Choghadiya, "Kaal", 92, 184},                // 07:52..09:24
      {BarLane::Tithi, nullptr, 0, 260},                     // began the day before, changes at 10:40
      {BarLane::Tithi, nullptr, 260, 1441},                  // ends after the next sunrise
      {BarLane::Nakshatra, nullptr, 0, 525},                 // 15:05
      {BarLane::Nakshatra, nullptr, 525, 1441},
      {BarLane::Yoga, nullptr, 0, 412},                      // 13:12
      {BarLane::Yoga, nullptr, 412, 1441},
      {BarLane::Karana, nullptr, 0, 260},
      {BarLane::Karana, nullptr, 260, 1049},                 // 23:49
      {BarLane::Karana, nullptr, 1049, 1441},
      {BarLane::Karana, "Bhadra", 0, 260},                   // the Vishti karana until 10:40
      {BarLane::MoonRashi, nullptr, 0, 920},                 // 21:40
      {BarLane::MoonRashi, nullptr, 920, 1441},
  };
  ASSERT_EQ(marks.size(), expected.size());
  for (std::size_t index = 0; index < marks.size(); ++index) {
    SCOPED_TRACE(index);
    EXPECT_EQ(marks[index].lane, expected[index].lane);
    if (expected[index].label != nullptr) {
      EXPECT_EQ(marks[index].label, expected[index].label);
    }
    EXPECT_NEAR(marks[index].from, Fraction(expected[index].fromMinutes), 1e-9);
    EXPECT_NEAR(marks[index].to, Fraction(expected[index].toMinutes), 1e-9);
  }
  EXPECT_EQ(marks[8].label, Q(TithiName(18, Language::English)));
  EXPECT_EQ(marks[19].label, Q(RashiName(2, Language::English)));
  EXPECT_EQ(marks[6].quality, Quality::Good);
  EXPECT_EQ(marks[7].quality, Quality::Bad);
  EXPECT_TRUE(marks[17].bhadra);
}

// The drawing puts the marks where their fractions say: daylight before the sunset, night after,
// Rahu kalam in its colour over its span and not beside it.
TEST_F(DayAlmanacWindowTest, BarDrawsTheMarksAtTheirPlaces) {
  Open(MadeUpDay());
  auto* bar = Child<DayBar>("barDay");
  ASSERT_TRUE(bar->isVisible());
  const QImage image = bar->grab().toImage();
  const double ratio = image.devicePixelRatio();
  const auto colourAt = [&](double fraction, BarLane lane) {
    return QColor(image.pixel(static_cast<int>(bar->xOf(fraction) * ratio),
                              static_cast<int>((bar->laneRect(lane).top() + 1) * ratio)));
  };
  const QColor daylight = colourAt(Fraction(700), BarLane::Sky);
  const QColor night = colourAt(Fraction(770), BarLane::Sky);
  EXPECT_GT(daylight.lightness(), 150);
  EXPECT_LT(night.lightness(), 100);
  const QColor rahu = colourAt(Fraction(138), BarLane::Periods);
  EXPECT_GT(rahu.red(), 2 * rahu.green());
  EXPECT_EQ(colourAt(Fraction(200), BarLane::Periods), colourAt(Fraction(1000), BarLane::Periods));
  // A good choghadiya green, a bad one red.
  const QColor amrit = colourAt(Fraction(40), BarLane::Choghadiya);
  const QColor kaal = colourAt(Fraction(140), BarLane::Choghadiya);
  EXPECT_GT(amrit.green(), amrit.red());
  EXPECT_GT(kaal.red(), kaal.green());
}

// Each period's name is written whole: inside its span where it fits, else under the lane,
// within the bar and clear of every other name, in either script and at the narrowest bar.
TEST_F(DayAlmanacWindowTest, BarWritesEveryPeriodNameWhole) {
  Open(MadeUpDay());
  auto* bar = Child<DayBar>("barDay");
  for (const Language language : {Language::Marathi, Language::English}) {
    window_->setLanguage(language);
    for (const int width : {bar->minimumSizeHint().width(), bar->sizeHint().width()}) {
      bar->resize(width, bar->height());
      SCOPED_TRACE(width);
      const std::vector<BarLabel> labels = bar->periodLabels();
      ASSERT_EQ(labels.size(), 5u);
      const QRect periods = bar->laneRect(BarLane::Periods);
      for (std::size_t index = 0; index < labels.size(); ++index) {
        const BarMark& mark = bar->marks()[1 + index];
        const BarLabel& label = labels[index];
        EXPECT_EQ(label.text, mark.label);
        EXPECT_EQ(label.period, mark.period);
        EXPECT_LE(bar->fontMetrics().horizontalAdvance(label.text), label.rect.width()) << label.text.toStdString();
        EXPECT_TRUE(bar->rect().contains(label.rect)) << label.text.toStdString();
        if (label.inside) {
          EXPECT_GE(label.rect.left(), bar->xOf(mark.from));
          EXPECT_LE(label.rect.right(), bar->xOf(mark.to));
        } else {
          EXPECT_GT(label.rect.top(), periods.bottom());
          EXPECT_LT(label.rect.bottom(), bar->laneRect(BarLane::Tithi).top());
        }
        for (std::size_t other = 0; other < index; ++other) {
          EXPECT_FALSE(label.rect.intersects(labels[other].rect)) << label.text.toStdString() << " on "
                                                                  << labels[other].text.toStdString();
        }
      }
    }
  }
}

TEST_F(DayAlmanacWindowTest, PolarDayShowsItsNoteInsteadOfTheBar) {
  Open(MidnightSunDay());
  EXPECT_FALSE(Child<DayBar>("barDay")->isVisible());
  EXPECT_TRUE(Child<QLabel>("lblPolarNote")->isVisible());
  window_->setLanguage(Language::English);
  EXPECT_EQ(Text("lblPolarNote"), "The sun is up at midnight (midnight sun)");
  EXPECT_EQ(Text("lblSunrise"), "none");
  EXPECT_FALSE(Child<QTableWidget>("tblPeriods")->isVisible());
  EXPECT_TRUE(DayBarMarks(MidnightSunDay(), Language::English).empty());
  // The angas are still the day's, from midnight to midnight.
  EXPECT_EQ(Child<QTableWidget>("tblAngas")->rowCount(), 13);

  AlmanacDay night = MidnightSunDay();
  night.polarKind = PolarKind::PolarNight;
  window_.reset();
  Open(night);
  EXPECT_EQ(Text("lblPolarNote"), "The sun does not rise (polar night)");
  window_->setLanguage(Language::Marathi);
  EXPECT_EQ(Text("lblPolarNote"), Q(WordText(Word::PolarNight, Language::Marathi)));
}

TEST_F(DayAlmanacWindowTest, DayWithoutFestivalOrEclipseSaysSo) {
  AlmanacDay day = MadeUpDay();
  day.festivals.clear();
  day.eclipse.reset();
  day.sankranti.reset();
  day.moonrise.reset();
  Open(day);
  window_->setLanguage(Language::English);
  EXPECT_EQ(Text("lblFestivals"), "none");
  EXPECT_EQ(Text("lblEclipse"), "none");
  EXPECT_EQ(Text("lblSankranti"), "none");
  EXPECT_EQ(Text("lblMoonrise"), "none");
}

// Every control carries a name and nothing is cut off: each table shows all its columns and all its
// rows, or the periods' first 22 with a scroll bar for the rest.
TEST_F(DayAlmanacWindowTest, EveryControlIsNamedAndNothingIsClipped) {
  Open(MadeUpDay());
  for (QWidget* child : window_->findChildren<QWidget*>()) {
    if (child->parentWidget() != window_.get() && child->parentWidget()->objectName().startsWith("grp") == false) {
      continue;  // the inner parts of Qt's own widgets
    }
    EXPECT_FALSE(child->objectName().isEmpty()) << child->metaObject()->className();
  }
  for (const char* name : {"tblAngas", "tblPeriods"}) {
    const auto* table = Child<QTableWidget>(name);
    int width = 0;
    for (int column = 0; column < table->columnCount(); ++column) width += table->columnWidth(column);
    EXPECT_LE(width, table->viewport()->width()) << name;
    // The periods, with the choghadiyas, scroll beyond their first 22 rows; those show whole.
    const bool scrolls = table->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn;
    EXPECT_EQ(scrolls, table->rowCount() > 22) << name;
    int height = 0;
    for (int row = 0; row < (scrolls ? 22 : table->rowCount()); ++row) height += table->rowHeight(row);
    EXPECT_LE(height, table->viewport()->height()) << name;
  }
  for (const QLabel* label : window_->findChildren<QLabel*>()) {
    if (label->wordWrap() || !label->isVisible()) continue;
    EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width()) << label->objectName().toStdString();
  }
}

// The window reckons the day by the tradition it is given, and a day by another tradition is
// another window.
TEST_F(DayAlmanacWindowTest, TakesTheTraditionItIsGiven) {
  const AlmanacPlace pune{"Pune, Maharashtra, India", {18 + 31 / 60.0, 73 + 52 / 60.0, 0}, 5.5};
  std::vector<DayAlmanacWindow*> shown;
  for (const Tradition tradition : {Tradition::Vaishnava, Tradition::Smarta}) {
    DayAlmanacWindow* window = ShowDayAlmanac({pune, {2026, 9, 14}, false, tradition}, nullptr);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->day().tradition, TraditionKey(tradition));
    shown.push_back(window);
  }
  EXPECT_NE(shown[0], shown[1]);
  for (DayAlmanacWindow* window : shown) delete window;
}

}  // namespace
}  // namespace vedoria::ui

// SPDX-License-Identifier: GPL-3.0-or-later
// The add-location dialog driven through its widgets, over a location file of the test's own.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "location/location_file.h"
#include "ui/add_location_dialog.h"
#include "ui/app.h"
#include "ui/message_box.h"

namespace vedoria::ui {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// What a user types and picks; an empty list value leaves that list unselected.
struct Entry {
  QString city, state, country;
  QString latDegrees, latMinutes, northSouth;
  QString longDegrees, longMinutes, eastWest;
  QString zoneHours, zoneMinutes;
};

const Entry kPune{"Pune", "MH", "India", "18", "31", "N", "73", "51", "E", "5", "30"};
const std::string kPuneLine = "Pune, MH, India" + std::string(16, ' ') + "18 N 31  073 E 51  +05:30";

std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

// A [LOCATION] section with the given keys, each holding a 56-character line of its own.
std::string LocationSection(const std::vector<int>& keys) {
  std::ostringstream ini;
  ini << "[LOCATION]\n";
  for (int key : keys) {
    ini << key << "=\"Place " << key << ", , " << std::string(21 - std::to_string(key).size(), ' ')
        << "18 N 31  073 E 51  +05:30\"\n";
  }
  return ini.str();
}

class AddLocationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "vedoria-add-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    file_ = dir_ / "Location.ini";
    SetMessageHook([this](const QString& text) { messages_.push_back(text.toStdString()); });
  }

  void TearDown() override {
    SetMessageHook({});
    delete dialog_.data();
    std::filesystem::remove_all(dir_);
  }

  void Open(const std::filesystem::path& file, std::chrono::milliseconds lockWait = kLockWait) {
    dialog_ = new AddLocationDialog(file, nullptr, lockWait);
    QObject::connect(dialog_.data(), &AddLocationDialog::returnToMain, [this] { ++returns_; });
    dialog_->show();
  }
  void Open() { Open(file_); }

  QLineEdit* Box(const char* name) const { return dialog_->findChild<QLineEdit*>(name); }
  QListWidget* List(const char* name) const { return dialog_->findChild<QListWidget*>(name); }

  void Pick(const char* name, const QString& item) const {
    if (item.isEmpty()) return;
    const QList<QListWidgetItem*> found = List(name)->findItems(item, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << name << " has no item " << item.toStdString();
    List(name)->setCurrentItem(found.front());
  }

  void Fill(const Entry& entry) const {
    Box("txtCity")->setText(entry.city);
    Box("txtState")->setText(entry.state);
    Box("txtCountry")->setText(entry.country);
    PickAll(entry);
  }

  void PickAll(const Entry& entry) const {
    Pick("lstLatDegrees", entry.latDegrees);
    Pick("lstLatMin", entry.latMinutes);
    Pick("lstNS", entry.northSouth);
    Pick("lstLongDegrees", entry.longDegrees);
    Pick("lstLongMin", entry.longMinutes);
    Pick("lstEW", entry.eastWest);
    Pick("lstHour", entry.zoneHours);
    Pick("lstMinutes", entry.zoneMinutes);
  }

  // Types into the search field as a user does, letter by letter.
  void Search(const QString& text) const { QTest::keyClicks(Box("txtSearch"), text); }
  QStringList Matches() const {
    QStringList titles;
    for (int row = 0; row < List("lstMatches")->count(); ++row) titles << List("lstMatches")->item(row)->text();
    return titles;
  }
  QString Selected(const char* list) const {
    const QList<QListWidgetItem*> selected = List(list)->selectedItems();
    return selected.isEmpty() ? QString() : selected.front()->text();
  }

  void PressOK() const {
    QTest::mouseClick(dialog_->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
  }

  // True once the dialog has closed and deleted itself.
  bool Ended() const {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return dialog_.isNull();
  }

  std::filesystem::path dir_;
  std::filesystem::path file_;
  QPointer<AddLocationDialog> dialog_;
  std::vector<std::string> messages_;
  int returns_ = 0;
};

// Another program holds the file's lock (util-linux flock, as a script would, until its input
// closes): OK gives up after the wait with its message, writes nothing, and the dialog stays with
// everything entered; once the lock is free, OK stores the line.
TEST_F(AddLocationTest, FileLockedByAnotherProgramIsSaidAndTheDialogStays) {
  WriteBytes(file_, LocationSection({0}));
  const std::string before = ReadBytes(file_);
  QProcess holder;
  holder.start(QStringLiteral("flock"), {QString::fromStdString(file_.string() + ".lock"), QStringLiteral("-c"),
                                         QStringLiteral("echo held; read -r line")});
  ASSERT_TRUE(holder.waitForStarted()) << "flock (util-linux) is needed";
  ASSERT_TRUE(holder.waitForReadyRead(10000));
  ASSERT_EQ(holder.readAll().trimmed(), "held");

  Open(file_, std::chrono::milliseconds(300));
  Fill(kPune);
  PressOK();
  EXPECT_THAT(messages_, ElementsAre("The location file is in use by another program. Try again."));
  EXPECT_EQ(ReadBytes(file_), before);
  EXPECT_FALSE(Ended());
  EXPECT_EQ(returns_, 0);
  EXPECT_EQ(Box("txtCity")->text(), kPune.city);
  EXPECT_EQ(Box("txtState")->text(), kPune.state);
  EXPECT_EQ(Box("txtCountry")->text(), kPune.country);
  EXPECT_EQ(dialog_->Input().latDegrees, "18");
  EXPECT_EQ(dialog_->Input().longMinutes, "51");
  EXPECT_EQ(dialog_->Input().zoneMinutes, "30");

  holder.closeWriteChannel();  // the script reads the end of its input and lets the lock go
  ASSERT_TRUE(holder.waitForFinished(10000));
  messages_.clear();
  PressOK();
  EXPECT_THAT(messages_, IsEmpty());
  EXPECT_TRUE(Ended());
  EXPECT_EQ(ReadBytes(file_), before + "1=\"" + kPuneLine + "\"\n");
}

TEST_F(AddLocationTest, OpensEmptyWithTheListsFilled) {
  Open();
  struct Contents {
    const char* list;
    int count;
    const char* first;
    const char* last;
  };
  for (const Contents& c : {Contents{"lstLatDegrees", 91, "0", "90"},
                            Contents{"lstLatMin", 60, "0", "59"},
                            Contents{"lstNS", 2, "N", "S"},
                            Contents{"lstLongDegrees", 181, "0", "180"},
                            Contents{"lstLongMin", 60, "0", "59"},
                            Contents{"lstEW", 2, "E", "W"},
                            Contents{"lstHour", 27, "-12", "14"},
                            Contents{"lstMinutes", 3, "0", "45"}}) {
    SCOPED_TRACE(c.list);
    QListWidget* list = List(c.list);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), c.count);
    EXPECT_EQ(list->item(0)->text().toStdString(), c.first);
    EXPECT_EQ(list->item(c.count - 1)->text().toStdString(), c.last);
    EXPECT_THAT(list->selectedItems(), IsEmpty());
    EXPECT_EQ(list->selectionMode(), QAbstractItemView::SingleSelection);
  }
  EXPECT_EQ(List("lstMinutes")->item(1)->text(), "30");
  EXPECT_EQ(List("lstHour")->item(12)->text(), "0");  // ascending, without gaps
  for (const char* box : {"txtCity", "txtState", "txtCountry"}) EXPECT_EQ(Box(box)->text(), "");
  EXPECT_EQ(dialog_->windowTitle(), "Add a Location");
  EXPECT_EQ(Box("txtSearch")->text(), "");
  EXPECT_FALSE(List("lstMatches")->isVisible());
}

TEST_F(AddLocationTest, TypedLocationIsAppendedAndTheMainWindowCalledBack) {
  Open();
  QTest::keyClicks(Box("txtCity"), "Pune");
  QTest::keyClicks(Box("txtState"), "MH");
  QTest::keyClicks(Box("txtCountry"), "India");
  PickAll(kPune);
  PressOK();

  EXPECT_THAT(messages_, IsEmpty());
  EXPECT_TRUE(Ended());
  EXPECT_EQ(returns_, 1);
  ASSERT_EQ(kPuneLine.size(), 56u);
  EXPECT_THAT(LoadLocationLines(file_), ElementsAre(kPuneLine));
  EXPECT_THAT(ReadBytes(file_), HasSubstr("\"" + kPuneLine + "\""));
}

TEST_F(AddLocationTest, LineGoesUnderTheFirstFreeKey) {
  WriteBytes(file_, LocationSection({0, 1, 3}));
  const std::vector<std::string> before = LoadLocationLines(file_);
  ASSERT_EQ(before.size(), 2u);
  Open();
  Fill(kPune);
  PressOK();

  // Key 2 filled the gap, so key 3 now loads after it.
  const std::vector<std::string> after = LoadLocationLines(file_);
  ASSERT_EQ(after.size(), 4u);
  EXPECT_EQ(after[0], before[0]);
  EXPECT_EQ(after[1], before[1]);
  EXPECT_EQ(after[2], kPuneLine);
  EXPECT_THAT(after[3], HasSubstr("Place 3"));
}

struct LayoutCase {
  const char* name;
  Entry entry;
  std::string line;
};

void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class LineLayoutTest : public AddLocationTest,
                       public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(LineLayoutTest, WritesTheColumns) {
  Open();
  Fill(GetParam().entry);
  PressOK();
  EXPECT_THAT(messages_, IsEmpty());
  EXPECT_TRUE(Ended());
  EXPECT_THAT(LoadLocationLines(file_), ElementsAre(GetParam().line));
}

// Columns count characters: a letter beyond ASCII is one column however many bytes it takes.
INSTANTIATE_TEST_SUITE_P(
    AddLocation, LineLayoutTest,
    ::testing::Values(
        LayoutCase{"Pune", kPune, kPuneLine},
        LayoutCase{"DescriptionOfExactly31",
                   {"Thiruvananthapuram", "KL", "Bharat", "8", "29", "N", "76", "57", "E", "5", "30"},
                   "Thiruvananthapuram, KL, Bharat 08 N 29  076 E 57  +05:30"},
        LayoutCase{"EmptyStateAndCountry",
                   {"Pune", "", "", "18", "31", "N", "73", "51", "E", "5", "30"},
                   "Pune, , " + std::string(23, ' ') + "18 N 31  073 E 51  +05:30"},
        LayoutCase{"SingleDigitsAndZeroZone",
                   {"Gulf", "", "Guinea", "5", "7", "S", "0", "0", "E", "0", "0"},
                   "Gulf, , Guinea" + std::string(17, ' ') + "05 S 07  000 E 00  +00:00"},
        LayoutCase{"Meridian180",
                   {"Taveuni", "", "Fiji", "16", "49", "S", "180", "0", "E", "12", "0"},
                   "Taveuni, , Fiji" + std::string(16, ' ') + "16 S 49  180 E 00  +12:00"},
        LayoutCase{"ZoneMinus12",
                   {"Baker Island", "", "US", "0", "12", "N", "176", "29", "W", "-12", "0"},
                   "Baker Island, , US" + std::string(13, ' ') + "00 N 12  176 W 29  -12:00"},
        LayoutCase{"ZonePlus14",
                   {"Kiritimati", "", "Kiribati", "1", "52", "N", "157", "24", "W", "14", "0"},
                   "Kiritimati, , Kiribati" + std::string(9, ' ') + "01 N 52  157 W 24  +14:00"},
        LayoutCase{"NegativeOneDigitZone",
                   {"St. John's", "NL", "Canada", "47", "34", "N", "52", "43", "W", "-3", "30"},
                   "St. John's, NL, Canada" + std::string(9, ' ') + "47 N 34  052 W 43  -03:30"},
        LayoutCase{"NepalQuarterHour",
                   {"Kathmandu", "", "Nepal", "27", "43", "N", "85", "19", "E", "5", "45"},
                   "Kathmandu, , Nepal" + std::string(13, ' ') + "27 N 43  085 E 19  +05:45"},
        LayoutCase{"AccentedDescriptionOf31Characters",
                   {"Lübeck-Travemünde", "SH", "Germany", "53", "58", "N", "10", "53", "E", "1", "0"},
                   "Lübeck-Travemünde, SH, Germany 53 N 58  010 E 53  +01:00"},
        LayoutCase{"DevanagariCity",
                   {"पुणे", "MH", "भारत", "18", "31", "N", "73", "51", "E", "5", "30"},
                   "पुणे, MH, भारत" + std::string(17, ' ') + "18 N 31  073 E 51  +05:30"},
        LayoutCase{"PastedLineBreakBecomesBlank",
                   {"Pune\nCity", "MH", "India", "18", "31", "N", "73", "51", "E", "5", "30"},
                   "Pune City, MH, India" + std::string(11, ' ') + "18 N 31  073 E 51  +05:30"}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

struct RefusalCase {
  const char* name;
  Entry entry;
  std::string message;
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class RefusalTest : public AddLocationTest, public ::testing::WithParamInterface<RefusalCase> {};

// A refused OK names what to mend, writes nothing and keeps everything the user entered.
TEST_P(RefusalTest, KeepsTheDialogOpen) {
  const Entry& entry = GetParam().entry;
  Open();
  Fill(entry);
  PressOK();
  EXPECT_THAT(messages_, ElementsAre(GetParam().message));
  EXPECT_FALSE(Ended());
  EXPECT_EQ(returns_, 0);
  EXPECT_FALSE(std::filesystem::exists(file_));
  EXPECT_EQ(Box("txtCity")->text(), entry.city);
  EXPECT_EQ(Box("txtCountry")->text(), entry.country);
  const QList<QListWidgetItem*> hour = List("lstHour")->selectedItems();
  EXPECT_EQ(hour.isEmpty() ? QString() : hour.front()->text(), entry.zoneHours);
}

// The nine values are checked in their order on the form; the first missing one is named even
// when later ones are missing too.
std::vector<RefusalCase> MissingValueCases() {
  struct Field {
    QString Entry::*member;
    const char* message;
  };
  const Field fields[] = {
      {&Entry::city, "Please enter the city."},
      {&Entry::latDegrees, "Please select the latitude degrees."},
      {&Entry::latMinutes, "Please select the latitude minutes."},
      {&Entry::northSouth, "Please select N or S."},
      {&Entry::longDegrees, "Please select the longitude degrees."},
      {&Entry::longMinutes, "Please select the longitude minutes."},
      {&Entry::eastWest, "Please select E or W."},
      {&Entry::zoneHours, "Please select the time-zone hours."},
      {&Entry::zoneMinutes, "Please select the time-zone minutes."},
  };
  static std::vector<std::string> names;
  names.reserve(2 * std::size(fields));
  std::vector<RefusalCase> cases;
  for (std::size_t i = 0; i < std::size(fields); ++i) {
    Entry alone = kPune;
    alone.*fields[i].member = QString();
    names.push_back("Only" + std::to_string(i));
    cases.push_back({names.back().c_str(), alone, fields[i].message});

    Entry fromHere = kPune;
    for (std::size_t j = i; j < std::size(fields); ++j) fromHere.*fields[j].member = QString();
    names.push_back("From" + std::to_string(i));
    cases.push_back({names.back().c_str(), fromHere, fields[i].message});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(
    MissingValue, RefusalTest, ::testing::ValuesIn(MissingValueCases()),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

// Coordinates and zones the lists offer but that Calculate refuses are not stored.
INSTANTIATE_TEST_SUITE_P(
    Layout, RefusalTest,
    ::testing::Values(
        RefusalCase{"LatitudeNinetyWithMinutes",
                    {"Pole", "NP", "Arctic", "90", "30", "N", "0", "0", "E", "0", "0"},
                    "The location's latitude is not in the form 18 N 31 (degrees 0 to 90, minutes 0 to 59)."},
        RefusalCase{"LongitudeOneEightyWithMinutes",
                    {"Taveuni", "NO", "Fiji", "16", "50", "S", "180", "15", "W", "12", "0"},
                    "The location's longitude is not in the form 073 E 51 (degrees 0 to 180, minutes 0 to 59)."},
        RefusalCase{"ZoneBeyondFourteenHours",
                    {"Kiritimati", "LI", "Kiribati", "1", "52", "N", "157", "24", "W", "14", "30"},
                    "The location's time zone is not in the form +05:30 (hours -12 to +14, minutes 00, 15, 30 "
                    "or 45)."}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Description, RefusalTest,
    ::testing::Values(
        RefusalCase{"BlankCity",
                    {"   ", "MH", "India", "18", "31", "N", "73", "51", "E", "5", "30"},
                    "Please enter the city."},
        RefusalCase{"Of32Characters",
                    {"Thiruvananthapuram", "KL", "Bharata", "8", "29", "N", "76", "57", "E", "5",
                     "30"},
                    "Please shorten the description"},
        RefusalCase{"Accented32Characters",
                    {"Lübeck-Travemünde", "SH", "Germanyy", "53", "58", "N", "10", "53", "E", "1",
                     "0"},
                    "Please shorten the description"},
        // 23 characters, but 92 bytes of line: more than a value of the file keeps, so it would
        // be read back cut through its coordinates.
        RefusalCase{"DevanagariBeyondTheValueBytes",
                    {"पुणे", "महाराष्ट्र", "भारत", "18", "31", "N", "73", "51", "E", "5", "30"},
                    "Please shorten the description"}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

TEST_F(AddLocationTest, OKAfterAMendStoresTheLine) {
  Open();
  Fill(kPune);
  List("lstMinutes")->clearSelection();
  PressOK();
  ASSERT_THAT(messages_, ElementsAre("Please select the time-zone minutes."));
  Pick("lstMinutes", "30");
  PressOK();
  EXPECT_TRUE(Ended());
  EXPECT_EQ(returns_, 1);
  EXPECT_THAT(LoadLocationLines(file_), ElementsAre(kPuneLine));
}

TEST_F(AddLocationTest, ClosingWritesNothingAndCallsTheMainWindowBackOnce) {
  for (const char* how : {"close button", "Escape"}) {
    SCOPED_TRACE(how);
    returns_ = 0;
    Open();
    Fill(kPune);
    if (std::string(how) == "Escape") {
      QTest::keyClick(dialog_.data(), Qt::Key_Escape);
    } else {
      dialog_->close();
    }
    EXPECT_TRUE(Ended());
    EXPECT_EQ(returns_, 1);
    EXPECT_FALSE(std::filesystem::exists(file_));
    EXPECT_THAT(messages_, IsEmpty());
  }
}

TEST_F(AddLocationTest, FullListIsRefusedWithoutOverwriting) {
  std::vector<int> keys(kMaxLocationKey + 1);
  for (int k = 0; k <= kMaxLocationKey; ++k) keys[k] = k;
  WriteBytes(file_, LocationSection(keys));
  const std::string before = ReadBytes(file_);
  Open();
  Fill(kPune);
  PressOK();
  EXPECT_THAT(messages_, ElementsAre("The location list is full."));
  EXPECT_FALSE(Ended());
  EXPECT_EQ(returns_, 0);
  EXPECT_EQ(ReadBytes(file_), before);
}

TEST_F(AddLocationTest, FailedWriteShowsTheReasonAndKeepsTheDialog) {
  // A regular file where the file's folder should be: no user, root included, can write there.
  WriteBytes(dir_ / "not-a-folder", "x");
  const std::filesystem::path file = dir_ / "not-a-folder" / "Location.ini";
  const AppendOutcome direct = AppendLocation(file, kPuneLine);
  ASSERT_EQ(direct.status, AppendStatus::WriteFailed);
  ASSERT_FALSE(direct.error.empty());

  Open(file);
  Fill(kPune);
  PressOK();
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_THAT(messages_[0], HasSubstr(direct.error));
  EXPECT_THAT(messages_[0], HasSubstr(file.string()));
  EXPECT_FALSE(Ended());
  EXPECT_EQ(returns_, 0);
  EXPECT_EQ(Box("txtCity")->text(), "Pune");
}

std::vector<QWidget*> MainWindows() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  std::vector<QWidget*> windows;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->objectName() == "frmCalendar" && w->isVisible()) windows.push_back(w);
  }
  return windows;
}

QStringList ListedLocations(QWidget* window) {
  QStringList lines;
  const QListWidget* list = window->findChild<QListWidget*>("lstLocation");
  for (int row = 0; row < list->count(); ++row) lines << list->item(row)->text();
  return lines;
}

// The whole round trip: the main window gives way to the dialog, and however the dialog ends a
// newly started main window lists what the file now holds.
TEST_F(AddLocationTest, MainWindowReturnsAnewListingTheFile) {
  const Entry devanagari{"पुणे", "MH", "भारत", "18", "31", "N", "73", "51", "E", "5", "30"};
  const std::string line = "पुणे, MH, भारत" + std::string(17, ' ') + "18 N 31  073 E 51  +05:30";
  struct Way {
    const char* name;
    bool pressOK;
  };
  for (const Way& way : {Way{"OK", true}, Way{"close button", false}}) {
    SCOPED_TRACE(way.name);
    WriteBytes(file_, LocationSection({0}));
    const QString existing = QString::fromStdString(LoadLocationLines(file_).at(0));
    StartMainWindow(file_);
    ASSERT_EQ(MainWindows().size(), 1u);
    QPointer<QWidget> first = MainWindows().front();

    QTest::mouseClick(first->findChild<QPushButton*>("cmdAddLocation"), Qt::LeftButton);
    EXPECT_THAT(MainWindows(), IsEmpty());  // no main window while the dialog is open
    EXPECT_TRUE(first.isNull());
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->objectName() == "frmAddLocation" && w->isVisible())
        dialog_ = qobject_cast<AddLocationDialog*>(w);
    }
    ASSERT_FALSE(dialog_.isNull());
    Fill(devanagari);
    if (way.pressOK) {
      PressOK();
    } else {
      dialog_->close();
    }
    EXPECT_TRUE(Ended());

    const std::vector<QWidget*> windows = MainWindows();
    ASSERT_EQ(windows.size(), 1u);
    QStringList expected{existing};
    if (way.pressOK) expected.append(QString::fromStdString(line));
    // Sorted by bytes: the Devanagari line after the ASCII one.
    EXPECT_EQ(ListedLocations(windows.front()), expected);
    if (way.pressOK) {
      // The stored line is a working location: its coordinates read back from their columns.
      windows.front()->findChild<QListWidget*>("lstLocation")->setCurrentRow(1);
      QTest::mouseClick(windows.front()->findChild<QPushButton*>("cmdCalculate"), Qt::LeftButton);
      EXPECT_EQ(windows.front()->findChild<QLabel*>("lblLat")->text().trimmed(), "18 N 31");
      EXPECT_EQ(windows.front()->findChild<QLabel*>("lblLong")->text().trimmed(), "073 E 51");
    }
    delete windows.front();
  }
  EXPECT_THAT(messages_, IsEmpty());
}

TEST_F(AddLocationTest, SearchListsCitiesAfterTwoLettersMostPopulousFirst) {
  Open();
  Search("P");
  EXPECT_FALSE(List("lstMatches")->isVisible());
  Search("un");
  ASSERT_TRUE(List("lstMatches")->isVisible());
  const QStringList matches = Matches();
  ASSERT_GE(matches.size(), 3);
  EXPECT_EQ(matches[0], "Pune, Maharashtra, India");
  EXPECT_EQ(matches[1], "Puning, Guangdong, China");
  QTest::keyClick(Box("txtSearch"), Qt::Key_Backspace);
  QTest::keyClick(Box("txtSearch"), Qt::Key_Backspace);
  EXPECT_FALSE(List("lstMatches")->isVisible());  // one letter again
  Search("zzqx");
  EXPECT_FALSE(List("lstMatches")->isVisible());  // nothing of that name
  EXPECT_TRUE(std::filesystem::exists(file_) == false);
}

// Choosing a city fills every field as the line needs it and keeps the city's zone, which OK
// stores beside the line; Enter in the search field chooses and does not press OK.
TEST_F(AddLocationTest, ChosenCityFillsTheFieldsAndIsStoredWithItsZone) {
  const struct {
    const char* typed;
    int downs;  // Down presses before Enter
    Entry filled;
    const char* line;
    const char* zone;
  } cases[] = {
      {"Pun", 0, {"Pune", "Maharashtra", "India", "18", "31", "N", "73", "51", "E", "5", "30"},
       "Pune, Maharashtra, India       18 N 31  073 E 51  +05:30", "Asia/Kolkata"},
      // The country's code where the whole name would not fit the description's 31 columns.
      {"edison", 0, {"Edison", "New Jersey", "US", "40", "31", "N", "74", "25", "W", "-5", "0"},
       "Edison, New Jersey, US         40 N 31  074 W 25  -05:00", "America/New_York"},
      {"kathm", 0, {"Kathmandu", "Bagmati", "NP", "27", "42", "N", "85", "19", "E", "5", "45"},
       "Kathmandu, Bagmati, NP         27 N 42  085 E 19  +05:45", "Asia/Kathmandu"},
      {"new york", 0, {"New York", "New York", "US", "40", "43", "N", "74", "0", "W", "-5", "0"},
       "New York, New York, US         40 N 43  074 W 00  -05:00", "America/New_York"},
      // Down to the second match: York in England comes first.
      {"york", 1, {"York", "Pennsylvania", "US", "39", "58", "N", "76", "44", "W", "-5", "0"},
       "York, Pennsylvania, US         39 N 58  076 W 44  -05:00", "America/New_York"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    std::filesystem::remove(file_);
    returns_ = 0;
    Open();
    Search(c.typed);
    for (int i = 0; i < c.downs; ++i) QTest::keyClick(Box("txtSearch"), Qt::Key_Down);
    QTest::keyClick(Box("txtSearch"), Qt::Key_Return);
    ASSERT_FALSE(Ended());  // Enter chose the city; OK was not pressed
    EXPECT_FALSE(List("lstMatches")->isVisible());
    const Entry& f = c.filled;
    EXPECT_EQ(Box("txtCity")->text(), f.city);
    EXPECT_EQ(Box("txtState")->text(), f.state);
    EXPECT_EQ(Box("txtCountry")->text(), f.country);
    const std::pair<const char*, QString> picks[] = {
        {"lstLatDegrees", f.latDegrees},   {"lstLatMin", f.latMinutes}, {"lstNS", f.northSouth},
        {"lstLongDegrees", f.longDegrees}, {"lstLongMin", f.longMinutes}, {"lstEW", f.eastWest},
        {"lstHour", f.zoneHours},          {"lstMinutes", f.zoneMinutes}};
    for (const auto& [list, item] : picks) EXPECT_EQ(Selected(list), item) << list;
    EXPECT_EQ(dialog_->Zone(), c.zone);
    PressOK();
    EXPECT_TRUE(Ended());
    EXPECT_EQ(ReadBytes(file_), std::string("[LOCATION]\n0=\"") + c.line + "\"\n[ZONE]\n0=" + c.zone + "\n");
  }
  EXPECT_THAT(messages_, IsEmpty());
}

TEST_F(AddLocationTest, AClickOnAMatchChoosesIt) {
  Open();
  Search("Pun");
  QListWidget* matches = List("lstMatches");
  const QRect second = matches->visualItemRect(matches->item(1));
  QTest::mouseClick(matches->viewport(), Qt::LeftButton, {}, second.center());
  EXPECT_EQ(Box("txtCity")->text(), "Puning");
  EXPECT_EQ(dialog_->Zone(), "Asia/Shanghai");
}

// An offset picked by hand after the search is the user's fixed zone: the city's zone is not
// stored. Coordinates mended by hand keep it.
TEST_F(AddLocationTest, ZonePickedByHandDropsTheCitysZone) {
  Open();
  Search("Pun");
  QTest::keyClick(Box("txtSearch"), Qt::Key_Return);
  Pick("lstLatMin", "32");
  EXPECT_EQ(dialog_->Zone(), "Asia/Kolkata");
  Pick("lstHour", "6");
  EXPECT_EQ(dialog_->Zone(), "");
  PressOK();
  EXPECT_TRUE(Ended());
  EXPECT_EQ(ReadBytes(file_), "[LOCATION]\n0=\"Pune, Maharashtra, India       18 N 32  073 E 51  +06:30\"\n");
}

TEST_F(AddLocationTest, CancelWritesNothingAndCallsTheMainWindowBack) {
  Open();
  Search("Pun");
  QTest::keyClick(Box("txtSearch"), Qt::Key_Return);
  QTest::mouseClick(dialog_->findChild<QPushButton*>("cmdCancel"), Qt::LeftButton);
  EXPECT_TRUE(Ended());
  EXPECT_EQ(returns_, 1);
  EXPECT_FALSE(std::filesystem::exists(file_));
}

}  // namespace
}  // namespace vedoria::ui

// SPDX-License-Identifier: GPL-3.0-or-later
// The About box and the help page: one box at a time, and Help closing it only when the desktop
// has taken the page.
#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ui/about_box.h"
#include "ui/help.h"
#include "ui/message_box.h"
#include "vedoria/version.h"

// Stands in for the desktop's viewer: records the address it was asked to show.
class FakeViewer : public QObject {
  Q_OBJECT

 public slots:
  void open(const QUrl& url) { opened.push_back(url); }

 public:
  std::vector<QUrl> opened;
};

namespace vedoria::ui {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;

std::filesystem::path MakeTempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "vedoria-about-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) return {};
  return pattern;
}

void Touch(const std::filesystem::path& file) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << "<!DOCTYPE html><title>Help</title>\n";
}

std::vector<QWidget*> AboutBoxes() {
  std::vector<QWidget*> boxes;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->objectName() == "frmAbout" && w->isVisible()) boxes.push_back(w);
  }
  return boxes;
}

class AboutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = MakeTempDir();
    ASSERT_FALSE(dir_.empty());
    SetHelpProgramDir(dir_);
    SetMessageHook([this](const QString& text) { messages_.push_back(text.toStdString()); });
    main_ = new QWidget;
    main_->setObjectName("frmCalendar");
    main_->show();
  }

  void TearDown() override {
    QDesktopServices::unsetUrlHandler("file");
    SetHelpProgramDir({});
    SetMessageHook({});
    delete main_;
    std::filesystem::remove_all(dir_);
  }

  // The one visible About box, or null.
  QWidget* Box() const {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const std::vector<QWidget*> boxes = AboutBoxes();
    return boxes.size() == 1 ? boxes.front() : nullptr;
  }

  void Click(const char* button) const {
    QTest::mouseClick(Box()->findChild<QPushButton*>(button), Qt::LeftButton);
  }

  std::filesystem::path dir_;
  QWidget* main_ = nullptr;
  FakeViewer viewer_;  // outlives TearDown, which unregisters it
  std::vector<std::string> messages_;
};

TEST_F(AboutTest, ShowsOneBoxBesideAWindowThatStaysUsable) {
  ShowAboutBox(main_);
  QWidget* first = Box();
  ASSERT_NE(first, nullptr);
  ShowAboutBox(main_);
  EXPECT_EQ(AboutBoxes().size(), 1u);
  EXPECT_EQ(Box(), first);
  EXPECT_FALSE(first->isModal());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(AboutTest, NamesTheProgramItsVersionAndTheProject) {
  ShowAboutBox(main_);
  ASSERT_NE(Box(), nullptr);
  EXPECT_EQ(Box()->windowTitle().toStdString(), std::string("Vedoria Calendar ") + kVersion);
  const auto text = [this](const char* label) {
    return Box()->findChild<QLabel*>(label)->text().toStdString();
  };
  EXPECT_EQ(text("Label1"), "Gregorian Calendar and ");
  EXPECT_EQ(text("Label5"), std::string("Vedoria Calendar ") + kVersion);
  EXPECT_THAT(text("Label2"), HasSubstr(kProjectName));
  EXPECT_EQ(text("lblGazetteer"), "Cities: GeoNames.org, CC BY 4.0");  // the data's licence asks for it
  EXPECT_TRUE(QSvgRenderer(QStringLiteral(":/about.svg")).isValid());
  EXPECT_FALSE(Box()->findChild<QLabel*>("Image1")->pixmap().isNull());
}

TEST_F(AboutTest, OKClosesTheBoxAndTheNextShowOpensAFreshOne) {
  ShowAboutBox(main_);
  QPointer<QWidget> first = Box();
  Click("cmdOK");
  EXPECT_EQ(Box(), nullptr);
  EXPECT_TRUE(first.isNull());
  ShowAboutBox(main_);
  EXPECT_NE(Box(), nullptr);
}

TEST_F(AboutTest, BoxGoesWithTheWindowItStandsBeside) {
  ShowAboutBox(main_);
  delete main_;
  main_ = nullptr;
  EXPECT_EQ(Box(), nullptr);
  QWidget other;
  other.show();
  ShowAboutBox(&other);  // the remembered box is gone: a new one opens
  EXPECT_NE(Box(), nullptr);
}

TEST_F(AboutTest, HelpHandsThePageToTheViewerAndCloses) {
  Touch(dir_ / "Calendar.html");
  QDesktopServices::setUrlHandler("file", &viewer_, "open");
  ShowAboutBox(main_);
  Click("cmdHelp");
  ASSERT_EQ(viewer_.opened.size(), 1u);
  EXPECT_EQ(viewer_.opened[0], QUrl::fromLocalFile(QString::fromStdString(
                                  std::filesystem::absolute(dir_ / "Calendar.html").string())));
  EXPECT_EQ(Box(), nullptr);
  EXPECT_THAT(messages_, IsEmpty());
}

TEST_F(AboutTest, HelpWithoutAPageLeavesTheBoxOpenAndSilent) {
  QDesktopServices::setUrlHandler("file", &viewer_, "open");
  ShowAboutBox(main_);
  Click("cmdHelp");
  EXPECT_THAT(viewer_.opened, IsEmpty());
  ASSERT_NE(Box(), nullptr);
  EXPECT_THAT(messages_, IsEmpty());
  Click("cmdOK");
  EXPECT_EQ(Box(), nullptr);
}

// The offscreen platform has no desktop services: the viewer cannot be started, as on a desktop
// without a browser. The program shows the page itself.
TEST_F(AboutTest, HelpWhoseViewerFailsShowsThePageInTheProgram) {
  ASSERT_EQ(QGuiApplication::platformName(), "offscreen");
  Touch(dir_ / "Calendar.html");
  ShowAboutBox(main_);
  Click("cmdHelp");
  EXPECT_EQ(Box(), nullptr);
  QTextBrowser* browser = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->objectName() == "frmHelp" && w->isVisible()) browser = qobject_cast<QTextBrowser*>(w);
  }
  ASSERT_NE(browser, nullptr);
  EXPECT_EQ(browser->windowTitle(), "Help");
  EXPECT_EQ(browser->source(), QUrl::fromLocalFile(QString::fromStdString(
                                   std::filesystem::absolute(dir_ / "Calendar.html").string())));
  EXPECT_THAT(messages_, IsEmpty());
  browser->close();
}

// The page as the build ships it, with its pictures, in the program's own window: every line
// wraps within the window, so nothing stands beyond its right edge.
TEST_F(AboutTest, ShippedPageFitsTheProgramsWindowWithoutSideScrolling) {
  SetHelpProgramDir(VEDORIA_BINARY_DIR);
  ASSERT_TRUE(OpenHelp());
  QTextBrowser* browser = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->objectName() == "frmHelp" && w->isVisible()) browser = qobject_cast<QTextBrowser*>(w);
  }
  ASSERT_NE(browser, nullptr);
  QApplication::processEvents();
  EXPECT_LE(browser->document()->size().width(), browser->viewport()->width());
  browser->close();
}

struct FinderCase {
  const char* name;
  bool beside;           // bin/Calendar.html
  bool shared;           // share/vedoria/Calendar.html
  bool besideIsFolder;   // bin/Calendar.html is a folder, not a page
  const char* expected;  // relative to the root; "" when not found
};

void PrintTo(const FinderCase& c, std::ostream* os) { *os << c.name; }

class HelpFinderTest : public ::testing::TestWithParam<FinderCase> {};

TEST_P(HelpFinderTest, LooksBesideTheProgramThenInSharedData) {
  const FinderCase& c = GetParam();
  const std::filesystem::path root = MakeTempDir();
  ASSERT_FALSE(root.empty());
  std::filesystem::create_directories(root / "bin");
  if (c.beside) Touch(root / "bin" / "Calendar.html");
  if (c.besideIsFolder) std::filesystem::create_directories(root / "bin" / "Calendar.html");
  if (c.shared) Touch(root / "share" / "vedoria" / "Calendar.html");

  const std::filesystem::path found = FindHelpPage(root / "bin");
  if (std::string(c.expected).empty()) {
    EXPECT_TRUE(found.empty()) << found;
  } else {
    EXPECT_EQ(found, root / c.expected);
    EXPECT_TRUE(found.is_absolute());
  }
  std::filesystem::remove_all(root);
}

INSTANTIATE_TEST_SUITE_P(
    Help, HelpFinderTest,
    ::testing::Values(FinderCase{"BesideOnly", true, false, false, "bin/Calendar.html"},
                      FinderCase{"SharedOnly", false, true, false, "share/vedoria/Calendar.html"},
                      FinderCase{"BesideWinsOverShared", true, true, false, "bin/Calendar.html"},
                      FinderCase{"FolderOfThatNameIsNoPage", false, true, true,
                                 "share/vedoria/Calendar.html"},
                      FinderCase{"Neither", false, false, false, ""}),
    [](const ::testing::TestParamInfo<FinderCase>& info) { return std::string(info.param.name); });

TEST(HelpFinderRelativeTest, AnswersAnAbsolutePath) {
  const std::filesystem::path root = MakeTempDir();
  ASSERT_FALSE(root.empty());
  Touch(root / "Calendar.html");
  const std::filesystem::path cwd = std::filesystem::current_path();
  std::filesystem::current_path(root.parent_path());
  const std::filesystem::path found = FindHelpPage(root.filename());
  std::filesystem::current_path(cwd);
  EXPECT_EQ(found, root / "Calendar.html");
  std::filesystem::remove_all(root);
}

}  // namespace
// The shipped page says what the window shows and what it accepts.
TEST(HelpPageTest, SpeaksOfTimesDatesAndLinesAsTheProgramHasThem) {
  std::ifstream file(std::filesystem::path(VEDORIA_BINARY_DIR) / "Calendar.html");
  ASSERT_TRUE(file) << "the build puts the help page beside the program";
  const std::string page{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  struct Text {
    const char* text;
    bool present;
  };
  const std::vector<Text> texts = {
      {"१९:५३:५", true},  // the tithi ending as the window writes it
      {"२९:२६", true},    // the ingress time
      {"19H53H5", false}, {"29H26", false},  // the stored bytes, which nobody sees
      {"October 1582 to December 9999", true},
      {"15 October 1582", true},
      {"Pune, MH, India                18 N 31  073 E 51  +05:30", true},
      {"from -12:00 to +14:00", true},
  };
  for (const Text& t : texts) {
    EXPECT_EQ(page.find(t.text) != std::string::npos, t.present) << t.text;
  }
}

}  // namespace vedoria::ui

#include "about_test.moc"

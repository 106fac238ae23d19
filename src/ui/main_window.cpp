// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main_window.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QActionGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <algorithm>
#include <array>
#include <string_view>
#include <tuple>

#include "almanac/format.h"
#include "almanac/names.h"
#include "calendar/text.h"
#include "day/day.h"
#include "devanagari/glyphs.h"
#include "location/location_file.h"
#include "location/location_line.h"
#include "request/display.h"
#include "request/labels.h"
#include "ui/about_box.h"
#include "ui/add_location_dialog.h"
#include "ui/app.h"
#include "ui/devanagari_font.h"
#include "ui/geometry.h"
#include "ui/good_times_dialog.h"
#include "ui/message_box.h"
#include "ui/month_sheet_window.h"
#include "ui/today_pane.h"
#include "ui/translation.h"
#include "vedoria/version.h"

// The icons are compiled into the window library; a static library needs its resources named once.
static void InitWindowResources() { Q_INIT_RESOURCE(resources); }

namespace vedoria::ui {
namespace {

// The window's outer size and its place on the screen, in layout units of 1/1440 inch. The client
// area is given the whole outer size, so that the lowest labels (down to 6735) stay inside it
// whatever the window system's frame.
constexpr QRect kWindowRect = UnitsRect(6240, 2850, 7005, 6810);
// The Today pane stands to the right of the window's classic part, as high as it: together about
// 950 x 454 pixels, within a screen of 1024 x 768.
constexpr int kPaneWidth = 7200;

// The title names the program and its version, as the About box and the package do.
QString WindowTitle() {
  return QStringLiteral("%1 %2").arg(QString::fromLatin1(kProjectName), QString::fromLatin1(kVersion));
}

constexpr int kDecember = 11;  // the last position of the month list

constexpr int kDaysInList = 31;

// Text colours, red-green-blue.
constexpr QRgb kBlack = 0x000000;
constexpr QRgb kDarkBlue = 0x0000C0;
constexpr QRgb kBrown = 0x804000;
constexpr QRgb kDarkRed = 0x800000;
constexpr QRgb kRed = 0xFF0000;

// The confirmation of "Set Location as Default" quotes this many characters of the line.
constexpr int kConfirmedCharacters = 30;


struct FontSize {
  double points = 8.25;
  bool bold = false;
};

// Where a label stands and how it looks; its face and caption are the label table's.
struct LabelPlace {
  const char* name;
  int left, top, width, height;  // layout units
  FontSize font;
  QRgb colour;
  const char* tooltip;
  bool centred;
};

// Every label of the window, the fixed captions first, then the output labels.
constexpr auto kLabelPlaces = std::to_array<LabelPlace>({
    {"lblTitle", 1440, 0, 3255, 495, {18, true}, kDarkBlue, nullptr, false},
    {"lblDayLightSaving", 120, 1800, 735, 495, {8.25, false}, kRed, nullptr, true},
    {"lblUTC", 1440, 1920, 375, 255, {8.25, true}, kBlack, nullptr, false},
    {"lblLatitude", 120, 3120, 855, 255, {9.75, true}, kBlack, nullptr, false},
    {"lblLongitude", 120, 3600, 1095, 255, {9.75, true}, kBlack, nullptr, false},
    {"lblDayofYear", 120, 4080, 975, 255, {9.75, true}, kBlack, nullptr, false},
    {"lblSunrise", 120, 4560, 735, 255, {9.75, true}, kBlack, nullptr, false},
    {"lblSunset", 120, 4920, 735, 255, {9.75, true}, kBlack, nullptr, false},
    {"lblMoonPhases", 120, 5400, 1455, 255, {9.75, true}, kBlack, nullptr, false},
    {"lblHinduPanchang", 4320, 4320, 1215, 255, {9.75, true}, kBrown, nullptr, false},
    {"lblVikramSamvat", 2880, 4560, 1215, 255, {8.25, true}, kBrown,
     "New Vikram Samvat starts on Kartik Shukla Pratipada", false},
    {"lblShalivahanShake", 2880, 4800, 1455, 255, {8.25, true}, kBrown,
     "New Shalivahan Shake starts on Chaitra Shukla Pratipada", false},
    {"lblTimeZone", 1920, 1920, 855, 255, {9.75, true}, kDarkBlue, nullptr, false},
    {"lblLat", 1320, 3120, 855, 255, {9.75, true}, kDarkBlue, nullptr, false},
    {"lblLong", 1200, 3600, 975, 255, {9.75, true}, kDarkBlue, nullptr, false},
    {"lblDOY", 1320, 4080, 495, 255, {9.75, true}, kDarkBlue, nullptr, false},
    {"lblSunRiseTime", 960, 4560, 1335, 255, {9.75, true}, kDarkBlue, nullptr, false},
    {"lblSunSetTime", 960, 4920, 1335, 255, {9.75, true}, kDarkBlue, nullptr, false},
    {"lblNewMoon", 120, 5760, 2175, 255, {8.25, false}, kBlack, nullptr, false},
    {"lblFullMoon", 120, 6000, 2175, 255, {8.25, false}, kBlack, nullptr, false},
    {"lblFQDate", 120, 6240, 2295, 255, {8.25, false}, kBlack, nullptr, false},
    {"lblLQDate", 120, 6480, 2175, 255, {8.25, false}, kBlack, nullptr, false},
    {"lblYear", 4560, 1680, 1095, 375, {14.25, true}, kDarkBlue, nullptr, true},
    {"lblFlexGrid1", 4560, 2040, 1335, 375, {14.25, true}, kDarkBlue, nullptr, true},
    {"lblVikram", 4320, 4560, 615, 255, {8.25, true}, kBrown, nullptr, false},
    {"lblKaliYuga", 5040, 4560, 1935, 255, {8.25, true}, kBrown, "New Kali Yugabd starts on January 23.", false},
    {"lblShalivahan", 4320, 4800, 495, 255, {8.25, true}, kBrown, nullptr, false},
    {"lblSamvatsara", 4800, 4800, 2175, 255, {8.25, true}, kBrown, nullptr, false},
    {"lblPanchang", 2880, 5040, 3495, 255, {8.25, true}, kBrown, nullptr, false},
    {"lblTithiEnd", 2880, 5280, 3495, 255, {8.25, true}, kDarkRed, nullptr, false},
    {"lblAuspiciousDay", 2880, 5520, 4095, 255, {9.75, true}, kBrown, nullptr, false},
    {"lblNaxatra", 2880, 5880, 1935, 255, {8.25, true}, kBrown, nullptr, false},
    {"lblYoga", 5040, 5880, 1935, 255, {8.25, true}, kBrown, nullptr, false},
    {"lblSuryaRaashi", 2880, 6240, 1935, 255, {8.25, true}, kBrown, nullptr, false},
    {"lblChandraRaashi", 5040, 6240, 2055, 255, {8.25, true}, kBrown, nullptr, false},
    {"lblRaashiIngress", 2880, 6480, 4095, 375, {8.25, true}, kDarkRed, nullptr, false},
});
// Every label of the table has a place, and every place a label of the table.
consteval bool EveryPlaceHasItsLabel() {
  for (std::size_t i = 0; i < kLabelPlaces.size(); ++i) {
    if (LabelIndex(kLabelPlaces[i].name) == kLabelTable.size()) return false;
    for (std::size_t j = 0; j < kLabelPlaces.size(); ++j) {
      if (j != i && std::string_view(kLabelPlaces[j].name) == kLabelPlaces[i].name) return false;
    }
  }
  return kLabelPlaces.size() == kLabelTable.size();
}
static_assert(EveryPlaceHasItsLabel());

// How Devanagari is drawn is decided once, when the first window is built.
const DevanagariDrawing& Drawing() {
  static const DevanagariDrawing drawing = ChooseDevanagariDrawing();
  return drawing;
}

QFont FontOf(LabelFace face, const FontSize& size, const QFont& windowFont) {
  switch (face) {
    case LabelFace::Serif:
      return SerifFont(size.points, size.bold);
    case LabelFace::Sans:
      return SansFont(size.points, size.bold);
    case LabelFace::Devanagari:
      return DevanagariLabelFont(Drawing(), size.points, size.bold);
    case LabelFace::Window:
      break;
  }
  return windowFont;
}

void SetTextColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(role, colour);
  widget->setPalette(palette);
}

QString FromBytes(std::string_view bytes) { return QString::fromStdString(DisplayText(bytes)); }

std::string ToBytes(const QString& text) { return text.toUtf8().toStdString(); }

// The row of the selected entry of a list, -1 when nothing is selected.
int SelectedRow(const QListWidget* list) {
  const QList<QListWidgetItem*> selected = list->selectedItems();
  return selected.isEmpty() ? -1 : list->row(selected.first());
}

void SelectRow(QListWidget* list, int row) {
  if (row < 0 || row >= list->count()) {
    list->setCurrentRow(-1);
    list->clearSelection();
    return;
  }
  list->setCurrentRow(row);
  list->scrollToItem(list->item(row), QAbstractItemView::PositionAtTop);
}

// A list with one line visible shows exactly one entry, never the top of the next: every entry is
// as high as the list's inside.
void FitEntriesToOneLine(QListWidget* list) {
  const QSize entry(0, list->height() - 2 * list->frameWidth());
  for (int row = 0; row < list->count(); ++row) list->item(row)->setSizeHint(entry);
}

// The location lines are kept as their stored bytes beside the text that is shown.
constexpr int kLineBytesRole = Qt::UserRole;

QListWidget* OneLineList(QWidget* parent, const char* name, QRect rect, const QFont& font,
                         const char* tooltip) {
  auto* list = new QListWidget(parent);
  list->setObjectName(QString::fromLatin1(name));
  list->setGeometry(rect);
  list->setFont(font);
  list->setToolTip(QString::fromLatin1(tooltip));
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  return list;
}

QPushButton* PictureButton(QWidget* parent, const char* name, QRect rect, const char* icon,
                           const char* tooltip) {
  auto* button = new QPushButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setGeometry(rect);
  button->setIcon(QIcon(QString::fromLatin1(icon)));
  button->setIconSize(rect.size() - QSize(4, 4));
  button->setToolTip(QString::fromLatin1(tooltip));
  return button;
}

// A caption wider than its button breaks between words, as a command button's caption wraps.
QString WrappedCaption(const QString& caption, const QFontMetrics& metrics, int width) {
  QString wrapped;
  QString line;
  for (const QString& word : caption.split(QLatin1Char(' '))) {
    const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
    if (!line.isEmpty() && metrics.horizontalAdvance(longer) > width) {
      wrapped += line + QLatin1Char('\n');
      line = word;
    } else {
      line = longer;
    }
  }
  return wrapped + line;
}

constexpr int kButtonMargin = 8;  // pixels the button's frame takes from the caption's width

QPushButton* CaptionButton(QWidget* parent, const char* name, QRect rect, const char* caption,
                           const QFont& font) {
  auto* button = new QPushButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setGeometry(rect);
  button->setFont(font);
  button->setText(WrappedCaption(QString::fromLatin1(caption), QFontMetrics(font),
                                 rect.width() - kButtonMargin));
  return button;
}

}  // namespace

// The texts of the window that follow its language: in English these are the window's own
// captions and tooltips, letter for letter. The 8-bit Devanagari labels and the texts the
// calculation writes are not among them.
enum class TextRole { Caption, Tooltip, WrappedCaption, CaptionUntilCalculate };
struct TranslatedText {
  const char* object;
  TextRole role;
  const char* source;
};
constexpr TranslatedText kTranslatedTexts[] = {
    {"lstMonth", TextRole::Tooltip, QT_TRANSLATE_NOOP("MainWindow", "Select a month here")},
    {"lstDate", TextRole::Tooltip, QT_TRANSLATE_NOOP("MainWindow", "Select a date here")},
    {"txtYear", TextRole::Tooltip, QT_TRANSLATE_NOOP("MainWindow", "Type an year here.")},
    {"lstLocation", TextRole::Tooltip, QT_TRANSLATE_NOOP("MainWindow", "Scroll up/down & Click a location (City) here")},
    {"cmdCalculate", TextRole::WrappedCaption, QT_TRANSLATE_NOOP("MainWindow", "Calculate")},
    {"cmdUP", TextRole::Tooltip, QT_TRANSLATE_NOOP("MainWindow", "Next Year")},
    {"cmdDown", TextRole::Tooltip, QT_TRANSLATE_NOOP("MainWindow", "Previous Year")},
    {"cmdPrevious", TextRole::Tooltip, QT_TRANSLATE_NOOP("MainWindow", "Previous Month")},
    {"cmdNext", TextRole::Tooltip, QT_TRANSLATE_NOOP("MainWindow", "Next Month")},
    {"cmdAddLocation", TextRole::WrappedCaption, QT_TRANSLATE_NOOP("MainWindow", "Add New Locations")},
    {"cmdLocationDefault", TextRole::WrappedCaption, QT_TRANSLATE_NOOP("MainWindow", "Set Location as Default")},
    {"cmdAbout", TextRole::WrappedCaption, QT_TRANSLATE_NOOP("MainWindow", "About/Help")},
    {"MSFlexGrid1", TextRole::Tooltip, QT_TRANSLATE_NOOP("MainWindow", "You Cannot change date here")},
    {"lblTitle", TextRole::Caption, QT_TRANSLATE_NOOP("MainWindow", "Gregorian Calendar")},
    {"lblDayLightSaving", TextRole::Caption, QT_TRANSLATE_NOOP("MainWindow", "Daylight Saving?")},
    {"lblUTC", TextRole::Caption, QT_TRANSLATE_NOOP("MainWindow", "UTC")},
    {"lblLatitude", TextRole::Caption, QT_TRANSLATE_NOOP("MainWindow", "Latitude: ")},
    {"lblLongitude", TextRole::Caption, QT_TRANSLATE_NOOP("MainWindow", "Longitude:")},
    {"lblDayofYear", TextRole::Caption, QT_TRANSLATE_NOOP("MainWindow", "Day of Year")},
    {"lblSunrise", TextRole::Caption, QT_TRANSLATE_NOOP("MainWindow", "Sunrise:")},
    {"lblSunset", TextRole::Caption, QT_TRANSLATE_NOOP("MainWindow", "Sunset:")},
    {"lblMoonPhases", TextRole::Caption, QT_TRANSLATE_NOOP("MainWindow", "Phases of Moon")},
    {"lblVikramSamvat", TextRole::Tooltip, QT_TRANSLATE_NOOP("MainWindow", "New Vikram Samvat starts on Kartik Shukla Pratipada")},
    {"lblShalivahanShake", TextRole::Tooltip,
     QT_TRANSLATE_NOOP("MainWindow", "New Shalivahan Shake starts on Chaitra Shukla Pratipada")},
    {"lblKaliYuga", TextRole::Tooltip, QT_TRANSLATE_NOOP("MainWindow", "New Kali Yugabd starts on January 23.")},
    // Captions until a Calculate writes the year, the month and the moon's phases there.
    {"lblYear", TextRole::CaptionUntilCalculate, QT_TRANSLATE_NOOP("MainWindow", "Year")},
    {"lblFlexGrid1", TextRole::CaptionUntilCalculate, QT_TRANSLATE_NOOP("MainWindow", "Month")},
    {"lblNewMoon", TextRole::CaptionUntilCalculate, QT_TRANSLATE_NOOP("MainWindow", "New Moon Date")},
    {"lblFullMoon", TextRole::CaptionUntilCalculate, QT_TRANSLATE_NOOP("MainWindow", "Full Moon Date")},
    {"lblFQDate", TextRole::CaptionUntilCalculate, QT_TRANSLATE_NOOP("MainWindow", "First Quarter Date:")},
    {"lblLQDate", TextRole::CaptionUntilCalculate, QT_TRANSLATE_NOOP("MainWindow", "Last Quarter Date")},
};


MainWindow::MainWindow(std::filesystem::path locationFile, QDate today, QWidget* parent,
                       std::function<QDateTime()> clock)
    : QWidget(parent), locationFile_(std::move(locationFile)) {
  InitWindowResources();
  setObjectName(QStringLiteral("frmCalendar"));
  setWindowTitle(WindowTitle());
  setWindowIcon(QIcon(QStringLiteral(":/icons/vedoria.svg")));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setFont(SansFont(8.25));
  setFixedSize(kWindowRect.size() + QSize(Px(kPaneWidth), 0));
  // Its place on the screen, moved left as far as the pane beside it needs to be seen whole.
  const QRect screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry() : QRect();
  move(screen.isEmpty() ? kWindowRect.left() : std::max(screen.left(), std::min(kWindowRect.left(), screen.right() + 1 - width())),
       kWindowRect.top());

  createInputs();
  createCommands();
  createGrid();
  createGridMenu();
  createLabels();
  loadStartupState(today);
  createTodayPane(clock ? std::move(clock) : [today] { return QDateTime(today, QTime(12, 0)); });
  // In English the texts stand as created; another language replaces them.
  if (WindowLanguage() != Language::English) retranslate();
}

void MainWindow::retranslate() {
  for (const TranslatedText& text : kTranslatedTexts) {
    auto* widget = findChild<QWidget*>(QString::fromLatin1(text.object));
    if (widget == nullptr) continue;
    const QString translated = QCoreApplication::translate("MainWindow", text.source);
    switch (text.role) {
      case TextRole::Tooltip: widget->setToolTip(translated); break;
      case TextRole::Caption: static_cast<QLabel*>(widget)->setText(translated); break;
      case TextRole::CaptionUntilCalculate:
        if (!calculatedMonth_) static_cast<QLabel*>(widget)->setText(translated);
        break;
      case TextRole::WrappedCaption: {
        auto* button = static_cast<QPushButton*>(widget);
        button->setText(WrappedCaption(translated, QFontMetrics(button->font()), button->width() - kButtonMargin));
        break;
      }
    }
  }
  for (QAction* action : gridMenu_->actions()) {
    if (action->objectName() == QLatin1String("mnuDayAlmanac")) action->setText(QCoreApplication::translate("MainWindow", "Day almanac"));
    if (action->objectName() == QLatin1String("mnuMonthSheet")) action->setText(QCoreApplication::translate("MainWindow", "Month sheet"));
    if (action->objectName() == QLatin1String("mnuGoodTimes")) action->setText(QCoreApplication::translate("MainWindow", "Find good times…"));
  }
  languageMenu_->setTitle(QCoreApplication::translate("MainWindow", "Language"));
  digitsMenu_->setTitle(QCoreApplication::translate("MainWindow", "Digits"));
  // The month list's entries and the weekdays that head the grid's rows: the window's own words in
  // English, else the language's.
  const Language language = WindowLanguage();
  for (int row = 0; row < lstMonth_->count() && row < static_cast<int>(MonthListEntries.size()); ++row) {
    const std::string_view month = GregorianMonthName(row + 1, language);
    lstMonth_->item(row)->setText(language == Language::English
                                      ? FromBytes(MonthListEntries[static_cast<std::size_t>(row)])
                                      : QString::fromUtf8(month.data(), static_cast<qsizetype>(month.size())));
  }
  if (calculatedMonth_) showMonthName();
  const MonthGrid empty = EmptyMonthGrid();
  for (int row = 0; row < grid_->rowCount(); ++row) {
    QTableWidgetItem* item = grid_->item(row, 0);
    if (item == nullptr) continue;
    const std::string_view vara = VaraName(row, language);
    item->setText(language == Language::English ? FromBytes(empty[row][0])
                                                : QString::fromUtf8(vara.data(), static_cast<qsizetype>(vara.size())));
  }
}

void MainWindow::showMonthName() {
  auto* label = findChild<QLabel*>(QStringLiteral("lblFlexGrid1"), Qt::FindDirectChildrenOnly);
  const int month = calculatedMonth_->date.month;
  const Language language = WindowLanguage();
  if (label == nullptr || month < 1 || month > lstMonth_->count()) return;
  // In English the month list's own name, as Calculate writes it.
  const std::string_view name = GregorianMonthName(month, language);
  label->setText(language == Language::English ? FromBytes(MonthListEntries[static_cast<std::size_t>(month - 1)])
                                               : QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
}

void MainWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::LanguageChange && gridMenu_ != nullptr) {
    retranslate();
    const Language language = WindowLanguage();
    for (QAction* action : languageMenu_->actions()) {
      action->setChecked(action->data().toString() == QString::fromLatin1(LanguageCode(language).data()));
    }
    const Digits digits = WindowDigits();
    for (QAction* action : digitsMenu_->actions()) action->setChecked(action->data().toInt() == static_cast<int>(digits));
    digitsMenu_->setEnabled(WritesDevanagari(language));
    if (calculatedMonth_) setGridTips();  // the tooltips in the new language and digits
  }
}

void MainWindow::createInputs() {
  const QColor highlight = palette().color(QPalette::Highlight);

  lstMonth_ = OneLineList(this, "lstMonth", UnitsRect(120, 480, 2655, 420), SansFont(13.5, true),
                          "Select a month here");
  lstDate_ = OneLineList(this, "lstDate", UnitsRect(2880, 480, 975, 615), SansFont(24, true),
                         "Select a date here");
  for (QListWidget* list : {lstMonth_, lstDate_}) SetTextColour(list, QPalette::Text, highlight);

  txtYear_ = new QLineEdit(this);
  txtYear_->setObjectName(QStringLiteral("txtYear"));
  txtYear_->setGeometry(UnitsRect(4080, 480, 975, 285));
  txtYear_->setToolTip(QStringLiteral("Type an year here."));
  SetTextColour(txtYear_, QPalette::Text, highlight);

  lstLocation_ = OneLineList(this, "lstLocation", UnitsRect(120, 1080, 6735, 345),
                             SerifFont(12, true), "Scroll up/down & Click a location (City) here");

  chkDST_ = new QCheckBox(this);
  chkDST_->setObjectName(QStringLiteral("chkDST"));
  chkDST_->setGeometry(UnitsRect(1080, 1920, 255, 255));
}

void MainWindow::createCommands() {
  auto* calculate = CaptionButton(this, "cmdCalculate", UnitsRect(5280, 480, 1095, 255),
                                  "Calculate", font());
  auto* up = PictureButton(this, "cmdUP", UnitsRect(6480, 360, 255, 255), ":/icons/up.svg",
                           "Next Year");
  auto* down = PictureButton(this, "cmdDown", UnitsRect(6480, 600, 255, 255), ":/icons/down.svg",
                             "Previous Year");
  auto* previous = PictureButton(this, "cmdPrevious", UnitsRect(3960, 2040, 255, 315),
                                 ":/icons/previous.svg", "Previous Month");
  auto* next = PictureButton(this, "cmdNext", UnitsRect(6360, 2040, 255, 315),
                             ":/icons/next.svg", "Next Month");
  auto* addLocation = CaptionButton(this, "cmdAddLocation", UnitsRect(0, 2400, 855, 495),
                                    "Add New Locations", font());
  auto* locationDefault =
      CaptionButton(this, "cmdLocationDefault", UnitsRect(960, 2400, 1815, 495),
                    "Set Location as Default", font());
  auto* about = CaptionButton(this, "cmdAbout", UnitsRect(120, 0, 975, 375), "About/Help",
                              SerifFont(8.25));

  connect(calculate, &QPushButton::clicked, this, &MainWindow::onCalculate);
  connect(up, &QPushButton::clicked, this, &MainWindow::onNextYear);
  connect(down, &QPushButton::clicked, this, &MainWindow::onPreviousYear);
  connect(next, &QPushButton::clicked, this, &MainWindow::onNextMonth);
  connect(previous, &QPushButton::clicked, this, &MainWindow::onPreviousMonth);
  connect(locationDefault, &QPushButton::clicked, this, &MainWindow::onLocationDefault);
  connect(addLocation, &QPushButton::clicked, this, &MainWindow::onAddLocation);
  connect(about, &QPushButton::clicked, this, &MainWindow::onAbout);
}

void MainWindow::createGrid() {
  const MonthGrid empty = EmptyMonthGrid();
  grid_ = new QTableWidget(static_cast<int>(empty.size()), static_cast<int>(empty[0].size()), this);
  grid_->setObjectName(QStringLiteral("MSFlexGrid1"));
  grid_->setGeometry(UnitsRect(2880, 2400, 5895, 1815));
  grid_->setFont(SerifFont(8.25));
  grid_->setToolTip(QStringLiteral("You Cannot change date here"));
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setTextElideMode(Qt::ElideNone);  // "Wednesday" fills its column to the edge
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->horizontalHeader()->hide();
  grid_->verticalHeader()->hide();
  grid_->verticalHeader()->setMinimumSectionSize(1);
  grid_->verticalHeader()->setDefaultSectionSize(Px(1815) / grid_->rowCount() - 1);
  grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void MainWindow::createLabels() {
  for (const LabelPlace& entry : kLabelPlaces) {
    const LabelRow& row = *FindLabel(entry.name);
    auto* label = new QLabel(this);
    label->setObjectName(QString::fromLatin1(entry.name));
    label->setGeometry(UnitsRect(entry.left, entry.top, entry.width, entry.height));
    label->setFont(FontOf(row.face, entry.font, font()));
    SetTextColour(label, QPalette::WindowText, QColor(entry.colour));
    if (entry.tooltip != nullptr) label->setToolTip(QString::fromLatin1(entry.tooltip));
    label->setAlignment(entry.centred ? Qt::AlignHCenter | Qt::AlignTop
                                     : Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(entry.centred);
    setLabelBytes(entry.name, std::string(row.caption));
  }
}

void MainWindow::loadStartupState(QDate today) {
  // A missing file is a file without keys; one that is there and cannot be used is said once,
  // and the list stays empty.
  if (const LocationFileCheck check = CheckLocationFile(locationFile_); check.state == LocationFileState::Unusable) {
    ShowMessage(this, QCoreApplication::translate("MainWindow", "The locations cannot be loaded. ") + QString::fromStdString(check.reason));
  }
  for (const std::string& line : SortedLocations(LoadLocationLines(locationFile_))) {
    auto* item = new QListWidgetItem(FromBytes(line), lstLocation_);
    item->setData(kLineBytesRole, QByteArray::fromStdString(line));
  }
  FitEntriesToOneLine(lstLocation_);
  SelectRow(lstLocation_, LoadDefaultPosition(locationFile_));

  for (std::string_view month : MonthListEntries) lstMonth_->addItem(FromBytes(month));
  for (int day = 1; day <= kDaysInList; ++day) {
    lstDate_->addItem(QString::fromStdString(DecimalText(day)));
  }
  FitEntriesToOneLine(lstMonth_);
  FitEntriesToOneLine(lstDate_);

  lastMonthText_.clear();
  lastDayText_.clear();
  lastYearText_.clear();
  currentLocation_ = LocationEntry{};
  chkDST_->setChecked(false);

  const MonthGrid empty = EmptyMonthGrid();
  grid_->setColumnWidth(0, Px(860));
  for (int column = 1; column < grid_->columnCount(); ++column) grid_->setColumnWidth(column, Px(650));
  for (int row = 0; row < grid_->rowCount(); ++row) {
    grid_->setItem(row, 0, new QTableWidgetItem(FromBytes(empty[row][0])));
  }

  txtYear_->setText(QString::fromStdString(ZeroPadded(today.year(), 4)));
  SelectRow(lstMonth_, today.month() - 1);
  SelectRow(lstDate_, today.day() - 1);
}

void MainWindow::setLabelBytes(const char* name, const std::string& bytes) {
  auto* label = findChild<QLabel*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
  if (label == nullptr) return;
  label->setText(IsDevanagariLabel(name) ? DevanagariLabelText(bytes, Drawing())
                                         : FromBytes(bytes));
}

void MainWindow::onCalculate() {
  PanchangRequest request;
  const int month = SelectedRow(lstMonth_);
  const int day = SelectedRow(lstDate_);
  const int location = SelectedRow(lstLocation_);
  request.MonthIndex = month;
  request.MonthText = month < 0 ? std::string() : ToBytes(lstMonth_->item(month)->text());
  request.DayIndex = day;
  request.DayText = day < 0 ? std::string() : ToBytes(lstDate_->item(day)->text());
  request.YearText = ToBytes(txtYear_->text());
  request.LocationLine =
      location < 0 ? std::string()
                   : lstLocation_->item(location)->data(kLineBytesRole).toByteArray().toStdString();
  request.DaylightSaving = chkDST_->isChecked();

  lastMonthText_ = request.MonthText;
  lastDayText_ = request.DayText;
  lastYearText_ = request.YearText;

  const PanchangOutcome outcome = CalculatePanchang(request, currentLocation_, locationFile_);
  showLocation(currentLocation_);
  if (outcome.message) {
    ShowMessage(this, RequestMessage(*outcome.message));
    return;
  }
  const CivilDate calculated = DateOfDayNumber(outcome.result.JD0 + 0.5);
  calculatedMonth_ = AlmanacSelection{PlaceOfLocationLine(request.LocationLine), {calculated.year, calculated.month, 0},
                                      request.DaylightSaving};
  calculatedMonth_->zone = LoadLocationZone(locationFile_, request.LocationLine);
  calculatedMonth_->notes = UserNotesOfFile(locationFile_);
  monthSheet_->setEnabled(true);
  goodTimes_->setEnabled(true);
  showResult(request, outcome.result);
  if (WindowLanguage() != Language::English) showMonthName();
  // The pane shows the day the grid now marks, so that the two never disagree.
  AlmanacSelection shown = *calculatedMonth_;
  shown.date.day = request.DayIndex + 1;
  if (shown.date.day <= DaysInMonth(shown.date.year, shown.date.month)) today_->showDay(shown);
  setGridTips();
}

void MainWindow::showLocation(const LocationEntry& location) {
  for (const Label& label : LocationLabels(location)) {
    setLabelBytes(std::string(label.name).c_str(), label.bytes);
  }
}

void MainWindow::showResult(const PanchangRequest& request, const PanchangResult& result) {
  for (const Label& label : ResultLabels(request, result)) {
    setLabelBytes(std::string(label.name).c_str(), label.bytes);
  }

  const MonthGrid filled = FilledMonthGrid(result.MonthDays, result.FirstWeekday);
  for (int row = 0; row < grid_->rowCount(); ++row) {
    for (int column = 1; column < grid_->columnCount(); ++column) {
      grid_->setItem(row, column, new QTableWidgetItem(FromBytes(filled[row][column])));
    }
  }
  const GridCell cell = SelectedDayCell(filled, request.DayIndex + 1);
  if (cell.row >= 0) {
    grid_->setCurrentCell(cell.row, cell.column);
    grid_->setFocus(Qt::OtherFocusReason);
  }
}

bool MainWindow::steppingAllowed() const {
  return !lastMonthText_.empty() && !lastDayText_.empty() && !lastYearText_.empty();
}

void MainWindow::stepYear(int delta) {
  const double year = LeadingNumber(ToBytes(txtYear_->text()));
  txtYear_->setText(QString::fromStdString(DecimalText(year + delta)));
}

void MainWindow::onNextYear() {
  if (steppingAllowed()) stepYear(+1);
  onCalculate();
}

void MainWindow::onPreviousYear() {
  if (steppingAllowed()) stepYear(-1);
  onCalculate();
}

void MainWindow::onNextMonth() {
  if (steppingAllowed()) {
    const int month = SelectedRow(lstMonth_);
    if (month == kDecember) {
      SelectRow(lstMonth_, 0);
      stepYear(+1);
    } else {
      // Nothing selected steps to January, the entry after "none".
      SelectRow(lstMonth_, month + 1);
    }
  }
  onCalculate();
}

void MainWindow::onPreviousMonth() {
  if (steppingAllowed()) {
    const int month = SelectedRow(lstMonth_);
    if (month == 0) {
      SelectRow(lstMonth_, kDecember);
      stepYear(-1);
    } else if (month > 0) {
      SelectRow(lstMonth_, month - 1);
    }
    // With no month selected there is no previous one: Calculate then names the missing month.
  }
  onCalculate();
}

void MainWindow::onLocationDefault() {
  const int position = SelectedRow(lstLocation_);
  const WriteOutcome written = StoreDefaultPosition(locationFile_, position);
  if (written.busy) {
    ShowMessage(this, RequestMessage(kLocationFileBusyMessage));
    return;
  }
  if (!written.ok) {
    ShowMessage(this, QCoreApplication::translate("MainWindow", "The default location could not be stored: ") +
                          FromBytes(written.error));
    return;
  }
  today_->setHome(defaultSelection());
  QString line;
  if (position >= 0) {
    const QList<uint> characters = lstLocation_->item(position)->text().toUcs4();
    const QList<uint> shown = characters.mid(0, kConfirmedCharacters);
    line = QString::fromUcs4(reinterpret_cast<const char32_t*>(shown.data()), shown.size());
  }
  ShowMessage(this, QCoreApplication::translate("MainWindow", "Default set to ") + line);
}

void MainWindow::onAddLocation() {
  auto* dialog = new AddLocationDialog(locationFile_);
  const std::filesystem::path file = locationFile_;
  connect(dialog, &AddLocationDialog::returnToMain, dialog, [file] { StartMainWindow(file); });
  // The dialog is shown before this window closes, so that the program never has no window open.
  dialog->show();
  close();
}

void MainWindow::onAbout() { ShowAboutBox(this); }

// --- The grid's right-click menu -----------------------------------------------------------------

void MainWindow::createGridMenu() {
  gridMenu_ = new QMenu(this);
  gridMenu_->setObjectName(QStringLiteral("mnuGrid"));
  // A command of the menu, whose keys work where the context says (the grid alone, or the window).
  auto addCommand = [this](const char* name, const QString& text, QList<QKeySequence> keys,
                           Qt::ShortcutContext context, auto slot) {
    QAction* action = gridMenu_->addAction(text, this, slot);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcuts(keys);
    action->setShortcutContext(context);
    grid_->addAction(action);
    return action;
  };
  QAction* dayAlmanac = addCommand("mnuDayAlmanac", QCoreApplication::translate("MainWindow", "Day almanac"),
                                   {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)},
                                   Qt::WidgetShortcut, &MainWindow::onDayAlmanac);
  // The month of the last successful Calculate, from anywhere in the window.
  monthSheet_ = addCommand("mnuMonthSheet", QCoreApplication::translate("MainWindow", "Month sheet"), {QKeySequence(Qt::CTRL | Qt::Key_M)},
                           Qt::WindowShortcut, &MainWindow::onMonthSheet);
  monthSheet_->setEnabled(false);
  // The search for good times at the place of the last successful Calculate, from its date.
  goodTimes_ = addCommand("mnuGoodTimes", QCoreApplication::translate("MainWindow", "Find good times…"), {QKeySequence(Qt::CTRL | Qt::Key_G)},
                          Qt::WindowShortcut, &MainWindow::onGoodTimes);
  goodTimes_->setEnabled(false);
  // The windows' language, each named in itself, remembered for the next start.
  languageMenu_ = gridMenu_->addMenu(QCoreApplication::translate("MainWindow", "Language"));
  languageMenu_->setObjectName(QStringLiteral("mnuLanguage"));
  auto* languages = new QActionGroup(languageMenu_);
  for (const Language language : {Language::Marathi, Language::Hindi, Language::English}) {
    QAction* action = languageMenu_->addAction(LanguageSelfName(language));
    const QString code = QString::fromLatin1(LanguageCode(language).data());
    action->setObjectName(QStringLiteral("mnuLanguage_") + code);
    action->setData(code);
    action->setCheckable(true);
    action->setChecked(language == WindowLanguage());
    languages->addAction(action);
    connect(action, &QAction::triggered, this, [language] { SetWindowLanguage(language); });
  }
  // The digits of Marathi and Hindi, each choice written in its own; English has Latin ones.
  digitsMenu_ = gridMenu_->addMenu(QCoreApplication::translate("MainWindow", "Digits"));
  digitsMenu_->setObjectName(QStringLiteral("mnuDigits"));
  auto* digitChoices = new QActionGroup(digitsMenu_);
  for (const auto& [digits, name, text] : {std::tuple{Digits::Native, "mnuDigits_native", QStringLiteral("\u0966-\u096F")},
                                           std::tuple{Digits::Latin, "mnuDigits_latin", QStringLiteral("0-9")}}) {
    QAction* action = digitsMenu_->addAction(text);
    action->setObjectName(QString::fromLatin1(name));
    action->setData(static_cast<int>(digits));
    action->setCheckable(true);
    action->setChecked(digits == WindowDigits());
    digitChoices->addAction(action);
    connect(action, &QAction::triggered, this, [digits] { SetWindowDigits(digits); });
  }
  digitsMenu_->setEnabled(WritesDevanagari(WindowLanguage()));

  grid_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(grid_, &QWidget::customContextMenuRequested, this, [this, dayAlmanac](QPoint at) {
    const QModelIndex cell = grid_->indexAt(at);
    if (cell.isValid()) grid_->setCurrentIndex(cell);
    dayAlmanac->setEnabled(calculatedMonth_ && currentGridDay() > 0);
    gridMenu_->popup(grid_->viewport()->mapToGlobal(at));
  });
  connect(grid_, &QTableWidget::cellDoubleClicked, this, &MainWindow::onDayAlmanac);
  // A click shows the day in the Today pane; the classic labels keep the Calculate's day.
  connect(grid_, &QTableWidget::cellClicked, this, [this] {
    const int day = currentGridDay();
    if (!calculatedMonth_ || day <= 0) return;
    AlmanacSelection selection = *calculatedMonth_;
    selection.date.day = day;
    today_->showDay(selection);
  });
}

int MainWindow::currentGridDay() const {
  const QTableWidgetItem* item = grid_->currentItem();
  if (item == nullptr || grid_->currentColumn() == 0) return 0;
  return static_cast<int>(LeadingNumber(ToBytes(item->text())));
}

void MainWindow::onDayAlmanac() {
  const int day = currentGridDay();
  if (!calculatedMonth_ || day <= 0) return;
  AlmanacSelection selection = *calculatedMonth_;
  selection.date.day = day;
  ShowDayAlmanac(selection, this);
}

void MainWindow::onGoodTimes() {
  if (!calculatedMonth_) return;
  AlmanacSelection selection = *calculatedMonth_;
  selection.date.day = std::max(1, currentGridDay());
  ShowGoodTimes(selection, this);
}

void MainWindow::onMonthSheet() {
  if (calculatedMonth_) ShowMonthSheet(*calculatedMonth_, this);
}

// --- The Today pane ---------------------------------------------------------------------------

void MainWindow::createTodayPane(std::function<QDateTime()> clock) {
  today_ = new TodayPane(std::move(clock), this);
  today_->setGeometry(Px(kWindowRect.width() * kUnitsPerPixel), 0, Px(kPaneWidth), height());
  today_->setHome(defaultSelection());
  today_->showToday();
  connect(today_, &TodayPane::dayAlmanacRequested, this,
          [this](const AlmanacSelection& selection) { ShowDayAlmanac(selection, this); });
  connect(today_, &TodayPane::monthSheetRequested, this,
          [this](const AlmanacSelection& selection) { ShowMonthSheet(selection, this); });
}

std::optional<AlmanacSelection> MainWindow::defaultSelection() const {
  const int row = LoadDefaultPosition(locationFile_);
  if (row < 0 || row >= lstLocation_->count()) return std::nullopt;
  const std::string line = lstLocation_->item(row)->data(kLineBytesRole).toByteArray().toStdString();
  if (LocationLayoutRefusal(ParseLocationLine(line))) return std::nullopt;
  AlmanacSelection home{PlaceOfLocationLine(line), {}, false};
  home.zone = LoadLocationZone(locationFile_, line);  // its days at their own offsets, where it keeps a zone
  home.notes = UserNotesOfFile(locationFile_);
  return home;
}

void MainWindow::setGridTips() {
  const Reckoned<std::vector<AlmanacDay>> days =
      ReckonMonth(calculatedMonth_->date.year, calculatedMonth_->date.month, AskOfSelection(*calculatedMonth_));
  for (int row = 0; row < grid_->rowCount(); ++row) {
    for (int column = 1; column < grid_->columnCount(); ++column) {
      QTableWidgetItem* item = grid_->item(row, column);
      if (item == nullptr) continue;
      const int day = static_cast<int>(LeadingNumber(ToBytes(item->text())));
      if (day <= 0 || !days.value || day > static_cast<int>(days.value->size())) continue;
      item->setToolTip(QString::fromStdString(DayTipText((*days.value)[static_cast<std::size_t>(day - 1)], WindowLanguage(), WindowDigits())));
    }
  }
}

}  // namespace vedoria::ui

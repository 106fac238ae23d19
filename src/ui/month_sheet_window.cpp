// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/month_sheet_window.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPageLayout>
#include <QPageSize>
#include <QPaintEvent>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <cmath>
#include <utility>

#include "almanac/almanac.h"
#include "almanac/zone.h"
#include "calendar/calendar.h"
#include "day/day.h"
#include "sheet/sheet_pages.h"
#include "ui/message_box.h"
#include "ui/translation.h"

namespace vedoria::ui {
namespace {

// Where the choices are remembered (QSettings of the application).
const QString kPaperKey = QStringLiteral("MonthSheet/paper");
const QString kOrientationKey = QStringLiteral("MonthSheet/orientation");

// The window's first size in pixels: at 96 dpi a square is then about 150 by 100 pixels, its
// panchang lines set at about 11 points. Below the smallest size the lines would grow too small.
constexpr QSize kFirstSize(1120, 780);
constexpr QSize kSmallestSize(840, 620);

// The page margin of a print, millimetres; the PDF's is the sheet library's own.
constexpr double kPrintMarginMm = 8;

// The position of a paper (in the order of Paper) and an orientation in their lists.
constexpr int kA4 = 0, kLetter = 1, kA3 = 2;
static_assert(kA4 == static_cast<int>(Paper::A4) && kLetter == static_cast<int>(Paper::Letter) &&
              kA3 == static_cast<int>(Paper::A3));
constexpr int kLandscape = 0, kPortrait = 1;

QPushButton* Button(const char* name, const QString& text, QWidget* parent) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setAutoDefault(false);
  return button;
}

QComboBox* Choice(const char* name, const QStringList& entries, QWidget* parent) {
  auto* choice = new QComboBox(parent);
  choice->setObjectName(QString::fromLatin1(name));
  choice->addItems(entries);
  return choice;
}

QString MonthTitle(const AlmanacSelection& month, Language language) {
  return ShownDigits(QString::fromUtf8(GregorianMonthName(month.date.month, language).data()) + QLatin1Char(' ') +
                         QString::number(month.date.year),
                     language);
}


// "Sheet 2027-01.pdf"
QString SuggestedFileName(const AlmanacSelection& month) {
  const std::string yearAndMonth = IsoDateText({month.date.year, month.date.month, 1}).substr(0, 7);
  return QStringLiteral("Sheet ") + QString::fromStdString(yearAndMonth) + QStringLiteral(".pdf");
}

// The month `delta` months after the given one, the place and daylight saving kept.
AlmanacSelection MonthAfter(AlmanacSelection month, int delta) {
  const int index = month.date.month - 1 + delta;  // months from January of the month's year
  const int years = static_cast<int>(std::floor(index / 12.0));
  month.date.year += years;
  month.date.month = index - 12 * years + 1;
  month.date.day = 0;
  return month;
}

// The month's almanac, or the day step's refusal as a message.
std::optional<std::vector<AlmanacDay>> ReckonedMonth(const AlmanacSelection& month, QWidget* parent) {
  Reckoned<std::vector<AlmanacDay>> days =
      ReckonMonth(month.date.year, month.date.month, AskOfSelection(month));
  if (days.refusal) {
    ShowMessage(parent, RefusalMessage(*days.refusal));
    return std::nullopt;
  }
  return std::move(days.value);
}

}  // namespace

// --- The sheet itself ------------------------------------------------------------------------------

SheetView::SheetView(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("picSheet"));
  setAttribute(Qt::WA_OpaquePaintEvent);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void SheetView::setSheet(MonthSheet sheet) {
  sheet_ = std::move(sheet);
  layout_ = LayOutSheet(sheet_, rect(), *this);
  update();
}

void SheetView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  layout_ = LayOutSheet(sheet_, rect(), *this);
}

void SheetView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::TextAntialiasing);
  DrawSheet(painter, layout_);
}

// --- The window ------------------------------------------------------------------------------------

MonthSheetWindow::MonthSheetWindow(const AlmanacSelection& month, std::vector<AlmanacDay> days, QWidget* parent)
    : QWidget(parent, Qt::Window), month_(month), days_(std::move(days)) {
  setObjectName(QStringLiteral("frmMonthSheet"));
  setAttribute(Qt::WA_DeleteOnClose);
  setMinimumSize(kSmallestSize);
  resize(kFirstSize);
  language_ = WindowLanguage();

  auto* vertical = new QVBoxLayout(this);
  vertical->setContentsMargins(6, 6, 6, 6);
  vertical->setSpacing(6);
  auto* bar = new QHBoxLayout;
  vertical->addLayout(bar);
  view_ = new SheetView(this);
  vertical->addWidget(view_, 1);

  createNavigation();
  createChoices();
  createCommands();
  showSheet();
}

MonthSheetWindow::~MonthSheetWindow() = default;

void MonthSheetWindow::createNavigation() {
  auto* bar = static_cast<QHBoxLayout*>(layout()->itemAt(0)->layout());
  previous_ = Button("cmdSheetPrevious", QString(), this);
  next_ = Button("cmdSheetNext", QString(), this);
  bar->addWidget(previous_);
  bar->addWidget(next_);
  connect(previous_, &QPushButton::clicked, this, [this] { stepMonth(-1); });
  connect(next_, &QPushButton::clicked, this, [this] { stepMonth(+1); });
  connect(new QShortcut(QKeySequence(Qt::Key_PageUp), this), &QShortcut::activated, this, [this] { stepMonth(-1); });
  connect(new QShortcut(QKeySequence(Qt::Key_PageDown), this), &QShortcut::activated, this, [this] { stepMonth(+1); });
  // The sheet has no button of its own to close it: Escape and Ctrl+W do.
  for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
    connect(new QShortcut(keys, this), &QShortcut::activated, this, &QWidget::close);
  }
  bar->addSpacing(16);
}

void MonthSheetWindow::createChoices() {
  auto* bar = static_cast<QHBoxLayout*>(layout()->itemAt(0)->layout());
  // Each language named in itself.
  marathi_ = new QRadioButton(LanguageSelfName(Language::Marathi), this);
  marathi_->setObjectName(QStringLiteral("optSheetMarathi"));
  hindi_ = new QRadioButton(LanguageSelfName(Language::Hindi), this);
  hindi_->setObjectName(QStringLiteral("optSheetHindi"));
  english_ = new QRadioButton(LanguageSelfName(Language::English), this);
  english_->setObjectName(QStringLiteral("optSheetEnglish"));
  (language_ == Language::Marathi ? marathi_ : language_ == Language::Hindi ? hindi_ : english_)->setChecked(true);
  for (const auto& [option, language] :
       {std::pair{marathi_, Language::Marathi}, std::pair{hindi_, Language::Hindi}, std::pair{english_, Language::English}}) {
    bar->addWidget(option);
    connect(option, &QRadioButton::toggled, this, [this, language](bool on) { if (on) setLanguage(language); });
  }
  bar->addSpacing(16);

  paperCaption_ = new QLabel(this);
  paper_ = Choice("cboSheetPaper", {QString(), QString(), QString()}, this);
  orientation_ = Choice("cboSheetOrientation", {QString(), QString()}, this);
  paperCaption_->setBuddy(paper_);
  const QSettings settings;
  paper_->setCurrentIndex(static_cast<int>(PaperOfKey(settings.value(kPaperKey).toString().toStdString()).value_or(Paper::A4)));
  orientation_->setCurrentIndex(settings.value(kOrientationKey).toString() == QLatin1String("portrait") ? kPortrait
                                                                                                       : kLandscape);
  const auto remember = [this] { setPage(page()); };
  connect(paper_, &QComboBox::currentIndexChanged, this, remember);
  connect(orientation_, &QComboBox::currentIndexChanged, this, remember);
  bar->addWidget(paperCaption_);
  bar->addWidget(paper_);
  bar->addWidget(orientation_);
  bar->addStretch(1);
}

void MonthSheetWindow::createCommands() {
  auto* bar = static_cast<QHBoxLayout*>(layout()->itemAt(0)->layout());
  print_ = Button("cmdSheetPrint", QString(), this);
  pdf_ = Button("cmdSheetExportPdf", QString(), this);
  print_->setToolTip(QKeySequence(QKeySequence::Print).toString(QKeySequence::NativeText));
  bar->addWidget(print_);
  bar->addWidget(pdf_);
  connect(print_, &QPushButton::clicked, this, &MonthSheetWindow::onPrint);
  connect(pdf_, &QPushButton::clicked, this, &MonthSheetWindow::onExportPdf);
  retranslate();
}

void MonthSheetWindow::retranslate() {
  previous_->setText(QCoreApplication::translate("MonthSheetWindow", "\u25C0 Previous month"));
  next_->setText(QCoreApplication::translate("MonthSheetWindow", "Next month \u25B6"));
  previous_->setToolTip(QCoreApplication::translate("MonthSheetWindow", "Page Up"));
  next_->setToolTip(QCoreApplication::translate("MonthSheetWindow", "Page Down"));
  paperCaption_->setText(QCoreApplication::translate("MonthSheetWindow", "&Paper:"));
  paper_->setItemText(kA4, QCoreApplication::translate("MonthSheetWindow", "A4"));
  paper_->setItemText(kLetter, QCoreApplication::translate("MonthSheetWindow", "Letter"));
  paper_->setItemText(kA3, QCoreApplication::translate("MonthSheetWindow", "A3"));
  orientation_->setItemText(kLandscape, QCoreApplication::translate("MonthSheetWindow", "Landscape"));
  orientation_->setItemText(kPortrait, QCoreApplication::translate("MonthSheetWindow", "Portrait"));
  print_->setText(QCoreApplication::translate("MonthSheetWindow", "&Print..."));
  print_->setShortcut(QKeySequence::Print);  // a new caption's mnemonic would take its place
  pdf_->setText(QCoreApplication::translate("MonthSheetWindow", "&Export PDF..."));
}

void MonthSheetWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::LanguageChange || print_ == nullptr) return;
  retranslate();
  if (WindowLanguage() != language_) {
    language_ = WindowLanguage();
    QRadioButton* option = language_ == Language::Marathi ? marathi_ : language_ == Language::Hindi ? hindi_ : english_;
    const QSignalBlocker quiet(option);
    option->setChecked(true);
  }
  showSheet();
}

void MonthSheetWindow::showSheet() {
  // The days were reckoned in this zone, so the day step knows it.
  sheet_ = MonthSheetOf(days_, *ZoneOf(AskOfSelection(month_)).value, language_, MonthSystem::Amanta, WindowDigits());
  view_->setSheet(sheet_);
  setWindowTitle(QCoreApplication::translate("MonthSheetWindow", "Month sheet \u2014 %1 \u2014 %2").arg(MonthTitle(month_, language_), QString::fromStdString(month_.place.name)));
  previous_->setEnabled(WithinAlmanacYears(MonthAfter(month_, -1).date.year));
  next_->setEnabled(WithinAlmanacYears(MonthAfter(month_, +1).date.year));
}

PageChoice MonthSheetWindow::page() const {
  return {static_cast<Paper>(paper_->currentIndex()), orientation_->currentIndex() == kLandscape};
}

void MonthSheetWindow::showMonth(const AlmanacSelection& month, std::vector<AlmanacDay> days) {
  month_ = month;
  month_.date.day = 0;
  days_ = std::move(days);
  showSheet();
}

void MonthSheetWindow::stepMonth(int delta) {
  const AlmanacSelection month = MonthAfter(month_, delta);
  if (auto days = ReckonedMonth(month, this)) showMonth(month, std::move(*days));
}

void MonthSheetWindow::setLanguage(Language language) {
  language_ = language;
  QRadioButton* option = language == Language::Marathi ? marathi_ : language == Language::Hindi ? hindi_ : english_;
  {
    const QSignalBlocker quiet(option);
    option->setChecked(true);
  }
  showSheet();
  if (WindowLanguage() != language) SetWindowLanguage(language);  // every window follows
}

void MonthSheetWindow::setPage(const PageChoice& page) {
  {
    const QSignalBlocker quietPaper(paper_);
    const QSignalBlocker quietOrientation(orientation_);
    paper_->setCurrentIndex(static_cast<int>(page.paper));
    orientation_->setCurrentIndex(page.landscape ? kLandscape : kPortrait);
  }
  QSettings settings;
  settings.setValue(kPaperKey, QString::fromUtf8(PaperKey(page.paper).data()));
  settings.setValue(kOrientationKey, page.landscape ? QStringLiteral("landscape") : QStringLiteral("portrait"));
}

bool MonthSheetWindow::printOn(QPrinter& printer) const { return PaintSheetPages(printer, {sheet_}); }

std::optional<std::string> MonthSheetWindow::exportPdf(const QString& file) const {
  return WriteSheetsPdf({sheet_}, file.toStdString(), page());
}

void MonthSheetWindow::onPrint() {
  if (printer_ == nullptr) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer_->setPageLayout(SheetPageLayout(page(), kPrintMarginMm));
  printer_->setDocName(MonthTitle(month_, language_));
  // Window-modal and opened, not run: the sheet window stays responsive to the window system.
  auto* preview = new QPrintPreviewDialog(printer_.get(), this);
  preview->setObjectName(QStringLiteral("dlgSheetPrintPreview"));
  preview->setAttribute(Qt::WA_DeleteOnClose);
  preview->setWindowTitle(QCoreApplication::translate("MonthSheetWindow", "Print preview \u2014 ") + MonthTitle(month_, language_));
  preview->resize(size());
  connect(preview, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* printer) {
    if (!printOn(*printer)) ShowMessage(this, QCoreApplication::translate("MonthSheetWindow", "The sheet could not be printed."));
  });
  preview->open();
}

void MonthSheetWindow::onExportPdf() {
  auto* dialog = new QFileDialog(this, QCoreApplication::translate("MonthSheetWindow", "Export PDF"),
                                 QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                                 QCoreApplication::translate("MonthSheetWindow", "PDF files (*.pdf)"));
  dialog->setObjectName(QStringLiteral("dlgSheetExportPdf"));
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  dialog->setFileMode(QFileDialog::AnyFile);
  dialog->setDefaultSuffix(QStringLiteral("pdf"));
  dialog->setOption(QFileDialog::DontUseNativeDialog);
  dialog->selectFile(SuggestedFileName(month_));
  connect(dialog, &QFileDialog::fileSelected, this, [this](const QString& file) {
    if (const auto failure = exportPdf(file)) {
      ShowMessage(this, QCoreApplication::translate("MonthSheetWindow", "The PDF could not be written: ") + QString::fromStdString(*failure));
    }
  });
  dialog->open();
}

MonthSheetWindow* ShowMonthSheet(const AlmanacSelection& month, QWidget* beside) {
  QWidget* owner = beside != nullptr ? beside->window() : nullptr;
  auto days = ReckonedMonth(month, owner);
  if (!days) return nullptr;
  // A window closed a moment ago is still a child until its deletion comes round: not that one.
  MonthSheetWindow* window = nullptr;
  if (owner != nullptr) {
    for (MonthSheetWindow* open : owner->findChildren<MonthSheetWindow*>()) {
      if (open->isVisible()) window = open;
    }
  }
  if (window == nullptr) {
    // Owned by the window it stands beside, so it goes when that window goes.
    window = new MonthSheetWindow(month, std::move(*days), owner);
  } else {
    window->showMonth(month, std::move(*days));
  }
  window->show();
  window->raise();
  window->activateWindow();
  return window;
}

}  // namespace vedoria::ui

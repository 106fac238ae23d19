// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/day_almanac_window.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QCheckBox>
#include <QComboBox>
#include <QClipboard>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSettings>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "almanac/format.h"
#include "calendar/calendar.h"
#include "day/day.h"
#include "festivals/festivals.h"
#include "festivals/region.h"
#include "ui/day_bar.h"
#include "ui/devanagari_font.h"
#include "ui/message_box.h"
#include "ui/translation.h"

namespace vedoria::ui {
namespace {

// Where the switch of the months is remembered (QSettings of the application); the language is the
// windows' own (translation.h).
const QString kMonthsKey = QStringLiteral("DayAlmanac/months");
// The region whose festivals the windows show, by its key; none: each place's own.
const QString kRegionKey = QStringLiteral("DayAlmanac/region");

// The region the windows' setting chooses, with the words of its reason; none for the place's.
std::optional<RegionChoice> ChosenRegion() {
  const std::optional<Region> region = RegionOfKey(QSettings().value(kRegionKey).toString().toStdString());
  if (!region) return std::nullopt;
  return RegionChoice{*region, "chosen in the window"};
}

constexpr double kTextPoints = 10;
constexpr double kDatePoints = 13;

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString WordOf(Word word, Language language) { return FromUtf8(WordText(word, language)); }

QString TimeText(const Instant& instant, const AlmanacDay& day) {
  return QString::fromStdString(DayTimeText(instant, day));
}

QString OptionalTimeText(const std::optional<Instant>& instant, const AlmanacDay& day, Language language) {
  return instant ? TimeText(*instant, day) : WordOf(Word::None, language);
}

// "14 September 2026", "14 सप्टेंबर 2026"
QString LongDateText(const CivilDate& date, Language language) {
  return QStringLiteral("%1 %2 %3").arg(date.day).arg(FromUtf8(GregorianMonthName(date.month, language))).arg(date.year);
}


// The paksha of a tithi 1..30: 1..15 shukla, 16..30 krishna.
int PakshaOfTithi(int tithi) { return tithi > 15 ? 1 : 0; }

QString TithiText(int tithi, Language language) {
  return FromUtf8(PakshaName(PakshaOfTithi(tithi), language)) + QLatin1Char(' ') + FromUtf8(TithiName(tithi, language));
}

QString EclipseText(const std::optional<DayEclipse>& eclipse, const AlmanacDay& day, Language language) {
  return eclipse ? QString::fromStdString(DayEclipseText(*eclipse, day, language)) : WordOf(Word::None, language);
}

QString PolarNote(const AlmanacDay& day, Language language) {
  QString note = WordOf(PolarWord(day.polarKind), language);
  if (!note.isEmpty()) note[0] = note[0].toUpper();
  return note;
}

// A Unicode Devanagari family for the names (never the 8-bit glyph font of the main window).
QString UnicodeDevanagariFamily() {
  QStringList families = QFontDatabase::families();
  QStringList devanagari = QFontDatabase::families(QFontDatabase::Devanagari);
  const auto isGlyphFont = [](const QString& family) { return family.startsWith(QLatin1String("Xdvng"), Qt::CaseInsensitive); };
  families.removeIf(isGlyphFont);
  devanagari.removeIf(isGlyphFont);
  return ChooseDevanagariDrawing(families, devanagari).family;
}

QLabel* NamedLabel(const char* name, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return label;
}

QRadioButton* Option(const char* name, const QString& text, QWidget* parent) {
  auto* option = new QRadioButton(text, parent);
  option->setObjectName(QString::fromLatin1(name));
  return option;
}

QTableWidget* Table(const char* name, int columns, QWidget* parent) {
  auto* table = new QTableWidget(0, columns, parent);
  table->setObjectName(QString::fromLatin1(name));
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionMode(QAbstractItemView::NoSelection);
  table->setFocusPolicy(Qt::NoFocus);
  table->verticalHeader()->hide();
  table->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table->setWordWrap(false);
  return table;
}

// The periods with the choghadiyas (and the horas) run to forty rows and more: beyond this many
// their table scrolls, so that the window still fits a laptop's screen.
constexpr int kMostShownPeriodRows = 22;

// `shownRows` 0: the whole table shows; else at most that many rows, the others by scrolling.
void FillTable(QTableWidget* table, const std::vector<QStringList>& rows, int shownRows = 0) {
  table->setRowCount(static_cast<int>(rows.size()));
  for (int row = 0; row < table->rowCount(); ++row) {
    for (int column = 0; column < rows[row].size(); ++column) {
      table->setItem(row, column, new QTableWidgetItem(rows[row][column]));
    }
  }
  // The columns fit their texts in the script shown, the last one takes what is left.
  table->horizontalHeader()->setStretchLastSection(false);
  table->resizeColumnsToContents();
  table->resizeRowsToContents();
  // The whole table shows, or its first shownRows with a scroll bar: nothing clipped.
  const bool scrolls = shownRows > 0 && table->rowCount() > shownRows;
  table->setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  int height = table->horizontalHeader()->sizeHint().height() + 2 * table->frameWidth();
  for (int row = 0; row < (scrolls ? shownRows : table->rowCount()); ++row) height += table->rowHeight(row);
  int width = 2 * table->frameWidth() + (scrolls ? table->verticalScrollBar()->sizeHint().width() : 0);
  for (int column = 0; column < table->columnCount(); ++column) width += table->columnWidth(column);
  table->setFixedHeight(height);
  table->setMinimumWidth(width);
  table->horizontalHeader()->setStretchLastSection(true);
}

struct AngaRows {
  Word caption;
  std::vector<AngaEntry> AlmanacDay::*entries;
};

constexpr std::array<AngaRows, 6> kAngaRows{{
    {Word::Tithi, &AlmanacDay::tithi},
    {Word::Karana, &AlmanacDay::karana},
    {Word::Nakshatra, &AlmanacDay::nakshatra},
    {Word::Yoga, &AlmanacDay::yoga},
    {Word::SunRashi, &AlmanacDay::sunRashi},
    {Word::MoonRashi, &AlmanacDay::moonRashi},
}};

QString AngaName(std::vector<AngaEntry> AlmanacDay::*entries, const AngaEntry& entry, Language language) {
  if (entries == &AlmanacDay::tithi) return TithiText(entry.index, language);
  if (entries == &AlmanacDay::karana) return FromUtf8(KaranaName(entry.index, language));
  if (entries == &AlmanacDay::nakshatra) {
    return FromUtf8(NakshatraName(entry.index, language)) +
           QStringLiteral(" (%1 %2)").arg(WordOf(Word::Pada, language)).arg(entry.pada);
  }
  if (entries == &AlmanacDay::yoga) return FromUtf8(YogaName(entry.index, language));
  return FromUtf8(RashiName(entry.index, language));
}

// One row per entry: the anga's caption on its first row, the name, its start and its end.
std::vector<QStringList> AngaTableRows(const AlmanacDay& day, Language language) {
  std::vector<QStringList> rows;
  for (const AngaRows& anga : kAngaRows) {
    bool first = true;
    for (const AngaEntry& entry : day.*anga.entries) {
      rows.push_back({first ? WordOf(anga.caption, language) : QString(), AngaName(anga.entries, entry, language),
                      TimeText(entry.start, day), TimeText(entry.end, day)});
      first = false;
    }
  }
  return rows;
}

// The periods of the day, then those of the moon, each bhadra with its mukha and puchha, the
// choghadiyas and, when asked, the horas.
std::vector<QStringList> PeriodTableRows(const AlmanacDay& day, Language language, bool withHora) {
  std::vector<QStringList> rows;
  if (!day.periods) return rows;
  const DayPeriods& periods = *day.periods;
  const auto row = [&](const QString& name, const Span& span) {
    rows.push_back({name, TimeText(span.start, day), TimeText(span.end, day)});
  };
  const auto add = [&](Period period, const Span& span) { row(FromUtf8(PeriodName(period, language)), span); };
  const auto muhurta = [&](Muhurta which, const Span& span) { row(FromUtf8(MuhurtaName(which, language)), span); };
  // "Amrit (Choghadiya)": a name of the day's eights or twelfths with the name of their kind.
  const auto of = [&](std::string_view name, Muhurta kind) {
    return FromUtf8(name) + QStringLiteral(" (") + FromUtf8(MuhurtaName(kind, language)) + QLatin1Char(')');
  };
  add(Period::RahuKalam, periods.rahuKalam);
  add(Period::Yamaganda, periods.yamaganda);
  add(Period::GulikaKalam, periods.gulikaKalam);
  add(Period::Abhijit, periods.abhijit);
  add(Period::Brahma, periods.brahma);
  for (const Span& span : periods.durmuhurta) add(Period::Durmuhurta, span);
  add(Period::Pratah, periods.pratah);
  add(Period::Sangava, periods.sangava);
  add(Period::Madhyahna, periods.madhyahna);
  add(Period::Aparahna, periods.aparahna);
  add(Period::Sayahna, periods.sayahna);
  add(Period::Pradosha, periods.pradosha);
  add(Period::Nishita, periods.nishita);
  muhurta(Muhurta::Vijay, periods.vijay);
  muhurta(Muhurta::Godhuli, periods.godhuli);
  muhurta(Muhurta::PratahSandhya, periods.pratahSandhya);
  muhurta(Muhurta::SayamSandhya, periods.sayamSandhya);
  for (const Span& span : periods.amritKalam) muhurta(Muhurta::AmritKalam, span);
  for (const Span& span : periods.varjyam) muhurta(Muhurta::Varjyam, span);
  for (const Bhadra& bhadra : periods.bhadra) {
    row(FromUtf8(MuhurtaName(Muhurta::Bhadra, language)) + QStringLiteral(" (") +
            FromUtf8(BhadraResidenceName(bhadra.residence, language)) + QLatin1Char(')'),
        bhadra.span);
    muhurta(Muhurta::BhadraMukha, bhadra.mukha);
    muhurta(Muhurta::BhadraPuchha, bhadra.puchha);
  }
  if (periods.panchaka) muhurta(Muhurta::Panchaka, *periods.panchaka);
  for (const Span& span : periods.gandMool) muhurta(Muhurta::GandMool, span);
  for (const ChoghadiyaSpan& c : periods.choghadiya) row(of(ChoghadiyaName(c.kind, language), Muhurta::Choghadiya), c.span);
  if (withHora) {
    for (const HoraSpan& h : periods.hora) row(of(PlanetName(h.lord, language), Muhurta::Hora), h.span);
  }
  return rows;
}

// The festivals one a line, then the user's own notes, each marked as a note.
QString FestivalsText(const AlmanacDay& day, Language language, MonthSystem months) {
  QStringList lines;
  for (const FestivalOfDay& festival : day.festivals) lines << QString::fromStdString(FestivalLineText(festival, day, language, months));
  for (const std::string& note : day.notes) lines << QString::fromStdString(NoteText(note, language));
  if (lines.isEmpty()) return WordOf(Word::None, language);
  return lines.join(QLatin1Char('\n'));
}

bool SameSelection(const AlmanacSelection& a, const AlmanacSelection& b) {
  return a.date.year == b.date.year && a.date.month == b.date.month && a.date.day == b.date.day &&
         a.place.name == b.place.name && a.place.point.latitude == b.place.point.latitude &&
         a.place.point.longitude == b.place.point.longitude && a.place.point.height == b.place.point.height &&
         a.place.zoneHours == b.place.zoneHours && a.daylightSaving == b.daylightSaving && a.zone == b.zone &&
         a.tradition == b.tradition;
}

struct OpenWindow {
  AlmanacSelection selection;
  QPointer<DayAlmanacWindow> window;
};

std::vector<OpenWindow>& OpenWindows() {
  static std::vector<OpenWindow> windows;
  return windows;
}

}  // namespace

DayAlmanacWindow::DayAlmanacWindow(AlmanacDay day, QWidget* parent) : QWidget(parent, Qt::Window), day_(std::move(day)) {
  setObjectName(QStringLiteral("frmDayAlmanac"));
  QFont windowFont = font();
  if (const QString family = UnicodeDevanagariFamily(); !family.isEmpty()) windowFont.setFamily(family);
  windowFont.setPointSizeF(kTextPoints);
  setFont(windowFont);

  const QSettings settings;
  language_ = WindowLanguage();
  digits_ = WindowDigits();
  months_ = settings.value(kMonthsKey).toString() == QLatin1String("purnimanta") ? MonthSystem::Purnimanta
                                                                                  : MonthSystem::Amanta;

  auto* layout = new QVBoxLayout(this);
  layout->setSizeConstraint(QLayout::SetMinimumSize);
  createHeader();
  createSwitches();
  createSunAndMoon();
  createTables();
  retranslate();
  showTexts();
}

void DayAlmanacWindow::retranslate() {
  setWindowTitle(QCoreApplication::translate("DayAlmanacWindow", "Almanac of %1 \u2014 %2")
                     .arg(shown(LongDateText(day_.date, language_)), QString::fromStdString(day_.place.name)));
  digitsBox_->setTitle(QCoreApplication::translate("DayAlmanacWindow", "Digits"));
  languageBox_->setTitle(QCoreApplication::translate("DayAlmanacWindow", "Language"));
  monthsBox_->setTitle(QCoreApplication::translate("DayAlmanacWindow", "Months"));
  amanta_->setText(WordOf(Word::Amanta, language_));
  purnimanta_->setText(WordOf(Word::Purnimanta, language_));
  copy_->setText(QCoreApplication::translate("DayAlmanacWindow", "Copy as text"));
  close_->setText(QCoreApplication::translate("DayAlmanacWindow", "Close"));
  angas_->setHorizontalHeaderLabels({QString(), QCoreApplication::translate("DayAlmanacWindow", "Name"), QCoreApplication::translate("DayAlmanacWindow", "From"), QCoreApplication::translate("DayAlmanacWindow", "Until")});
  periods_->setHorizontalHeaderLabels({QCoreApplication::translate("DayAlmanacWindow", "Period"), QCoreApplication::translate("DayAlmanacWindow", "From"), QCoreApplication::translate("DayAlmanacWindow", "Until")});
}

void DayAlmanacWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::LanguageChange) return;
  language_ = WindowLanguage();
  digits_ = WindowDigits();
  QRadioButton* option = language_ == Language::Marathi ? marathi_ : language_ == Language::Hindi ? hindi_ : english_;
  const QSignalBlocker quiet(option);
  option->setChecked(true);
  showDigitsChoice();
  retranslate();
  showTexts();
}

void DayAlmanacWindow::showDigitsChoice() {
  QRadioButton* option = digits_ == Digits::Native ? nativeDigits_ : latinDigits_;
  {
    const QSignalBlocker quiet(option);
    option->setChecked(true);
  }
  digitsBox_->setEnabled(WritesDevanagari(language_));  // English has Latin digits only
}

QString DayAlmanacWindow::shown(const QString& text) const {
  return QString::fromStdString(LocalDigits(text.toStdString(), language_, digits_));
}

QLabel* DayAlmanacWindow::caption(const char* name, Word word) {
  auto* label = new QLabel(this);
  label->setObjectName(QString::fromLatin1(name));
  captions_.emplace_back(label, word);
  return label;
}

void DayAlmanacWindow::createHeader() {
  date_ = NamedLabel("lblDate", this);
  QFont dateFont = font();
  dateFont.setPointSizeF(kDatePoints);
  dateFont.setBold(true);
  date_->setFont(dateFont);
  place_ = NamedLabel("lblPlace", this);
  monthLine_ = NamedLabel("lblMonthLine", this);
  QFont monthFont = font();
  monthFont.setBold(true);
  monthLine_->setFont(monthFont);
  layout()->addWidget(date_);
  layout()->addWidget(place_);
}

void DayAlmanacWindow::createSwitches() {
  // Each language named in itself, as a reader of only that one finds it.
  languageBox_ = new QGroupBox(this);
  languageBox_->setObjectName(QStringLiteral("grpLanguage"));
  marathi_ = Option("optMarathi", LanguageSelfName(Language::Marathi), languageBox_);
  hindi_ = Option("optHindi", LanguageSelfName(Language::Hindi), languageBox_);
  english_ = Option("optEnglish", LanguageSelfName(Language::English), languageBox_);
  auto* languageLayout = new QHBoxLayout(languageBox_);
  for (QRadioButton* option : {marathi_, hindi_, english_}) languageLayout->addWidget(option);

  monthsBox_ = new QGroupBox(this);
  monthsBox_->setObjectName(QStringLiteral("grpMonths"));
  amanta_ = Option("optAmanta", QString(), monthsBox_);
  purnimanta_ = Option("optPurnimanta", QString(), monthsBox_);
  auto* monthsLayout = new QHBoxLayout(monthsBox_);
  monthsLayout->addWidget(amanta_);
  monthsLayout->addWidget(purnimanta_);

  // The digits, each choice written in its own: ०-९ or 0-9.
  digitsBox_ = new QGroupBox(this);
  digitsBox_->setObjectName(QStringLiteral("grpDigits"));
  nativeDigits_ = Option("optNativeDigits", QStringLiteral("\u0966-\u096F"), digitsBox_);
  latinDigits_ = Option("optLatinDigits", QStringLiteral("0-9"), digitsBox_);
  auto* digitsLayout = new QHBoxLayout(digitsBox_);
  digitsLayout->addWidget(nativeDigits_);
  digitsLayout->addWidget(latinDigits_);
  showDigitsChoice();
  connect(nativeDigits_, &QRadioButton::toggled, this, [this](bool on) { if (on) setDigits(Digits::Native); });
  connect(latinDigits_, &QRadioButton::toggled, this, [this](bool on) { if (on) setDigits(Digits::Latin); });

  (language_ == Language::Marathi ? marathi_ : language_ == Language::Hindi ? hindi_ : english_)->setChecked(true);
  (months_ == MonthSystem::Amanta ? amanta_ : purnimanta_)->setChecked(true);
  connect(marathi_, &QRadioButton::toggled, this, [this](bool on) { if (on) setLanguage(Language::Marathi); });
  connect(hindi_, &QRadioButton::toggled, this, [this](bool on) { if (on) setLanguage(Language::Hindi); });
  connect(english_, &QRadioButton::toggled, this, [this](bool on) { if (on) setLanguage(Language::English); });
  connect(amanta_, &QRadioButton::toggled, this, [this](bool on) { if (on) setMonths(MonthSystem::Amanta); });
  connect(purnimanta_, &QRadioButton::toggled, this, [this](bool on) { if (on) setMonths(MonthSystem::Purnimanta); });

  // The 24 horas make the periods table long: they are listed only when asked for.
  hora_ = new QCheckBox(this);
  hora_->setObjectName(QStringLiteral("chkHora"));
  connect(hora_, &QCheckBox::toggled, this, [this] { showTexts(); });

  // Whose festivals: the place's region first, then each region by name.
  regionChoice_ = new QComboBox(this);
  regionChoice_->setObjectName(QStringLiteral("cmbRegion"));
  regionChoice_->addItem(QString(), QString());
  for (int i = 0; i < kRegionCount; ++i) {
    const auto region = static_cast<Region>(i);
    regionChoice_->addItem(QString(), QString::fromUtf8(RegionKey(region).data(), static_cast<int>(RegionKey(region).size())));
  }
  regionChoice_->setCurrentIndex(std::max(0, regionChoice_->findData(QSettings().value(kRegionKey).toString())));
  connect(regionChoice_, &QComboBox::currentIndexChanged, this, [this] { chooseRegion(); });

  copy_ = new QPushButton(this);
  copy_->setObjectName(QStringLiteral("cmdCopy"));
  connect(copy_, &QPushButton::clicked, this, &DayAlmanacWindow::copyAsText);
  close_ = new QPushButton(this);
  close_->setObjectName(QStringLiteral("cmdClose"));
  connect(close_, &QPushButton::clicked, this, &QWidget::close);

  auto* row = new QHBoxLayout;
  row->addWidget(languageBox_);
  row->addWidget(digitsBox_);
  row->addWidget(monthsBox_);
  row->addWidget(hora_, 0, Qt::AlignBottom);
  row->addWidget(regionChoice_, 0, Qt::AlignBottom);
  row->addStretch(1);
  row->addWidget(copy_, 0, Qt::AlignBottom);
  row->addWidget(close_, 0, Qt::AlignBottom);
  static_cast<QVBoxLayout*>(layout())->addLayout(row);
  layout()->addWidget(monthLine_);
}

void DayAlmanacWindow::createSunAndMoon() {
  auto* grid = new QGridLayout;
  sunrise_ = NamedLabel("lblSunrise", this);
  sunset_ = NamedLabel("lblSunset", this);
  moonrise_ = NamedLabel("lblMoonrise", this);
  moonset_ = NamedLabel("lblMoonset", this);
  const std::array<std::pair<QLabel*, QLabel*>, 4> pairs{{
      {caption("lblSunriseCaption", Word::Sunrise), sunrise_},
      {caption("lblSunsetCaption", Word::Sunset), sunset_},
      {caption("lblMoonriseCaption", Word::Moonrise), moonrise_},
      {caption("lblMoonsetCaption", Word::Moonset), moonset_},
  }};
  for (int index = 0; index < static_cast<int>(pairs.size()); ++index) {
    grid->addWidget(pairs[index].first, 0, 2 * index);
    grid->addWidget(pairs[index].second, 0, 2 * index + 1);
  }
  grid->setColumnStretch(7, 1);
  static_cast<QVBoxLayout*>(layout())->addLayout(grid);

  bar_ = new DayBar(this);
  polarNote_ = NamedLabel("lblPolarNote", this);
  polarNote_->setWordWrap(true);
  layout()->addWidget(bar_);
  layout()->addWidget(polarNote_);
  bar_->setVisible(!day_.polar);
  polarNote_->setVisible(day_.polar);
}

void DayAlmanacWindow::createTables() {
  angas_ = Table("tblAngas", 4, this);
  periods_ = Table("tblPeriods", 3, this);
  periods_->setVisible(day_.periods.has_value());  // a polar day has none
  // The angas with the notes of the day under them (a day has fewer angas' rows than periods,
  // and the festivals' reasons want the wider column), the periods beside.
  auto* left = new QVBoxLayout;
  left->addWidget(angas_);
  left->addLayout(createNotes());
  left->addStretch(1);
  auto* row = new QHBoxLayout;
  row->addLayout(left, 3);
  row->addWidget(periods_, 2, Qt::AlignTop);
  auto* vertical = static_cast<QVBoxLayout*>(layout());
  vertical->addLayout(row);
  vertical->addStretch(1);
}

QGridLayout* DayAlmanacWindow::createNotes() {
  sankranti_ = NamedLabel("lblSankranti", this);
  festivals_ = NamedLabel("lblFestivals", this);
  festivals_->setWordWrap(true);
  eclipse_ = NamedLabel("lblEclipse", this);
  eclipse_->setWordWrap(true);
  auto* grid = new QGridLayout;
  grid->addWidget(caption("lblSankrantiCaption", Word::Sankranti), 0, 0, Qt::AlignTop);
  grid->addWidget(sankranti_, 0, 1);
  grid->addWidget(caption("lblFestivalsCaption", Word::Festivals), 1, 0, Qt::AlignTop);
  grid->addWidget(festivals_, 1, 1);
  grid->addWidget(caption("lblEclipseCaption", Word::Eclipse), 2, 0, Qt::AlignTop);
  grid->addWidget(eclipse_, 2, 1);
  engine_ = NamedLabel("lblEngine", this);
  grid->addWidget(caption("lblEngineCaption", Word::Engine), 3, 0, Qt::AlignTop);
  grid->addWidget(engine_, 3, 1);
  region_ = NamedLabel("lblRegion", this);
  region_->setWordWrap(true);
  grid->addWidget(caption("lblRegionCaption", Word::Region), 4, 0, Qt::AlignTop);
  grid->addWidget(region_, 4, 1);
  grid->setColumnStretch(1, 1);
  return grid;
}

void DayAlmanacWindow::showTexts() {
  // Every text of the day with the digits chosen, but the place's stored name (PlaceLineText keeps it).
  date_->setText(shown(FromUtf8(VaraName(day_.vara, language_)) + QStringLiteral(", ") + LongDateText(day_.date, language_)));
  place_->setText(QString::fromStdString(PlaceLineText(day_, language_, digits_)));
  const bool amanta = months_ == MonthSystem::Amanta;
  monthLine_->setText(shown(QString::fromStdString(QualifiedMonthName(amanta ? day_.amanta : day_.purnimanta, language_)) +
                      QStringLiteral(" %1 (%2)  \u00B7  %3 %4  \u00B7  %5 %6  \u00B7  %7")
                          .arg(FromUtf8(PakshaName(day_.paksha, language_)),
                               WordOf(amanta ? Word::Amanta : Word::Purnimanta, language_), WordOf(Word::Shaka, language_))
                          .arg(day_.shaka)
                          .arg(FromUtf8(SamvatsaraName(day_.samvatsara, language_)), WordOf(Word::Samvatsara, language_),
                               QString::fromStdString(VikramYearText(day_, language_)))));
  for (const auto& [label, word] : captions_) label->setText(WordOf(word, language_) + QLatin1Char(':'));
  {
    const QSignalBlocker quiet(regionChoice_);
    const RegionChoice own = RegionOfPlace(day_.place.name);
    const bool english = language_ == Language::English;
    auto name = [&](Region region) {
      return FromUtf8(english ? RegionEnglish(region) : language_ == Language::Hindi ? RegionHindi(region) : RegionMarathi(region));
    };
    regionChoice_->setItemText(0, QCoreApplication::translate("DayAlmanacWindow", "%1 (the place's)").arg(name(own.region)));
    for (int i = 0; i < kRegionCount; ++i) regionChoice_->setItemText(i + 1, name(static_cast<Region>(i)));
  }
  sunrise_->setText(shown(OptionalTimeText(day_.sunrise, day_, language_)));
  sunset_->setText(shown(OptionalTimeText(day_.sunset, day_, language_)));
  moonrise_->setText(shown(OptionalTimeText(day_.moonrise, day_, language_)));
  moonset_->setText(shown(OptionalTimeText(day_.moonset, day_, language_)));
  polarNote_->setText(day_.polar ? shown(PolarNote(day_, language_)) : QString());
  bar_->setDay(day_, language_, digits_);
  const auto shownRows = [this](std::vector<QStringList> rows) {
    for (QStringList& row : rows) {
      for (QString& cell : row) cell = shown(cell);
    }
    return rows;
  };
  FillTable(angas_, shownRows(AngaTableRows(day_, language_)));
  FillTable(periods_, shownRows(PeriodTableRows(day_, language_, hora_->isChecked())), kMostShownPeriodRows);
  hora_->setText(FromUtf8(MuhurtaName(Muhurta::Hora, language_)));
  sankranti_->setText(day_.sankranti ? FromUtf8(RashiName(day_.sankranti->rashi, language_)) + QLatin1Char(' ') +
                                           shown(TimeText(day_.sankranti->instant, day_))
                                     : WordOf(Word::None, language_));
  festivals_->setText(shown(FestivalsText(day_, language_, months_)));
  eclipse_->setText(shown(EclipseText(day_.eclipse, day_, language_)));
  engine_->setText(shown(FromUtf8(EngineText(day_.ephemeris, language_))));
  // The region whose festivals these are, and the day of its solar calendar where it keeps one.
  QString region = QString::fromStdString(RegionLineText(day_, language_));
  if (day_.region.solar) {
    region += QLatin1Char('\n') + WordOf(Word::SolarMonth, language_) + QStringLiteral(": ") +
              QString::fromStdString(SolarLineText(day_, language_));
  }
  region_->setText(shown(region));
}

void DayAlmanacWindow::chooseRegion() {
  // The choice is the windows' setting: the month sheet and the next windows keep it.
  const QString key = regionChoice_->currentData().toString();
  if (key.isEmpty()) {
    QSettings().remove(kRegionKey);
  } else {
    QSettings().setValue(kRegionKey, key);
  }
  // The day's own zone: a named one by its name, else the fixed offset with or without its hour.
  const bool named = !day_.zone.empty() && day_.zone.front() != '+' && day_.zone.front() != '-';
  DayAsk ask{day_.place,
             {named ? std::optional<std::string>(day_.zone) : std::nullopt,
              !named && day_.reference.offsetMinutes != std::lround(day_.place.zoneHours * 60)}};
  ask.region = ChosenRegion();
  const Reckoned<AlmanacDay> reckoned = ReckonDay(day_.date, ask);
  if (!reckoned.value) return;  // the day was reckoned before: its neighbours are too
  std::vector<std::string> notes = std::move(day_.notes);  // the day's notes, whatever the region
  day_ = *reckoned.value;
  day_.notes = std::move(notes);
  showTexts();
}

void DayAlmanacWindow::setLanguage(Language language) {
  language_ = language;
  QRadioButton* option = language == Language::Marathi ? marathi_ : language == Language::Hindi ? hindi_ : english_;
  {
    const QSignalBlocker quiet(option);
    option->setChecked(true);
  }
  showDigitsChoice();
  retranslate();
  showTexts();
  if (WindowLanguage() != language) SetWindowLanguage(language);  // every window follows
}

void DayAlmanacWindow::setDigits(Digits digits) {
  digits_ = digits;
  showDigitsChoice();
  retranslate();
  showTexts();
  if (WindowDigits() != digits) SetWindowDigits(digits);  // every window follows
}

void DayAlmanacWindow::setMonths(MonthSystem months) {
  months_ = months;
  QSettings().setValue(kMonthsKey, months == MonthSystem::Purnimanta ? QStringLiteral("purnimanta")
                                                                      : QStringLiteral("amanta"));
  QRadioButton* option = months == MonthSystem::Amanta ? amanta_ : purnimanta_;
  const QSignalBlocker quiet(option);
  option->setChecked(true);
  showTexts();
}

void DayAlmanacWindow::copyAsText() const {
  QApplication::clipboard()->setText(QString::fromStdString(ReadableDay(day_, language_, months_, hora_->isChecked(), digits_)));
}

DayAsk AskOfSelection(const AlmanacSelection& selection) {
  // A place in its own zone keeps that zone's clocks, daylight saving and all; the tick box is the
  // fixed offset's.
  std::optional<std::string> zone;
  if (!selection.zone.empty()) zone = selection.zone;
  return {selection.place, {zone, selection.daylightSaving}, selection.tradition, ChosenRegion(), kAllFestivalCategories,
          selection.notes};
}

DayAlmanacWindow* ShowDayAlmanac(const AlmanacSelection& selection, QWidget* beside) {
  std::vector<OpenWindow>& open = OpenWindows();
  std::erase_if(open, [](const OpenWindow& entry) { return entry.window.isNull(); });
  DayAlmanacWindow* window = nullptr;
  for (const OpenWindow& entry : open) {
    if (SameSelection(entry.selection, selection)) window = entry.window;
  }
  if (window == nullptr) {
    // The window's own calendar starts in October 1582, before the almanac's years.
    const Reckoned<AlmanacDay> day = ReckonDay(selection.date, AskOfSelection(selection));
    if (day.refusal) {
      ShowMessage(beside, RefusalMessage(*day.refusal));
      return nullptr;
    }
    // Owned by the window it stands beside, so it goes when that window goes.
    window = new DayAlmanacWindow(*day.value, beside ? beside->window() : nullptr);
    window->setAttribute(Qt::WA_DeleteOnClose);
    open.push_back({selection, window});
  }
  window->show();
  window->raise();
  window->activateWindow();
  return window;
}

}  // namespace vedoria::ui

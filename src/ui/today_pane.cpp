// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/today_pane.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <string>
#include <utility>
#include <vector>

#include "almanac/format.h"
#include "day/day.h"
#include "ui/translation.h"

namespace vedoria::ui {
namespace {

constexpr double kTextPoints = 9.5;
constexpr double kHeadingPoints = 12;
// How far ahead the coming festivals are looked for: far enough for seven in any region.
constexpr int kComingHorizonDays = 120;

QString FromUtf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QString WordOf(Word word, Language language) {
  const std::string_view text = WordText(word, language);
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QLabel* TextLabel(const char* name, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setWordWrap(true);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

// "Caption:" on its own line, then the lines; "Caption: none" when there are none.
QString ListText(Word caption, const std::vector<std::string>& lines, Language language) {
  if (lines.empty()) return WordOf(caption, language) + QStringLiteral(": ") + WordOf(Word::None, language);
  QStringList shown;
  for (const std::string& line : lines) shown << FromUtf8(line);
  return WordOf(caption, language) + QStringLiteral(":\n") + shown.join(QLatin1Char('\n'));
}

}  // namespace

TodayPane::TodayPane(std::function<QDateTime()> now, QWidget* parent) : QFrame(parent), now_(std::move(now)) {
  setObjectName(QStringLiteral("paneToday"));
  setFrameShape(QFrame::StyledPanel);
  QFont text = font();
  // Devanagari in a Unicode face; Qt falls back to another installed one where these are missing.
  text.setFamilies({QStringLiteral("Noto Sans Devanagari"), QStringLiteral("Lohit Devanagari")});
  text.setPointSizeF(kTextPoints);
  setFont(text);

  auto* inside = new QWidget;
  auto* column = new QVBoxLayout(inside);
  heading_ = TextLabel("lblTodayDate", inside);
  QFont heading = text;
  heading.setPointSizeF(kHeadingPoints);
  heading.setBold(true);
  heading_->setFont(heading);
  lunarDate_ = TextLabel("lblTodayLunarDate", inside);
  sunAndMoon_ = TextLabel("lblTodaySunAndMoon", inside);
  angas_ = TextLabel("lblTodayAngas", inside);
  periods_ = TextLabel("lblTodayPeriods", inside);
  festivals_ = TextLabel("lblTodayFestivals", inside);
  coming_ = TextLabel("lblTodayComing", inside);
  notes_ = TextLabel("lblTodayNotes", inside);  // the user's own notes of the day, shown where there are some
  for (QLabel* label : {heading_, lunarDate_, sunAndMoon_, angas_, periods_, festivals_, notes_, coming_}) column->addWidget(label);
  column->addStretch();

  auto* scroll = new QScrollArea(this);
  scroll->setObjectName(QStringLiteral("scrToday"));
  scroll->setWidget(inside);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

  dayAlmanac_ = new QPushButton(this);
  dayAlmanac_->setObjectName(QStringLiteral("cmdTodayDayAlmanac"));
  monthSheet_ = new QPushButton(this);
  monthSheet_->setObjectName(QStringLiteral("cmdTodayMonthSheet"));
  today_ = new QPushButton(this);
  today_->setObjectName(QStringLiteral("cmdTodayToday"));
  connect(today_, &QPushButton::clicked, this, &TodayPane::showToday);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(today_);
  buttons->addWidget(dayAlmanac_);
  buttons->addWidget(monthSheet_);
  buttons->addStretch();

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->addWidget(scroll, 1);
  layout->addLayout(buttons);

  const auto selection = [this] {
    AlmanacSelection chosen = *place_;
    chosen.date = date_;
    return chosen;
  };
  connect(dayAlmanac_, &QPushButton::clicked, this, [this, selection] {
    if (place_) emit dayAlmanacRequested(selection());
  });
  connect(monthSheet_, &QPushButton::clicked, this, [this, selection] {
    if (place_) emit monthSheetRequested(selection());
  });

  midnight_.setSingleShot(true);
  connect(&midnight_, &QTimer::timeout, this, &TodayPane::onMidnight);
  retranslate();
  language_ = WindowLanguage();
  date_ = Today();
  armMidnightTimer();
  showTexts();
}

CivilDate TodayPane::Today() const {
  const QDate today = now_().date();
  return {today.year(), today.month(), today.day()};
}

void TodayPane::setHome(std::optional<AlmanacSelection> home) {
  home_ = std::move(home);
  if (followsToday_) place_ = home_;
  showTexts();
}

void TodayPane::showToday() {
  followsToday_ = true;
  place_ = home_;
  date_ = Today();
  showTexts();
}

void TodayPane::showDay(const AlmanacSelection& day) {
  followsToday_ = false;
  place_ = day;
  date_ = day.date;
  showTexts();
}

void TodayPane::retranslate() {
  dayAlmanac_->setText(QCoreApplication::translate("TodayPane", "Day almanac"));
  monthSheet_->setText(QCoreApplication::translate("TodayPane", "Month sheet"));
  today_->setText(QCoreApplication::translate("TodayPane", "Today"));
}

void TodayPane::changeEvent(QEvent* event) {
  QFrame::changeEvent(event);
  if (event->type() != QEvent::LanguageChange || dayAlmanac_ == nullptr) return;
  retranslate();
  setLanguage(WindowLanguage());
}

void TodayPane::setLanguage(Language language) {
  language_ = language;
  showTexts();
}

void TodayPane::onMidnight() {
  if (followsToday_ && DayNumber(Today()) != DayNumber(date_)) {
    date_ = Today();
    showTexts();
  }
  armMidnightTimer();
}

void TodayPane::armMidnightTimer() {
  const QDateTime now = now_();
  const QDateTime midnight(now.date().addDays(1), QTime(0, 0));
  // A second past midnight, so that the clock read then is on the new day.
  midnight_.start(static_cast<int>(std::min<qint64>(now.msecsTo(midnight) + 1000, 24LL * 3600 * 1000)));
}

void TodayPane::showTexts() {
  for (QLabel* label : {lunarDate_, sunAndMoon_, angas_, periods_, festivals_, notes_, coming_}) label->clear();
  notes_->hide();
  dayAlmanac_->setEnabled(false);
  monthSheet_->setEnabled(false);
  if (!place_) {
    heading_->setText(QCoreApplication::translate("TodayPane", "Today's almanac"));
    lunarDate_->setText(QCoreApplication::translate("TodayPane", "No default location: choose a place in the list and press \"%1\".")
                            .arg(QCoreApplication::translate("MainWindow", "Set Location as Default")));
    return;
  }
  AlmanacSelection selection = *place_;
  selection.date = date_;
  const DayAsk ask = AskOfSelection(selection);
  const Reckoned<AlmanacDay> day = ReckonDay(date_, ask);
  if (!day.value) {
    heading_->setText(FromUtf8(IsoDateText(date_)));
    lunarDate_->setText(RefusalMessage(*day.refusal));
    return;
  }
  dayAlmanac_->setEnabled(true);
  monthSheet_->setEnabled(true);
  // The lunar month as the place's region names it: purnimanta in the North, else amanta.
  const DayGlance glance = GlanceOfDay(*day.value, language_, FestivalMonths(RegionOf(ask).region), WindowDigits());
  const QString title = FromUtf8(glance.date) + (DayNumber(date_) == DayNumber(Today())
                                                     ? QStringLiteral(" (") + WordOf(Word::Today, language_) + QLatin1Char(')')
                                                     : QString());
  // The zone the times are in: the place's own ("America/New_York") or its fixed offset.
  heading_->setText(title + QLatin1Char('\n') + FromUtf8(day.value->place.name) + QStringLiteral(" · ") +
                    FromUtf8(ZoneNameText(day.value->zone, day.value->reference.offsetMinutes, language_, WindowDigits())));
  lunarDate_->setText(FromUtf8(glance.lunarDate));
  sunAndMoon_->setText(FromUtf8(glance.sunAndMoon));
  QStringList angas;
  for (const std::string& line : glance.angas) angas << FromUtf8(line);
  angas_->setText(angas.join(QLatin1Char('\n')));
  periods_->setText(FromUtf8(glance.periods));
  festivals_->setText(ListText(Word::Festivals, glance.festivals, language_));
  QStringList notes;
  for (const std::string& note : glance.notes) notes << FromUtf8(note);
  notes_->setText(notes.join(QLatin1Char('\n')));
  notes_->setVisible(!notes.isEmpty());

  const Reckoned<std::vector<DatedFestival>> coming = ReckonFestivalsAfter(date_, kComingFestivals, kComingHorizonDays, ask);
  if (!coming.value) {
    coming_->setText(RefusalMessage(*coming.refusal));
    return;
  }
  std::vector<std::string> lines;
  for (const DatedFestival& next : *coming.value) {
    const int days = static_cast<int>(DayNumber(next.date) - DayNumber(date_));
    lines.push_back(ComingFestivalText(next.date, next.festival, days, language_, WindowDigits()));
  }
  coming_->setText(ListText(Word::ComingFestivals, lines, language_));
}

}  // namespace vedoria::ui

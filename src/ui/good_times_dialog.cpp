// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/good_times_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <stdexcept>
#include <string_view>

#include "almanac/format.h"
#include "almanac/names.h"
#include "ui/translation.h"

namespace vedoria::ui {
namespace {

QString FromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QDate QDateOf(const CivilDate& date) { return {date.year, date.month, date.day}; }
CivilDate CivilDateOf(const QDate& date) { return {date.year(), date.month(), date.day()}; }

// A list to choose any number of entries from, each carrying its number; NameChoices names them.
QListWidget* ChoiceList(const char* name, int first, int last, QWidget* parent) {
  auto* list = new QListWidget(parent);
  list->setObjectName(QString::fromLatin1(name));
  list->setSelectionMode(QAbstractItemView::MultiSelection);
  for (int number = first; number <= last; ++number) {
    auto* item = new QListWidgetItem(list);
    item->setData(Qt::UserRole, number);
  }
  list->setMinimumHeight(120);
  return list;
}

// A tithi with its half of the month: "Śukla Pañcamī", "Kṛṣṇa Pañcamī"; Pūrṇimā and Amāvāsyā alone.
QString TithiChoiceName(int tithi, Language language) {
  const QString name = FromUtf8(TithiName(tithi, language));
  if (tithi == 15 || tithi == 30) return name;
  return FromUtf8(PakshaName(tithi > 15 ? 1 : 0, language)) + QLatin1Char(' ') + name;
}

// The names of a list's entries, by their numbers.
template <typename NameOf>
void NameChoices(QListWidget* list, NameOf name) {
  for (int row = 0; row < list->count(); ++row) {
    QListWidgetItem* item = list->item(row);
    item->setText(name(item->data(Qt::UserRole).toInt()));
  }
}

std::vector<int> Chosen(const QListWidget* list) {
  std::vector<int> numbers;
  for (int row = 0; row < list->count(); ++row) {
    if (list->item(row)->isSelected()) numbers.push_back(list->item(row)->data(Qt::UserRole).toInt());
  }
  return numbers;
}

QGroupBox* Titled(QWidget* content, QWidget* parent) {
  auto* box = new QGroupBox(parent);
  auto* layout = new QVBoxLayout(box);
  layout->addWidget(content);
  return box;
}

}  // namespace

GoodTimesDialog::GoodTimesDialog(const AlmanacSelection& selection, QWidget* parent)
    : QDialog(parent), selection_(selection) {
  setObjectName(QStringLiteral("dlgGoodTimes"));
  setModal(false);
  language_ = WindowLanguage();
  new QVBoxLayout(this);  // owned by the dialog; createConditions and createResults fill it
  createConditions();
  createResults();
  retranslate();
}

void GoodTimesDialog::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() != QEvent::LanguageChange || list_ == nullptr) return;
  language_ = WindowLanguage();
  retranslate();
}

void GoodTimesDialog::retranslate() {
  setWindowTitle(QCoreApplication::translate("GoodTimesDialog", "Find good times \u2014 %1")
                     .arg(QString::fromStdString(selection_.place.name)));
  fromCaption_->setText(QCoreApplication::translate("GoodTimesDialog", "From", "the first day searched"));
  toCaption_->setText(QCoreApplication::translate("GoodTimesDialog", "to", "the last day searched"));
  tithiBox_->setTitle(QCoreApplication::translate("GoodTimesDialog", "Tithi (any when none is chosen)"));
  nakshatraBox_->setTitle(QCoreApplication::translate("GoodTimesDialog", "Nakshatra"));
  varaBox_->setTitle(QCoreApplication::translate("GoodTimesDialog", "Weekday"));
  yogaBox_->setTitle(QCoreApplication::translate("GoodTimesDialog", "Yogas to avoid"));
  goodChoghadiya_->setText(QCoreApplication::translate("GoodTimesDialog", "Good choghadiya only (%1, %2, %3)")
                               .arg(FromUtf8(ChoghadiyaName(Choghadiya::Amrit, language_)),
                                    FromUtf8(ChoghadiyaName(Choghadiya::Shubh, language_)),
                                    FromUtf8(ChoghadiyaName(Choghadiya::Labh, language_))));
  noBhadra_->setText(QCoreApplication::translate("GoodTimesDialog", "Not in %1")
                         .arg(FromUtf8(MuhurtaName(Muhurta::Bhadra, language_))));
  noRahu_->setText(QCoreApplication::translate("GoodTimesDialog", "Not in %1")
                       .arg(FromUtf8(PeriodName(Period::RahuKalam, language_))));
  noPanchaka_->setText(QCoreApplication::translate("GoodTimesDialog", "Not in %1")
                           .arg(FromUtf8(MuhurtaName(Muhurta::Panchaka, language_))));
  birthCaption_->setText(QCoreApplication::translate("GoodTimesDialog", "Good tarabala for one born in"));
  find_->setText(QCoreApplication::translate("GoodTimesDialog", "Find"));
  open_->setText(QCoreApplication::translate("GoodTimesDialog", "Open day"));
  close_->setText(QCoreApplication::translate("GoodTimesDialog", "Close"));
  NameChoices(tithis_, [this](int tithi) { return TithiChoiceName(tithi, language_); });
  NameChoices(nakshatras_, [this](int nakshatra) { return FromUtf8(NakshatraName(nakshatra, language_)); });
  NameChoices(varas_, [this](int vara) { return FromUtf8(VaraName(vara, language_)); });
  NameChoices(yogasToAvoid_, [this](int yoga) { return FromUtf8(YogaName(yoga, language_)); });
  birthNakshatra_->setItemText(0, QCoreApplication::translate("GoodTimesDialog", "(none)"));
  for (int nakshatra = 1; nakshatra <= 27; ++nakshatra) {
    birthNakshatra_->setItemText(nakshatra, FromUtf8(NakshatraName(nakshatra, language_)));
  }
  list_->setHorizontalHeaderLabels({QCoreApplication::translate("GoodTimesDialog", "Date"),
                                    QCoreApplication::translate("GoodTimesDialog", "Weekday"),
                                    QCoreApplication::translate("GoodTimesDialog", "From"),
                                    QCoreApplication::translate("GoodTimesDialog", "Until"),
                                    QCoreApplication::translate("GoodTimesDialog", "Tithi"),
                                    QCoreApplication::translate("GoodTimesDialog", "Nakshatra"),
                                    QCoreApplication::translate("GoodTimesDialog", "Choghadiya")});
  showWindows();
}

void GoodTimesDialog::createConditions() {
  from_ = new QDateEdit(QDateOf(selection_.date), this);
  from_->setObjectName(QStringLiteral("dtFrom"));
  to_ = new QDateEdit(QDateOf(selection_.date).addDays(30), this);
  to_->setObjectName(QStringLiteral("dtTo"));
  for (QDateEdit* edit : {from_, to_}) {
    edit->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    edit->setCalendarPopup(true);
  }
  // A tithi's list shows both halves of the month: "Śukla Pañcamī", "Kṛṣṇa Pañcamī".
  tithis_ = ChoiceList("lstTithi", 1, 30, this);
  nakshatras_ = ChoiceList("lstNakshatra", 1, 27, this);
  varas_ = ChoiceList("lstVara", 0, 6, this);
  yogasToAvoid_ = ChoiceList("lstYogaNot", 1, 27, this);
  goodChoghadiya_ = new QCheckBox(this);
  goodChoghadiya_->setObjectName(QStringLiteral("chkGoodChoghadiya"));
  noBhadra_ = new QCheckBox(this);
  noBhadra_->setObjectName(QStringLiteral("chkNoBhadra"));
  noRahu_ = new QCheckBox(this);
  noRahu_->setObjectName(QStringLiteral("chkNoRahu"));
  noPanchaka_ = new QCheckBox(this);
  noPanchaka_->setObjectName(QStringLiteral("chkNoPanchaka"));
  birthNakshatra_ = new QComboBox(this);
  birthNakshatra_->setObjectName(QStringLiteral("cboBirthNakshatra"));
  for (int nakshatra = 0; nakshatra <= 27; ++nakshatra) birthNakshatra_->addItem(QString(), nakshatra);  // 0: none

  fromCaption_ = new QLabel(this);
  toCaption_ = new QLabel(this);
  birthCaption_ = new QLabel(this);
  auto* dates = new QHBoxLayout;
  dates->addWidget(fromCaption_);
  dates->addWidget(from_);
  dates->addWidget(toCaption_);
  dates->addWidget(to_);
  dates->addStretch(1);
  auto* lists = new QHBoxLayout;
  tithiBox_ = Titled(tithis_, this);
  nakshatraBox_ = Titled(nakshatras_, this);
  varaBox_ = Titled(varas_, this);
  yogaBox_ = Titled(yogasToAvoid_, this);
  for (QGroupBox* box : {tithiBox_, nakshatraBox_, varaBox_, yogaBox_}) lists->addWidget(box);
  auto* checks = new QGridLayout;
  checks->addWidget(goodChoghadiya_, 0, 0);
  checks->addWidget(noBhadra_, 0, 1);
  checks->addWidget(noRahu_, 1, 0);
  checks->addWidget(noPanchaka_, 1, 1);
  checks->addWidget(birthCaption_, 2, 0);
  checks->addWidget(birthNakshatra_, 2, 1);
  find_ = new QPushButton(this);
  find_->setObjectName(QStringLiteral("cmdFind"));
  find_->setDefault(true);
  connect(find_, &QPushButton::clicked, this, &GoodTimesDialog::find);
  auto* vertical = static_cast<QVBoxLayout*>(layout());
  vertical->addLayout(dates);
  vertical->addLayout(lists);
  vertical->addLayout(checks);
  vertical->addWidget(find_, 0, Qt::AlignLeft);
}

void GoodTimesDialog::createResults() {
  status_ = new QLabel(this);
  status_->setObjectName(QStringLiteral("lblStatus"));
  status_->setWordWrap(true);
  list_ = new QTableWidget(0, 7, this);
  list_->setObjectName(QStringLiteral("tblWindows"));
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list_->setSelectionBehavior(QAbstractItemView::SelectRows);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->verticalHeader()->hide();
  list_->horizontalHeader()->setStretchLastSection(true);
  list_->setMinimumHeight(200);
  connect(list_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { openDay(row); });
  open_ = new QPushButton(this);
  open_->setObjectName(QStringLiteral("cmdOpenDay"));
  connect(open_, &QPushButton::clicked, this, [this] { openDay(list_->currentRow()); });
  close_ = new QPushButton(this);
  close_->setObjectName(QStringLiteral("cmdClose"));
  connect(close_, &QPushButton::clicked, this, &QDialog::close);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(open_);
  buttons->addWidget(close_);
  auto* vertical = static_cast<QVBoxLayout*>(layout());
  vertical->addWidget(status_);
  vertical->addWidget(list_, 1);
  vertical->addLayout(buttons);
}

GoodTimeQuery GoodTimesDialog::query() const {
  GoodTimeQuery query;
  query.tithis = Chosen(tithis_);
  query.nakshatras = Chosen(nakshatras_);
  query.varas = Chosen(varas_);
  query.yogasToAvoid = Chosen(yogasToAvoid_);
  query.goodChoghadiya = goodChoghadiya_->isChecked();
  query.noBhadra = noBhadra_->isChecked();
  query.noRahu = noRahu_->isChecked();
  query.noPanchaka = noPanchaka_->isChecked();
  query.birthNakshatra = birthNakshatra_->currentData().toInt();
  return query;
}

void GoodTimesDialog::find() {
  windows_.clear();
  searched_ = false;
  list_->setRowCount(0);
  const QDate from = from_->date(), to = to_->date();
  if (to < from) {
    refusal_ = [] { return QCoreApplication::translate("GoodTimesDialog", "The last day comes before the first."); };
  } else if (from.daysTo(to) + 1 > kMostSearchedDays) {
    refusal_ = [] { return QCoreApplication::translate("GoodTimesDialog", "The search covers ten years at most."); };
  } else if (from.year() < kFirstAlmanacYear || to.year() > kLastAlmanacYear) {
    refusal_ = [this] {
      return ShownDigits(QCoreApplication::translate("GoodTimesDialog", "The almanac reckons the years %1 to %2.")
                             .arg(kFirstAlmanacYear)
                             .arg(kLastAlmanacYear),
                         language_);
    };
  } else {
    try {
      windows_ = GoodTimesBetween(CivilDateOf(from), CivilDateOf(to), selection_.place,
                                  Zone::Fixed(selection_.place.zoneHours, selection_.daylightSaving), query());
      refusal_ = nullptr;
      searched_ = true;
    } catch (const std::out_of_range& beyond) {
      const QString why = QString::fromUtf8(beyond.what());
      refusal_ = [why] {
        return QCoreApplication::translate("GoodTimesDialog", "The almanac cannot reckon these days: %1").arg(why);
      };
    }
  }
  showWindows();
  if (!windows_.empty()) list_->selectRow(0);
}

void GoodTimesDialog::showWindows() {
  if (refusal_) {
    status_->setText(refusal_());
    return;
  }
  if (!searched_) return;
  status_->setText(
      windows_.empty()
          ? QCoreApplication::translate("GoodTimesDialog", "No window meets every condition.")
          : ShownDigits(
                QCoreApplication::translate("GoodTimesDialog", "%1 windows meet every condition.").arg(windows_.size()),
                language_));
  const int current = list_->currentRow();
  list_->setRowCount(static_cast<int>(windows_.size()));
  // The dates and times with the digits of the windows (JSON and the terminal keep 0-9).
  const auto shown = [this](const std::string& text) { return ShownDigits(QString::fromStdString(text), language_); };
  for (int row = 0; row < list_->rowCount(); ++row) {
    const GoodTime& w = windows_[static_cast<std::size_t>(row)];
    const QStringList cells{
        shown(QDateOf(w.date).toString(QStringLiteral("yyyy-MM-dd")).toStdString()),
        FromUtf8(VaraName(w.vara, language_)),
        shown(DateTimeText(w.span.start, w.date)),
        shown(DateTimeText(w.span.end, w.date)),
        TithiChoiceName(w.tithi, language_),
        FromUtf8(NakshatraName(w.nakshatra, language_)),
        FromUtf8(ChoghadiyaName(w.choghadiya, language_)),
    };
    for (int column = 0; column < cells.size(); ++column)
      list_->setItem(row, column, new QTableWidgetItem(cells[column]));
  }
  list_->resizeColumnsToContents();
  if (current >= 0 && current < list_->rowCount()) list_->selectRow(current);
}

void GoodTimesDialog::openDay(int row) {
  if (row < 0 || row >= static_cast<int>(windows_.size())) return;
  AlmanacSelection day = selection_;
  day.date = windows_[static_cast<std::size_t>(row)].date;
  ShowDayAlmanac(day, this);
}

GoodTimesDialog* ShowGoodTimes(const AlmanacSelection& selection, QWidget* beside) {
  auto* dialog = new GoodTimesDialog(selection, beside);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->show();
  dialog->raise();
  dialog->activateWindow();
  return dialog;
}

}  // namespace vedoria::ui

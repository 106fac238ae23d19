// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/good_times_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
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

namespace vedoria::ui {
namespace {

QString FromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QDate QDateOf(const CivilDate& date) { return {date.year, date.month, date.day}; }
CivilDate CivilDateOf(const QDate& date) { return {date.year(), date.month(), date.day()}; }

// A list to choose any number of entries from, each carrying its number.
QListWidget* ChoiceList(const char* name, int first, int last, std::string_view (*label)(int, Language),
                        Language language, QWidget* parent) {
  auto* list = new QListWidget(parent);
  list->setObjectName(QString::fromLatin1(name));
  list->setSelectionMode(QAbstractItemView::MultiSelection);
  for (int number = first; number <= last; ++number) {
    auto* item = new QListWidgetItem(FromUtf8(label(number, language)), list);
    item->setData(Qt::UserRole, number);
  }
  list->setMinimumHeight(120);
  return list;
}

std::vector<int> Chosen(const QListWidget* list) {
  std::vector<int> numbers;
  for (int row = 0; row < list->count(); ++row) {
    if (list->item(row)->isSelected()) numbers.push_back(list->item(row)->data(Qt::UserRole).toInt());
  }
  return numbers;
}

QGroupBox* Titled(const QString& title, QWidget* content, QWidget* parent) {
  auto* box = new QGroupBox(title, parent);
  auto* layout = new QVBoxLayout(box);
  layout->addWidget(content);
  return box;
}

}  // namespace

GoodTimesDialog::GoodTimesDialog(const AlmanacSelection& selection, QWidget* parent)
    : QDialog(parent), selection_(selection) {
  setObjectName(QStringLiteral("dlgGoodTimes"));
  setWindowTitle(QStringLiteral("Find good times \u2014 %1").arg(QString::fromStdString(selection.place.name)));
  setModal(false);
  new QVBoxLayout(this);  // owned by the dialog; createConditions and createResults fill it
  createConditions();
  createResults();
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
  tithis_ = ChoiceList("lstTithi", 1, 30, TithiName, language_, this);
  for (int row = 0; row < tithis_->count(); ++row) {
    const int tithi = row + 1;
    if (tithi != 15 && tithi != 30) {
      tithis_->item(row)->setText(FromUtf8(PakshaName(tithi > 15 ? 1 : 0, language_)) + QLatin1Char(' ') +
                                  tithis_->item(row)->text());
    }
  }
  nakshatras_ = ChoiceList("lstNakshatra", 1, 27, NakshatraName, language_, this);
  varas_ = ChoiceList("lstVara", 0, 6, VaraName, language_, this);
  yogasToAvoid_ = ChoiceList("lstYogaNot", 1, 27, YogaName, language_, this);
  goodChoghadiya_ = new QCheckBox(QStringLiteral("Good choghadiya only (Amrit, Shubh, Labh)"), this);
  goodChoghadiya_->setObjectName(QStringLiteral("chkGoodChoghadiya"));
  noBhadra_ = new QCheckBox(QStringLiteral("Not in bhadra"), this);
  noBhadra_->setObjectName(QStringLiteral("chkNoBhadra"));
  noRahu_ = new QCheckBox(QStringLiteral("Not in Rahu kalam"), this);
  noRahu_->setObjectName(QStringLiteral("chkNoRahu"));
  noPanchaka_ = new QCheckBox(QStringLiteral("Not in panchaka"), this);
  noPanchaka_->setObjectName(QStringLiteral("chkNoPanchaka"));
  birthNakshatra_ = new QComboBox(this);
  birthNakshatra_->setObjectName(QStringLiteral("cboBirthNakshatra"));
  birthNakshatra_->addItem(QStringLiteral("(none)"), 0);
  for (int nakshatra = 1; nakshatra <= 27; ++nakshatra) {
    birthNakshatra_->addItem(FromUtf8(NakshatraName(nakshatra, language_)), nakshatra);
  }

  auto* dates = new QHBoxLayout;
  dates->addWidget(new QLabel(QStringLiteral("From"), this));
  dates->addWidget(from_);
  dates->addWidget(new QLabel(QStringLiteral("to"), this));
  dates->addWidget(to_);
  dates->addStretch(1);
  auto* lists = new QHBoxLayout;
  lists->addWidget(Titled(QStringLiteral("Tithi (any when none is chosen)"), tithis_, this));
  lists->addWidget(Titled(QStringLiteral("Nakshatra"), nakshatras_, this));
  lists->addWidget(Titled(QStringLiteral("Weekday"), varas_, this));
  lists->addWidget(Titled(QStringLiteral("Yogas to avoid"), yogasToAvoid_, this));
  auto* checks = new QGridLayout;
  checks->addWidget(goodChoghadiya_, 0, 0);
  checks->addWidget(noBhadra_, 0, 1);
  checks->addWidget(noRahu_, 1, 0);
  checks->addWidget(noPanchaka_, 1, 1);
  checks->addWidget(new QLabel(QStringLiteral("Good tarabala for one born in"), this), 2, 0);
  checks->addWidget(birthNakshatra_, 2, 1);
  auto* find = new QPushButton(QStringLiteral("Find"), this);
  find->setObjectName(QStringLiteral("cmdFind"));
  find->setDefault(true);
  connect(find, &QPushButton::clicked, this, &GoodTimesDialog::find);
  auto* vertical = static_cast<QVBoxLayout*>(layout());
  vertical->addLayout(dates);
  vertical->addLayout(lists);
  vertical->addLayout(checks);
  vertical->addWidget(find, 0, Qt::AlignLeft);
}

void GoodTimesDialog::createResults() {
  status_ = new QLabel(this);
  status_->setObjectName(QStringLiteral("lblStatus"));
  status_->setWordWrap(true);
  list_ = new QTableWidget(0, 7, this);
  list_->setObjectName(QStringLiteral("tblWindows"));
  list_->setHorizontalHeaderLabels({QStringLiteral("Date"), QStringLiteral("Weekday"), QStringLiteral("From"),
                                    QStringLiteral("Until"), QStringLiteral("Tithi"), QStringLiteral("Nakshatra"),
                                    QStringLiteral("Choghadiya")});
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list_->setSelectionBehavior(QAbstractItemView::SelectRows);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->verticalHeader()->hide();
  list_->horizontalHeader()->setStretchLastSection(true);
  list_->setMinimumHeight(200);
  connect(list_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { openDay(row); });
  auto* open = new QPushButton(QStringLiteral("Open day"), this);
  open->setObjectName(QStringLiteral("cmdOpenDay"));
  connect(open, &QPushButton::clicked, this, [this] { openDay(list_->currentRow()); });
  auto* close = new QPushButton(QStringLiteral("Close"), this);
  close->setObjectName(QStringLiteral("cmdClose"));
  connect(close, &QPushButton::clicked, this, &QDialog::close);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(open);
  buttons->addWidget(close);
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
  list_->setRowCount(0);
  const QDate from = from_->date(), to = to_->date();
  if (to < from) {
    status_->setText(QStringLiteral("The last day comes before the first."));
    return;
  }
  if (from.daysTo(to) + 1 > kMostSearchedDays) {
    status_->setText(QStringLiteral("The search covers ten years at most."));
    return;
  }
  if (from.year() < kFirstAlmanacYear || to.year() > kLastAlmanacYear) {
    status_->setText(QStringLiteral("The almanac reckons the years %1 to %2.").arg(kFirstAlmanacYear).arg(kLastAlmanacYear));
    return;
  }
  try {
    windows_ = GoodTimesBetween(CivilDateOf(from), CivilDateOf(to), selection_.place,
                                Zone::Fixed(selection_.place.zoneHours, selection_.daylightSaving), query());
  } catch (const std::out_of_range& beyond) {
    status_->setText(QStringLiteral("The almanac cannot reckon these days: %1").arg(QString::fromUtf8(beyond.what())));
    return;
  }
  status_->setText(windows_.empty() ? QStringLiteral("No window meets every condition.")
                                    : QStringLiteral("%1 windows meet every condition.").arg(windows_.size()));
  list_->setRowCount(static_cast<int>(windows_.size()));
  for (int row = 0; row < list_->rowCount(); ++row) {
    const GoodTime& w = windows_[static_cast<std::size_t>(row)];
    const QStringList cells{
        QDateOf(w.date).toString(QStringLiteral("yyyy-MM-dd")),
        FromUtf8(VaraName(w.vara, language_)),
        QString::fromStdString(DateTimeText(w.span.start, w.date)),
        QString::fromStdString(DateTimeText(w.span.end, w.date)),
        FromUtf8(PakshaName(w.tithi > 15 ? 1 : 0, language_)) + QLatin1Char(' ') + FromUtf8(TithiName(w.tithi, language_)),
        FromUtf8(NakshatraName(w.nakshatra, language_)),
        FromUtf8(ChoghadiyaName(w.choghadiya, language_)),
    };
    for (int column = 0; column < cells.size(); ++column) list_->setItem(row, column, new QTableWidgetItem(cells[column]));
  }
  list_->resizeColumnsToContents();
  if (!windows_.empty()) list_->selectRow(0);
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

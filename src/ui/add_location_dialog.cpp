// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/add_location_dialog.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>
#include <array>
#include <cstddef>

#include "almanac/zone.h"
#include "calendar/text.h"
#include "location/location_file.h"
#include "ui/geometry.h"
#include "ui/message_box.h"

namespace vedoria::ui {
namespace {

struct Required {
  std::string LocationInput::*field;
  const char* message;
};

// Checked in this order; the first missing value is named.
constexpr std::array<Required, 9> kRequired{{
    {&LocationInput::city, "Please enter the city."},
    {&LocationInput::latDegrees, "Please select the latitude degrees."},
    {&LocationInput::latMinutes, "Please select the latitude minutes."},
    {&LocationInput::northSouth, "Please select N or S."},
    {&LocationInput::longDegrees, "Please select the longitude degrees."},
    {&LocationInput::longMinutes, "Please select the longitude minutes."},
    {&LocationInput::eastWest, "Please select E or W."},
    {&LocationInput::zoneHours, "Please select the time-zone hours."},
    {&LocationInput::zoneMinutes, "Please select the time-zone minutes."},
}};

bool IsBlank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c == ' '; });
}

// The search row above the fields; everything else stands this far lower than in the original
// layout, and the window is as much taller (layout units of 1/1440 inch).
constexpr int kSearchRow = 600;
QRect Below(int left, int top, int width, int height) { return UnitsRect(left, top + kSearchRow, width, height); }

// The gazetteer is asked from this many letters on.
constexpr int kSearchLetters = 2;
constexpr std::size_t kMatchesShown = 12;

// The Julian Day of this instant, universal time.
double NowJdUt() {
  constexpr double kUnixEpochJd = 2440587.5;  // 1970-01-01 0 h
  return kUnixEpochJd + static_cast<double>(QDateTime::currentSecsSinceEpoch()) / 86400;
}

void SelectItem(QListWidget* list, const std::string& text) {
  const QList<QListWidgetItem*> found = list->findItems(QString::fromStdString(text), Qt::MatchExactly);
  list->clearSelection();
  if (found.isEmpty()) return;  // left unselected: OK then names the list to pick
  list->setCurrentItem(found.front());
  list->scrollToItem(found.front(), QAbstractItemView::PositionAtTop);
}

QString SelectedText(const QListWidget* list) {
  const QList<QListWidgetItem*> selected = list->selectedItems();
  return selected.isEmpty() ? QString() : selected.front()->text();
}

// The "Please ..." message that names the first missing value, or "" when everything is given.
std::string MissingInputMessage(const LocationInput& input) {
  for (const Required& required : kRequired) {
    if (IsBlank(input.*required.field)) return required.message;
  }
  return {};
}

}  // namespace

AddLocationDialog::AddLocationDialog(std::filesystem::path locationFile, QWidget* parent,
                                     std::chrono::milliseconds lockWait)
    : QDialog(parent), locationFile_(std::move(locationFile)), lockWait_(lockWait) {
  setObjectName(QStringLiteral("frmAddLocation"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QCoreApplication::translate("AddLocationDialog", "Add a Location"));
  // A fixed single border with a close button only.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  const QRect frame = UnitsRect(6480, 2250, 5760, 3165 + kSearchRow);
  move(frame.topLeft());
  setFixedSize(frame.size());

  createSearch();
  createTextBoxes();
  createLists();
  createButtons();
  lstMatches_->raise();  // the matches drop down over the fields below the search
  txtSearch_->setFocus();
}

void AddLocationDialog::createButtons() {
  auto* ok = new QPushButton(QCoreApplication::translate("AddLocationDialog", "OK"), this);
  ok->setObjectName(QStringLiteral("cmdOK"));
  ok->setGeometry(Below(4680, 960, 975, 495));
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &AddLocationDialog::onOK);
  auto* cancel = new QPushButton(QCoreApplication::translate("AddLocationDialog", "Cancel"), this);
  cancel->setObjectName(QStringLiteral("cmdCancel"));
  cancel->setGeometry(Below(4680, 1560, 975, 495));
  connect(cancel, &QPushButton::clicked, this, &AddLocationDialog::reject);
}

namespace {

// The original font is a little narrower than its metric stand-in: a label grows to the right to
// hold its whole caption, never under its neighbour.
void AddLabel(QWidget* parent, const char* name, const char* caption, QRect rect) {
  auto* label = new QLabel(QString::fromLatin1(caption), parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setFont(SansFont(12, true));
  label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  label->setGeometry(rect);
  label->resize(std::max(rect.width(), label->sizeHint().width()), rect.height());
}

}  // namespace

void AddLocationDialog::createSearch() {
  auto* label = new QLabel(QCoreApplication::translate("AddLocationDialog", "Find a city:"), this);
  label->setObjectName(QStringLiteral("lblSearch"));
  label->setFont(SansFont(12, true));
  label->setGeometry(UnitsRect(120, 120, 2055, 375));
  txtSearch_ = new QLineEdit(this);
  txtSearch_->setObjectName(QStringLiteral("txtSearch"));
  txtSearch_->setFont(SansFont(12, true));
  txtSearch_->setGeometry(UnitsRect(2280, 120, 3375, 375));
  txtSearch_->setPlaceholderText(QCoreApplication::translate("AddLocationDialog", "the first letters of its name"));
  txtSearch_->setClearButtonEnabled(true);
  label->setBuddy(txtSearch_);
  connect(txtSearch_, &QLineEdit::textEdited, this, &AddLocationDialog::onSearchEdited);
  txtSearch_->installEventFilter(this);

  lstMatches_ = new QListWidget(this);
  lstMatches_->setObjectName(QStringLiteral("lstMatches"));
  lstMatches_->setFont(SansFont(10, false));
  lstMatches_->setGeometry(UnitsRect(120, 495, 5535, 2400));
  lstMatches_->setSelectionMode(QAbstractItemView::SingleSelection);
  lstMatches_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  lstMatches_->setTextElideMode(Qt::ElideRight);
  lstMatches_->hide();
  connect(lstMatches_, &QListWidget::itemActivated, this, &AddLocationDialog::onMatchChosen);
  connect(lstMatches_, &QListWidget::itemClicked, this, &AddLocationDialog::onMatchChosen);
}

void AddLocationDialog::onSearchEdited(const QString& text) {
  lstMatches_->clear();
  matches_.clear();
  try {
    if (text.trimmed().size() >= kSearchLetters) matches_ = FindPlaces(text.toStdString(), kMatchesShown);
  } catch (const GazetteerMissing& missing) {  // the list says so, in a line that cannot be chosen
    auto* item = new QListWidgetItem(QString::fromStdString(missing.what()), lstMatches_);
    item->setFlags(Qt::NoItemFlags);
    lstMatches_->show();
    return;
  }
  for (const GazetteerPlace& place : matches_) {
    auto* item = new QListWidgetItem(QString::fromStdString(PlaceTitle(place)), lstMatches_);
    item->setToolTip(QCoreApplication::translate("AddLocationDialog", "%1, population %2").arg(QString::fromStdString(place.zone)).arg(place.population));
  }
  lstMatches_->setVisible(!matches_.empty());
  if (!matches_.empty()) lstMatches_->setCurrentRow(0);
}

void AddLocationDialog::onMatchChosen(QListWidgetItem* item) {
  const int row = lstMatches_->row(item);
  if (row < 0 || static_cast<std::size_t>(row) >= matches_.size()) return;
  const GazetteerPlace place = matches_[static_cast<std::size_t>(row)];
  lstMatches_->hide();
  txtSearch_->setText(QString::fromStdString(PlaceTitle(place)));
  fillFrom(place);
}

void AddLocationDialog::fillFrom(const GazetteerPlace& place) {
  const std::optional<vedoria::Zone> zone = vedoria::Zone::Named(place.zone);
  // A zone the system's database lacks: the coordinates are filled and the offset left to pick.
  const NamedPlace named{place.name,     place.state,     place.country,
                         place.countryCode, place.latitude, place.longitude,
                         zone ? zone->StandardOffsetMinutes(NowJdUt()) : 0};
  const LocationInput input = LocationInputOf(named);
  filling_ = true;
  txtCity_->setText(QString::fromStdString(input.city));
  txtState_->setText(QString::fromStdString(input.state));
  txtCountry_->setText(QString::fromStdString(input.country));
  SelectItem(lstLatDegrees_, input.latDegrees);
  SelectItem(lstLatMin_, input.latMinutes);
  SelectItem(lstNS_, input.northSouth);
  SelectItem(lstLongDegrees_, input.longDegrees);
  SelectItem(lstLongMin_, input.longMinutes);
  SelectItem(lstEW_, input.eastWest);
  if (zone) {
    SelectItem(lstHour_, input.zoneHours);
    SelectItem(lstMinutes_, input.zoneMinutes);
  } else {
    lstHour_->clearSelection();
    lstMinutes_->clearSelection();
  }
  filling_ = false;
  zone_ = zone ? place.zone : std::string();
}

bool AddLocationDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched != txtSearch_ || event->type() != QEvent::KeyPress || !lstMatches_->isVisible()) {
    return QDialog::eventFilter(watched, event);
  }
  const int key = static_cast<QKeyEvent*>(event)->key();
  switch (key) {
    case Qt::Key_Down:
    case Qt::Key_Up: {
      const int step = key == Qt::Key_Down ? 1 : -1;
      lstMatches_->setCurrentRow(std::clamp(lstMatches_->currentRow() + step, 0, lstMatches_->count() - 1));
      return true;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (QListWidgetItem* item = lstMatches_->currentItem()) onMatchChosen(item);
      return true;
    case Qt::Key_Escape:
      lstMatches_->hide();
      return true;
    default:
      return QDialog::eventFilter(watched, event);
  }
}

// An offset picked by hand is a fixed zone of the user's choosing: the city's zone goes.
void AddLocationDialog::onZoneListChanged() {
  if (!filling_) zone_.clear();
}

void AddLocationDialog::createTextBoxes() {
  struct Row {
    const char* labelName;
    const char* caption;
    QRect label;
    const char* boxName;
    QLineEdit* AddLocationDialog::*box;
    QRect rect;
  };
  const std::array<Row, 3> rows{{
      {"lblCity", "City:", Below(1680, 120, 495, 375), "txtCity", &AddLocationDialog::txtCity_,
       Below(2280, 120, 2175, 375)},
      {"lblState", "State/Province:", Below(360, 600, 1815, 375), "txtState",
       &AddLocationDialog::txtState_, Below(2280, 600, 2175, 375)},
      {"lblCountry", "Country:", Below(1080, 1080, 1095, 375), "txtCountry",
       &AddLocationDialog::txtCountry_, Below(2280, 1080, 2175, 375)},
  }};
  for (const Row& row : rows) {
    AddLabel(this, row.labelName, row.caption, row.label);
    auto* box = new QLineEdit(this);
    box->setObjectName(QString::fromLatin1(row.boxName));
    box->setFont(SansFont(12, true));
    box->setGeometry(row.rect);
    this->*row.box = box;
  }
}

void AddLocationDialog::createLists() {
  AddLabel(this, "lblLatitude", "Latitude:", Below(120, 1560, 1095, 375));
  AddLabel(this, "lblLongitude", "Longitude:", Below(0, 2040, 1335, 375));
  AddLabel(this, "lblTimeZone", "Time Zone:", Below(0, 2640, 1455, 375));

  const auto numbers = [](int first, int last) {
    QStringList items;
    for (int n = first; n <= last; ++n) items << QString::number(n);
    return items;
  };
  struct ListSpec {
    const char* name;
    QListWidget* AddLocationDialog::*list;
    QRect rect;
    QStringList items;
  };
  // In the order the lists are filled; no item is selected at start.
  const std::array<ListSpec, 8> lists{{
      {"lstLatDegrees", &AddLocationDialog::lstLatDegrees_, Below(1320, 1560, 975, 360),
       numbers(0, 90)},
      {"lstLatMin", &AddLocationDialog::lstLatMin_, Below(3600, 1560, 855, 360),
       numbers(0, 59)},
      {"lstNS", &AddLocationDialog::lstNS_, Below(2520, 1560, 735, 360),
       {QStringLiteral("N"), QStringLiteral("S")}},
      {"lstLongDegrees", &AddLocationDialog::lstLongDegrees_, Below(1320, 2040, 975, 360),
       numbers(0, 180)},
      {"lstLongMin", &AddLocationDialog::lstLongMin_, Below(3600, 2040, 855, 360),
       numbers(0, 59)},
      {"lstEW", &AddLocationDialog::lstEW_, Below(2520, 2040, 735, 360),
       {QStringLiteral("E"), QStringLiteral("W")}},
      {"lstHour", &AddLocationDialog::lstHour_, Below(1320, 2640, 735, 360), numbers(-12, 14)},
      // 45 serves Nepal (+05:45).
      {"lstMinutes", &AddLocationDialog::lstMinutes_, Below(2280, 2640, 855, 360),
       {QStringLiteral("0"), QStringLiteral("30"), QStringLiteral("45")}},
  }};
  for (const ListSpec& entry : lists) {
    auto* list = new QListWidget(this);
    list->setObjectName(QString::fromLatin1(entry.name));
    list->setFont(SansFont(12, true));
    list->setGeometry(entry.rect);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setUniformItemSizes(true);
    list->addItems(entry.items);
    // One line shows at a time: each item is as tall as the list's inside, so no next row peeks
    // in under the selected one.
    const QSize itemSize(entry.rect.width(), entry.rect.height() - 2 * list->frameWidth());
    for (int row = 0; row < list->count(); ++row) list->item(row)->setSizeHint(itemSize);
    this->*entry.list = list;
  }
  for (QListWidget* list : {lstHour_, lstMinutes_}) {
    connect(list, &QListWidget::itemSelectionChanged, this, &AddLocationDialog::onZoneListChanged);
  }
}

LocationInput AddLocationDialog::Input() const {
  return {
      txtCity_->text().toStdString(),        txtState_->text().toStdString(),
      txtCountry_->text().toStdString(),     SelectedText(lstLatDegrees_).toStdString(),
      SelectedText(lstLatMin_).toStdString(), SelectedText(lstNS_).toStdString(),
      SelectedText(lstLongDegrees_).toStdString(), SelectedText(lstLongMin_).toStdString(),
      SelectedText(lstEW_).toStdString(),    SelectedText(lstHour_).toStdString(),
      SelectedText(lstMinutes_).toStdString(),
  };
}

void AddLocationDialog::onOK() {
  const LocationInput input = Input();
  if (const std::string missing = MissingInputMessage(input); !missing.empty()) {
    ShowMessage(this, QString::fromStdString(missing));
    return;
  }
  const std::optional<std::string> line = ComposeLocationLine(input);
  if (!line) {
    ShowMessage(this, QCoreApplication::translate("AddLocationDialog", "Please shorten the description"));
    return;
  }
  // A line that Calculate would refuse is not stored: its message says which field to change.
  if (const std::optional<std::string> refusal = LocationLayoutRefusal(ParseLocationLine(*line))) {
    ShowMessage(this, QString::fromStdString(*refusal));
    return;
  }
  const AppendOutcome outcome = AppendLocation(locationFile_, *line, zone_, lockWait_);
  switch (outcome.status) {
    case AppendStatus::Appended:
      close();
      return;
    case AppendStatus::Full:
      ShowMessage(this, QCoreApplication::translate("AddLocationDialog", "The location list is full."));
      return;
    case AppendStatus::Busy:  // the dialog stays, with everything entered, for another try
      ShowMessage(this, RequestMessage(kLocationFileBusyMessage));
      return;
    case AppendStatus::WriteFailed:
      ShowMessage(this, QCoreApplication::translate("AddLocationDialog", "The location could not be stored in %1: %2")
                            .arg(QString::fromStdString(locationFile_.string()),
                                 QString::fromStdString(outcome.error)));
      return;
  }
}

void AddLocationDialog::closeEvent(QCloseEvent* event) {
  // However the dialog ends, the main window comes back.
  emit returnToMain();
  event->accept();
}

// Escape ends the dialog as its close button does.
void AddLocationDialog::reject() { close(); }

}  // namespace vedoria::ui

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dialog that adds one location to the location file. A search of the gazetteer fills its
// fields from a city's name (and keeps the city's IANA zone); the fields can also be typed and
// picked by hand. OK composes the location line from three texts and eight list choices, appends
// it (with the zone, when one was kept) under the first free "LOCATION" key and hands back to a
// newly started main window; Cancel ends it without writing.

#include <QDialog>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "location/location_file.h"
#include "location/location_line.h"
#include "places/gazetteer.h"

class QCloseEvent;
class QLineEdit;
class QListWidget;
class QListWidgetItem;

namespace vedoria::ui {

class AddLocationDialog : public QDialog {
  Q_OBJECT

 public:
  // OK waits at most lockWait for another program's lock on the file.
  explicit AddLocationDialog(std::filesystem::path locationFile, QWidget* parent = nullptr,
                             std::chrono::milliseconds lockWait = kLockWait);

  // The inputs as the controls hold them now.
  LocationInput Input() const;

  // The IANA zone that OK stores with the line: the chosen city's, until the time-zone lists are
  // changed by hand; "" for a place typed by hand.
  const std::string& Zone() const { return zone_; }

 signals:
  // The dialog has ended: after a stored line, or closed by the title-bar button or Escape.
  void returnToMain();

 protected:
  void closeEvent(QCloseEvent* event) override;
  // In the search field, Up and Down move through the matches, Enter chooses one (rather than
  // pressing OK) and Escape folds the matches away.
  bool eventFilter(QObject* watched, QEvent* event) override;

 public slots:
  void reject() override;

 private slots:
  void onOK();
  void onSearchEdited(const QString& text);
  void onMatchChosen(QListWidgetItem* item);
  void onZoneListChanged();

 private:
  void createSearch();
  void createTextBoxes();
  void createLists();
  void createButtons();
  void fillFrom(const GazetteerPlace& place);

  std::filesystem::path locationFile_;
  std::chrono::milliseconds lockWait_;
  QLineEdit* txtSearch_ = nullptr;
  QListWidget* lstMatches_ = nullptr;
  std::vector<GazetteerPlace> matches_;  // as lstMatches_ lists them
  std::string zone_;
  bool filling_ = false;  // the lists change because a city was chosen, not by hand
  QLineEdit* txtCity_ = nullptr;
  QLineEdit* txtState_ = nullptr;
  QLineEdit* txtCountry_ = nullptr;
  QListWidget* lstLatDegrees_ = nullptr;
  QListWidget* lstNS_ = nullptr;
  QListWidget* lstLatMin_ = nullptr;
  QListWidget* lstLongDegrees_ = nullptr;
  QListWidget* lstEW_ = nullptr;
  QListWidget* lstLongMin_ = nullptr;
  QListWidget* lstHour_ = nullptr;
  QListWidget* lstMinutes_ = nullptr;
};

}  // namespace vedoria::ui

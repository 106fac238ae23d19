// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/app.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include "ui/main_window.h"

namespace vedoria::ui {
namespace {

constexpr const char* kOrganization = "Vedoria";
constexpr const char* kApplication = "vedoria";
// The organisation Qt puts in the path of settings when a program names none.
constexpr const char* kStandInOrganization = "Unknown Organization";

QString SettingsFile(const char* organization) {
  return QSettings(QSettings::NativeFormat, QSettings::UserScope, QString::fromLatin1(organization),
                   QString::fromLatin1(kApplication))
      .fileName();
}

}  // namespace

void UseProgramSettings() {
  QCoreApplication::setOrganizationName(QString::fromLatin1(kOrganization));
  QCoreApplication::setApplicationName(QString::fromLatin1(kApplication));
  const QString old = SettingsFile(kStandInOrganization), now = SettingsFile(kOrganization);
  if (!QFileInfo::exists(old) || QFileInfo::exists(now)) return;
  QDir().mkpath(QFileInfo(now).absolutePath());
  // A rename where both lie on one disk, else a copy; the old file goes once the new one is there.
  if (QFile::rename(old, now) || (QFile::copy(old, now) && QFile::remove(old))) {
    QDir().rmdir(QFileInfo(old).absolutePath());  // only if nothing else is left in it
  }
}

void StartMainWindow(const std::filesystem::path& locationFile) {
  auto* window = new MainWindow(locationFile, QDate::currentDate(), nullptr, [] { return QDateTime::currentDateTime(); });
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->show();
}

}  // namespace vedoria::ui

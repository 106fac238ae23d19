// SPDX-License-Identifier: GPL-3.0-or-later
// The window's settings under the program's own name, and the move of those kept before under
// Qt's stand-in organisation.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include "ui/app.h"

namespace vedoria::ui {
namespace {

void WriteFile(const QString& name, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(name).absolutePath());
  QFile file(name);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

QByteArray Read(const QString& name) {
  QFile file(name);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(SettingsTest, OldSettingsMoveOnceToTheProgramsOwnPlace) {
  QTemporaryDir dir;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
  const QString organization = QCoreApplication::organizationName(), application = QCoreApplication::applicationName();
  const QString old = dir.path() + QStringLiteral("/Unknown Organization/vedoria.conf");
  const QString now = dir.path() + QStringLiteral("/Vedoria/vedoria.conf");
  WriteFile(old, "[sheet]\npaper=letter\n");

  UseProgramSettings();
  EXPECT_EQ(QSettings().fileName(), now);
  EXPECT_EQ(QSettings().value(QStringLiteral("sheet/paper")).toString(), QStringLiteral("letter"));
  EXPECT_FALSE(QFileInfo::exists(old));
  EXPECT_FALSE(QFileInfo::exists(dir.path() + QStringLiteral("/Unknown Organization")));

  // Once there, the program's own settings stay as they are.
  WriteFile(old, "[sheet]\npaper=a4\n");
  UseProgramSettings();
  EXPECT_EQ(Read(now), QByteArray("[sheet]\npaper=letter\n"));
  EXPECT_TRUE(QFileInfo::exists(old));

  QCoreApplication::setOrganizationName(organization);
  QCoreApplication::setApplicationName(application);
}

}  // namespace
}  // namespace vedoria::ui

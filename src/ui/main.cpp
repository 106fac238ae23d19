// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop program: one main window over the location file found for this installation.
#include <QApplication>
#include <QFile>
#include <cstdio>
#include <cstring>

#include "location/location_path.h"
#include "ui/app.h"
#include "ui/translation.h"
#include "vedoria/version.h"

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--version") == 0) {
      std::printf("vedoria %s\n", vedoria::kVersion);
      return 0;
    }
  }
  QApplication app(argc, argv);
  vedoria::ui::UseProgramSettings();
  QApplication::setApplicationVersion(QString::fromLatin1(vedoria::kVersion));
  vedoria::ui::InstallWindowLanguage();
  const std::filesystem::path programDir =
      QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString();
  vedoria::ui::StartMainWindow(vedoria::LocationFilePath(programDir));
  return QApplication::exec();
}

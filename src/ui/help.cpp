// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/help.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QPointer>
#include <QString>
#include <QTextBrowser>
#include <QUrl>
#include <array>
#include <system_error>

namespace vedoria::ui {
namespace {

std::filesystem::path& ProgramDirOverride() {
  static std::filesystem::path dir;
  return dir;
}

std::filesystem::path ProgramDir() {
  if (!ProgramDirOverride().empty()) return ProgramDirOverride();
  return QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString();
}

// The page in a window of the program itself, for a desktop that has no viewer to start; one such
// window at a time, raised when asked again.
void ShowHelpWindow(const QUrl& page) {
  static QPointer<QTextBrowser> browser;
  if (!browser) {
    browser = new QTextBrowser;
    browser->setObjectName(QStringLiteral("frmHelp"));
    browser->setAttribute(Qt::WA_DeleteOnClose);
    browser->setOpenExternalLinks(true);
    browser->resize(820, 900);
  }
  browser->setSource(page);
  browser->setWindowTitle(browser->documentTitle().isEmpty() ? QCoreApplication::translate("AboutBox", "Help")
                                                             : browser->documentTitle());
  browser->show();
  browser->raise();
  browser->activateWindow();
}

}  // namespace

std::filesystem::path FindHelpPage(const std::filesystem::path& programDir) {
  // Beside the program first, so that a build folder or a portable copy uses its own page even
  // when an installed one exists.
  const std::array<std::filesystem::path, 2> places{
      programDir / "Calendar.html",
      programDir / ".." / "share" / "vedoria" / "Calendar.html",
  };
  for (const std::filesystem::path& place : places) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(place, error)) continue;
    const std::filesystem::path absolute = std::filesystem::absolute(place, error);
    if (!error) return absolute.lexically_normal();
  }
  return {};
}

bool OpenHelp() {
  const std::filesystem::path page = FindHelpPage(ProgramDir());
  if (page.empty()) return false;
  const QUrl url = QUrl::fromLocalFile(QFile::decodeName(page.c_str()));
  if (!QDesktopServices::openUrl(url)) ShowHelpWindow(url);
  return true;
}

void SetHelpProgramDir(std::filesystem::path dir) { ProgramDirOverride() = std::move(dir); }

}  // namespace vedoria::ui

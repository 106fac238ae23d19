#include "ui/help.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QString>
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
  return QDesktopServices::openUrl(QUrl::fromLocalFile(QFile::decodeName(page.c_str())));
}

void SetHelpProgramDir(std::filesystem::path dir) { ProgramDirOverride() = std::move(dir); }

}  // namespace vedoria::ui

// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/sheet_font.h"

#include <QFontDatabase>

#include <array>

namespace vedoria {
namespace {

// Unicode Devanagari fonts in order of preference, before whatever else the system offers.
constexpr std::array<const char*, 2> kPreferredFamilies{"Noto Sans Devanagari", "Lohit Devanagari"};

// The family name without a foundry suffix: "Lohit Devanagari [Lohit]" -> "Lohit Devanagari".
QString PlainFamily(const QString& family) {
  const qsizetype bracket = family.indexOf(QStringLiteral(" ["));
  return bracket < 0 ? family : family.left(bracket);
}

}  // namespace

QString InstalledFamily(const QStringList& installedFamilies, const QString& wanted) {
  for (const QString& family : installedFamilies) {
    if (PlainFamily(family).compare(wanted, Qt::CaseInsensitive) == 0) return PlainFamily(family);
  }
  return {};
}

QString UnicodeDevanagariFamily(const QStringList& installedFamilies, const QStringList& devanagariFamilies,
                                const QString& excluded) {
  for (const char* preferred : kPreferredFamilies) {
    const QString family = InstalledFamily(installedFamilies, QString::fromLatin1(preferred));
    if (!family.isEmpty()) return family;
  }
  for (const QString& family : devanagariFamilies) {
    if (excluded.isEmpty() || PlainFamily(family).compare(excluded, Qt::CaseInsensitive) != 0) {
      return PlainFamily(family);
    }
  }
  return {};
}

QString SheetFontFamily() {
  static const QString family =
      UnicodeDevanagariFamily(QFontDatabase::families(), QFontDatabase::families(QFontDatabase::Devanagari));
  return family;
}

}  // namespace vedoria

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Unicode Devanagari family the month sheet is set in, and the window's Devanagari texts too
// where the glyph font is missing: "Noto Sans Devanagari", then "Lohit Devanagari", then the first
// installed family that supports Devanagari; none (the application font and its fallbacks) when
// there is no such family. Needs a QGuiApplication for the form without arguments.

#include <QString>
#include <QStringList>

namespace vedoria {

// The installed spelling of a family, compared without regard to case and to a foundry suffix;
// an empty text when it is not installed.
QString InstalledFamily(const QStringList& installedFamilies, const QString& wanted);

// The decision itself, from the installed families and those that support Devanagari; a family
// named in `excluded` (compared as above) is never chosen from the second list.
QString UnicodeDevanagariFamily(const QStringList& installedFamilies, const QStringList& devanagariFamilies,
                                const QString& excluded = {});

// The same decision from Qt's font database, made once and kept.
QString SheetFontFamily();

}  // namespace vedoria

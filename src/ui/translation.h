// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language of the windows: their captions, buttons, menus, table heads, tooltips and messages
// through Qt's translations (src/ui/i18n/*.ts, built into the program), and the almanac's names in
// the same language. English is the texts as written; Marathi and Hindi are translations. The
// choice of the Language menu is remembered; at the first start the system's locale decides
// (mr_IN Marathi, hi_IN Hindi, anything else English).

#include <QString>

#include "almanac/language.h"
#include "day/day.h"

namespace vedoria::ui {

// The language of the system's locale name ("mr_IN", "hi_IN.UTF-8"): Marathi, Hindi, else English.
Language LanguageOfLocale(const QString& localeName);

// The remembered language, else the system's.
Language WindowLanguage();

// Installs the language's translations (replacing any before): every widget gets a
// QEvent::LanguageChange and retranslates itself. `remember` stores it as the choice.
void SetWindowLanguage(Language language, bool remember = true);

// At the start of the program: the remembered or the system's language installed.
void InstallWindowLanguage();

// The digits of the windows' times, dates and years in Marathi and Hindi: Devanagari (०-९) as
// their almanacs print them, or Latin ones where that was chosen (remembered). English always has
// Latin digits.
Digits WindowDigits();

// Stores the choice of digits; every widget gets a QEvent::LanguageChange and rewrites its texts.
void SetWindowDigits(Digits digits);

// The text with its digits as the windows show them in the language.
QString ShownDigits(const QString& text, Language language);

// The day step's refusal as a message in the windows' language: in English its one wording
// (RefusalText as a sentence), in Marathi and Hindi its translation with their digits; the
// ephemeris's own detail and a zone's name stay as given.
QString RefusalMessage(const DayRefusal& refusal);

// The name of each language in itself: "मराठी", "हिंदी", "English".
QString LanguageSelfName(Language language);

}  // namespace vedoria::ui

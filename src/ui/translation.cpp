// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/translation.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLocale>
#include <QSettings>
#include <QTranslator>
#include <memory>
#include <string>

#include "calendar/text.h"

namespace vedoria::ui {
namespace {

const QString kLanguageKey = QStringLiteral("Window/language");
const QString kDigitsKey = QStringLiteral("Window/digits");  // "latin"; anything else: the language's own

// The translations installed now; none for English.
std::unique_ptr<QTranslator>& Installed() {
  static std::unique_ptr<QTranslator> translator;
  return translator;
}

}  // namespace

Language LanguageOfLocale(const QString& localeName) {
  if (localeName.startsWith(QLatin1String("mr"))) return Language::Marathi;
  if (localeName.startsWith(QLatin1String("hi"))) return Language::Hindi;
  return Language::English;
}

Language WindowLanguage() {
  const QString code = QSettings().value(kLanguageKey).toString();
  if (const std::optional<Language> chosen = LanguageOfCode(code.toStdString())) return *chosen;
  return LanguageOfLocale(QLocale::system().name());
}

void SetWindowLanguage(Language language, bool remember) {
  if (remember) QSettings().setValue(kLanguageKey, QString::fromLatin1(LanguageCode(language).data()));
  std::unique_ptr<QTranslator>& installed = Installed();
  if (installed) {
    QCoreApplication::removeTranslator(installed.get());
    installed.reset();
  }
  // Installing and removing a translator tells every widget (QEvent::LanguageChange).
  if (language == Language::English) return;
  auto translator = std::make_unique<QTranslator>();
  const QString file = QStringLiteral(":/i18n/vedoria_%1.qm").arg(QString::fromLatin1(LanguageCode(language).data()));
  if (!translator->load(file)) return;  // built into the program: never missing
  QCoreApplication::installTranslator(translator.get());
  installed = std::move(translator);
}

void InstallWindowLanguage() { SetWindowLanguage(WindowLanguage(), false); }

Digits WindowDigits() {
  return QSettings().value(kDigitsKey).toString() == QLatin1String("latin") ? Digits::Latin : Digits::Native;
}

void SetWindowDigits(Digits digits) {
  QSettings().setValue(kDigitsKey, digits == Digits::Latin ? QStringLiteral("latin") : QStringLiteral("native"));
  // The windows rewrite their texts on a change of language; the digits are part of it.
  QEvent change(QEvent::LanguageChange);
  QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
}

QString ShownDigits(const QString& text, Language language) {
  return QString::fromStdString(LocalDigits(text.toStdString(), language, WindowDigits()));
}

QString RefusalMessage(const DayRefusal& refusal) {
  const Language language = WindowLanguage();
  const char* source = nullptr;
  switch (refusal.kind) {
    case RefusalKind::YearOutside:
      source = QT_TRANSLATE_NOOP("DayRefusal", "The almanac reckons the years %1 to %2, not %3.");
      break;
    case RefusalKind::BeyondEphemeris:
      source = QT_TRANSLATE_NOOP("DayRefusal", "The ephemeris cannot compute the sky of %1 (%2).");
      break;
    case RefusalKind::UnknownZone:
      source = QT_TRANSLATE_NOOP("DayRefusal",
                                 "\"%1\" is no zone of the system's time-zone database (/usr/share/zoneinfo); "
                                 "names are written as there, e.g. America/New_York or Asia/Kolkata.");
      break;
  }
  const QString translated = QCoreApplication::translate("DayRefusal", source);
  // English, or a language whose translations are not installed: the one English wording whole.
  if (language == Language::English || translated == QLatin1String(source)) {
    return QString::fromStdString(SentenceOf(RefusalText(refusal)));
  }
  const auto shown = [language](const std::string& text) { return ShownDigits(QString::fromStdString(text), language); };
  switch (refusal.kind) {
    case RefusalKind::YearOutside:
      return translated.arg(shown(std::to_string(kFirstAlmanacYear)), shown(std::to_string(kLastAlmanacYear)),
                            shown(IsoDateText(refusal.date)));
    case RefusalKind::BeyondEphemeris:
      return translated.arg(shown(IsoDateText(refusal.date)), QString::fromStdString(refusal.detail));
    case RefusalKind::UnknownZone:
      return translated.arg(QString::fromStdString(ShownValue(refusal.detail)));
  }
  return {};
}

QString LanguageSelfName(Language language) {
  switch (language) {
    case Language::Marathi: return QStringLiteral("मराठी");
    case Language::Hindi: return QStringLiteral("हिंदी");
    case Language::English: return QStringLiteral("English");
  }
  return {};
}

}  // namespace vedoria::ui

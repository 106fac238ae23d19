// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/message_box.h"

#include <QCoreApplication>
#include <QMessageBox>

#include "devanagari/glyphs.h"

namespace vedoria::ui {
namespace {
// The refusals of Calculate and of the location file as they are written, in English.
constexpr const char* kRequestMessages[] = {
    QT_TRANSLATE_NOOP("RequestMessage", "You must select a Month"),
    QT_TRANSLATE_NOOP("RequestMessage", "The selected month is not one of January to December"),
    QT_TRANSLATE_NOOP("RequestMessage", "You must select a Date"),
    QT_TRANSLATE_NOOP("RequestMessage", "The selected day is not one of 1 to 31"),
    QT_TRANSLATE_NOOP("RequestMessage", "You must Type an Year"),
    QT_TRANSLATE_NOOP("RequestMessage", "Invalid date. Select a date after Sept. 30, 1582"),
    QT_TRANSLATE_NOOP("RequestMessage", "Invalid Year. Must be 1582 or above."),
    QT_TRANSLATE_NOOP("RequestMessage", "Invalid Year. Must be 9999 or below."),
    QT_TRANSLATE_NOOP("RequestMessage",
                      "The location's latitude is not in the form 18 N 31 (degrees 0 to 90, minutes 0 to 59)."),
    QT_TRANSLATE_NOOP("RequestMessage",
                      "The location's longitude is not in the form 073 E 51 (degrees 0 to 180, minutes 0 to 59)."),
    QT_TRANSLATE_NOOP("RequestMessage", "The location's time zone is not in the form +05:30 (hours -12 to +14, "
                                        "minutes 00, 15, 30 or 45)."),
    QT_TRANSLATE_NOOP("RequestMessage", "The location file is in use by another program. Try again."),
};

std::function<void(const QString&)>& Hook() {
  static std::function<void(const QString&)> hook;
  return hook;
}
}  // namespace

void ShowMessage(QWidget* parent, const QString& text) {
  if (Hook()) {
    Hook()(text);
    return;
  }
  QMessageBox::information(parent, QCoreApplication::translate("MessageBox", "Calendar"), text, QMessageBox::Ok);
}

QString RequestMessage(std::string_view message) {
  for (const char* known : kRequestMessages) {
    if (message == known) return QCoreApplication::translate("RequestMessage", known);
  }
  return QString::fromStdString(DisplayText(message));
}

void SetMessageHook(std::function<void(const QString&)> hook) { Hook() = std::move(hook); }

}  // namespace vedoria::ui

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/message_box.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace vedoria::ui {
namespace {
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

void SetMessageHook(std::function<void(const QString&)> hook) { Hook() = std::move(hook); }

}  // namespace vedoria::ui

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's OK-only message boxes, titled "Calendar". Tests set a hook that receives the text
// instead of a box being shown.

#include <QString>
#include <functional>
#include <string_view>

class QWidget;

namespace vedoria::ui {

void ShowMessage(QWidget* parent, const QString& text);

// A refusal of Calculate or of the location file, written in English by the request and the
// location file: in the windows' language where its translation is installed; in English, and
// any text not among them, as written.
QString RequestMessage(std::string_view message);

// With a hook set, ShowMessage hands it the text and shows nothing; an empty hook restores boxes.
void SetMessageHook(std::function<void(const QString&)> hook);

}  // namespace vedoria::ui

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Opening the main window: at program start and whenever the add-location dialog ends.

#include <filesystem>

namespace vedoria::ui {

// The organisation and application names under which the window's settings are kept
// (~/.config/Vedoria/vedoria.conf). Settings kept before under Qt's stand-in organisation
// ("Unknown Organization") move to the new place once, where nothing is there yet.
void UseProgramSettings();

// Creates and shows a new main window on today's date; it deletes itself when closed.
void StartMainWindow(const std::filesystem::path& locationFile);

}  // namespace vedoria::ui

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

namespace vorteno::ui {

// The program's name, the title of every message box.
inline constexpr const char *kTitoloMessaggi = "Vorteno.1";

// Shows a modal message box with the text and one OK button, and returns once it is closed.
void MsgBox(const QString &testo);

// Tests: while set, messages go to this function instead of a box on screen. Pass an empty
// function to show boxes again.
void intercettaMessaggi(std::function<void(const QString &)> destinatario);

} // namespace vorteno::ui

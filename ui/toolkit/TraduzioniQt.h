// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace vorteno::ui {

// Qt's own texts (file dialog, a text field's context menu, standard buttons) in Italian, like
// the program's: Qt's catalogue "qtbase_it" from Qt's translations folder (on Windows, from
// beside the program). False when it cannot be found: those texts then stay in English.
bool caricaTraduzioniQt();

} // namespace vorteno::ui

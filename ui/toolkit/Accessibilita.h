// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace vorteno::ui {

// What a screen reader is told of the program's windows: a window reads as a window (a frame),
// its text labels by their text (an empty one not at all), its pictures as pictures, and each
// drop-down list by the caption beside it with its entry as its value and its text.

// Installs the readings once for the whole program; later calls do nothing.
void installaAccessibilita();

// Marks the top-level widget of one of the program's windows: it and the controls in it are
// read as above, other widgets (Qt's own dialogs) as Qt reads them.
void segnaFinestraAccessibile(QWidget *finestra);

} // namespace vorteno::ui

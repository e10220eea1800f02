// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QColor;
class QWidget;

namespace vorteno::ui {

// Window-manager hints that Qt's window flags do not give. One source per window system
// implements them (StileX11.cpp for X11); each does nothing on any other window system. Call
// after the native window exists and before it is mapped.

// Whether windows stay above the backdrop only by being transient for it: the window system
// (Wayland) ignores the hints below.
bool sopraSoloSeTransitoria();

// No taskbar button and no pager entry.
void nascondiDallaBarra(QWidget *finestra);

// The window manager may neither move nor resize it; with `soloChiusura` the frame keeps
// its border, title and close box and drops minimise and maximise, otherwise it has no frame.
void bloccaFinestra(QWidget *finestra, bool soloChiusura);

// The window system fills the window with `colore` wherever it is uncovered, so that the program
// need not paint it. False when that cannot be done, and nothing changes.
bool fondoDalServer(QWidget *finestra, const QColor &colore);

} // namespace vorteno::ui

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Descrizione.h"

#include <QFlags>
#include <qnamespace.h>

class QWidget;

namespace vorteno::ui {

// Where and how a window's top-level widget goes on screen, by its style.

Qt::WindowFlags flagsFinestra(StileFinestra stile);
// Whether a window of this style is made the active one when shown.
bool prendeFocus(StileFinestra stile);

// The first showing after a load: full screen for the backdrop, otherwise its own size, centred.
// True when it is to be centred once more as soon as the window manager has framed it.
bool collocaPrimaVolta(QWidget *finestra, StileFinestra stile);

// Centres a framed window now that its frame is known. False while it is not framed yet.
bool centraConCornice(QWidget *finestra);

// Before every showing: the window-system hints of the style (they go on the native window
// before it is mapped, since a window manager drops a withdrawn window's states). Where the
// window system ignores them (Wayland), a window is made transient for the backdrop `sfondo`
// (if any), which keeps it above the backdrop.
void preparaComparsa(QWidget *finestra, const DescrizioneFinestra &d, QWidget *sfondo);

} // namespace vorteno::ui

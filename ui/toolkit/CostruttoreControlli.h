// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Descrizione.h"

#include <functional>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

class QAction;
class QObject;
class QWidget;

namespace vorteno::ui {

// Reports an event of a control or menu item, by its name and its index within a control array
// (0 otherwise), to the window that owns it.
using SegnalaEvento = std::function<void(std::string_view controllo, int indice, Evento evento)>;

// What one load of a window built, by name (and index within a control array).
struct ControlliCostruiti
{
    std::map<std::pair<std::string_view, int>, QWidget *> controlli;
    std::map<std::string_view, QAction *> voci;
    std::vector<QWidget *> ordineFocus; // the focus order, control arrays element by element
};

// Fills a window's top-level widget from its description: the menu bar, the inner area at its
// size, the controls in creation order and the focus order, where the name of a control array
// stands for all its elements in the order of their indices. Events are reported through
// `segnala` for as long as `contesto` lives.
ControlliCostruiti costruisciControlli(QWidget *finestra, const DescrizioneFinestra &d,
                                       QObject *contesto, const SegnalaEvento &segnala);

// The property that marks a picture control (a QLabel that shows an image, also before its
// image is set).
inline constexpr char kProprietaImmagine[] = "vorteno-immagine";

// Paints a widget's own background in the colour (nothing for "none").
void riempiSfondo(QWidget *w, Colore sfondo);

} // namespace vorteno::ui

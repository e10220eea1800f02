// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Descrizione.h"
#include "RicettaScheda.h"

#include <functional>
#include <span>
#include <string_view>

class QCheckBox;
class QRadioButton;
class QString;

namespace vorteno {

namespace ui {
class Finestra;
}

// What the class window offers the panels of its choices.
class OspitePannelli
{
public:
    // Sets the handler of an event of one of the panel's controls; the elements of a control
    // array share one, which receives the index. The window's own setting of its controls
    // (while it shows choices) reaches no handler.
    virtual void collega(std::string_view controllo, ui::Evento evento,
                         std::function<void(int)> gestore)
        = 0;
    // The loaded window, for its controls.
    virtual ui::Finestra &finestra() = 0;
    // Where the set's sheets come from, as the level and table options choose.
    virtual FonteScheda fonte() const = 0;
    virtual void scegliFonte(FonteScheda fonte) = 0;
    // The number of sheets of the set.
    virtual int copie() const = 0;
    // After a choice of a panel changed: every control shows the choices, the preview follows.
    virtual void scelteCambiate() = 0;
    // After a choice that only the control chosen shows changed: the preview follows alone.
    virtual void schedeCambiate() = 0;
    // A line for the teacher in the status line, under the sheet's own, until the next change.
    virtual void avvisa(const QString &avviso) = 0;

protected:
    ~OspitePannelli() = default;
};

// The kinds of the window's list that are the start window's computations: drill sheets of
// levels or tables.
bool tipoDiCalcolo(int tipo);

// A group of the class window's choices that belongs to one kind of sheet: the rows of the
// window's table for its controls (a constexpr table in its header, beside the class) and
// their handlers, named after control and event, which keep its choices in its own fields for
// the run. The window holds the panels, shows only those of the kind chosen in its list, and
// asks each for its part of the recipe.
//
// To add a panel (PannelloColonna is a whole example; say PannelloNuovo):
// 1. PannelloNuovo.h: its controls as an `inline constexpr` table kControlliNuovo (loops like
//    controlliLivelli() for rows of alike controls, which are then one control array), its focus
//    stops kFocusNuovo (an array's name stands for all its elements), the colours and fonts of
//    FrmClasseForma.h; a panel shown in place of others lies within formaClasse::kAreaScelte.
//    The class, derived from PannelloClasse, with its choices as fields.
// 2. PannelloNuovo.cpp: the constructor passes the table to PannelloClasse and sets its
//    handlers through OspitePannelli::collega; then serve(), mostraScelte(), mostraRicetta()
//    and componi().
// 3. FrmClasseForma.cpp: the table and the focus stops in their places in unisciTabelle(...).
//    FrmClasse.cpp: one line in the constructor adding the panel. ui/CMakeLists.txt: the files.
// A new kind of sheet is also an entry of the window's list (Combo1), the tipo that serve()
// answers to, and FrmClasse::tipoDellaRicetta() for its codes. A panel for every kind answers
// true to every tipo and needs room of its own in the window (its height, kFormaFrmClasse).
// While a valid code stands in "Codice", the window calls mostraRicetta() and presents the
// panels disabled. The preview and the status line are AnteprimaClasse's.
class PannelloClasse
{
public:
    virtual ~PannelloClasse() = default;
    PannelloClasse(const PannelloClasse &) = delete;
    PannelloClasse &operator=(const PannelloClasse &) = delete;

    // Whether its choices belong to the kind at this position of the window's list.
    virtual bool serve(int tipo) const = 0;
    // Sets its controls from its own choices.
    virtual void mostraScelte() = 0;
    // Sets its controls from a recipe, a code's, leaving its own choices as they are.
    virtual void mostraRicetta(const RicettaScheda &r) = 0;
    // Writes its choices into the recipe of the set's first sheet.
    virtual void componi(RicettaScheda &r) const = 0;
    // The source of the sheets has just changed, chosen in this panel or another.
    virtual void fonteScelta(FonteScheda) { }

    // All its controls shown or hidden, enabled or not.
    void presenta(bool visibile, bool abilitato);

protected:
    PannelloClasse(OspitePannelli &ospite, std::span<const ui::DescrizioneControllo> controlli);

    QRadioButton *opzione(std::string_view nome, int indice = 0) const;
    QCheckBox *casella(std::string_view nome, int indice = 0) const;

    OspitePannelli &m_ospite;

private:
    std::span<const ui::DescrizioneControllo> m_controlli;
};

} // namespace vorteno

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Descrizione.h"
#include "RicettaScheda.h"
#include "SceltaScheda.h"

#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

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
    // What was just done, for the teacher, in the status line's colour for things done.
    virtual void riferisci(const QString &fatto) { avvisa(fatto); }

protected:
    ~OspitePannelli() = default;
};

// The kinds of the window's list that are the start window's computations: drill sheets of
// levels or tables.
bool tipoDiCalcolo(int tipo);

// A group of the class window's choices that belongs to one kind of sheet (or several): the rows
// of the window's table for its controls (a constexpr table in its header, beside the class) and
// their handlers, named after control and event, which keep its choices in its own fields for
// the run. The window shows the panels of the kind chosen in its list and asks each for its
// choices; ricettaDaScelte (core/) makes them the recipe, with the kind's defaults and checks.
//
// A new kind's panel (PannelloColonna is a whole example): its header with the controls' table
// and focus stops; the constructor naming its kinds and setting its handlers; mostraScelte(),
// mostraRicetta() and componi(Scelte&). FrmClasseForma.cpp puts the table and the focus stops in
// unisciTabelle(...), FrmClasse.cpp adds the panel in its constructor, ui/CMakeLists.txt its
// files; the kind's entry of the window's list is a row of formaClasse::kAltriTipi. A panel
// shown in place of others lies within formaClasse::kAreaScelte. While a valid code stands in
// "Codice", the window calls mostraRicetta() and presents the panels disabled.
class PannelloClasse
{
public:
    virtual ~PannelloClasse() = default;
    PannelloClasse(const PannelloClasse &) = delete;
    PannelloClasse &operator=(const PannelloClasse &) = delete;

    // Whether its choices belong to the kind (one of those it was made for).
    bool serve(FonteScheda tipo) const;
    // Sets its controls from its own choices.
    virtual void mostraScelte() = 0;
    // Sets its controls from a recipe, a code's, leaving its own choices as they are.
    virtual void mostraRicetta(const RicettaScheda &r) = 0;
    // Writes its choices among the set's (ricettaDaScelte makes them a recipe).
    virtual void componi(Scelte &s) const = 0;
    // The source of the sheets has just changed, chosen in this panel or another.
    virtual void fonteScelta(FonteScheda) { }

    // All its controls shown or hidden, enabled or not.
    void presenta(bool visibile, bool abilitato);

protected:
    // `tipi`: the kinds whose choices it holds, its own first.
    PannelloClasse(OspitePannelli &ospite, std::span<const ui::DescrizioneControllo> controlli,
                   std::initializer_list<FonteScheda> tipi);

    // Its own kind (the first it was made for).
    FonteScheda tipoProprio() const { return m_tipi.front(); }
    // The recipe its own choices make for its own kind, as the set's would.
    std::optional<RicettaScheda> ricettaPropria() const;

    QRadioButton *opzione(std::string_view nome, int indice = 0) const;
    QCheckBox *casella(std::string_view nome, int indice = 0) const;

    OspitePannelli &m_ospite;

private:
    std::span<const ui::DescrizioneControllo> m_controlli;
    std::vector<FonteScheda> m_tipi;
};

} // namespace vorteno

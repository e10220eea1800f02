// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "RicettaScheda.h"
#include "SchedaClasse.h"

#include <QString>

#include <optional>

namespace vorteno {

namespace ui {
class Finestra;
}

// The class window's "Codice" (Text1): a code typed there makes its one sheet again, in place of
// the set; a review sheet's longer code makes that review sheet. A text that is no code is judged
// once it is whole (ten characters, blanks and dashes aside: a longer one may be a review code
// still being typed) or confirmed (the field left, Enter), not while the teacher is typing it.
class CampoCodice
{
public:
    explicit CampoCodice(const ui::Finestra &finestra)
        : m_finestra(finestra)
    { }

    // As typed, without blanks around it; empty while the window is not loaded.
    QString testo() const;
    // The recipe of the code, while it is a valid one (of a review code, its base sheet's), and
    // the sheet it makes.
    std::optional<RicettaScheda> ricetta() const;
    std::optional<SchedaClasse> scheda() const;
    // Why the text makes no sheet.
    QString messaggio() const;
    // The same once the text is judged; empty before.
    QString motivo() const;

    // The teacher typed: judged again once whole or confirmed.
    void scritto() { m_confermato = false; }
    // The field left or Enter pressed: judged now. Whether that was new.
    bool conferma();

private:
    const ui::Finestra &m_finestra;
    bool m_confermato = false;
};

} // namespace vorteno

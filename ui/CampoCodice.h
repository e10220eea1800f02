// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "RicettaScheda.h"

#include <QString>

#include <optional>

namespace vorteno {

namespace ui {
class Finestra;
}

// The class window's "Codice" (Text1): a code typed there makes its one sheet again, in place of
// the set. A text that is no code is judged once it is whole (ten characters, blanks and dashes
// aside) or confirmed (the field left, Enter), not while the teacher is still typing it.
class CampoCodice
{
public:
    explicit CampoCodice(const ui::Finestra &finestra)
        : m_finestra(finestra)
    { }

    // As typed, without blanks around it; empty while the window is not loaded.
    QString testo() const;
    // The recipe of the code, while it is a valid one.
    std::optional<RicettaScheda> ricetta() const;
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

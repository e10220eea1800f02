// SPDX-License-Identifier: GPL-3.0-or-later
#include "CampoCodice.h"

#include "CodiceRipasso.h"
#include "CodiceScheda.h"
#include "Finestra.h"
#include "SchedaRipasso.h"

#include <QLineEdit>

namespace vorteno {

namespace {

constexpr int kCaratteriCodice = 10;

bool intero(const QString &codice)
{
    // Separators are taken off before counting, so ten characters with a dash in the middle (size
    // 11, less 1) are whole, and so are the ten alone.
    return codice.size() - codice.count(u' ') - codice.count(u'-') == kCaratteriCodice;
}

} // namespace

QString CampoCodice::testo() const
{
    const QLineEdit *campo = m_finestra.campo("Text1");
    return campo ? campo->text().trimmed() : QString();
}

std::optional<RicettaScheda> CampoCodice::ricetta() const
{
    const QString codice = testo();
    if (codice.isEmpty())
        return std::nullopt;
    // The length alone picks the reader: a text as long as a review code that does not parse gives
    // no recipe and is not tried as an ordinary code.
    if (lunghezzaDaRipasso(codice.toStdString())) {
        const auto ripasso = leggiCodiceRipasso(codice.toStdString());
        return ripasso ? std::optional(ripasso->base) : std::nullopt;
    }
    return leggiCodice(codice.toStdString());
}

std::optional<SchedaClasse> CampoCodice::scheda() const
{
    const QString codice = testo();
    if (codice.isEmpty())
        return std::nullopt;
    return schedaDelCodice(codice.toStdString());
}

QString CampoCodice::messaggio() const
{
    return QString::fromUtf8(messaggioCodiceQualsiasi(testo().toStdString()));
}

QString CampoCodice::motivo() const
{
    return m_confermato || intero(testo()) ? messaggio() : QString();
}

bool CampoCodice::conferma()
{
    // True only for the first confirmation since the last typing, so leaving the field after Enter
    // does not make FrmClasse draw its preview again.
    const bool nuovo = !m_confermato;
    m_confermato = true;
    return nuovo;
}

} // namespace vorteno

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QString>

namespace vorteno::prova {

// A print server that stalls on request: relais_bloccabile in front of a real server's socket.
class RelaisBloccabile
{
public:
    enum class Silenzio {
        Mai,                 // passes everything on
        Subito,              // silent from now on
        DopoIlPdf,           // silent once a client has sent the end of a PDF document
        DopoIlPdfSoloQuella, // that client's connection silent, the others answered
        DopoLaConferma,      // the document answered, then silent from the next request on
    };

    // Listens on `percorso`, passing connections on to `server`.
    RelaisBloccabile(const QString &percorso, const QString &server)
    {
        m_processo.start(QStringLiteral(RELAIS_BLOCCABILE), {percorso, server});
        m_pronto = m_processo.waitForReadyRead(10000)
            && m_processo.readLine().trimmed() == QByteArrayLiteral("pronto");
    }
    ~RelaisBloccabile()
    {
        m_processo.closeWriteChannel();
        if (!m_processo.waitForFinished(5000))
            m_processo.kill();
        m_processo.waitForFinished(5000);
    }
    RelaisBloccabile(const RelaisBloccabile &) = delete;
    RelaisBloccabile &operator=(const RelaisBloccabile &) = delete;

    bool pronto() const { return m_pronto; }
    void imposta(Silenzio s)
    {
        m_processo.write(s == Silenzio::Subito                    ? "subito\n"
                             : s == Silenzio::DopoIlPdf           ? "pdf\n"
                             : s == Silenzio::DopoIlPdfSoloQuella ? "pdf-connessione\n"
                             : s == Silenzio::DopoLaConferma      ? "conferma\n"
                                                                  : "mai\n");
        m_processo.waitForBytesWritten(5000);
    }

private:
    QProcess m_processo;
    bool m_pronto = false;
};

} // namespace vorteno::prova

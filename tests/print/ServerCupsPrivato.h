// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace vorteno::prova {

// A private cupsd for one test process, driven through cupsd-privato.sh: its socket is set as
// CUPS_SERVER for this process (and HOME moved, so no user default printer leaks in) before any
// print-server call. The queue "vorteno-prova" is the default and writes each job's PDF to a file.
class ServerCupsPrivato
{
public:
    ServerCupsPrivato();
    ~ServerCupsPrivato();
    ServerCupsPrivato(const ServerCupsPrivato &) = delete;
    ServerCupsPrivato &operator=(const ServerCupsPrivato &) = delete;

    static constexpr const char *kCoda = "vorteno-prova";

    // Empty when the server runs; otherwise why it could not start.
    QString errore() const { return m_errore; }
    QString cartella() const { return m_dir.path(); }

    bool ferma();
    bool riavvia();
    bool ricreaCoda();
    // Runs a CUPS client (lpadmin, cupsreject...) against this server.
    bool comando(const QString &programma, const QStringList &argomenti);

    // Jobs not yet completed; -1 when the server cannot tell.
    int lavoriInAttesa() const;
    // Whether a job's output is there that no attendiLavoro took.
    bool uscitaPresente() const;
    // Waits for the next job's PDF and moves it to DIR/out/nome.pdf; "" after 30 s.
    QString attendiLavoro(const QString &nome);
    // An attribute of the last job the server took, as it keeps it ("none" for print-scaling);
    // empty when there is no such job or attribute.
    QString attributoUltimoLavoro(const char *nome, const char *coda = kCoda) const;

private:
    bool script(const QStringList &argomenti, QString *uscita = nullptr);

    QTemporaryDir m_dir;
    QString m_errore;
};

} // namespace vorteno::prova

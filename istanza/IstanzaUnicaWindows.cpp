// SPDX-License-Identifier: GPL-3.0-or-later
// One running program per user and session on Windows: a named mutex of the session is the lock
// (Windows releases it with the process, however it ends) and a named pipe, through Qt's local
// socket, carries a later start's request to come to the front.
#include "IstanzaUnica.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QString>
#include <QThread>

#include <utility>

#include <windows.h>

namespace vorteno::ui {

namespace {

// How long a second start waits for the first, which may still be setting up its pipe.
constexpr int kTentativi = 60;
constexpr int kPausaMs = 50;
constexpr int kAttesaMs = 2000;
constexpr int kMessaggioMassimo = 256;
constexpr int kAttesaMessaggioMs = 500;

// The program, the user's name and the session: a pipe's name is seen by the whole machine.
QString nomeProprio(const char *programma)
{
    DWORD sessione = 0;
    ProcessIdToSessionId(GetCurrentProcessId(), &sessione);
    wchar_t utente[256] = {};
    DWORD lunghezza = 256;
    GetUserNameW(utente, &lunghezza);
    return QStringLiteral("%1-%2-%3")
        .arg(QString::fromUtf8(programma))
        .arg(sessione)
        .arg(QString::fromWCharArray(utente));
}

bool chiamaAltra(const QString &nome, const QByteArray &messaggio)
{
    // The running program may take the foreground that this start was given.
    AllowSetForegroundWindow(ASFW_ANY);
    for (int i = 0; i < kTentativi; ++i) {
        QLocalSocket presa;
        presa.connectToServer(nome);
        if (presa.waitForConnected(kAttesaMs)) {
            // The leading byte keeps an empty message well-formed.
            presa.write('M' + messaggio.left(kMessaggioMassimo - 1));
            const bool scritto = presa.waitForBytesWritten(kAttesaMs);
            presa.disconnectFromServer();
            return scritto;
        }
        QThread::msleep(kPausaMs);
    }
    return false;
}

} // namespace

IstanzaUnica::IstanzaUnica(const char *programma, const char *nonRisponde, Chiamata allaChiamata,
                           QByteArray messaggio)
    : m_allaChiamata(std::move(allaChiamata))
{
    (void)nonRisponde; // a program of the windows subsystem has no console to write it to
    const QString nome = nomeProprio(programma);
    const std::wstring mutex = (QStringLiteral("Local\\") + nome).toStdWString();
    HANDLE blocco = CreateMutexW(nullptr, FALSE, mutex.c_str());
    if (!blocco)
        return; // every start runs on its own
    if (GetLastError() == ERROR_ALREADY_EXISTS) {
        CloseHandle(blocco);
        m_altra = true;
        chiamaAltra(nome, messaggio);
        return;
    }
    m_mutex = blocco;
    auto *server = new QLocalServer(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(nome))
        return;
    connect(server, &QLocalServer::newConnection, this, [this, server] {
        while (QLocalSocket *chiamata = server->nextPendingConnection()) {
            // The caller writes its few bytes and closes at once; one that does not is not
            // waited for long.
            QByteArray ricevuto = chiamata->readAll();
            while (ricevuto.size() < kMessaggioMassimo
                   && chiamata->state() == QLocalSocket::ConnectedState
                   && chiamata->waitForReadyRead(kAttesaMessaggioMs))
                ricevuto += chiamata->readAll();
            ricevuto += chiamata->readAll();
            chiamata->deleteLater();
            if (m_allaChiamata)
                m_allaChiamata(ricevuto.mid(1, kMessaggioMassimo - 1));
        }
    });
}

IstanzaUnica::~IstanzaUnica()
{
    if (m_mutex)
        CloseHandle(static_cast<HANDLE>(m_mutex));
}

void IstanzaUnica::richiesta() { }

} // namespace vorteno::ui

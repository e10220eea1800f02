// SPDX-License-Identifier: GPL-3.0-or-later
// One running program per user and session on Windows: a named mutex of the session is the lock
// (Windows releases it with the process, however it ends) and a named pipe, through Qt's local
// socket, carries a later start's request to come to the front.
#include "IstanzaUnica.h"

#include "GestoreFinestre.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QString>
#include <QThread>

#include <windows.h>

namespace vorteno::ui {

namespace {

// How long a second start waits for the first, which may still be setting up its pipe.
constexpr int kTentativi = 60;
constexpr int kPausaMs = 50;
constexpr int kAttesaMs = 2000;

HANDLE s_blocco = nullptr;

// The user's name and the session: a pipe's name is seen by the whole machine.
QString nomeProprio()
{
    DWORD sessione = 0;
    ProcessIdToSessionId(GetCurrentProcessId(), &sessione);
    wchar_t utente[256] = {};
    DWORD lunghezza = 256;
    GetUserNameW(utente, &lunghezza);
    return QStringLiteral("Vorteno.1-%1-%2").arg(sessione).arg(QString::fromWCharArray(utente));
}

bool chiamaAltra(const QString &nome)
{
    // The running program may take the foreground that this start was given.
    AllowSetForegroundWindow(ASFW_ANY);
    for (int i = 0; i < kTentativi; ++i) {
        QLocalSocket presa;
        presa.connectToServer(nome);
        if (presa.waitForConnected(kAttesaMs)) {
            presa.write("1");
            const bool scritto = presa.waitForBytesWritten(kAttesaMs);
            presa.disconnectFromServer();
            return scritto;
        }
        QThread::msleep(kPausaMs);
    }
    return false;
}

} // namespace

IstanzaUnica::IstanzaUnica()
{
    const QString nome = nomeProprio();
    const std::wstring mutex = (QStringLiteral("Local\\") + nome).toStdWString();
    HANDLE blocco = CreateMutexW(nullptr, FALSE, mutex.c_str());
    if (!blocco)
        return; // every start runs on its own
    if (GetLastError() == ERROR_ALREADY_EXISTS) {
        CloseHandle(blocco);
        m_altra = true;
        chiamaAltra(nome);
        return;
    }
    s_blocco = blocco;
    auto *server = new QLocalServer(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(nome))
        return;
    connect(server, &QLocalServer::newConnection, this, [server] {
        while (QLocalSocket *chiamata = server->nextPendingConnection())
            chiamata->deleteLater(); // what was sent does not matter: any call asks for the front
        GestoreFinestre::istanza().portaInPrimoPiano();
    });
}

IstanzaUnica::~IstanzaUnica()
{
    if (s_blocco)
        CloseHandle(s_blocco);
    s_blocco = nullptr;
}

void IstanzaUnica::richiesta() { }

} // namespace vorteno::ui

// SPDX-License-Identifier: GPL-3.0-or-later
#include "IstanzaUnica.h"

#include "GestoreFinestre.h"

#include <QByteArray>
#include <QSocketNotifier>
#include <QThread>
#include <QtGlobal>

#if defined(Q_OS_UNIX)
#include <cctype>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace vorteno::ui {

#if defined(Q_OS_UNIX)

namespace {

// How long a second start waits for the first, which may still be setting up its socket.
constexpr int kTentativi = 60;
constexpr int kPausaMs = 50;

// The user's own runtime folder, or a folder of ours in /tmp that only the user can enter;
// empty when neither can be trusted.
std::string cartellaPrivata()
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    std::string cartella
        = runtime.isEmpty() ? "/tmp/vorteno-" + std::to_string(getuid()) : runtime.toStdString();
    if (runtime.isEmpty())
        mkdir(cartella.c_str(), 0700);
    struct stat st
    {
    };
    if (lstat(cartella.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != getuid()
        || (st.st_mode & 0077) != 0)
        return {};
    return cartella;
}

// The display this run shows its windows on, as a file name.
std::string nomeSchermo()
{
    QByteArray schermo = qgetenv("DISPLAY");
    if (schermo.isEmpty())
        schermo = qgetenv("WAYLAND_DISPLAY");
    std::string nome;
    for (const char c : schermo)
        nome += (std::isalnum(static_cast<unsigned char>(c)) || c == '.') ? c : '_';
    return nome.empty() ? "nessuno" : nome;
}

bool indirizzo(const std::string &percorso, sockaddr_un &a)
{
    a = {};
    a.sun_family = AF_UNIX;
    if (percorso.size() >= sizeof(a.sun_path))
        return false;
    std::memcpy(a.sun_path, percorso.c_str(), percorso.size() + 1);
    return true;
}

// Asks the running program to come to the front; false when it does not answer.
bool chiamaAltra(const std::string &percorso)
{
    sockaddr_un a;
    if (!indirizzo(percorso, a))
        return false;
    for (int n = 0; n < kTentativi; ++n) {
        const int s = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (s < 0)
            return false;
        if (connect(s, reinterpret_cast<const sockaddr *>(&a), sizeof a) == 0) {
            // The connection is the request; the byte only keeps the exchange well-formed,
            // and the other side may have closed already.
            const char richiesta = 'M';
            (void)send(s, &richiesta, 1, MSG_NOSIGNAL);
            close(s);
            return true;
        }
        close(s);
        QThread::msleep(kPausaMs);
    }
    return false;
}

} // namespace

IstanzaUnica::IstanzaUnica()
{
    const std::string cartella = cartellaPrivata();
    if (cartella.empty())
        return;
    const std::string base = cartella + "/vorteno-" + nomeSchermo();
    m_blocco = open((base + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (m_blocco < 0)
        return;
    const std::string percorso = base + ".sock";
    if (flock(m_blocco, LOCK_EX | LOCK_NB) != 0) {
        close(m_blocco);
        m_blocco = -1;
        m_altra = true;
        if (!chiamaAltra(percorso))
            std::fputs("Vorteno.1 è già in esecuzione su questo schermo ma non risponde.\n",
                       stderr);
        return;
    }

    // The lock is ours: a socket left there is a crashed run's.
    sockaddr_un a;
    if (!indirizzo(percorso, a))
        return;
    unlink(percorso.c_str());
    m_ascolto = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (m_ascolto < 0)
        return;
    if (bind(m_ascolto, reinterpret_cast<const sockaddr *>(&a), sizeof a) != 0
        || listen(m_ascolto, 4) != 0) {
        close(m_ascolto);
        m_ascolto = -1;
        return;
    }
    m_notifica = new QSocketNotifier(m_ascolto, QSocketNotifier::Read, this);
    connect(m_notifica, &QSocketNotifier::activated, this, &IstanzaUnica::richiesta);
}

IstanzaUnica::~IstanzaUnica()
{
    if (m_ascolto >= 0)
        close(m_ascolto);
    if (m_blocco >= 0)
        close(m_blocco); // the lock goes with it
}

void IstanzaUnica::richiesta()
{
    const int s = accept4(m_ascolto, nullptr, nullptr, SOCK_CLOEXEC);
    if (s < 0)
        return;
    close(s); // what was sent does not matter: any call asks for the front
    GestoreFinestre::istanza().portaInPrimoPiano();
}

#else

IstanzaUnica::IstanzaUnica() = default;
IstanzaUnica::~IstanzaUnica() = default;
void IstanzaUnica::richiesta() { }

#endif

} // namespace vorteno::ui

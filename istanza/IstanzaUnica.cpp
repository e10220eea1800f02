// SPDX-License-Identifier: GPL-3.0-or-later
#include "IstanzaUnica.h"

#include "PuliziaAllaFine.h"

#include <QByteArray>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <QtGlobal>

#if defined(Q_OS_UNIX)
#include <cctype>
#include <cerrno>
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

#include <utility>

namespace vorteno::ui {

#if defined(Q_OS_UNIX)

namespace {

// How long a second start waits for the first, which may still be setting up its socket.
constexpr int kTentativi = 60;
constexpr int kPausaMs = 50;
// A message is a word or two; the running program reads no more, and waits no longer for it.
constexpr int kMessaggioMassimo = 256;
constexpr int kAttesaMessaggioMs = 500;

constexpr const char *kAvvisoSenzaBlocco
    = "Vorteno.1: nessuna cartella privata per il blocco di avvio; un secondo avvio aprirà una "
      "seconda copia del programma.\n";

// The user's runtime folder, then folders of the user's own: one in /tmp (as where the runtime
// folder is unset) and one in the user's cache, for a /tmp name that someone else took.
std::vector<std::string> cartelleCandidate()
{
    std::vector<std::string> cartelle;
    if (const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR"); !runtime.isEmpty())
        cartelle.push_back(runtime.toStdString());
    cartelle.push_back("/tmp/vorteno-" + std::to_string(getuid()));
    QByteArray cache = qgetenv("XDG_CACHE_HOME");
    if (cache.isEmpty() && !qgetenv("HOME").isEmpty())
        cache = qgetenv("HOME") + "/.cache";
    if (!cache.isEmpty()) {
        mkdir(cache.constData(), 0700);
        cartelle.push_back(cache.toStdString() + "/vorteno-istanza");
    }
    return cartelle;
}

// A folder only the user can enter and write, owned by the user, not a link.
bool privata(const std::string &cartella)
{
    struct stat st
    {
    };
    return lstat(cartella.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == getuid()
        && (st.st_mode & 0077) == 0 && access(cartella.c_str(), W_OK | X_OK) == 0;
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

// Hands the running program the message; false when it does not answer.
bool chiamaAltra(const std::string &percorso, const QByteArray &messaggio)
{
    sockaddr_un a;
    if (!indirizzo(percorso, a))
        return false;
    for (int n = 0; n < kTentativi; ++n) {
        const int s = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (s < 0)
            return false;
        if (connect(s, reinterpret_cast<const sockaddr *>(&a), sizeof a) == 0) {
            // The connection asks for the front; the leading byte keeps an empty message
            // well-formed. The other side may have closed already.
            const QByteArray richiesta = 'M' + messaggio.left(kMessaggioMassimo - 1);
            (void)send(s, richiesta.constData(), size_t(richiesta.size()), MSG_NOSIGNAL);
            close(s);
            return true;
        }
        close(s);
        QThread::msleep(kPausaMs);
    }
    return false;
}

} // namespace

IstanzaUnica::IstanzaUnica(const char *nome, const char *nonRisponde, Chiamata allaChiamata,
                           QByteArray messaggio)
    : IstanzaUnica(nome, nonRisponde, std::move(allaChiamata), std::move(messaggio),
                   cartelleCandidate())
{ }

IstanzaUnica::IstanzaUnica(const char *nome, const char *nonRisponde, Chiamata allaChiamata,
                           QByteArray messaggio, const std::vector<std::string> &cartelle)
    : m_nome(nome)
    , m_nonRisponde(nonRisponde)
    , m_messaggio(std::move(messaggio))
    , m_allaChiamata(std::move(allaChiamata))
{
    for (const std::string &c : cartelle) {
        mkdir(c.c_str(), 0700);
        if (privata(c) && usa(c))
            return;
    }
    std::fputs(kAvvisoSenzaBlocco, stderr);
}

// True when the folder decided this start: the lock taken and the socket listening, or the
// lock held by the running program (which was called).
bool IstanzaUnica::usa(const std::string &cartella)
{
    const std::string base = cartella + "/" + m_nome + "-" + nomeSchermo();
    const int blocco
        = open((base + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (blocco < 0)
        return false;
    // A lock file of someone else's (root's, after a start with sudo) would let a stranger
    // decide whether this program starts.
    struct stat st
    {
    };
    if (fstat(blocco, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != getuid()) {
        close(blocco);
        return false;
    }
    const std::string percorso = base + ".sock";
    sockaddr_un a;
    if (!indirizzo(percorso, a)) {
        close(blocco);
        return false;
    }
    if (flock(blocco, LOCK_EX | LOCK_NB) != 0) {
        close(blocco);
        m_altra = true;
        m_cartella = cartella;
        if (!chiamaAltra(percorso, m_messaggio))
            std::fprintf(stderr, "%s\n", m_nonRisponde.c_str());
        return true;
    }
    // A program that ends removes its lock file: a lock taken on a file that was removed
    // meanwhile is let go and taken again on the one that the name now gives.
    struct stat nome
    {
    };
    if (stat((base + ".lock").c_str(), &nome) != 0 || nome.st_ino != st.st_ino
        || nome.st_dev != st.st_dev) {
        close(blocco);
        return ++m_tentativiBlocco < kTentativi && usa(cartella);
    }

    // The lock is ours: a socket left there is a crashed run's.
    unlink(percorso.c_str());
    const int ascolto = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (ascolto < 0 || bind(ascolto, reinterpret_cast<const sockaddr *>(&a), sizeof a) != 0
        || listen(ascolto, 4) != 0) {
        if (ascolto >= 0)
            close(ascolto);
        close(blocco);
        return false;
    }
    m_blocco = blocco;
    m_ascolto = ascolto;
    m_cartella = cartella;
    m_base = base;
    // However the run ends (a signal, the display gone), they go as at a normal end.
    m_daTogliere = {daTogliereAllaFine((base + ".sock").c_str()),
                    daTogliereAllaFine((base + ".lock").c_str()),
                    cartella != qgetenv("XDG_RUNTIME_DIR").toStdString()
                        ? daTogliereAllaFine(cartella.c_str(), true)
                        : -1};
    m_notifica = new QSocketNotifier(m_ascolto, QSocketNotifier::Read, this);
    connect(m_notifica, &QSocketNotifier::activated, this, &IstanzaUnica::richiesta);
    return true;
}

IstanzaUnica::~IstanzaUnica()
{
    if (m_ascolto >= 0)
        close(m_ascolto);
    if (m_blocco >= 0) {
        // Removed while the lock is still held, so that no later start finds them half gone;
        // a folder of ours (not the runtime folder) goes too once it is empty: rmdir leaves
        // another display's files.
        unlink((m_base + ".sock").c_str());
        unlink((m_base + ".lock").c_str());
        if (m_cartella != qgetenv("XDG_RUNTIME_DIR").toStdString())
            rmdir(m_cartella.c_str());
        for (const int posto : m_daTogliere)
            dimenticaDaTogliere(posto);
        close(m_blocco); // the lock goes with it
    }
}

namespace {

// One later start's message, read as its bytes come without ever waiting for them: the caller
// writes a few bytes and closes at once, and one that trickles them or keeps the connection
// open has kAttesaMessaggioMs for the whole message, then is answered with what came.
class LetturaChiamata : public QObject
{
public:
    LetturaChiamata(int presa, std::function<void(const QByteArray &)> fine, QObject *padre)
        : QObject(padre)
        , m_presa(presa)
        , m_fine(std::move(fine))
        , m_notifica(presa, QSocketNotifier::Read, this)
    {
        connect(&m_notifica, &QSocketNotifier::activated, this, &LetturaChiamata::leggi);
        m_scadenza.setSingleShot(true);
        connect(&m_scadenza, &QTimer::timeout, this, &LetturaChiamata::chiudi);
        m_scadenza.start(kAttesaMessaggioMs);
    }
    ~LetturaChiamata() override
    {
        if (m_presa >= 0)
            close(m_presa);
    }
    LetturaChiamata(const LetturaChiamata &) = delete;
    LetturaChiamata &operator=(const LetturaChiamata &) = delete;

private:
    void leggi()
    {
        char blocco[kMessaggioMassimo];
        for (;;) {
            const ssize_t n = recv(m_presa, blocco, sizeof blocco, MSG_DONTWAIT);
            if (n > 0) {
                m_ricevuto.append(blocco, n);
                if (m_ricevuto.size() >= kMessaggioMassimo)
                    return chiudi();
                continue;
            }
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
                return;      // more may come
            return chiudi(); // the caller closed, or the connection broke
        }
    }
    void chiudi()
    {
        if (m_chiusa)
            return;
        m_chiusa = true;
        m_notifica.setEnabled(false);
        m_scadenza.stop();
        close(m_presa);
        m_presa = -1;
        if (m_fine)
            m_fine(m_ricevuto.mid(1, kMessaggioMassimo - 1));
        deleteLater();
    }

    int m_presa;
    std::function<void(const QByteArray &)> m_fine;
    QSocketNotifier m_notifica;
    QTimer m_scadenza;
    QByteArray m_ricevuto;
    bool m_chiusa = false;
};

} // namespace

void IstanzaUnica::richiesta()
{
    const int s = accept4(m_ascolto, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (s < 0)
        return;
    new LetturaChiamata(
        s,
        [this](const QByteArray &messaggio) {
            if (m_allaChiamata)
                m_allaChiamata(messaggio);
        },
        this);
}

#else

IstanzaUnica::IstanzaUnica(const char *, const char *, Chiamata, QByteArray) { }
IstanzaUnica::IstanzaUnica(const char *, const char *, Chiamata, QByteArray,
                           const std::vector<std::string> &)
{ }
bool IstanzaUnica::usa(const std::string &)
{
    return false;
}
IstanzaUnica::~IstanzaUnica() = default;
void IstanzaUnica::richiesta() { }

#endif

} // namespace vorteno::ui

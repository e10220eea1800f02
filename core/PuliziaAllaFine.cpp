// SPDX-License-Identifier: GPL-3.0-or-later
#include "PuliziaAllaFine.h"

#if defined(_WIN32)

namespace vorteno {

int daTogliereAllaFine(const char *, bool)
{
    return -1;
}

void dimenticaDaTogliere(int) { }

} // namespace vorteno

#else

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <mutex>
#include <sys/types.h>
#include <unistd.h>

namespace vorteno {

namespace {

// Read by a signal handler: fixed storage, and a state that says when a path is whole.
constexpr int kPosti = 16;
constexpr std::size_t kPercorsoMassimo = 4096;
enum Stato : int { Libero, InScrittura, Pronto };

struct Posto
{
    std::atomic<int> stato {Libero};
    bool cartella = false;
    pid_t processo = 0; // a child between fork and exec is not the run that made it
    char percorso[kPercorsoMassimo] = {};
};

Posto g_posti[kPosti];

constexpr int kSegnali[] = {SIGTERM, SIGHUP, SIGINT};
struct sigaction g_precedenti[std::size(kSegnali)];

// Async-signal-safe: unlink, rmdir and getpid only.
void togliTutto()
{
    const pid_t io = getpid();
    for (const bool cartelle : {false, true})
        for (Posto &p : g_posti)
            if (p.stato.load(std::memory_order_acquire) == Pronto && p.cartella == cartelle
                && p.processo == io) {
                if (cartelle)
                    rmdir(p.percorso);
                else
                    unlink(p.percorso);
            }
}

void allaFine()
{
    togliTutto();
}

void alSegnale(int segnale)
{
    const int errore = errno;
    togliTutto();
    for (std::size_t k = 0; k < std::size(kSegnali); ++k) {
        if (kSegnali[k] != segnale)
            continue;
        const struct sigaction &prima = g_precedenti[k];
        if (!(prima.sa_flags & SA_SIGINFO) && prima.sa_handler != SIG_DFL) {
            prima.sa_handler(segnale); // someone else's handler had it before
            errno = errore;
            return;
        }
    }
    // Ends as the signal would have: the parent sees the signal, not an exit status.
    signal(segnale, SIG_DFL);
    raise(segnale);
    errno = errore;
}

void proteggi()
{
    static std::once_flag una;
    std::call_once(una, [] {
        std::atexit(allaFine);
        for (std::size_t k = 0; k < std::size(kSegnali); ++k) {
            struct sigaction prima
            {
            };
            if (sigaction(kSegnali[k], nullptr, &prima) != 0 || prima.sa_handler == SIG_IGN)
                continue; // nohup and the like: ignored it stays
            struct sigaction nuova
            {
            };
            nuova.sa_handler = alSegnale;
            sigemptyset(&nuova.sa_mask);
            for (const int s : kSegnali)
                sigaddset(&nuova.sa_mask, s);
            nuova.sa_flags = SA_RESTART;
            g_precedenti[k] = prima;
            sigaction(kSegnali[k], &nuova, nullptr);
        }
    });
}

} // namespace

int daTogliereAllaFine(const char *percorso, bool cartella)
{
    const std::size_t lunghezza = std::strlen(percorso);
    if (lunghezza >= kPercorsoMassimo)
        return -1;
    proteggi();
    for (int k = 0; k < kPosti; ++k) {
        int libero = Libero;
        if (!g_posti[k].stato.compare_exchange_strong(libero, InScrittura))
            continue;
        Posto &p = g_posti[k];
        std::memcpy(p.percorso, percorso, lunghezza + 1);
        p.cartella = cartella;
        p.processo = getpid();
        p.stato.store(Pronto, std::memory_order_release);
        return k;
    }
    return -1;
}

void dimenticaDaTogliere(int posto)
{
    if (posto >= 0 && posto < kPosti)
        g_posti[posto].stato.store(Libero, std::memory_order_release);
}

} // namespace vorteno

#endif

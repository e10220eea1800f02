// SPDX-License-Identifier: GPL-3.0-or-later
#include "LibreriaCups.h"

#include "ErroreStampa.h"

#include <dlfcn.h>

#include <memory>
#include <string>

namespace vorteno {

namespace {

constexpr const char *kFileCups = "libcups.so.2";
constexpr const char *kMotivoSenzaCups
    = "Il sistema di stampa CUPS non è installato (manca la libreria libcups).";

struct ChiudiLibreria
{
    void operator()(void *handle) const { dlclose(handle); }
};

template<typename Funzione>
void risolvi(void *handle, const char *file, const char *nome, Funzione &funzione)
{
    funzione = reinterpret_cast<Funzione>(dlsym(handle, nome));
    if (!funzione)
        throw ErroreStampa(std::string("funzione ") + nome + " assente in " + file,
                           kMotivoSenzaCups);
}

} // namespace

LibreriaCups::LibreriaCups(const char *file)
{
    // Bound at once: lazily, a symbol missing from one of its dependencies would end the program
    // in the middle of a print instead of failing here.
    std::unique_ptr<void, ChiudiLibreria> handle(dlopen(file, RTLD_NOW | RTLD_LOCAL));
    if (!handle) {
        const char *motivo = dlerror();
        throw ErroreStampa(std::string("libreria di stampa ") + file + " non caricata"
                               + (motivo ? std::string(": ") + motivo : ""),
                           kMotivoSenzaCups);
    }
#define VORTENO_RISOLVI_CUPS(funzione) risolvi(handle.get(), file, #funzione, funzione);
    VORTENO_FUNZIONI_CUPS(VORTENO_RISOLVI_CUPS)
#undef VORTENO_RISOLVI_CUPS
    handle.release(); // kept loaded for the rest of the run
}

const LibreriaCups &LibreriaCups::diSistema()
{
    // A constructor that throws leaves the static uninitialised: the next call loads again.
    static const LibreriaCups libreria(kFileCups);
    return libreria;
}

} // namespace vorteno

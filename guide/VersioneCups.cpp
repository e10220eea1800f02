// SPDX-License-Identifier: GPL-3.0-or-later
#include "VersioneCups.h"

#include <QRegularExpression>

#include <future>
#include <mutex>

#if !defined(Q_OS_WIN)
#include <dlfcn.h>
#endif

namespace vorteno::guida {

QString versioneDaAgente(QStringView agente)
{
    static const QRegularExpression versione(QStringLiteral("^CUPS/([0-9]+(\\.[0-9]+)*)"));
    const QRegularExpressionMatch trovata = versione.match(agente.toString());
    return trovata.hasMatch() ? trovata.captured(1) : QString();
}

#if defined(Q_OS_WIN)

std::optional<QString> versioneCups()
{
    return std::nullopt;
}

void anticipaVersioneCups() { }

#else

namespace {

// The same library, by the same name, that the program loads at its first print.
constexpr const char *kFileCups = "libcups.so.2";
// libcups has no call that returns its version; its user-agent line is built from it.
constexpr const char *kFunzioneAgente = "cupsUserAgent";

std::optional<QString> leggiVersioneCups()
{
    // Loaded for this question only, and left loaded: a library is never unloaded.
    void *libreria = dlopen(kFileCups, RTLD_NOW | RTLD_LOCAL);
    if (!libreria)
        return std::nullopt;
    using Agente = const char *(*)();
    const auto agente = reinterpret_cast<Agente>(dlsym(libreria, kFunzioneAgente));
    const char *riga = agente ? agente() : nullptr;
    return riga ? versioneDaAgente(QString::fromUtf8(riga)) : QString();
}

// Loading libcups takes some milliseconds: it is done once, and after anticipaVersioneCups()
// on a thread of its own, so that the first search (which reads the "Informazioni" page too)
// does not wait for it.
std::once_flag avvio;
std::shared_future<std::optional<QString>> versione;

void avvia(std::launch modo)
{
    std::call_once(avvio, [modo] { versione = std::async(modo, leggiVersioneCups).share(); });
}

} // namespace

void anticipaVersioneCups()
{
    avvia(std::launch::async);
}

std::optional<QString> versioneCups()
{
    avvia(std::launch::deferred);
    return versione.get();
}

#endif

} // namespace vorteno::guida

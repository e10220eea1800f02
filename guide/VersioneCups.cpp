// SPDX-License-Identifier: GPL-3.0-or-later
#include "VersioneCups.h"

#include <QRegularExpression>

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

#else

namespace {

// The same library, by the same name, that the program loads at its first print.
constexpr const char *kFileCups = "libcups.so.2";
// libcups has no call that returns its version; its user-agent line is built from it.
constexpr const char *kFunzioneAgente = "cupsUserAgent";

} // namespace

std::optional<QString> versioneCups()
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

#endif

} // namespace vorteno::guida

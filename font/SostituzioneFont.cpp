// SPDX-License-Identifier: GPL-3.0-or-later
#include "SostituzioneFont.h"

#include "LiberaFontconfig.h"

#include <fontconfig/fontconfig.h>

#include <cstring>
#include <memory>

namespace vorteno {

namespace {

// Design families for which fontconfig declares no metric-compatible alias, and the family
// whose alias stands in for them.
struct Equivalenza
{
    const char *progetto;
    const char *equivalente;
};

constexpr Equivalenza kEquivalenze[] = {
    {"MS Sans Serif", "Arial"},
};

// The result points into the string's own buffer, so it holds only while that string lives
// unchanged.
const FcChar8 *fc(const std::string &s)
{
    return reinterpret_cast<const FcChar8 *>(s.c_str());
}

// The request, then fontconfig's aliases for it that keep its strong binding: those declared
// metric-compatible. Mere fallbacks are weak and are left out.
std::optional<std::string> aliasMetrico(const std::string &nome,
                                        const FamigliaInstallata &installata)
{
    if (installata(nome))
        return nome;
    std::unique_ptr<FcPattern, LiberaPattern> richiesta(FcPatternCreate());
    if (!richiesta)
        return std::nullopt;
    FcPatternAddString(richiesta.get(), FC_FAMILY, fc(nome));
    // Rewrites the request in place, adding the configured families; the null configuration means
    // the current one.
    if (!FcConfigSubstitute(nullptr, richiesta.get(), FcMatchPattern))
        return std::nullopt;

    FcValue valore;
    FcValueBinding legame;
    // Index 0 is taken to be the request itself, already found missing above, so the aliases are
    // read from 1 on.
    for (int i = 1;
         FcPatternGetWithBinding(richiesta.get(), FC_FAMILY, i, &valore, &legame) == FcResultMatch;
         ++i) {
        if (valore.type != FcTypeString || legame != FcValueBindingStrong)
            continue;
        // The value still belongs to the pattern, so the name is copied before the pattern is
        // freed on return.
        const std::string famiglia = reinterpret_cast<const char *>(valore.u.s);
        if (installata(famiglia))
            return famiglia;
    }
    // Empty means that fontconfig answered but no alias is installed; nullopt is kept for a
    // failure, and the caller tells the two apart.
    return std::string();
}

} // namespace

std::optional<std::string> sostitutoMetrico(const std::string &nome,
                                            const FamigliaInstallata &installata)
{
    std::optional<std::string> trovata = aliasMetrico(nome, installata);
    // A failure and a found name both end here; only the empty answer goes on to the table.
    if (!trovata || !trovata->empty())
        return trovata;
    for (const Equivalenza &e : kEquivalenze) {
        // "MS Sans Serif" restarts the search as "Arial", which may in turn yield an alias of
        // Arial.
        if (nome == e.progetto)
            return aliasMetrico(e.equivalente, installata);
    }
    return trovata;
}

std::optional<std::string> sostitutoMetrico(const std::string &nome)
{
    return sostitutoMetrico(nome, famigliaInstallata);
}

LetturaFontAnticipata::LetturaFontAnticipata()
    : m_filo([] { FcInit(); })
{ }

// Destroying a thread that is still joinable would end the program, hence the wait.
LetturaFontAnticipata::~LetturaFontAnticipata()
{
    attendi();
}

void LetturaFontAnticipata::attendi()
{
    // After the first join the thread is no longer joinable, so a later call, the destructor's
    // included, does nothing.
    if (m_filo.joinable())
        m_filo.join();
}

bool famigliaInstallata(const std::string &famiglia)
{
    std::unique_ptr<FcPattern, LiberaPattern> filtro(FcPatternCreate());
    std::unique_ptr<FcObjectSet, LiberaObjectSet> oggetti(FcObjectSetBuild(FC_FAMILY, nullptr));
    if (!filtro || !oggetti)
        return false;
    FcPatternAddString(filtro.get(), FC_FAMILY, fc(famiglia));
    // Leaves bitmap faces out: a family that has only those counts as not installed.
    FcPatternAddBool(filtro.get(), FC_OUTLINE, FcTrue);
    std::unique_ptr<FcFontSet, LiberaFontSet> elenco(
        FcFontList(nullptr, filtro.get(), oggetti.get()));
    return elenco && elenco->nfont > 0;
}

} // namespace vorteno

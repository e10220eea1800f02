// SPDX-License-Identifier: GPL-3.0-or-later
#include "ElencoFont.h"

#include "LiberaFontconfig.h"
#include "SostituzioneFont.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <set>
#include <strings.h>

namespace vorteno {

namespace {

// The standard families a sheet may be printed in, which most systems carry only as clones.
constexpr std::array kFamiglieStandard = {"Courier", "Courier New"};

FcConfig *configurazione()
{
    // Picks up fonts installed since the program started (a teacher told to install one).
    FcInitBringUptoDate();
    // Fetched after the refresh, which may replace the current configuration; for the same reason
    // the pointer is not kept between calls. It belongs to fontconfig and the callers must not
    // destroy it.
    FcConfig *config = FcConfigGetCurrent();
    if (!config)
        throw ErroreFont("fontconfig non disponibile");
    return config;
}

std::set<std::string> famiglieInstallate(FcConfig *config)
{
    std::unique_ptr<FcPattern, LiberaPattern> filtro(FcPatternCreate());
    // The list of properties is variadic and ends at the nullptr. Asking for the family alone
    // keeps styles and files out of the answer.
    std::unique_ptr<FcObjectSet, LiberaObjectSet> oggetti(FcObjectSetBuild(FC_FAMILY, nullptr));
    if (!filtro || !oggetti)
        throw ErroreFont("memoria esaurita leggendo i font");
    // Restricts the list to scalable fonts, leaving bitmap ones out.
    FcPatternAddBool(filtro.get(), FC_OUTLINE, FcTrue);
    std::unique_ptr<FcFontSet, LiberaFontSet> elenco(
        FcFontList(config, filtro.get(), oggetti.get()));
    if (!elenco)
        throw ErroreFont("elenco dei font non leggibile");

    // The names belong to the patterns in elenco and die with it, so they are copied here. The set
    // also folds a family found more than once into one entry and gives fast lookups to the clone
    // search.
    std::set<std::string> famiglie;
    for (int i = 0; i < elenco->nfont; ++i) {
        FcChar8 *famiglia = nullptr;
        // The first family name is the font's own; later ones are translations.
        if (FcPatternGetString(elenco->fonts[i], FC_FAMILY, 0, &famiglia) == FcResultMatch)
            famiglie.insert(reinterpret_cast<const char *>(famiglia));
    }
    return famiglie;
}

// Keeps two outcomes apart: an empty string means that no clone is installed, while an empty
// optional means that the substitutions could not be read and becomes an ErroreFont.
std::string cloneMetrico(const std::string &nome, const std::set<std::string> &installate)
{
    const std::optional<std::string> clone
        = sostitutoMetrico(nome, [&installate](const std::string &famiglia) {
              return installate.count(famiglia) > 0;
          });
    if (!clone)
        throw ErroreFont("sostituzioni dei font non leggibili");
    return *clone;
}

// Orders without regard to case, then by exact bytes when only the case differs, so "Arial" comes
// before "arial". The second step gives distinct names a fixed order, which std::sort alone would
// not promise.
bool precede(const VoceFont &a, const VoceFont &b)
{
    const int c = strcasecmp(a.nome.c_str(), b.nome.c_str());
    return c != 0 ? c < 0 : a.nome < b.nome;
}

} // namespace

std::vector<VoceFont> fontStampabili()
{
    FcConfig *config = configurazione();
    const std::set<std::string> installate = famiglieInstallate(config);

    std::vector<VoceFont> elenco;
    // Room for the largest result, with every standard name added through a clone.
    elenco.reserve(installate.size() + kFamiglieStandard.size());
    for (const std::string &famiglia : installate)
        elenco.push_back({famiglia, famiglia});
    for (const char *standard : kFamiglieStandard) {
        // An installed standard family is already listed under its own name, and going on would
        // list it twice.
        if (installate.count(standard))
            continue;
        // The clone keeps its own entry from the loop above; this one adds the standard name with
        // the clone as the family to draw. With no clone the standard name is left out.
        std::string clone = cloneMetrico(standard, installate);
        if (!clone.empty())
            elenco.push_back({standard, std::move(clone)});
    }
    std::sort(elenco.begin(), elenco.end(), precede);
    return elenco;
}

// Reads the installed families afresh on every call, whereas fontStampabili reads them once and
// hands the same set to the overload for each name.
std::string cloneMetrico(const std::string &nome)
{
    FcConfig *config = configurazione();
    return cloneMetrico(nome, famiglieInstallate(config));
}

} // namespace vorteno

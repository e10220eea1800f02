// SPDX-License-Identifier: GPL-3.0-or-later
#include "RiepilogoClasse.h"

#include "SchedaRipasso.h"

#include <algorithm>

namespace vorteno {

namespace {

// A fact is for the whole class when at least one pupil in kParteClasse missed it.
constexpr int kParteClasse = 4;

// The line's own number stands in when it was given by code and so carries no name.
std::string chi(const RigaRisultati &r)
{
    return r.alunno.empty() ? "Scheda " + std::to_string(r.numero) : r.alunno;
}

} // namespace

// Counts the lines that name each fact in one pass. The count is of pupils because the reader puts
// a fact in a line's sbagliati once, however often it was written. No lines give empty lists and
// alunni 0.
RiepilogoClasse riepilogoClasse(const std::vector<RigaRisultati> &righe)
{
    RiepilogoClasse riepilogo;
    riepilogo.alunni = static_cast<int>(righe.size());
    for (const RigaRisultati &r : righe) {
        riepilogo.schede.push_back(
            {chi(r), r.codice, !r.alunno.empty(), static_cast<int>(r.sbagliati.size())});
        for (const Fatto &f : r.sbagliati) {
            auto voce = std::find_if(
                riepilogo.fatti.begin(), riepilogo.fatti.end(),
                [&](const RiepilogoClasse::FattoSbagliato &v) { return v.fatto == f; });
            if (voce == riepilogo.fatti.end())
                riepilogo.fatti.push_back({f, 1});
            else
                ++voce->alunni;
        }
    }
    // Each fact has one entry, so breaking ties by the factors leaves no two equal, and the order
    // does not depend on that of the lines.
    std::sort(
        riepilogo.fatti.begin(), riepilogo.fatti.end(),
        [](const RiepilogoClasse::FattoSbagliato &x, const RiepilogoClasse::FattoSbagliato &y) {
            if (x.alunni != y.alunni)
                return x.alunni > y.alunni;
            return std::pair(x.fatto.minore, x.fatto.maggiore)
                < std::pair(y.fatto.minore, y.fatto.maggiore);
        });
    // Multiplying avoids the rounding of a division. With 10 lines a fact missed by 3 is taken (12
    // >= 10), one missed by 2 is not (8 < 10). It keeps the order just sorted.
    for (const auto &v : riepilogo.fatti)
        if (v.alunni * kParteClasse >= riepilogo.alunni)
            riepilogo.daRipassare.push_back(v.fatto);
    return riepilogo;
}

std::string rigaDaRipassare(const RiepilogoClasse &riepilogo)
{
    if (riepilogo.daRipassare.empty())
        return "Nessuna operazione è stata sbagliata da un quarto della classe o più.";
    std::string riga = "Da ripassare con tutta la classe: ";
    for (std::size_t k = 0; k < riepilogo.daRipassare.size(); ++k)
        riga += (k > 0 ? ", " : "") + testoFatto(riepilogo.daRipassare[k]);
    return riga;
}

} // namespace vorteno

// SPDX-License-Identifier: GPL-3.0-or-later
#include "GeneraColonna.h"

#include "DisposizioneColonna.h"
#include "MoltiplicazioneColonna.h"

#include <algorithm>

namespace vorteno {

namespace {

constexpr std::uint32_t kValoriSorgente = 1u << 24; // prossimo() is k / 2^24
constexpr int kCifraMinimaSecondo = 2;
constexpr int kCifreSecondo = 8; // 2..9

int potenzaDieci(int k)
{
    int p = 1;
    while (k-- > 0)
        p *= 10;
    return p;
}

// A number of `n` digits each 2..9, the k-th of them in order.
int secondoFattore(std::uint32_t k, int n)
{
    int b = 0;
    for (int c = 0; c < n; ++c) {
        b += (kCifraMinimaSecondo + static_cast<int>(k % kCifreSecondo)) * potenzaDieci(c);
        k /= kCifreSecondo;
    }
    return b;
}

// A factor with a comma does not end in 0: "3,50" is written "3,5".
bool virgolaAmmessa(const OperazioneColonna &o, VirgolaColonna v)
{
    return v == VirgolaColonna::Nessuna
        || (o.a % 10 != 0 && (v == VirgolaColonna::NelPrimo || o.b % 10 != 0));
}

// Decimal places of a factor of `n` digits: one, or two as likely when it has three or more.
int decimali(SorgenteCasuale &sorgente, int n)
{
    return n >= 3 ? 1 + static_cast<int>(indiceUniforme(sorgente, 2)) : 1;
}

// The places of the commas, drawn after the pair; without a comma nothing is drawn, so sheets
// without one are drawn as they always were.
OperazioneColonna conVirgola(SorgenteCasuale &sorgente, OperazioneColonna o, const FormatoCifre &f,
                             VirgolaColonna v)
{
    if (v != VirgolaColonna::Nessuna)
        o.decimaliA = decimali(sorgente, f.primo);
    if (v == VirgolaColonna::InEntrambi)
        o.decimaliB = decimali(sorgente, f.secondo);
    return o;
}

std::string cifreTesto(int n)
{
    return std::to_string(n) + (n == 1 ? " cifra" : " cifre");
}

} // namespace

std::uint32_t indiceUniforme(SorgenteCasuale &sorgente, std::uint32_t n)
{
    // Values past the last whole multiple of n are drawn again, so no index is favoured.
    const std::uint32_t limite = kValoriSorgente - kValoriSorgente % n;
    for (;;) {
        const auto k = static_cast<std::uint32_t>(sorgente.prossimo() * float(kValoriSorgente));
        if (k < limite)
            return k % n;
    }
}

std::vector<OperazioneColonna> generaColonna(SorgenteCasuale &sorgente,
                                             const RicettaColonna &ricetta)
{
    const FormatoCifre f = formatoCifre(ricetta.cifre);
    const int minimoA = potenzaDieci(f.primo - 1);
    const auto primi = static_cast<std::uint32_t>(potenzaDieci(f.primo) - minimoA);
    std::uint32_t secondi = 1;
    for (int c = 0; c < f.secondo; ++c)
        secondi *= kCifreSecondo;
    const int quante = std::clamp<int>(ricetta.perScheda, 0, kMassimoPerScheda);

    // A pair drawn evenly from all of them and kept only when it meets the rule is a pair drawn
    // evenly from those that meet it.
    std::vector<OperazioneColonna> operazioni;
    operazioni.reserve(static_cast<std::size_t>(quante));
    while (static_cast<int>(operazioni.size()) < quante) {
        const OperazioneColonna o {minimoA + static_cast<int>(indiceUniforme(sorgente, primi)),
                                   secondoFattore(indiceUniforme(sorgente, secondi), f.secondo)};
        if (!rispettaRiporti(risolviColonna(o.a, o.b), ricetta.riporti))
            continue;
        if (!virgolaAmmessa(o, ricetta.virgola))
            continue;
        if (std::any_of(operazioni.begin(), operazioni.end(),
                        [&](const OperazioneColonna &p) { return p.a == o.a && p.b == o.b; }))
            continue;
        operazioni.push_back(conVirgola(sorgente, o, f, ricetta.virgola));
    }
    return operazioni;
}

std::string motivoVirgolaNonValida(const RicettaColonna &ricetta)
{
    if (ricetta.virgola == VirgolaColonna::InEntrambi && formatoCifre(ricetta.cifre).secondo < 2)
        return kMotivoVirgolaSecondo;
    return {};
}

std::string testoRicettaColonna(const RicettaColonna &ricetta)
{
    const FormatoCifre f = formatoCifre(ricetta.cifre);
    std::string t = "Moltiplicazioni di " + cifreTesto(f.primo) + " per " + cifreTesto(f.secondo);
    switch (ricetta.riporti) {
    case RiportiColonna::Senza:
        t += ", senza riporto";
        break;
    case RiportiColonna::Con:
        t += ", con riporto";
        break;
    case RiportiColonna::Misti:
        t += ", con e senza riporto";
        break;
    }
    if (ricetta.virgola == VirgolaColonna::NelPrimo)
        t += ", virgola nel primo fattore";
    else if (ricetta.virgola == VirgolaColonna::InEntrambi)
        t += ", virgola in entrambi i fattori";
    if (ricetta.provaDelNove)
        t += ", con la prova del nove";
    return t;
}

} // namespace vorteno

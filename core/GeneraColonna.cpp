// SPDX-License-Identifier: GPL-3.0-or-later
#include "GeneraColonna.h"

#include "DisposizioneColonna.h"
#include "MoltiplicazioneColonna.h"

#include <algorithm>
#include <array>
#include <mutex>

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

// The pairs of one shape of operation (digits of both factors, a 0 in the second or not) sorted
// once by what they carry, as the draw of sheets made now takes them. A pair is packed as
// a << 10 | b.
struct InsiemiColonna
{
    std::vector<std::uint32_t> senza; // nothing carried
    std::vector<std::uint32_t> con;   // something carried, in a partial product or the sum
    std::vector<std::uint32_t> somma; // carried in the sum only
};

constexpr int kBitSecondoImpacchettato = 10;

std::uint32_t impacchetta(int a, int b)
{
    return static_cast<std::uint32_t>(a) << kBitSecondoImpacchettato
        | static_cast<std::uint32_t>(b);
}

OperazioneColonna spacchetta(std::uint32_t k)
{
    return {static_cast<int>(k >> kBitSecondoImpacchettato),
            static_cast<int>(k & ((1u << kBitSecondoImpacchettato) - 1))};
}

// Second factors of `n` digits: each digit 2..9; with the zero, exactly one digit other than the
// first 0 and the others 2..9 (20, 305, 470).
std::vector<int> secondiFattori(int n, bool zero)
{
    std::vector<int> secondi;
    for (int b = potenzaDieci(n - 1); b < potenzaDieci(n); ++b) {
        int zeri = 0;
        bool ammesso = true;
        for (int c = 0; c < n; ++c) {
            const int d = cifra(b, c);
            zeri += d == 0;
            ammesso &= d >= kCifraMinimaSecondo || (d == 0 && c + 1 < n);
        }
        if (ammesso && zeri == (zero ? 1 : 0))
            secondi.push_back(b);
    }
    return secondi;
}

// What a times each digit gives, worked out once per first factor: whether a digit's product
// carries into the next column, and the product's digits, units first.
struct ProdottiDelPrimo
{
    std::array<bool, 10> riporto {};
    std::array<std::array<std::int8_t, kCifreMassimePrimo + 1>, 10> cifre {};
};

ProdottiDelPrimo prodottiDelPrimo(int a, int cifreA)
{
    ProdottiDelPrimo p;
    for (int d = 0; d < 10; ++d) {
        int riporto = 0;
        for (int i = 0; i < cifreA; ++i) {
            const int t = cifra(a, i) * d + riporto;
            p.cifre[static_cast<std::size_t>(d)][static_cast<std::size_t>(i)]
                = static_cast<std::int8_t>(t % 10);
            riporto = t / 10;
            // The last digit's product is written whole.
            if (riporto > 0 && i + 1 < cifreA)
                p.riporto[static_cast<std::size_t>(d)] = true;
        }
        p.cifre[static_cast<std::size_t>(d)][static_cast<std::size_t>(cifreA)]
            = static_cast<std::int8_t>(riporto);
    }
    return p;
}

// Whether adding up the partial products of a x b (digits of b units first) carries.
bool riportoNellaSomma(const ProdottiDelPrimo &p, int cifreA, const std::array<int, 3> &db,
                       int cifreB)
{
    if (cifreB < 2)
        return false;
    int riporto = 0;
    for (int k = 0; k < cifreA + cifreB; ++k) {
        int somma = riporto;
        for (int j = 0; j < cifreB; ++j)
            if (const int i = k - j; i >= 0 && i <= cifreA)
                somma += p.cifre[static_cast<std::size_t>(db[static_cast<std::size_t>(j)])]
                                [static_cast<std::size_t>(i)];
        riporto = somma / 10;
        if (riporto > 0)
            return true;
    }
    return false;
}

InsiemiColonna enumeraColonna(FormatoCifre f, bool zero)
{
    InsiemiColonna insiemi;
    const std::vector<int> secondi = secondiFattori(f.secondo, zero);
    std::vector<std::array<int, 3>> cifreSecondi;
    for (const int b : secondi)
        cifreSecondi.push_back({cifra(b, 0), cifra(b, 1), cifra(b, 2)});
    for (int a = potenzaDieci(f.primo - 1); a < potenzaDieci(f.primo); ++a) {
        const ProdottiDelPrimo p = prodottiDelPrimo(a, f.primo);
        for (std::size_t k = 0; k < secondi.size(); ++k) {
            const std::array<int, 3> &db = cifreSecondi[k];
            bool neiParziali = false;
            for (int j = 0; j < f.secondo; ++j)
                neiParziali |= p.riporto[static_cast<std::size_t>(db[static_cast<std::size_t>(j)])];
            const bool nellaSomma = !neiParziali && riportoNellaSomma(p, f.primo, db, f.secondo);
            const std::uint32_t coppia = impacchetta(a, secondi[k]);
            if (!neiParziali && !nellaSomma)
                insiemi.senza.push_back(coppia);
            else
                insiemi.con.push_back(coppia);
            if (nellaSomma)
                insiemi.somma.push_back(coppia);
        }
    }
    return insiemi;
}

constexpr std::size_t kForme = std::size(kVociCifre) * 2;

// Enumerated the first time a shape is asked for, by whichever thread asks first.
const InsiemiColonna &insiemiColonna(CifreColonna cifre, bool zero)
{
    static std::array<std::once_flag, kForme> fatti;
    static std::array<InsiemiColonna, kForme> insiemi;
    const std::size_t k = static_cast<std::size_t>(cifre) * 2 + (zero ? 1 : 0);
    std::call_once(fatti[k], [&] { insiemi[k] = enumeraColonna(formatoCifre(cifre), zero); });
    return insiemi[k];
}

bool soloZeriEUni(int n)
{
    for (; n > 0; n /= 10)
        if (n % 10 > 1)
            return false;
    return true;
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

SenzaNeiMisti senzaNeiMisti(int n)
{
    const int minimo = (2 * n + 4) / 5; // 40 % rounded up
    const int massimo = 3 * n / 5;      // 60 % rounded down
    if (minimo <= massimo)
        return {minimo, massimo};
    return {n / 2, (n + 1) / 2};
}

const char *motivoRicettaColonna(const RicettaColonna &r)
{
    const int secondo = formatoCifre(r.cifre).secondo;
    if (r.riporti == RiportiColonna::Somma && secondo < 2)
        return kMotivoSommaUnaCifra;
    if (r.zeroNelMoltiplicatore && secondo < 2)
        return kMotivoZeroUnaCifra;
    // With a 0 in two digits only one partial product is left, and nothing to add up.
    if (r.riporti == RiportiColonna::Somma && r.zeroNelMoltiplicatore && secondo < 3)
        return kMotivoSommaZeroDueCifre;
    // A second factor with a comma does not end in 0: of two digits only d0 would be left.
    if (r.zeroNelMoltiplicatore && r.virgola == VirgolaColonna::InEntrambi && secondo < 3)
        return kMotivoZeroVirgolaDueCifre;
    return nullptr;
}

std::vector<OperazioneColonna> generaColonna(SorgenteCasuale &sorgente,
                                             const RicettaColonna &ricetta)
{
    const FormatoCifre f = formatoCifre(ricetta.cifre);
    const InsiemiColonna &insiemi = insiemiColonna(ricetta.cifre, ricetta.zeroNelMoltiplicatore);
    const int quante = std::clamp<int>(ricetta.perScheda, 0, kMassimoPerScheda);

    // Which set each place draws from.
    std::array<const std::vector<std::uint32_t> *, kMassimoPerScheda> da {};
    switch (ricetta.riporti) {
    case RiportiColonna::Senza:
        da.fill(&insiemi.senza);
        break;
    case RiportiColonna::Con:
        da.fill(&insiemi.con);
        break;
    case RiportiColonna::Somma:
        da.fill(&insiemi.somma);
        break;
    case RiportiColonna::Misti: {
        const SenzaNeiMisti m = senzaNeiMisti(quante);
        const int senza = m.minimo
            + static_cast<int>(indiceUniforme(
                sorgente, static_cast<std::uint32_t>(m.massimo - m.minimo + 1)));
        for (int k = 0; k < quante; ++k)
            da[static_cast<std::size_t>(k)] = k < senza ? &insiemi.senza : &insiemi.con;
        // Fisher and Yates: every placing of the two kinds equally likely.
        for (int k = quante - 1; k > 0; --k)
            std::swap(da[static_cast<std::size_t>(k)],
                      da[indiceUniforme(sorgente, static_cast<std::uint32_t>(k + 1))]);
        break;
    }
    }

    std::vector<OperazioneColonna> operazioni;
    operazioni.reserve(static_cast<std::size_t>(quante));
    bool zeriEUni = false;
    for (int k = 0; k < quante; ++k) {
        const std::vector<std::uint32_t> &insieme = *da[static_cast<std::size_t>(k)];
        if (insieme.empty())
            break;
        // A pair drawn evenly and drawn again when the sheet cannot take it is a pair drawn
        // evenly from those it can take: few are ever refused.
        for (;;) {
            const OperazioneColonna o = spacchetta(
                insieme[indiceUniforme(sorgente, static_cast<std::uint32_t>(insieme.size()))]);
            if (!virgolaAmmessa(o, ricetta.virgola))
                continue;
            if (std::any_of(operazioni.begin(), operazioni.end(),
                            [&](const OperazioneColonna &p) { return p.a == o.a && p.b == o.b; }))
                continue;
            if (soloZeriEUni(o.a)) {
                if (zeriEUni)
                    continue;
                zeriEUni = true;
            }
            operazioni.push_back(conVirgola(sorgente, o, f, ricetta.virgola));
            break;
        }
    }
    return operazioni;
}

std::vector<OperazioneColonna> generaColonnaPrima(SorgenteCasuale &sorgente,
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
        if (!rispettaRiportiPrima(risolviColonna(o.a, o.b), ricetta.riporti))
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
    case RiportiColonna::Somma:
        t += ", con riporto solo nella somma";
        break;
    }
    if (ricetta.zeroNelMoltiplicatore)
        t += ", con lo zero nel moltiplicatore";
    if (ricetta.virgola == VirgolaColonna::NelPrimo)
        t += ", virgola nel primo fattore";
    else if (ricetta.virgola == VirgolaColonna::InEntrambi)
        t += ", virgola in entrambi";
    if (ricetta.provaDelNove)
        t += ", con la prova del nove";
    return t;
}

} // namespace vorteno

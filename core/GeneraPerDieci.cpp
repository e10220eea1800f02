// SPDX-License-Identifier: GPL-3.0-or-later
#include "GeneraPerDieci.h"

#include "Modulo1.h"
#include "TestiOperazione.h"

#include <algorithm>
#include <vector>

namespace vorteno {

namespace {

// Draws sheets of multiplications by 10, 100 and 1000 and turns their items into text. The
// recipe's bit mask says which powers may come; generaPerDieci draws the items from it, taking
// random values through uniforme, and scriviPerDieci puts the finished items into the sheet's
// grids. Items hold numbers and not text, so testoVoce can word the same item for pupils and for
// teachers. The draws follow a fixed order: moving, adding or dropping one changes the items after
// it for the same source.
constexpr std::uint32_t kValoriSorgente = 1u << 24; // prossimo() is k / 2^24
constexpr int kPotenze = 3;

// 0 <= k < n, every value equally likely: values past the last whole multiple of n are drawn
// again.
std::uint32_t uniforme(SorgenteCasuale &sorgente, std::uint32_t n)
{
    // With n = 3, 2^24 % 3 is 1, so limite is 16777215 and only the topmost value is drawn again;
    // without that, remainder 0 would come slightly more often. n must not be 0.
    const std::uint32_t limite = kValoriSorgente - kValoriSorgente % n;
    for (;;) {
        const auto k = static_cast<std::uint32_t>(sorgente.prossimo() * float(kValoriSorgente));
        if (k < limite)
            return k % n;
    }
}

std::vector<int> esponenti(const RicettaPerDieci &r)
{
    std::vector<int> e;
    // Bit k stands for 10^(k + 1): a mask of 0b101 gives {1, 3}, for 10 and 1000.
    for (int k = 0; k < kPotenze; ++k)
        if (r.per & (1u << k))
            e.push_back(k + 1);
    return e;
}

// Whole numbers of one, two or three digits (as likely), every number of its digits equally
// likely; or with one or two decimal places and none, one or two digits before the comma (each
// as likely), 0,1..99,99, never ending in 0. So 0,7 and 5 come as often as 85,25 and 640.
NumeroDecimale numero(SorgenteCasuale &sorgente, bool decimali)
{
    const auto tra = [&](std::int64_t minimo, std::int64_t massimo) {
        return minimo + uniforme(sorgente, static_cast<std::uint32_t>(massimo - minimo + 1));
    };
    if (!decimali) {
        const int cifre = 1 + static_cast<int>(uniforme(sorgente, 3));
        // Two digits draw from 10..99 and one digit from 1..9, so 0 never comes.
        return {tra(potenzaDiDieci(cifre - 1), potenzaDiDieci(cifre) - 1), 0};
    }
    const int posti = 1 + static_cast<int>(uniforme(sorgente, 2));
    const int intere = static_cast<int>(uniforme(sorgente, 3));
    // 0,1..0,9 and 0,11..0,99 without a whole part; else the whole part's first digit not 0.
    const std::int64_t minimo
        = intere == 0 ? (posti == 1 ? 1 : 11) : potenzaDiDieci(intere - 1 + posti);
    // The bounds count in units of the last decimal place: intere = 2 and posti = 2 draw from
    // 1000..9999, and 8525 is 85,25.
    const std::int64_t massimo = potenzaDiDieci(intere + posti) - 1;
    // A last digit 0 would leave fewer real decimal places than drawn (850 with two places is
    // 8,5). Only the digits are drawn again, so posti and intere stay equally likely.
    for (;;) {
        const std::int64_t c = tra(minimo, massimo);
        if (c % 10 != 0)
            return {c, posti};
    }
}

std::string tra(const std::string &testo, bool parentesi)
{
    return parentesi ? "(" + testo + ")" : testo;
}

// The item with the number found written as the pupils or the teachers see it.
std::string testoVoce(const VocePerDieci &v, bool docenti)
{
    const std::string numero = testoItaliano(v.numero);
    const std::string potenza = testoItaliano(v.potenza());
    const std::string &primo = v.potenzaPrima ? potenza : numero;
    const std::string &secondo = v.potenzaPrima ? numero : potenza;
    const std::string prodotto = testoItaliano(v.prodotto());
    // The unknown goes by written place, not by role: with the power first, TrovaPrimoFattore
    // hides the power.
    const auto pezzo = [&](const std::string &t, bool ignoto) {
        return ignoto ? (docenti ? tra(t, true) : std::string(".")) : t;
    };
    return pezzo(primo, v.tipo == TrovaPrimoFattore) + " \xc3\x97 "
        + pezzo(secondo, v.tipo == TrovaSecondoFattore) + " = "
        + pezzo(prodotto, v.tipo == TrovaProdotto);
}

} // namespace

std::string motivoPerDieciNonValida(const RicettaPerDieci &ricetta)
{
    // The second test refuses bits beyond the three powers even when a valid one is set with them,
    // as in 0b1001.
    if ((ricetta.per & kPerDieciTutti) == 0 || (ricetta.per & ~kPerDieciTutti) != 0)
        return kMotivoPerDieciVuoto;
    // Whole numbers 1..999 give 900 different digit strings and decimals more, for at most ten
    // items an exercise, and no product reaches a million: nothing else can run short.
    return {};
}

VociPerDieci generaPerDieci(SorgenteCasuale &sorgente, const RicettaPerDieci &ricetta,
                            std::int16_t calcolo)
{
    const std::vector<int> e = esponenti(ricetta);
    const PresetCalcolo &c = kCalcoli[std::clamp<int>(calcolo, 0, 2)];
    VociPerDieci voci {};
    // With no power to pick from, uniforme would be asked for n = 0; the items keep their default
    // values instead and nothing is drawn.
    if (e.empty())
        return voci;
    for (auto &esercizio : voci) {
        for (std::size_t j = 0; j < esercizio.size(); ++j) {
            VocePerDieci &v = esercizio[j];
            // Drawn outside the retry loop, so a rejected number does not change the power already
            // chosen.
            v.esponente = e[uniforme(sorgente, static_cast<std::uint32_t>(e.size()))];
            for (;;) {
                v.numero = numero(sorgente, ricetta.decimali);
                const std::int64_t cifre = cifreSignificative(v.numero);
                // Only the j items already made in this exercise are compared; another exercise
                // may hold the same number.
                const bool ripetuto = std::any_of(
                    esercizio.begin(), esercizio.begin() + static_cast<long>(j),
                    [&](const VocePerDieci &w) { return cifreSignificative(w.numero) == cifre; });
                // The limit is scaled by 10^decimali to compare whole numbers, without dividing or
                // rounding.
                const NumeroDecimale p = v.prodotto();
                if (!ripetuto && p.cifre <= kProdottoMassimoPerDieci * potenzaDiDieci(p.decimali))
                    break;
            }
            v.potenzaPrima = uniforme(sorgente, 2) == 1;
            // OpMax is exclusive: calcolo 1 has 2 and 4, so the kind is 2 or 3. A single possible
            // kind still uses up a draw.
            v.tipo = static_cast<std::int16_t>(
                c.OpMin
                + static_cast<int>(
                    uniforme(sorgente, static_cast<std::uint32_t>(c.OpMax - c.OpMin))));
        }
    }
    return voci;
}

std::string testoAlunniPerDieci(const VocePerDieci &voce)
{
    return testoVoce(voce, false);
}

std::string testoDocentiPerDieci(const VocePerDieci &voce)
{
    return testoVoce(voce, true);
}

void scriviPerDieci(DatiScheda &d, const VociPerDieci &voci)
{
    for (std::size_t i = 0; i < voci.size(); ++i) {
        for (std::size_t j = 0; j < voci[i].size(); ++j) {
            const VocePerDieci &v = voci[i][j];
            const std::string numero = testoItaliano(v.numero);
            const std::string potenza = testoItaliano(v.potenza());
            // The grids count from 1, the items from 0. TestoA holds the factor written first,
            // whichever of the two it is.
            d.TestoA[i + 1][j + 1] = v.potenzaPrima ? potenza : numero;
            d.TestoB[i + 1][j + 1] = v.potenzaPrima ? numero : potenza;
            d.TestoP[i + 1][j + 1] = testoItaliano(v.prodotto());
            d.TestoAlunni[i + 1][j + 1] = testoAlunniPerDieci(v);
            d.TestoDocenti[i + 1][j + 1] = testoDocentiPerDieci(v);
            // Overwritten by each item, so the last one's kind remains.
            d.Tipo = v.tipo;
        }
    }
}

std::optional<std::uint8_t> leggiPotenze(std::string_view testo)
{
    std::uint8_t per = 0;
    for (;;) {
        const std::size_t virgola = testo.find(',');
        std::string_view voce = testo.substr(0, virgola);
        while (!voce.empty() && (voce.front() == ' ' || voce.front() == '\t'))
            voce.remove_prefix(1);
        while (!voce.empty() && (voce.back() == ' ' || voce.back() == '\t'))
            voce.remove_suffix(1);
        const int k = voce == "10" ? 0 : voce == "100" ? 1 : voce == "1000" ? 2 : -1;
        // An empty piece has k = -1 too, so "", "10," and "10,,100" give nothing, as does a power
        // named twice. Testing k first also keeps the shift from being negative.
        if (k < 0 || (per & (1u << k)))
            return std::nullopt;
        per = static_cast<std::uint8_t>(per | (1u << k));
        if (virgola == std::string_view::npos)
            return per;
        testo.remove_prefix(virgola + 1);
    }
}

std::string testoRicettaPerDieci(const RicettaPerDieci &ricetta)
{
    std::string per;
    const char *potenze[kPotenze] = {"10", "100", "1000"};
    int scelte = 0;
    // Counted beforehand so that the loop below knows which power is the last and takes " e ".
    for (int k = 0; k < kPotenze; ++k)
        scelte += (ricetta.per >> k) & 1;
    for (int k = 0, scritte = 0; k < kPotenze; ++k) {
        if (!(ricetta.per & (1u << k)))
            continue;
        // The first-item test must come first: with a single power scritte == scelte - 1 holds at
        // once and would put " e " before it.
        per += scritte == 0 ? "" : (scritte == scelte - 1 ? " e " : ", ");
        per += potenze[k];
        ++scritte;
    }
    return std::string(ricetta.decimali ? kVoceNumeriDecimali : kVoceNumeriInteri) + ", per " + per;
}

} // namespace vorteno

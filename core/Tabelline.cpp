// SPDX-License-Identifier: GPL-3.0-or-later
#include "Tabelline.h"

#include "Modulo1.h"

#include <bit>
#include <charconv>

namespace vorteno {

namespace {

// t must be at least 1, or the shift count turns negative. Table 6 is bit 5, worth 32.
bool scelta(MascheraTabelline tabelline, int t)
{
    return (tabelline >> (t - 1)) & 1u;
}

// Only narrows the view, so the result points into the caller's text and lives no longer than it.
// A text of blanks alone comes back empty.
std::string_view senzaSpazi(std::string_view testo)
{
    while (!testo.empty() && (testo.front() == ' ' || testo.front() == '\t'))
        testo.remove_prefix(1);
    while (!testo.empty() && (testo.back() == ' ' || testo.back() == '\t'))
        testo.remove_suffix(1);
    return testo;
}

// A table number: 1..10.
std::optional<int> leggiNumero(std::string_view testo)
{
    return leggiIntero(testo, 1, kTabellaMassima);
}

// The smallest and the largest product of the chosen tables.
int prodottoMinimo(MascheraTabelline tabelline)
{
    // The lowest table times 1. For tables 6 to 9 the lowest set bit is 5, which gives 6. An empty
    // mask would give 17, so callers need a valid one.
    return std::countr_zero(tabelline) + 1;
}

int prodottoMassimo(MascheraTabelline tabelline)
{
    // The highest table times the largest second factor. The 16 is the width of the mask: for
    // tables 6 to 9 the top bit is 8, seven zeros stand above it, and (16 - 7) * 10 is 90.
    return (16 - std::countl_zero(tabelline)) * kSecondoFattoreMassimo;
}

} // namespace

bool tabellineValide(MascheraTabelline tabelline)
{
    return tabelline != 0 && (tabelline & ~kTabellineTutte) == 0;
}

std::string testoTabelline(MascheraTabelline tabelline)
{
    std::string elenco;
    // Stays 0 until a chosen table is met, so it tells both whether a comma is due and which
    // number follows the article.
    int prima = 0;
    for (int t = 1; t <= kTabellaMassima; ++t) {
        if (!scelta(tabelline, t))
            continue;
        if (prima == 0)
            prima = t;
        else
            elenco += ", ";
        elenco += std::to_string(t);
    }
    // "dell'1", "dell'8": the article elides before a vowel sound.
    const char *articolo = prima == 1 || prima == 8 ? "dell'" : "del ";
    return (std::popcount(tabelline) == 1 ? "Tabellina " : "Tabelline ") + std::string(articolo)
        + elenco;
}

std::string numeriTabelline(MascheraTabelline tabelline)
{
    return "Numeri da " + std::to_string(prodottoMinimo(tabelline)) + " a "
        + std::to_string(prodottoMassimo(tabelline));
}

std::optional<int> leggiIntero(std::string_view testo, int minimo, int massimo)
{
    testo = senzaSpazi(testo);
    // from_chars would also take a sign; a number here is digits only.
    if (testo.empty() || testo.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    int n = 0;
    const auto [fine, errore] = std::from_chars(testo.data(), testo.data() + testo.size(), n);
    // A run of digits too long for an int sets errore, so it is refused instead of wrapping into
    // the range. Leading zeros pass: "007" is 7.
    if (errore != std::errc() || fine != testo.data() + testo.size() || n < minimo || n > massimo)
        return std::nullopt;
    return n;
}

std::optional<MascheraTabelline> leggiTabelline(std::string_view testo)
{
    MascheraTabelline tabelline = 0;
    while (true) {
        // When find gives npos, substr takes the whole rest, so the last item needs no case of its
        // own. "1-3, 7" sets bits 0 to 2, worth 7, then bit 6, worth 64: the mask is 71.
        const std::size_t virgola = testo.find(',');
        const std::string_view voce = testo.substr(0, virgola);
        const std::size_t trattino = voce.find('-');
        const auto da = leggiNumero(voce.substr(0, trattino));
        // A single number is a range that ends where it starts.
        const auto a
            = trattino == std::string_view::npos ? da : leggiNumero(voce.substr(trattino + 1));
        // One bad item refuses the whole list: an empty one, as in "2,,5" or after a final comma,
        // a backward range such as "9-6", or a second dash, since "1-2-3" leaves "2-3" as the end.
        if (!da || !a || *a < *da)
            return std::nullopt;
        // Tables named twice or in overlapping ranges just set the same bit again.
        for (int t = *da; t <= *a; ++t)
            tabelline |= MascheraTabelline(1u << (t - 1));
        if (virgola == std::string_view::npos)
            return tabelline;
        testo.remove_prefix(virgola + 1);
    }
}

void impostaTabelline(Modulo1 &m, MascheraTabelline tabelline)
{
    // The products of a valid mask reach 10 * 10 = 100 at most, so the narrowing loses nothing.
    m.ProdMin = static_cast<int16_t>(prodottoMinimo(tabelline));
    m.ProdMax = static_cast<int16_t>(prodottoMassimo(tabelline));
    m.Livello = numeriTabelline(tabelline);
    m.Obiettivo = testoTabelline(tabelline);
}

} // namespace vorteno

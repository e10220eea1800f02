// SPDX-License-Identifier: GPL-3.0-or-later
#include "ElencoSchede.h"

#include <charconv>
#include <optional>

namespace vorteno {

namespace {

// Turns a typed list of sheet numbers into a set in which sheet n is element n - 1, or into a
// message telling what is wrong. The whole text is first tried as empty or as the word for every
// sheet; otherwise it is cut at the commas, and each piece is read as a number or an interval,
// checked and added. The first bad piece ends the reading.
constexpr std::string_view kTutte = "tutte";
constexpr const char *kComeScrivere
    = " (ammessi numeri come 3, 17, intervalli come 3-5, oppure tutte).";

std::string_view senzaSpazi(std::string_view testo)
{
    while (!testo.empty() && (testo.front() == ' ' || testo.front() == '\t'))
        testo.remove_prefix(1);
    while (!testo.empty() && (testo.back() == ' ' || testo.back() == '\t'))
        testo.remove_suffix(1);
    return testo;
}

// Only the typed text is folded to lower case, so kTutte must stay in lower case.
bool comeTutte(std::string_view testo)
{
    if (testo.size() != kTutte.size())
        return false;
    for (std::size_t k = 0; k < testo.size(); ++k) {
        const char c = testo[k] >= 'A' && testo[k] <= 'Z' ? static_cast<char>(testo[k] - 'A' + 'a')
                                                          : testo[k];
        if (c != kTutte[k])
            return false;
    }
    return true;
}

// Digits only; a number too long for an int is no sheet's either.
std::optional<int> numero(std::string_view testo)
{
    int n = 0;
    const auto [fine, errore] = std::from_chars(testo.data(), testo.data() + testo.size(), n);
    // The end pointer must reach the end of the text: from_chars alone would take "3x" as 3, and
    // it accepts a minus sign.
    if (testo.empty() || testo.front() == '-' || testo.front() == '+' || errore != std::errc()
        || fine != testo.data() + testo.size())
        return std::nullopt;
    return n;
}

std::string fuoriSerie(int n, int copie)
{
    return "la scheda " + std::to_string(n) + " non esiste ("
        + (copie == 1 ? std::string("c'è una sola scheda")
                      : "le schede vanno da 1 a " + std::to_string(copie))
        + ").";
}

// The set returned is empty even when earlier pieces were good: "2,x" selects nothing.
LetturaSchede errore(std::string testo)
{
    return {InsiemeSchede(), std::move(testo)};
}

} // namespace

LetturaSchede leggiElencoSchede(std::string_view testo, int copie)
{
    if (senzaSpazi(testo).empty())
        return errore(std::string("manca l'elenco delle schede") + kComeScrivere);
    if (comeTutte(senzaSpazi(testo))) {
        InsiemeSchede tutte;
        for (int n = 0; n < copie && n < kCopieMassime; ++n)
            tutte.set(static_cast<std::size_t>(n));
        return {tutte, {}};
    }
    LetturaSchede letta;
    while (true) {
        const std::size_t virgola = testo.find(',');
        const std::string_view voce = senzaSpazi(testo.substr(0, virgola));
        // The search starts from the second character, so "-3" is not split but refused whole by
        // numero. In "3-5-7" the second part is "5-7", refused as well.
        const std::size_t trattino = voce.find('-', 1);
        const auto da = numero(senzaSpazi(voce.substr(0, trattino)));
        const auto a = trattino == std::string_view::npos
            ? da
            : numero(senzaSpazi(voce.substr(trattino + 1)));
        if (!da || !a)
            return errore((voce.empty() ? std::string("l'elenco ha una virgola senza numero")
                                        : std::string("\"").append(voce).append(
                                            "\" non è un numero di scheda"))
                          + kComeScrivere);
        // Both ends are checked before their order, so n - 1 below is never negative and the
        // interval loop stays within copie.
        for (const int n : {*da, *a})
            if (n < 1 || n > copie)
                return errore(fuoriSerie(n, copie));
        if (*a < *da)
            return errore("l'intervallo " + std::string(voce)
                          + " va dal numero più piccolo al più grande: " + std::to_string(*a) + "-"
                          + std::to_string(*da) + ".");
        // Setting an element twice changes nothing, so repeats and overlaps such as "3,2-4" are
        // accepted.
        for (int n = *da; n <= *a; ++n)
            letta.schede.set(static_cast<std::size_t>(n - 1));
        if (virgola == std::string_view::npos)
            return letta;
        // After a final comma the rest is empty: the next turn reads an empty piece and reports
        // the comma without a number.
        testo.remove_prefix(virgola + 1);
    }
}

} // namespace vorteno

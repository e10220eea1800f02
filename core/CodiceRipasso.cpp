// SPDX-License-Identifier: GPL-3.0-or-later
#include "CodiceRipasso.h"

#include "CodiceScheda.h"
#include "SchedaRipasso.h"

#include <algorithm>
#include <vector>

namespace vorteno {

namespace {

// Turns a review recipe into a code and back. Writing takes the base sheet's ten characters, packs
// format, round, count and facts into bits five to a character, then adds a check character over
// the whole. Reading goes the other way and stops at the first step that fails. The base must be
// decoded before the facts, because its kind decides how many bits each fact takes and which
// factors it counts from.
constexpr int kBitSimbolo = 5;
constexpr int kBitFormato = 2;
constexpr int kBitGiro = 2;
constexpr int kBitQuanti = 4;
constexpr std::uint64_t kFormatoCorrente = 0;
static_assert(kGiriRipasso <= (1 << kBitGiro));

// The factors whose pairs number a kind's facts, and the bits of a pair's place.
struct FattoriDelCodice
{
    int primo;
    int ultimo;
    int bit;
};

// Changing a range or a width here would renumber the places, so codes already printed would name
// other facts.
FattoriDelCodice fattoriDelCodice(FonteScheda fonte)
{
    if (fonte == FonteScheda::Tabelline)
        return {1, kTabellaMassima, 6}; // 55 pairs
    return {0, 19, 8};                  // 210 pairs
}

constexpr int coppie(int valori)
{
    return valori * (valori + 1) / 2;
}
static_assert(coppie(10) <= 1 << 6 && coppie(20) <= 1 << 8);

// The place of a <= b among the pairs, ordered by a then b; -1 outside the factors.
int posto(const FattoriDelCodice &f, Fatto fatto)
{
    if (fatto.minore < f.primo || fatto.maggiore > f.ultimo || fatto.minore > fatto.maggiore)
        return -1;
    int k = 0;
    for (int a = f.primo; a < fatto.minore; ++a)
        k += f.ultimo - a + 1;
    return k + (fatto.maggiore - fatto.minore);
}

// Inverse of posto: place 20 in the tables loses 10, then 9, and the 1 left falls in the row of 3,
// giving 3 x 4. Six bits can also hold 55..63, which belong to no pair and give nothing.
std::optional<Fatto> fattoAlPosto(const FattoriDelCodice &f, int k)
{
    for (int a = f.primo; a <= f.ultimo; ++a) {
        const int riga = f.ultimo - a + 1;
        if (k < riga)
            return Fatto {static_cast<int8_t>(a), static_cast<int8_t>(a + k)};
        k -= riga;
    }
    return std::nullopt;
}

class Bit
{
public:
    // Only the low `bit` bits are kept, so the value must fit its field.
    void scrivi(int bit, std::uint64_t valore)
    {
        for (int k = bit; k-- > 0;)
            m_bit.push_back(((valore >> k) & 1u) != 0);
    }
    std::string simboli() const
    {
        std::string testo;
        for (std::size_t k = 0; k < m_bit.size(); k += kBitSimbolo) {
            unsigned v = 0;
            // Bits past the end count as 0. One fact of the tables makes 8 + 6 = 14 bits, so three
            // characters with one zero of padding.
            for (std::size_t b = k; b < k + kBitSimbolo; ++b)
                v = (v << 1) | (b < m_bit.size() && m_bit[b] ? 1u : 0u);
            testo += kAlfabetoCodice[v];
        }
        return testo;
    }

private:
    std::vector<bool> m_bit;
};

class LetturaBit
{
public:
    // Expects characters as simboliDelCodice returns them, already in the alphabet's own form.
    explicit LetturaBit(std::string_view simboli)
    {
        for (const char c : simboli) {
            const auto v = kAlfabetoCodice.find(c);
            for (int b = kBitSimbolo; b-- > 0;)
                m_bit.push_back(((v >> b) & 1u) != 0);
        }
    }
    // Nothing when fewer bits are left.
    std::optional<std::uint64_t> leggi(int bit)
    {
        if (m_letti + static_cast<std::size_t>(bit) > m_bit.size())
            return std::nullopt;
        std::uint64_t v = 0;
        for (int k = 0; k < bit; ++k)
            v = (v << 1) | (m_bit[m_letti++] ? 1u : 0u);
        return v;
    }
    // Whether what is left is the padding of the last character: fewer than its bits, all 0.
    bool soloRiempimento() const
    {
        // The subtraction cannot wrap, since leggi never moves past the end.
        return m_bit.size() - m_letti < kBitSimbolo
            && std::none_of(m_bit.begin() + static_cast<std::ptrdiff_t>(m_letti), m_bit.end(),
                            [](bool b) { return b; });
    }

private:
    std::vector<bool> m_bit;
    std::size_t m_letti = 0;
};

// The base code's ten characters and the review's part after them, once the check is right.
struct Parti
{
    std::string base;
    std::string ripasso;
};

std::optional<Parti> parti(std::string_view testo)
{
    const auto simboli = simboliDelCodice(testo);
    // Ten base characters, at least one of the review and the check: twelve at the least.
    if (!simboli || simboli->size() <= static_cast<std::size_t>(kSimboliCodice) + 1
        || !controlloGiustoDi(*simboli))
        return std::nullopt;
    return Parti {simboli->substr(0, kSimboliCodice),
                  simboli->substr(kSimboliCodice, simboli->size() - kSimboliCodice - 1)};
}

} // namespace

// Needs a recipe motivoSenzaRipasso accepts: posto's -1 for a fact outside the factors has no
// place in the field, and the count has four bits, so 15 at most.
std::string codiceRipasso(const RicettaRipasso &r)
{
    const FattoriDelCodice fattori = fattoriDelCodice(r.base.fonte);
    Bit bit;
    bit.scrivi(kBitFormato, kFormatoCorrente);
    bit.scrivi(kBitGiro, r.giro);
    bit.scrivi(kBitQuanti, r.sbagliati.size());
    for (const Fatto &f : r.sbagliati)
        bit.scrivi(fattori.bit, static_cast<std::uint64_t>(posto(fattori, f)));
    std::string simboli = *simboliDelCodice(codiceScheda(r.base)) + bit.simboli();
    // Covers the base's own check character too.
    simboli += carattereControlloDi(simboli);
    return conTrattini(simboli);
}

// Looks at length only, not at the check; a character outside the alphabet gives false.
bool lunghezzaDaRipasso(std::string_view testo)
{
    const auto simboli = simboliDelCodice(testo);
    return simboli && simboli->size() > static_cast<std::size_t>(kSimboliCodice);
}

std::optional<RicettaRipasso> leggiCodiceRipasso(std::string_view testo)
{
    const auto p = parti(testo);
    if (!p)
        return std::nullopt;
    const auto base = leggiCodice(p->base);
    if (!base)
        return std::nullopt;
    RicettaRipasso r;
    r.base = *base;
    LetturaBit bit(p->ripasso);
    const auto formato = bit.leggi(kBitFormato);
    const auto giro = bit.leggi(kBitGiro);
    const auto quanti = bit.leggi(kBitQuanti);
    if (!formato || *formato != kFormatoCorrente || !giro || !quanti)
        return std::nullopt;
    r.giro = static_cast<std::uint8_t>(*giro);
    const FattoriDelCodice fattori = fattoriDelCodice(r.base.fonte);
    for (std::uint64_t k = 0; k < *quanti; ++k) {
        const auto v = bit.leggi(fattori.bit);
        if (!v)
            return std::nullopt;
        const auto fatto = fattoAlPosto(fattori, static_cast<int>(*v));
        // Ascending and each once, as written: any other order is not a code this program made.
        if (!fatto || (!r.sbagliati.empty() && posto(fattori, r.sbagliati.back()) >= int(*v)))
            return std::nullopt;
        r.sbagliati.push_back(*fatto);
    }
    // Refusing leftover characters or set padding bits keeps one spelling for each recipe.
    if (!bit.soloRiempimento() || !motivoSenzaRipasso(r).empty())
        return std::nullopt;
    return r;
}

const char *messaggioCodiceRipassoNonLetto(std::string_view testo)
{
    if (const auto p = parti(testo)) {
        // The base comes first, so an unknown version there is reported as such before the
        // review's format is looked at.
        if (!leggiCodice(p->base))
            return messaggioCodiceNonLetto(p->base);
        LetturaBit bit(p->ripasso);
        if (const auto formato = bit.leggi(kBitFormato); formato && *formato != kFormatoCorrente)
            return kMessaggioCodiceVersioneNuova;
    }
    return kMessaggioCodiceNonValido;
}

} // namespace vorteno

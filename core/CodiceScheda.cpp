// SPDX-License-Identifier: GPL-3.0-or-later
#include "CodiceScheda.h"

#include "CampiCodice.h"
#include "TipoScheda.h"

#include <array>
#include <vector>

namespace vorteno {

namespace {

constexpr int kBitSimbolo = 5;
constexpr std::uint64_t kMascheraCodice = (std::uint64_t(1) << kBitCodice) - 1;
constexpr std::size_t kPosizioneTrattino = 5;
static_assert(kBitNumeroCodice == kBitCodice);

// A fixed bijection of the 45-bit numbers, so that the codes of one set (whose seeds differ only
// in their low bits) differ all over rather than in their last characters. Never to change: it
// frames every version. A shift of 23 or more undoes itself within 45 bits.
constexpr int kSpostamento = 23;
constexpr std::uint64_t kMoltiplicatore1 = 0x1b873593a4d5ULL | 1u;
constexpr std::uint64_t kMoltiplicatore2 = 0x0cc9e2d51f35ULL | 1u;

constexpr std::uint64_t inversoModulare(std::uint64_t a)
{
    std::uint64_t x = a; // Newton's iteration doubles the correct low bits each step
    for (int k = 0; k < 6; ++k)
        x *= 2 - a * x;
    return x & kMascheraCodice;
}

constexpr std::uint64_t spostaEmescola(std::uint64_t x)
{
    return x ^ (x >> kSpostamento);
}

constexpr std::uint64_t mescola(std::uint64_t x)
{
    x = spostaEmescola(x);
    x = (x * kMoltiplicatore1) & kMascheraCodice;
    x = spostaEmescola(x);
    x = (x * kMoltiplicatore2) & kMascheraCodice;
    return spostaEmescola(x);
}

constexpr std::uint64_t smescola(std::uint64_t x)
{
    x = spostaEmescola(x);
    x = (x * inversoModulare(kMoltiplicatore2)) & kMascheraCodice;
    x = spostaEmescola(x);
    x = (x * inversoModulare(kMoltiplicatore1)) & kMascheraCodice;
    return spostaEmescola(x);
}

static_assert(smescola(mescola(0x123456789abcULL)) == 0x123456789abcULL);

// The check: the characters' values v_k weighted by a^k in the field of 32 elements (a a root
// of x^5 + x^2 + 1, so its powers run through all 31 non-zero elements) sum to 0. One wrong
// character adds e a^k with e != 0; a swap of neighbours adds d (a^k + a^(k+1)) = d a^k (1 + a)
// with d != 0: neither can vanish.
constexpr unsigned kPolinomio = 0b100101;

constexpr unsigned perCampo(unsigned x, unsigned y)
{
    unsigned prodotto = 0;
    for (int bit = 0; bit < kBitSimbolo; ++bit) {
        if (y & (1u << bit))
            prodotto ^= x;
        x <<= 1;
        if (x & (1u << kBitSimbolo))
            x ^= kPolinomio;
    }
    return prodotto;
}

// Sum of v_k a^k over the given values, Horner's way from the last one.
template<typename Valori> unsigned sindrome(const Valori &valori, std::size_t quanti)
{
    constexpr unsigned a = 2; // the polynomial x
    unsigned somma = 0;
    for (std::size_t k = quanti; k-- > 0;)
        somma = perCampo(somma, a) ^ valori[k];
    return somma;
}

int valoreSimbolo(char c)
{
    if (c >= 'a' && c <= 'z')
        c = static_cast<char>(c - 'a' + 'A');
    if (c == 'O')
        c = '0';
    else if (c == 'I' || c == 'L')
        c = '1';
    const std::size_t k = kAlfabetoCodice.find(c);
    return k == std::string_view::npos ? -1 : static_cast<int>(k);
}

// The values of exactly `quanti` characters of the alphabet, or false.
bool valori(std::string_view testo, std::size_t quanti, std::array<unsigned, kSimboliCodice> &v)
{
    if (testo.size() != quanti)
        return false;
    for (std::size_t k = 0; k < quanti; ++k) {
        const int valore = valoreSimbolo(testo[k]);
        if (valore < 0)
            return false;
        v[k] = static_cast<unsigned>(valore);
    }
    return true;
}

// a^-(posizione): the weight that makes the whole sum vanish, placed on the check value at that
// position (a^31 = 1).
unsigned pesoControllo(std::size_t posizione = kSimboliCodice - 1)
{
    unsigned inverso = 1;
    for (std::size_t k = 0; k < (31 - posizione % 31) % 31; ++k)
        inverso = perCampo(inverso, 2);
    return inverso;
}

// The values of characters of the alphabet, or nothing.
std::optional<std::vector<unsigned>> valoriDi(std::string_view testo)
{
    std::vector<unsigned> v;
    v.reserve(testo.size());
    for (const char c : testo) {
        const int valore = valoreSimbolo(c);
        if (valore < 0)
            return std::nullopt;
        v.push_back(static_cast<unsigned>(valore));
    }
    return v;
}

} // namespace

bool ricettaValida(const RicettaScheda &r)
{
    return validaRicetta(r).empty();
}

std::uint64_t numeroRicetta(const RicettaScheda &r)
{
    CampiCodice c;
    tipoScheda(r.fonte).scriviCampi(r, c);
    return c.numero();
}

RicettaScheda ricettaDelSorteggio(RicettaScheda ricetta)
{
    ricetta.altaLeggibilita = false;
    ricetta.tavolaPitagorica = false;
    return ricetta;
}

std::string codiceScheda(const RicettaScheda &ricetta)
{
    const std::uint64_t numero = mescola(numeroRicetta(ricetta));
    std::string simboli;
    for (int k = kSimboliCodice - 2; k >= 0; --k)
        simboli += kAlfabetoCodice[(numero >> (k * kBitSimbolo)) & 0x1f];
    simboli += carattereControllo(simboli);
    simboli.insert(kPosizioneTrattino, 1, '-');
    return simboli;
}

namespace {

// The recipe's number of a code as typed, once its check character is right.
std::optional<std::uint64_t> numeroDelCodice(std::string_view testo)
{
    std::string simboli;
    for (const char c : testo)
        if (c != '-' && c != ' ' && c != '\t')
            simboli += c;
    std::array<unsigned, kSimboliCodice> v {};
    if (!valori(simboli, kSimboliCodice, v) || sindrome(v, kSimboliCodice) != 0)
        return std::nullopt;

    std::uint64_t numero = 0;
    for (int k = 0; k < kSimboliCodice - 1; ++k)
        numero = (numero << kBitSimbolo) | v[static_cast<std::size_t>(k)];
    return smescola(numero);
}

} // namespace

std::optional<RicettaScheda> leggiCodice(std::string_view testo)
{
    const auto numero = numeroDelCodice(testo);
    if (!numero)
        return std::nullopt;
    CampiCodice c(*numero);
    const auto versione = static_cast<std::uint8_t>(c.leggi(kBitVersione));
    const TipoScheda *tipo = tipoDellaVersione(versione);
    if (!tipo)
        return std::nullopt;
    RicettaScheda r = tipo->leggiCampi(versione, c);
    if (!ricettaValida(r))
        return std::nullopt;
    return r;
}

const char *messaggioCodiceNonLetto(std::string_view testo)
{
    if (const auto numero = numeroDelCodice(testo)) {
        CampiCodice c(*numero);
        if (!tipoDellaVersione(static_cast<std::uint8_t>(c.leggi(kBitVersione))))
            return kMessaggioCodiceVersioneNuova;
    }
    return kMessaggioCodiceNonValido;
}

char carattereControllo(std::string_view nove)
{
    std::array<unsigned, kSimboliCodice> v {};
    if (!valori(nove, kSimboliCodice - 1, v))
        return '?';
    // Sum + w c = 0 with w = a^9, in a field where adding is subtracting: c = sum / a^9.
    return kAlfabetoCodice[perCampo(sindrome(v, kSimboliCodice - 1), pesoControllo())];
}

bool controlloGiusto(std::string_view dieci)
{
    std::array<unsigned, kSimboliCodice> v {};
    return valori(dieci, kSimboliCodice, v) && sindrome(v, kSimboliCodice) == 0;
}

char carattereControlloDi(std::string_view simboli)
{
    const auto v = valoriDi(simboli);
    if (!v)
        return '?';
    return kAlfabetoCodice[perCampo(sindrome(*v, v->size()), pesoControllo(v->size()))];
}

bool controlloGiustoDi(std::string_view simboli)
{
    const auto v = valoriDi(simboli);
    return v && !v->empty() && sindrome(*v, v->size()) == 0;
}

std::optional<std::string> simboliDelCodice(std::string_view testo)
{
    std::string simboli;
    for (const char c : testo) {
        if (c == '-' || c == ' ' || c == '\t')
            continue;
        const int valore = valoreSimbolo(c);
        if (valore < 0)
            return std::nullopt;
        simboli += kAlfabetoCodice[static_cast<std::size_t>(valore)];
    }
    return simboli;
}

std::string conTrattini(std::string_view simboli)
{
    std::string testo;
    for (std::size_t k = 0; k < simboli.size(); ++k) {
        if (k > 0 && k % kPosizioneTrattino == 0)
            testo += '-';
        testo += simboli[k];
    }
    return testo;
}

} // namespace vorteno

// SPDX-License-Identifier: GPL-3.0-or-later
#include "CodiceScheda.h"

#include "DisposizioneColonna.h"
#include "GeneraColonna.h"
#include "GeneraPerDieci.h"
#include "Tabelline.h"

#include <array>
#include <vector>

namespace vorteno {

namespace {

constexpr int kBitSimbolo = 5;
constexpr std::uint64_t kMascheraCodice = (std::uint64_t(1) << kBitCodice) - 1;
constexpr std::size_t kPosizioneTrattino = 5;

// Version 0, sheets of a level or of tables. The fields, from the top bit down: version 3, kind
// 2, exercises 2, operations 1, no repeats 1, source 1, then level 2 and seed 33, or tables 10
// and seed 25.
constexpr int kBitVersione = 3;
constexpr int kBitCalcolo = 2;
constexpr int kBitEsercizi = 2;
constexpr int kBitOperazioni = 1;
constexpr int kBitRipetizioni = 1;
constexpr int kBitFonte = 1;
constexpr int kBitLivello = 2;
constexpr int kBitTabelline = 10;
static_assert(kBitVersione + kBitCalcolo + kBitEsercizi + kBitOperazioni + kBitRipetizioni
                  + kBitFonte + kBitLivello + kBitSemeLivelloPrima
              == kBitCodice);
static_assert(kBitVersione + kBitCalcolo + kBitEsercizi + kBitOperazioni + kBitRipetizioni
                  + kBitFonte + kBitTabelline + kBitSemeTabelline
              == kBitCodice);

// Version 5, sheets of a level: version 3, kind 2, exercises 2, operations 1, no repeats 1,
// without x 1 1, high readability 1, times table 1, level 2, seed 31.
constexpr int kBitPerUno = 1;
constexpr int kBitLeggibilita = 1;
constexpr int kBitTavola = 1;
static_assert(kBitVersione + kBitCalcolo + kBitEsercizi + kBitOperazioni + kBitRipetizioni
                  + kBitPerUno + kBitLeggibilita + kBitTavola + kBitLivello + kBitSemeLivello
              == kBitCodice);

// Versions 1 and 4, column multiplications: version 3, digits 3, carries 2, squares 2, check by
// nines 1, operations - 1 4, high readability 1, times table 1, then seed 28 (version 1), or a 0
// in the second factor 1, the comma 2 and seed 25 (version 4).
constexpr int kBitCifre = 3;
constexpr int kBitRiporti = 2;
constexpr int kBitQuadretti = 2;
constexpr int kBitProva = 1;
constexpr int kBitPerScheda = 4;
constexpr int kBitZero = 1;
constexpr int kBitVirgola = 2;
static_assert(kBitVersione + kBitCifre + kBitRiporti + kBitQuadretti + kBitProva + kBitPerScheda
                  + kBitLeggibilita + kBitTavola + kBitSemeColonnaPrima
              == kBitCodice);
static_assert(kBitVersione + kBitCifre + kBitRiporti + kBitQuadretti + kBitProva + kBitPerScheda
                  + kBitLeggibilita + kBitTavola + kBitZero + kBitVirgola + kBitSemeColonna
              == kBitCodice);
constexpr int kCifreColonna = 6;
constexpr int kRiportiColonnaPrima = 3; // no "only in the sum" in version 1
constexpr int kRiportiColonna = 4;
constexpr int kQuadrettiColonna = 3;
constexpr int kVirgoleColonna = 3;

// Version 6, times 10, 100, 1000: version 3, kind 2, exercises 2, operations 1, decimals 1,
// powers 3, seed 33.
constexpr int kBitDecimali = 1;
constexpr int kBitPotenze = 3;
static_assert(kBitVersione + kBitCalcolo + kBitEsercizi + kBitOperazioni + kBitDecimali
                  + kBitPotenze + kBitSemePerDieci
              == kBitCodice);

// Sheets of a level or of tables printed for high readability share version 0's fields and draw:
// the version field tells them apart, with or without the times table, at no cost in seed bits.
constexpr std::uint64_t kCampoAltaLeggibilita = 2;
constexpr std::uint64_t kCampoAltaLeggibilitaTavola = 3;

constexpr std::array<std::int16_t, 3> kEserciziAmmessi = {4, 8, 12};
constexpr std::array<std::int16_t, 2> kOperazioniAmmesse = {5, 10};
constexpr int kCalcoli = 3;
constexpr int kLivelli = 4;

template<std::size_t N> int posizione(const std::array<std::int16_t, N> &valori, std::int16_t v)
{
    for (std::size_t k = 0; k < N; ++k)
        if (valori[k] == v)
            return static_cast<int>(k);
    return -1;
}

// Writes and reads fixed-width fields, top bit first.
class Campi
{
public:
    explicit Campi(std::uint64_t numero = 0)
        : m_numero(numero)
    { }
    void scrivi(int bit, std::uint64_t valore) { m_numero = (m_numero << bit) | valore; }
    std::uint64_t leggi(int bit)
    {
        m_letti += bit;
        return (m_numero >> (kBitCodice - m_letti)) & ((std::uint64_t(1) << bit) - 1);
    }
    std::uint64_t numero() const { return m_numero; }

private:
    std::uint64_t m_numero;
    int m_letti = 0;
};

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

// A code carries only its kind's fields: the others must be as a new recipe has them, so that a
// recipe and the one its code gives back are the same.
bool soloCampiDelleSchede(const RicettaScheda &r)
{
    return r.colonna == RicettaColonna {} && r.perDieci == RicettaPerDieci {};
}

bool soloCampiDellaColonna(const RicettaScheda &r)
{
    const RicettaScheda nuova;
    return r.calcolo == nuova.calcolo && r.livello == nuova.livello
        && r.tabelline == nuova.tabelline && r.senzaRipetizioni == nuova.senzaRipetizioni
        && r.senzaPerUno == nuova.senzaPerUno && r.esercizi == nuova.esercizi
        && r.operazioni == nuova.operazioni && r.perDieci == nuova.perDieci;
}

bool soloCampiPerDieci(const RicettaScheda &r)
{
    const RicettaScheda nuova;
    return r.colonna == nuova.colonna && r.livello == nuova.livello
        && r.tabelline == nuova.tabelline && r.senzaRipetizioni == nuova.senzaRipetizioni
        && r.senzaPerUno == nuova.senzaPerUno && !r.altaLeggibilita && !r.tavolaPitagorica;
}

bool ricettaPerDieciValida(const RicettaScheda &r)
{
    return r.versione == kVersionePerDieci && soloCampiPerDieci(r) && r.calcolo >= 0
        && r.calcolo < kCalcoli && posizione(kEserciziAmmessi, r.esercizi) >= 0
        && posizione(kOperazioniAmmesse, r.operazioni) >= 0
        && motivoPerDieciNonValida(r.perDieci).empty()
        && r.seme < (std::uint64_t(1) << kBitSemePerDieci);
}

bool ricettaColonnaValida(const RicettaScheda &r)
{
    const RicettaColonna &c = r.colonna;
    const auto cifre = static_cast<int>(c.cifre);
    const auto riporti = static_cast<int>(c.riporti);
    const auto quadretti = static_cast<int>(c.quadretti);
    const bool prima = r.versione == kVersioneColonnaPrima;
    if (cifre >= kCifreColonna || quadretti >= kQuadrettiColonna
        || riporti >= (prima ? kRiportiColonnaPrima : kRiportiColonna)
        || static_cast<int>(c.virgola) >= kVirgoleColonna
        || (prima && (c.zeroNelMoltiplicatore || c.virgola != VirgolaColonna::Nessuna))
        || motivoRicettaColonna(c) != nullptr || !motivoVirgolaNonValida(c).empty())
        return false;
    return c.perScheda >= 1 && c.perScheda <= operazioniCheStanno(c)
        && r.seme < (std::uint64_t(1) << (prima ? kBitSemeColonnaPrima : kBitSemeColonna));
}

bool versioneColonna(std::uint8_t versione)
{
    return versione == kVersioneColonnaPrima || versione == kVersioneColonna;
}

// The format versions this program reads: a code of any other comes from a later program.
bool versioneConosciuta(std::uint8_t versione)
{
    return versione == kVersioneCorrente || versioneColonna(versione)
        || versione == kVersioneLivello || versione == kVersionePerDieci
        || versione == kCampoAltaLeggibilita || versione == kCampoAltaLeggibilitaTavola;
}

// The fields that sheets of a level or of tables share, in either version.
bool campiDelleSchedeValidi(const RicettaScheda &r)
{
    return soloCampiDelleSchede(r) && r.calcolo >= 0 && r.calcolo < kCalcoli
        && posizione(kEserciziAmmessi, r.esercizi) >= 0
        && posizione(kOperazioniAmmesse, r.operazioni) >= 0
        && (!r.tavolaPitagorica || r.altaLeggibilita);
}

void scriviCampiDelleSchede(Campi &c, const RicettaScheda &r)
{
    c.scrivi(kBitCalcolo, static_cast<std::uint64_t>(r.calcolo));
    c.scrivi(kBitEsercizi, static_cast<std::uint64_t>(posizione(kEserciziAmmessi, r.esercizi)));
    c.scrivi(kBitOperazioni,
             static_cast<std::uint64_t>(posizione(kOperazioniAmmesse, r.operazioni)));
    c.scrivi(kBitRipetizioni, r.senzaRipetizioni ? 1 : 0);
}

// False for a count of exercises that has no value.
bool leggiCampiDelleSchede(Campi &c, RicettaScheda &r)
{
    r.calcolo = static_cast<std::int16_t>(c.leggi(kBitCalcolo));
    const auto esercizi = c.leggi(kBitEsercizi);
    const auto operazioni = c.leggi(kBitOperazioni);
    if (esercizi >= kEserciziAmmessi.size())
        return false;
    r.esercizi = kEserciziAmmessi[esercizi];
    r.operazioni = kOperazioniAmmesse[operazioni];
    r.senzaRipetizioni = c.leggi(kBitRipetizioni) != 0;
    return true;
}

} // namespace

bool ricettaValida(const RicettaScheda &r)
{
    if (r.versione == kVersionePerDieci || r.fonte == FonteScheda::PerDieci)
        return r.fonte == FonteScheda::PerDieci && ricettaPerDieciValida(r);
    if (versioneColonna(r.versione) || r.fonte == FonteScheda::Colonna)
        return versioneColonna(r.versione) && r.fonte == FonteScheda::Colonna
            && soloCampiDellaColonna(r) && ricettaColonnaValida(r);
    if (!campiDelleSchedeValidi(r))
        return false;
    if (r.versione == kVersioneLivello)
        return r.fonte == FonteScheda::Livello && r.livello >= 1 && r.livello <= kLivelli
            && r.tabelline == 0 && r.seme < (std::uint64_t(1) << kBitSemeLivello);
    if (r.versione != kVersioneCorrente || r.senzaPerUno)
        return false;
    switch (r.fonte) {
    case FonteScheda::Livello:
        return r.livello >= 1 && r.livello <= kLivelli && r.tabelline == 0
            && r.seme < (std::uint64_t(1) << kBitSemeLivelloPrima);
    case FonteScheda::Tabelline:
        return tabellineValide(r.tabelline) && r.seme < (std::uint64_t(1) << kBitSemeTabelline);
    case FonteScheda::Colonna:
    case FonteScheda::PerDieci:
        break;
    }
    return false;
}

std::uint64_t numeroRicetta(const RicettaScheda &r)
{
    Campi c;
    if (r.versione == kVersioneCorrente && r.altaLeggibilita)
        c.scrivi(kBitVersione,
                 r.tavolaPitagorica ? kCampoAltaLeggibilitaTavola : kCampoAltaLeggibilita);
    else
        c.scrivi(kBitVersione, r.versione);
    if (versioneColonna(r.versione)) {
        c.scrivi(kBitCifre, static_cast<std::uint64_t>(r.colonna.cifre));
        c.scrivi(kBitRiporti, static_cast<std::uint64_t>(r.colonna.riporti));
        c.scrivi(kBitQuadretti, static_cast<std::uint64_t>(r.colonna.quadretti));
        c.scrivi(kBitProva, r.colonna.provaDelNove ? 1 : 0);
        c.scrivi(kBitPerScheda, static_cast<std::uint64_t>(r.colonna.perScheda - 1));
        c.scrivi(kBitLeggibilita, r.altaLeggibilita ? 1 : 0);
        c.scrivi(kBitTavola, r.tavolaPitagorica ? 1 : 0);
        if (r.versione == kVersioneColonnaPrima) {
            c.scrivi(kBitSemeColonnaPrima, r.seme);
            return c.numero();
        }
        c.scrivi(kBitZero, r.colonna.zeroNelMoltiplicatore ? 1 : 0);
        c.scrivi(kBitVirgola, static_cast<std::uint64_t>(r.colonna.virgola));
        c.scrivi(kBitSemeColonna, r.seme);
        return c.numero();
    }
    if (r.versione == kVersionePerDieci) {
        c.scrivi(kBitCalcolo, static_cast<std::uint64_t>(r.calcolo));
        c.scrivi(kBitEsercizi, static_cast<std::uint64_t>(posizione(kEserciziAmmessi, r.esercizi)));
        c.scrivi(kBitOperazioni,
                 static_cast<std::uint64_t>(posizione(kOperazioniAmmesse, r.operazioni)));
        c.scrivi(kBitDecimali, r.perDieci.decimali ? 1 : 0);
        c.scrivi(kBitPotenze, r.perDieci.per);
        c.scrivi(kBitSemePerDieci, r.seme);
        return c.numero();
    }
    scriviCampiDelleSchede(c, r);
    if (r.versione == kVersioneLivello) {
        c.scrivi(kBitPerUno, r.senzaPerUno ? 1 : 0);
        c.scrivi(kBitLeggibilita, r.altaLeggibilita ? 1 : 0);
        c.scrivi(kBitTavola, r.tavolaPitagorica ? 1 : 0);
        c.scrivi(kBitLivello, static_cast<std::uint64_t>(r.livello - 1));
        c.scrivi(kBitSemeLivello, r.seme);
        return c.numero();
    }
    c.scrivi(kBitFonte, r.fonte == FonteScheda::Tabelline ? 1 : 0);
    if (r.fonte == FonteScheda::Livello) {
        c.scrivi(kBitLivello, static_cast<std::uint64_t>(r.livello - 1));
        c.scrivi(kBitSemeLivelloPrima, r.seme);
    } else {
        c.scrivi(kBitTabelline, r.tabelline);
        c.scrivi(kBitSemeTabelline, r.seme);
    }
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
    Campi c(*numero);

    RicettaScheda r;
    r.versione = static_cast<std::uint8_t>(c.leggi(kBitVersione));
    const auto valida = [&r]() { return ricettaValida(r) ? std::optional(r) : std::nullopt; };
    if (versioneColonna(r.versione)) {
        r.fonte = FonteScheda::Colonna;
        r.colonna.cifre = static_cast<CifreColonna>(c.leggi(kBitCifre));
        r.colonna.riporti = static_cast<RiportiColonna>(c.leggi(kBitRiporti));
        r.colonna.quadretti = static_cast<QuadrettiColonna>(c.leggi(kBitQuadretti));
        r.colonna.provaDelNove = c.leggi(kBitProva) != 0;
        r.colonna.perScheda = static_cast<std::int16_t>(c.leggi(kBitPerScheda) + 1);
        r.altaLeggibilita = c.leggi(kBitLeggibilita) != 0;
        r.tavolaPitagorica = c.leggi(kBitTavola) != 0;
        if (r.versione == kVersioneColonnaPrima) {
            r.seme = c.leggi(kBitSemeColonnaPrima);
            return valida();
        }
        r.colonna.zeroNelMoltiplicatore = c.leggi(kBitZero) != 0;
        r.colonna.virgola = static_cast<VirgolaColonna>(c.leggi(kBitVirgola));
        r.seme = c.leggi(kBitSemeColonna);
        return valida();
    }
    if (r.versione == kVersionePerDieci) {
        r.fonte = FonteScheda::PerDieci;
        r.calcolo = static_cast<std::int16_t>(c.leggi(kBitCalcolo));
        const auto esercizi = c.leggi(kBitEsercizi);
        const auto operazioni = c.leggi(kBitOperazioni);
        if (esercizi >= kEserciziAmmessi.size())
            return std::nullopt;
        r.esercizi = kEserciziAmmessi[esercizi];
        r.operazioni = kOperazioniAmmesse[operazioni];
        r.perDieci.decimali = c.leggi(kBitDecimali) != 0;
        r.perDieci.per = static_cast<std::uint8_t>(c.leggi(kBitPotenze));
        r.seme = c.leggi(kBitSemePerDieci);
        if (!ricettaValida(r))
            return std::nullopt;
        return r;
    }
    if (r.versione == kCampoAltaLeggibilita || r.versione == kCampoAltaLeggibilitaTavola) {
        r.altaLeggibilita = true;
        r.tavolaPitagorica = r.versione == kCampoAltaLeggibilitaTavola;
        r.versione = kVersioneCorrente;
    }
    if (!leggiCampiDelleSchede(c, r))
        return std::nullopt;
    if (r.versione == kVersioneLivello) {
        r.senzaPerUno = c.leggi(kBitPerUno) != 0;
        r.altaLeggibilita = c.leggi(kBitLeggibilita) != 0;
        r.tavolaPitagorica = c.leggi(kBitTavola) != 0;
        r.livello = static_cast<std::int16_t>(c.leggi(kBitLivello) + 1);
        r.seme = c.leggi(kBitSemeLivello);
        return valida();
    }
    r.fonte = c.leggi(kBitFonte) != 0 ? FonteScheda::Tabelline : FonteScheda::Livello;
    if (r.fonte == FonteScheda::Livello) {
        r.livello = static_cast<std::int16_t>(c.leggi(kBitLivello) + 1);
        r.seme = c.leggi(kBitSemeLivelloPrima);
    } else {
        r.tabelline = static_cast<std::uint16_t>(c.leggi(kBitTabelline));
        r.seme = c.leggi(kBitSemeTabelline);
    }
    return valida();
}

const char *messaggioCodiceNonLetto(std::string_view testo)
{
    if (const auto numero = numeroDelCodice(testo)) {
        Campi c(*numero);
        if (!versioneConosciuta(static_cast<std::uint8_t>(c.leggi(kBitVersione))))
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

// SPDX-License-Identifier: GPL-3.0-or-later
#include "SchedaRipasso.h"

#include "CodiceRipasso.h"
#include "CodiceScheda.h"
#include "GeneraSchedaDaMazzo.h"
#include "SchedaAdattata.h"
#include "SorgenteCasuale.h"
#include "VoceScheda.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace vorteno {

namespace {

using voce::parteIntera;

// A missed fact comes back up to this many times, about once every kVociPerRipetizione items.
constexpr int kRipetizioniMassime = 4;
// Sixty items with three missed facts give 60 / (6 * 3) = 3 returns of each.
constexpr int kVociPerRipetizione = 6;
// Without repeats, a known fact is skipped when its exercise holds it already, unless this many
// of the draw's items in a row were skipped so (a deck that the missed facts leave too small).
constexpr int kSaltiMassimi = 4 * kEsercizi * kOperazioni;

// A fixed mixing of 64-bit numbers (splitmix64's finaliser), for the seeds of a review: never
// to change, as codes made with it must make the same sheets.
constexpr std::uint64_t rimescola(std::uint64_t z)
{
    z += 0x9e3779b97f4a7c15ULL;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

// Chains the base sheet's draw, the round and each missed fact through rimescola, so the same
// review gets the same seed and another round gets a new one. The order of the facts counts, which
// is why motivoSenzaRipasso wants them sorted.
std::uint64_t semeRipasso(const RicettaRipasso &r)
{
    std::uint64_t seme = rimescola(numeroRicetta(ricettaDelSorteggio(r.base)));
    seme = rimescola(seme + 1 + r.giro);
    // The fact becomes one number, 7 × 8 being 7 * 32 + 8 = 232; no two facts share one while the
    // larger factor stays below 32.
    for (const Fatto &f : r.sbagliati)
        seme = rimescola(seme + 1 + static_cast<std::uint64_t>(f.minore * 32 + f.maggiore));
    return seme;
}

// from_chars does not skip blanks, so they are removed first. Text without a leading number gives
// 0.
int numero(std::string_view testo)
{
    while (!testo.empty() && testo.front() == ' ')
        testo.remove_prefix(1);
    int n = 0;
    std::from_chars(testo.data(), testo.data() + testo.size(), n);
    return n;
}

bool contiene(const std::vector<Fatto> &fatti, Fatto f)
{
    return std::find(fatti.begin(), fatti.end(), f) != fatti.end();
}

// Copies the five texts of an item, and the two places may differ. Places count from 1 and index
// the grids directly.
void copiaVoce(DatiScheda &verso, PostoVoce a, const DatiScheda &da, PostoVoce di)
{
    const auto ia = static_cast<std::size_t>(a.esercizio),
               ja = static_cast<std::size_t>(a.operazione);
    const auto id = static_cast<std::size_t>(di.esercizio),
               jd = static_cast<std::size_t>(di.operazione);
    for (GrigliaTesti DatiScheda::*griglia :
         {&DatiScheda::TestoA, &DatiScheda::TestoB, &DatiScheda::TestoP, &DatiScheda::TestoAlunni,
          &DatiScheda::TestoDocenti})
        (verso.*griglia)[ia][ja] = (da.*griglia)[id][jd];
}

// The recipe's own draw, item after item: sheets of the recipe from seeds of the review's, read
// in the order the pupil works them.
class SorteggioDellaRicetta
{
public:
    SorteggioDellaRicetta(const RicettaScheda &ricetta, std::uint64_t seme)
        : m_ricetta(ricettaDelSorteggio(ricetta))
        , m_seme(seme)
    {
        // The places the pupil works come first, then the rest of the grid, so that a drawn sheet
        // is used up before another is made, even when the page shows few items.
        m_ordine = postiDellaScheda(ricetta);
        for (int i = 1; i <= kEsercizi; ++i)
            for (int j = 1; j <= kOperazioni; ++j)
                if (std::find(m_ordine.begin(), m_ordine.end(), PostoVoce {i, j}) == m_ordine.end())
                    m_ordine.push_back({i, j});
        foglio();
    }

    const DatiScheda &primoFoglio() const { return m_primo; }
    const Modulo1 &impostazioni() const { return m_impostazioni; }

    // The next item: where it stands in the current sheet of the draw.
    std::pair<const DatiScheda *, PostoVoce> prossima()
    {
        if (m_letti == m_ordine.size())
            foglio();
        // The pointer leads to m_foglio, which a later call may overwrite with a new sheet: the
        // caller must copy the item before asking for the next.
        return {&m_foglio, m_ordine[m_letti++]};
    }

private:
    void foglio()
    {
        // The counter goes up before use, so the sheets are seeded from m_seme + 1, m_seme + 2 and
        // so on, apart from the source componiRipasso seeds with the seed itself.
        SorgenteRiproducibile sorgente(rimescola(m_seme + ++m_fogli));
        GeneraSchedaDaRicetta(m_foglio, m_impostazioni, sorgente, m_ricetta);
        if (m_fogli == 1)
            m_primo = m_foglio;
        m_letti = 0;
    }

    RicettaScheda m_ricetta;
    std::uint64_t m_seme;
    std::uint64_t m_fogli = 0;
    std::vector<PostoVoce> m_ordine;
    std::size_t m_letti = 0;
    DatiScheda m_foglio;
    DatiScheda m_primo;
    Modulo1 m_impostazioni;
};

// Which missed fact goes in each place (-1: a known one). Place t of the m items of missed facts
// lies in the t-th m-th of the page, no later than kDistanzaRipasso before the next one's; the
// facts go round, in an order drawn afresh each round, never the same one twice running.
std::vector<int> postiSbagliati(int voci, int quanti, SorgenteCasuale &sorgente)
{
    std::vector<int> fatto(static_cast<std::size_t>(voci), -1);
    // With no missed facts every place stays a known one; returning here also avoids the division
    // by zero below.
    if (quanti == 0)
        return fatto;
    // Sixty items and two missed facts would give 60 / 12 = 5 returns, cut to 4.
    const int ripetizioni = std::clamp(voci / (kVociPerRipetizione * quanti), kRipetizioniMinime,
                                       kRipetizioniMassime);
    std::vector<int> sequenza;
    std::vector<int> giro(static_cast<std::size_t>(quanti));
    for (int r = 0; r < ripetizioni; ++r) {
        for (int k = 0; k < quanti; ++k)
            giro[static_cast<std::size_t>(k)] = k;
        // A Fisher-Yates shuffle: place k is swapped with one drawn from 0 to k.
        for (int k = quanti - 1; k > 0; --k)
            std::swap(giro[static_cast<std::size_t>(k)],
                      giro[static_cast<std::size_t>(parteIntera(k + 1, sorgente.prossimo()))]);
        // The facts within a round are all different, so swapping the first two is enough to part
        // the rounds. A single missed fact has nothing to swap with.
        if (!sequenza.empty() && quanti > 1 && giro.front() == sequenza.back())
            std::swap(giro[0], giro[1]);
        sequenza.insert(sequenza.end(), giro.begin(), giro.end());
    }
    const int m = static_cast<int>(sequenza.size());
    for (int t = 0; t < m; ++t) {
        // Multiplying before dividing spreads the remainder and leaves no gaps: 60 places for 8
        // items give stretches 0 to 7, 7 to 15, and so on up to 52 to 60, each end excluded.
        const int inizio = t * voci / m;
        const int fine = (t + 1) * voci / m; // fine - inizio >= kDistanzaRipasso
        // The latest place is fine - kDistanzaRipasso and the next item cannot come before fine,
        // which keeps the distance between them.
        const int p
            = inizio + parteIntera(fine - inizio - kDistanzaRipasso + 1, sorgente.prossimo());
        fatto[static_cast<std::size_t>(p)] = sequenza[static_cast<std::size_t>(t)];
    }
    return fatto;
}

// The kinds whose items are single facts of the times tables.
bool daRipasso(FonteScheda fonte)
{
    return fonte == FonteScheda::Livello || fonte == FonteScheda::Tabelline;
}

int numeroNellaSerie(const RicettaScheda &r)
{
    // Must agree with the number componiScheda gives, since a review's footer names the sheet it
    // reviews.
    return static_cast<int>(r.seme & ((1u << kBitNumeroScheda) - 1)) + 1;
}

} // namespace

// A high-readability sheet has its own fixed size, 4 exercises of 5 operations, whatever counts
// the recipe holds. Other kinds give an empty list, and so no facts and no room for missed ones.
std::vector<PostoVoce> postiDellaScheda(const RicettaScheda &ricetta)
{
    std::vector<PostoVoce> posti;
    if (!daRipasso(ricetta.fonte))
        return posti;
    const int esercizi = ricetta.altaLeggibilita ? kEserciziAdattati : ricetta.esercizi;
    const int operazioni = ricetta.altaLeggibilita ? kOperazioniAdattate : ricetta.operazioni;
    for (int i = 1; i <= esercizi; ++i)
        for (int j = 1; j <= operazioni; ++j)
            posti.push_back({i, j});
    return posti;
}

// The factors are read back from the item's texts, since FattoreA and FattoreB hold one item at a
// time. Sorting them makes 8 × 7 and 7 × 8 the same fact.
Fatto fattoDellaVoce(const DatiScheda &dati, PostoVoce posto)
{
    const auto i = static_cast<std::size_t>(posto.esercizio);
    const auto j = static_cast<std::size_t>(posto.operazione);
    const int a = numero(dati.TestoA[i][j]);
    const int b = numero(dati.TestoB[i][j]);
    return {static_cast<int8_t>(std::min(a, b)), static_cast<int8_t>(std::max(a, b))};
}

// Each fact appears once, in the order the pupil first meets it.
std::vector<Fatto> fattiDellaScheda(const SchedaClasse &scheda)
{
    std::vector<Fatto> fatti;
    for (const PostoVoce &p : postiDellaScheda(scheda.ricetta)) {
        const Fatto f = fattoDellaVoce(scheda.dati, p);
        if (!contiene(fatti, f))
            fatti.push_back(f);
    }
    return fatti;
}

// Each missed fact needs its least number of returns, each with its known items. At two returns
// among three known, the figures motivoSenzaRipasso tells the teacher, it takes 8 items: a page of
// 20 holds 2.
int sbagliatiMassimi(const RicettaScheda &ricetta)
{
    const auto voci = static_cast<int>(postiDellaScheda(ricetta).size());
    return voci / (kRipetizioniMinime * (1 + kConosciutePerSbagliata));
}

// An empty string means the review can be made. The recipe is checked before its deck is built,
// and the deck before the counts.
std::string motivoSenzaRipasso(const RicettaRipasso &r)
{
    if (!daRipasso(r.base.fonte))
        return "il ripasso si fa con le schede dei livelli e delle tabelline, non con le "
            + std::string(r.base.fonte == FonteScheda::Colonna ? "moltiplicazioni in colonna"
                                                               : "altre")
            + ".";
    if (!ricettaValida(r.base) || r.giro >= kGiriRipasso)
        return "la scheda non si può ripassare.";
    const MazzoFatti mazzo = mazzoDellaRicetta(r.base);
    const auto fatti = mazzo.fatti();
    for (std::size_t k = 0; k < r.sbagliati.size(); ++k) {
        // Facts must be in the deck and strictly rising by smaller, then larger factor: 6 × 9
        // before 7 × 8. This also refuses duplicates, so a set of missed facts has one written
        // form.
        const Fatto &f = r.sbagliati[k];
        if (std::find(fatti.begin(), fatti.end(), f) == fatti.end()
            || (k > 0
                && std::pair(r.sbagliati[k - 1].minore, r.sbagliati[k - 1].maggiore)
                    >= std::pair(f.minore, f.maggiore)))
            return testoFatto(f) + " non è tra le operazioni della scheda.";
    }
    const int massimo = sbagliatiMassimi(r.base);
    const auto quanti = static_cast<int>(r.sbagliati.size());
    if (quanti > massimo)
        return std::to_string(quanti) + " operazioni sbagliate non stanno in un ripasso di "
            + std::to_string(postiDellaScheda(r.base).size())
            + " operazioni: ciascuna torna due volte, tra tre conosciute, e ne stanno al massimo "
            + std::to_string(massimo) + ".";
    // At least one known fact must be left: without it the loop in componiRipasso that looks for
    // known items would never end.
    if (quanti >= mazzo.quanti())
        return "sono sbagliate tutte le operazioni che la scheda può avere: il ripasso ne vuole "
               "anche di conosciute.";
    return {};
}

// Expects a review that motivoSenzaRipasso accepts. Missed facts are placed first, then each place
// gets either a missed fact, made anew, or the next suitable item of the recipe's own draw.
SchedaClasse componiRipasso(const RicettaRipasso &r, int totale)
{
    SchedaClasse s;
    s.ricetta = r.base;
    s.ripasso = r;
    s.codice = codiceRipasso(r);
    s.numero = numeroNellaSerie(r.base);
    s.totale = totale;

    const std::uint64_t seme = semeRipasso(r);
    // This source serves the placing and the missed items, while the known items come from
    // sorteggio. The order of the draws is part of what a code means: an added or moved one
    // changes the sheets of codes already printed.
    SorgenteRiproducibile sorgente(seme);
    SorteggioDellaRicetta sorteggio(r.base, seme);
    // The first drawn sheet is the starting point; the loop below replaces the items at the places
    // in posti.
    s.dati = sorteggio.primoFoglio();
    s.impostazioni = sorteggio.impostazioni();
    s.dati.Scarto = 0;
    s.dati.NumEsercizi = r.base.esercizi;
    s.dati.NumOperazioni = r.base.operazioni;

    const std::vector<PostoVoce> posti = postiDellaScheda(r.base);
    const std::vector<int> sbagliato = postiSbagliati(
        static_cast<int>(posti.size()), static_cast<int>(r.sbagliati.size()), sorgente);
    const MazzoFatti mazzo = mazzoDellaRicetta(r.base);
    const int perEsercizio = r.base.altaLeggibilita ? kOperazioniAdattate : r.base.operazioni;
    // Repeats are barred when the known facts can fill an exercise: a deck of 10 with 3 missed
    // leaves 7, enough for 5 operations but not for 8.
    const bool senzaRipetere = r.base.senzaRipetizioni
        && mazzo.quanti() - static_cast<int>(r.sbagliati.size()) >= perEsercizio;

    std::vector<Fatto> esercizio; // the facts of the exercise being filled
    voce::Spazi spazi;
    for (std::size_t k = 0; k < posti.size(); ++k) {
        const PostoVoce posto = posti[k];
        if (k == 0 || posto.esercizio != posti[k - 1].esercizio)
            esercizio.clear();
        if (sbagliato[k] >= 0) {
            // Drawn as the recipe draws an item of its fact: which way round, then the kind.
            const Fatto f = r.sbagliati[static_cast<std::size_t>(sbagliato[k])];
            const bool girato = sorgente.prossimo() >= 0.5f;
            s.dati.FattoreA = girato ? f.maggiore : f.minore;
            s.dati.FattoreB = girato ? f.minore : f.maggiore;
            s.dati.Prodotto = static_cast<int16_t>(s.dati.FattoreA * s.dati.FattoreB);
            voce::completa(s.dati, s.impostazioni.OpMin, s.impostazioni.OpMax, sorgente,
                           posto.esercizio, posto.operazione, spazi);
            esercizio.push_back(f);
            continue;
        }
        // The count starts again at each place. Once it reaches kSaltiMassimi a repeat within the
        // exercise is let through, but a missed fact is still skipped, so it comes back just where
        // postiSbagliati put it.
        for (int salti = 0;; ++salti) {
            const auto [foglio, da] = sorteggio.prossima();
            const Fatto f = fattoDellaVoce(*foglio, da);
            if (contiene(r.sbagliati, f)
                || (senzaRipetere && salti < kSaltiMassimi && contiene(esercizio, f)))
                continue;
            copiaVoce(s.dati, posto, *foglio, da);
            esercizio.push_back(f);
            break;
        }
    }
    return s;
}

// The length alone decides how the text is read: one as long as a review code that fails to read
// is not tried as a plain code. The sheet's total stays 0.
std::optional<SchedaClasse> schedaDelCodice(std::string_view testo)
{
    if (lunghezzaDaRipasso(testo)) {
        if (const auto r = leggiCodiceRipasso(testo))
            return componiRipasso(*r);
        return std::nullopt;
    }
    if (const auto r = leggiCodice(testo))
        return componiScheda(*r);
    return std::nullopt;
}

// Uses the same length test as schedaDelCodice, so the message is about the kind of code that was
// tried.
const char *messaggioCodiceQualsiasi(std::string_view testo)
{
    return lunghezzaDaRipasso(testo) ? messaggioCodiceRipassoNonLetto(testo)
                                     : messaggioCodiceNonLetto(testo);
}

std::string testoFatto(Fatto fatto)
{
    return std::to_string(fatto.minore) + " × " + std::to_string(fatto.maggiore);
}

} // namespace vorteno

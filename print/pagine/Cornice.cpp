// SPDX-License-Identifier: GPL-3.0-or-later
#include "Cornice.h"

#include <algorithm>

namespace vorteno {

namespace {

// A fixed-pitch face's advance, in ems; the readable faces' letters are narrower on average.
constexpr float kLarghezzaCarattere = 0.6f;
constexpr float kTwipPerPuntoCornice = 20;
// Floor for the shrinking in puntiCheStanno, which stops here however long the line is.
constexpr float kPuntiMinimiNome = 8;
// Between the name line and the score strip.
constexpr float kStaccoPunteggio = 300;

// Leaves the font size alone, so the caller must set it before the call.
void stampaRiga(ServizioStampante &stampante, const RigaPagina &riga, const std::string &testo)
{
    stampante.SetCurrentX(riga.x);
    stampante.SetCurrentY(riga.y);
    stampante.Print(testo, true);
}

// Characters, not bytes: a name may hold letters of any alphabet.
std::size_t caratteri(const std::string &testo)
{
    std::size_t n = 0;
    // In UTF-8 every byte after a character's first has the form 10xxxxxx; skipping those counts
    // "è", two bytes, once.
    for (const char c : testo)
        n += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    return n;
}

// In twips: 10 characters at 14 points give 10 * 0.6 * 14 * 20 = 1680.
float larghezzaStimata(const std::string &testo, float punti)
{
    return static_cast<float>(caratteri(testo)) * kLarghezzaCarattere * punti
        * kTwipPerPuntoCornice;
}

} // namespace

float puntiCheStanno(const std::string &testo, float punti, float larghezza)
{
    const auto n = static_cast<float>(caratteri(testo));
    // An empty text has zero width and returns here for any width from 0 up, before the division
    // by n below.
    if (n * kLarghezzaCarattere * punti * kTwipPerPuntoCornice <= larghezza)
        return punti;
    // The width formula solved for the size: 70 characters in 10100 twips get 10100 / (70 * 0.6 *
    // 20), about 12 points. At that width the floor takes over past 105 characters.
    return std::max(kPuntiMinimiNome, larghezza / (n * kLarghezzaCarattere * kTwipPerPuntoCornice));
}

std::string testoPunteggio(int voci)
{
    return "Esatte: ____ su " + std::to_string(voci);
}

// Returns an x on the page, not a width. On the drill sheet with 120 items the strip has 19
// characters, 3192 twips at 14 points, so the name line ends at 11100 - 3192 - 300 = 7608.
float finePrimaRiga(const Cornice &cornice, int vociPunteggio)
{
    const float fine = cornice.nome.x + cornice.larghezzaNome;
    if (vociPunteggio <= 0)
        return fine;
    return fine - larghezzaStimata(testoPunteggio(vociPunteggio), cornice.nome.punti)
        - kStaccoPunteggio;
}

void stampaIntestazione(ServizioStampante &stampante, const Cornice &cornice,
                        const std::string &consegna, const std::string &primaRiga)
{
    stampaIntestazione(stampante, cornice, consegna, primaRiga, 0);
}

void stampaIntestazione(ServizioStampante &stampante, const Cornice &cornice,
                        const std::string &consegna, const std::string &primaRiga,
                        int vociPunteggio)
{
    stampante.SetCurrentX(cornice.nome.x);
    stampante.SetCurrentY(cornice.nome.y);
    // The left edge is taken off because finePrimaRiga gives a position and puntiCheStanno wants a
    // width.
    stampante.SetFontSize(puntiCheStanno(primaRiga, cornice.nome.punti,
                                         finePrimaRiga(cornice, vociPunteggio) - cornice.nome.x));
    stampante.Print(primaRiga, false);
    if (vociPunteggio > 0) {
        const std::string punteggio = testoPunteggio(vociPunteggio);
        // Right-aligned by the same estimate finePrimaRiga uses; the two must agree to keep the
        // gap between name and strip.
        stampante.SetCurrentX(cornice.nome.x + cornice.larghezzaNome
                              - larghezzaStimata(punteggio, cornice.nome.punti));
        stampante.SetCurrentY(cornice.nome.y);
        // The name line may have been shrunk, so the full size is set again.
        stampante.SetFontSize(cornice.nome.punti);
        stampante.Print(punteggio, false);
    }

    stampante.SetCurrentX(cornice.consegna.x);
    stampante.SetCurrentY(cornice.consegna.y);
    stampante.SetFontSize(cornice.consegna.punti);
    stampante.Print(consegna, true);
}

void stampaPiePagina(ServizioStampante &stampante, const Cornice &cornice,
                     const TestiPiePagina &testi)
{
    // The size is set where it changes: the drill sheet's three lines share one.
    stampante.SetFontSize(cornice.obiettivo.punti);
    stampaRiga(stampante, cornice.obiettivo, testi.obiettivo);
    if (cornice.pubblico.punti != cornice.obiettivo.punti)
        stampante.SetFontSize(cornice.pubblico.punti);
    stampaRiga(stampante, cornice.pubblico, testi.pubblico);
    // Compared with the line just printed, whose size is the current one, not with the first.
    if (cornice.descrizione.punti != cornice.pubblico.punti)
        stampante.SetFontSize(cornice.descrizione.punti);
    stampaRiga(stampante, cornice.descrizione, testi.descrizione);
}

void stampaRigaCodice(ServizioStampante &stampante, const Cornice &cornice,
                      const std::string &testo)
{
    stampante.SetFontSize(cornice.codice.punti);
    stampaRiga(stampante, cornice.codice, testo);
}

} // namespace vorteno

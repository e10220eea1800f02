// SPDX-License-Identifier: GPL-3.0-or-later
#include "PaginaAltaLeggibilita.h"

#include "BloccoColonna.h"
#include "Cornice.h"
#include "GeometriaAltaLeggibilita.h"
#include "PaginaScheda.h"
#include "SchedaAdattata.h"
#include "StampaScheda.h"

#include <algorithm>
#include <string>

namespace vorteno {

namespace {

const GeometriaAltaLeggibilita &g = kGeometriaAltaLeggibilita;
const Cornice &kCornice = kCorniceAltaLeggibilita;

constexpr const char *kPer = "\xc3\x97"; // ×
constexpr float kTwipPerPunto = 20;
constexpr const char *kUguale = "=";

// Within a row of items, from its column's left edge: the first factor's place, the sign, the
// second factor's place, "=", the product's place. A factor to find takes a box as wide as its
// place; every number starts at the left of its place.
constexpr float kPostoA = 0;
constexpr float kPostoPer = 980;
constexpr float kPostoB = 1420;
constexpr float kPostoUguale = 2400;
constexpr float kPostoP = 2800;
// Box and answer line against the top of the row's text: the box reaches a little above the
// type and well below it; the line lies under the baseline of every type offered.
constexpr float kCasellaSopra = 100;
constexpr float kLineaSotto = 480;
constexpr float kDentroCasella = 150; // an answer written in its box, from the box's left

constexpr Tratto kTrattoRisposta = {1.0f, 1, false};
constexpr Tratto kTrattoCasella = {1.0f, 1, false};

void scrivi(ServizioStampante &s, float x, float y, const std::string &testo)
{
    s.SetCurrentX(x);
    s.SetCurrentY(y);
    s.Print(testo, true);
}

void casella(ServizioStampante &s, float x, float y)
{
    const float alto = y - kCasellaSopra;
    const float basso = alto + g.altezzaCasella;
    const float destra = x + g.larghezzaCasella;
    s.Line(x, alto, destra, alto, kTrattoCasella);
    s.Line(destra, alto, destra, basso, kTrattoCasella);
    s.Line(destra, basso, x, basso, kTrattoCasella);
    s.Line(x, basso, x, alto, kTrattoCasella);
}

// A known number, or the place of the one to find: a box for a factor, a line for the product;
// on the key the answer is written in it.
void posto(ServizioStampante &s, float x, float y, int numero, bool daTrovare, bool prodotto,
           bool soluzioni)
{
    if (!daTrovare) {
        scrivi(s, x, y, std::to_string(numero));
        return;
    }
    if (prodotto) {
        s.Line(x, y + kLineaSotto, x + g.lunghezzaRisposta, y + kLineaSotto, kTrattoRisposta);
        if (soluzioni)
            scrivi(s, x + kDentroCasella, y, std::to_string(numero));
        return;
    }
    casella(s, x, y);
    if (soluzioni)
        scrivi(s, x + kDentroCasella, y, std::to_string(numero));
}

// The sign as tall as the digits beside it, the middle of its ink level with theirs, centred
// where the sign at the items' size would stand.
void per(ServizioStampante &s, float x, float y, const MisureCifre &m)
{
    const double em = g.puntiTesto * kTwipPerPunto;
    const double emPer = em * m.scalaPer();
    s.SetFontSize(static_cast<float>(emPer / kTwipPerPunto));
    scrivi(s, static_cast<float>(x + m.larghezzaPer * (em - emPer) / 2),
           static_cast<float>(y + (m.ascesa - m.centro) * em - (m.ascesa - m.centroPer) * emPer),
           kPer);
    s.SetFontSize(g.puntiTesto);
}

void voce(ServizioStampante &s, float x, float y, const VoceAdattata &v, bool soluzioni,
          const MisureCifre &m)
{
    posto(s, x + kPostoA, y, v.a, v.tipo == TrovaPrimoFattore, false, soluzioni);
    per(s, x + kPostoPer, y, m);
    posto(s, x + kPostoB, y, v.b, v.tipo == TrovaSecondoFattore, false, soluzioni);
    scrivi(s, x + kPostoUguale, y, kUguale);
    posto(s, x + kPostoP, y, v.p, v.tipo == TrovaProdotto, true, soluzioni);
}

// Exercises 1 and 2 side by side, then 3 and 4; each exercise's operations one below the other.
float yRiga(int esercizio, int operazione)
{
    const int banda = (esercizio - 1) / 2;
    return g.yVoci + static_cast<float>(banda) * (kOperazioniAdattate * g.passoRiga + g.traBande)
        + static_cast<float>(operazione - 1) * g.passoRiga;
}

} // namespace

void StampaPaginaAltaLeggibilita(ServizioStampante &s, const SchedaClasse &scheda, bool soluzioni,
                                 const std::string &font)
{
    const MisureCifre misure = misureCifre(font);
    const Modulo1 m = impostazioniPagina(scheda, soluzioni);
    // A key page names the sheet it solves where the pupil writes the name and the score.
    const int punteggio = soluzioni ? 0 : kVociAdattate;
    if (!soluzioni)
        lineaNomeAltaLeggibilita(s, punteggio);
    stampaIntestazione(s, kCornice, m.Consegna,
                       soluzioni ? rigaSoluzioni(scheda) : rigaNome(scheda), punteggio);

    for (const VoceAdattata &v : vociAdattate(scheda.dati))
        voce(s, g.xColonne[(v.i - 1) % 2], yRiga(v.i, v.j), v, soluzioni, misure);

    stampaPiePagina(s, kCornice, piePaginaScheda(m));
    stampaRigaCodice(s, kCornice, soluzioni ? rigaSoluzioni(scheda) : rigaCodice(scheda));
}

PaginaAltaLeggibilita::PaginaAltaLeggibilita(const SchedaClasse &scheda, bool soluzioni,
                                             std::shared_ptr<FontAltaLeggibilita> font)
    : m_scheda(scheda)
    , m_soluzioni(soluzioni)
    , m_font(font ? std::move(font) : std::make_shared<FontAltaLeggibilita>())
{ }

void PaginaAltaLeggibilita::disegna(ServizioStampante &stampante, const std::string &font) const
{
    // In its own type, then the document's again for what follows.
    const std::string leggibile = m_font->di(stampante).leggibile.nome;
    stampante.SetFontName(leggibile);
    StampaPaginaAltaLeggibilita(stampante, m_scheda, m_soluzioni, leggibile);
    stampante.SetFontName(font);
}

} // namespace vorteno

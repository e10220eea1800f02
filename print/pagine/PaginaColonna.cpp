// SPDX-License-Identifier: GPL-3.0-or-later
#include "PaginaColonna.h"

#include "BloccoColonna.h"
#include "Cornice.h"
#include "DisposizioneColonna.h"
#include "GeometriaAltaLeggibilita.h"
#include "PaginaScheda.h"

#include <algorithm>

namespace vorteno {

namespace {

constexpr double kTwipPerPunto = 20;

// The grid thin and grey so that it prints on any printer and leaves the digits to the eye.
constexpr Tratto kTrattoGriglia {0.3f, 0.6f, false};

// A high-readability page's grid starts below its larger instruction and ends above its footer.
constexpr double kCorpoLeggibileY = 2400;
constexpr double kSopraPiedeLeggibile = 200;

int righeLeggibili(double lato)
{
    return static_cast<int>(
        (kCorniceAltaLeggibilita.obiettivo.y - kSopraPiedeLeggibile - kCorpoLeggibileY) / lato);
}

} // namespace

RicettaColonna colonnaLeggibile(const RicettaColonna &ricetta)
{
    RicettaColonna r = ricetta;
    r.quadretti = QuadrettiColonna::Dieci;
    int n = std::min(
        {static_cast<int>(ricetta.perScheda), kOperazioniColonnaLeggibili, operazioniCheStanno(r)});
    // As many as lie wholly in the shorter body.
    for (; n > 1; --n) {
        r.perScheda = static_cast<std::int16_t>(n);
        const DisposizioneColonna d = disponiColonna(r);
        if (std::all_of(d.blocchi.begin(), d.blocchi.end(), [&](const Quadretto &q) {
                return q.riga + d.forma.righe() <= righeLeggibili(d.lato);
            }))
            break;
    }
    r.perScheda = static_cast<std::int16_t>(std::max(n, 1));
    return r;
}

PaginaColonna::PaginaColonna(const SchedaClasse &scheda, bool soluzioni,
                             std::shared_ptr<FontAltaLeggibilita> font)
    : m_scheda(scheda)
    , m_soluzioni(soluzioni)
    , m_font(font ? std::move(font) : std::make_shared<FontAltaLeggibilita>())
{ }

void PaginaColonna::disegna(ServizioStampante &stampante, const std::string &font) const
{
    if (!m_scheda.ricetta.altaLeggibilita) {
        disegnaNelFont(stampante, font);
        return;
    }
    // In its own type, then the document's again for what follows.
    const std::string leggibile = m_font->di(stampante).leggibile.nome;
    stampante.SetFontName(leggibile);
    disegnaNelFont(stampante, leggibile);
    stampante.SetFontName(font);
}

void PaginaColonna::disegnaNelFont(ServizioStampante &stampante, const std::string &font) const
{
    const SchedaClasse &scheda = m_scheda;
    const bool soluzioni = m_soluzioni;
    const bool leggibile = scheda.ricetta.altaLeggibilita;
    const Cornice &cornice = leggibile ? kCorniceAltaLeggibilita : kCorniceScheda;
    const RicettaColonna ricetta
        = leggibile ? colonnaLeggibile(scheda.ricetta.colonna) : scheda.ricetta.colonna;
    // The digits are centred by the face's own measures.
    const MisureCifre misure = misureCifre(font);
    Modulo1 impostazioni = impostazioniPagina(scheda, soluzioni);
    if (leggibile)
        impostazioni.Livello = testoRicettaColonna(ricetta);
    const DisposizioneColonna d = disponiColonna(ricetta);
    const std::size_t n = std::min(d.blocchi.size(), scheda.moltiplicazioni.size());
    const int punteggio = soluzioni ? 0 : static_cast<int>(n);
    if (leggibile && !soluzioni)
        lineaNomeAltaLeggibilita(stampante, punteggio);
    stampaIntestazione(stampante, cornice, impostazioni.Consegna,
                       soluzioni ? rigaSoluzioni(scheda) : rigaNome(scheda), punteggio);

    // Digits of a given size: the share of the square their ink takes at that size.
    const double quota = leggibile
        ? 2 * misure.centro * kPuntiCifreLeggibili * kTwipPerPunto / d.lato
        : kAltezzaCifra;
    Penna p(stampante, misure, d.lato);
    const double x0 = kCorpoColonnaX, y0 = leggibile ? kCorpoLeggibileY : kCorpoColonnaY;
    const int righe = leggibile ? std::min(d.righe, righeLeggibili(d.lato)) : d.righe;
    const double larghezza = d.colonne * d.lato, altezza = righe * d.lato;
    // Whole lines across the body, as the squares of an exercise book.
    for (int c = 0; c <= d.colonne; ++c)
        p.linea(x0 + c * d.lato, y0, x0 + c * d.lato, y0 + altezza, kTrattoGriglia);
    for (int r = 0; r <= righe; ++r)
        p.linea(x0, y0 + r * d.lato, x0 + larghezza, y0 + r * d.lato, kTrattoGriglia);

    for (const Penna::Passata passata : {Penna::Passata::Linee, Penna::Passata::Testi}) {
        p.passata(passata);
        for (std::size_t k = 0; k < n; ++k) {
            const Quadretto &q = d.blocchi[k];
            const bool primoDellaRiga = k == 0 || d.blocchi[k - 1].riga != q.riga;
            disegnaBlocco(p, d.forma, scheda.moltiplicazioni[k], x0 + q.colonna * d.lato,
                          y0 + q.riga * d.lato,
                          {quota, soluzioni, true, primoDellaRiga, leggibile});
        }
    }

    // The third footer line is the recipe's.
    stampaPiePagina(stampante, cornice,
                    {impostazioni.Obiettivo, impostazioni.PiePagina, impostazioni.Livello});
    stampaRigaCodice(stampante, cornice, soluzioni ? rigaSoluzioni(scheda) : rigaCodice(scheda));
}

} // namespace vorteno

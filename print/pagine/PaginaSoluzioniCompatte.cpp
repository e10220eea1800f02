// SPDX-License-Identifier: GPL-3.0-or-later
#include "PaginaSoluzioniCompatte.h"

#include "Cornice.h"
#include "GeometriaAltaLeggibilita.h"
#include "PaginaScheda.h"
#include "SchedaAdattata.h"
#include "SpaziSottili.h"

namespace vorteno {

namespace {

// A sheet's block is laid out as its pupils' page: exercise i in column (i - 1) mod 4 and band
// (i - 1) div 4, at the pupils' page's columns, so that exercise 5 of the key is exercise 5 on
// the pupil's desk. 8-point items 200 twips apart (10 points, 1.25 times the type: an answer
// never touches the line below), two blocks of 12 x 10 to a page.
constexpr float kCompattaX = 1000;
constexpr float kCompattaPassoX = 2500;
constexpr int kCompattaColonne = 4;
constexpr float kCompattaInizio = 1000;
constexpr float kCompattaSottoIntestazione = 260; // from the heading to the first item line
constexpr float kCompattaPassoRiga = 200;
constexpr float kCompattaTraBande = 120;   // between the bands of exercises of a block
constexpr float kCompattaTraBlocchi = 200; // below a block
constexpr float kCompattaFondo = 15000;    // the last item line ends above the footer
constexpr float kPuntiCompattaVoci = 8;
constexpr float kPuntiCompattaIntestazione = 8;

// The counts of a sheet's block.
int eserciziDelBlocco(const SchedaClasse &s)
{
    return s.ricetta.altaLeggibilita ? kEserciziAdattati : s.ricetta.esercizi;
}

int operazioniDelBlocco(const SchedaClasse &s)
{
    return s.ricetta.altaLeggibilita ? kOperazioniAdattate : s.ricetta.operazioni;
}

int bande(int esercizi)
{
    return (esercizi + kCompattaColonne - 1) / kCompattaColonne;
}

} // namespace

PaginaSoluzioniCompatte::PaginaSoluzioniCompatte(std::span<const SchedaClasse> schede)
    : m_schede(schede)
{ }

PosizioneCompatta posizioneCompatta(float inizio, int i, int j, int operazioni)
{
    const int colonna = (i - 1) % kCompattaColonne;
    const int banda = (i - 1) / kCompattaColonne;
    return {kCompattaX + kCompattaPassoX * static_cast<float>(colonna),
            inizio + kCompattaSottoIntestazione
                + static_cast<float>(banda)
                    * (kCompattaPassoRiga * static_cast<float>(operazioni) + kCompattaTraBande)
                + kCompattaPassoRiga * static_cast<float>(j - 1)};
}

float altezzaBloccoCompatto(int esercizi, int operazioni)
{
    const int b = bande(esercizi);
    return kCompattaSottoIntestazione
        + static_cast<float>(b) * kCompattaPassoRiga * static_cast<float>(operazioni)
        + static_cast<float>(b - 1) * kCompattaTraBande + kCompattaTraBlocchi;
}

int schedePerPagina(int esercizi, int operazioni)
{
    const float altezza = altezzaBloccoCompatto(esercizi, operazioni);
    const int n
        = static_cast<int>((kCompattaFondo - kCompattaInizio + kCompattaTraBlocchi) / altezza);
    return n < 1 ? 1 : n;
}

std::size_t blocchiInUnaPagina(std::span<const SchedaClasse> schede)
{
    float inizio = kCompattaInizio;
    std::size_t n = 0;
    while (n < schede.size()) {
        const float altezza
            = altezzaBloccoCompatto(eserciziDelBlocco(schede[n]), operazioniDelBlocco(schede[n]));
        if (n > 0 && inizio + altezza - kCompattaTraBlocchi > kCompattaFondo)
            break;
        inizio += altezza;
        ++n;
    }
    return n;
}

void PaginaSoluzioniCompatte::disegna(ServizioStampante &stampante, const std::string &) const
{
    if (m_schede.empty())
        return;
    float inizio = kCompattaInizio;
    for (const SchedaClasse &s : m_schede) {
        stampante.SetFontSize(kPuntiCompattaIntestazione);
        stampante.SetCurrentX(kCompattaX);
        stampante.SetCurrentY(inizio);
        stampante.Print(rigaSoluzioni(s) + (s.ricetta.altaLeggibilita ? kMarcaAltaLeggibilita : ""),
                        true);

        stampante.SetFontSize(kPuntiCompattaVoci);
        const int esercizi = eserciziDelBlocco(s);
        const int operazioni = operazioniDelBlocco(s);
        for (int i = 1; i <= esercizi; ++i) {
            for (int j = 1; j <= operazioni; ++j) {
                const PosizioneCompatta p = posizioneCompatta(inizio, i, j, operazioni);
                stampaConSpaziSottili(
                    stampante, p.x, p.y, kPuntiCompattaVoci,
                    s.dati.TestoDocenti[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)]);
            }
        }
        inizio += altezzaBloccoCompatto(esercizi, operazioni);
    }
    stampaPiePagina(stampante, kCorniceScheda,
                    piePaginaScheda(impostazioniPagina(m_schede.front(), true)));
}

} // namespace vorteno

// SPDX-License-Identifier: GPL-3.0-or-later
#include "PaginaSoluzioniColonnaCompatte.h"

#include "BloccoColonna.h"
#include "Cornice.h"
#include "GeometriaAltaLeggibilita.h"
#include "PaginaColonna.h"
#include "PaginaScheda.h"

#include <algorithm>

namespace vorteno {

namespace {

// Lays out and draws the answers of several column sheets on one page, in small squares.
// formaCompatta turns a recipe into rows of blocks, and altezzaColonnaCompatta turns those into a
// height in twips. Both the page counts and disegna step down the page by that height, so a change
// to the spacing must go through it, or sheets would be counted for a page they overrun.
// colonnaDelBlocco has to choose the recipe in both places for the same reason.
constexpr double kTwipPerMm = 1440 / 25.4;

// Compact keys: small squares, no grid, each sheet under its heading line.
constexpr double kLatoCompattoMm = 3.5;
constexpr double kCompattaX = 1000;
constexpr double kCompattaInizio = 1000;
constexpr double kCompattaFondo = 15000;
constexpr double kCompattaLarghezza = 10000;
constexpr double kCompattaSottoIntestazione = 300;
constexpr double kCompattaTraSchede = 200;
constexpr int kCompattaTraBlocchiX = 2;
constexpr int kCompattaTraBlocchiY = 1;
constexpr float kPuntiIntestazioneCompatta = 8;

struct FormaCompatta
{
    FormaBlocco forma;
    int perRiga;
    // Rows of blocks, not of squares.
    int righe;
};

FormaCompatta formaCompatta(const RicettaColonna &r)
{
    const FormaBlocco f = formaBlocco(r);
    const int spazio = static_cast<int>(kCompattaLarghezza / latoCompatto());
    // The last block of a row needs no gap after it, hence the gap added to the space. 10000 twips
    // hold 50 squares, so blocks 6 wide go (50 + 2) / (6 + 2) = 6 to a row, taking 46. A block
    // wider than the page still gets a row of its own.
    const int perRiga
        = std::max(1, (spazio + kCompattaTraBlocchiX) / (f.colonne() + kCompattaTraBlocchiX));
    const int n = std::max<int>(1, r.perScheda);
    // Rounded up: 8 operations at 6 to a row take (8 + 5) / 6 = 2 rows.
    return {f, perRiga, (n + perRiga - 1) / perRiga};
}

// The operations a sheet's block of compact keys holds: an adapted sheet's page's only.
RicettaColonna colonnaDelBlocco(const SchedaClasse &s)
{
    return s.ricetta.altaLeggibilita ? colonnaLeggibile(s.ricetta.colonna) : s.ricetta.colonna;
}

} // namespace

std::size_t colonneCompatteInUnaPagina(std::span<const SchedaClasse> schede)
{
    double inizio = kCompattaInizio;
    std::size_t n = 0;
    while (n < schede.size()) {
        const double altezza = altezzaColonnaCompatta(colonnaDelBlocco(schede[n]));
        // The space below the last sheet may pass the bottom limit, so it is taken off before
        // comparing. The first sheet is accepted whatever its height, so a list that is not empty
        // never gives 0.
        if (n > 0 && inizio + altezza - kCompattaTraSchede > kCompattaFondo)
            break;
        inizio += altezza;
        ++n;
    }
    return n;
}

double latoCompatto()
{
    return kLatoCompattoMm * kTwipPerMm;
}

double altezzaColonnaCompatta(const RicettaColonna &ricetta)
{
    const FormaCompatta c = formaCompatta(ricetta);
    // Without the column letters' row.
    const int righe = c.righe * (c.forma.righe() - 1) + (c.righe - 1) * kCompattaTraBlocchiY;
    // Two rows of blocks with 5 drawn rows each and one between make 11 squares: 300 + 11 * 198.4
    // + 200, about 2683 twips.
    return kCompattaSottoIntestazione + righe * latoCompatto() + kCompattaTraSchede;
}

int schedeColonnaPerPagina(const RicettaColonna &ricetta)
{
    // The recipe is taken as it is, without the change colonnaDelBlocco makes for high
    // readability. At 2683 twips a sheet, 14200 / 2683 gives 5.
    const int n = static_cast<int>((kCompattaFondo - kCompattaInizio + kCompattaTraSchede)
                                   / altezzaColonnaCompatta(ricetta));
    return std::max(1, n);
}

PaginaSoluzioniColonnaCompatte::PaginaSoluzioniColonnaCompatte(std::span<const SchedaClasse> schede)
    : m_schede(schede)
{ }

void PaginaSoluzioniColonnaCompatte::disegna(ServizioStampante &stampante,
                                             const std::string &font) const
{
    const std::span<const SchedaClasse> schede = m_schede;
    // The footer reads the first sheet, which an empty span does not have.
    if (schede.empty())
        return;
    const MisureCifre misure = misureCifre(font);
    const double l = latoCompatto();
    Penna p(stampante, misure, l);
    for (const Penna::Passata passata : {Penna::Passata::Linee, Penna::Passata::Testi}) {
        p.passata(passata);
        // Each pass starts again from the top and must reach the same positions, or the texts
        // would not match their lines.
        double inizio = kCompattaInizio;
        for (const SchedaClasse &s : schede) {
            const RicettaColonna ricetta = colonnaDelBlocco(s);
            // Printed in one pass only, or the heading would come out twice.
            if (passata == Penna::Passata::Testi) {
                stampante.SetFontSize(kPuntiIntestazioneCompatta);
                stampante.SetCurrentX(static_cast<float>(kCompattaX));
                stampante.SetCurrentY(static_cast<float>(inizio));
                stampante.Print(rigaSoluzioni(s)
                                    + (s.ricetta.altaLeggibilita ? kMarcaAltaLeggibilita : ""),
                                true);
            }

            const FormaCompatta c = formaCompatta(ricetta);
            const int bw = c.forma.colonne(), bh = c.forma.righe() - 1;
            const double primaRiga = inizio + kCompattaSottoIntestazione;
            // The height allows for perScheda operations; drawing more could run into the next
            // sheet.
            const std::size_t n
                = std::min(s.moltiplicazioni.size(), static_cast<std::size_t>(ricetta.perScheda));
            for (std::size_t k = 0; k < n; ++k) {
                // Blocks fill a row from the left, then the next: at 6 to a row, k = 7 is column 1
                // of row 1. With 5 drawn rows a block, its by is 5 squares below primaRiga and its
                // first drawn row 6 below, one square clear of the block above.
                const int colonna = static_cast<int>(k) % c.perRiga;
                const int riga = static_cast<int>(k) / c.perRiga;
                const double bx = kCompattaX + colonna * (bw + kCompattaTraBlocchiX) * l;
                // The block's first row (its letters') lies above what is drawn.
                const double by = primaRiga + (riga * (bh + kCompattaTraBlocchiY) - 1) * l;
                disegnaBlocco(p, c.forma, s.moltiplicazioni[k], bx, by,
                              {kAltezzaCifra, true, false, false});
            }
            inizio += altezzaColonnaCompatta(ricetta);
        }
    }
    const Modulo1 m = impostazioniPagina(schede.front(), true);
    stampaPiePagina(stampante, kCorniceScheda, {m.Obiettivo, m.PiePagina, m.Livello});
}

} // namespace vorteno

// SPDX-License-Identifier: GPL-3.0-or-later
#include "StampaClasse.h"

#include "PaginaAltaLeggibilita.h"
#include "SchedaAdattata.h"
#include "StampaColonna.h"
#include "StampanteImmagine.h"
#include "StampantePdf.h"

#include <algorithm>
#include <exception>

namespace vorteno {

namespace {

// The fourth footer line, below the single sheet's three.
constexpr float kRigaCodiceX = 1000;
constexpr float kRigaCodiceY = 15700;
constexpr float kPuntiPiePagina = 8;

constexpr int16_t kAlunni = 1;
constexpr int16_t kDocenti = 2;

// Compact keys: 7-point items 150 twips apart (7.5 points: the digits of neighbouring lines keep
// clear of each other), six columns 1700 apart, enough for a teachers' text of 18 characters.
constexpr float kCompattaX = 1000;
constexpr float kCompattaPassoX = 1700;
constexpr int kCompattaColonne = 6;
constexpr float kCompattaInizio = 1000;
constexpr float kCompattaSottoIntestazione = 240; // from the heading to the first item line
constexpr float kCompattaPassoRiga = 150;
constexpr float kCompattaTraBande = 100;   // between the two rows of exercises of a block
constexpr float kCompattaTraBlocchi = 160; // below a block
constexpr float kCompattaFondo = 15000;    // the last item line ends above the footer
constexpr float kPuntiCompattaVoci = 7;
constexpr float kPuntiCompattaIntestazione = 8;

// A compact block of an adapted sheet holds its items only, and says so.
constexpr const char *kMarcaAltaLeggibilita = ", alta leggibilità";

int bande(int esercizi)
{
    return (esercizi + kCompattaColonne - 1) / kCompattaColonne;
}

Modulo1 impostazioniPagina(const SchedaClasse &scheda, int16_t tipo)
{
    Modulo1 m = scheda.impostazioni;
    m.TipoScheda = tipo;
    m.PiePagina = tipo == kAlunni ? kPiePaginaAlunni : kPiePaginaDocenti;
    return m;
}

} // namespace

void StampaRigaCodice(ServizioStampante &stampante, const std::string &testo)
{
    stampante.SetFontSize(kPuntiPiePagina);
    stampante.SetCurrentX(kRigaCodiceX);
    stampante.SetCurrentY(kRigaCodiceY);
    stampante.Print(testo, true);
}

namespace {

// The counts of a sheet's block of compact keys.
int eserciziDelBlocco(const SchedaClasse &s)
{
    return s.ricetta.altaLeggibilita ? kEserciziAdattati : s.ricetta.esercizi;
}

int operazioniDelBlocco(const SchedaClasse &s)
{
    return s.ricetta.altaLeggibilita ? kOperazioniAdattate : s.ricetta.operazioni;
}

// How many of the sheets from the first on take one page of compact keys: at least one.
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

// An adapted sheet's page in its type, then the sheet's own type again for what follows.
void stampaPaginaLeggibile(ServizioStampante &stampante, const SchedaClasse &scheda, bool soluzioni,
                           const FontPagine &font)
{
    stampante.SetFontName(font.leggibile.nome);
    StampaPaginaAltaLeggibilita(stampante, scheda, soluzioni);
    stampante.SetFontName(font.scheda);
}

bool conAltaLeggibilita(const std::vector<SchedaClasse> &serie)
{
    return std::any_of(serie.begin(), serie.end(),
                       [](const SchedaClasse &s) { return s.ricetta.altaLeggibilita; });
}

} // namespace

void StampaPaginaAlunni(ServizioStampante &stampante, const SchedaClasse &scheda)
{
    const SchedaDaStampare pagina {scheda.dati.TestoAlunni, scheda.ricetta.esercizi,
                                   scheda.ricetta.operazioni};
    StampaPagina(stampante, pagina, impostazioniPagina(scheda, kAlunni));
    StampaRigaCodice(stampante, rigaCodice(scheda));
}

void StampaPaginaSoluzioni(ServizioStampante &stampante, const SchedaClasse &scheda)
{
    const SchedaDaStampare pagina {scheda.dati.TestoDocenti, scheda.ricetta.esercizi,
                                   scheda.ricetta.operazioni};
    StampaPagina(stampante, pagina, impostazioniPagina(scheda, kDocenti));
    StampaRigaCodice(stampante, rigaSoluzioni(scheda));
}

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

void StampaSoluzioniCompatte(ServizioStampante &stampante, std::span<const SchedaClasse> schede)
{
    if (schede.empty())
        return;
    float inizio = kCompattaInizio;
    for (const SchedaClasse &s : schede) {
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
                stampante.SetCurrentX(p.x);
                stampante.SetCurrentY(p.y);
                stampante.Print(
                    s.dati.TestoDocenti[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)],
                    true);
            }
        }
        inizio += altezzaBloccoCompatto(esercizi, operazioni);
    }
    StampaPiePagina(stampante, impostazioniPagina(schede.front(), kDocenti));
}

EsitoStampa StampaClasse(ServizioStampante &stampante, const std::vector<SchedaClasse> &serie,
                         Soluzioni soluzioni, std::string *motivo)
{
    return StampaDocumento(
        stampante,
        [&](const std::string &font) {
            // Column sheets centre their digits by the face's own measures.
            const bool colonna
                = !serie.empty() && serie.front().ricetta.fonte == FonteScheda::Colonna;
            const MisureCifre misure = colonna ? misureCifre(font) : MisureCifre {};
            const FontPagine fontPagine
                = conAltaLeggibilita(serie) ? FontDellePagine(stampante) : FontPagine {};
            bool prima = true;
            const auto nuovaPagina = [&] {
                if (!prima)
                    stampante.NewPage();
                prima = false;
            };
            for (const SchedaClasse &s : serie) {
                nuovaPagina();
                if (colonna)
                    StampaPaginaColonna(stampante, s, false, misure);
                else if (s.ricetta.altaLeggibilita)
                    stampaPaginaLeggibile(stampante, s, false, fontPagine);
                else
                    StampaPaginaAlunni(stampante, s);
            }
            if (soluzioni == Soluzioni::PaginaPerScheda) {
                for (const SchedaClasse &s : serie) {
                    nuovaPagina();
                    if (colonna)
                        StampaPaginaColonna(stampante, s, true, misure);
                    else if (s.ricetta.altaLeggibilita)
                        stampaPaginaLeggibile(stampante, s, true, fontPagine);
                    else
                        StampaPaginaSoluzioni(stampante, s);
                }
            } else if (soluzioni == Soluzioni::Compatte) {
                const std::span<const SchedaClasse> tutte(serie);
                std::size_t k = 0;
                while (k < tutte.size()) {
                    const auto &r = tutte[k].ricetta;
                    const std::size_t n = colonna
                        ? std::min<std::size_t>(
                            static_cast<std::size_t>(schedeColonnaPerPagina(r.colonna)),
                            tutte.size() - k)
                        : blocchiInUnaPagina(tutte.subspan(k));
                    nuovaPagina();
                    if (colonna)
                        StampaSoluzioniColonnaCompatte(stampante, tutte.subspan(k, n), misure);
                    else
                        StampaSoluzioniCompatte(stampante, tutte.subspan(k, n));
                    k += n;
                }
            }
        },
        motivo);
}

QImage anteprimaPaginaAlunni(const SchedaClasse &scheda, double puntiPerPollice)
{
    StampanteImmagine immagine(puntiPerPollice, formatoFoglioA4());
    try {
        const std::string font = FontDellaScheda(immagine);
        if (!font.empty() && scheda.ricetta.altaLeggibilita
            && scheda.ricetta.fonte != FonteScheda::Colonna) {
            const FontPagine fontPagine = FontDellePagine(immagine);
            immagine.SetFontName(fontPagine.leggibile.nome);
            StampaPaginaAltaLeggibilita(immagine, scheda, false);
        } else if (!font.empty()) {
            immagine.SetFontName(font);
            if (scheda.ricetta.fonte == FonteScheda::Colonna)
                StampaPaginaColonna(immagine, scheda, false, misureCifre(font));
            else
                StampaPaginaAlunni(immagine, scheda);
        } else {
            immagine.NewPage(); // just the sheet
        }
        immagine.EndDoc();
    } catch (const std::exception &) {
        return {};
    }
    return immagine.pagine().empty() ? QImage() : immagine.pagine().front();
}

} // namespace vorteno

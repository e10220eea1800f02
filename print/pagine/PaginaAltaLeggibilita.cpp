// SPDX-License-Identifier: GPL-3.0-or-later
#include "PaginaAltaLeggibilita.h"

#include "Cornice.h"
#include "PaginaScheda.h"
#include "SchedaAdattata.h"
#include "StampaScheda.h"

#include <algorithm>
#include <array>
#include <string>

namespace vorteno {

namespace {

constexpr float kTwipPerMm = 1440 / 25.4f;
constexpr float kTwipPerPunto = 20;

} // namespace

// Items 16 pt with rows 14 mm apart: more than 1.5 times the type, and over 12 mm of room above
// each answer line; boxes of 14 x 12 mm, lines of 30 mm. Footer 10 pt at 15 pt pitch. The times
// table's band fits between the items and the footer.
constexpr GeometriaAltaLeggibilita kGeometriaAltaLeggibilita = {
    .x = 1000,
    .yNome = 1000,
    .yConsegna = 1600,
    .yVoci = 2600,
    .passoRiga = 800,
    .traBande = 300,
    .xColonne = {1000, 6100},
    .larghezzaCasella = 14 * kTwipPerMm,
    .altezzaCasella = 12 * kTwipPerMm,
    .lunghezzaRisposta = 30 * kTwipPerMm,
    .yTavola = 10850,
    .yPiede = {14600, 14900, 15200, 15500},
    .puntiTesto = 16,
    .puntiPiede = 10,
    .puntiTavola = 12,
};

namespace {

const GeometriaAltaLeggibilita &g = kGeometriaAltaLeggibilita;

#ifdef _WIN32
constexpr const char *kAvvisoFontLeggibile
    = "Per le schede ad alta leggibilità manca un carattere adatto: installare il carattere "
      "Andika oppure OpenDyslexic (gratuiti), o EasyReading o Biancoenero.";
#else
constexpr const char *kAvvisoFontLeggibile
    = "Per le schede ad alta leggibilità manca un carattere adatto: installare il pacchetto "
      "fonts-sil-andika oppure fonts-opendyslexic.";
#endif

// The times table's own page: its title, the table below it.
constexpr const char *kTitoloTavola = "Tavola pitagorica";
constexpr float kTavolaSottoTitolo = 200;

constexpr const char *kPer = "\xc3\x97"; // ×
constexpr const char *kUguale = "=";

// The frame at this layout's own places: its type, larger, for the header.
constexpr Cornice kCornice = {
    {kGeometriaAltaLeggibilita.x, kGeometriaAltaLeggibilita.yNome,
     kGeometriaAltaLeggibilita.puntiTesto},
    {kGeometriaAltaLeggibilita.x, kGeometriaAltaLeggibilita.yConsegna,
     kGeometriaAltaLeggibilita.puntiTesto},
    {kGeometriaAltaLeggibilita.x, kGeometriaAltaLeggibilita.yPiede[0],
     kGeometriaAltaLeggibilita.puntiPiede},
    {kGeometriaAltaLeggibilita.x, kGeometriaAltaLeggibilita.yPiede[1],
     kGeometriaAltaLeggibilita.puntiPiede},
    {kGeometriaAltaLeggibilita.x, kGeometriaAltaLeggibilita.yPiede[2],
     kGeometriaAltaLeggibilita.puntiPiede},
    {kGeometriaAltaLeggibilita.x, kGeometriaAltaLeggibilita.yPiede[3],
     kGeometriaAltaLeggibilita.puntiPiede},
};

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
// The name is written on a line that runs from past the label to the items' right edge.
constexpr float kLineaNomeDa = 4600;
constexpr float kLineaNomeA = 10600;

constexpr Tratto kTrattoRisposta = {1.0f, 1, false};
constexpr Tratto kTrattoCasella = {1.0f, 1, false};
constexpr Tratto kTrattoNome = {0.75f, 1, false};

// The times table: 11 x 11 cells, headings shaded, a grey grid, black rules under the
// headings and a black frame.
constexpr int kCelle = 11;
constexpr float kLarghezzaCella = 640;
constexpr float kAltezzaCella = 325;
constexpr float kTestoInCella = -30; // the text's top above the cell's top: the digits centre
constexpr float kCifraEm = 0.6f;     // a digit's advance, for centring a number in its cell
constexpr Tratto kTrattoCornice = {1.5f, 1, false};
constexpr Tratto kTrattoIntestazione = {1.0f, 1, false};
constexpr Tratto kTrattoGriglia = {0.5f, 0.5f, false};
constexpr float kGrigioIntestazione = 0.12f;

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

void voce(ServizioStampante &s, float x, float y, const VoceAdattata &v, bool soluzioni)
{
    posto(s, x + kPostoA, y, v.a, v.tipo == TrovaPrimoFattore, false, soluzioni);
    scrivi(s, x + kPostoPer, y, kPer);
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

void testoInCella(ServizioStampante &s, float x, float y, const std::string &testo)
{
    const float larghezza
        = static_cast<float>(testo.size()) * kCifraEm * g.puntiTavola * kTwipPerPunto;
    scrivi(s, x + (kLarghezzaCella - larghezza) / 2, y + kTestoInCella, testo);
}

} // namespace

float larghezzaTavolaPitagorica()
{
    return kCelle * kLarghezzaCella;
}

float altezzaTavolaPitagorica()
{
    return kCelle * kAltezzaCella;
}

void StampaTavolaPitagorica(ServizioStampante &s, float x, float y)
{
    const float larghezza = larghezzaTavolaPitagorica();
    const float altezza = altezzaTavolaPitagorica();
    // The headings shaded: a line as wide as a cell is tall paints the row, and the same for the
    // column.
    const Tratto riga = {kAltezzaCella / kTwipPerPunto, kGrigioIntestazione, false};
    const Tratto colonna = {kLarghezzaCella / kTwipPerPunto, kGrigioIntestazione, false};
    s.Line(x, y + kAltezzaCella / 2, x + larghezza, y + kAltezzaCella / 2, riga);
    s.Line(x + kLarghezzaCella / 2, y + kAltezzaCella, x + kLarghezzaCella / 2, y + altezza,
           colonna);
    for (int k = 2; k < kCelle; ++k) {
        const float dx = x + static_cast<float>(k) * kLarghezzaCella;
        const float dy = y + static_cast<float>(k) * kAltezzaCella;
        s.Line(dx, y, dx, y + altezza, kTrattoGriglia);
        s.Line(x, dy, x + larghezza, dy, kTrattoGriglia);
    }
    s.Line(x + kLarghezzaCella, y, x + kLarghezzaCella, y + altezza, kTrattoIntestazione);
    s.Line(x, y + kAltezzaCella, x + larghezza, y + kAltezzaCella, kTrattoIntestazione);
    s.Line(x, y, x + larghezza, y, kTrattoCornice);
    s.Line(x + larghezza, y, x + larghezza, y + altezza, kTrattoCornice);
    s.Line(x + larghezza, y + altezza, x, y + altezza, kTrattoCornice);
    s.Line(x, y + altezza, x, y, kTrattoCornice);

    s.SetFontSize(g.puntiTavola);
    testoInCella(s, x, y, kPer);
    for (int riga = 0; riga < kCelle; ++riga) {
        for (int col = 0; col < kCelle; ++col) {
            if (riga == 0 && col == 0)
                continue;
            const int n = riga == 0 ? col : col == 0 ? riga : riga * col;
            testoInCella(s, x + static_cast<float>(col) * kLarghezzaCella,
                         y + static_cast<float>(riga) * kAltezzaCella, std::to_string(n));
        }
    }
}

FontPagine FontDellePagine(ServizioStampante &s)
{
    std::vector<std::string> nomi;
    const int16_t quanti = s.FontCount();
    nomi.reserve(static_cast<std::size_t>(std::max<int16_t>(quanti, 0)));
    for (int16_t n = 0; n < quanti; ++n)
        nomi.push_back(s.Fonts(n));
    FontPagine f;
    for (const std::string &nome : nomi) {
        if (fontAmmesso(nome)) {
            f.scheda = nome;
            break;
        }
    }
    f.leggibile = sceltaFontLeggibile(nomi, {});
    if (!f.leggibile.adatto)
        f.leggibile = sceltaFontLeggibile(nomi, famigliaSansSerif());
    if (f.leggibile.nome.empty())
        f.leggibile.nome = f.scheda;
    return f;
}

std::string avvisoFontLeggibile(const FontLeggibile &font)
{
    if (font.adatto)
        return {};
    return std::string(kAvvisoFontLeggibile) + " Intanto sono stampate in " + font.nome + ".";
}

void StampaPaginaAltaLeggibilita(ServizioStampante &s, const SchedaClasse &scheda, bool soluzioni)
{
    const Modulo1 m = impostazioniPagina(scheda, soluzioni);
    // A key page names the sheet it solves where the pupil writes the name.
    if (!soluzioni)
        s.Line(kLineaNomeDa, g.yNome + kLineaSotto, kLineaNomeA, g.yNome + kLineaSotto,
               kTrattoNome);
    stampaIntestazione(s, kCornice, m.Consegna,
                       soluzioni ? rigaSoluzioni(scheda) : std::string(kTestoNome));

    for (const VoceAdattata &v : vociAdattate(scheda.dati))
        voce(s, g.xColonne[(v.i - 1) % 2], yRiga(v.i, v.j), v, soluzioni);

    if (scheda.ricetta.tavolaPitagorica)
        StampaTavolaPitagorica(s, g.x, g.yTavola);

    stampaPiePagina(s, kCornice, piePaginaScheda(m));
    stampaRigaCodice(s, kCornice, soluzioni ? rigaSoluzioni(scheda) : rigaCodice(scheda));
}

const FontPagine &FontAltaLeggibilita::di(ServizioStampante &stampante)
{
    if (!m_font)
        m_font = FontDellePagine(stampante);
    return *m_font;
}

PaginaAltaLeggibilita::PaginaAltaLeggibilita(const SchedaClasse &scheda, bool soluzioni,
                                             std::shared_ptr<FontAltaLeggibilita> font)
    : m_scheda(scheda)
    , m_soluzioni(soluzioni)
    , m_font(font ? std::move(font) : std::make_shared<FontAltaLeggibilita>())
{ }

const Cornice kCorniceAltaLeggibilita = kCornice;

PaginaTavolaPitagorica::PaginaTavolaPitagorica(const SchedaClasse &scheda,
                                               std::shared_ptr<FontAltaLeggibilita> font)
    : m_scheda(scheda)
    , m_font(font ? std::move(font) : std::make_shared<FontAltaLeggibilita>())
{ }

void PaginaTavolaPitagorica::disegna(ServizioStampante &s, const std::string &font) const
{
    s.SetFontName(m_font->di(s).leggibile.nome);
    s.SetFontSize(g.puntiTesto);
    scrivi(s, g.x, g.yNome, kTitoloTavola);
    StampaTavolaPitagorica(s, g.x, g.yConsegna + kTavolaSottoTitolo);
    stampaRigaCodice(s, kCornice, rigaCodice(m_scheda));
    s.SetFontName(font);
}

void PaginaAltaLeggibilita::disegna(ServizioStampante &stampante, const std::string &font) const
{
    // In its own type, then the document's again for what follows.
    stampante.SetFontName(m_font->di(stampante).leggibile.nome);
    StampaPaginaAltaLeggibilita(stampante, m_scheda, m_soluzioni);
    stampante.SetFontName(font);
}

} // namespace vorteno

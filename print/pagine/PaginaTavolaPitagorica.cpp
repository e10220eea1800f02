// SPDX-License-Identifier: GPL-3.0-or-later
#include "PaginaTavolaPitagorica.h"

#include "Cornice.h"
#include "GeometriaAltaLeggibilita.h"

#include <string>

namespace vorteno {

namespace {

constexpr float kTwipPerPunto = 20;

const GeometriaAltaLeggibilita &g = kGeometriaAltaLeggibilita;
const Cornice &kCornice = kCorniceAltaLeggibilita;

// The times table's own page: its title, the table below it.
constexpr const char *kTitoloTavola = "Tavola pitagorica";
constexpr float kTavolaSottoTitolo = 200;

constexpr const char *kPer = "\xc3\x97"; // ×

// The times table: 11 x 11 square cells across the page's width (the lines of text's width, to
// the items' right edge), headings shaded, a grey grid, black rules under the headings and a
// black frame.
constexpr int kCelle = 11;
constexpr float kLarghezzaTavola = 9900;
constexpr float kLarghezzaCella = kLarghezzaTavola / kCelle;
constexpr float kAltezzaCella = kLarghezzaCella;
constexpr float kCifraEm = 0.6f;      // a digit's advance, for centring a number in its cell
constexpr float kMezzoCifraEm = 0.8f; // from the text's top to the middle of its digits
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

void testoInCella(ServizioStampante &s, float x, float y, const std::string &testo)
{
    const float em = g.puntiTavola * kTwipPerPunto;
    const float larghezza = static_cast<float>(testo.size()) * kCifraEm * em;
    scrivi(s, x + (kLarghezzaCella - larghezza) / 2, y + kAltezzaCella / 2 - kMezzoCifraEm * em,
           testo);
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

} // namespace vorteno

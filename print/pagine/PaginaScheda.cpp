// SPDX-License-Identifier: GPL-3.0-or-later
#include "PaginaScheda.h"

#include "SpaziSottili.h"

#include <algorithm>
#include <array>
#include <utility>

namespace vorteno {

namespace {

// Draws one drill sheet, for the pupils or as the teachers' key, and derives the settings and
// footer texts in which the two differ. disegna goes from the frame's header through the items to
// the footer and, where there is one, the code line. It measures the widest item before printing
// the first, so that one type size serves the whole sheet. The type of sheet that
// impostazioniPagina stores decides the size disegna starts from.
constexpr const char *kPrefissoLivello = "Livello di difficoltà ";

constexpr float kPuntiCorpoAlunni = 12;
constexpr float kPuntiCorpo = 10;
constexpr int16_t kSchedaAlunni = 1;
constexpr int16_t kSchedaDocenti = 2;

// The items: four columns, three bands of four exercises, operations 400 twips apart.
// Operation j of exercise i lies at y = BaseY + kPassoOperazione * (j - k).
struct PosizioneEsercizio
{
    int16_t x;
    int16_t baseY;
    // The operation that falls on baseY, which need not exist: in the lowest band k is 11, so j =
    // 1 lies at 15000 - 4000 = 11000 and j = 10 at 14600.
    int16_t k;
};
constexpr std::array<PosizioneEsercizio, kEsercizi> kCorpo = {{
    {1000, 2000, 1},
    {3500, 2000, 1},
    {6000, 2000, 1},
    {8500, 2000, 1},
    {1000, 8500, 6},
    {3500, 8500, 6},
    {6000, 8500, 6},
    {8500, 8500, 6},
    {1000, 15000, 11},
    {3500, 15000, 11},
    {6000, 15000, 11},
    {8500, 15000, 11},
}};
constexpr int16_t kPassoOperazione = 400;

// Fitted: an item ends a little before the next column. The fixed-pitch faces of the page
// advance 0.6 of their size a character.
constexpr float kLarghezzaVoce = 2300;
constexpr float kAvanzamentoEm = 0.6f;
constexpr float kTwipPerPunto = 20;

std::size_t caratteri(const std::string &t)
{
    // UTF-8 continuation bytes (10xxxxxx) are skipped, so "7 × 8" counts as 5 characters, not 6
    // bytes.
    return static_cast<std::size_t>(
        std::count_if(t.begin(), t.end(), [](char c) { return (c & 0xc0) != 0x80; }));
}

} // namespace

Modulo1 impostazioniPagina(const SchedaClasse &scheda, bool soluzioni)
{
    // Changed on a copy: the sheet's own settings serve both its pages.
    Modulo1 m = scheda.impostazioni;
    m.TipoScheda = soluzioni ? kSchedaDocenti : kSchedaAlunni;
    m.PiePagina = soluzioni ? kPiePaginaDocenti : kPiePaginaAlunni;
    return m;
}

TestiPiePagina piePaginaScheda(const Modulo1 &impostazioni)
{
    return {impostazioni.Obiettivo, impostazioni.PiePagina,
            kPrefissoLivello + impostazioni.Livello};
}

// The grid inside scheda is still a reference in the copy kept here, so it must outlive the page.
PaginaScheda::PaginaScheda(const SchedaDaStampare &scheda, Modulo1 impostazioni,
                           std::string rigaCodice, std::string primaRiga, AdattaVoci adatta,
                           int vociPunteggio)
    : m_scheda(scheda)
    , m_impostazioni(std::move(impostazioni))
    , m_rigaCodice(std::move(rigaCodice))
    , m_primaRiga(std::move(primaRiga))
    , m_adatta(adatta)
    , m_vociPunteggio(vociPunteggio)
{ }

void PaginaScheda::disegna(ServizioStampante &stampante, const std::string &) const
{
    stampaIntestazione(stampante, kCorniceScheda, m_impostazioni.Consegna, m_primaRiga,
                       m_vociPunteggio);

    // The window offers 4, 8 or 12 exercises and 5 or 10 operations; never read past them.
    const int16_t esercizi = std::clamp<int16_t>(m_scheda.NumEsercizi, 0, kEsercizi);
    const int16_t operazioni = std::clamp<int16_t>(m_scheda.NumOperazioni, 0, kOperazioni);
    std::size_t larghezza = 0;
    for (int16_t i = 1; i <= esercizi; ++i)
        for (int16_t j = 1; j <= operazioni; ++j)
            larghezza = std::max(
                larghezza,
                caratteri(
                    m_scheda.Scheda[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)]));
    float punti = m_impostazioni.TipoScheda == kSchedaAlunni ? kPuntiCorpoAlunni : kPuntiCorpo;
    // 15 characters keep 12 points (2300 / (0.6 * 20 * 15) is about 12.8), 20 bring them down to
    // about 9.6. The size is never raised, and a sheet without text skips the division by zero.
    if (m_adatta == AdattaVoci::AllaColonna && larghezza > 0)
        punti = std::min(punti,
                         kLarghezzaVoce
                             / (kAvanzamentoEm * kTwipPerPunto * static_cast<float>(larghezza)));
    // The same size goes to stampaConSpaziSottili, which works out its gaps from it.
    stampante.SetFontSize(punti);
    for (int16_t i = 1; i <= esercizi; ++i) {
        // The sheet's grid is read from index 1, the table of positions from 0.
        const PosizioneEsercizio &pos = kCorpo[static_cast<std::size_t>(i - 1)];
        const int16_t BaseY = pos.baseY;
        for (int16_t j = 1; j <= operazioni; ++j) {
            stampaConSpaziSottili(
                stampante, pos.x, static_cast<float>(BaseY + kPassoOperazione * (j - pos.k)), punti,
                m_scheda.Scheda[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)]);
        }
    }

    stampaPiePagina(stampante, kCorniceScheda, piePaginaScheda(m_impostazioni));
    if (!m_rigaCodice.empty())
        stampaRigaCodice(stampante, kCorniceScheda, m_rigaCodice);
}

} // namespace vorteno

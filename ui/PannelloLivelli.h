// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FrmClasseForma.h"
#include "PannelloClasse.h"

#include <array>

namespace vorteno {

namespace formaClasse {

inline constexpr int kLivelli = 4;
inline constexpr const char *kDidascalieLivelli[kLivelli] = {
    "NUMERO DA 1 A 30",
    "NUMERO  DA 30 A 60",
    "NUMERO DA 60 A 99",
    "NUMERO DA 1 a 99",
};

// The frame of the sheets' source, then the levels in it, two to a column: 1 and 2 on the left,
// 3 and 4 on the right; under them, beside the tables' entry, whether facts times 1 are left out.
constexpr std::array<ui::DescrizioneControllo, 2 + kLivelli> controlliLivelli()
{
    using enum ui::TipoControllo;
    std::array<ui::DescrizioneControllo, 2 + kLivelli> tabella {};
    tabella[0] = {.nome = "Frame1",
                  .tipo = Cornice,
                  .didascalia = "Livello",
                  .rettangolo = {kAreaScelte.x, kAreaScelte.y, kAreaScelte.larghezza, 2280},
                  .sfondo = kSfondoCornice,
                  .font = kArial9Grassetto};
    for (int i = 1; i <= kLivelli; ++i) {
        tabella[i]
            = {.nome = "OptLivello",
               .indice = i,
               .tipo = Opzione,
               .genitore = "Frame1",
               .didascalia = kDidascalieLivelli[i - 1],
               .rettangolo = {120 + 3060 * ((i - 1) / 2), 330 + 510 * ((i - 1) % 2), 2940, 420},
               .sfondo = kSfondoCornice,
               .font = kArial9Grassetto,
               .selezionato = i == 1};
    }
    tabella[1 + kLivelli] = {.nome = "ChkSenzaPerUno",
                             .tipo = Casella,
                             .genitore = "Frame1",
                             .didascalia = "Senza \xc3\x97 1",
                             .rettangolo = {3180, 1395, 2940, 300},
                             .sfondo = kSfondoCornice,
                             .font = kArial9Grassetto,
                             .selezionato = true};
    return tabella;
}

inline constexpr auto kControlliLivelli = controlliLivelli();
inline constexpr const char *kFocusLivelli[] = {"OptLivello", "ChkSenzaPerUno"};

} // namespace formaClasse

// The level of a drill set: its range of products, and whether facts times 1 are left out.
class PannelloLivelli final : public PannelloClasse
{
public:
    explicit PannelloLivelli(OspitePannelli &ospite);

    void mostraScelte() override;
    void mostraRicetta(const RicettaScheda &r) override;
    void componi(Scelte &s) const override;

private:
    void OptLivello_Click(int livello);
    void ChkSenzaPerUno_Click();
    void mostra(FonteScheda fonte, int livello, bool senzaPerUno);

    std::int16_t m_livello = 1;
    bool m_senzaPerUno = true;
};

} // namespace vorteno

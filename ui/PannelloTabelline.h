// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FrmClasseForma.h"
#include "PannelloClasse.h"
#include "Tabelline.h"

#include <array>

namespace vorteno {

namespace formaClasse {

inline constexpr const char *kDidascalieTabelline[kTabellaMassima] = {
    "1", "2", "3", "4", "5", "6", "7", "8", "9", "10",
};
// What a screen reader calls each box: its number alone says nothing.
inline constexpr const char *kNomiTabelline[kTabellaMassima] = {
    "Tabellina dell'1", "Tabellina del 2",  "Tabellina del 3", "Tabellina del 4",
    "Tabellina del 5",  "Tabellina del 6",  "Tabellina del 7", "Tabellina dell'8",
    "Tabellina del 9",  "Tabellina del 10",
};

// The tables' option below the levels, then a box per table in one row, in the levels' frame.
constexpr std::array<ui::DescrizioneControllo, 1 + kTabellaMassima> controlliTabelline()
{
    using enum ui::TipoControllo;
    std::array<ui::DescrizioneControllo, 1 + kTabellaMassima> tabella {};
    tabella[0] = {.nome = "OptTabelline",
                  .tipo = Opzione,
                  .genitore = "Frame1",
                  .didascalia = "TABELLINE",
                  .rettangolo = {120, 1350, 2940, 420},
                  .sfondo = kSfondoCornice,
                  .font = kArial9Grassetto};
    for (int t = 1; t <= kTabellaMassima; ++t) {
        tabella[t] = {.nome = "Chk",
                      .indice = t,
                      .tipo = Casella,
                      .genitore = "Frame1",
                      .didascalia = kDidascalieTabelline[t - 1],
                      .rettangolo = {120 + 600 * (t - 1), 1800, 570, 300},
                      .sfondo = kSfondoCornice,
                      .font = kArial9,
                      .nomeAccessibile = kNomiTabelline[t - 1]};
    }
    return tabella;
}

inline constexpr auto kControlliTabelline = controlliTabelline();
inline constexpr const char *kFocusTabelline[] = {"OptTabelline", "Chk"};

} // namespace formaClasse

// The times tables of a drill set, as a second source beside the levels: the tables ticked,
// each times 1 to 10.
class PannelloTabelline final : public PannelloClasse
{
public:
    explicit PannelloTabelline(OspitePannelli &ospite);

    void mostraScelte() override;
    void mostraRicetta(const RicettaScheda &r) override;
    void componi(Scelte &s) const override;

private:
    void OptTabelline_Click();
    void Chk_Click(int tabellina);
    void mostra(FonteScheda fonte, std::uint16_t tabelline);

    std::uint16_t m_tabelline = 0; // the boxes ticked; none until the tables are first chosen
};

} // namespace vorteno

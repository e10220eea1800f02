// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DisposizioneColonna.h"
#include "FrmClasseForma.h"
#include "GeneraColonna.h"
#include "GeneraPerDieci.h"
#include "PannelloClasse.h"

#include <array>
#include <iterator>

namespace vorteno {

namespace formaClasse {

// Its place in the window's list: after the start window's computations.
inline constexpr int kTipoColonna = 3;
// Its section of the guide, which F1 opens while it is chosen.
inline constexpr const char *kGuidaColonna = "colonna";
inline constexpr const char *kGuidaPerDieci = "decimali";

// The window's list after the start window's computations (which are the drill kinds, levels or
// tables as their options choose): one entry for each other kind, with the guide's section F1
// opens while it is chosen.
struct VoceTipo
{
    const char *voce;
    FonteScheda tipo;
    const char *guida;
};
inline constexpr VoceTipo kAltriTipi[] = {
    {kVoceColonna, FonteScheda::Colonna, kGuidaColonna},
    {kVocePerDieci, FonteScheda::PerDieci, kGuidaPerDieci},
};

inline constexpr int kCifreColonna = int(std::size(kVociCifre));
inline constexpr int kRiportiColonna = int(std::size(kVociRiporti));
inline constexpr int kQuadrettiColonna = int(std::size(kVociQuadretti));
inline constexpr int kVirgolaColonna = int(std::size(kVociVirgola));

// In place of the levels and tables: the digits in one row, the carries in two (the last, only in
// the sum, on a row of its own), the squares with the zero in the second factor and the check by
// nines beside them, then the comma beside how many operations a sheet takes.
inline constexpr int kControlliColonnaQuanti
    = 3 + kCifreColonna + kRiportiColonna + kQuadrettiColonna + 4 + 1 + kVirgolaColonna;
constexpr std::array<ui::DescrizioneControllo, kControlliColonnaQuanti> controlliColonna()
{
    using enum ui::TipoControllo;
    constexpr int x = kAreaScelte.x, y = kAreaScelte.y, larghezza = kAreaScelte.larghezza;
    std::array<ui::DescrizioneControllo, kControlliColonnaQuanti> t {};
    std::size_t n = 0;
    t[n++] = {.nome = "FrameCifre",
              .tipo = Cornice,
              .didascalia = "Cifre",
              .rettangolo = {x, y, larghezza, 720},
              .sfondo = kSfondoCornice,
              .font = kArial9Grassetto};
    for (int i = 1; i <= kCifreColonna; ++i)
        t[n++] = {.nome = "OptCifre",
                  .indice = i,
                  .tipo = Opzione,
                  .genitore = "FrameCifre",
                  .didascalia = kVociCifre[i - 1].voce,
                  .rettangolo = {120 + 1000 * (i - 1), 330, 960, 300},
                  .sfondo = kSfondoCornice,
                  .font = kArial9,
                  .selezionato = i == 1};
    t[n++] = {.nome = "FrameRiporti",
              .tipo = Cornice,
              .didascalia = "Riporti",
              .rettangolo = {x, y + 810, larghezza, 1020},
              .sfondo = kSfondoCornice,
              .font = kArial9Grassetto};
    for (int i = 1; i <= kRiportiColonna; ++i)
        t[n++] = {.nome = "OptRiporti",
                  .indice = i,
                  .tipo = Opzione,
                  .genitore = "FrameRiporti",
                  .didascalia = kVociRiporti[i - 1].voce,
                  .rettangolo = i < kRiportiColonna
                      ? ui::Rettangolo {120 + 2000 * (i - 1), 330, 1920, 300}
                      : ui::Rettangolo {120, 630, 3900, 300},
                  .sfondo = kSfondoCornice,
                  .font = kArial9,
                  .selezionato = i == 1};
    t[n++] = {.nome = "FrameQuadretti",
              .tipo = Cornice,
              .didascalia = "Quadretti",
              .rettangolo = {x, y + 1920, 3060, 720},
              .sfondo = kSfondoCornice,
              .font = kArial9Grassetto};
    for (int i = 1; i <= kQuadrettiColonna; ++i)
        t[n++] = {.nome = "OptQuadretti",
                  .indice = i,
                  .tipo = Opzione,
                  .genitore = "FrameQuadretti",
                  .didascalia = kVociQuadretti[i - 1].voce,
                  .rettangolo = {120 + 960 * (i - 1), 330, 900, 300},
                  .sfondo = kSfondoCornice,
                  .font = kArial9,
                  .selezionato = i == 2};
    t[n++] = {.nome = "ChkZero",
              .tipo = Casella,
              .didascalia = kVoceZeroColonna,
              .rettangolo = {x + 3180, y + 2040, 3060, 300},
              .font = kArial9Grassetto};
    t[n++] = {.nome = "ChkProvaNove",
              .tipo = Casella,
              .didascalia = "Prova del nove",
              .rettangolo = {x + 3180, y + 2340, 3060, 300},
              .font = kArial9Grassetto};
    // Under the squares: "Nessuna" and "Nel primo fattore" in a row, "In entrambi" below.
    t[n++] = {.nome = "FrameVirgola",
              .tipo = Cornice,
              .didascalia = "Virgola",
              .rettangolo = {x, y + 2730, 3360, 810},
              .sfondo = kSfondoCornice,
              .font = kArial9Grassetto};
    for (int i = 1; i <= kVirgolaColonna; ++i)
        t[n++] = {.nome = "OptVirgola",
                  .indice = i,
                  .tipo = Opzione,
                  .genitore = "FrameVirgola",
                  .didascalia = kVociVirgola[i - 1].voce,
                  .rettangolo = i == 1 ? ui::Rettangolo {120, 270, 1200, 270}
                      : i == 2         ? ui::Rettangolo {1380, 270, 1920, 270}
                                       : ui::Rettangolo {120, 525, 3120, 270},
                  .sfondo = kSfondoCornice,
                  .font = kArial9,
                  .selezionato = i == 1};
    t[n++] = {.nome = "LabelPerScheda",
              .didascalia = "Operazioni per scheda:",
              .rettangolo = {x + 3480, y + 2760, 2760, 300},
              .font = kArial9Grassetto};
    t[n++] = {.nome = "ComboPerScheda",
              .tipo = Elenco,
              .rettangolo = {x + 3480, y + 3090, 1200, 420},
              .sfondo = kSfondoElenco,
              .font = kArial9,
              .nomeAccessibile = "Operazioni per scheda"};
    return t;
}

inline constexpr auto kControlliColonna = controlliColonna();
inline constexpr const char *kFocusColonna[] = {
    "OptCifre",     "OptRiporti", "OptQuadretti",   "ChkZero",
    "ChkProvaNove", "OptVirgola", "ComboPerScheda",
};

} // namespace formaClasse

// Column multiplications: the digits of the factors, the carries, the squares, the zero in the
// second factor, the check by nines and how many operations a sheet takes, of those that fit
// its page. Carries only in the sum and the zero are offered where the digits allow them.
class PannelloColonna final : public PannelloClasse
{
public:
    explicit PannelloColonna(OspitePannelli &ospite);

    void mostraScelte() override;
    void mostraRicetta(const RicettaScheda &r) override;
    void componi(Scelte &s) const override;

private:
    void OptCifre_Click(int indice);
    void OptRiporti_Click(int indice);
    void OptQuadretti_Click(int indice);
    void ChkZero_Click();
    void ChkProvaNove_Click();
    void OptVirgola_Click(int indice);
    void ComboPerScheda_Change();
    void mostra(const RicettaColonna &c, bool abilitato);
    // The column recipe of its choices (ricettaDaScelte): the count chosen, or all that fit; a
    // choice the digits do not allow left out.
    RicettaColonna scelte() const;

    RicettaColonna m_scelte;
    int m_perScheda = kMassimoPerScheda; // as chosen; fewer when fewer fit
};

} // namespace vorteno

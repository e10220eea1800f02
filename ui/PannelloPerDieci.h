// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FrmClasseForma.h"
#include "GeneraPerDieci.h"
#include "Modulo1.h"
#include "PannelloClasse.h"

#include <array>
#include <iterator>

namespace vorteno {

namespace formaClasse {

// Its place in the window's list, after the column multiplications.
inline constexpr int kTipoPerDieci = 4;

// The captions follow the option numbers: OptNumeri_Click() takes option 2 as decimals, so the
// order here is part of its meaning.
inline constexpr const char *kVociNumeriPerDieci[] = {kVoceNumeriInteri, kVoceNumeriDecimali};
// The position gives the bit in the recipe: "10" is bit 0, "100" bit 1, "1000" bit 2. Reordering
// the captions without the handler would make a box set another power.
inline constexpr const char *kVociPotenze[] = {"10", "100", "1000"};
inline constexpr const char *kNomiPotenze[] = {"Per 10", "Per 100", "Per 1000"};
// Taken from kCalcoli, so that the number of options, the size of the array and the range check in
// mostra() change together.
inline constexpr int kCalcoliPerDieci = int(std::size(kCalcoli));
// These values go into the recipe, while the captions below are what the user reads; both are
// indexed by option number less 1, so they must keep the same order and length. The loops that
// build and show the options have their bounds, 3 and 2, written out.
inline constexpr std::int16_t kEserciziPerDieci[] = {4, 8, 12};
inline constexpr std::int16_t kOperazioniPerDieci[] = {5, 10};
inline constexpr const char *kVociEserciziPerDieci[] = {"4", "8", "12"};
inline constexpr const char *kVociOperazioniPerDieci[] = {"5", "10"};
// Five frames, counted as 3 and 2, then 2 kinds of number, 3 powers, the computations, 3 numbers
// of exercises and 2 of operations. It must equal the entries controlliPerDieci() writes: one too
// few stops the compile-time build, one too many leaves an empty entry at the end.
inline constexpr std::size_t kQuantiPerDieci = 3 + 2 + 3 + kCalcoliPerDieci + 2 + 3 + 2;

// In place of the levels and tables: whole or decimal numbers and the powers side by side, the
// computation, then the exercises and the operations where the drill sheets have theirs.
constexpr std::array<ui::DescrizioneControllo, kQuantiPerDieci> controlliPerDieci()
{
    using enum ui::TipoControllo;
    constexpr int x = kAreaScelte.x, y = kAreaScelte.y, larghezza = kAreaScelte.larghezza;
    std::array<ui::DescrizioneControllo, kQuantiPerDieci> t {};
    // The next free entry. Each frame is written before the controls that name it as their parent.
    std::size_t n = 0;
    t[n++] = {.nome = "FrameNumeri",
              .tipo = Cornice,
              .didascalia = "Numeri",
              .rettangolo = {x, y, 3060, 1140},
              .sfondo = kSfondoCornice,
              .font = kArial9Grassetto};
    for (int i = 1; i <= 2; ++i)
        t[n++] = {.nome = "OptNumeri",
                  .indice = i,
                  .tipo = Opzione,
                  .genitore = "FrameNumeri",
                  .didascalia = kVociNumeriPerDieci[i - 1],
                  .rettangolo = {120, 330 + 420 * (i - 1), 2820, 300},
                  .sfondo = kSfondoCornice,
                  .font = kArial9,
                  .selezionato = i == 1};
    // The right column starts at 3180, the left frame's 3060 plus a gap of 120, and takes the rest
    // of the width.
    t[n++] = {.nome = "FramePotenze",
              .tipo = Cornice,
              .didascalia = "Per",
              .rettangolo = {x + 3180, y, larghezza - 3180, 1140},
              .sfondo = kSfondoCornice,
              .font = kArial9Grassetto};
    // The caption is only the number, since the frame says "Per"; the accessible name carries both
    // words. No box is ticked here: mostra() sets all three from the mask.
    for (int i = 1; i <= 3; ++i)
        t[n++] = {.nome = "ChkPotenza",
                  .indice = i,
                  .tipo = Casella,
                  .genitore = "FramePotenze",
                  .didascalia = kVociPotenze[i - 1],
                  .rettangolo = {120 + 960 * (i - 1), 330, 900, 300},
                  .sfondo = kSfondoCornice,
                  .font = kArial9,
                  .nomeAccessibile = kNomiPotenze[i - 1]};
    t[n++] = {.nome = "FrameCalcolo",
              .tipo = Cornice,
              .didascalia = "Calcolo",
              .rettangolo = {x, y + 1230, larghezza, 1050},
              .sfondo = kSfondoCornice,
              .font = kArial9Grassetto};
    // Option 1 sits at the left of the first row, option 2 beside it at 3060, and option 3 has the
    // second row to itself, twice as wide and more. Any other index would land on option 1's
    // place.
    for (int i = 1; i <= kCalcoliPerDieci; ++i)
        t[n++]
            = {.nome = "OptCalcolo",
               .indice = i,
               .tipo = Opzione,
               .genitore = "FrameCalcolo",
               .didascalia = kCalcoli[i - 1].VoceElenco,
               .rettangolo = {i == 2 ? 3060 : 120, i == 3 ? 690 : 330, i == 3 ? 5880 : 2820, 300},
               .sfondo = kSfondoCornice,
               .font = kArial9,
               .selezionato = i == 1};
    t[n++] = {.nome = "FrameEserciziPerDieci",
              .tipo = Cornice,
              .didascalia = "Esercizi",
              .rettangolo = {x, y + 2820, 3060, 720},
              .sfondo = kSfondoCornice,
              .font = kArial9Grassetto};
    // Left edges run 120, 1080, 2040, each box 840 wide. The third, 12 exercises, starts selected.
    for (int i = 1; i <= 3; ++i)
        t[n++] = {.nome = "OptEserciziPerDieci",
                  .indice = i,
                  .tipo = Opzione,
                  .genitore = "FrameEserciziPerDieci",
                  .didascalia = kVociEserciziPerDieci[i - 1],
                  .rettangolo = {120 + 960 * (i - 1), 330, 840, 300},
                  .sfondo = kSfondoCornice,
                  .font = kArial9,
                  .selezionato = i == 3};
    t[n++] = {.nome = "FrameOperazioniPerDieci",
              .tipo = Cornice,
              .didascalia = "Operazioni",
              .rettangolo = {x + 3180, y + 2820, 3060, 720},
              .sfondo = kSfondoCornice,
              .font = kArial9Grassetto};
    for (int i = 1; i <= 2; ++i)
        t[n++] = {.nome = "OptOperazioniPerDieci",
                  .indice = i,
                  .tipo = Opzione,
                  .genitore = "FrameOperazioniPerDieci",
                  .didascalia = kVociOperazioniPerDieci[i - 1],
                  .rettangolo = {120 + 960 * (i - 1), 330, 840, 300},
                  .sfondo = kSfondoCornice,
                  .font = kArial9,
                  .selezionato = i == 2};
    return t;
}

// Built at compile time and handed to the base class by the constructor, so it lasts as long as
// the program.
inline constexpr auto kControlliPerDieci = controlliPerDieci();
inline constexpr const char *kFocusPerDieci[] = {
    "OptNumeri", "ChkPotenza", "OptCalcolo", "OptEserciziPerDieci", "OptOperazioniPerDieci",
};

} // namespace formaClasse

// Multiplying by 10, 100, 1000: whole or decimal numbers, which powers, the computation, the
// exercises and the operations (as on drill sheets, which have no repeats to choose here: no
// number comes twice in an exercise, commas moved or not).
class PannelloPerDieci final : public PannelloClasse
{
public:
    explicit PannelloPerDieci(OspitePannelli &ospite);

    void mostraScelte() override;
    void mostraRicetta(const RicettaScheda &r) override;
    void componi(Scelte &s) const override;

private:
    void OptNumeri_Click(int indice);
    void ChkPotenza_Click(int indice);
    void OptCalcolo_Click(int indice);
    void OptEserciziPerDieci_Click(int indice);
    void OptOperazioniPerDieci_Click(int indice);
    void mostra(const RicettaScheda &r);

    // componi() reads only perDieci, calcolo, esercizi and operazioni from it; the source in the
    // recipe is not set by this panel.
    RicettaScheda m_scelte; // its fields of the kind only
};

} // namespace vorteno

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FrmClasseForma.h"
#include "PannelloClasse.h"

namespace vorteno {

namespace formaClasse {

// Below the source's frame: repeats, then the exercises and the operations side by side.
// clang-format off
inline constexpr ui::DescrizioneControllo kControlliEsercizi[] = {
    {.nome = "ChkSenzaRipetizioni", .tipo = ui::TipoControllo::Casella,
     .didascalia = "Senza ripetizioni", .rettangolo = {240, 3240, 2700, 300},
     .font = kArial9Grassetto, .selezionato = true},

    {.nome = "Frame2", .tipo = ui::TipoControllo::Cornice, .didascalia = "Esercizi",
     .rettangolo = {240, 3660, 3060, 720}, .sfondo = kSfondoCornice, .font = kArial9Grassetto},
    {.nome = "Opt4", .tipo = ui::TipoControllo::Opzione, .genitore = "Frame2", .didascalia = "4",
     .rettangolo = {120, 330, 840, 300}, .sfondo = kSfondoCornice, .font = kArial9},
    {.nome = "Opt8", .tipo = ui::TipoControllo::Opzione, .genitore = "Frame2", .didascalia = "8",
     .rettangolo = {1080, 330, 840, 300}, .sfondo = kSfondoCornice, .font = kArial9},
    {.nome = "Opt12", .tipo = ui::TipoControllo::Opzione, .genitore = "Frame2",
     .didascalia = "12", .rettangolo = {2040, 330, 840, 300}, .sfondo = kSfondoCornice,
     .font = kArial9, .selezionato = true},

    {.nome = "Frame3", .tipo = ui::TipoControllo::Cornice, .didascalia = "Operazioni",
     .rettangolo = {3420, 3660, 3060, 720}, .sfondo = kSfondoCornice, .font = kArial9Grassetto},
    {.nome = "Opt5", .tipo = ui::TipoControllo::Opzione, .genitore = "Frame3", .didascalia = "5",
     .rettangolo = {120, 330, 840, 300}, .sfondo = kSfondoCornice, .font = kArial9},
    {.nome = "Opt10", .tipo = ui::TipoControllo::Opzione, .genitore = "Frame3",
     .didascalia = "10", .rettangolo = {1080, 330, 840, 300}, .sfondo = kSfondoCornice,
     .font = kArial9, .selezionato = true},
};
// clang-format on

inline constexpr const char *kFocusEsercizi[] = {
    "ChkSenzaRipetizioni", "Opt4", "Opt8", "Opt12", "Opt5", "Opt10",
};

} // namespace formaClasse

// The shape of a drill sheet: how many exercises, how many operations each, with or without
// a fact repeated within an exercise.
class PannelloEsercizi final : public PannelloClasse
{
public:
    // Names Livello before Tabelline, which makes Livello the panel's own kind for tipoProprio(),
    // while serve() accepts both. The handlers it sets capture `this`, so the panel must outlive
    // their use by the host.
    explicit PannelloEsercizi(OspitePannelli &ospite);

    // Shows the default of the host's current source when repeats have not been chosen, without
    // storing it.
    void mostraScelte() override;
    // Changes the controls only; the fields stay, so a later mostraScelte() brings the teacher's
    // choices back.
    void mostraRicetta(const RicettaScheda &r) override;
    void componi(Scelte &s) const override;
    // Ignores which source was chosen: any change drops the choice about repeats, while the
    // exercises and operations remain.
    void fonteScelta(FonteScheda fonte) override;

private:
    void ChkSenzaRipetizioni_Click();
    void Opt4_Click();
    void Opt8_Click();
    void Opt12_Click();
    void Opt5_Click();
    void Opt10_Click();
    // The common end of the three exercise buttons: it stores the number and then notifies the
    // host, in that order, since the host's refresh reads the field.
    void ScegliEsercizi(int esercizi);
    void ScegliOperazioni(int operazioni);
    // The one place where numbers become buttons, used for the teacher's choices and for a code's
    // recipe; a new button needs its case here.
    void mostra(bool senzaRipetizioni, int esercizi, int operazioni);

    std::optional<bool> m_senzaRipetizioni; // none: the kind's default
    // The starting 12 and 10 match the buttons marked as selected in kControlliEsercizi, so the
    // window and the fields agree before the first click; change them together.
    std::int16_t m_esercizi = 12;
    std::int16_t m_operazioni = 10;
};

} // namespace vorteno

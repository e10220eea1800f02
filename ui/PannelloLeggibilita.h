// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ElencoSchede.h"
#include "FrmClasseForma.h"
#include "PannelloClasse.h"
#include "SchedaClasse.h"

#include <QString>

#include <optional>

namespace vorteno {

namespace formaClasse {

// Under the preview: which sheets of the set are for pupils who read with difficulty, and the
// sheet the preview shows.
// clang-format off
inline constexpr ui::DescrizioneControllo kControlliLeggibilita[] = {
    {.nome = "ChkAltaLeggibilita", .tipo = ui::TipoControllo::Casella,
     .didascalia = "Alta leggibilità", .rettangolo = {6720, 8640, 2040, 330},
     .font = kArial9Grassetto},
    {.nome = "TxtLeggibili", .tipo = ui::TipoControllo::Campo,
     .rettangolo = {8790, 8580, 2100, 420}, .sfondo = kBianco, .font = kArial9,
     .lunghezzaMassima = 60, .nomeAccessibile = "Schede ad alta leggibilità",
     .descrizioneAccessibile = "Numeri delle schede: 3, 17, 3-5 oppure tutte"},
    {.nome = "ChkTavola", .tipo = ui::TipoControllo::Casella, .didascalia = "Tavola pitagorica",
     .rettangolo = {11010, 8640, 2250, 330}, .font = kArial9Grassetto},
    {.nome = "Label5", .didascalia = "Schede: 3, 17, 3-5 oppure tutte",
     .rettangolo = {6720, 9120, 4380, 300}, .font = kArial9},
    {.nome = "CmdAnteprima", .tipo = ui::TipoControllo::Pulsante,
     .didascalia = "Scheda 1 \u25b8", .rettangolo = {11160, 9060, 2100, 420},
     .sfondo = kSfondoElenco, .font = kArial9Grassetto,
     .descrizioneAccessibile = "Mostra nell'anteprima la scheda seguente"},
};
// clang-format on

inline constexpr const char *kFocusLeggibilita[] = {
    "ChkAltaLeggibilita",
    "TxtLeggibili",
    "ChkTavola",
    "CmdAnteprima",
};

} // namespace formaClasse

// The sheets of the set printed for high readability, with or without the times table, and the
// sheet of the set the preview shows; for every kind of sheet. They are the set's, not its first
// sheet's: componi() writes nothing, and the window asks for them apart.
class PannelloLeggibilita final : public PannelloClasse
{
public:
    explicit PannelloLeggibilita(OspitePannelli &ospite);

    void mostraScelte() override;
    void mostraRicetta(const RicettaScheda &r) override;
    void componi(Scelte &s) const override;

    // A new set: the preview back at its first sheet.
    void nuovaSerie() { m_scheda = 1; }
    // The set has just got its number of sheets: the preview stays within it.
    void copieScelte();
    // Which sheets of the set are printed for high readability, or why the list typed for them
    // cannot be read; none while the box is clear.
    LetturaSchede schedeLeggibili() const;
    // The layout of the set, as the list and the times table box say; none while the list
    // cannot be read.
    std::optional<ImpaginazioneSerie> impaginazione() const;
    // The recipe of the sheet in the preview, from the one of the set's first sheet.
    RicettaScheda inAnteprima(RicettaScheda primaScheda) const;
    // Why nothing would print, for the status line and its message box; empty if the list reads.
    QString motivo() const;
    // The sheet of the set the preview shows, from 1.
    int scheda() const { return m_scheda; }

private:
    void ChkAltaLeggibilita_Click();
    void TxtLeggibili_Change();
    void ChkTavola_Click();
    void CmdAnteprima_Click();
    void mostra(bool altaLeggibilita, const QString &elenco, bool tavola, int scheda);

    bool m_altaLeggibilita = false;
    QString m_elenco; // the sheet numbers typed for it
    bool m_tavola = false;
    int m_scheda = 1;
};

} // namespace vorteno

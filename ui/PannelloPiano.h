// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ElencoClasse.h"
#include "FrmClasseForma.h"
#include "Piano.h"

#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace vorteno {

namespace formaClasse {

// The column right of the preview: the class list, then the week's plan.
inline constexpr int kXPiano = 13500;
// clang-format off
inline constexpr ui::DescrizioneControllo kControlliPiano[] = {
    {.nome = "FrameElenco", .tipo = ui::TipoControllo::Cornice,
     .didascalia = "Elenco della classe", .rettangolo = {kXPiano, 240, 3960, 1920},
     .sfondo = kSfondoCornice, .font = kArial9Grassetto},
    {.nome = "LblElenco", .genitore = "FrameElenco", .didascalia = "Nessun elenco",
     .rettangolo = {120, 300, 3720, 600}, .sfondo = kSfondoCornice, .font = kArial9},
    {.nome = "CmdElenco", .tipo = ui::TipoControllo::Pulsante, .genitore = "FrameElenco",
     .didascalia = "Elenco della classe…", .rettangolo = {120, 960, 3720, 420},
     .sfondo = kSfondoElenco, .font = kArial9Grassetto,
     .descrizioneAccessibile = "Apre il file con i nomi degli alunni"},
    {.nome = "CmdNessunElenco", .tipo = ui::TipoControllo::Pulsante, .genitore = "FrameElenco",
     .didascalia = "Nessun elenco", .rettangolo = {120, 1440, 3720, 360},
     .sfondo = kSfondoElenco, .font = kArial9,
     .descrizioneAccessibile = "Torna alle schede numerate, senza nomi"},

    {.nome = "FramePiano", .tipo = ui::TipoControllo::Cornice, .didascalia = "Piano",
     .rettangolo = {kXPiano, 2340, 3960, 6240}, .sfondo = kSfondoCornice,
     .font = kArial9Grassetto},
    {.nome = "LstPiano", .tipo = ui::TipoControllo::Lista, .genitore = "FramePiano",
     .rettangolo = {120, 300, 3720, 2880}, .sfondo = kBianco, .font = kArial9,
     .nomeAccessibile = "Righe del piano",
     .descrizioneAccessibile = "F2 per cambiare l'etichetta o le opzioni di una riga"},
    {.nome = "CmdAggiungi", .tipo = ui::TipoControllo::Pulsante, .genitore = "FramePiano",
     .didascalia = "Aggiungi al piano", .rettangolo = {120, 3300, 3720, 420},
     .sfondo = kSfondoElenco, .font = kArial9Grassetto,
     .descrizioneAccessibile = "Aggiunge al piano le schede scelte ora"},
    {.nome = "CmdTogli", .tipo = ui::TipoControllo::Pulsante, .genitore = "FramePiano",
     .didascalia = "Togli", .rettangolo = {120, 3780, 3720, 360}, .sfondo = kSfondoElenco,
     .font = kArial9, .descrizioneAccessibile = "Toglie dal piano la riga scelta"},
    {.nome = "CmdApriPiano", .tipo = ui::TipoControllo::Pulsante, .genitore = "FramePiano",
     .didascalia = "Apri piano…", .rettangolo = {120, 4260, 1800, 360}, .sfondo = kSfondoElenco,
     .font = kArial9},
    {.nome = "CmdSalvaPiano", .tipo = ui::TipoControllo::Pulsante, .genitore = "FramePiano",
     .didascalia = "Salva piano…", .rettangolo = {2040, 4260, 1800, 360},
     .sfondo = kSfondoElenco, .font = kArial9},
    {.nome = "LblPiano", .genitore = "FramePiano",
     .didascalia = "Con un piano, Stampa… e Salva PDF… fanno tutte le sue righe, in ordine.",
     .rettangolo = {120, 4740, 3720, 1380}, .sfondo = kSfondoCornice, .font = kArial9},
};
// clang-format on

inline constexpr const char *kFocusPiano[] = {
    "CmdElenco", "CmdNessunElenco", "LstPiano",      "CmdAggiungi",
    "CmdTogli",  "CmdApriPiano",    "CmdSalvaPiano",
};

} // namespace formaClasse

class OspitePannelli;

// The class list and the plan of the class window: both the teacher's own files, opened,
// written and shown here, kept for the run. With a list the set has one sheet per pupil; with a
// plan the window puts out every line of it.
class PannelloPiano
{
public:
    // What the window gives the panel: the current choices as a plan line (or why they make
    // none), and word that the list has changed.
    using RigaDelleScelte = std::function<std::optional<RigaPiano>(std::string &motivo)>;
    // Checks a plan line as the command line would: "" or the reason.
    using ControllaRiga = std::function<std::string(const RigaPiano &)>;
    PannelloPiano(OspitePannelli &ospite, RigaDelleScelte scelte, ControllaRiga controlla,
                  std::function<void()> elencoCambiato);

    // Asks for a file to open or to save (title, proposal, filter); empty: nothing chosen.
    // Tests plug in their own; an empty function restores Qt's dialog.
    using SceltaFileTesto = std::function<QString(QWidget *finestra, bool salva,
                                                  const QString &titolo, const QString &proposta)>;
    static void impostaSceltaFileTesto(SceltaFileTesto scelta);

    // After the window's Load: its controls show the list and the plan kept.
    void mostra();
    // Enabled or not (off while a code stands in "Codice").
    void abilita(bool si);

    const std::optional<ElencoClasse> &elenco() const { return m_elenco; }
    const std::vector<RigaPiano> &piano() const { return m_piano; }

private:
    void CmdElenco_Click();
    void CmdNessunElenco_Click();
    void LstPiano_AfterLabelEdit();
    void CmdAggiungi_Click();
    void CmdTogli_Click();
    void CmdApriPiano_Click();
    void CmdSalvaPiano_Click();

    void MostraElenco();
    void MostraPiano(int corrente);
    QString scegli(bool salva, const char *titolo, const QString &proposta) const;

    OspitePannelli &m_ospite;
    RigaDelleScelte m_scelte;
    ControllaRiga m_controlla;
    std::function<void()> m_elencoCambiato;
    std::optional<ElencoClasse> m_elenco;
    QString m_fileElenco;
    std::vector<RigaPiano> m_piano;
    QString m_filePiano;
    bool m_mostrando = false;
};

// A teacher's text file read whole, or why not ("" when read): at most `massimo` bytes.
std::string leggiFileTesto(const QString &percorso, std::string &testo, qint64 massimo = 1 << 20);

} // namespace vorteno

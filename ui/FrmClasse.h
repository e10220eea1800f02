// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Finestra.h"
#include "RicettaScheda.h"
#include "SchedaClasse.h"
#include "StampaClasse.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace vorteno {

// The class window's controls and focus order (FrmClasseForma.cpp).
extern const ui::DescrizioneFinestra kFormaFrmClasse;

// The class window: a set of different sheets of one kind and level (or chosen times tables, with
// or without repeats), each with its code, or one
// sheet made again from a code typed in; a preview of the first sheet painted by the page code;
// printed as one job or saved as one PDF. The start window hides while it is open. Its choices
// and the folder of the last PDF stay for the run.
class FrmClasse final : public ui::Finestra
{
public:
    static FrmClasse &istanza();

    // Asks where to save a PDF, proposing a path; an empty answer saves nothing. Tests plug in
    // their own answer; an empty function restores the file dialog.
    using SceltaFile = std::function<QString(QWidget *finestra, const QString &proposta)>;
    static void impostaSceltaFile(SceltaFile scelta);

    // What "Stampa" and "Salva PDF..." would put out now: the set, or the sheet of the code
    // typed in; nothing while the code is not valid.
    std::optional<std::vector<SchedaClasse>> schede() const;
    // The recipe of the set's first sheet, from the choices.
    RicettaScheda ricetta() const;
    Soluzioni soluzioni() const { return m_soluzioni; }
    int copie() const { return m_copie; }
    // The folder the next "Salva PDF..." proposes.
    QString cartellaPdf() const;

private:
    FrmClasse();

    void FrmClasse_Load();
    void FrmClasse_QueryUnload();
    void FrmClasse_Unload();
    void Combo1_Change();
    void Combo2_Change();
    void OptLivello1_Click();
    void OptLivello2_Click();
    void OptLivello3_Click();
    void OptLivello4_Click();
    void OptTabelline_Click();
    void Chk1_Click();
    void Chk2_Click();
    void Chk3_Click();
    void Chk4_Click();
    void Chk5_Click();
    void Chk6_Click();
    void Chk7_Click();
    void Chk8_Click();
    void Chk9_Click();
    void Chk10_Click();
    void ChkSenzaRipetizioni_Click();
    void Opt4_Click();
    void Opt8_Click();
    void Opt12_Click();
    void Opt5_Click();
    void Opt10_Click();
    void OptPagine_Click();
    void OptCompatte_Click();
    void OptNessuna_Click();
    void Text1_Change();
    void CmdStampa_Click();
    void CmdSalvaPdf_Click();
    void CmdChiudi_Click();

    void MostraScelte();
    void AggiornaAnteprima();
    void ScegliFonte(FonteScheda fonte);
    void CambiaTabellina(int tabellina);

    std::int16_t m_calcolo = 0;
    std::int16_t m_livello = 1;
    FonteScheda m_fonte = FonteScheda::Livello;
    std::uint16_t m_tabelline = 0; // the boxes ticked; none until the tables are first chosen
    bool m_senzaRipetizioni = false;
    std::int16_t m_esercizi = 12;
    std::int16_t m_operazioni = 10;
    int m_copie = kCopieIniziali;
    Soluzioni m_soluzioni = Soluzioni::PaginaPerScheda;
    std::uint64_t m_seme = 0;          // of this opening's set of a level
    std::uint64_t m_semeTabelline = 0; // of tables: seeds have fewer bits there
    QString m_cartella;                // of the last PDF saved
    bool m_mostrando = false;          // the controls are being set from the choices
};

} // namespace vorteno

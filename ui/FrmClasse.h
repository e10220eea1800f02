// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "AnteprimaClasse.h"
#include "CampoCodice.h"
#include "ElencoSchede.h"
#include "Finestra.h"
#include "PannelloClasse.h"
#include "PannelloLeggibilita.h"
#include "PannelloPiano.h"
#include "PianoDocumento.h"
#include "RicettaScheda.h"
#include "SceltaScheda.h"
#include "SchedaClasse.h"
#include "StampaClasse.h"
#include "UscitaClasse.h"

#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class QWidget;

namespace vorteno {

// The class window's controls and focus order (FrmClasseForma.cpp).
extern const ui::DescrizioneFinestra kFormaFrmClasse;

// The class window: a set of different sheets of one kind, each with its code, or one sheet made
// again from a code typed in; a preview of the first sheet painted by the page code; printed as
// one job or saved as one PDF. The choices that belong to a kind of sheet are its panels'
// (PannelloClasse.h); the window keeps its lifecycle, the kind, the set and its output. The start
// window hides while it is open. Its choices and the folder of the last PDF stay for the run.
class FrmClasse final : public ui::Finestra, private OspitePannelli
{
public:
    static FrmClasse &istanza();

    // Asks where to save a PDF, proposing a path; an empty answer saves nothing. Tests plug in
    // their own answer; an empty function restores the file dialog.
    using SceltaFile = vorteno::SceltaFile;
    static void impostaSceltaFile(SceltaFile scelta);

    // What "Stampa" and "Salva PDF..." would put out now: the set, or the sheet of the code
    // typed in; nothing while the code is not valid.
    std::optional<std::vector<SchedaClasse>> schede() const;
    // The recipe of the set's first sheet, from the choices (ricettaDaScelte), or why they make
    // none; ricetta() is a new recipe of the kind when they make none.
    RicettaScelta ricettaScelta() const;
    RicettaScheda ricetta() const;
    // Which sheets of the set are printed for high readability, or why the list typed for them
    // cannot be read; none while the box is clear.
    LetturaSchede schedeLeggibili() const { return m_leggibilita->schedeLeggibili(); }
    // The sheet of the set the preview shows, from 1.
    int schedaInAnteprima() const { return m_leggibilita->scheda(); }
    Soluzioni soluzioni() const { return m_soluzioni; }
    // With a class list, one sheet per pupil.
    int copie() const override;
    // The list and the plan, as the window holds them.
    const PannelloPiano &piano() const { return *m_piano; }
    // What "Stampa…" and "Salva PDF…" put out now: the plan, or the set (or the code's sheet),
    // its sheets on both sides each starting on a front; or why nothing.
    LetturaDocumentoPiano documento(bool fronteRetro) const;
    // The folder the next "Salva PDF..." proposes.
    QString cartellaPdf() const { return cartellaProposta(m_cartella); }
    // F1 opens the section of the kind chosen (or of the code typed in).
    const char *sezioneGuida() const override;

private:
    FrmClasse();

    void FrmClasse_Load();
    void FrmClasse_QueryUnload();
    void Combo1_Change();
    void Combo2_Change();
    void OptPagine_Click();
    void OptCompatte_Click();
    void OptNessuna_Click();
    void Text1_Change();
    void Text1_LostFocus();
    void Text1_EnterKey();
    void CmdStampa_Click();
    void CmdSalvaPdf_Click();
    void CmdChiudi_Click();
    void CmdRipasso_Click();

    void MostraScelte();
    void AggiornaAnteprima();
    void ElencoCambiato();
    std::optional<RigaPiano> rigaDelleScelte(std::string &motivo) const;
    void Esito(const EsitoUscita &esito);
    QString motivoNessunaScheda() const;
    static int tipoDellaRicetta(const RicettaScheda &r);
    // The kind of the list's entry: of a computation, the one its options chose.
    FonteScheda tipoDellaVoce(int voce) const;

    void collega(std::string_view controllo, ui::Evento evento,
                 std::function<void(int)> gestore) override;
    ui::Finestra &finestra() override { return *this; }
    FonteScheda fonte() const override { return m_fonte; }
    void scegliFonte(FonteScheda fonte) override;
    void scelteCambiate() override;
    void schedeCambiate() override { AggiornaAnteprima(); }
    void avvisa(const QString &avviso) override;
    void riferisci(const QString &fatto) override;

    std::vector<std::unique_ptr<PannelloClasse>> m_pannelli;
    std::unique_ptr<PannelloPiano> m_piano;
    // The last of them, which holds the set's layout and the sheet in the preview.
    PannelloLeggibilita *m_leggibilita = nullptr;
    std::int16_t m_calcolo = 0; // the kind: a position in the list
    FonteScheda m_fonte = FonteScheda::Livello;
    int m_copie = kCopieIniziali;
    Soluzioni m_soluzioni = Soluzioni::PaginaPerScheda;
    // Of this opening's set, by kind: seeds have as many bits as the kind's codes hold.
    std::map<FonteScheda, std::uint64_t> m_semi;
    QString m_cartella;            // of the last PDF saved
    bool m_avvisoDiStampa = false; // the status line says a job went to the printer
    bool m_mostrando = false;      // the controls are being set from the choices
    CampoCodice m_codice {*this};
    AnteprimaClasse m_anteprima;
};

} // namespace vorteno

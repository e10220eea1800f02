// SPDX-License-Identifier: GPL-3.0-or-later
#include "FrmClasse.h"

#include "AttesaStampa.h"
#include "Controlli.h"
#include "FrmInizio.h"
#include "FrmRipasso.h"
#include "FrmStampaClasse.h"
#include "Modulo1.h"
#include "MsgBox.h"
#include "OpzioniSerie.h"
#include "PannelloColonna.h"
#include "PannelloEsercizi.h"
#include "PannelloLeggibilita.h"
#include "PannelloLivelli.h"
#include "PannelloPerDieci.h"
#include "PannelloTabelline.h"
#include "TipoScheda.h"
#include "UscitaClasse.h"

#include <QFileInfo>
#include <QLabel>
#include <QRadioButton>

namespace vorteno {

namespace {

// A reason of core/ (a clause in lower case) as a sentence of its own.
QString maiuscola(const std::string &motivo)
{
    QString testo = QString::fromStdString(motivo);
    if (!testo.isEmpty())
        testo[0] = testo[0].toUpper();
    return testo;
}

} // namespace

FrmClasse &FrmClasse::istanza()
{
    static FrmClasse finestra;
    return finestra;
}

void FrmClasse::impostaSceltaFile(SceltaFile scelta)
{
    vorteno::impostaSceltaFile(std::move(scelta));
}

FrmClasse::FrmClasse()
    : Finestra(kFormaFrmClasse)
{
    OspitePannelli &ospite = *this;
    m_pannelli.push_back(std::make_unique<PannelloLivelli>(ospite));
    m_pannelli.push_back(std::make_unique<PannelloTabelline>(ospite));
    m_pannelli.push_back(std::make_unique<PannelloEsercizi>(ospite));
    m_pannelli.push_back(std::make_unique<PannelloColonna>(ospite));
    m_pannelli.push_back(std::make_unique<PannelloPerDieci>(ospite));
    auto leggibilita = std::make_unique<PannelloLeggibilita>(ospite);
    m_leggibilita = leggibilita.get();
    m_pannelli.push_back(std::move(leggibilita));
    m_piano = std::make_unique<PannelloPiano>(
        ospite, [this](std::string &motivo) { return rigaDelleScelte(motivo); },
        [this](const RigaPiano &riga) {
            return controllaRigaPiano(riga, m_piano->elenco().has_value());
        },
        [this] { ElencoCambiato(); });

    using ui::Evento;
    gestisci(Evento::Load, [this] { FrmClasse_Load(); });
    gestisci(Evento::QueryUnload, [this] { FrmClasse_QueryUnload(); });
    gestisci("Combo1", Evento::Change, [this] { Combo1_Change(); });
    gestisci("Combo2", Evento::Change, [this] { Combo2_Change(); });
    collega("OptPagine", Evento::Click, [this](int) { OptPagine_Click(); });
    collega("OptCompatte", Evento::Click, [this](int) { OptCompatte_Click(); });
    collega("OptNessuna", Evento::Click, [this](int) { OptNessuna_Click(); });
    gestisci("Text1", Evento::Change, [this] { Text1_Change(); });
    gestisci("Text1", Evento::LostFocus, [this] { Text1_LostFocus(); });
    gestisci("Text1", Evento::EnterKey, [this] { Text1_EnterKey(); });
    gestisci("CmdStampa", Evento::Click, [this] { CmdStampa_Click(); });
    gestisci("CmdSalvaPdf", Evento::Click, [this] { CmdSalvaPdf_Click(); });
    gestisci("CmdChiudi", Evento::Click, [this] { CmdChiudi_Click(); });
    gestisci("CmdRipasso", Evento::Click, [this] { CmdRipasso_Click(); });
}

void FrmClasse::collega(std::string_view controllo, ui::Evento evento,
                        std::function<void(int)> gestore)
{
    gestisci(controllo, evento, [this, gestore = std::move(gestore)](int indice) {
        if (!m_mostrando)
            gestore(indice);
    });
}

// Every opening makes a new set: its codes are none of an earlier set's.
void FrmClasse::FrmClasse_Load()
{
    for (const TipoScheda *tipo : tipiScheda())
        m_semi[tipo->fonte()] = semeNuovaSerie(tipo->fonte());
    m_leggibilita->nuovaSerie();
    ui::ElencoDiscesa *calcoli = elenco("Combo1");
    for (const PresetCalcolo &calcolo : kCalcoli)
        calcoli->AddItem(QString::fromUtf8(calcolo.VoceElenco));
    for (const formaClasse::VoceTipo &voce : formaClasse::kAltriTipi)
        calcoli->AddItem(QString::fromUtf8(voce.voce));
    static_assert(formaClasse::kAltriTipi[formaClasse::kTipoColonna - int(std::size(kCalcoli))].tipo
                  == FonteScheda::Colonna);
    static_assert(
        formaClasse::kAltriTipi[formaClasse::kTipoPerDieci - int(std::size(kCalcoli))].tipo
        == FonteScheda::PerDieci);
    ui::ElencoDiscesa *copie = elenco("Combo2");
    for (int n = 1; n <= kCopieMassime; ++n)
        copie->AddItem(QString::number(n));
    m_piano->mostra();
    MostraScelte();
    AggiornaAnteprima();
    // A job that fails after "inviate" was said takes that line back.
    ui::impostaRitiroEsito([this] {
        if (m_avvisoDiStampa)
            avvisa({});
    });
}

// Every way of closing brings the start window back before this one goes.
void FrmClasse::FrmClasse_QueryUnload()
{
    ui::impostaRitiroEsito({});
    FrmInizio::istanza().Show();
}

void FrmClasse::CmdChiudi_Click()
{
    Unload();
}

// The class list the window holds names the pupils of the results.
void FrmClasse::CmdRipasso_Click()
{
    FrmRipasso::istanza().Apri(*this, m_piano->elenco(), m_soluzioni);
}

// The controls as the choices kept from the last opening say, the panels of the kind chosen;
// while a valid code stands in "Codice", its own recipe, its one sheet, and nothing to change.
void FrmClasse::MostraScelte()
{
    const std::optional<RicettaScheda> codice = m_codice.ricetta();
    const int tipo = codice ? tipoDellaRicetta(*codice) : m_calcolo;
    m_mostrando = true;
    elenco("Combo1")->SetText(elenco("Combo1")->List(tipo));
    // A class list gives the sheets: one per pupil, adapted where marked.
    const bool conElenco = m_piano->elenco().has_value();
    elenco("Combo2")->SetText(QString::number(codice ? 1 : copie()));
    elenco("Combo1")->setEnabled(!codice);
    elenco("Combo2")->setEnabled(!codice && !conElenco);
    m_piano->abilita(!codice);
    const FonteScheda fonte = codice ? codice->fonte : tipoDellaVoce(tipo);
    for (const auto &pannello : m_pannelli) {
        pannello->presenta(pannello->serve(fonte), !codice);
        if (codice)
            pannello->mostraRicetta(*codice);
        else
            pannello->mostraScelte();
    }
    opzione(m_soluzioni == Soluzioni::PaginaPerScheda ? "OptPagine"
                : m_soluzioni == Soluzioni::Compatte  ? "OptCompatte"
                                                      : "OptNessuna")
        ->setChecked(true);
    // The list's marks say which sheets are adapted; the preview still steps through them.
    if (conElenco)
        for (const char *nome : {"ChkAltaLeggibilita", "TxtLeggibili", "ChkTavola"})
            controllo(nome)->setEnabled(false);
    m_mostrando = false;
}

// The kinds in the list: the drill sheets' computations, then the others'.
int FrmClasse::tipoDellaRicetta(const RicettaScheda &r)
{
    for (std::size_t k = 0; k < std::size(formaClasse::kAltriTipi); ++k)
        if (formaClasse::kAltriTipi[k].tipo == r.fonte)
            return int(std::size(kCalcoli) + k);
    return r.calcolo;
}

FonteScheda FrmClasse::tipoDellaVoce(int voce) const
{
    if (tipoDiCalcolo(voce))
        return m_fonte;
    return formaClasse::kAltriTipi[static_cast<std::size_t>(voce) - std::size(kCalcoli)].tipo;
}

const char *FrmClasse::sezioneGuida() const
{
    const std::optional<RicettaScheda> codice = m_codice.ricetta();
    const int tipo = codice ? tipoDellaRicetta(*codice) : m_calcolo;
    if (tipoDiCalcolo(tipo))
        return descrizione().guida;
    return formaClasse::kAltriTipi[static_cast<std::size_t>(tipo) - std::size(kCalcoli)].guida;
}

void FrmClasse::scelteCambiate()
{
    MostraScelte();
    AggiornaAnteprima();
}

void FrmClasse::scegliFonte(FonteScheda fonte)
{
    if (fonte == m_fonte)
        return;
    m_fonte = fonte;
    for (const auto &pannello : m_pannelli)
        pannello->fonteScelta(fonte);
}

void FrmClasse::Combo1_Change()
{
    m_calcolo = static_cast<std::int16_t>(elenco("Combo1")->ListIndex());
    scelteCambiate();
}

void FrmClasse::Combo2_Change()
{
    m_copie = elenco("Combo2")->ListIndex() + 1;
    m_leggibilita->copieScelte();
    scelteCambiate();
}

// Why "Stampa" and "Salva PDF..." have nothing to put out.
QString FrmClasse::motivoNessunaScheda() const
{
    if (!m_codice.testo().isEmpty())
        return m_codice.messaggio();
    if (const RicettaScelta r = ricettaScelta(); !r.ricetta)
        return maiuscola(r.motivo);
    return m_leggibilita->motivo();
}

// The keys are not on the preview, which shows the first pupils' page.
void FrmClasse::OptPagine_Click()
{
    m_soluzioni = Soluzioni::PaginaPerScheda;
}

void FrmClasse::OptCompatte_Click()
{
    m_soluzioni = Soluzioni::Compatte;
}

void FrmClasse::OptNessuna_Click()
{
    m_soluzioni = Soluzioni::Nessuna;
}

// A code is judged once it is whole, or when the teacher leaves the field or presses Enter;
// typing on waits for the next of these.
void FrmClasse::Text1_Change()
{
    m_codice.scritto();
    scelteCambiate();
}

void FrmClasse::Text1_LostFocus()
{
    if (m_codice.conferma())
        AggiornaAnteprima();
}

// Only confirms: a print is the buttons' alone.
void FrmClasse::Text1_EnterKey()
{
    if (m_codice.conferma())
        AggiornaAnteprima();
}

// The choices of the kind chosen, and of its panels; a drill sheet's computation is the list's.
RicettaScelta FrmClasse::ricettaScelta() const
{
    Scelte s;
    s.fonte = tipoDellaVoce(m_calcolo);
    if (tipoDiCalcolo(m_calcolo))
        s.calcolo = m_calcolo;
    for (const auto &pannello : m_pannelli) {
        if (pannello->serve(s.fonte))
            pannello->componi(s);
    }
    s.seme = m_semi.contains(s.fonte) ? m_semi.at(s.fonte) : 0; // 0 before the first opening
    return ricettaDaScelte(s);
}

RicettaScheda FrmClasse::ricetta() const
{
    const RicettaScelta r = ricettaScelta();
    return r.ricetta ? *r.ricetta : tipoScheda(tipoDellaVoce(m_calcolo)).predefinita();
}

std::optional<std::vector<SchedaClasse>> FrmClasse::schede() const
{
    if (m_codice.testo().isEmpty()) {
        const RicettaScelta r = ricettaScelta();
        if (const auto impaginazione = m_leggibilita->impaginazione(); impaginazione && r.ricetta)
            return m_piano->elenco() ? componiSerie(*r.ricetta, *m_piano->elenco())
                                     : componiSerie(*r.ricetta, m_copie, *impaginazione);
        return std::nullopt;
    }
    if (auto daCodice = m_codice.scheda())
        return std::vector<SchedaClasse> {std::move(*daCodice)};
    return std::nullopt;
}

// The first sheet and what it is; a code still being typed shows nothing yet.
void FrmClasse::AggiornaAnteprima()
{
    if (m_mostrando)
        return;
    const bool daCodice = !m_codice.testo().isEmpty();
    std::optional<SchedaClasse> scheda;
    QString motivo = m_codice.motivo();
    if (!daCodice) {
        // A list that cannot be read still shows the sheet, and says why nothing would print.
        const RicettaScelta r = ricettaScelta();
        if (r.ricetta)
            scheda = componiScheda(m_leggibilita->inAnteprima(*r.ricetta), copie());
        // With a list, the sheet previewed is its pupil's, adapted as the list marks it.
        if (scheda && m_piano->elenco()) {
            const auto k = static_cast<std::size_t>(scheda->numero - 1);
            if (k < m_piano->elenco()->alunni.size()) {
                std::vector<SchedaClasse> una = componiSerie(*r.ricetta, *m_piano->elenco());
                scheda = std::move(una[k]);
            }
        }
        motivo = r.ricetta ? m_leggibilita->motivo() : maiuscola(r.motivo);
    } else if (auto daCodice = m_codice.scheda()) {
        scheda = std::move(daCodice);
        motivo.clear();
    }
    m_anteprima.mostra(etichetta("Image1"), etichetta("Label4"), scheda, daCodice, motivo);
}

void FrmClasse::avvisa(const QString &avviso)
{
    m_avvisoDiStampa = false;
    m_anteprima.avvisa(etichetta("Label4"), avviso);
}

// Told in the status line once done, in a message box when it failed (and then the status
// line keeps no word of an earlier success).
void FrmClasse::Esito(const EsitoUscita &esito)
{
    if (!esito.errore.isEmpty()) {
        avvisa({});
        ui::MsgBox(esito.errore);
    } else {
        avvisa({});
        m_anteprima.riferisci(etichetta("Label4"), esito.fatto);
        m_avvisoDiStampa = esito.inviata;
    }
}

void FrmClasse::riferisci(const QString &fatto)
{
    avvisa({});
    m_anteprima.riferisci(etichetta("Label4"), fatto);
}

int FrmClasse::copie() const
{
    return m_piano && m_piano->elenco() ? static_cast<int>(m_piano->elenco()->alunni.size())
                                        : m_copie;
}

void FrmClasse::ElencoCambiato()
{
    MostraScelte();
    AggiornaAnteprima();
}

// The window's choices as a plan's line: a code typed in stands for its sheet.
std::optional<RigaPiano> FrmClasse::rigaDelleScelte(std::string &motivo) const
{
    RichiestaSerie serie;
    if (!m_codice.testo().isEmpty()) {
        if (!m_codice.scheda()) {
            motivo = motivoNessunaScheda().toStdString();
            return std::nullopt;
        }
        RigaPiano riga;
        riga.argomenti = {"--codice", m_codice.testo().simplified().remove(' ').toStdString()};
        return riga;
    } else {
        const RicettaScelta r = ricettaScelta();
        const auto impaginazione = m_leggibilita->impaginazione();
        if (!r.ricetta || !impaginazione) {
            motivo = motivoNessunaScheda().toStdString();
            return std::nullopt;
        }
        serie.ricetta = *r.ricetta;
        serie.copie = m_copie;
        if (!m_piano->elenco())
            serie.impaginazione = *impaginazione;
    }
    serie.soluzioni = m_soluzioni;
    RigaPiano riga;
    riga.argomenti = argomentiDellaSerie(serie, !m_piano->elenco());
    return riga;
}

LetturaDocumentoPiano FrmClasse::documento(bool fronteRetro) const
{
    const ElencoClasse *elenco = m_piano->elenco() ? &*m_piano->elenco() : nullptr;
    if (!m_piano->piano().empty() && m_codice.testo().isEmpty())
        return componiPiano(m_piano->piano(), elenco, m_soluzioni, fronteRetro);
    LetturaDocumentoPiano d;
    auto daFare = schede();
    if (!daFare) {
        d.errore = motivoNessunaScheda().toStdString();
        return d;
    }
    d.documento = std::make_unique<DocumentoPiano>();
    d.documento->serie.push_back(std::move(*daFare));
    d.documento->pagine = pagineClasse(d.documento->serie.back(), m_soluzioni, fronteRetro);
    return d;
}

// The print dialog first: where, on how many sides; then one job.
void FrmClasse::CmdStampa_Click()
{
    if (const LetturaDocumentoPiano d = documento(false); !d.documento) {
        ui::MsgBox(QString::fromStdString(d.errore));
        return;
    }
    FrmStampaClasse::istanza().Chiedi(
        *this,
        [this](bool fronteRetro) {
            const LetturaDocumentoPiano d = documento(fronteRetro);
            return d.documento ? static_cast<int>(d.documento->pagine.size()) : 0;
        },
        [this](const ScelteStampa &scelte) {
            LetturaDocumentoPiano d = documento(scelte.fronteRetro);
            if (!d.documento) {
                ui::MsgBox(QString::fromStdString(d.errore));
                return;
            }
            const int schede = d.documento->schede();
            Esito(stampaPagine(std::move(d.documento->pagine), schede, scelte));
        });
}

void FrmClasse::CmdSalvaPdf_Click()
{
    LetturaDocumentoPiano d = documento(false);
    if (!d.documento) {
        ui::MsgBox(QString::fromStdString(d.errore));
        return;
    }
    const EsitoUscita esito = salvaPagine(
        widget(), cartellaPdf(),
        QString::fromStdString(
            (m_piano->piano().empty() || !m_codice.testo().isEmpty() ? "schede-" : "piano-")
            + d.documento->serie.front().front().codice),
        std::move(d.documento->pagine));
    if (esito.percorso.isEmpty())
        return;
    m_cartella = QFileInfo(esito.percorso).absolutePath();
    Esito(esito);
}

} // namespace vorteno

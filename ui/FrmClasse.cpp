// SPDX-License-Identifier: GPL-3.0-or-later
#include "FrmClasse.h"

#include "CodiceScheda.h"
#include "Controlli.h"
#include "FrmInizio.h"
#include "GeneraSchedaDaMazzo.h"
#include "Modulo1.h"
#include "MsgBox.h"
#include "PannelloColonna.h"
#include "PannelloEsercizi.h"
#include "PannelloLivelli.h"
#include "PannelloTabelline.h"
#include "UscitaClasse.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStandardPaths>

#include <cmath>

namespace vorteno {

namespace {

constexpr double kPolliciFoglio = 297 / 25.4; // the preview shows A4 upright

QString testo(const std::string &s)
{
    return QString::fromStdString(s);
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

    using ui::Evento;
    gestisci(Evento::Load, [this] { FrmClasse_Load(); });
    gestisci(Evento::QueryUnload, [this] { FrmClasse_QueryUnload(); });
    gestisci("Combo1", Evento::Change, [this] { Combo1_Change(); });
    gestisci("Combo2", Evento::Change, [this] { Combo2_Change(); });
    collega("OptPagine", Evento::Click, [this](int) { OptPagine_Click(); });
    collega("OptCompatte", Evento::Click, [this](int) { OptCompatte_Click(); });
    collega("OptNessuna", Evento::Click, [this](int) { OptNessuna_Click(); });
    gestisci("Text1", Evento::Change, [this] { Text1_Change(); });
    gestisci("CmdStampa", Evento::Click, [this] { CmdStampa_Click(); });
    gestisci("CmdSalvaPdf", Evento::Click, [this] { CmdSalvaPdf_Click(); });
    gestisci("CmdChiudi", Evento::Click, [this] { CmdChiudi_Click(); });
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
    m_seme = semeNuovaSerie(FonteScheda::Livello);
    m_semeTabelline = semeNuovaSerie(FonteScheda::Tabelline);
    m_semeColonna = semeNuovaSerie(FonteScheda::Colonna);
    ui::ElencoDiscesa *calcoli = elenco("Combo1");
    for (const PresetCalcolo &calcolo : kCalcoli)
        calcoli->AddItem(QString::fromUtf8(calcolo.VoceElenco));
    static_assert(formaClasse::kTipoColonna == int(std::size(kCalcoli)));
    calcoli->AddItem(QString::fromUtf8(kVoceColonna));
    ui::ElencoDiscesa *copie = elenco("Combo2");
    for (int n = 1; n <= kCopieMassime; ++n)
        copie->AddItem(QString::number(n));
    MostraScelte();
    AggiornaAnteprima();
}

// Every way of closing brings the start window back before this one goes.
void FrmClasse::FrmClasse_QueryUnload()
{
    FrmInizio::istanza().Show();
}

void FrmClasse::CmdChiudi_Click()
{
    Unload();
}

// The controls as the choices kept from the last opening say; the panels of the kind chosen.
void FrmClasse::MostraScelte()
{
    m_mostrando = true;
    elenco("Combo1")->SetText(elenco("Combo1")->List(m_calcolo));
    elenco("Combo2")->SetText(QString::number(m_copie));
    for (const auto &pannello : m_pannelli) {
        pannello->presenta(pannello->serve(m_calcolo), true);
        pannello->mostraScelte();
    }
    opzione(m_soluzioni == Soluzioni::PaginaPerScheda ? "OptPagine"
                : m_soluzioni == Soluzioni::Compatte  ? "OptCompatte"
                                                      : "OptNessuna")
        ->setChecked(true);
    m_mostrando = false;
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
    AggiornaAnteprima();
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

void FrmClasse::Text1_Change()
{
    AggiornaAnteprima();
}

RicettaScheda FrmClasse::ricetta() const
{
    RicettaScheda r;
    // A column sheet's panel writes its own kind; a drill sheet's are the window's.
    if (tipoDiCalcolo(m_calcolo)) {
        r.calcolo = m_calcolo;
        r.fonte = m_fonte;
    }
    for (const auto &pannello : m_pannelli) {
        if (pannello->serve(m_calcolo))
            pannello->componi(r);
    }
    r.seme = r.fonte == FonteScheda::Colonna ? m_semeColonna
        : r.fonte == FonteScheda::Tabelline  ? m_semeTabelline
                                             : m_seme;
    return r;
}

std::optional<std::vector<SchedaClasse>> FrmClasse::schede() const
{
    const QString codice = campo("Text1") ? campo("Text1")->text().trimmed() : QString();
    if (codice.isEmpty())
        return componiSerie(ricetta(), m_copie);
    const auto daCodice = leggiCodice(codice.toStdString());
    if (!daCodice)
        return std::nullopt;
    return std::vector<SchedaClasse> {componiScheda(*daCodice)};
}

// The first sheet painted at the picture's own size, and what it is.
void FrmClasse::AggiornaAnteprima()
{
    if (m_mostrando)
        return;
    auto *immagine = etichetta("Image1");
    QLabel *stato = etichetta("Label4");
    const QString codice = campo("Text1")->text().trimmed();
    std::optional<SchedaClasse> prima;
    if (codice.isEmpty()) {
        prima = componiScheda(ricetta(), m_copie);
        stato->setText(testo(rigaCodice(*prima)));
    } else if (const auto daCodice = leggiCodice(codice.toStdString())) {
        prima = componiScheda(*daCodice);
        stato->setText(QStringLiteral("Dal codice: ") + testo(rigaCodice(*prima)));
    } else {
        stato->setText(QString::fromUtf8(messaggioCodiceNonLetto(codice.toStdString())));
    }
    if (!prima) {
        immagine->clear();
        return;
    }
    if (prima->ricetta.fonte != FonteScheda::Colonna && ripeteNegliEsercizi(prima->ricetta))
        stato->setText(stato->text() + '\n' + QString::fromUtf8(kAvvisoRipetizioni));
    const double scala = immagine->devicePixelRatioF();
    QImage pagina = anteprimaPaginaAlunni(*prima, immagine->height() * scala / kPolliciFoglio);
    pagina.setDevicePixelRatio(scala);
    immagine->setPixmap(QPixmap::fromImage(pagina));
}

void FrmClasse::CmdStampa_Click()
{
    const auto daStampare = schede();
    if (!daStampare) {
        ui::MsgBox(
            QString::fromUtf8(messaggioCodiceNonLetto(campo("Text1")->text().toStdString())));
        return;
    }
    if (const QString messaggio = stampaSchede(*daStampare, m_soluzioni); !messaggio.isEmpty())
        ui::MsgBox(messaggio);
}

QString FrmClasse::cartellaPdf() const
{
    if (!m_cartella.isEmpty())
        return m_cartella;
    const QString documenti = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(documenti).exists() ? documenti : QDir::homePath();
}

void FrmClasse::CmdSalvaPdf_Click()
{
    const auto daSalvare = schede();
    if (!daSalvare) {
        ui::MsgBox(
            QString::fromUtf8(messaggioCodiceNonLetto(campo("Text1")->text().toStdString())));
        return;
    }
    const PdfSalvato esito = salvaSchede(widget(), cartellaPdf(), *daSalvare, m_soluzioni);
    if (!esito.percorso.isEmpty())
        m_cartella = QFileInfo(esito.percorso).absolutePath();
    if (!esito.messaggio.isEmpty())
        ui::MsgBox(esito.messaggio);
}

} // namespace vorteno

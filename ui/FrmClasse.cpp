// SPDX-License-Identifier: GPL-3.0-or-later
#include "FrmClasse.h"

#include "AttesaStampa.h"
#include "CodiceScheda.h"
#include "Controlli.h"
#include "FabbricaStampante.h"
#include "FrmInizio.h"
#include "GeneraSchedaDaMazzo.h"
#include "Modulo1.h"
#include "MsgBox.h"
#include "StampantePdf.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStandardPaths>

#include <cmath>

namespace vorteno {

namespace {

constexpr double kPolliciFoglio = 297 / 25.4; // the preview shows A4 upright

constexpr const char *kTitoloSalva = "Salva PDF";
constexpr const char *kFiltroPdf = "Documenti PDF (*.pdf)";
constexpr const char *kEstensionePdf = ".pdf";
constexpr const char *kMessaggioNonSalvato = "Impossibile salvare il file: %1";

FrmClasse::SceltaFile &sceltaFile()
{
    static FrmClasse::SceltaFile scelta;
    return scelta;
}

QString chiediFile(QWidget *finestra, const QString &proposta)
{
    if (sceltaFile())
        return sceltaFile()(finestra, proposta);
    return QFileDialog::getSaveFileName(finestra, QString::fromUtf8(kTitoloSalva), proposta,
                                        QString::fromUtf8(kFiltroPdf));
}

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
    sceltaFile() = std::move(scelta);
}

FrmClasse::FrmClasse()
    : Finestra(kFormaFrmClasse)
{
    using ui::Evento;
    gestisci(Evento::Load, [this] { FrmClasse_Load(); });
    gestisci(Evento::QueryUnload, [this] { FrmClasse_QueryUnload(); });
    gestisci(Evento::Unload, [this] { FrmClasse_Unload(); });
    gestisci("Combo1", Evento::Change, [this] { Combo1_Change(); });
    gestisci("Combo2", Evento::Change, [this] { Combo2_Change(); });
    gestisci("OptLivello1", Evento::Click, [this] { OptLivello1_Click(); });
    gestisci("OptLivello2", Evento::Click, [this] { OptLivello2_Click(); });
    gestisci("OptLivello3", Evento::Click, [this] { OptLivello3_Click(); });
    gestisci("OptLivello4", Evento::Click, [this] { OptLivello4_Click(); });
    gestisci("OptTabelline", Evento::Click, [this] { OptTabelline_Click(); });
    gestisci("Chk1", Evento::Click, [this] { Chk1_Click(); });
    gestisci("Chk2", Evento::Click, [this] { Chk2_Click(); });
    gestisci("Chk3", Evento::Click, [this] { Chk3_Click(); });
    gestisci("Chk4", Evento::Click, [this] { Chk4_Click(); });
    gestisci("Chk5", Evento::Click, [this] { Chk5_Click(); });
    gestisci("Chk6", Evento::Click, [this] { Chk6_Click(); });
    gestisci("Chk7", Evento::Click, [this] { Chk7_Click(); });
    gestisci("Chk8", Evento::Click, [this] { Chk8_Click(); });
    gestisci("Chk9", Evento::Click, [this] { Chk9_Click(); });
    gestisci("Chk10", Evento::Click, [this] { Chk10_Click(); });
    gestisci("ChkSenzaRipetizioni", Evento::Click, [this] { ChkSenzaRipetizioni_Click(); });
    gestisci("Opt4", Evento::Click, [this] { Opt4_Click(); });
    gestisci("Opt8", Evento::Click, [this] { Opt8_Click(); });
    gestisci("Opt12", Evento::Click, [this] { Opt12_Click(); });
    gestisci("Opt5", Evento::Click, [this] { Opt5_Click(); });
    gestisci("Opt10", Evento::Click, [this] { Opt10_Click(); });
    gestisci("OptPagine", Evento::Click, [this] { OptPagine_Click(); });
    gestisci("OptCompatte", Evento::Click, [this] { OptCompatte_Click(); });
    gestisci("OptNessuna", Evento::Click, [this] { OptNessuna_Click(); });
    gestisci("Text1", Evento::Change, [this] { Text1_Change(); });
    gestisci("CmdStampa", Evento::Click, [this] { CmdStampa_Click(); });
    gestisci("CmdSalvaPdf", Evento::Click, [this] { CmdSalvaPdf_Click(); });
    gestisci("CmdChiudi", Evento::Click, [this] { CmdChiudi_Click(); });
}

// Every opening makes a new set: its codes are none of an earlier set's.
void FrmClasse::FrmClasse_Load()
{
    m_seme = semeNuovaSerie(FonteScheda::Livello);
    m_semeTabelline = semeNuovaSerie(FonteScheda::Tabelline);
    ui::ElencoDiscesa *calcoli = elenco("Combo1");
    for (const PresetCalcolo &calcolo : kCalcoli)
        calcoli->AddItem(QString::fromUtf8(calcolo.VoceElenco));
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
    Unload();
}

void FrmClasse::FrmClasse_Unload()
{
    FrmInizio::istanza().Show();
    Unload();
}

void FrmClasse::CmdChiudi_Click()
{
    Unload();
}

// The controls as the choices kept from the last opening say.
void FrmClasse::MostraScelte()
{
    m_mostrando = true;
    elenco("Combo1")->SetText(elenco("Combo1")->List(m_calcolo));
    elenco("Combo2")->SetText(QString::number(m_copie));
    opzione(m_fonte == FonteScheda::Tabelline ? "OptTabelline"
                : m_livello == 1              ? "OptLivello1"
                : m_livello == 2              ? "OptLivello2"
                : m_livello == 3              ? "OptLivello3"
                                              : "OptLivello4")
        ->setChecked(true);
    for (int t = 1; t <= kTabellaMassima; ++t)
        casella("Chk" + std::to_string(t))->setChecked((m_tabelline >> (t - 1)) & 1u);
    casella("ChkSenzaRipetizioni")->setChecked(m_senzaRipetizioni);
    opzione(m_esercizi == 4 ? "Opt4" : m_esercizi == 8 ? "Opt8" : "Opt12")->setChecked(true);
    opzione(m_operazioni == 5 ? "Opt5" : "Opt10")->setChecked(true);
    opzione(m_soluzioni == Soluzioni::PaginaPerScheda ? "OptPagine"
                : m_soluzioni == Soluzioni::Compatte  ? "OptCompatte"
                                                      : "OptNessuna")
        ->setChecked(true);
    m_mostrando = false;
}

void FrmClasse::Combo1_Change()
{
    m_calcolo = static_cast<std::int16_t>(elenco("Combo1")->ListIndex());
    AggiornaAnteprima();
}

void FrmClasse::Combo2_Change()
{
    m_copie = elenco("Combo2")->ListIndex() + 1;
    AggiornaAnteprima();
}

void FrmClasse::OptLivello1_Click()
{
    m_livello = 1;
    ScegliFonte(FonteScheda::Livello);
    AggiornaAnteprima();
}

void FrmClasse::OptLivello2_Click()
{
    m_livello = 2;
    ScegliFonte(FonteScheda::Livello);
    AggiornaAnteprima();
}

void FrmClasse::OptLivello3_Click()
{
    m_livello = 3;
    ScegliFonte(FonteScheda::Livello);
    AggiornaAnteprima();
}

void FrmClasse::OptLivello4_Click()
{
    m_livello = 4;
    ScegliFonte(FonteScheda::Livello);
    AggiornaAnteprima();
}

// All ten until the teacher narrows them, if none is ticked yet.
void FrmClasse::OptTabelline_Click()
{
    if (m_tabelline == 0) {
        m_tabelline = kTabellineTutte;
        MostraScelte();
    }
    ScegliFonte(FonteScheda::Tabelline);
    AggiornaAnteprima();
}

void FrmClasse::Chk1_Click()
{
    CambiaTabellina(1);
}

void FrmClasse::Chk2_Click()
{
    CambiaTabellina(2);
}

void FrmClasse::Chk3_Click()
{
    CambiaTabellina(3);
}

void FrmClasse::Chk4_Click()
{
    CambiaTabellina(4);
}

void FrmClasse::Chk5_Click()
{
    CambiaTabellina(5);
}

void FrmClasse::Chk6_Click()
{
    CambiaTabellina(6);
}

void FrmClasse::Chk7_Click()
{
    CambiaTabellina(7);
}

void FrmClasse::Chk8_Click()
{
    CambiaTabellina(8);
}

void FrmClasse::Chk9_Click()
{
    CambiaTabellina(9);
}

void FrmClasse::Chk10_Click()
{
    CambiaTabellina(10);
}

void FrmClasse::ChkSenzaRipetizioni_Click()
{
    m_senzaRipetizioni = casella("ChkSenzaRipetizioni")->isChecked();
    AggiornaAnteprima();
}

// A change of source brings its own default: tables without repeats, levels with them.
void FrmClasse::ScegliFonte(FonteScheda fonte)
{
    if (m_mostrando || fonte == m_fonte)
        return;
    m_fonte = fonte;
    m_senzaRipetizioni = fonte == FonteScheda::Tabelline;
    casella("ChkSenzaRipetizioni")->setChecked(m_senzaRipetizioni);
}

// A box ticked or cleared chooses the tables; the last one ticked stays, as a sheet needs one.
void FrmClasse::CambiaTabellina(int tabellina)
{
    const auto bit = static_cast<std::uint16_t>(1u << (tabellina - 1));
    if (casella("Chk" + std::to_string(tabellina))->isChecked())
        m_tabelline |= bit;
    else if (m_tabelline != bit)
        m_tabelline &= static_cast<std::uint16_t>(~bit);
    if (m_fonte != FonteScheda::Tabelline)
        opzione("OptTabelline")->setChecked(true); // its Click chooses the source
    MostraScelte();
    AggiornaAnteprima();
}

void FrmClasse::Opt4_Click()
{
    m_esercizi = 4;
    AggiornaAnteprima();
}

void FrmClasse::Opt8_Click()
{
    m_esercizi = 8;
    AggiornaAnteprima();
}

void FrmClasse::Opt12_Click()
{
    m_esercizi = 12;
    AggiornaAnteprima();
}

void FrmClasse::Opt5_Click()
{
    m_operazioni = 5;
    AggiornaAnteprima();
}

void FrmClasse::Opt10_Click()
{
    m_operazioni = 10;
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
    r.calcolo = m_calcolo;
    r.fonte = m_fonte;
    if (m_fonte == FonteScheda::Tabelline)
        r.tabelline = m_tabelline; // the level stays at its default, which a code leaves out
    else
        r.livello = m_livello;
    r.senzaRipetizioni = m_senzaRipetizioni;
    r.esercizi = m_esercizi;
    r.operazioni = m_operazioni;
    r.seme = m_fonte == FonteScheda::Tabelline ? m_semeTabelline : m_seme;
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
    if (ripeteNegliEsercizi(prima->ricetta))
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
    ui::collegaStampa();
    const auto stampante = stampantePredefinita();
    const EsitoStampa esito = StampaClasse(*stampante, *daStampare, m_soluzioni);
    if (const char *messaggio = messaggioEsito(esito); *messaggio)
        ui::MsgBox(QString::fromUtf8(messaggio));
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
    const QString proposta = QDir(cartellaPdf())
                                 .filePath(QStringLiteral("schede-%1%2")
                                               .arg(testo(daSalvare->front().codice),
                                                    QString::fromUtf8(kEstensionePdf)));
    QString percorso = chiediFile(widget(), proposta);
    if (percorso.isEmpty())
        return;
    if (QFileInfo(percorso).suffix().isEmpty())
        percorso += QString::fromUtf8(kEstensionePdf);
    m_cartella = QFileInfo(percorso).absolutePath();

    StampantePdf pdf;
    if (const char *messaggio = messaggioEsito(StampaClasse(pdf, *daSalvare, m_soluzioni));
        *messaggio) {
        ui::MsgBox(QString::fromUtf8(messaggio));
        return;
    }
    if (const QString errore = salvaDocumento(percorso, pdf.documento()); !errore.isEmpty())
        ui::MsgBox(QString::fromUtf8(kMessaggioNonSalvato).arg(errore));
}

} // namespace vorteno

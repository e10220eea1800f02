// SPDX-License-Identifier: GPL-3.0-or-later
// The review window, offscreen: opened from the class window's "Ripasso…", the results typed or
// opened from a file and read at once (bad lines told by number, nothing made), the review
// sheets stepped through in the preview, names looked up in a class list, the document printed
// and saved, the keyboard's path through it and the names a screen reader reads.

#include "AiutiFinestre.h"
#include "Controlli.h"
#include "FabbricaStampante.h"
#include "FrmRipasso.h"
#include "FrmStampaClasse.h"
#include "PannelloPiano.h"
#include "SchedaRipasso.h"
#include "StampanteRegistratrice.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

using namespace vorteno;
using aiuti::clicca;
using vorteno::prova::StampanteRegistratrice;

namespace {

FrmClasse &classe()
{
    return FrmClasse::istanza();
}

FrmRipasso &ripasso()
{
    return FrmRipasso::istanza();
}

// Three sheets of tables 6 to 9, 120 items each, and an adapted fourth: the set the results
// speak of.
const std::vector<SchedaClasse> &serie()
{
    static const std::vector<SchedaClasse> s = [] {
        RicettaScheda r;
        r.fonte = FonteScheda::Tabelline;
        r.tabelline = 0;
        for (int t : {6, 7, 8, 9})
            r.tabelline |= static_cast<std::uint16_t>(1u << (t - 1));
        r.seme = 64 * 4000;
        ElencoClasse elenco;
        for (const char *nome : {"Rossi Mario", "Bianchi Anna", "Verdi Luca"})
            elenco.alunni.push_back({nome});
        elenco.alunni.push_back({"Neri Pia", true, true});
        return componiSerie(r, elenco);
    }();
    return s;
}

const ElencoClasse &elenco()
{
    static const ElencoClasse e = [] {
        ElencoClasse e;
        for (const SchedaClasse &s : serie())
            e.alunni.push_back({s.alunno, s.ricetta.altaLeggibilita, s.ricetta.tavolaPitagorica});
        return e;
    }();
    return e;
}

// The k-th item's fact of sheet n as the page shows it, "7x8".
std::string fatto(std::size_t n, int k)
{
    const DatiScheda &d = serie()[n].dati;
    const int riga = 1 + k / 10, colonna = 1 + k % 10;
    return d.TestoA[riga][colonna] + "x" + d.TestoB[riga][colonna];
}

void scrivi(const std::string &testo)
{
    QPlainTextEdit *campo = ripasso().testo("Text1");
    QVERIFY(campo);
    campo->setFocus();
    campo->selectAll();
    // Typed as a paste would bring it.
    campo->insertPlainText(QString::fromStdString(testo));
}

QString stato()
{
    return ripasso().etichetta("Label2")->text();
}

} // namespace

class TestFrmRipasso : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void apertura();
    void righe_data();
    void righe();
    void anteprimaScheda();
    void perNome();
    void elencoDellaClasse();
    void apriFile();
    void stampaESalva();
    void tastiera();

private:
    aiuti::Messaggi m_messaggi;
    StampanteRegistratrice m_stampante;
    QTemporaryDir m_cartella;
};

void TestFrmRipasso::initTestCase()
{
    QVERIFY(m_cartella.isValid());
    aiuti::avvia();
    impostaFabbricaStampante(m_stampante.fabbrica());
    // The print dialog offers one printer, the recording one's stand-in.
    FrmStampaClasse::impostaElencoStampanti([](std::string *) {
        return std::vector<StampanteDisponibile> {{"vorteno-prova", "", true}};
    });
}

void TestFrmRipasso::init()
{
    m_messaggi.ricevuti.clear();
    aiuti::voce(FrmInizio::istanza(), "mnuClasse");
    QVERIFY(aiuti::attendiAttiva(classe()));
    clicca(classe().pulsante("CmdRipasso"));
    QVERIFY(aiuti::attendiAttiva(ripasso()));
}

void TestFrmRipasso::cleanup()
{
    FrmRipasso::impostaSceltaRisultati({});
    FrmClasse::impostaSceltaFile({});
    if (ripasso().caricata()) {
        scrivi("");
        ripasso().Unload();
    }
    if (classe().caricata())
        classe().Unload();
    aiuti::eliminaRimasti();
    QVERIFY(aiuti::attendiAttiva(FrmInizio::istanza()));
}

void TestFrmRipasso::cleanupTestCase()
{
    impostaFabbricaStampante({});
    aiuti::termina();
}

// Over the class window, which takes no input until it closes; nothing to make yet.
void TestFrmRipasso::apertura()
{
    QCOMPARE(ripasso().widget()->windowTitle(), QStringLiteral("RIPASSO MIRATO"));
    QVERIFY(!classe().abilitata());
    QVERIFY(ripasso().ripassi().empty());
    QVERIFY2(stato().contains(QStringLiteral("Scrivere o incollare i risultati")),
             qPrintable(stato()));
    clicca(ripasso().pulsante("CmdStampa"));
    QCOMPARE(m_messaggi.ricevuti.size(), 1);
    clicca(ripasso().pulsante("CmdChiudi"));
    QVERIFY(!ripasso().caricata());
    QVERIFY(classe().abilitata());
    QVERIFY(aiuti::attendiAttiva(classe()));
    clicca(classe().pulsante("CmdRipasso"));
    QVERIFY(aiuti::attendiAttiva(ripasso()));
}

void TestFrmRipasso::righe_data()
{
    QTest::addColumn<QString>("testo");
    // Per line read, the sheet of the set (from 0) and how many facts were missed; or, when
    // lines are refused, their numbers.
    QTest::addColumn<QList<int>>("schede");
    QTest::addColumn<QList<int>>("sbagliati");
    QTest::addColumn<QList<int>>("rifiutate");
    const auto c = [](std::size_t n) { return serie()[n].codice; };
    QTest::newRow("tre schede") << QString::fromStdString(
        "# lunedì\n" + c(0) + ": " + fatto(0, 0) + ", " + fatto(0, 57) + "\n" + c(1) + ": "
        + fatto(1, 3) + "\n" + c(2) + ": tutte giuste\n")
                                << QList<int> {0, 1, 2} << QList<int> {2, 1, 0} << QList<int> {};
    std::string errato = c(1);
    errato[1] = errato[1] == 'A' ? 'B' : 'A';
    QTest::newRow("un codice errato e un fatto che non c'è")
        << QString::fromStdString(c(0) + ": 3x4\n" + errato + ": " + fatto(1, 0) + "\n" + c(2)
                                  + ":\n")
        << QList<int> {} << QList<int> {} << QList<int> {1, 2};
}

// The text is read as vorteno-classe reads a results file: every line its review sheet, of the
// recipe and facts it names; bad lines by number, and then no sheet at all.
void TestFrmRipasso::righe()
{
    QFETCH(QString, testo);
    QFETCH(QList<int>, schede);
    QFETCH(QList<int>, sbagliati);
    QFETCH(QList<int>, rifiutate);
    scrivi(testo.toStdString());
    QCOMPARE(int(ripasso().ripassi().size()), int(schede.size()));
    for (qsizetype k = 0; k < schede.size(); ++k) {
        const SchedaClasse &r = ripasso().ripassi()[std::size_t(k)];
        QVERIFY(r.ripasso);
        QCOMPARE(r.ripasso->base, serie()[std::size_t(schede[k])].ricetta);
        QCOMPARE(int(r.ripasso->sbagliati.size()), sbagliati[k]);
    }
    QList<int> righe;
    for (const ErroreRisultati &e : ripasso().errori())
        righe << e.riga;
    QCOMPARE(righe, rifiutate);
    for (int riga : rifiutate)
        QVERIFY2(stato().contains(QStringLiteral("Riga %1: ").arg(riga)), qPrintable(stato()));
    if (!rifiutate.isEmpty()) {
        QVERIFY(ripasso().etichetta("Image1")->pixmap().isNull());
        clicca(ripasso().pulsante("CmdSalvaPdf"));
        QCOMPARE(m_messaggi.ricevuti.size(), 1);
        QVERIFY(m_messaggi.ricevuti.front().startsWith(QStringLiteral("Risultati da correggere")));
    } else {
        QVERIFY(!ripasso().etichetta("Image1")->pixmap().isNull());
    }
}

// "Scheda 1 ▸" goes round the review sheets, the status line naming the one shown.
void TestFrmRipasso::anteprimaScheda()
{
    const auto c = [](std::size_t n) { return serie()[n].codice; };
    scrivi(c(0) + ": " + fatto(0, 1) + "\n" + c(1) + ": " + fatto(1, 2) + "\n" + c(2) + ":\n");
    QCOMPARE(ripasso().ripassi().size(), std::size_t(3));
    QPushButton *avanti = ripasso().pulsante("CmdScheda");
    for (int passo = 0; passo < 4; ++passo) {
        const int n = passo % 3 + 1;
        QCOMPARE(ripasso().schedaInAnteprima(), n);
        QCOMPARE(avanti->text(), QStringLiteral("Scheda %1 \u25b8").arg(n));
        QVERIFY2(stato().contains(
                     QString::fromStdString(rigaCodice(ripasso().ripassi()[std::size_t(n - 1)]))),
                 qPrintable(stato()));
        clicca(avanti);
    }
    // Fewer lines keep the preview on a sheet that is still there.
    clicca(avanti); // on sheet 3
    QCOMPARE(ripasso().schedaInAnteprima(), 3);
    scrivi(c(0) + ":\n");
    QCOMPARE(ripasso().schedaInAnteprima(), 1);
    QVERIFY(!avanti->isEnabled());
}

// With the class list, a line may name the pupil: the sheet of that place in the set.
void TestFrmRipasso::perNome()
{
    ripasso().Unload();
    ripasso().Apri(classe(), elenco(), Soluzioni::PaginaPerScheda);
    QVERIFY(aiuti::attendiAttiva(ripasso()));
    QVERIFY2(ripasso().etichetta("LblElenco")->text().contains(QStringLiteral("4 alunni")),
             qPrintable(ripasso().etichetta("LblElenco")->text()));
    scrivi("neri pia: " + fatto(3, 0) + "\nSerie: " + serie()[0].codice
           + "\nBianchi Anna: tutte giuste\n");
    QVERIFY2(ripasso().errori().empty(), qPrintable(stato()));
    QCOMPARE(ripasso().ripassi().size(), std::size_t(2));
    QCOMPARE(ripasso().ripassi()[0].ripasso->base, serie()[3].ricetta);
    QVERIFY(ripasso().ripassi()[0].ricetta.altaLeggibilita);
    QCOMPARE(ripasso().ripassi()[0].alunno, std::string("Neri Pia"));
    QCOMPARE(ripasso().ripassi()[1].ripasso->base, serie()[1].ricetta);
    // Without the list, a name is no code.
    ripasso().Unload();
    ripasso().Apri(classe(), std::nullopt, Soluzioni::PaginaPerScheda);
    QVERIFY(aiuti::attendiAttiva(ripasso()));
    QCOMPARE(ripasso().errori().size(), std::size_t(2));
}

// The list opened in the class window is the one the review window looks the names up in.
void TestFrmRipasso::elencoDellaClasse()
{
    ripasso().Unload();
    const QString percorso = m_cartella.filePath(QStringLiteral("elenco.txt"));
    {
        QFile f(percorso);
        QVERIFY(f.open(QIODevice::WriteOnly));
        for (const AlunnoElenco &a : elenco().alunni)
            f.write(QByteArray::fromStdString(
                a.nome + (a.altaLeggibilita ? "; alta leggibilità, tavola pitagorica" : "")
                + "\n"));
    }
    PannelloPiano::impostaSceltaFileTesto(
        [percorso](QWidget *, bool, const QString &, const QString &) { return percorso; });
    clicca(classe().pulsante("CmdElenco"));
    PannelloPiano::impostaSceltaFileTesto({});
    QVERIFY2(m_messaggi.ricevuti.isEmpty(), qPrintable(m_messaggi.ricevuti.join('\n')));
    clicca(classe().pulsante("CmdRipasso"));
    QVERIFY(aiuti::attendiAttiva(ripasso()));
    QVERIFY2(ripasso().etichetta("LblElenco")->text().contains(QStringLiteral("4 alunni")),
             qPrintable(ripasso().etichetta("LblElenco")->text()));
    scrivi("Serie: " + serie()[2].codice + "\nVerdi Luca: " + fatto(2, 7) + "\n");
    QVERIFY2(ripasso().errori().empty(), qPrintable(stato()));
    QCOMPARE(ripasso().ripassi().size(), std::size_t(1));
    QCOMPARE(ripasso().ripassi()[0].ripasso->base, serie()[2].ricetta);
    // "Nessun elenco" in the class window: names are no codes again.
    scrivi("");
    ripasso().Unload();
    clicca(classe().pulsante("CmdNessunElenco"));
    clicca(classe().pulsante("CmdRipasso"));
    QVERIFY(aiuti::attendiAttiva(ripasso()));
    scrivi("Verdi Luca: " + fatto(2, 7) + "\n");
    QCOMPARE(ripasso().errori().size(), std::size_t(1));
}

// "Apri risultati…" puts the file's text in the field; a file that cannot be read is told, and the
// field keeps what it had.
void TestFrmRipasso::apriFile()
{
    const QString percorso = m_cartella.filePath(QStringLiteral("risultati.txt"));
    {
        QFile f(percorso);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::fromStdString(serie()[2].codice + ": " + fatto(2, 9) + "\r\n"));
    }
    QString scelto = percorso;
    FrmRipasso::impostaSceltaRisultati([&scelto](QWidget *, const QString &) { return scelto; });
    clicca(ripasso().pulsante("CmdApri"));
    QCOMPARE(ripasso().ripassi().size(), std::size_t(1));
    QCOMPARE(ripasso().ripassi()[0].ripasso->base, serie()[2].ricetta);
    const QString prima = ripasso().testo("Text1")->toPlainText();
    scelto = m_cartella.filePath(QStringLiteral("manca.txt"));
    clicca(ripasso().pulsante("CmdApri"));
    QCOMPARE(m_messaggi.ricevuti.size(), 1);
    QVERIFY2(
        m_messaggi.ricevuti.front().startsWith(QStringLiteral("Risultati non letti (manca.txt)")),
        qPrintable(m_messaggi.ricevuti.front()));
    QCOMPARE(ripasso().testo("Text1")->toPlainText(), prima);
    QCOMPARE(ripasso().ripassi().size(), std::size_t(1));
}

// Through the print dialog, one job: each review sheet, each key, the summary last (2 × 2 + 1
// pages); the PDF is saved where the teacher says.
void TestFrmRipasso::stampaESalva()
{
    scrivi(serie()[0].codice + ": " + fatto(0, 4) + "\n" + serie()[1].codice + ": " + fatto(1, 4)
           + ", " + fatto(1, 5) + "\n");
    const std::size_t lavori = m_stampante.lavori().size();
    clicca(ripasso().pulsante("CmdStampa"));
    FrmStampaClasse &dialogo = FrmStampaClasse::istanza();
    QVERIFY(aiuti::attendiAttiva(dialogo));
    QVERIFY(!ripasso().abilitata());
    clicca(dialogo.pulsante("CmdStampa"));
    QVERIFY(!dialogo.caricata());
    QVERIFY(ripasso().abilitata());
    QVERIFY2(m_messaggi.ricevuti.isEmpty(), qPrintable(m_messaggi.ricevuti.join('\n')));
    QCOMPARE(m_stampante.lavori().size(), lavori + 1);
    QCOMPARE(m_stampante.lavori().back(), 2 * 2 + 1);
    bool riepilogo = false;
    for (const auto &voce : m_stampante.pagine().back())
        riepilogo = riepilogo || voce.testo.find("Riepilogo della classe") != std::string::npos;
    QVERIFY(riepilogo);
    QVERIFY2(stato().contains(QStringLiteral("inviate alla stampante")), qPrintable(stato()));

    const QString pdf = m_cartella.filePath(QStringLiteral("ripasso"));
    FrmClasse::impostaSceltaFile([&pdf](QWidget *, const QString &proposta) {
        return proposta.endsWith(".pdf") ? pdf : QString();
    });
    clicca(ripasso().pulsante("CmdSalvaPdf"));
    QVERIFY2(m_messaggi.ricevuti.isEmpty(), qPrintable(m_messaggi.ricevuti.join('\n')));
    QFile salvato(pdf + ".pdf");
    QVERIFY(salvato.open(QIODevice::ReadOnly));
    QVERIFY(salvato.read(5) == "%PDF-");
    QVERIFY2(stato().contains(QStringLiteral("Salvato: ripasso.pdf")), qPrintable(stato()));
}

// Tab goes from the results (where it types no tab) through the buttons in order; the field and
// the preview have names a screen reader reads.
void TestFrmRipasso::tastiera()
{
    scrivi(serie()[0].codice + ":\n" + serie()[1].codice + ":\n");
    QPlainTextEdit *campo = ripasso().testo("Text1");
    QCOMPARE(campo->accessibleName(), QStringLiteral("Risultati"));
    QCOMPARE(ripasso().etichetta("Image1")->accessibleName(),
             QStringLiteral("Anteprima della scheda di ripasso"));
    campo->setFocus();
    QVERIFY(QTest::qWaitFor([campo] { return campo->hasFocus(); }));
    const QString prima = campo->toPlainText();
    QStringList percorso;
    for (int k = 0; k < 6; ++k) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        percorso << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(campo->toPlainText(), prima);
    QCOMPARE(
        percorso,
        (QStringList {"CmdApri", "CmdScheda", "CmdStampa", "CmdSalvaPdf", "CmdChiudi", "Text1"}));
    // From the class window: the button after "Codice".
    QCOMPARE(ripasso().pulsante("CmdStampa")->text(), QStringLiteral("Stampa…"));
    QCOMPARE(classe().pulsante("CmdRipasso")->text(), QStringLiteral("Ripasso…"));
    QCOMPARE(classe().campo("Text1")->nextInFocusChain(), classe().pulsante("CmdRipasso"));
}

QTEST_MAIN(TestFrmRipasso)
#include "tst_frmripasso.moc"

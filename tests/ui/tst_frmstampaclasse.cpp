// SPDX-License-Identifier: GPL-3.0-or-later
// The class set's print dialog, offscreen: the printers offered, "Fronte e retro" and the pages
// it counts, what "Stampa" and "Annulla" hand back, and the window under it.

#include "AiutiFinestre.h"
#include "Controlli.h"
#include "FrmStampaClasse.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QWindow>

#include <optional>

using namespace vorteno;
using aiuti::clicca;

namespace {

// A window to open the dialog over.
constexpr ui::DescrizioneControllo kSotto[] = {
    {.nome = "Command1",
     .tipo = ui::TipoControllo::Pulsante,
     .didascalia = "Stampa…",
     .rettangolo = {120, 120, 2000, 500}},
};
constexpr const char *kFocusSotto[] = {"Command1"};
constexpr ui::DescrizioneFinestra kFormaSotto {
    .nome = "FrmSotto",
    .didascalia = "SOTTO",
    .stile = ui::StileFinestra::BordoFisso,
    .larghezza = 4000,
    .altezza = 2000,
    .sfondo = {},
    .menu = {},
    .controlli = kSotto,
    .ordineFocus = kFocusSotto,
};
class FrmSotto final : public ui::Finestra
{
public:
    FrmSotto()
        : Finestra(kFormaSotto)
    { }
};

FrmStampaClasse &dialogo()
{
    return FrmStampaClasse::istanza();
}

const std::vector<StampanteDisponibile> kStampanti = {
    {"aula-3b", "Stampante della 3ª B", true},
    {"segreteria", "", false},
};

} // namespace

class TstFrmStampaClasse : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        FrmStampaClasse::impostaElencoStampanti([](std::string *) { return kStampanti; });
        m_sotto.Show();
        m_stampate.clear();
    }
    void cleanup()
    {
        dialogo().Unload();
        m_sotto.Unload();
        aiuti::eliminaRimasti();
    }

    // The default printer first and chosen; both sides double the count of sheets saved; the
    // window under it takes no input meanwhile; "Stampa" hands back what was chosen.
    void stampa()
    {
        apri(52);
        QVERIFY(!m_sotto.abilitata());
        ui::ElencoDiscesa *elenco = dialogo().elenco("Combo1");
        QCOMPARE(elenco->count(), 2);
        QCOMPARE(elenco->Text(), QStringLiteral("aula-3b (predefinita)"));
        QCOMPARE(elenco->List(1), QStringLiteral("segreteria"));
        QCOMPARE(pagine(), QStringLiteral("Pagine da stampare: 52"));

        elenco->setCurrentIndex(1);
        emit elenco->activated(1);
        dialogo().casella("Check1")->click();
        QCOMPARE(pagine(), QStringLiteral("Pagine da stampare: 56, su 28 fogli"));
        if (const QByteArray foto = qgetenv("VORTENO_FOTO_STAMPA"); !foto.isEmpty())
            dialogo().widget()->grab().save(QString::fromLocal8Bit(foto));
        clicca(dialogo().pulsante("CmdStampa"));

        QVERIFY(!dialogo().caricata());
        QVERIFY(m_sotto.abilitata());
        QCOMPARE(m_stampate.size(), std::size_t(1));
        QCOMPARE(m_stampate.front(), (ScelteStampa {"segreteria", true}));

        // Opened again in the run, it proposes what was chosen last.
        apri(52);
        QCOMPARE(dialogo().elenco("Combo1")->Text(), QStringLiteral("segreteria"));
        QVERIFY(dialogo().casella("Check1")->isChecked());
    }

    // "Annulla", Escape or the close box: nothing is printed, the window under it works again.
    void annullo_data()
    {
        QTest::addColumn<int>("come");
        QTest::newRow("Annulla") << 0;
        QTest::newRow("Esc") << 1;
        QTest::newRow("chiusura") << 2;
    }
    void annullo()
    {
        QFETCH(int, come);
        apri(3);
        if (come == 0)
            clicca(dialogo().pulsante("CmdAnnulla"));
        else if (come == 1) {
            // Through the window, as the window system delivers a key: shortcuts included.
            dialogo().casella("Check1")->setFocus();
            QTRY_VERIFY(dialogo().casella("Check1")->hasFocus());
            QTest::keyClick(dialogo().widget()->windowHandle(), Qt::Key_Escape);
        } else
            dialogo().widget()->close();
        QVERIFY(!dialogo().caricata());
        QVERIFY(m_sotto.abilitata());
        QVERIFY(m_stampate.empty());
    }

    // By keyboard alone: Tab reaches the list, the box and the buttons in that order, Space
    // ticks the box, Enter on "Stampa" prints.
    void tastiera()
    {
        apri(7);
        QWidget *elenco = dialogo().elenco("Combo1");
        elenco->setFocus();
        QTRY_VERIFY(elenco->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), dialogo().casella("Check1"));
        // The run keeps the last choice: Space turns it over, whichever it was.
        const bool prima = dialogo().casella("Check1")->isChecked();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(dialogo().casella("Check1")->isChecked(), !prima);
        QCOMPARE(pagine(),
                 prima ? QStringLiteral("Pagine da stampare: 7")
                       : QStringLiteral("Pagine da stampare: 11, su 6 fogli"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), dialogo().pulsante("CmdStampa"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(m_stampate.size(), std::size_t(1));
        QCOMPARE(m_stampate.front().fronteRetro, !prima);
    }

    // No printer, or a server that does not answer: it says why and offers nothing to print.
    void nessunaStampante_data()
    {
        QTest::addColumn<QString>("motivo");
        QTest::addColumn<QString>("atteso");
        QTest::newRow("nessuna")
            << QString()
            << QStringLiteral(
                   "Nessuna stampante installata: aggiungerne una nelle impostazioni di stampa.");
        QTest::newRow("server muto") << QStringLiteral("Il server di stampa non risponde.")
                                     << QStringLiteral("Il server di stampa non risponde.");
    }
    void nessunaStampante()
    {
        QFETCH(QString, motivo);
        QFETCH(QString, atteso);
        FrmStampaClasse::impostaElencoStampanti([motivo](std::string *m) {
            *m = motivo.toStdString();
            return std::vector<StampanteDisponibile> {};
        });
        apri(3);
        QCOMPARE(dialogo().etichetta("Label3")->text(), atteso);
        QVERIFY(!dialogo().pulsante("CmdStampa")->isEnabled());
        clicca(dialogo().pulsante("CmdAnnulla"));
        QVERIFY(m_sotto.abilitata());
    }

private:
    void apri(int pagineUnLato)
    {
        dialogo().Chiedi(
            m_sotto,
            [pagineUnLato](bool fronteRetro) {
                // Both sides: four blank backs, say.
                return fronteRetro ? pagineUnLato + 4 : pagineUnLato;
            },
            [this](const ScelteStampa &s) { m_stampate.push_back(s); });
        QVERIFY(dialogo().caricata());
        // Its keys (Escape among them) reach it once it is the active window.
        QVERIFY(aiuti::attendiAttiva(dialogo()));
    }
    static QString pagine() { return dialogo().etichetta("Label2")->text(); }

    FrmSotto m_sotto;
    std::vector<ScelteStampa> m_stampate;
};

QTEST_MAIN(TstFrmStampaClasse)
#include "tst_frmstampaclasse.moc"

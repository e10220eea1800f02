// SPDX-License-Identifier: GPL-3.0-or-later
// A document put out: one job of its pages on a printer, one PDF in memory or in a file, a
// failure told in its one outcome with nothing left half made, and the same document put out
// again afterwards.
#include "Documento.h"
#include "SchedaClasse.h"
#include "StampanteRegistratrice.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace vorteno;
using vorteno::prova::StampanteRegistratrice;

Q_DECLARE_METATYPE(vorteno::Soluzioni)

namespace {

std::vector<SchedaClasse> serie(int copie)
{
    RicettaScheda r;
    r.seme = 64;
    return componiSerie(r, copie);
}

bool pdfIntero(const QByteArray &documento)
{
    return documento.startsWith("%PDF-") && documento.trimmed().endsWith("%%EOF");
}

} // namespace

class TstDocumento : public QObject
{
    Q_OBJECT

private slots:
    void unLavoro_data();
    void unLavoro();
    void guastoENuovaProva();
    void salvaEPdf();
    void fileNonScrivibile();
};

void TstDocumento::unLavoro_data()
{
    QTest::addColumn<int>("copie");
    QTest::addColumn<Soluzioni>("soluzioni");
    QTest::addColumn<bool>("fronteRetro");
    QTest::addColumn<int>("pagine");
    // Each pupil's page, then a key per sheet. On both sides every pupil's sheet on a paper of its
    // own and the keys from a front: p1, blank, p2, blank, p3, blank, k1, k2, k3.
    QTest::newRow("3 e le soluzioni") << 3 << Soluzioni::PaginaPerScheda << false << 6;
    QTest::newRow("3 senza soluzioni") << 3 << Soluzioni::Nessuna << false << 3;
    QTest::newRow("3 fronte e retro") << 3 << Soluzioni::PaginaPerScheda << true << 9;
    QTest::newRow("una") << 1 << Soluzioni::Nessuna << false << 1;
}

// All the pages reach the printer as one job, in order.
void TstDocumento::unLavoro()
{
    QFETCH(int, copie);
    QFETCH(Soluzioni, soluzioni);
    QFETCH(bool, fronteRetro);
    QFETCH(int, pagine);
    const std::vector<SchedaClasse> schede = serie(copie);
    const Documento documento = Documento::diClasse(schede, soluzioni, fronteRetro);
    QCOMPARE(int(documento.pagine().size()), pagine);
    StampanteRegistratrice stampante;
    const EsitoDocumento esito = documento.stampa(stampante);
    QVERIFY(esito.riuscito());
    QCOMPARE(stampante.lavori(), std::vector<int> {pagine});
}

// A printer that fails mid-document: the outcome says so, the job is abandoned, and the same
// document prints whole the next time.
void TstDocumento::guastoENuovaProva()
{
    const std::vector<SchedaClasse> schede = serie(2);
    const Documento documento = Documento::diClasse(schede, Soluzioni::PaginaPerScheda);
    StampanteRegistratrice stampante;
    stampante.fallisciAl(StampanteRegistratrice::Operazione::NewPage, 2);
    const EsitoDocumento guasto = documento.stampa(stampante);
    QVERIFY(!guasto.riuscito());
    QCOMPARE(guasto.esito, EsitoStampa::ProblemaStampa);
    QVERIFY(guasto.erroreFile.isEmpty());
    QCOMPARE(stampante.documentiAbbandonati(), 1);
    QVERIFY(stampante.lavori().empty());

    QVERIFY(documento.stampa(stampante).riuscito());
    QCOMPARE(stampante.lavori(), std::vector<int> {4});
}

// The same PDF in memory and in a file, by either form of the file's name.
void TstDocumento::salvaEPdf()
{
    QTemporaryDir cartella;
    QVERIFY(cartella.isValid());
    const std::vector<SchedaClasse> schede = serie(2);
    const Documento documento = Documento::diClasse(schede, Soluzioni::Compatte);
    QByteArray inMemoria;
    QVERIFY(documento.pdf(inMemoria).riuscito());
    QVERIFY(pdfIntero(inMemoria));

    const QString percorso = cartella.filePath(QStringLiteral("schede.pdf"));
    QVERIFY(documento.salva(percorso).riuscito());
    const QByteArray percorsoDiSistema = QFile::encodeName(cartella.filePath("altre.pdf"));
    QVERIFY(documento.salva(percorsoDiSistema).riuscito());
    for (const QString &nome : {percorso, QFile::decodeName(percorsoDiSistema)}) {
        QFile file(nome);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray letto = file.readAll();
        QVERIFY(pdfIntero(letto));
        QCOMPARE(letto.size(), inMemoria.size());
    }
}

// A folder that is not there: the pages were made, the file was not, and nothing is left.
void TstDocumento::fileNonScrivibile()
{
    QTemporaryDir cartella;
    QVERIFY(cartella.isValid());
    const std::vector<SchedaClasse> schede = serie(1);
    const Documento documento = Documento::diClasse(schede, Soluzioni::Nessuna);
    const QString percorso = cartella.filePath(QStringLiteral("manca/schede.pdf"));
    const EsitoDocumento esito = documento.salva(percorso);
    QCOMPARE(esito.esito, EsitoStampa::Stampata);
    QVERIFY(!esito.erroreFile.isEmpty());
    QVERIFY(!esito.riuscito());
    QVERIFY(QDir(cartella.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

QTEST_MAIN(TstDocumento)
#include "tst_documento.moc"

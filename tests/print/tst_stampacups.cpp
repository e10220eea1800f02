// SPDX-License-Identifier: GPL-3.0-or-later
// Printing to a real print server: a private cupsd whose default queue writes each job to a PDF.
#include "AttesaServer.h"
#include "CodaCups.h"
#include "ElencoFont.h"
#include "FabbricaStampante.h"
#include "GeneraScheda.h"
#include "InoltroStampante.h"
#include "LetturaPdf.h"
#include "LibreriaCups.h"
#include "RelaisBloccabile.h"
#include "SeguiLavoro.h"
#include "ServerCupsPrivato.h"
#include "StampaScheda.h"
#include "StampantePredefinita.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

using namespace vorteno;
using namespace vorteno::prova;

namespace {

// What a print reads of the sheet.
SchedaDaStampare daStampare(const DatiScheda &d)
{
    return {d.Scheda, d.NumEsercizi, d.NumOperazioni};
}

// The queue's A4 paper and the printable area its PPD gives ("18 36 577 806"), in points.
constexpr double kLarghezzaA4 = 595.28;
constexpr double kAltezzaA4 = 841.89;
constexpr double kTwipPerPunto = 20;
constexpr double kTolleranza = 2.0 / kTwipPerPunto; // two twips

// The generic PDF queue's A4: "18 36 577 806" from the bottom-left.
constexpr AreaPdf kAreaA4 = {18, 36, 577, 806};

QString esegui(const QString &programma, const QStringList &argomenti)
{
    QProcess p;
    p.start(programma, argomenti);
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The page a print of this sheet must give.
QList<RigaAttesa> righeAttese(const DatiScheda &d, const Modulo1 &m)
{
    return paginaSchedaAttesa(d.Scheda, d.NumEsercizi, d.NumOperazioni, m);
}

// The scale the page was drawn at: from the name line (y 1000) to the level line (y 15500).
double scalaDellaPagina(const QList<ParolaPdf> &parole)
{
    double primo = -1, ultimo = -1;
    for (const ParolaPdf &p : parole) {
        if (p.testo == QStringLiteral("Cognome"))
            primo = p.y;
        if (p.testo == QStringLiteral("Livello"))
            ultimo = p.y;
    }
    return primo < 0 || ultimo < 0 ? 0 : (ultimo - primo) / ((15500 - 1000) / kTwipPerPunto);
}

// Each word of each line inside the printable area, at the place a fixed-pitch font puts it on
// the page drawn at `scala` from the area's corner, and no word besides.
void verificaPosizioni(const QList<ParolaPdf> &trovate, const QList<RigaAttesa> &attese,
                       const AreaPdf &area, double scala)
{
    const QString errore = confrontaParole(trovate, attese, area, scala, kTolleranza);
    QVERIFY2(errore.isEmpty(), qPrintable(errore));
}

// The words of the page, where the generic A4 queue must have drawn them: uniformly smaller
// so that the footer stays on the paper.
void verificaPaginaA4(const QList<ParolaPdf> &parole, const QList<RigaAttesa> &attese)
{
    const double scala = scalaDellaPagina(parole);
    QVERIFY2(scala > 0.97 && scala < 0.99, qPrintable(QString::number(scala)));
    verificaPosizioni(parole, attese, kAreaA4, scala);
}

struct Foglio
{
    DatiScheda dati;
    Modulo1 impostazioni;
};

Foglio schedaAlunni()
{
    Foglio f;
    f.impostazioni.ImpostaLivello(3);
    f.impostazioni.ImpostaCalcolo(2);
    SorgentePcg sorgente(SorgentePcg::Entropia::Nessuna);
    GeneraScheda(f.dati, f.impostazioni, sorgente, 4321.0f);
    f.dati.Scheda = f.dati.TestoAlunni;
    f.dati.NumEsercizi = 12;
    f.dati.NumOperazioni = 10;
    f.impostazioni.TipoScheda = 1;
    f.impostazioni.PiePagina = kPiePaginaAlunni;
    return f;
}

bool stessoStato(const Foglio &a, const Foglio &b)
{
    return a.dati.Scheda == b.dati.Scheda && a.dati.TestoAlunni == b.dati.TestoAlunni
        && a.dati.TestoDocenti == b.dati.TestoDocenti && a.dati.NumEsercizi == b.dati.NumEsercizi
        && a.dati.NumOperazioni == b.dati.NumOperazioni
        && a.impostazioni.TipoScheda == b.impostazioni.TipoScheda
        && a.impostazioni.PiePagina == b.impostazioni.PiePagina
        && a.impostazioni.Livello == b.impostazioni.Livello
        && a.impostazioni.Consegna == b.impostazioni.Consegna
        && a.impostazioni.Obiettivo == b.impostazioni.Obiettivo;
}

// The default printer, with something done to the server just before the page is ended.
class GuastoPrimaDellaFine final : public InoltroStampante
{
public:
    explicit GuastoPrimaDellaFine(std::function<void()> guasto)
        : InoltroStampante(std::make_unique<StampantePredefinita>())
        , m_guasto(std::move(guasto))
    { }
    void EndDoc() override
    {
        m_guasto();
        InoltroStampante::EndDoc();
    }

private:
    std::function<void()> m_guasto;
};

// The generic PDF queue's own description, from which other papers and margins are made.
constexpr const char *kPpdGenerico = "/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd";

enum class Guasto {
    NessunaPredefinita,
    ServerSpento,
    CodaRifiuta,
    CodaFerma,
    ServerBloccato,        // stops answering before the job
    BloccoDopoIlDocumento, // stops answering once the whole document is sent
    DispositivoGuasto,     // the queue takes the job, then cannot write it out
};

} // namespace

class TstStampaCups : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { m_server.reset(); }
    void formatoDellaCoda();
    void paginaStampata();
    void senzaAdattamento();
    void piuPagineUnLavoro();
    void carta_data();
    void carta();
    void cartaScelta_data();
    void cartaScelta();
    void guasto_data();
    void guasto();
    void annulloDelLavoro_data();
    void annulloDelLavoro();
    void libreriaMancante_data();
    void libreriaMancante();
    void stampanteScelta_data();
    void stampanteScelta();
    void stampantiElencate();

private:
    bool provoca(Guasto g);
    bool rimedia(Guasto g);

    std::unique_ptr<ServerCupsPrivato> m_server;
    std::unique_ptr<RelaisBloccabile> m_relais;
};

void TstStampaCups::initTestCase()
{
    m_server = std::make_unique<ServerCupsPrivato>();
    QVERIFY2(m_server->errore().isEmpty(), qPrintable(m_server->errore()));
}

void TstStampaCups::formatoDellaCoda()
{
    const FormatoPagina f = formatoPredefinito();
    QCOMPARE(QString::fromStdString(f.media), QStringLiteral("iso_a4_210x297mm"));
    // The PPD gives A4 as 595 x 842 pt.
    QVERIFY(std::abs(f.larghezzaMm - 210) < 0.2);
    QVERIFY(std::abs(f.altezzaMm - 297) < 0.2);
    QCOMPARE(f.sinistraMm, 6.35); // 18 pt
    QCOMPARE(f.altoMm, 12.70);    // 36 pt
}

void TstStampaCups::paginaStampata()
{
    const Foglio prima = schedaAlunni();
    Foglio f = prima;
    auto stampante = stampantePredefinita();
    QCOMPARE(StampaScheda(*stampante, daStampare(f.dati), f.impostazioni), EsitoStampa::Stampata);
    QVERIFY(stessoStato(prima, f));

    const QString pdf = m_server->attendiLavoro(QStringLiteral("pagina"));
    QVERIFY(!pdf.isEmpty());
    QCOMPARE(m_server->lavoriInAttesa(), 0);

    const QString info = esegui(QStringLiteral("pdfinfo"), {pdf});
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
    const auto misura
        = QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts")).match(info);
    QVERIFY(misura.hasMatch());
    QVERIFY(std::abs(misura.captured(1).toDouble() - kLarghezzaA4) < 0.5);
    QVERIFY(std::abs(misura.captured(2).toDouble() - kAltezzaA4) < 0.5);

    verificaPaginaA4(parolePdf(pdf), righeAttese(prima.dati, prima.impostazioni));

    // One font, embedded: the clone drawn for the first of the two names the printer lists.
    std::string famiglia;
    for (const VoceFont &v : fontStampabili())
        if (famiglia.empty() && (v.nome == "Courier" || v.nome == "Courier New"))
            famiglia = v.famiglia;
    QVERIFY(!famiglia.empty());
    QVERIFY(QFontInfo(QFont(QString::fromStdString(famiglia))).fixedPitch());
    const QStringList font
        = esegui(QStringLiteral("pdffonts"), {pdf}).split('\n', Qt::SkipEmptyParts).mid(2);
    QCOMPARE(font.size(), 1);
    const QStringList colonne = font.front().split(' ', Qt::SkipEmptyParts);
    QVERIFY2(colonne.front().contains(QString::fromStdString(famiglia).remove(' ')),
             qPrintable(font.front()));
    QCOMPARE(colonne.value(colonne.size() - 5), QStringLiteral("yes")); // emb
}

void TstStampaCups::senzaAdattamento()
{
    // The page is laid out at absolute positions: the job tells the printer not to fit it to
    // the paper (a fitted page would move every item).
    Foglio f = schedaAlunni();
    auto stampante = stampantePredefinita();
    QCOMPARE(StampaScheda(*stampante, daStampare(f.dati), f.impostazioni), EsitoStampa::Stampata);
    QVERIFY(!m_server->attendiLavoro(QStringLiteral("senza-adattamento")).isEmpty());
    QCOMPARE(m_server->attributoUltimoLavoro("print-scaling"), QStringLiteral("none"));
}

void TstStampaCups::piuPagineUnLavoro()
{
    // Pages of one document reach the server as one job, each laid out like a single page.
    Foglio alunni = schedaAlunni();
    Foglio docenti = schedaAlunni();
    docenti.dati.Scheda = docenti.dati.TestoDocenti;
    docenti.dati.NumEsercizi = 4;
    docenti.dati.NumOperazioni = 5;
    docenti.impostazioni.TipoScheda = 2;
    docenti.impostazioni.PiePagina = kPiePaginaDocenti;

    StampantePredefinita stampante;
    const std::string font = FontDellaScheda(stampante);
    QVERIFY(!font.empty());
    stampante.SetFontName(font);
    PaginaScheda(daStampare(alunni.dati), alunni.impostazioni).disegna(stampante, font);
    stampante.NewPage();
    PaginaScheda(daStampare(docenti.dati), docenti.impostazioni).disegna(stampante, font);
    stampante.EndDoc();

    const QString pdf = m_server->attendiLavoro(QStringLiteral("due-pagine"));
    QVERIFY(!pdf.isEmpty());
    QCOMPARE(m_server->lavoriInAttesa(), 0);
    QVERIFY(!m_server->uscitaPresente());
    const QString info = esegui(QStringLiteral("pdfinfo"), {pdf});
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n"))), qPrintable(info));
    verificaPaginaA4(parolePdf(pdf, 1), righeAttese(alunni.dati, alunni.impostazioni));
    verificaPaginaA4(parolePdf(pdf, 2), righeAttese(docenti.dati, docenti.impostazioni));
}

void TstStampaCups::carta_data()
{
    QTest::addColumn<QString>("formato");      // the queue's default PageSize
    QTest::addColumn<QString>("areaA4");       // another A4 printable area for the PPD, or ""
    QTest::addColumn<QList<double>>("foglio"); // width, height, pt
    QTest::addColumn<QList<double>>("area");   // left, top, right, bottom, pt from the top-left
    QTest::addColumn<double>("scalaMinima");
    QTest::addColumn<double>("scalaMassima");
    QTest::addColumn<EsitoStampa>("esito");

    QTest::newRow("A4, margini di mezzo pollice")
        << "A4"
        << "" << QList<double> {595, 842} << QList<double> {18, 36, 577, 806} << 0.97 << 0.99
        << EsitoStampa::Stampata;
    QTest::newRow("A4, margini di 5 mm")
        << "A4"
        << "14.17 14.17 580.83 827.83" << QList<double> {595, 842}
        << QList<double> {14.17, 14.17, 580.83, 827.83} << 1.0 << 1.0 << EsitoStampa::Stampata;
    QTest::newRow("Letter") << "Letter"
                            << "" << QList<double> {612, 792} << QList<double> {18, 36, 594, 756}
                            << 0.90 << 0.94 << EsitoStampa::Stampata;
    QTest::newRow("A5") << "A5"
                        << "" << QList<double> {420, 595} << QList<double> {18, 36, 402, 559} << 0.0
                        << 0.0 << EsitoStampa::FoglioPiccolo;
}

// The queue's own paper is kept: where the layout fits it is printed at its twips, where it
// does not it is drawn uniformly smaller from the printable corner, and a sheet far too small
// gets a message instead of a page with lines missing.
void TstStampaCups::carta()
{
    QFETCH(QString, formato);
    QFETCH(QString, areaA4);
    QFETCH(QList<double>, foglio);
    QFETCH(QList<double>, area);
    QFETCH(double, scalaMinima);
    QFETCH(double, scalaMassima);
    QFETCH(EsitoStampa, esito);

    const QString coda = QString::fromLatin1(ServerCupsPrivato::kCoda);
    if (!areaA4.isEmpty()) {
        QFile generico(QString::fromLatin1(kPpdGenerico));
        QVERIFY(generico.open(QIODevice::ReadOnly));
        QByteArray ppd = generico.readAll();
        const QByteArray riga = "*ImageableArea A4/A4: \"18 36 577 806\"";
        QVERIFY(ppd.contains(riga));
        ppd.replace(riga, "*ImageableArea A4/A4: \"" + areaA4.toLatin1() + "\"");
        QFile proprio(m_server->cartella() + QStringLiteral("/a4-proprio.ppd"));
        QVERIFY(proprio.open(QIODevice::WriteOnly));
        proprio.write(ppd);
        proprio.close();
        QVERIFY(m_server->comando(
            QStringLiteral("lpadmin"),
            {QStringLiteral("-p"), coda, QStringLiteral("-P"), proprio.fileName()}));
    }
    QVERIFY(m_server->comando(
        QStringLiteral("lpadmin"),
        {QStringLiteral("-p"), coda, QStringLiteral("-o"), QStringLiteral("PageSize=") + formato}));

    const Foglio prima = schedaAlunni();
    Foglio f = prima;
    auto stampante = stampantePredefinita();
    const EsitoStampa avuto = StampaScheda(*stampante, daStampare(f.dati), f.impostazioni);
    const bool ripristinata = m_server->ricreaCoda();
    QCOMPARE(avuto, esito);
    QVERIFY(ripristinata);
    QVERIFY(stessoStato(prima, f));
    if (esito != EsitoStampa::Stampata) {
        QCOMPARE(messaggioEsito(esito),
                 "Il foglio della stampante è troppo piccolo per la scheda.");
        QCOMPARE(m_server->lavoriInAttesa(), 0);
        QVERIFY(!m_server->uscitaPresente());
        return;
    }

    const QString pdf = m_server->attendiLavoro(
        QStringLiteral("carta-%1").arg(QTest::currentDataTag()).replace(' ', '-').remove(','));
    QVERIFY(!pdf.isEmpty());
    const QString info = esegui(QStringLiteral("pdfinfo"), {pdf});
    const auto misura
        = QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts")).match(info);
    QVERIFY2(misura.hasMatch(), qPrintable(info));
    QVERIFY(std::abs(misura.captured(1).toDouble() - foglio[0]) < 0.5);
    QVERIFY(std::abs(misura.captured(2).toDouble() - foglio[1]) < 0.5);

    const QList<ParolaPdf> parole = parolePdf(pdf);
    const double scala = scalaMinima == 1.0 ? 1.0 : scalaDellaPagina(parole);
    qInfo("%s: drawn at %.4f of its size", QTest::currentDataTag(), scala);
    QVERIFY2(scala >= scalaMinima && scala <= scalaMassima, qPrintable(QString::number(scala)));
    verificaPosizioni(parole, righeAttese(prima.dati, prima.impostazioni),
                      {area[0], area[1], area[2], area[3]}, scala);
}

void TstStampaCups::cartaScelta_data()
{
    QTest::addColumn<QString>("scelta");       // lpoptions -o media=...
    QTest::addColumn<QString>("della");        // the queue's default PageSize
    QTest::addColumn<QList<double>>("foglio"); // width, height of the job's page, pt; empty:
                                               // the paper is too small
    const QList<double> a4 {595, 842}, letter {612, 792};
    QTest::newRow("A4") << "A4"
                        << "Letter" << a4;
    QTest::newRow("a4, nome IPP di una volta") << "a4"
                                               << "Letter" << a4;
    QTest::newRow("A4, come la coda") << "A4"
                                      << "A4" << a4;
    QTest::newRow("nome standard") << "iso_a4_210x297mm"
                                   << "Letter" << a4;
    QTest::newRow("Letter") << "Letter"
                            << "A4" << letter;
    QTest::newRow("Legal") << "Legal"
                           << "A4" << QList<double> {612, 1008};
    QTest::newRow("Executive") << "Executive"
                               << "A4" << QList<double> {522, 756};
    QTest::newRow("B5 (il nome del PPD: JIS)") << "B5"
                                               << "A4" << QList<double> {516, 729};
    QTest::newRow("A5") << "A5"
                        << "Letter" << QList<double> {};
    QTest::newRow("sconosciuto: la carta della coda") << "foglio-di-casa"
                                                      << "Letter" << letter;
}

// The paper a user chose with lpoptions, by the names people type and PPDs use, is the job's
// paper; a name nobody knows gives the queue's own paper instead of a failed print.
void TstStampaCups::cartaScelta()
{
    QFETCH(QString, scelta);
    QFETCH(QString, della);
    QFETCH(QList<double>, foglio);
    const QString coda = QString::fromLatin1(ServerCupsPrivato::kCoda);
    QVERIFY(m_server->comando(
        QStringLiteral("lpadmin"),
        {QStringLiteral("-p"), coda, QStringLiteral("-o"), QStringLiteral("PageSize=") + della}));
    // The user's own options, as lpoptions writes them (HOME is the server's folder).
    QVERIFY(QDir().mkpath(m_server->cartella() + QStringLiteral("/.cups")));
    QFile opzioni(m_server->cartella() + QStringLiteral("/.cups/lpoptions"));
    QVERIFY(opzioni.open(QIODevice::WriteOnly));
    opzioni.write(QStringLiteral("Default %1 media=%2\n").arg(coda, scelta).toUtf8());
    opzioni.close();
    const auto ripristina = qScopeGuard([&] {
        QFile::remove(opzioni.fileName());
        m_server->ricreaCoda();
    });

    Foglio f = schedaAlunni();
    auto stampante = stampantePredefinita();
    const EsitoStampa esito = StampaScheda(*stampante, daStampare(f.dati), f.impostazioni);
    if (foglio.isEmpty()) {
        QCOMPARE(esito, EsitoStampa::FoglioPiccolo);
        QCOMPARE(m_server->lavoriInAttesa(), 0);
        return;
    }
    QCOMPARE(esito, EsitoStampa::Stampata);
    const QString pdf = m_server->attendiLavoro(
        QStringLiteral("scelta-%1").arg(QTest::currentDataTag()).replace(' ', '-').remove(','));
    QVERIFY(!pdf.isEmpty());
    const QString info = esegui(QStringLiteral("pdfinfo"), {pdf});
    const auto misura
        = QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts")).match(info);
    QVERIFY2(misura.hasMatch(), qPrintable(info));
    QVERIFY2(std::abs(misura.captured(1).toDouble() - foglio[0]) < 3
                 && std::abs(misura.captured(2).toDouble() - foglio[1]) < 3,
             qPrintable(info));
    const QString testo = esegui(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    QVERIFY(testo.contains(QStringLiteral("Livello di difficoltà Numeri da 60 a 99")));
}

bool TstStampaCups::provoca(Guasto g)
{
    const QString coda = QString::fromLatin1(ServerCupsPrivato::kCoda);
    switch (g) {
    case Guasto::NessunaPredefinita:
        return m_server->comando(QStringLiteral("lpadmin"), {QStringLiteral("-x"), coda});
    case Guasto::ServerSpento:
        return m_server->ferma();
    case Guasto::CodaRifiuta:
        return m_server->comando(QStringLiteral("cupsreject"), {coda});
    case Guasto::CodaFerma:
        return m_server->comando(QStringLiteral("cupsdisable"), {coda});
    case Guasto::ServerBloccato:
    case Guasto::BloccoDopoIlDocumento:
        m_relais->imposta(g == Guasto::ServerBloccato ? RelaisBloccabile::Silenzio::Subito
                                                      : RelaisBloccabile::Silenzio::DopoIlPdf);
        return true;
    case Guasto::DispositivoGuasto:
        return m_server->comando(
            QStringLiteral("lpadmin"),
            {QStringLiteral("-p"), coda, QStringLiteral("-v"),
             QStringLiteral("file://%1/manca/job.pdf").arg(m_server->cartella())});
    }
    return false;
}

bool TstStampaCups::rimedia(Guasto g)
{
    const QString coda = QString::fromLatin1(ServerCupsPrivato::kCoda);
    switch (g) {
    case Guasto::NessunaPredefinita:
        return m_server->ricreaCoda();
    case Guasto::ServerSpento:
        return m_server->riavvia();
    case Guasto::CodaRifiuta:
        return m_server->comando(QStringLiteral("cupsaccept"), {coda});
    case Guasto::CodaFerma:
        return m_server->comando(QStringLiteral("cupsenable"), {coda});
    case Guasto::ServerBloccato:
    case Guasto::BloccoDopoIlDocumento:
        m_relais->imposta(RelaisBloccabile::Silenzio::Mai);
        return true;
    case Guasto::DispositivoGuasto:
        return m_server->ricreaCoda();
    }
    return false;
}

void TstStampaCups::guasto_data()
{
    QTest::addColumn<Guasto>("guasto");
    QTest::addColumn<bool>("primaDellaFine"); // the fault strikes while the page is drawn

    QTest::newRow("nessuna stampante predefinita") << Guasto::NessunaPredefinita << false;
    QTest::newRow("server spento") << Guasto::ServerSpento << false;
    QTest::newRow("coda che rifiuta i lavori") << Guasto::CodaRifiuta << false;
    QTest::newRow("coda ferma") << Guasto::CodaFerma << false;
    QTest::newRow("server spento durante la pagina") << Guasto::ServerSpento << true;
    QTest::newRow("stampante tolta durante la pagina") << Guasto::NessunaPredefinita << true;
    QTest::newRow("server bloccato") << Guasto::ServerBloccato << false;
    QTest::newRow("server bloccato dopo il documento") << Guasto::BloccoDopoIlDocumento << false;
    QTest::newRow("dispositivo non scrivibile") << Guasto::DispositivoGuasto << false;
}

// Every fault gives the message within a bounded time, leaves no connection open and nothing on
// the queue, and the next print works.
void TstStampaCups::guasto()
{
    QFETCH(Guasto, guasto);
    QFETCH(bool, primaDellaFine);
    const bool bloccato
        = guasto == Guasto::ServerBloccato || guasto == Guasto::BloccoDopoIlDocumento;
    // A job the queue accepts and then fails is reported after the print, by the follow-up.
    const bool dopo = guasto == Guasto::DispositivoGuasto;

    const QByteArray serverVero = qgetenv("CUPS_SERVER");
    if (bloccato) {
        m_relais = std::make_unique<RelaisBloccabile>(m_server->cartella()
                                                          + QStringLiteral("/relais.sock"),
                                                      QString::fromLocal8Bit(serverVero));
        QVERIFY(m_relais->pronto());
        qputenv("CUPS_SERVER",
                (m_server->cartella() + QStringLiteral("/relais.sock")).toLocal8Bit());
    }
    const auto ripristina = qScopeGuard([&] {
        qputenv("CUPS_SERVER", serverVero);
        m_relais.reset();
    });
    int avvisi = 0;
    impostaAvvisoLavoroFallito([&avvisi](const std::string &) { ++avvisi; });
    const auto senzaAvviso = qScopeGuard([] { impostaAvvisoLavoroFallito({}); });

    QVERIFY(attendiLavoriSeguiti(10000));
    const int socketPrima = socketAperti();
    const Foglio prima = schedaAlunni();
    Foglio f = prima;
    std::unique_ptr<ServizioStampante> stampante;
    bool provocato = false;
    if (primaDellaFine) {
        stampante = std::make_unique<GuastoPrimaDellaFine>([&] { provocato = provoca(guasto); });
    } else {
        provocato = provoca(guasto);
        stampante = stampantePredefinita();
    }
    QElapsedTimer tempo;
    tempo.start();
    const EsitoStampa esito = StampaScheda(*stampante, daStampare(f.dati), f.impostazioni);
    QVERIFY(attendiLavoriSeguiti(10000));
    const qint64 ms = tempo.elapsed();
    qInfo("%s: message after %lld ms, sockets %d before, %d after", QTest::currentDataTag(), ms,
          socketPrima, socketAperti());
    QVERIFY(provocato);
    // A server silent once it has the whole document cannot confirm that the job is cancelled:
    // the message says the page may come out.
    QCOMPARE(esito,
             dopo                                          ? EsitoStampa::Stampata
                 : guasto == Guasto::BloccoDopoIlDocumento ? EsitoStampa::ForseInUscita
                                                           : EsitoStampa::ProblemaStampa);
    QCOMPARE(avvisi, dopo ? 1 : 0);
    QCOMPARE(messaggioEsito(EsitoStampa::ProblemaStampa),
             "Problema di stampa nella stampante utilizzata.");
    QVERIFY2(ms < 15000, qPrintable(QString::number(ms)));
    QCOMPARE(socketAperti(), socketPrima);
    QVERIFY(stessoStato(prima, f));
    if (guasto != Guasto::ServerSpento && !bloccato)
        QCOMPARE(m_server->lavoriInAttesa(), 0); // not even held on a stopped queue

    QVERIFY(rimedia(guasto));
    auto ancora = stampantePredefinita();
    QCOMPARE(StampaScheda(*ancora, daStampare(f.dati), f.impostazioni), EsitoStampa::Stampata);
    const QString pdf = m_server->attendiLavoro(
        QStringLiteral("dopo-%1").arg(QTest::currentDataTag()).replace(' ', '-'));
    QVERIFY(!pdf.isEmpty());
    const QString testo = esegui(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    QVERIFY(testo.contains(QStringLiteral("Scheda per alunni stampata con Vorteno.1")));
    QVERIFY(testo.contains(QStringLiteral("Livello di difficoltà Numeri da 60 a 99")));
    // Nothing of the failed print is left to come out later.
    QVERIFY(attendiLavoriSeguiti(10000));
    QCOMPARE(m_server->lavoriInAttesa(), 0);
    QVERIFY(!m_server->uscitaPresente());
    QCOMPARE(avvisi, dopo ? 1 : 0);
    QCOMPARE(socketAperti(), socketPrima);
}

void TstStampaCups::annulloDelLavoro_data()
{
    QTest::addColumn<bool>("soloQuellaConnessione"); // else the whole server falls silent
    QTest::addColumn<bool>("annulla");               // "Annulla" pressed during the wait
    QTest::addColumn<EsitoStampa>("esito");
    QTest::newRow("server fermo su una richiesta") << true << false << EsitoStampa::ProblemaStampa;
    QTest::newRow("server fermo su una richiesta, Annulla")
        << true << true << EsitoStampa::Annullata;
    QTest::newRow("server muto") << false << false << EsitoStampa::ForseInUscita;
    QTest::newRow("server muto, Annulla") << false << true << EsitoStampa::AnnullataForseInUscita;
}

// The server falls silent once it has the whole document, the job held on the queue: the print
// fails (or the teacher cancels it) and the job is cancelled before the message; where the server
// cannot confirm it, the message says the page may still come out. Once the server goes on and
// the queue lets its jobs go, no page comes out unless the message said it might.
void TstStampaCups::annulloDelLavoro()
{
    QFETCH(bool, soloQuellaConnessione);
    QFETCH(bool, annulla);
    QFETCH(EsitoStampa, esito);
    const QString coda = QString::fromLatin1(ServerCupsPrivato::kCoda);
    QVERIFY(m_server->comando(QStringLiteral("lpadmin"),
                              {QStringLiteral("-p"), coda, QStringLiteral("-o"),
                               QStringLiteral("job-hold-until-default=indefinite")}));
    const QByteArray serverVero = qgetenv("CUPS_SERVER");
    m_relais = std::make_unique<RelaisBloccabile>(
        m_server->cartella() + QStringLiteral("/relais.sock"), QString::fromLocal8Bit(serverVero));
    QVERIFY(m_relais->pronto());
    qputenv("CUPS_SERVER", (m_server->cartella() + QStringLiteral("/relais.sock")).toLocal8Bit());
    int attese = 0;
    impostaIndicatoreAttesa(
        [&](std::function<void()> annullaAttesa) -> std::unique_ptr<IndicatoreAttesa> {
            // The second wait is the document's: "Annulla" once the server has it all.
            if (annulla && ++attese == 2)
                QTimer::singleShot(1500, std::move(annullaAttesa));
            return nullptr;
        });
    const auto ripristina = qScopeGuard([&] {
        impostaIndicatoreAttesa({});
        qputenv("CUPS_SERVER", serverVero);
        m_relais.reset();
        m_server->comando(QStringLiteral("cancel"), {QStringLiteral("-a"), coda});
        m_server->ricreaCoda();
    });
    m_relais->imposta(soloQuellaConnessione ? RelaisBloccabile::Silenzio::DopoIlPdfSoloQuella
                                            : RelaisBloccabile::Silenzio::DopoIlPdf);

    Foglio f = schedaAlunni();
    auto stampante = stampantePredefinita();
    QElapsedTimer tempo;
    tempo.start();
    const EsitoStampa avuto = StampaScheda(*stampante, daStampare(f.dati), f.impostazioni);
    const qint64 ms = tempo.elapsed();
    qInfo("%s: message after %lld ms: \"%s\"", QTest::currentDataTag(), ms, messaggioEsito(avuto));
    QCOMPARE(avuto, esito);
    QVERIFY2(ms < 15000, qPrintable(QString::number(ms)));

    // The server goes on, the queue lets its held jobs go.
    m_relais->imposta(RelaisBloccabile::Silenzio::Mai);
    QVERIFY(m_server->comando(QStringLiteral("lpadmin"),
                              {QStringLiteral("-p"), coda, QStringLiteral("-o"),
                               QStringLiteral("job-hold-until-default=no-hold")}));
    QVERIFY(m_server->comando(QStringLiteral("cupsenable"), {QStringLiteral("--release"), coda}));
    QTest::qWait(3000);
    const bool forse
        = esito == EsitoStampa::ForseInUscita || esito == EsitoStampa::AnnullataForseInUscita;
    if (!forse) {
        QCOMPARE(m_server->lavoriInAttesa(), 0);
        QVERIFY(!m_server->uscitaPresente());
    }
    QCOMPARE(QString::fromUtf8(messaggioEsito(EsitoStampa::ForseInUscita)),
             QStringLiteral("La stampa non è riuscita, ma il foglio potrebbe uscire quando la "
                            "stampante riprende."));
}

void TstStampaCups::libreriaMancante_data()
{
    QTest::addColumn<QByteArray>("file");

    QTest::newRow("libreria assente") << QByteArray("libvorteno-cups-assente.so.2");
    QTest::newRow("funzioni assenti") << QByteArray("libc.so.6");
}

// libcups is loaded by the first print; when it cannot be, the print fails like any other and
// the same printer prints once the library is there.
void TstStampaCups::libreriaMancante()
{
    QFETCH(QByteArray, file);
    QVERIFY_THROWS_EXCEPTION(ErroreStampa, LibreriaCups {file.constData()});

    const Foglio prima = schedaAlunni();
    Foglio f = prima;
    bool mancante = true;
    std::optional<LibreriaCups> caricata;
    StampantePredefinita stampante([&]() -> const LibreriaCups & {
        if (!mancante)
            return LibreriaCups::diSistema();
        caricata.emplace(file.constData());
        return *caricata;
    });
    const EsitoStampa esito = StampaScheda(stampante, daStampare(f.dati), f.impostazioni);
    QCOMPARE(esito, EsitoStampa::ProblemaStampa);
    QCOMPARE(messaggioEsito(esito), "Problema di stampa nella stampante utilizzata.");
    QVERIFY(!caricata);
    QVERIFY(stessoStato(prima, f));
    QCOMPARE(m_server->lavoriInAttesa(), 0);
    QVERIFY(!m_server->uscitaPresente());

    mancante = false;
    QCOMPARE(StampaScheda(stampante, daStampare(f.dati), f.impostazioni), EsitoStampa::Stampata);
    const QString pdf = m_server->attendiLavoro(
        QStringLiteral("libreria-%1").arg(QTest::currentDataTag()).replace(' ', '-'));
    QVERIFY(!pdf.isEmpty());
    const QString testo = esegui(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    QVERIFY(testo.contains(QStringLiteral("Scheda per alunni stampata con Vorteno.1")));
}

namespace {

// A second queue beside the default, writing where the default does, so that a job's queue is
// told by the server's own record of it.
constexpr const char *kAltraCoda = "vorteno-altra";

bool aggiungiAltraCoda(ServerCupsPrivato &server)
{
    return server.comando(
        QStringLiteral("lpadmin"),
        {QStringLiteral("-p"), QString::fromUtf8(kAltraCoda), QStringLiteral("-E"),
         QStringLiteral("-v"), QStringLiteral("file://%1/out/job.pdf").arg(server.cartella()),
         QStringLiteral("-m"), QStringLiteral("lsb/usr/cupsfilters/Generic-PDF_Printer-PDF.ppd"),
         QStringLiteral("-D"), QStringLiteral("Stampante della 3ª B")});
}

// Every job the server has kept for a queue, done or not.
int lavoriDellaCoda(const char *coda)
{
    cups_job_t *lavori = nullptr;
    const int n = cupsGetJobs2(CUPS_HTTP_DEFAULT, &lavori, coda, 0, CUPS_WHICHJOBS_ALL);
    cupsFreeJobs(n, lavori);
    return n;
}

} // namespace

void TstStampaCups::stampanteScelta_data()
{
    QTest::addColumn<QString>("stampante");
    QTest::addColumn<bool>("fronteRetro");
    QTest::addColumn<QString>("coda");   // where the job must be; empty: nowhere
    QTest::addColumn<QString>("lati");   // its sides as the server keeps them
    QTest::addColumn<QString>("motivo"); // the reason told when it is nowhere

    QTest::newRow("predefinita, un lato")
        << QString() << false << QString::fromUtf8(ServerCupsPrivato::kCoda)
        << QStringLiteral("one-sided") << QString();
    QTest::newRow("altra, fronte e retro")
        << QString::fromUtf8(kAltraCoda) << true << QString::fromUtf8(kAltraCoda)
        << QStringLiteral("two-sided-long-edge") << QString();
    QTest::newRow("predefinita, fronte e retro")
        << QString() << true << QString::fromUtf8(ServerCupsPrivato::kCoda)
        << QStringLiteral("two-sided-long-edge") << QString();
    QTest::newRow("inesistente")
        << QStringLiteral("aula-7") << true << QString() << QString()
        << QStringLiteral("La stampante «aula-7» non esiste: scegliere una di quelle installate.");
}

void TstStampaCups::stampanteScelta()
{
    QFETCH(QString, stampante);
    QFETCH(bool, fronteRetro);
    QFETCH(QString, coda);
    QFETCH(QString, lati);
    QFETCH(QString, motivo);
    QVERIFY(aggiungiAltraCoda(*m_server));

    const QByteArray altra = coda == QString::fromUtf8(kAltraCoda)
        ? QByteArray(ServerCupsPrivato::kCoda)
        : QByteArray(kAltraCoda);
    const int primaQui = lavoriDellaCoda(coda.toUtf8().constData());
    const int primaAltrove = lavoriDellaCoda(altra.constData());

    Foglio f = schedaAlunni();
    auto s = vorteno::stampanteScelta({stampante.toStdString(), fronteRetro});
    const std::string font = FontDellaScheda(*s);
    QVERIFY(!font.empty());
    s->SetFontName(font);
    PaginaScheda(daStampare(f.dati), f.impostazioni).disegna(*s, font);
    if (coda.isEmpty()) {
        try {
            s->EndDoc();
            QFAIL("a queue that does not exist took the job");
        } catch (const ErroreStampa &e) {
            QCOMPARE(QString::fromStdString(e.motivo()), motivo);
        }
        QCOMPARE(m_server->lavoriInAttesa(), 0);
        QVERIFY(!m_server->uscitaPresente());
        return;
    }
    s->EndDoc();
    QVERIFY(!m_server->attendiLavoro(QStringLiteral("scelta")).isEmpty());
    QCOMPARE(m_server->attributoUltimoLavoro("sides", coda.toUtf8().constData()), lati);
    QCOMPARE(lavoriDellaCoda(coda.toUtf8().constData()), primaQui + 1);
    QCOMPARE(lavoriDellaCoda(altra.constData()), primaAltrove);
}

void TstStampaCups::stampantiElencate()
{
    QVERIFY(aggiungiAltraCoda(*m_server));
    std::string motivo;
    const std::vector<StampanteDisponibile> elenco = stampantiDisponibili(&motivo);
    QCOMPARE(QString::fromStdString(motivo), QString());
    QCOMPARE(elenco.size(), std::size_t(2));
    QCOMPARE(elenco[0].nome, std::string(ServerCupsPrivato::kCoda));
    QVERIFY(elenco[0].predefinita);
    QCOMPARE(elenco[1].nome, std::string(kAltraCoda));
    QVERIFY(!elenco[1].predefinita);
    QCOMPARE(elenco[1].descrizione, std::string("Stampante della 3ª B"));
}

QTEST_MAIN(TstStampaCups)
#include "tst_stampacups.moc"

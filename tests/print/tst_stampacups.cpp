// SPDX-License-Identifier: GPL-3.0-or-later
// Printing to a real print server: a private cupsd whose default queue writes each job to a PDF.
#include "CodaCups.h"
#include "ElencoFont.h"
#include "GeneraScheda.h"
#include "LibreriaCups.h"
#include "ServerCupsPrivato.h"
#include "StampaScheda.h"
#include "StampantePredefinita.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <functional>
#include <memory>
#include <optional>

using namespace vorteno;
using vorteno::prova::ServerCupsPrivato;

namespace {

// What a print reads of the sheet.
SchedaDaStampare daStampare(const DatiScheda &d)
{
    return {d.Scheda, d.NumEsercizi, d.NumOperazioni};
}

// The queue's A4 paper and the printable area its PPD gives ("18 36 577 806"), in points.
constexpr double kLarghezzaA4 = 595.28;
constexpr double kAltezzaA4 = 841.89;
constexpr double kMargineSinistro = 18;
constexpr double kMargineAlto = 36;
constexpr double kTwipPerPunto = 20;
constexpr double kTolleranza = 2.0 / kTwipPerPunto; // two twips
constexpr double kPassoCourier = 0.6;               // advance of a Courier-metric character, in ems

struct Parola
{
    double x;
    double y;
    QString testo;
};

struct RigaAttesa
{
    double x; // twips from the top-left of the printable area
    double y;
    double punti;
    QString testo;
};

QString esegui(const QString &programma, const QStringList &argomenti)
{
    QProcess p;
    p.start(programma, argomenti);
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The words of one page (from 1), or of every page.
QList<Parola> paroleDelPdf(const QString &pdf, int pagina = 0)
{
    QStringList argomenti = {QStringLiteral("-bbox"), pdf, QStringLiteral("-")};
    if (pagina > 0)
        argomenti = QStringList {QStringLiteral("-f"), QString::number(pagina),
                                 QStringLiteral("-l"), QString::number(pagina)}
            + argomenti;
    static const QRegularExpression parola(QString::fromLatin1(
        R"re(<word xMin="(-?[\d.]+)" yMin="(-?[\d.]+)" xMax="[-\d.]+" yMax="[-\d.]+">([^<]*)</word>)re"));
    QList<Parola> parole;
    const QString html = esegui(QStringLiteral("pdftotext"), argomenti);
    for (auto m = parola.globalMatch(html); m.hasNext();) {
        const auto trovata = m.next();
        QString testo = trovata.captured(3);
        testo.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
            .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
            .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
            .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        parole.append({trovata.captured(1).toDouble(), trovata.captured(2).toDouble(), testo});
    }
    return parole;
}

// The page a print of this sheet must give.
QList<RigaAttesa> righeAttese(const DatiScheda &d, const Modulo1 &m)
{
    static constexpr int colonna[] = {1000, 3500, 6000, 8500};
    static constexpr int primaRiga[] = {2000, 6500, 11000};
    const double corpo = m.TipoScheda == 1 ? 12 : 10;
    auto q = [](const std::string &s) { return QString::fromStdString(s); };
    QList<RigaAttesa> r;
    r.append({1000, 1000, 14, QStringLiteral("Cognome e nome:")});
    r.append({1000, 1500, 12, q(m.Consegna)});
    for (int i = 1; i <= d.NumEsercizi; ++i)
        for (int j = 1; j <= d.NumOperazioni; ++j)
            r.append({double(colonna[(i - 1) % 4]), double(primaRiga[(i - 1) / 4] + 400 * (j - 1)),
                      corpo, q(d.Scheda[i][j])});
    r.append({1000, 15100, 8, q(m.Obiettivo)});
    r.append({1000, 15300, 8, q(m.PiePagina)});
    r.append({1000, 15500, 8, q("Livello di difficoltà " + m.Livello)});
    return r;
}

// Each word of each line at the place a fixed-pitch font puts it, and no word besides.
void verificaPosizioni(const QList<Parola> &trovate, const QList<RigaAttesa> &attese)
{
    QList<Parola> restanti = trovate;
    for (const RigaAttesa &r : attese) {
        const double y = kMargineAlto + r.y / kTwipPerPunto;
        static const QRegularExpression parola(QStringLiteral("\\S+"));
        for (auto m = parola.globalMatch(r.testo); m.hasNext();) {
            const auto p = m.next();
            const double x = kMargineSinistro + r.x / kTwipPerPunto
                + p.capturedStart() * kPassoCourier * r.punti;
            auto it = std::find_if(restanti.begin(), restanti.end(), [&](const Parola &w) {
                return w.testo == p.captured() && std::abs(w.x - x) <= kTolleranza
                    && std::abs(w.y - y) <= kTolleranza;
            });
            QVERIFY2(it != restanti.end(),
                     qPrintable(QStringLiteral("\"%1\" of \"%2\" not at (%3, %4) pt")
                                    .arg(p.captured(), r.testo)
                                    .arg(x)
                                    .arg(y)));
            restanti.erase(it);
        }
    }
    QVERIFY2(restanti.isEmpty(),
             qPrintable(QStringLiteral("unexpected word \"%1\"").arg(restanti.value(0).testo)));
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
class GuastoPrimaDellaFine final : public ServizioStampante
{
public:
    explicit GuastoPrimaDellaFine(std::function<void()> guasto)
        : m_guasto(std::move(guasto))
    { }
    int16_t FontCount() override { return m_s.FontCount(); }
    std::string Fonts(int16_t n) override { return m_s.Fonts(n); }
    void SetFontName(const std::string &nome) override { m_s.SetFontName(nome); }
    void SetFontSize(float punti) override { m_s.SetFontSize(punti); }
    void SetCurrentX(float twip) override { m_s.SetCurrentX(twip); }
    void SetCurrentY(float twip) override { m_s.SetCurrentY(twip); }
    void Print(const std::string &testo, bool aCapo) override { m_s.Print(testo, aCapo); }
    void NewPage() override { m_s.NewPage(); }
    void EndDoc() override
    {
        m_guasto();
        m_s.EndDoc();
    }
    void KillDoc() override { m_s.KillDoc(); }

private:
    StampantePredefinita m_s;
    std::function<void()> m_guasto;
};

enum class Guasto { NessunaPredefinita, ServerSpento, CodaRifiuta, CodaFerma };

} // namespace

class TstStampaCups : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { m_server.reset(); }
    void formatoDellaCoda();
    void paginaStampata();
    void piuPagineUnLavoro();
    void guasto_data();
    void guasto();
    void libreriaMancante_data();
    void libreriaMancante();

private:
    bool provoca(Guasto g);
    bool rimedia(Guasto g);

    std::unique_ptr<ServerCupsPrivato> m_server;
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

    verificaPosizioni(paroleDelPdf(pdf), righeAttese(prima.dati, prima.impostazioni));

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
    StampaPagina(stampante, daStampare(alunni.dati), alunni.impostazioni);
    stampante.NewPage();
    StampaPagina(stampante, daStampare(docenti.dati), docenti.impostazioni);
    stampante.EndDoc();

    const QString pdf = m_server->attendiLavoro(QStringLiteral("due-pagine"));
    QVERIFY(!pdf.isEmpty());
    QCOMPARE(m_server->lavoriInAttesa(), 0);
    QVERIFY(!m_server->uscitaPresente());
    const QString info = esegui(QStringLiteral("pdfinfo"), {pdf});
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n"))), qPrintable(info));
    verificaPosizioni(paroleDelPdf(pdf, 1), righeAttese(alunni.dati, alunni.impostazioni));
    verificaPosizioni(paroleDelPdf(pdf, 2), righeAttese(docenti.dati, docenti.impostazioni));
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
}

void TstStampaCups::guasto()
{
    QFETCH(Guasto, guasto);
    QFETCH(bool, primaDellaFine);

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
    const EsitoStampa esito = StampaScheda(*stampante, daStampare(f.dati), f.impostazioni);
    QVERIFY(provocato);
    QCOMPARE(esito, EsitoStampa::ProblemaStampa);
    QCOMPARE(messaggioEsito(esito), "Problema di stampa nella stampante utilizzata.");
    QVERIFY(stessoStato(prima, f));
    if (guasto != Guasto::ServerSpento)
        QCOMPARE(m_server->lavoriInAttesa(), 0); // not even held on a stopped queue

    QVERIFY(rimedia(guasto));
    QCOMPARE(m_server->lavoriInAttesa(), 0);
    QVERIFY(!m_server->uscitaPresente());

    auto ancora = stampantePredefinita();
    QCOMPARE(StampaScheda(*ancora, daStampare(f.dati), f.impostazioni), EsitoStampa::Stampata);
    const QString pdf = m_server->attendiLavoro(
        QStringLiteral("dopo-%1").arg(QTest::currentDataTag()).replace(' ', '-'));
    QVERIFY(!pdf.isEmpty());
    const QString testo = esegui(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    QVERIFY(testo.contains(QStringLiteral("Scheda per alunni stampata con Vorteno.1")));
    QVERIFY(testo.contains(QStringLiteral("Livello di difficoltà Numeri da 60 a 99")));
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

QTEST_MAIN(TstStampaCups)
#include "tst_stampacups.moc"

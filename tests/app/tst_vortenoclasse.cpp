// SPDX-License-Identifier: GPL-3.0-or-later
// vorteno-classe as a teacher's script runs it: whole processes, their exit statuses and
// messages, and the pages read back from the PDF (pdftotext -bbox) or from a private print
// server's job. The expected pages come from the codes printed on them.
#include "CodiceRipasso.h"
#include "CodiceScheda.h"
#include "DiscoPiccolo.h"
#include "LetturaPdf.h"
#include "RelaisBloccabile.h"
#include "SchedaClasse.h"
#include "SchedaRipasso.h"
#include "ServerCupsPrivato.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>
#include <set>
#include <tuple>

#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace vorteno;
using vorteno::prova::DiscoPiccolo;
using vorteno::prova::RelaisBloccabile;
using namespace vorteno::prova;

// Runs the command-line program as separate processes and judges it by exit status, messages,
// files left behind and the pages it makes. The expected page comes from the printed one:
// codiceDellaPagina picks up its code, leggiCodice and componiScheda make the sheet from that
// code, and paginaAttesa lists the lines that verificaPagina compares by word and place. A slot
// ending in _data gives the rows of the test it is named after, and init gives each row a fresh
// folder. The disk and printing tests bring their own small disk or private print server.
Q_DECLARE_METATYPE(vorteno::RicettaColonna)
using vorteno::prova::ServerCupsPrivato;

namespace {

constexpr double kTwipPerPunto = 20;
constexpr double kTolleranza = 2.0 / kTwipPerPunto; // two twips, in points

struct Esito
{
    // Stays -1 when the program did not start, crashed or ran past its time, so a comparison with
    // 0, 1 or 2 fails.
    int stato = -1;
    QByteArray uscita;
    QString errori;
};

// Waits up to a minute while QProcess gathers both streams, so a large PDF on standard output does
// not block the program. After a timeout the QProcess is destroyed on return, which kills the
// program.
Esito eseguiProgramma(const QString &programma, const QStringList &argomenti,
                      const QString &cartella = {})
{
    QProcess p;
    p.setWorkingDirectory(cartella);
    p.start(programma, argomenti);
    Esito e;
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit)
        return e;
    e.stato = p.exitCode();
    e.uscita = p.readAllStandardOutput();
    e.errori = QString::fromUtf8(p.readAllStandardError());
    return e;
}

Esito esegui(const QStringList &argomenti, const QString &cartella = {})
{
    return eseguiProgramma(QStringLiteral(VORTENO_CLASSE), argomenti, cartella);
}

// The program started by a shell line ($0 is the program), for what QProcess cannot give it: a
// closed stream, a name that is not UTF-8.
Esito eseguiDaShell(const QString &riga, const QString &cartella = {})
{
    return eseguiProgramma(QStringLiteral("sh"),
                           {QStringLiteral("-c"), riga, QStringLiteral(VORTENO_CLASSE)}, cartella);
}

// A file that cannot be opened gives an empty array, just as an empty file does.
QByteArray contenuto(const QString &percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Replaces what the file held; true only when all the bytes were accepted.
bool scrivi(const QString &percorso, const QByteArray &dati)
{
    QFile f(percorso);
    return f.open(QIODevice::WriteOnly) && f.write(dati) == dati.size();
}

// A code whose check character is right but whose format version is the last one the format
// has room for, which no program reads yet.
QString codiceDiUnaVersioneFutura()
{
    RicettaScheda r;
    r.versione = 7;
    return QString::fromStdString(codiceScheda(r));
}

// The wait's result is not looked at: a tool that is not installed gives an empty text, which the
// callers' comparisons then reject.
QString uscitaDi(const QString &programma, const QStringList &argomenti)
{
    QProcess p;
    p.start(programma, argomenti);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Without a "Pages:" line the capture is empty and toInt gives 0, so a missing or broken PDF fails
// against any expected count above zero.
int pagineDel(const QString &pdf)
{
    static const QRegularExpression pagine(QStringLiteral("Pages:\\s+(\\d+)"));
    return pagine.match(uscitaDi(QStringLiteral("pdfinfo"), {pdf})).captured(1).toInt();
}

QString q(const std::string &s)
{
    return QString::fromStdString(s);
}

// The single sheet's page (header, items, three footer lines) and the fourth line, which on a
// key page also stands in the name line's place.
QList<RigaAttesa> paginaAttesa(const SchedaClasse &s, bool soluzioni, const std::string &quarta)
{
    Modulo1 m = s.impostazioni;
    // Set by hand rather than through impostazioniPagina: a mistake there shows up as a page that
    // differs instead of being repeated in the expectation.
    m.TipoScheda = soluzioni ? 2 : 1;
    m.PiePagina = soluzioni ? kPiePaginaDocenti : kPiePaginaAlunni;
    QList<RigaAttesa> r = paginaSchedaAttesa(soluzioni ? s.dati.TestoDocenti : s.dati.TestoAlunni,
                                             s.ricetta.esercizi, s.ricetta.operazioni, m, quarta);
    // On a key page the "Soluzioni" line stands twice: as the fourth line, passed above, and in
    // the first entry, whose text alone is replaced while its place stays.
    if (soluzioni)
        r.front().testo = q(quarta);
    return r;
}

// Each word of each line where a fixed-pitch font puts it, and no other word on the page.
void verificaPagina(const QString &pdf, int pagina, const QList<RigaAttesa> &attese)
{
    // The whole A4 sheet is the printable area of a saved set.
    const QString errore
        = confrontaParole(parolePdf(pdf, pagina), attese, {0, 0, 595.28, 841.89}, 1, kTolleranza);
    // A failing QVERIFY2 returns from this helper only. The failure is recorded, but the calling
    // test goes on to its next page.
    QVERIFY2(errore.isEmpty(), qPrintable(QStringLiteral("page %1: %2").arg(pagina).arg(errore)));
}

// The code printed at the end of a page's fourth line.
std::string codiceDellaPagina(const QString &pdf, int pagina)
{
    // 15700 twips are 785 points, where the code line lies on an ordinary page. Among the words
    // within a tenth of a point of that height the rightmost is the code; with none there the
    // result is empty.
    const double y = 15700 / kTwipPerPunto;
    std::optional<ParolaPdf> ultima;
    for (const ParolaPdf &w : parolePdf(pdf, pagina))
        if (std::abs(w.y - y) <= kTolleranza && (!ultima || w.x > ultima->x))
            ultima = w;
    return ultima ? ultima->testo.toStdString() : std::string();
}

} // namespace

class TstVortenoClasse : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void pagineDellaSerie_data();
    void pagineDellaSerie();
    void stessoCodiceStessePagine();
    void ripasso();
    void ripassoRifiutato();
    void ripassoPerNome();
    void tabelline_data();
    void tabelline();
    void soluzioniCompatte();
    void colonna_data();
    void colonna();
    void usoErrato_data();
    void usoErrato();
    void livelloSenzaPerUno_data();
    void livelloSenzaPerUno();
    void fileNonScrivibile_data();
    void fileNonScrivibile();
    void discoPieno_data();
    void discoPieno();
    void destinazioneNonNormale_data();
    void destinazioneNonNormale();
    void collegamentoAUnFile();
    void collegamentoAltruiInCartellaCondivisa();
    void guastoDelDisco_data();
    void guastoDelDisco();
    void segnaleDuranteIlSalvataggio_data();
    void segnaleDuranteIlSalvataggio();
    void temporaneiAbbandonati();
    void nomeNonUtf8();
    void spaziNeiNumeri_data();
    void spaziNeiNumeri();
    void sulloStandardOutput();
    void uscitaChiusaOInterrotta();
    void aiutoEVersione();
    void altaLeggibilita();
    void altaLeggibilitaSenzaCarattere();
    void unaStampaPerSerie();
    void stampaNonRiuscita_data();
    void stampaNonRiuscita();
    void elencoDellaClasse_data();
    void elencoDellaClasse();
    void piano_data();
    void piano();
    void righeRifiutate_data();
    void righeRifiutate();
    void stampanteEFronteRetro_data();
    void stampanteEFronteRetro();
    void stampanteNonDisponibile_data();
    void stampanteNonDisponibile();

private:
    std::unique_ptr<QTemporaryDir> m_cartella;
    // Builds the path only; nothing is created under it.
    QString file(const QString &nome) const { return m_cartella->filePath(nome); }
};

void TstVortenoClasse::init()
{
    // Assigning the new folder deletes the previous one with its contents, so the checks that a
    // folder is empty see what the present row did and nothing older.
    m_cartella = std::make_unique<QTemporaryDir>();
}

void TstVortenoClasse::pagineDellaSerie_data()
{
    QTest::addColumn<QStringList>("argomenti");
    QTest::addColumn<int>("calcolo");
    QTest::addColumn<int>("livello");
    QTest::addColumn<int>("copie");
    QTest::addColumn<int>("esercizi");
    QTest::addColumn<int>("operazioni");
    // Only the number of copies is given, so the expected calculation 0, level 1, 12 exercises and
    // 10 operations are the program's defaults.
    QTest::newRow("predefiniti, 3 copie")
        << QStringList {"--copie", "3"} << 0 << 1 << 3 << 12 << 10;
    QTest::newRow("fattore, livello 3, 8 x 5")
        << QStringList {"--calcolo",    "1", "--livello", "3", "--esercizi", "8",
                        "--operazioni", "5", "--copie",   "2"}
        << 1 << 3 << 2 << 8 << 5;
    // The operations are left out and must come out as the default 10, while the other options are
    // given in the form with an equals sign.
    QTest::newRow("causale, livello 4, 4 x 10, forma con =")
        << QStringList {"--calcolo=2", "--livello=4", "--esercizi=4", "--copie=2"} << 2 << 4 << 2
        << 4 << 10;
}

// Pupils' pages, then one key page per sheet, every line at its place, each sheet what its
// printed code makes, the sheets of the set all different.
void TstVortenoClasse::pagineDellaSerie()
{
    QFETCH(QStringList, argomenti);
    QFETCH(int, calcolo);
    QFETCH(int, livello);
    QFETCH(int, copie);
    QFETCH(int, esercizi);
    QFETCH(int, operazioni);
    const QString pdf = file(QStringLiteral("serie.pdf"));
    const Esito e = esegui(argomenti + QStringList {"--pdf", pdf});
    QCOMPARE(e.stato, 0);
    QCOMPARE(e.errori, QString());
    // A set of 3 copies has 6 pages: pupils' pages 1 to 3, then the keys on pages 4 to 6 in the
    // same order.
    QCOMPARE(pagineDel(pdf), 2 * copie);

    // Equal grids fall together in the set, so a size equal to the number of copies proves that no
    // two sheets have the same items.
    std::set<GrigliaTesti> fogli;
    for (int k = 0; k < copie; ++k) {
        const std::string codice = codiceDellaPagina(pdf, k + 1);
        const auto ricetta = leggiCodice(codice);
        QVERIFY2(ricetta, codice.c_str());
        QCOMPARE(int(ricetta->calcolo), calcolo);
        QCOMPARE(int(ricetta->livello), livello);
        QCOMPARE(int(ricetta->esercizi), esercizi);
        QCOMPARE(int(ricetta->operazioni), operazioni);
        // The code carries the sheet's number but not the size of its set, so the size is passed
        // here for the line that says "di 3".
        const SchedaClasse s = componiScheda(*ricetta, copie);
        QCOMPARE(s.numero, k + 1);
        verificaPagina(pdf, k + 1, paginaAttesa(s, false, rigaCodice(s)));
        // Key k + 1 follows all the pupils' pages: in a set of 3 the key of sheet 2 is page 3 + 1
        // + 1 = 5.
        verificaPagina(pdf, copie + k + 1, paginaAttesa(s, true, rigaSoluzioni(s)));
        fogli.insert(s.dati.TestoAlunni);
    }
    QCOMPARE(int(fogli.size()), copie);
}

// A code typed a week later, in another process and however it is written, gives the sheet
// and its key again, word for word and place for place; only the fourth line lacks the set size.
void TstVortenoClasse::stessoCodiceStessePagine()
{
    const QString serie = file(QStringLiteral("serie.pdf"));
    QCOMPARE(esegui({"--calcolo", "2", "--livello", "2", "--copie", "4", "--pdf", serie}).stato, 0);
    const std::string codice = codiceDellaPagina(serie, 3);
    // Composed without a set size, as the program itself must do when it is given nothing but a
    // code.
    const SchedaClasse s = componiScheda(*leggiCodice(codice));
    QCOMPARE(s.numero, 3);

    // First as printed, then in lower case without the hyphen: a code such as S45SM-B31AN is typed
    // as s45smb31an.
    for (const QString &scritto :
         {QString::fromStdString(codice), QString::fromStdString(codice).toLower().remove('-')}) {
        // Both rounds use the same name, so the second also replaces an existing document.
        const QString rifatta = file(QStringLiteral("rifatta.pdf"));
        QCOMPARE(esegui({"--codice", scritto, "--pdf", rifatta}).stato, 0);
        QCOMPARE(pagineDel(rifatta), 2);
        verificaPagina(rifatta, 1, paginaAttesa(s, false, "Scheda 3, codice " + codice));
        verificaPagina(rifatta, 2,
                       paginaAttesa(s, true, "Soluzioni della scheda 3, codice " + codice));
    }
    // And the set's own pages of that sheet hold the same items.
    SchedaClasse nellaSerie = s;
    // The code line names the set's size when it is known; with it filled in, the sheet made from
    // the code must match page 3 of the original set.
    nellaSerie.totale = 4;
    verificaPagina(serie, 3, paginaAttesa(nellaSerie, false, rigaCodice(nellaSerie)));
}

// A set of three sheets; a results file naming two facts of sheet 1 and one of sheet 2 (one of
// sheet 1's), sheet 3 all right. --ripasso gives the three review sheets, their keys and the
// summary; each review page is the sheet its own code makes, a code that names the facts of its
// line; the summary lists the fact missed twice first; --codice of a review code makes it again.
void TstVortenoClasse::ripasso()
{
    const QString serie = file(QStringLiteral("serie.pdf"));
    QCOMPARE(esegui({"--tabelline", "6-9", "--copie", "3", "--chiavi", "no", "--pdf", serie}).stato,
             0);
    std::vector<std::string> codici;
    std::vector<std::set<std::pair<int, int>>> fatti;
    for (int k = 1; k <= 3; ++k) {
        codici.push_back(codiceDellaPagina(serie, k));
        const SchedaClasse s = componiScheda(*leggiCodice(codici.back()));
        std::set<std::pair<int, int>> sullaPagina;
        for (int i = 1; i <= 12; ++i)
            for (int j = 1; j <= 10; ++j) {
                const int a = std::stoi(s.dati.TestoA[i][j]), b = std::stoi(s.dati.TestoB[i][j]);
                sullaPagina.insert({std::min(a, b), std::max(a, b)});
            }
        fatti.push_back(sullaPagina);
    }
    // The fact of both sheets, and another of sheet 1.
    std::pair<int, int> comune {0, 0}, altro {0, 0};
    for (const auto &f : fatti[0])
        (fatti[1].contains(f) && comune.first == 0 ? comune : altro) = f;
    QVERIFY(comune.first > 0 && altro.first > 0 && comune != altro);
    const auto per = [](std::pair<int, int> f, const char *segno) {
        return std::to_string(f.second) + segno + std::to_string(f.first);
    };
    const QString risultati = file(QStringLiteral("risultati.txt"));
    QVERIFY(scrivi(risultati,
                   QByteArray::fromStdString("# verifica di lunedì\n" + codici[0] + ": "
                                             + per(altro, "x") + ", " + per(comune, " \u00d7 ")
                                             + "\n" + codici[1] + ": " + per(comune, "x") + "\n"
                                             + codici[2] + ": tutte giuste\n")));
    const QString pdf = file(QStringLiteral("ripasso.pdf"));
    const Esito e = esegui({"--ripasso", risultati, "--pdf", pdf});
    QCOMPARE(e.stato, 0);
    QCOMPARE(e.errori, QString());
    QCOMPARE(pagineDel(pdf), 3 + 3 + 1);

    const std::vector<std::set<std::pair<int, int>>> sbagliati = {{altro, comune}, {comune}, {}};
    for (int k = 0; k < 3; ++k) {
        const std::string codice = codiceDellaPagina(pdf, k + 1);
        const auto r = leggiCodiceRipasso(codice);
        QVERIFY2(r, codice.c_str());
        QCOMPARE(r->base, *leggiCodice(codici[std::size_t(k)]));
        std::set<std::pair<int, int>> letti;
        for (const Fatto &f : r->sbagliati)
            letti.insert({f.minore, f.maggiore});
        QCOMPARE(letti, sbagliati[std::size_t(k)]);
        const SchedaClasse s = componiRipasso(*r);
        verificaPagina(pdf, k + 1, paginaAttesa(s, false, rigaCodice(s)));
        // A key's heading longer than the name line's width is set smaller to fit it: 0.6 em a
        // character in 10100 twips.
        QList<RigaAttesa> chiave = paginaAttesa(s, true, rigaSoluzioni(s));
        chiave.front().punti
            = std::min(14.0, 10100 / (chiave.front().testo.size() * 0.6 * kTwipPerPunto));
        verificaPagina(pdf, 3 + k + 1, chiave);
    }
    QVERIFY(rigaCodice(componiRipasso(*leggiCodiceRipasso(codiceDellaPagina(pdf, 3))))
                .starts_with("Scheda nuova (la scheda 3 era tutta giusta)"));

    const QString riepilogo
        = uscitaDi(QStringLiteral("pdftotext"), {"-f", "7", "-l", "7", "-layout", pdf, "-"});
    const auto testo = [](std::pair<int, int> f) {
        return QStringLiteral("%1 \u00d7 %2").arg(f.first).arg(f.second);
    };
    const QStringList inOrdine
        = {"Riepilogo della classe",
           "Da ripassare con tutta la classe: " + testo(comune) + ", " + testo(altro),
           testo(comune) + ": 2 alunni",
           testo(altro) + ": 1 alunno",
           QString::fromStdString("Scheda 1, " + codici[0] + ": 2 sbagliate"),
           QString::fromStdString("Scheda 2, " + codici[1] + ": 1 sbagliata"),
           QString::fromStdString("Scheda 3, " + codici[2] + ": tutte giuste")};
    qsizetype da = 0;
    for (const QString &riga : inOrdine) {
        const qsizetype dove = riepilogo.indexOf(riga, da);
        QVERIFY2(dove >= 0, qPrintable(riga + "\n" + riepilogo));
        da = dove + riga.size();
    }

    // The first review sheet again from its code, typed by hand.
    const QString codice = QString::fromStdString(codiceDellaPagina(pdf, 1));
    const QString rifatta = file(QStringLiteral("rifatta.pdf"));
    QCOMPARE(esegui({"--codice", codice.toLower().remove('-'), "--pdf", rifatta}).stato, 0);
    QCOMPARE(pagineDel(rifatta), 2);
    const SchedaClasse s = componiRipasso(*leggiCodiceRipasso(codice.toStdString()));
    verificaPagina(rifatta, 1, paginaAttesa(s, false, rigaCodice(s)));
}

// A results file with a code that does not exist and a fact not on its sheet is refused line
// by line, exit 2, and nothing is written.
void TstVortenoClasse::ripassoRifiutato()
{
    const QString serie = file(QStringLiteral("serie.pdf"));
    QCOMPARE(esegui({"--tabelline", "7", "--copie", "2", "--chiavi", "no", "--pdf", serie}).stato,
             0);
    const std::string codice = codiceDellaPagina(serie, 1);
    std::string errato = codice;
    errato[2] = errato[2] == 'A' ? 'B' : 'A';
    const QString risultati = file(QStringLiteral("risultati.txt"));
    QVERIFY(scrivi(risultati,
                   QByteArray::fromStdString("\n" + errato + ": 7x8\n" + codice + ": 7x8, 6x8\n")));
    const QString pdf = file(QStringLiteral("ripasso.pdf"));
    const Esito e = esegui({"--ripasso", risultati, "--pdf", pdf});
    QCOMPARE(e.stato, 2);
    QVERIFY2(e.errori.contains(QString::fromStdString("risultati.txt, riga 2: il codice \"" + errato
                                                      + "\" non è valido")),
             qPrintable(e.errori));
    QVERIFY2(e.errori.contains(QString::fromStdString(
                 "risultati.txt, riga 3: 6 × 8 non è sulla scheda " + codice)),
             qPrintable(e.errori));
    QVERIFY(!QFile::exists(pdf));
    QCOMPARE(esegui({"--ripasso", file(QStringLiteral("manca.txt")), "--pdf", pdf}).stato, 2);
    QCOMPARE(esegui({"--ripasso", risultati, "--copie", "3", "--pdf", pdf}).stato, 2);
    QVERIFY(!QFile::exists(pdf));
}

// With --elenco the lines name pupils: each name stands for the sheet of its place in the list,
// of the set a "Serie:" line names; the review sheet then carries the pupil's name. A name that
// no line ties to a set, and a bad list, are refused by line, exit 2, nothing written.
void TstVortenoClasse::ripassoPerNome()
{
    const QString serie = file(QStringLiteral("serie.pdf"));
    QCOMPARE(esegui({"--tabelline", "7", "--copie", "3", "--chiavi", "no", "--pdf", serie}).stato,
             0);
    const std::string secondo = codiceDellaPagina(serie, 2);
    const SchedaClasse s = componiScheda(*leggiCodice(secondo));
    const std::string fatto = s.dati.TestoA[1][1] + "x" + s.dati.TestoB[1][1];
    const QString elenco = file(QStringLiteral("elenco.txt"));
    QVERIFY(scrivi(elenco, "Rossi Mario\nBianchi Anna\nVerdi Luca\n"));
    const QString risultati = file(QStringLiteral("risultati.txt"));
    QVERIFY(scrivi(risultati,
                   QByteArray::fromStdString("Bianchi Anna: " + fatto
                                             + "\nVerdi Luca: tutte giuste\nSerie: "
                                             + codiceDellaPagina(serie, 1) + "\n")));
    const QString pdf = file(QStringLiteral("ripasso.pdf"));
    Esito e = esegui({"--ripasso", risultati, "--elenco", elenco, "--chiavi", "no", "--pdf", pdf});
    QCOMPARE(e.stato, 0);
    QCOMPARE(e.errori, QString());
    QCOMPARE(pagineDel(pdf), 2 + 1);
    const auto r = leggiCodiceRipasso(codiceDellaPagina(pdf, 1));
    QVERIFY(r);
    QCOMPARE(r->base, s.ricetta);
    QCOMPARE(r->sbagliati.size(), std::size_t(1));
    const QString prima = uscitaDi(QStringLiteral("pdftotext"), {"-f", "1", "-l", "1", pdf, "-"});
    QVERIFY2(prima.contains(QStringLiteral("Bianchi Anna")), qPrintable(prima));
    QCOMPARE(leggiCodiceRipasso(codiceDellaPagina(pdf, 2))->base,
             *leggiCodice(codiceDellaPagina(serie, 3)));
    QVERIFY(QFile::remove(pdf));

    // Without the "Serie:" line no line tells the names' set.
    QVERIFY(scrivi(risultati, QByteArray::fromStdString("Bianchi Anna: " + fatto + "\n")));
    e = esegui({"--ripasso", risultati, "--elenco", elenco, "--pdf", pdf});
    QCOMPARE(e.stato, 2);
    QVERIFY2(e.errori.contains(QStringLiteral(
                 "risultati.txt, riga 1: \"Bianchi Anna\" è nell'elenco della classe, ma")),
             qPrintable(e.errori));
    QVERIFY(scrivi(elenco, "Rossi Mario\nRossi  mario\n"));
    e = esegui({"--ripasso", risultati, "--elenco", elenco, "--pdf", pdf});
    QCOMPARE(e.stato, 2);
    QVERIFY2(e.errori.contains(QStringLiteral("elenco.txt, riga 2: ")), qPrintable(e.errori));
    QCOMPARE(esegui({"--tabelline", "7", "--elenco", elenco, "--pdf", pdf}).stato, 2);
    QVERIFY(!QFile::exists(pdf));
}

void TstVortenoClasse::tabelline_data()
{
    QTest::addColumn<QStringList>("argomenti");
    QTest::addColumn<int>("tabelline"); // 0: the level
    QTest::addColumn<bool>("senzaRipetizioni");
    QTest::addColumn<QString>("obiettivo");
    // The mask has bit n - 1 for the table of n: 7 gives 1 << 6 = 64, the range 6-9 gives 0b1111
    // << 5 = 480, and 2, 5 and 10 give 2 + 16 + 512 = 530. A mask of 0 stands for a sheet made by
    // level.
    QTest::newRow("7") << QStringList {"--tabelline", "7"} << (1 << 6) << true << "Tabellina del 7";
    QTest::newRow("6-9, con ripetizioni") << QStringList {"--tabelline=6-9", "--con-ripetizioni"}
                                          << (0b1111 << 5) << false << "Tabelline del 6, 7, 8, 9";
    // This row and the first give no option about repeats and expect none, so for tables that is
    // the default; the row with 6-9 has to ask for repeats.
    QTest::newRow("2,5,10, fattore")
        << QStringList {"--calcolo", "1", "--tabelline", "2,5,10"} << (1 << 1 | 1 << 4 | 1 << 9)
        << true << "Tabelline del 2, 5, 10";
    QTest::newRow("livello 2, senza ripetizioni")
        << QStringList {"--livello", "2", "--senza-ripetizioni"} << 0 << true
        << QString::fromUtf8(kObiettivo);
}

// Tables, and a level without repeats: each page's code carries the source, makes the page
// again, word for word, and the objective line names the tables; no exercise repeats a fact
// when repeats are off.
void TstVortenoClasse::tabelline()
{
    QFETCH(QStringList, argomenti);
    QFETCH(int, tabelline);
    QFETCH(bool, senzaRipetizioni);
    QFETCH(QString, obiettivo);
    const QString pdf = file(QStringLiteral("tabelline.pdf"));
    const Esito e = esegui(argomenti + QStringList {"--copie", "2", "--pdf", pdf});
    QCOMPARE(e.stato, 0);
    QCOMPARE(e.errori, QString());
    // Two pupils' pages, 1 and 2, and their keys, 3 and 4.
    QCOMPARE(pagineDel(pdf), 4);
    for (int k = 0; k < 2; ++k) {
        const std::string codice = codiceDellaPagina(pdf, k + 1);
        const auto ricetta = leggiCodice(codice);
        QVERIFY2(ricetta, codice.c_str());
        QCOMPARE(ricetta->fonte, tabelline ? FonteScheda::Tabelline : FonteScheda::Livello);
        QCOMPARE(int(ricetta->tabelline), tabelline);
        QCOMPARE(ricetta->senzaRipetizioni, senzaRipetizioni);
        const SchedaClasse s = componiScheda(*ricetta, 2);
        // The objective is checked on the composed sheet here; verificaPagina then finds the same
        // text in the printed footer.
        QCOMPARE(q(s.impostazioni.Obiettivo), obiettivo);
        verificaPagina(pdf, k + 1, paginaAttesa(s, false, rigaCodice(s)));
        verificaPagina(pdf, 2 + k + 1, paginaAttesa(s, true, rigaSoluzioni(s)));
        if (!senzaRipetizioni)
            continue;
        // The grids count from 1, and these rows leave the size at its default of 12 exercises by
        // 10 operations.
        for (int i = 1; i <= 12; ++i) {
            std::set<std::pair<int, int>> fatti;
            for (int j = 1; j <= 10; ++j) {
                const int a = std::stoi(s.dati.TestoA[i][j]), b = std::stoi(s.dati.TestoB[i][j]);
                // The smaller factor goes first, so 3 x 7 and 7 x 3 are the same fact {3, 7} and
                // the set keeps one of them.
                fatti.insert({std::min(a, b), std::max(a, b)});
            }
            // Ten operations must leave ten different facts; a single repeat would leave nine.
            QCOMPARE(int(fatti.size()), 10);
        }
    }
}

// Compact keys: after the pupils' pages, two sheets of 12 x 10 a page, each block's heading and
// items at their places, laid out as the pupils' page.
void TstVortenoClasse::soluzioniCompatte()
{
    const QString pdf = file(QStringLiteral("compatte.pdf"));
    QCOMPARE(esegui({"--copie", "5", "--chiavi", "compatte", "--pdf", pdf}).stato, 0);
    // Five sheets at two to a page need three key pages, the last holding one block.
    QCOMPARE(pagineDel(pdf), 5 + 3);
    QList<RigaAttesa> attese;
    for (int k = 0; k < 2; ++k) {
        const SchedaClasse s = componiScheda(*leggiCodice(codiceDellaPagina(pdf, k + 1)), 5);
        // A block of 12 x 10 is 6700 twips tall: 260 below the heading, three bands of 10 * 200,
        // two gaps of 120 between them and 200 below. The second heading is therefore at 7700.
        const double inizio = 1000 + 6700 * k;
        attese.append({1000, inizio, 8, q(rigaSoluzioni(s))});
        // Bands are 10 * 200 + 120 = 2120 twips apart. In the first block, item 1 of exercise 5 is
        // in column 0 of band 1, at x 1000 and y 1000 + 260 + 2120 = 3380.
        for (int i = 1; i <= 12; ++i)
            for (int j = 1; j <= 10; ++j)
                attese.append({1000.0 + 2500 * ((i - 1) % 4),
                               inizio + 260 + 2120 * ((i - 1) / 4) + 200 * (j - 1), 8,
                               q(s.dati.TestoDocenti[i][j])});
        // The page has one footer, taken from its first sheet, so it is added once, while s is
        // still that sheet.
        if (k == 0) {
            attese.append({1000, 15100, 8, q(s.impostazioni.Obiettivo)});
            attese.append({1000, 15300, 8, QString::fromUtf8(kPiePaginaDocenti)});
            attese.append({1000, 15500, 8, q("Livello di difficoltà " + s.impostazioni.Livello)});
        }
    }
    // Page 6 is the first key page, after the five pupils' pages, and holds the blocks of sheets 1
    // and 2.
    verificaPagina(pdf, 6, attese);
}

void TstVortenoClasse::colonna_data()
{
    QTest::addColumn<QStringList>("argomenti");
    QTest::addColumn<RicettaColonna>("attesa");
    QTest::addColumn<int>("copie");
    RicettaColonna c;
    c.cifre = CifreColonna::TrePerDue;
    c.riporti = RiportiColonna::Con;
    c.quadretti = QuadrettiColonna::Cinque;
    c.provaDelNove = true;
    c.perScheda = 4;
    QTest::newRow("3x2 con riporto, 5 mm, prova del nove, 4 per scheda") << QStringList {
        "--colonna",    "3x2", "--riporti", "con", "--quadretti", "5", "--prova-del-nove",
        "--per-scheda", "4",   "--copie",   "3"} << c << 3;
    c = RicettaColonna {};
    c.cifre = CifreColonna::TrePerTre;
    c.riporti = RiportiColonna::Misti;
    c.quadretti = QuadrettiColonna::Dieci;
    c.perScheda = 2; // all that fit
    QTest::newRow("3x3 misti, 1 cm, quante ne stanno")
        << QStringList {"--colonna=3x3", "--riporti=misti", "--quadretti=10", "--copie=2"} << c
        << 2;
    c.riporti = RiportiColonna::Somma;
    c.zeroNelMoltiplicatore = true;
    c.perScheda = 4; // the zero's blocks are shorter
    QTest::newRow("3x3 somma, zero nel moltiplicatore, 1 cm")
        << QStringList {"--colonna",   "3x3", "--riporti", "somma", "--zero-nel-moltiplicatore",
                        "--quadretti", "10",  "--copie",   "2"}
        << c << 2;
}

// Column sheets: the pupils' pages and their keys, each page's code giving the choices back.
void TstVortenoClasse::colonna()
{
    QFETCH(QStringList, argomenti);
    QFETCH(RicettaColonna, attesa);
    QFETCH(int, copie);
    const QString pdf = file(QStringLiteral("colonna.pdf"));
    const Esito e = esegui(argomenti + QStringList {"--pdf", pdf});
    QCOMPARE(e.stato, 0);
    QCOMPARE(e.errori, QString());
    QCOMPARE(pagineDel(pdf), 2 * copie);
    // Only the codes and the page counts are checked here, not the digits or squares: the recipe
    // read back from a page's code must equal the one asked for on the command line.
    for (int k = 0; k < copie; ++k) {
        const auto ricetta = leggiCodice(codiceDellaPagina(pdf, k + 1));
        QVERIFY(ricetta);
        QCOMPARE(ricetta->fonte, FonteScheda::Colonna);
        QVERIFY(ricetta->colonna == attesa);
        // Sheet and key carry the same code in the same place, so either of them is enough to make
        // both again.
        QCOMPARE(codiceDellaPagina(pdf, copie + k + 1), codiceDellaPagina(pdf, k + 1));
    }
    // A sheet's code makes its pages again.
    const QString rifatta = file(QStringLiteral("rifatta.pdf"));
    QCOMPARE(
        esegui({"--codice", QString::fromStdString(codiceDellaPagina(pdf, 1)), "--pdf", rifatta})
            .stato,
        0);
    QCOMPARE(pagineDel(rifatta), 2);
}

void TstVortenoClasse::livelloSenzaPerUno_data()
{
    QTest::addColumn<QStringList>("argomenti");
    QTest::addColumn<bool>("perUno");
    QTest::newRow("livello 1") << QStringList {"--livello", "1"} << false;
    QTest::newRow("livello 1, con ripetizioni")
        << QStringList {"--livello", "1", "--con-ripetizioni"} << false;
    QTest::newRow("livello 1, anche per 1")
        << QStringList {"--livello", "1", "--anche-per-uno"} << true;
}

// A level's class set leaves facts times 1 out unless asked for them: the items of its key
// pages, read back from the PDF ("17 x  1 =     (17)"), hold no factor 1, or some of them.
void TstVortenoClasse::livelloSenzaPerUno()
{
    QFETCH(QStringList, argomenti);
    QFETCH(bool, perUno);
    const QString pdf = file(QStringLiteral("livello.pdf"));
    QCOMPARE(esegui(argomenti + QStringList {"--copie", "3", "--pdf", pdf}).stato, 0);
    QCOMPARE(pagineDel(pdf), 6);
    int voci = 0, conUno = 0;
    for (int pagina = 4; pagina <= 6; ++pagina) {
        const QList<ParolaPdf> parole = parolePdf(pdf, pagina);
        for (qsizetype k = 1; k + 1 < parole.size(); ++k)
            if (parole[k].testo == QStringLiteral("x")) {
                ++voci;
                conUno += parole[k - 1].testo == QStringLiteral("1")
                    || parole[k + 1].testo == QStringLiteral("1");
            }
    }
    QCOMPARE(voci, 3 * 120);
    QCOMPARE(conUno > 0, perUno);
}

void TstVortenoClasse::usoErrato_data()
{
    QTest::addColumn<QStringList>("argomenti");
    QTest::addColumn<QString>("messaggio");
    const QStringList pdf {"--pdf", "out.pdf"};
    QTest::newRow("nessun argomento") << QStringList {} << "--pdf FILE oppure --stampa";
    QTest::newRow("né --pdf né --stampa")
        << QStringList {"--copie", "3"} << "--pdf FILE oppure --stampa";
    QTest::newRow("sia --pdf sia --stampa") << pdf + QStringList {"--stampa"} << "non entrambi";
    QTest::newRow("livello 5") << pdf + QStringList {"--livello", "5"}
                               << "valore non valido per --livello: \"5\"";
    QTest::newRow("calcolo 3") << pdf + QStringList {"--calcolo", "3"}
                               << "valore non valido per --calcolo";
    QTest::newRow("6 esercizi") << pdf + QStringList {"--esercizi", "6"}
                                << "valore non valido per --esercizi";
    QTest::newRow("7 operazioni") << pdf + QStringList {"--operazioni", "7"}
                                  << "valore non valido per --operazioni";
    QTest::newRow("0 copie") << pdf + QStringList {"--copie", "0"} << "un numero da 1 a 40";
    QTest::newRow("41 copie") << pdf + QStringList {"--copie", "41"} << "un numero da 1 a 40";
    QTest::newRow("copie non numeriche")
        << pdf + QStringList {"--copie", "25x"} << "un numero da 1 a 40";
    QTest::newRow("chiavi sconosciute")
        << pdf + QStringList {"--chiavi", "tutte"} << "ammessi: pagine, compatte, no";
    QTest::newRow("valore mancante")
        << QStringList {"--stampa", "--livello"} << "manca il valore di --livello";
    QTest::newRow("argomento sconosciuto")
        << pdf + QStringList {"--colore"} << "argomento sconosciuto: \"--colore\"";
    QTest::newRow("opzione ripetuta") << pdf + QStringList {"--copie", "3", "--copie", "4"}
                                      << "--copie è indicata più di una volta";
    QTest::newRow("codice sbagliato") << pdf + QStringList {"--codice", "S45SM-B31AM"}
                                      << "Codice non valido: controllare le lettere e le cifre.";
    QTest::newRow("codice con vicini scambiati")
        << pdf + QStringList {"--codice", "S45SM-B3A1N"}
        << "Codice non valido: controllare le lettere e le cifre.";
    for (const char *lista : {"0", "11", "3-", ""})
        QTest::addRow("tabelline \"%s\"", lista)
            << pdf + QStringList {"--tabelline", lista}
            << QStringLiteral("valore non valido per --tabelline: \"%1\"").arg(lista);
    QTest::newRow("tabelline e livello") << pdf + QStringList {"--tabelline", "7", "--livello", "2"}
                                         << "--livello oppure --tabelline, non entrambi";
    QTest::newRow("senza e con ripetizioni")
        << pdf + QStringList {"--senza-ripetizioni", "--con-ripetizioni"}
        << "--senza-ripetizioni oppure --con-ripetizioni, non entrambi";
    QTest::newRow("ripetizioni con un valore")
        << pdf + QStringList {"--senza-ripetizioni=1"} << "--senza-ripetizioni non vuole un valore";
    QTest::newRow("codice e tabelline")
        << pdf + QStringList {"--codice", "S45SM-B31AN", "--tabelline", "7"}
        << "--tabelline non è ammessa";
    QTest::newRow("codice e livello")
        << pdf + QStringList {"--codice", "S45SM-B31AN", "--livello", "2"}
        << "--livello non è ammessa";
    QTest::newRow("codice di una versione futura")
        << pdf + QStringList {"--codice", codiceDiUnaVersioneFutura()}
        << "Codice di una versione più recente di Vorteno.1: aggiornare il programma.";
    QTest::newRow("un'opzione al posto del file")
        << QStringList {"--pdf", "--stampa"} << "manca il valore di --pdf: \"--stampa\"";
    QTest::newRow("un'opzione al posto del file, con =")
        << QStringList {"--stampa", "--pdf=--copie"} << "manca il valore di --pdf: \"--copie\"";
    QTest::newRow("un'opzione al posto del numero")
        << pdf + QStringList {"--copie", "--esercizi", "4"} << "manca il valore di --copie";
    QTest::newRow("spazio dentro il numero")
        << pdf + QStringList {"--copie", "1 0"} << "un numero da 1 a 40";
    QTest::newRow("segno davanti al numero")
        << pdf + QStringList {"--copie", "+5"} << "un numero da 1 a 40";
    const QStringList colonna = pdf + QStringList {"--colonna", "3x1", "--riporti", "con"};
    QTest::newRow("colonna senza valore")
        << pdf + QStringList {"--colonna"} << "manca il valore di --colonna";
    QTest::newRow("colonna vuota")
        << pdf + QStringList {"--colonna=", "--riporti", "con", "--quadretti", "5"}
        << "valore non valido per --colonna: \"\" (ammessi: 2x1, 3x1, 4x1, 2x2, 3x2, 3x3).";
    QTest::newRow("colonna 5x1") << pdf
            + QStringList {"--colonna", "5x1", "--riporti", "con", "--quadretti", "5"}
                                 << "valore non valido per --colonna: \"5x1\"";
    QTest::newRow("colonna senza riporti")
        << pdf + QStringList {"--colonna", "3x1", "--quadretti", "5"}
        << "con --colonna indicare anche --riporti.";
    QTest::newRow("colonna senza quadretti")
        << colonna << "con --colonna indicare anche --quadretti.";
    QTest::newRow("riporti sconosciuti")
        << pdf + QStringList {"--colonna", "3x1", "--riporti", "pochi", "--quadretti", "5"}
        << "valore non valido per --riporti: \"pochi\" (ammessi: senza, con, misti, somma).";
    QTest::newRow("riporto solo nella somma, una cifra")
        << pdf + QStringList {"--colonna", "3x1", "--riporti", "somma", "--quadretti", "5"}
        << "--riporti somma vuole un secondo fattore di 2 o 3 cifre (--colonna 2x2, 3x2 o 3x3).";
    QTest::newRow("zero nel moltiplicatore, una cifra")
        << pdf + QStringList {"--colonna",
                              "4x1",
                              "--riporti",
                              "con",
                              "--quadretti",
                              "5",
                              "--zero-nel-moltiplicatore"}
        << "--zero-nel-moltiplicatore vuole un secondo fattore di 2 o 3 cifre (--colonna 2x2, "
           "3x2 o 3x3).";
    QTest::newRow("somma e zero, due cifre")
        << pdf + QStringList {"--colonna",
                              "3x2",
                              "--riporti",
                              "somma",
                              "--quadretti",
                              "5",
                              "--zero-nel-moltiplicatore"}
        << "--riporti somma insieme a --zero-nel-moltiplicatore vuole un secondo fattore di 3 "
           "cifre (--colonna 3x3).";
    QTest::newRow("zero senza colonna") << pdf + QStringList {"--zero-nel-moltiplicatore"}
                                        << "--zero-nel-moltiplicatore vale solo con --colonna.";
    QTest::newRow("anche per uno con le tabelline")
        << pdf + QStringList {"--tabelline", "7", "--anche-per-uno"}
        << "--anche-per-uno vale solo con --livello.";
    QTest::newRow("anche per uno con la colonna")
        << pdf + QStringList {"--colonna",   "3x1", "--riporti",      "con",
                              "--quadretti", "5",   "--anche-per-uno"}
        << "--colonna non si combina con --anche-per-uno.";
    QTest::newRow("riporti vuoti")
        << pdf + QStringList {"--colonna", "3x1", "--riporti=", "--quadretti", "5"}
        << "valore non valido per --riporti: \"\"";
    QTest::newRow("quadretti di 6 mm")
        << colonna + QStringList {"--quadretti", "6"}
        << "valore non valido per --quadretti: \"6\" (ammessi: 10, 5, 4).";
    QTest::newRow("0 per scheda")
        << colonna + QStringList {"--quadretti", "5", "--per-scheda", "0"}
        << "valore non valido per --per-scheda: \"0\" (ammesso un numero da 1 a 12).";
    QTest::newRow("più di quante ne stanno")
        << pdf + QStringList {"--colonna",   "3x3", "--riporti",    "con",
                              "--quadretti", "10",  "--per-scheda", "3"}
        << "valore non valido per --per-scheda: \"3\" (ammesso un numero da 1 a 2).";
    QTest::newRow("prova del nove con un valore")
        << colonna + QStringList {"--quadretti", "5", "--prova-del-nove=sì"}
        << "--prova-del-nove non vuole un valore.";
    for (const QStringList &esercizi :
         {QStringList {"--livello", "2"}, QStringList {"--tabelline", "7"},
          QStringList {"--esercizi", "8"}, QStringList {"--operazioni", "5"}})
        QTest::newRow(qPrintable("colonna e " + esercizi.front()))
            << colonna + QStringList {"--quadretti", "5"} + esercizi
            << "--colonna non si combina con " + esercizi.front() + ".";
    QTest::newRow("riporti senza colonna")
        << pdf + QStringList {"--riporti", "con"} << "--riporti vale solo con --colonna.";
    QTest::newRow("codice e colonna")
        << pdf + QStringList {"--codice", "ZX65H-DFH8C", "--colonna", "2x1"}
        << "--colonna non è ammessa";
    const QString schede = QStringLiteral("valore non valido per --alta-leggibilita: ");
    QTest::newRow("scheda fuori dalla serie")
        << pdf + QStringList {"--alta-leggibilita", "3,26"}
        << schede + "la scheda 26 non esiste (le schede vanno da 1 a 25).";
    QTest::newRow("scheda oltre le copie")
        << pdf + QStringList {"--copie", "3", "--alta-leggibilita=2-4"}
        << schede + "la scheda 4 non esiste (le schede vanno da 1 a 3).";
    QTest::newRow("elenco non valido") << pdf + QStringList {"--alta-leggibilita", "3;17"}
                                       << schede + "\"3;17\" non è un numero di scheda";
    QTest::newRow("elenco vuoto") << pdf + QStringList {"--alta-leggibilita="}
                                  << schede + "manca l'elenco delle schede";
    QTest::newRow("tavola senza alta leggibilità")
        << pdf + QStringList {"--tavola-pitagorica"} << "va insieme a --alta-leggibilita";
    QTest::newRow("codice e alta leggibilità")
        << pdf + QStringList {"--codice", "S45SM-B31AN", "--alta-leggibilita", "1"}
        << "--alta-leggibilita non è ammessa";
    QTest::newRow("spazio dentro una tabellina")
        << pdf + QStringList {"--tabelline", "1 0"} << "valore non valido per --tabelline";
    // A class list fixes the count and the adapted sheets; the files are not even read.
    const QStringList elenco = pdf + QStringList {"--elenco", "elenco.txt"};
    QTest::newRow("elenco e copie")
        << elenco + QStringList {"--copie", "3"}
        << "--copie non va con l'elenco della classe: le schede sono una per alunno, e i segni "
           "dell'elenco dicono quali sono ad alta leggibilità.";
    QTest::newRow("elenco e alta leggibilità")
        << elenco + QStringList {"--alta-leggibilita", "1"}
        << "--alta-leggibilita non va con l'elenco della classe";
    QTest::newRow("elenco e codice") << elenco + QStringList {"--codice", "S45SM-B31AN"}
                                     << "--codice fa le sue schede: non si combina con --elenco.";
    QTest::newRow("elenco senza file")
        << pdf + QStringList {"--elenco="} << "manca il nome del file di --elenco.";
    QTest::newRow("piano e livello")
        << pdf + QStringList {"--piano", "piano.txt", "--livello", "2"}
        << "con --piano le schede sono quelle delle righe del piano: --livello non è ammessa";
    QTest::newRow("piano e codice")
        << pdf + QStringList {"--piano", "piano.txt", "--codice", "S45SM-B31AN"}
        << "--codice non è ammessa";
    QTest::newRow("stampante con --pdf") << pdf + QStringList {"--stampante", "vorteno-altra"}
                                         << "--stampante vale solo con --stampa";
    QTest::newRow("stampante senza nome") << QStringList {"--stampa", "--stampante="}
                                          << "manca il nome della stampante di --stampante.";
    QTest::newRow("fronte e retro con un valore")
        << QStringList {"--stampa", "--fronte-retro=sì"} << "--fronte-retro non vuole un valore.";
}

// Status 2 with the reason and the usage in Italian; nothing is written.
void TstVortenoClasse::usoErrato()
{
    QFETCH(QStringList, argomenti);
    QFETCH(QString, messaggio);
    QProcess p;
    // The rows name "out.pdf" without a folder, so a file made by mistake lands in the test's
    // folder, where the last check looks.
    p.setWorkingDirectory(m_cartella->path());
    p.start(QStringLiteral(VORTENO_CLASSE), argomenti);
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitCode(), 2);
    const QString errori = QString::fromUtf8(p.readAllStandardError());
    // Just the start and the telling part are compared, since the usage text follows the reason.
    QVERIFY2(errori.startsWith("vorteno-classe: ") && errori.contains(messaggio),
             qPrintable(errori));
    QVERIFY(errori.contains("Uso:\n  vorteno-classe"));
    QVERIFY(p.readAllStandardOutput().isEmpty());
    // Hidden entries are listed too, because the program's temporary files begin with a dot.
    QVERIFY(
        QDir(m_cartella->path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

void TstVortenoClasse::fileNonScrivibile_data()
{
    QTest::addColumn<QString>("percorso");
    QTest::addColumn<QString>("messaggio");
    // Qt Test collects the rows before init has made the folder they run in, so the path holds %1
    // and the test puts the folder in.
    QTest::newRow("cartella inesistente") << "%1/manca/schede.pdf"
                                          << "non esiste";
    // /proc takes no new files even from root, so this row also works where the tests run with
    // full rights.
    QTest::newRow("file system di sola lettura") << "/proc/schede.pdf"
                                                 << "non permette di scrivere";
}

// Status 1 with the reason; no file, finished or temporary, is left.
void TstVortenoClasse::fileNonScrivibile()
{
    QFETCH(QString, percorso);
    QFETCH(QString, messaggio);
    const QString p = QString(percorso).replace("%1", m_cartella->path());
    const Esito e = esegui({"--copie", "2", "--pdf", p});
    QCOMPARE(e.stato, 1);
    QVERIFY2(e.errori.startsWith("vorteno-classe: impossibile salvare " + p + ": ")
                 && e.errori.contains(messaggio),
             qPrintable(e.errori));
    // Neither the wanted file nor a temporary one beside it may remain after the failure.
    QVERIFY(!QFile::exists(p));
    QVERIFY(
        QDir(m_cartella->path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    QVERIFY(QDir(QStringLiteral("/proc")).entryList({QStringLiteral("*schede*")}).isEmpty());
}

void TstVortenoClasse::discoPieno_data()
{
    QTest::addColumn<qint64>("liberi");
    QTest::addColumn<bool>("sulloStandardOutput"); // --pdf - > file
    QTest::addColumn<bool>("riesce");
    // One sheet and its key take about 11.5 KB.
    QTest::newRow("niente spazio") << qint64(0) << false << false;
    // There is some room, but less than the 11.5 KB needed, unlike the row before, where the disk
    // is full from the start.
    QTest::newRow("8 KB") << qint64(8192) << false << false;
    QTest::newRow("64 KB") << qint64(65536) << false << true;
    QTest::newRow("niente spazio, standard output") << qint64(0) << true << false;
    QTest::newRow("8 KB, standard output") << qint64(8192) << true << false;
}

// A disk too small for the document: status 1 and "disco pieno?", the old file as it was and
// nothing else left; with room enough, the whole document in its place.
void TstVortenoClasse::discoPieno()
{
    QFETCH(qint64, liberi);
    QFETCH(bool, sulloStandardOutput);
    QFETCH(bool, riesce);
    DiscoPiccolo disco;
    // A machine that cannot provide the small disk skips the row with the reason rather than
    // failing it.
    if (!disco.errore().isEmpty())
        QSKIP(qPrintable(disco.errore()));
    const QString pdf = disco.percorso(QStringLiteral("schede.pdf"));
    const QByteArray vecchio = "%PDF-1.4 the good file of yesterday";
    // The old file goes in before the space is taken away: with 0 bytes left it could no longer be
    // written.
    QVERIFY(scrivi(pdf, vecchio));
    QVERIFY(disco.lascia(liberi));

    const QStringList argomenti {"--copie", "1", "--pdf", sulloStandardOutput ? "-" : pdf};
    QProcess p;
    // The program writes to its standard output as ever; it is the redirection that puts the bytes
    // on the small disk.
    if (sulloStandardOutput)
        p.setStandardOutputFile(disco.percorso(QStringLiteral("uscita.pdf")));
    p.start(QStringLiteral(VORTENO_CLASSE), argomenti);
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    const QString errori = QString::fromUtf8(p.readAllStandardError());
    if (riesce) {
        QCOMPARE(p.exitCode(), 0);
        QCOMPARE(errori, QString());
        QCOMPARE(pagineDel(pdf), 2);
        // The end marker of a PDF stands at its very end, so a document that was cut short does
        // not pass.
        QVERIFY(contenuto(pdf).trimmed().endsWith("%%EOF"));
    } else {
        QCOMPARE(p.exitCode(), 1);
        const QString dove = sulloStandardOutput
            ? QStringLiteral("impossibile scrivere il PDF sullo standard output")
            : "impossibile salvare " + pdf;
        QCOMPARE(errori, "vorteno-classe: " + dove + ": disco pieno?\n");
        // Compared byte by byte. In the rows for standard output this file is not even the
        // destination, and it must be left alone all the same.
        QCOMPARE(contenuto(pdf), vecchio);
    }
    // The complete listing of the disk, hidden entries included: a temporary file left behind
    // would be one name too many.
    QStringList attesi {QStringLiteral("riempitivo"), QStringLiteral("schede.pdf")};
    if (sulloStandardOutput)
        attesi.append(QStringLiteral("uscita.pdf"));
    // entryList returns its names sorted, so the expected list is sorted as well.
    attesi.sort();
    QCOMPARE(
        QDir(disco.cartella()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        attesi);
}

void TstVortenoClasse::destinazioneNonNormale_data()
{
    QTest::addColumn<QString>("percorso"); // %1: the test's folder
    QTest::addColumn<QString>("messaggio");
    QTest::newRow("dispositivo") << "%1/null"
                                 << "null non è un file normale";
    QTest::newRow("FIFO") << "%1/fifo"
                          << "fifo non è un file normale";
    QTest::newRow("cartella") << "%1"
                              << "è una cartella";
    // A link is judged by what it leads to: one to a device is refused like the device itself, and
    // one to a missing file has a message of its own.
    QTest::newRow("collegamento a un dispositivo") << "%1/a-null"
                                                   << "a-null non è un file normale";
    QTest::newRow("collegamento a niente") << "%1/a-niente"
                                           << "a-niente è un collegamento a un file che non esiste";
}

// Only a regular file (or a link to one) is replaced: anything else is refused with status 2
// before a page is made, and stays what it was.
void TstVortenoClasse::destinazioneNonNormale()
{
    QFETCH(QString, percorso);
    QFETCH(QString, messaggio);
    // The test's own null device: a program at fault replaces this one, never the system's.
    const QString nullo = file(QStringLiteral("null"));
    // Character device 1, 3 is the null device on Linux.
    if (mknod(QFile::encodeName(nullo).constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
        QSKIP("cannot make a device node here (needs root or CAP_MKNOD)");
    const QString fifo = file(QStringLiteral("fifo"));
    // Opening a FIFO for writing waits until somebody reads it. A program that opened it before
    // looking would hang until the time limit and come back with status -1.
    QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    QVERIFY(QFile::link(nullo, file(QStringLiteral("a-null"))));
    QVERIFY(QFile::link(file(QStringLiteral("manca")), file(QStringLiteral("a-niente"))));
    // lstat looks at the link, not at its target, so a link replaced by a regular file is noticed.
    // The result is 0 when there is nothing at the path.
    const auto tipo = [](const QString &p) {
        struct stat st
        {
        };
        return lstat(QFile::encodeName(p).constData(), &st) == 0 ? st.st_mode & S_IFMT : 0;
    };
    const QString p = QString(percorso).replace("%1", m_cartella->path());
    const auto primaDelNodo = tipo(p);
    // QDir leaves out FIFOs, devices and broken links unless System is asked for, and those are
    // the very entries this test makes.
    const QStringList prima
        = QDir(m_cartella->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System);

    const Esito e = esegui({"--copie", "1", "--pdf", p});
    QCOMPARE(e.stato, 2);
    QVERIFY2(e.errori.startsWith("vorteno-classe: impossibile scrivere il PDF: ")
                 && e.errori.contains(messaggio),
             qPrintable(e.errori));
    QCOMPARE(tipo(p), primaDelNodo);
    // Checked in all the rows, since one of them reaches the device through a link: writing
    // through it must not have replaced the node with a regular file.
    QCOMPARE(tipo(nullo), mode_t(S_IFCHR));
    QCOMPARE(QDir(m_cartella->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System),
             prima);
}

// A link to a file is written through: the link stays a link, its file gets the document and
// keeps its permissions.
void TstVortenoClasse::collegamentoAUnFile()
{
    const QString vero = file(QStringLiteral("vero.pdf"));
    const QString collegamento = file(QStringLiteral("collegamento.pdf"));
    QVERIFY(scrivi(vero, "vecchio"));
    // Read and write for the owner alone, narrower than what a new file usually gets, so a
    // replacement that took the default permissions would be noticed.
    QVERIFY(QFile::setPermissions(vero, QFile::ReadOwner | QFile::WriteOwner));
    QVERIFY(QFile::link(vero, collegamento));
    QCOMPARE(esegui({"--copie", "1", "--pdf", collegamento}).stato, 0);
    // If the save had replaced the link with a file, there would be no target to read here.
    QCOMPARE(QFileInfo(collegamento).symLinkTarget(), vero);
    QCOMPARE(pagineDel(vero), 2);
    // Qt reports the rights of the current user next to those of the owner; the test owns the
    // file, so both pairs are set.
    QCOMPARE(QFile::permissions(vero),
             QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    QCOMPARE(
        QDir(m_cartella->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        (QStringList {"collegamento.pdf", "vero.pdf"}));
}

// As root, a link that another user left in a shared sticky folder is not followed, however
// the system protects links: status 2 and the reason, and the root-owned file it points at is
// as it was.
void TstVortenoClasse::collegamentoAltruiInCartellaCondivisa()
{
    if (geteuid() != 0)
        QSKIP("another user's link needs root to make");
    QCOMPARE(chmod(QFile::encodeName(m_cartella->path()).constData(), 0755), 0);
    const QString vero = file(QStringLiteral("di-root"));
    const QString condivisa = file(QStringLiteral("condivisa"));
    QVERIFY(scrivi(vero, "root's own"));
    QCOMPARE(chmod(QFile::encodeName(vero).constData(), 0600), 0);
    QVERIFY(QDir().mkdir(condivisa));
    QCOMPARE(chmod(QFile::encodeName(condivisa).constData(), 01777), 0);
    const QString collegamento = condivisa + QStringLiteral("/schede.pdf");
    QVERIFY(QFile::link(vero, collegamento));
    QCOMPARE(lchown(QFile::encodeName(collegamento).constData(), 65534, 65534), 0); // nobody

    const Esito e = esegui({"--copie", "1", "--pdf", collegamento});
    QCOMPARE(e.stato, 2);
    const QString riga = "vorteno-classe: impossibile scrivere il PDF: " + collegamento
        + " passa per un collegamento che un altro utente ha lasciato nella cartella condivisa "
        + condivisa + ": non viene seguito.\n";
    QVERIFY2(e.errori.startsWith(riga), qPrintable(e.errori)); // then the usage
    QCOMPARE(contenuto(vero), QByteArray("root's own"));
    QCOMPARE(QFileInfo(collegamento).symLinkTarget(), vero);
}

void TstVortenoClasse::guastoDelDisco_data()
{
    QTest::addColumn<QByteArray>("guasto"); // the failing call, see guasto_sistema.cpp
    QTest::newRow("rename non riuscito") << QByteArray("rename");
    QTest::newRow("fsync non riuscito") << QByteArray("fsync");
}

// A disk that fails the last steps of a save (the sync, the rename into place): status 1 and the
// reason, the old file as it was, no temporary file left.
void TstVortenoClasse::guastoDelDisco()
{
    QFETCH(QByteArray, guasto);
    const QString pdf = file(QStringLiteral("schede.pdf"));
    const QByteArray vecchio = "%PDF-1.4 the good file of yesterday";
    QVERIFY(scrivi(pdf, vecchio));
    QProcess p;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(GUASTO_SISTEMA));
    ambiente.insert(QStringLiteral("VORTENO_GUASTO"), QString::fromLatin1(guasto));
    // Under the sanitizers the shim comes before their runtime.
    ambiente.insert(QStringLiteral("ASAN_OPTIONS"),
                    ambiente.value(QStringLiteral("ASAN_OPTIONS"))
                        + QStringLiteral(":verify_asan_link_order=0"));
    p.setProcessEnvironment(ambiente);
    p.start(QStringLiteral(VORTENO_CLASSE), {"--copie", "1", "--pdf", pdf});
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(QString::fromUtf8(p.readAllStandardError()),
             "vorteno-classe: impossibile salvare " + pdf
                 + ": errore del disco durante la scrittura.\n");
    QCOMPARE(p.exitCode(), 1);
    QCOMPARE(contenuto(pdf), vecchio);
    QCOMPARE(
        QDir(m_cartella->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList {QStringLiteral("schede.pdf")});
}

void TstVortenoClasse::segnaleDuranteIlSalvataggio_data()
{
    QTest::addColumn<int>("segnale");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGHUP") << int(SIGHUP);
    QTest::newRow("SIGINT") << int(SIGINT);
}

// Ended by a signal in the middle of a save (held in its sync): it ends as the signal says,
// taking its temporary file along, and the old file is as it was.
void TstVortenoClasse::segnaleDuranteIlSalvataggio()
{
    QFETCH(int, segnale);
    const QString pdf = file(QStringLiteral("schede.pdf"));
    const QString segnalato = m_cartella->path() + QStringLiteral("-in-sync");
    const auto togli = qScopeGuard([&] { QFile::remove(segnalato); });
    const QByteArray vecchio = "%PDF-1.4 the good file of yesterday";
    QVERIFY(scrivi(pdf, vecchio));
    QProcess p;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(GUASTO_SISTEMA));
    ambiente.insert(QStringLiteral("VORTENO_GUASTO"), QStringLiteral("fsync-attesa"));
    ambiente.insert(QStringLiteral("VORTENO_GUASTO_SEGNALE"), segnalato);
    ambiente.insert(QStringLiteral("ASAN_OPTIONS"),
                    ambiente.value(QStringLiteral("ASAN_OPTIONS"))
                        + QStringLiteral(":verify_asan_link_order=0"));
    p.setProcessEnvironment(ambiente);
    p.start(QStringLiteral(VORTENO_CLASSE), {"--copie", "1", "--pdf", pdf});
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(segnalato), 60000);
    QCOMPARE(QDir(m_cartella->path()).entryList(QDir::Hidden | QDir::Files).size(), 2);
    QCOMPARE(kill(pid_t(p.processId()), segnale), 0);
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitStatus(), QProcess::CrashExit);
    QCOMPARE(p.exitCode(), segnale);
    QCOMPARE(contenuto(pdf), vecchio);
    QCOMPARE(
        QDir(m_cartella->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList {QStringLiteral("schede.pdf")});
}

// A save killed between writing and renaming leaves a temporary file that the program knows as
// its own: the next save into that folder removes it, but leaves a save in progress (which
// holds its file locked) and files that only look alike.
void TstVortenoClasse::temporaneiAbbandonati()
{
    // The name of a temporary file is a dot, the destination's name, ".vorteno-" and six
    // characters. This one nobody holds locked, as after a killed save.
    const QString abbandonato = file(QStringLiteral(".schede.pdf.vorteno-a1B2c3"));
    const QString inCorso = file(QStringLiteral(".altre.pdf.vorteno-Z9y8X7"));
    // Each lacks some part of that pattern: the first the marker and the leading dot, the second
    // the destination's name and the ending, the third the ending, the last the leading dot.
    const QStringList estranei {QStringLiteral("schede.pdf.a1B2c3"), QStringLiteral(".vorteno-"),
                                QStringLiteral(".schede.pdf.vorteno-"),
                                QStringLiteral("nota.vorteno-a1B2c3")};
    QVERIFY(scrivi(abbandonato, "%PDF-1.4 cut short"));
    QVERIFY(scrivi(inCorso, "%PDF-1.4 being written"));
    for (const QString &e : estranei)
        QVERIFY(scrivi(file(e), "not ours"));
    // The lock belongs to this open descriptor and lasts until it is closed, so the program meets
    // a file held by another process, as with a save still running.
    const int fd = open(QFile::encodeName(inCorso).constData(), O_RDONLY | O_CLOEXEC);
    QVERIFY(fd >= 0);
    QCOMPARE(flock(fd, LOCK_EX), 0);

    // The document has a name unlike those of the temporary files: the clearing covers the whole
    // folder, not just leftovers of the same destination.
    QCOMPARE(esegui({"--copie", "1", "--pdf", file(QStringLiteral("nuovo.pdf"))}).stato, 0);
    // Closing drops the lock; the program has ended by now, so it saw the file locked throughout.
    close(fd);
    QVERIFY(!QFile::exists(abbandonato));
    QVERIFY(QFile::exists(inCorso));
    for (const QString &e : estranei)
        QVERIFY2(QFile::exists(file(e)), qPrintable(e));
    QCOMPARE(pagineDel(file(QStringLiteral("nuovo.pdf"))), 2);
}

// A name that is not UTF-8 (Latin-1 "é") is written under the very bytes it was given.
void TstVortenoClasse::nomeNonUtf8()
{
    // QProcess takes its arguments as Unicode strings, so the shell's printf makes the byte: octal
    // 351 is 0xE9. With exec the program takes the shell's place, and the status is its own.
    const Esito e = eseguiDaShell(
        QStringLiteral(R"sh(exec "$0" --codice S45SM-B31AN --pdf "$(printf 'scheda-\351.pdf')")sh"),
        m_cartella->path());
    QCOMPARE(e.stato, 0);
    QCOMPARE(e.errori, QString());
    const QByteArray nome = QFile::encodeName(m_cartella->path()) + "/scheda-\xe9.pdf";
    QCOMPARE(access(nome.constData(), F_OK), 0);
    // Qt does not list or remove such a name: the test does it by its bytes.
    QCOMPARE(unlink(nome.constData()), 0);
    QVERIFY(
        QDir(m_cartella->path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

void TstVortenoClasse::spaziNeiNumeri_data()
{
    QTest::addColumn<QStringList>("argomenti");
    QTest::addColumn<int>("pagine");
    // Two copies give two pupils' pages and two keys, 4 pages; if the blank spoiled the number,
    // the status or the count would differ.
    QTest::newRow("copie") << QStringList {"--copie", " 2"} << 4;
    QTest::newRow("copie, dopo") << QStringList {"--copie", "2\t"} << 4;
    QTest::newRow("copie, con =") << QStringList {"--copie= 2 "} << 4;
    QTest::newRow("tabelline") << QStringList {"--copie", "2", "--tabelline", " 7"} << 4;
    QTest::newRow("livello ed esercizi")
        << QStringList {"--copie", "1", "--livello", "2 ", "--esercizi", " 8"} << 2;
}

// Blanks around a number do not count, for every number alike; inside one they do (usoErrato).
void TstVortenoClasse::spaziNeiNumeri()
{
    QFETCH(QStringList, argomenti);
    QFETCH(int, pagine);
    const QString pdf = file(QStringLiteral("spazi.pdf"));
    const Esito e = esegui(argomenti + QStringList {"--pdf", pdf});
    // The messages are compared before the status, so a failing row shows what the program said
    // and not just a number.
    QCOMPARE(e.errori, QString());
    QCOMPARE(e.stato, 0);
    QCOMPARE(pagineDel(pdf), pagine);
}

void TstVortenoClasse::sulloStandardOutput()
{
    // A hyphen as the file name means standard output; without keys the document is a single page.
    const Esito e = esegui({"--codice", "S45SM-B31AN", "--chiavi", "no", "--pdf", "-"});
    QCOMPARE(e.stato, 0);
    QCOMPARE(e.errori, QString());
    // The PDF header must be the first thing in the stream: any message printed ahead of it would
    // spoil the document.
    QVERIFY(e.uscita.startsWith("%PDF-"));
    QFile f(file(QStringLiteral("uscita.pdf")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(e.uscita);
    // Closing writes out what is still buffered; pdfinfo opens the file by name in another process
    // and would otherwise find it incomplete.
    f.close();
    QCOMPARE(pagineDel(f.fileName()), 1);
    QCOMPARE(codiceDellaPagina(f.fileName(), 1), std::string("S45SM-B31AN"));
}

void TstVortenoClasse::aiutoEVersione()
{
    const Esito aiuto = esegui({"--help"});
    QCOMPARE(aiuto.stato, 0);
    QVERIFY(aiuto.uscita.startsWith("Uso:\n"));
    QVERIFY(aiuto.uscita.contains("--chiavi pagine|compatte|no"));
    for (const char *opzione :
         {"--elenco FILE", "--piano FILE", "--stampante NOME", "--fronte-retro"})
        QVERIFY2(aiuto.uscita.contains(QByteArray("\n  ") + opzione), opzione);
    // Each form of the command names the options it takes: column sheets too can be adapted.
    const QString uso = QString::fromUtf8(aiuto.uscita);
    const qsizetype colonna = uso.indexOf(QStringLiteral("  vorteno-classe --colonna"));
    QVERIFY(colonna > 0);
    const QString formaColonna
        = uso.mid(colonna, uso.indexOf(QStringLiteral("  vorteno-classe"), colonna + 1) - colonna);
    QVERIFY2(
        formaColonna.contains(QStringLiteral("[--alta-leggibilita ELENCO [--tavola-pitagorica]]")),
        qPrintable(formaColonna));
    const Esito versione = esegui({"--version"});
    QCOMPARE(versione.stato, 0);
    QVERIFY(versione.uscita.startsWith("vorteno-classe (Vorteno.1) "));
}

// The whole set reaches the default printer as one job of all its pages.
// The fonts of a page as pdffonts lists them, by name.
QStringList fontDellaPagina(const QString &pdf, int pagina)
{
    QStringList nomi;
    for (const FontPdf &f : fontPdf(pdf, pagina))
        nomi.append(f.nome);
    return nomi;
}

// The last word of a page: its code, on an adapted page as on any other.
std::string ultimaParola(const QString &pdf, int pagina)
{
    std::optional<ParolaPdf> ultima;
    // The lowest line wins, and on it the rightmost word. Heights within a tenth of a point count
    // as one line: of two words at 785.00 and 785.05 the one further right is taken, though the
    // other may be lower.
    for (const ParolaPdf &w : parolePdf(pdf, pagina))
        if (!ultima || w.y > ultima->y + kTolleranza
            || (std::abs(w.y - ultima->y) <= kTolleranza && w.x > ultima->x))
            ultima = w;
    return ultima ? ultima->testo.toStdString() : std::string();
}

// The sheets named are printed for high readability, in its type, with their own codes, each
// followed by its times table's page; the others are the set's ordinary pages; an adapted
// sheet's code makes it adapted again.
void TstVortenoClasse::altaLeggibilita()
{
    const QString pdf = file(QStringLiteral("leggibile.pdf"));
    const Esito e = esegui({"--calcolo", "2", "--copie", "4", "--alta-leggibilita", "2, 4",
                            "--tavola-pitagorica", "--pdf", pdf});
    QCOMPARE(e.stato, 0);
    QCOMPARE(e.errori, QString()); // Andika is installed: nothing to warn about
    // Pupils: 1, 2 and its table, 3, 4 and its table; then the four keys.
    QCOMPARE(pagineDel(pdf), 10);
    for (const int pagina : {2, 3, 5, 6, 8, 10})
        QCOMPARE(fontDellaPagina(pdf, pagina), QStringList {QStringLiteral("Andika")});
    for (const auto &[k, alunni, chiave] : {std::tuple(1, 1, 7), std::tuple(3, 4, 9)}) {
        const SchedaClasse s = componiScheda(*leggiCodice(codiceDellaPagina(pdf, alunni)), 4);
        QVERIFY(!s.ricetta.altaLeggibilita);
        QCOMPARE(s.numero, k);
        verificaPagina(pdf, alunni, paginaAttesa(s, false, rigaCodice(s)));
        verificaPagina(pdf, chiave, paginaAttesa(s, true, rigaSoluzioni(s)));
    }
    for (const int pagina : {3, 6})
        QVERIFY(parolePdf(pdf, pagina).front().testo == QStringLiteral("Tavola"));
    const std::string codice = ultimaParola(pdf, 2);
    const auto ricetta = leggiCodice(codice);
    QVERIFY2(ricetta, codice.c_str());
    QVERIFY(ricetta->altaLeggibilita);
    QVERIFY(ricetta->tavolaPitagorica);
    QCOMPARE(componiScheda(*ricetta).numero, 2);

    const QString rifatta = file(QStringLiteral("rifatta.pdf"));
    QCOMPARE(esegui({"--codice", QString::fromStdString(codice), "--pdf", rifatta}).stato, 0);
    QCOMPARE(pagineDel(rifatta), 3); // the sheet, its table, its key
    QCOMPARE(fontDellaPagina(rifatta, 1), QStringList {QStringLiteral("Andika")});
    // Word for word and place for place the set's page, but for the code line, which lacks the
    // set's size.
    const auto sopraIlCodice = [](const QList<ParolaPdf> &pagina) {
        double ultimaRiga = 0;
        for (const ParolaPdf &w : pagina)
            ultimaRiga = std::max(ultimaRiga, w.y);
        QList<ParolaPdf> r;
        QStringList codice;
        for (const ParolaPdf &w : pagina)
            (w.y < ultimaRiga - kTolleranza ? r.append(w) : codice.append(w.testo));
        return std::pair(r, codice.join(QLatin1Char(' ')));
    };
    const auto [daSerie, rigaSerie] = sopraIlCodice(parolePdf(pdf, 2));
    const auto [daCodice, rigaRifatta] = sopraIlCodice(parolePdf(rifatta, 1));
    QCOMPARE(daCodice.size(), daSerie.size());
    for (qsizetype k = 0; k < daSerie.size(); ++k)
        QVERIFY(daCodice[k].testo == daSerie[k].testo && daCodice[k].x == daSerie[k].x
                && daCodice[k].y == daSerie[k].y);
    QCOMPARE(rigaSerie, "Scheda 2 di 4, codice " + QString::fromStdString(codice));
    QCOMPARE(rigaRifatta, "Scheda 2, codice " + QString::fromStdString(codice));
}

// Without a high-readability type the pages come out all the same, in the system's sans-serif,
// and the terminal is told which package to install.
void TstVortenoClasse::altaLeggibilitaSenzaCarattere()
{
    // A font configuration that names two folders only, so a high-readability type installed
    // elsewhere on the machine is not found. Its cache lies in the test's folder and leaves the
    // user's alone.
    QFile conf(file(QStringLiteral("fonts.conf")));
    QVERIFY(conf.open(QIODevice::WriteOnly));
    conf.write(QStringLiteral("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM "
                              "\"urn:fontconfig:fonts.dtd\">\n<fontconfig>\n"
                              "<dir>/usr/share/fonts/truetype/dejavu</dir>\n"
                              "<dir>/usr/share/fonts/truetype/liberation</dir>\n"
                              "<cachedir>%1</cachedir>\n"
                              "<include ignore_missing=\"yes\">/etc/fonts/conf.d</include>\n"
                              "</fontconfig>\n")
                   .arg(file(QStringLiteral("cache")))
                   .toUtf8());
    conf.close();
    const QString pdf = file(QStringLiteral("sostituto.pdf"));
    QProcess p;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    // Set for the child process alone; the test's own environment stays as it was.
    ambiente.insert(QStringLiteral("FONTCONFIG_FILE"), conf.fileName());
    p.setProcessEnvironment(ambiente);
    p.start(QStringLiteral(VORTENO_CLASSE),
            {"--copie", "2", "--alta-leggibilita", "tutte", "--chiavi", "no", "--pdf", pdf});
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitCode(), 0);
    // The missing type is a warning: it goes to standard error, but the status is 0 and the pages
    // are made.
    QCOMPARE(QString::fromUtf8(p.readAllStandardError()),
             QStringLiteral("vorteno-classe: attenzione: Per le schede ad alta leggibilità manca "
                            "un carattere adatto: installare il pacchetto fonts-sil-andika oppure "
                            "fonts-opendyslexic. Intanto sono stampate in DejaVu Sans.\n"));
    QCOMPARE(pagineDel(pdf), 2);
    // The PDF holds the font's PostScript name, written without the space that the family's name
    // has in the message.
    for (const int pagina : {1, 2})
        QCOMPARE(fontDellaPagina(pdf, pagina), QStringList {QStringLiteral("DejaVuSans")});
}

void TstVortenoClasse::unaStampaPerSerie()
{
    ServerCupsPrivato server;
    QVERIFY2(server.errore().isEmpty(), qPrintable(server.errore()));
    const Esito e = esegui({"--copie", "5", "--chiavi", "compatte", "--stampa"});
    QCOMPARE(e.stato, 0);
    QCOMPARE(e.errori, QString());
    const QString lavoro = server.attendiLavoro(QStringLiteral("serie"));
    QVERIFY(!lavoro.isEmpty());
    QCOMPARE(pagineDel(lavoro), 5 + 3); // two compact keys to a page
    // Once the job of 8 pages has been collected, nothing waits on the queue and no further output
    // lies there: the set was not sent as several jobs.
    QCOMPARE(server.lavoriInAttesa(), 0);
    QVERIFY(!server.uscitaPresente());
}

void TstVortenoClasse::stampaNonRiuscita_data()
{
    QTest::addColumn<QString>("guasto");
    QTest::addColumn<QString>("messaggio");
    const QString coda = QString::fromLatin1(ServerCupsPrivato::kCoda);
    QTest::newRow("coda che rifiuta le stampe")
        << "cupsreject"
        << "La stampante «" + coda + "» non accetta stampe.";
    QTest::newRow("coda ferma") << "cupsdisable"
                                << "La stampante «" + coda + "» è ferma.";
    QTest::newRow("nessuna stampante predefinita")
        << "lpadmin -x"
        << "Nessuna stampante predefinita: sceglierne una nelle impostazioni di stampa.";
    QTest::newRow("server spento") << "ferma"
                                   << "Il server di stampa non risponde.";
    QTest::newRow("foglio troppo piccolo")
        << "A5"
        << "Il foglio della stampante è troppo piccolo per la scheda.";
    // Accepted, then stopped by the queue's device: known only by following the job.
    QTest::newRow("dispositivo non scrivibile")
        << "dispositivo"
        << "La stampante «" + coda + "» ha fermato la stampa: il foglio non è uscito.";
    // Silent once it has the document: the job cannot be cancelled for sure.
    QTest::newRow("server muto dopo il documento")
        << "relais"
        << "Il server di stampa non risponde. La stampa non è riuscita, ma il foglio potrebbe "
           "uscire quando la stampante riprende.";
    // Never a word: no claim about a default printer that was never asked.
    QTest::newRow("server che non risponde mai") << "relais subito"
                                                 << "Il server di stampa non risponde.";
    // It confirms the whole document, then freezes while the job is followed: the page's fate
    // is unknown, and the job's cancellation cannot be confirmed either.
    QTest::newRow("server bloccato dopo aver confermato il documento")
        << "relais conferma"
        << "Il server di stampa non risponde. La stampa non è riuscita, ma il foglio potrebbe "
           "uscire quando la stampante riprende.";
}

// A print that does not come out: status 1 and the reason in Italian, and nothing left on the
// queue to come out later.
void TstVortenoClasse::stampaNonRiuscita()
{
    QFETCH(QString, guasto);
    QFETCH(QString, messaggio);
    ServerCupsPrivato server;
    QVERIFY2(server.errore().isEmpty(), qPrintable(server.errore()));
    const QString coda = QString::fromLatin1(ServerCupsPrivato::kCoda);
    bool provocato = false;
    if (guasto == "ferma")
        provocato = server.ferma();
    else if (guasto == "lpadmin -x")
        provocato = server.comando(QStringLiteral("lpadmin"), {QStringLiteral("-x"), coda});
    else if (guasto == "A5")
        provocato = server.comando(
            QStringLiteral("lpadmin"),
            {QStringLiteral("-p"), coda, QStringLiteral("-o"), QStringLiteral("PageSize=A5")});
    else if (guasto.startsWith("relais"))
        provocato = true;
    else if (guasto == "dispositivo")
        provocato
            = server.comando(QStringLiteral("lpadmin"),
                             {QStringLiteral("-p"), coda, QStringLiteral("-v"),
                              QStringLiteral("file://%1/manca/job.pdf").arg(server.cartella())});
    else
        provocato = server.comando(guasto, {coda});
    QVERIFY(provocato);
    const QByteArray serverVero = qgetenv("CUPS_SERVER");
    std::unique_ptr<RelaisBloccabile> relais;
    if (guasto.startsWith("relais")) {
        const QString presa = server.cartella() + QStringLiteral("/relais.sock");
        relais = std::make_unique<RelaisBloccabile>(presa, QString::fromLocal8Bit(serverVero));
        QVERIFY(relais->pronto());
        relais->imposta(guasto == "relais subito" ? RelaisBloccabile::Silenzio::Subito
                            : guasto == "relais conferma"
                            ? RelaisBloccabile::Silenzio::DopoLaConferma
                            : RelaisBloccabile::Silenzio::DopoIlPdf);
        qputenv("CUPS_SERVER", presa.toLocal8Bit());
    }
    const auto ripristina = qScopeGuard([&] { qputenv("CUPS_SERVER", serverVero); });

    QElapsedTimer tempo;
    tempo.start();
    const Esito e = esegui({"--copie", "2", "--stampa"});
    qInfo("%s: message after %lld ms", QTest::currentDataTag(), tempo.elapsed());
    QCOMPARE(e.stato, 1);
    QCOMPARE(e.errori, "vorteno-classe: " + messaggio + "\n");
    if (guasto.startsWith("relais"))
        return; // the page may come out, as the message says
    if (guasto != "ferma")
        QCOMPARE(server.lavoriInAttesa(), 0);
    QVERIFY(!server.uscitaPresente());
}

// Standard output closed by the shell: the reason, not a stray "Invalid argument"; a reader that
// stops early: a quiet status 1, not a death by SIGPIPE.
void TstVortenoClasse::uscitaChiusaOInterrotta()
{
    // The shell closes standard output with >&- and then writes the program's status to standard
    // error, because its own exit status would be that of echo. The last line of the errors is
    // therefore the status, 1.
    const Esito chiusa = eseguiDaShell(
        QStringLiteral(R"sh("$0" --codice S45SM-B31AN --pdf - >&-; echo "$?" >&2)sh"));
    QVERIFY2(
        chiusa.errori.startsWith(QStringLiteral("vorteno-classe: lo standard output è chiuso")),
        qPrintable(chiusa.errori));
    QVERIFY(chiusa.errori.endsWith("\n1\n"));

    QProcess programma;
    QProcess lettore;
    // Joins the two processes by a pipe; this has to be set before either of them starts.
    programma.setStandardOutputProcess(&lettore);
    lettore.setStandardOutputFile(QProcess::nullDevice());
    // head leaves after ten bytes and closes its end of the pipe, while the program still has most
    // of its document to write.
    lettore.start(QStringLiteral("head"), {QStringLiteral("-c"), QStringLiteral("10")});
    // 40 sheets: far more than a pipe holds, so the write meets the closed end.
    programma.start(QStringLiteral(VORTENO_CLASSE), {"--copie", "40", "--pdf", "-"});
    QVERIFY(programma.waitForFinished(60000));
    QVERIFY(lettore.waitForFinished(60000));
    // Death by a signal such as SIGPIPE would count as a crash here, not as a normal exit.
    QCOMPARE(programma.exitStatus(), QProcess::NormalExit);
    QCOMPARE(programma.exitCode(), 1);
    QCOMPARE(programma.readAllStandardError(), QByteArray());
}

namespace {

// A class of three, the second marked for high readability; a comment and a blank line are
// not pupils.
constexpr const char *kElencoTre = "# 3ª B\n"
                                   "Rossi Mario\n"
                                   "\n"
                                   "D'Angelo Chiara; alta leggibilità\n"
                                   "Núñez Inés\n";
const QStringList kNomiTre = {QStringLiteral("Rossi Mario"), QStringLiteral("D'Angelo Chiara"),
                              QStringLiteral("Núñez Inés")};
constexpr int kAdattatoTre = 1;

// The lines of a page as a reader sees them: words whose middles lie on one height, left to
// right, one blank between them; from the top down.
QStringList righeDellaPagina(const QString &pdf, int pagina)
{
    QList<ParolaPdf> parole = parolePdf(pdf, pagina);
    const auto mezzo = [](const ParolaPdf &w) { return (w.y + w.yMax) / 2; };
    std::sort(parole.begin(), parole.end(),
              [&](const ParolaPdf &a, const ParolaPdf &b) { return mezzo(a) < mezzo(b); });
    QList<QList<ParolaPdf>> righe;
    for (const ParolaPdf &w : parole) {
        if (righe.isEmpty() || mezzo(w) - mezzo(righe.back().front()) > 3)
            righe.append(QList<ParolaPdf>());
        righe.back().append(w);
    }
    QStringList testi;
    for (QList<ParolaPdf> &r : righe) {
        std::sort(r.begin(), r.end(),
                  [](const ParolaPdf &a, const ParolaPdf &b) { return a.x < b.x; });
        QStringList t;
        for (const ParolaPdf &w : r)
            t.append(w.testo);
        testi.append(t.join(' '));
    }
    return testi;
}

// The line of a page that holds ", codice ", and the code it ends with; empty when none.
std::pair<QString, std::string> rigaDelCodice(const QStringList &righe)
{
    for (const QString &r : righe)
        if (r.contains(QStringLiteral(", codice ")))
            return {r, r.section(' ', -1).toStdString()};
    return {};
}

QString conEtichetta(const QString &etichetta, const QString &riga)
{
    return etichetta.isEmpty() ? riga : etichetta + QStringLiteral(" – ") + riga;
}

} // namespace

struct SerieAttesa
{
    SerieAttesa() = default;
    SerieAttesa(QString e, int n, int f, Soluzioni c, bool nomi, bool codice, QString r = {})
        : etichetta(std::move(e))
        , schede(n)
        , fonte(f)
        , chiavi(c)
        , conNomi(nomi)
        , daCodice(codice)
        , ripasso(std::move(r))
    { }

    QString etichetta;
    int schede = 0;
    int fonte = -1; // FonteScheda; -1: any
    Soluzioni chiavi = Soluzioni::PaginaPerScheda;
    bool conNomi = false;  // one sheet per pupil of kElencoTre
    bool daCodice = false; // the one sheet of a code: no " di N" in its lines
    // A review sheet's code, whose sheet must carry that code (its lines are the review's own).
    QString ripasso;
};
Q_DECLARE_METATYPE(QList<SerieAttesa>)

namespace {

// Walks a document made of the given sets, page by page from `pagina`: each set's pupils' pages
// in order, named when from the list, the marked pupil adapted, each code line led by the set's
// label; then its keys as asked. Returns the page after the last, 0 on a failure; every code
// read goes into codici.
int verificaSerie(const QString &pdf, int pagina, const SerieAttesa &attesa,
                  std::vector<std::string> &codici)
{
    std::vector<std::string> propri;
    const QString di = attesa.daCodice ? QString() : QStringLiteral(" di %1").arg(attesa.schede);
    if (!attesa.ripasso.isEmpty()) {
        // The review sheet, then its key, each line led by the label and ending with its code.
        const QString testa = attesa.etichetta + QStringLiteral(" – ");
        const QString coda = QStringLiteral(", codice ") + attesa.ripasso;
        for (const QString &inizio : {testa + "Scheda ", testa + "Soluzioni "}) {
            const QStringList righe = righeDellaPagina(pdf, pagina++);
            if (std::none_of(righe.begin(), righe.end(), [&](const QString &r) {
                    return r.startsWith(inizio) && r.endsWith(coda);
                })) {
                qWarning("page %d: no \"%s…%s\" in %s", pagina - 1, qPrintable(inizio),
                         qPrintable(coda), qPrintable(righe.join('|')));
                return 0;
            }
        }
        codici.push_back(attesa.ripasso.toStdString());
        return pagina;
    }
    for (int k = 0; k < attesa.schede; ++k, ++pagina) {
        const QStringList righe = righeDellaPagina(pdf, pagina);
        const auto [riga, codice] = rigaDelCodice(righe);
        const auto ricetta = leggiCodice(codice);
        if (!ricetta) {
            qWarning("page %d: no code in %s", pagina, qPrintable(righe.join('|')));
            return 0;
        }
        const int numero = attesa.daCodice ? componiScheda(*ricetta).numero : k + 1;
        const QString atteso
            = conEtichetta(attesa.etichetta,
                           QStringLiteral("Scheda %1%2, codice ").arg(numero).arg(di) + q(codice));
        if (riga != atteso || (attesa.fonte >= 0 && int(ricetta->fonte) != attesa.fonte)) {
            qWarning("page %d: \"%s\", expected \"%s\" of kind %d", pagina, qPrintable(riga),
                     qPrintable(atteso), attesa.fonte);
            return 0;
        }
        if (attesa.conNomi) {
            const QString nome = QStringLiteral("Cognome e nome: ") + kNomiTre[k];
            if (!righe.contains(nome)
                && std::none_of(righe.begin(), righe.end(),
                                [&](const QString &r) { return r.startsWith(nome + ' '); })) {
                qWarning("page %d: no \"%s\" in %s", pagina, qPrintable(nome),
                         qPrintable(righe.join('|')));
                return 0;
            }
        }
        if (ricetta->altaLeggibilita != (attesa.conNomi && k == kAdattatoTre)) {
            qWarning("page %d: adapted %d", pagina, int(ricetta->altaLeggibilita));
            return 0;
        }
        propri.push_back(codice);
    }
    const auto nome = [&](int k) {
        return attesa.conNomi ? QStringLiteral(" (%1)").arg(kNomiTre[k]) : QString();
    };
    if (attesa.chiavi == Soluzioni::PaginaPerScheda) {
        for (int k = 0; k < attesa.schede; ++k, ++pagina) {
            const int numero
                = attesa.daCodice ? componiScheda(*leggiCodice(propri[k])).numero : k + 1;
            const QString atteso
                = conEtichetta(attesa.etichetta,
                               QStringLiteral("Soluzioni della scheda %1%2%3, codice ")
                                       .arg(numero)
                                       .arg(di, nome(k))
                                   + q(propri[std::size_t(k)]));
            const QStringList righe = righeDellaPagina(pdf, pagina);
            if (!righe.contains(atteso)) {
                qWarning("key page %d: no \"%s\" in %s", pagina, qPrintable(atteso),
                         qPrintable(righe.join('|')));
                return 0;
            }
        }
    } else if (attesa.chiavi == Soluzioni::Compatte) {
        // Pages of blocks, each naming its sheet, until every sheet of the set has its block.
        int k = 0;
        while (k < attesa.schede) {
            const QString testo = righeDellaPagina(pdf, pagina).join('|');
            const int primo = k;
            while (k < attesa.schede
                   && testo.contains(nome(k) + QStringLiteral(", codice ")
                                     + q(propri[std::size_t(k)])))
                ++k;
            if (k == primo) {
                qWarning("compact key page %d: no block of sheet %d in %s", pagina, k + 1,
                         qPrintable(testo));
                return 0;
            }
            ++pagina;
        }
    }
    codici.insert(codici.end(), propri.begin(), propri.end());
    return pagina;
}

} // namespace

void TstVortenoClasse::elencoDellaClasse_data()
{
    QTest::addColumn<QStringList>("argomenti");
    QTest::addColumn<int>("fonte");
    QTest::addColumn<int>("chiavi");
    QTest::newRow("livelli, una pagina di soluzioni per scheda")
        << QStringList {"--livello", "2"} << int(FonteScheda::Livello)
        << int(Soluzioni::PaginaPerScheda);
    QTest::newRow("tabelline, soluzioni compatte")
        << QStringList {"--tabelline", "6-9", "--chiavi", "compatte"} << int(FonteScheda::Tabelline)
        << int(Soluzioni::Compatte);
    QTest::newRow("colonna") << QStringList {"--colonna", "2x1",         "--riporti",
                                             "con",       "--quadretti", "5"}
                             << int(FonteScheda::Colonna) << int(Soluzioni::PaginaPerScheda);
}

// With a class list, one sheet per pupil in the list's order, named on its page and on its key,
// the marked pupil's adapted; the code is the sheet's own.
void TstVortenoClasse::elencoDellaClasse()
{
    QFETCH(QStringList, argomenti);
    QFETCH(int, fonte);
    QFETCH(int, chiavi);
    const QString elenco = file(QStringLiteral("elenco.txt"));
    QVERIFY(scrivi(elenco, kElencoTre));
    const QString pdf = file(QStringLiteral("classe.pdf"));
    const Esito e = esegui(argomenti + QStringList {"--elenco", elenco, "--pdf", pdf});
    QCOMPARE(e.stato, 0);
    QCOMPARE(e.errori, QString());
    std::vector<std::string> codici;
    SerieAttesa attesa {{}, 3, fonte, Soluzioni(chiavi), true, false};
    const int dopo = verificaSerie(pdf, 1, attesa, codici);
    QVERIFY(dopo > 0);
    QCOMPARE(dopo - 1, pagineDel(pdf));
    // A code makes its sheet again, without the name, which is the list's.
    const Esito rifatta
        = esegui({"--codice", q(codici[kAdattatoTre]), "--pdf", file("rifatta.pdf")});
    QCOMPARE(rifatta.stato, 0);
    QCOMPARE(rigaDelCodice(righeDellaPagina(file("rifatta.pdf"), 1)).second, codici[kAdattatoTre]);
    QVERIFY(!righeDellaPagina(file("rifatta.pdf"), 1).join('|').contains(kNomiTre[kAdattatoTre]));
}

void TstVortenoClasse::piano_data()
{
    QTest::addColumn<QByteArray>("piano");
    QTest::addColumn<QStringList>("argomenti"); // ELENCO: the list of three
    QTest::addColumn<QList<SerieAttesa>>("attese");
    const auto livello = int(FonteScheda::Livello);
    const auto tabelline = int(FonteScheda::Tabelline);
    const QByteArray settimana = "# La settimana della 3ª B\n"
                                 "Lunedì: --livello 2 --esercizi 8   # a coppie\n"
                                 "\n"
                                 "Martedì: --tabelline 6-9 --chiavi compatte\n";
    QTest::newRow("elenco, chiavi predefinite e della riga")
        << settimana << QStringList {"--elenco", "ELENCO"}
        << QList<SerieAttesa> {{"Lunedì", 3, livello, Soluzioni::PaginaPerScheda, true, false},
                               {"Martedì", 3, tabelline, Soluzioni::Compatte, true, false}};
    QTest::newRow("elenco, chiavi della riga di comando")
        << settimana << QStringList {"--elenco", "ELENCO", "--chiavi", "no"}
        << QList<SerieAttesa> {{"Lunedì", 3, livello, Soluzioni::Nessuna, true, false},
                               {"Martedì", 3, tabelline, Soluzioni::Compatte, true, false}};
    QTest::newRow("copie, un codice e una riga senza etichetta")
        << QByteArray("Lunedì: --copie 2 --livello 3\n"
                      "Verifica: --codice S45SM-B31AN\n"
                      "--colonna 2x1 --riporti senza --quadretti 10 --copie 1 --chiavi compatte\n")
        << QStringList {}
        << QList<SerieAttesa> {
               {"Lunedì", 2, livello, Soluzioni::PaginaPerScheda, false, false},
               {"Verifica", 1, -1, Soluzioni::PaginaPerScheda, false, true},
               {"", 1, int(FonteScheda::Colonna), Soluzioni::Compatte, false, false}};
    // A review sheet's code: that review sheet, not the sheet it reviews.
    RicettaRipasso ripasso;
    ripasso.base = *leggiCodice("S45SM-B31AN");
    const QString codiceRipasso = q(vorteno::codiceRipasso(ripasso));
    QTest::newRow("il codice di un ripasso")
        << QByteArray("Venerdì: --codice " + codiceRipasso.toLatin1() + "\n")
        << QStringList {"--elenco", "ELENCO"}
        << QList<SerieAttesa> {
               {"Venerdì", 1, -1, Soluzioni::PaginaPerScheda, false, true, codiceRipasso}};
    QTest::newRow("un codice con l'elenco: quella scheda")
        << QByteArray("Verifica: --codice S45SM-B31AN\nLunedì: --livello 4\n")
        << QStringList {"--elenco", "ELENCO"}
        << QList<SerieAttesa> {
               {"Verifica", 1, -1, Soluzioni::PaginaPerScheda, false, true},
               {"Lunedì", 3, int(FonteScheda::Livello), Soluzioni::PaginaPerScheda, true, false}};
}

// A plan makes each line's whole set in one document, line after line: its pupils' pages, then
// its keys; each set new, so no code comes twice.
void TstVortenoClasse::piano()
{
    QFETCH(QByteArray, piano);
    QFETCH(QStringList, argomenti);
    QFETCH(QList<SerieAttesa>, attese);
    QVERIFY(scrivi(file(QStringLiteral("elenco.txt")), kElencoTre));
    QVERIFY(scrivi(file(QStringLiteral("piano.txt")), piano));
    argomenti.replaceInStrings(QStringLiteral("ELENCO"), file(QStringLiteral("elenco.txt")));
    const QString pdf = file(QStringLiteral("piano.pdf"));
    const Esito e = esegui(
        argomenti + QStringList {"--piano", file(QStringLiteral("piano.txt")), "--pdf", pdf});
    QCOMPARE(e.stato, 0);
    QCOMPARE(e.errori, QString());
    std::vector<std::string> codici;
    int pagina = 1;
    for (const SerieAttesa &a : attese) {
        pagina = verificaSerie(pdf, pagina, a, codici);
        QVERIFY2(pagina > 0, qPrintable(a.etichetta));
    }
    QCOMPARE(pagina - 1, pagineDel(pdf));
    QCOMPARE(std::set<std::string>(codici.begin(), codici.end()).size(), codici.size());
}

void TstVortenoClasse::righeRifiutate_data()
{
    QTest::addColumn<QByteArray>("elenco"); // empty: no --elenco
    QTest::addColumn<QByteArray>("piano");  // empty: no --piano
    QTest::addColumn<QStringList>("messaggi");
    const QByteArray buono = "Rossi Mario\n";
    QTest::newRow("nome troppo lungo")
        << QByteArray("Rossi Mario\n# la nuova alunna\n\nBartolomeo Ferdinando Gallo\n")
        << QByteArray()
        << QStringList {"elenco.txt, riga 4: il nome è lungo 27 caratteri: ne stanno al massimo "
                        "26 sulla riga del nome.\n"};
    QTest::newRow("segno sconosciuto")
        << QByteArray("Rossi Mario; grande\n") << QByteArray()
        << QStringList {"elenco.txt, riga 1: segno sconosciuto «grande»"};
    QTest::newRow("elenco senza alunni")
        << QByteArray("# la 3ª B\n\n") << QByteArray()
        << QStringList {"elenco.txt: L'elenco non ha nessun alunno.\n"};
    QTest::newRow("valore non valido")
        << QByteArray()
        << QByteArray("# la settimana\nLunedì: --livello 2\n\nMartedì: --livello 5\n")
        << QStringList {"piano.txt, riga 4: valore non valido per --livello: \"5\""};
    QTest::newRow("due righe sbagliate, ciascuna detta")
        << QByteArray()
        << QByteArray("Lunedì: --livello 9\nMartedì: --livello 2\nMercoledì: --tabelline 11\n")
        << QStringList {"piano.txt, riga 1: valore non valido per --livello: \"9\"",
                        "piano.txt, riga 3: valore non valido per --tabelline: \"11\""};
    QTest::newRow("copie con l'elenco")
        << buono << QByteArray("Lunedì: --livello 2 --copie 3\n")
        << QStringList {"piano.txt, riga 1: --copie non va con l'elenco della classe: le schede "
                        "sono una per alunno"};
    QTest::newRow("alta leggibilità con l'elenco")
        << buono << QByteArray("Lunedì: --livello 2\nMartedì: --alta-leggibilita 1\n")
        << QStringList {"piano.txt, riga 2: --alta-leggibilita non va con l'elenco della "
                        "classe"};
    QTest::newRow("etichetta senza opzioni")
        << QByteArray() << QByteArray("--livello 2\nLunedì:\n")
        << QStringList {"piano.txt, riga 2: mancano le opzioni della scheda"};
    QTest::newRow("dove vanno le pagine, in una riga")
        << QByteArray() << QByteArray("--livello 2 --pdf lunedi.pdf\n")
        << QStringList {"piano.txt, riga 1: argomento sconosciuto: \"--pdf\"."};
    QTest::newRow("ripasso in una riga")
        << QByteArray() << QByteArray("Venerdì: --ripasso risultati.txt\n")
        << QStringList {"piano.txt, riga 1: --ripasso non va in una riga del piano."};
    QTest::newRow("elenco e piano sbagliati insieme")
        << QByteArray("Rossi Mario; grande\n") << QByteArray("Lunedì: --livello 5\n")
        << QStringList {"elenco.txt, riga 1: segno sconosciuto",
                        "piano.txt, riga 1: valore non "
                        "valido per --livello"};
}

// A bad line of a list or a plan is told by its file, number and reason, with status 2; no page
// is made.
void TstVortenoClasse::righeRifiutate()
{
    QFETCH(QByteArray, elenco);
    QFETCH(QByteArray, piano);
    QFETCH(QStringList, messaggi);
    QStringList argomenti;
    if (!elenco.isEmpty()) {
        QVERIFY(scrivi(file(QStringLiteral("elenco.txt")), elenco));
        argomenti << "--elenco" << QStringLiteral("elenco.txt");
    }
    if (!piano.isEmpty()) {
        QVERIFY(scrivi(file(QStringLiteral("piano.txt")), piano));
        argomenti << "--piano" << QStringLiteral("piano.txt");
    }
    const Esito e = esegui(argomenti + QStringList {"--pdf", "fatto.pdf"}, m_cartella->path());
    QCOMPARE(e.stato, 2);
    for (const QString &m : messaggi)
        QVERIFY2(e.errori.contains(QStringLiteral("vorteno-classe: ") + m), qPrintable(e.errori));
    QVERIFY2(e.errori.endsWith(QStringLiteral("nessuna scheda fatta: correggere ")
                               + (messaggi.size() == 1 ? "la riga" : "le righe")
                               + " e riprovare.\n"),
             qPrintable(e.errori));
    QVERIFY(!QFile::exists(file(QStringLiteral("fatto.pdf"))));
    // A file that cannot be read is told as such.
    for (const char *opzione : {"--elenco", "--piano"}) {
        const Esito manca
            = esegui({opzione, "manca.txt", "--pdf", "fatto.pdf"}, m_cartella->path());
        QCOMPARE(manca.stato, 2);
        QVERIFY2(manca.errori.startsWith(QStringLiteral("vorteno-classe: impossibile leggere "
                                                        "manca.txt: ")),
                 qPrintable(manca.errori));
    }
    QVERIFY(!QFile::exists(file(QStringLiteral("fatto.pdf"))));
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
         QStringLiteral("-m"), QStringLiteral("lsb/usr/cupsfilters/Generic-PDF_Printer-PDF.ppd")});
}

// The class of three with the marked pupil's times table too: on both sides her sheet and its
// table share one sheet of paper.
constexpr const char *kElencoConTavola = "Rossi Mario\n"
                                         "D'Angelo Chiara; alta leggibilità, tavola pitagorica\n"
                                         "Núñez Inés\n";

} // namespace

void TstVortenoClasse::stampanteEFronteRetro_data()
{
    QTest::addColumn<QStringList>("argomenti"); // ELENCO, PIANO: the files below
    QTest::addColumn<QByteArray>("piano");
    QTest::addColumn<QString>("coda");  // where the job must be; "pdf": to a file
    QTest::addColumn<QString>("lati");  // as the server keeps them
    QTest::addColumn<QString>("fogli"); // each page: "s" written, "b" blank
    const QString predefinita = QString::fromLatin1(ServerCupsPrivato::kCoda);
    QTest::newRow("altra coda") << QStringList {"--copie", "2", "--stampa", "--stampante",
                                                kAltraCoda}
                                << QByteArray() << QString::fromLatin1(kAltraCoda) << "one-sided"
                                << "ssss";
    // Rossi, a back; D'Angelo and her table; Núñez, a back; the three keys from a front.
    QTest::newRow("fronte e retro con l'elenco")
        << QStringList {"--elenco", "ELENCO", "--stampa", "--fronte-retro"} << QByteArray()
        << predefinita << "two-sided-long-edge"
        << "sbsssbsss";
    // A sheet and a back, its key from a front and a back; two sheets, each with a back; the
    // compact key of both.
    QTest::newRow("fronte e retro di un piano, su un'altra coda")
        << QStringList {"--piano", "PIANO", "--stampa", "--fronte-retro", "--stampante", kAltraCoda}
        << QByteArray("--copie 1 --livello 2\n--copie 2 --tabelline 7 --chiavi compatte\n")
        << QString::fromLatin1(kAltraCoda) << "two-sided-long-edge"
        << "sbsbsbsbs";
    QTest::newRow("PDF per il fronte e retro")
        << QStringList {"--elenco", "ELENCO", "--pdf", "PDF", "--fronte-retro"} << QByteArray()
        << "pdf" << QString() << "sbsssbsss";
}

// The job goes to the queue named, on both sides when asked, and then every sheet of the set
// and the keys start on a front side, a blank back where needed; a PDF made for both sides has
// the same backs.
void TstVortenoClasse::stampanteEFronteRetro()
{
    QFETCH(QStringList, argomenti);
    QFETCH(QByteArray, piano);
    QFETCH(QString, coda);
    QFETCH(QString, lati);
    QFETCH(QString, fogli);
    ServerCupsPrivato server;
    QVERIFY2(server.errore().isEmpty(), qPrintable(server.errore()));
    QVERIFY(aggiungiAltraCoda(server));
    QVERIFY(scrivi(file(QStringLiteral("elenco.txt")), kElencoConTavola));
    QVERIFY(scrivi(file(QStringLiteral("piano.txt")), piano));
    argomenti.replaceInStrings(QStringLiteral("ELENCO"), file(QStringLiteral("elenco.txt")));
    argomenti.replaceInStrings(QStringLiteral("PIANO"), file(QStringLiteral("piano.txt")));
    argomenti.replaceInStrings(QStringLiteral("PDF"), file(QStringLiteral("fatto.pdf")));
    const Esito e = esegui(argomenti);
    QCOMPARE(e.stato, 0);
    QCOMPARE(e.errori, QString());

    QString pdf = file(QStringLiteral("fatto.pdf"));
    if (coda != "pdf") {
        pdf = server.attendiLavoro(QStringLiteral("fogli"));
        QVERIFY(!pdf.isEmpty());
        QCOMPARE(server.attributoUltimoLavoro("sides", coda.toUtf8().constData()), lati);
        const QByteArray altra = coda == QString::fromLatin1(kAltraCoda)
            ? QByteArray(ServerCupsPrivato::kCoda)
            : QByteArray(kAltraCoda);
        QCOMPARE(server.attributoUltimoLavoro("sides", altra.constData()), QString());
    }
    QString avute;
    for (int p = 1; p <= pagineDel(pdf); ++p)
        avute += parolePdf(pdf, p).isEmpty() ? 'b' : 's';
    QCOMPARE(avute, fogli);
    QVERIFY(!server.uscitaPresente());
}

void TstVortenoClasse::stampanteNonDisponibile_data()
{
    QTest::addColumn<QString>("stampante");
    QTest::addColumn<QString>("guasto");
    QTest::addColumn<QString>("messaggio");
    QTest::newRow("coda inesistente")
        << "aula-7" << QString()
        << "La stampante «aula-7» non esiste: scegliere una di quelle installate.";
    QTest::newRow("coda che rifiuta le stampe")
        << QString::fromLatin1(kAltraCoda) << "cupsreject"
        << QStringLiteral("La stampante «%1» non accetta stampe.").arg(kAltraCoda);
    QTest::newRow("coda ferma") << QString::fromLatin1(kAltraCoda) << "cupsdisable"
                                << QStringLiteral("La stampante «%1» è ferma.").arg(kAltraCoda);
}

// A chosen queue that cannot take the job is told by its name, with status 1, and nothing goes
// to the default one instead.
void TstVortenoClasse::stampanteNonDisponibile()
{
    QFETCH(QString, stampante);
    QFETCH(QString, guasto);
    QFETCH(QString, messaggio);
    ServerCupsPrivato server;
    QVERIFY2(server.errore().isEmpty(), qPrintable(server.errore()));
    QVERIFY(aggiungiAltraCoda(server));
    if (!guasto.isEmpty())
        QVERIFY(server.comando(guasto, {QString::fromLatin1(kAltraCoda)}));
    const Esito e = esegui({"--copie", "2", "--stampa", "--stampante", stampante});
    QCOMPARE(e.stato, 1);
    QCOMPARE(e.errori, "vorteno-classe: " + messaggio + "\n");
    QCOMPARE(server.attributoUltimoLavoro("sides", ServerCupsPrivato::kCoda), QString());
    QVERIFY(!server.uscitaPresente());
}

// The test itself draws nothing, so it needs no display: the pages are made by the processes it
// starts.
QTEST_GUILESS_MAIN(TstVortenoClasse)
#include "tst_vortenoclasse.moc"

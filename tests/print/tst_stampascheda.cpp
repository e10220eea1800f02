// SPDX-License-Identifier: GPL-3.0-or-later
// The printed page as the printer receives it, through a recording printer.
#include "FabbricaStampante.h"
#include "GeneraScheda.h"
#include "StampaScheda.h"
#include "StampanteRegistratrice.h"

#include <QTest>

using namespace vorteno;
using vorteno::prova::StampanteRegistratrice;
using Op = StampanteRegistratrice::Operazione;

namespace {

// What a print reads of the sheet.
SchedaDaStampare daStampare(const DatiScheda &d)
{
    return {d.Scheda, d.NumEsercizi, d.NumOperazioni};
}

// Where the items go: columns by exercise (i - 1) mod 4, bands by (i - 1) div 4.
constexpr int kColonna[] = {1000, 3500, 6000, 8500};
// Twelve exercises fill three bands of four. Ten rows 400 apart end 3600 below the start of their
// band: the first band runs from 2000 to 5600, clear of 6500, and the last ends at 14600, above
// the footer at 15100.
constexpr int kPrimaRigaBanda[] = {2000, 6500, 11000};
constexpr int kPasso = 400;

// Which texts were copied into the Scheda grid before the print. This is kept apart from the sheet
// type, so a test can preview for one audience and print for the other.
enum class Anteprima { Nessuna, Alunni, Docenti, DocentiPoiAlunni4x5 };

// Both members are held by value, so copying a Caso before a print keeps a picture of the state to
// compare with afterwards.
struct Caso
{
    DatiScheda dati;
    Modulo1 impostazioni;
};

// A generated sheet, previewed as a window would, then set up for the given print button.
Caso preparaScheda(Anteprima anteprima, int esercizi, int operazioni, int16_t tipo)
{
    Caso s;
    // Level 1 is what puts "Numeri da 1 a 30" into the level text that pagina() looks for in the
    // last footer line.
    s.impostazioni.ImpostaLivello(1);
    s.impostazioni.ImpostaCalcolo(2);
    SorgentePcg sorgente(SorgentePcg::Entropia::Nessuna);
    GeneraScheda(s.dati, s.impostazioni, sorgente, 1234.5f);
    // Copies only the top left corner of ne by no cells, counted from 1. Cells outside it keep
    // what an earlier copy left there, which is how a sheet with mixed texts comes about.
    auto copia = [&](const GrigliaTesti &da, int ne, int no) {
        for (int i = 1; i <= ne; ++i)
            for (int j = 1; j <= no; ++j)
                s.dati.Scheda[i][j] = da[i][j];
    };
    switch (anteprima) {
    case Anteprima::Nessuna:
        break;
    case Anteprima::Alunni:
        copia(s.dati.TestoAlunni, 12, 10);
        break;
    case Anteprima::Docenti:
        copia(s.dati.TestoDocenti, 12, 10);
        break;
    // The second copy overwrites only exercises 1 to 4, operations 1 to 5. Printed at 12 x 10, the
    // sheet then has 20 students' texts and 100 teachers' texts, and the page has to show exactly
    // that mixture.
    case Anteprima::DocentiPoiAlunni4x5:
        copia(s.dati.TestoDocenti, 12, 10);
        copia(s.dati.TestoAlunni, 4, 5);
        break;
    }
    // The counts are set after the copy and may be smaller than the preview: with 4 x 5 after a 12
    // x 10 preview, 100 filled cells stay in the grid and must not be printed.
    s.dati.NumEsercizi = static_cast<int16_t>(esercizi);
    s.dati.NumOperazioni = static_cast<int16_t>(operazioni);
    s.impostazioni.TipoScheda = tipo;
    s.impostazioni.PiePagina = tipo == 1 ? kPiePaginaAlunni : kPiePaginaDocenti;
    return s;
}

// Turns one printed line into a single string, so that two pages compare as string lists and a
// mismatch shows every attribute at once. The default number format keeps six significant digits,
// enough for the largest position here, 15500. The text is filled in last, so a percent sign
// followed by a digit in it cannot be taken for a place marker.
QString riga(const std::string &font, double punti, double x, double y, const std::string &testo,
             bool aCapo)
{
    return QStringLiteral("%1|%2|%3,%4|%5|%6")
        .arg(QString::fromStdString(font))
        .arg(punti)
        .arg(x)
        .arg(y)
        .arg(aCapo ? "a capo" : "di seguito")
        .arg(QString::fromStdString(testo));
}

QStringList righe(const std::vector<StampanteRegistratrice::Voce> &pagina)
{
    QStringList r;
    for (const auto &v : pagina)
        r << riga(v.font, v.punti, v.x, v.y, v.testo, v.aCapo);
    return r;
}

// The whole page as it must come out, line by line.
QStringList paginaAttesa(const Caso &s, const std::string &font)
{
    const Modulo1 &m = s.impostazioni;
    const double corpo = m.TipoScheda == 1 ? 12 : 10;
    QStringList r;
    r << riga(font, 14, 1000, 1000, "Cognome e nome:", false);
    r << riga(font, 12, 1000, 1500, m.Consegna, true);
    // Exercise 6, operation 3, for example: column (6 - 1) % 4 = 1 gives x 3500, band (6 - 1) / 4
    // = 1 gives 6500, and two steps of 400 bring y to 7300. The order matters too: the items are
    // expected exercise by exercise, not row by row across the page.
    for (int i = 1; i <= s.dati.NumEsercizi; ++i)
        for (int j = 1; j <= s.dati.NumOperazioni; ++j)
            r << riga(font, corpo, kColonna[(i - 1) % 4],
                      kPrimaRigaBanda[(i - 1) / 4] + kPasso * (j - 1), s.dati.Scheda[i][j], true);
    // The footer keeps its place however few exercises there are, so a sheet of four leaves the
    // two lower bands blank.
    r << riga(font, 8, 1000, 15100, m.Obiettivo, true);
    r << riga(font, 8, 1000, 15300, m.PiePagina, true);
    r << riga(font, 8, 1000, 15500, "Livello di difficoltà " + m.Livello, true);
    return r;
}

// Everything but BaseY, which only printing uses.
void verificaInvariata(const Caso &prima, const Caso &dopo)
{
    // By default a failed check returns from this helper only: the calling test is marked as
    // failed but carries on with its next line.
    const DatiScheda &a = prima.dati, &b = dopo.dati;
    QVERIFY(a.Scheda == b.Scheda);
    QVERIFY(a.TestoAlunni == b.TestoAlunni && a.TestoDocenti == b.TestoDocenti);
    QVERIFY(a.TestoA == b.TestoA && a.TestoB == b.TestoB && a.TestoP == b.TestoP);
    QCOMPARE(b.NumEsercizi, a.NumEsercizi);
    QCOMPARE(b.NumOperazioni, a.NumOperazioni);
    QCOMPARE(b.Scarto, a.Scarto);
    const Modulo1 &p = prima.impostazioni, &q = dopo.impostazioni;
    QCOMPARE(q.TipoScheda, p.TipoScheda);
    QCOMPARE(q.PiePagina, p.PiePagina);
    QCOMPARE(q.Livello, p.Livello);
    QCOMPARE(q.Consegna, p.Consegna);
    QCOMPARE(q.Obiettivo, p.Obiettivo);
    QCOMPARE(q.ProdMin, p.ProdMin);
    QCOMPARE(q.ProdMax, p.ProdMax);
}

} // namespace

class TstStampaScheda : public QObject
{
    Q_OBJECT

private slots:
    void pagina_data();
    void pagina();
    void sceltaDelFont_data();
    void sceltaDelFont();
    void guasto_data();
    void guasto();
    void guastoAncheNelloScarto();
    void piuPagine();
    void messaggi();
    void fabbricaSostituibile();
};

void TstStampaScheda::pagina_data()
{
    QTest::addColumn<Anteprima>("anteprima");
    QTest::addColumn<int>("esercizi");
    QTest::addColumn<int>("operazioni");
    QTest::addColumn<int>("tipo");
    QTest::addColumn<int>("righeCorpo");

    // The last column is exercises times operations, written out as a number so that the expected
    // line count does not come from the code that builds the expected page.
    QTest::newRow("alunni 12x10") << Anteprima::Alunni << 12 << 10 << 1 << 120;
    QTest::newRow("docenti 12x10") << Anteprima::Docenti << 12 << 10 << 2 << 120;
    QTest::newRow("4x5 dopo 12x10") << Anteprima::Alunni << 4 << 5 << 1 << 20;
    QTest::newRow("8 esercizi") << Anteprima::Docenti << 8 << 10 << 2 << 80;
    QTest::newRow("8x5") << Anteprima::Alunni << 8 << 5 << 1 << 40;
    QTest::newRow("prima di ogni anteprima") << Anteprima::Nessuna << 12 << 10 << 1 << 120;
    // Preview and button disagree here: the teachers' texts stay in the items, while size 12 and
    // the footer follow the students' button.
    QTest::newRow("alunni dopo anteprima docenti") << Anteprima::Docenti << 12 << 10 << 1 << 120;
    QTest::newRow("docenti dopo alunni 4x5")
        << Anteprima::DocentiPoiAlunni4x5 << 12 << 10 << 2 << 120;
}

void TstStampaScheda::pagina()
{
    QFETCH(Anteprima, anteprima);
    QFETCH(int, esercizi);
    QFETCH(int, operazioni);
    QFETCH(int, tipo);
    QFETCH(int, righeCorpo);

    // The expected page is built from this untouched copy and the print gets the other one, so a
    // print that altered its data could not alter the expectation along with it.
    const Caso prima = preparaScheda(anteprima, esercizi, operazioni, static_cast<int16_t>(tipo));
    Caso s = prima;
    StampanteRegistratrice stampante({"Arial", "Courier New", "Times New Roman"});
    QCOMPARE(StampaScheda(stampante, daStampare(s.dati), s.impostazioni), EsitoStampa::Stampata);

    QCOMPARE(stampante.pagine().size(), std::size_t(1));
    const QStringList stampate = righe(stampante.pagine().front());
    // Two header lines, the items and three footer lines: 125 for a 12 x 10 sheet, 25 for 4 x 5.
    QCOMPARE(stampate.size(), 2 + righeCorpo + 3);
    QCOMPARE(stampate, paginaAttesa(prima, "Courier New"));
    QCOMPARE(stampante.documentiAbbandonati(), 0);
    QCOMPARE(stampante.registro().back().operazione, Op::EndDoc);
    verificaInvariata(prima, s);

    if (anteprima == Anteprima::Nessuna) {
        // The items follow the two header lines: with 120 of them they take indexes 2 to 121, and
        // the footer takes 122 to 124. Without a preview each item is still printed, as an empty
        // line.
        for (int k = 2; k < 2 + righeCorpo; ++k)
            QVERIFY(stampante.pagine().front()[k].testo.empty());
    }
    // The footer names the audience of the button, whatever the preview was.
    QCOMPARE(stampante.pagine().front()[2 + righeCorpo + 1].testo,
             std::string(tipo == 1 ? "Scheda per alunni stampata con Vorteno.1"
                                   : "Scheda per docenti stampata con Vorteno.1"));
    QCOMPARE(stampante.pagine().front().back().testo,
             std::string("Livello di difficoltà Numeri da 1 a 30"));
}

void TstStampaScheda::sceltaDelFont_data()
{
    QTest::addColumn<QStringList>("elenco");
    QTest::addColumn<QString>("usato"); // empty: the missing-font message
    QTest::addColumn<int>("letti");     // font names read before the scan stops

    // The order of the printer's list decides, not a preference between the two names: whichever
    // comes first is used and the scan stops there. When neither is found, the number of names
    // read is the length of the list.
    QTest::newRow("Courier poi Courier New")
        << QStringList {"Courier", "Courier New"} << "Courier" << 1;
    QTest::newRow("Courier New poi Courier")
        << QStringList {"Arial", "Courier New", "Courier"} << "Courier New" << 2;
    QTest::newRow("solo Courier New")
        << QStringList {"Arial", "Symbol", "Courier New"} << "Courier New" << 3;
    // The match is exact: a different case, or a blank before or after the name, counts as another
    // font.
    QTest::newRow("altre maiuscole")
        << QStringList {"courier", "COURIER NEW", "Courier new"} << "" << 3;
    QTest::newRow("blank in coda") << QStringList {"Courier ", "Courier New "} << "" << 2;
    QTest::newRow("blank in testa") << QStringList {" Courier"} << "" << 1;
    QTest::newRow("elenco vuoto") << QStringList {} << "" << 0;
}

void TstStampaScheda::sceltaDelFont()
{
    QFETCH(QStringList, elenco);
    QFETCH(QString, usato);
    QFETCH(int, letti);

    std::vector<std::string> font;
    for (const QString &f : elenco)
        font.push_back(f.toStdString());
    StampanteRegistratrice stampante(font);
    const Caso prima = preparaScheda(Anteprima::Alunni, 12, 10, 1);
    Caso s = prima;

    const EsitoStampa esito = StampaScheda(stampante, daStampare(s.dati), s.impostazioni);
    // Each recorded Fonts call adds one, which shows that the scan reads no name beyond the first
    // match.
    int lettiDavvero = 0;
    for (const auto &v : stampante.registro())
        lettiDavvero += v.operazione == Op::Fonts;
    QCOMPARE(lettiDavvero, letti);
    verificaInvariata(prima, s);

    if (usato.isEmpty()) {
        QCOMPARE(esito, EsitoStampa::FontMancante);
        QCOMPARE(messaggioEsito(esito), "Devi installare il font Courier o il font Courier New");
        // Nothing printed, no document to end or drop.
        for (const auto &v : stampante.registro())
            QVERIFY(v.operazione == Op::FontCount || v.operazione == Op::Fonts);
        QVERIFY(stampante.pagine().empty());
        return;
    }
    QCOMPARE(esito, EsitoStampa::Stampata);
    QCOMPARE(stampante.pagine().size(), std::size_t(1));
    QCOMPARE(righe(stampante.pagine().front()), paginaAttesa(prima, usato.toStdString()));
}

void TstStampaScheda::guasto_data()
{
    // The failure is placed by kind of call and by its count within that kind, starting from 1.
    QTest::addColumn<Op>("operazione");
    QTest::addColumn<int>("volta");

    // 12 x 10: Print 1 and 2 are the header, 3..122 the items, 123..125 the footer.
    QTest::newRow("elenco dei font") << Op::FontCount << 1;
    QTest::newRow("nome di un font") << Op::Fonts << 1;
    QTest::newRow("scelta del font") << Op::FontName << 1;
    QTest::newRow("intestazione, nome") << Op::Print << 1;
    QTest::newRow("intestazione, corpo del carattere") << Op::FontSize << 2;
    QTest::newRow("intestazione, consegna") << Op::Print << 2;
    // The size is set for the name line, then for the instructions, then for the items, so the
    // third call opens the body.
    QTest::newRow("corpo, dimensione") << Op::FontSize << 3;
    QTest::newRow("corpo, prima riga") << Op::Print << 3;
    QTest::newRow("corpo, posizione a metà") << Op::CurrentY << 60;
    QTest::newRow("corpo, ultima riga") << Op::Print << 122;
    QTest::newRow("piè di pagina") << Op::Print << 123;
    QTest::newRow("piè di pagina, livello") << Op::Print << 125;
    // The whole page has been drawn by now, yet a document that cannot be ended must be dropped
    // like any other.
    QTest::newRow("fine del documento") << Op::EndDoc << 1;
}

void TstStampaScheda::guasto()
{
    QFETCH(Op, operazione);
    QFETCH(int, volta);

    const Caso prima = preparaScheda(Anteprima::Docenti, 12, 10, 2);
    Caso s = prima;
    StampanteRegistratrice stampante;
    // The failure has to strike this one call only, because the same printer prints the full sheet
    // further down without being reset.
    stampante.fallisciAl(operazione, volta);

    const EsitoStampa esito = StampaScheda(stampante, daStampare(s.dati), s.impostazioni);
    QCOMPARE(esito, EsitoStampa::ProblemaStampa);
    QCOMPARE(messaggioEsito(esito), "Problema di stampa nella stampante utilizzata.");
    // The unfinished document was dropped at once: nothing of it reached the printer.
    QVERIFY(stampante.pagine().empty());
    QVERIFY(stampante.documento().empty());
    // This holds even when the very first call, FontCount, fails and nothing has been printed. A
    // missing font is different: there the print ends without calling KillDoc.
    QCOMPARE(stampante.documentiAbbandonati(), 1);
    QCOMPARE(stampante.registro().back().operazione, Op::KillDoc);
    // The log keeps growing over both prints, so its size here is the index of the first call of
    // the second one.
    const std::size_t finePrimoGiro = stampante.registro().size();
    verificaInvariata(prima, s);

    // The next print starts afresh with the font check and gives the whole page.
    QCOMPARE(StampaScheda(stampante, daStampare(s.dati), s.impostazioni), EsitoStampa::Stampata);
    QCOMPARE(stampante.registro()[finePrimoGiro].operazione, Op::FontCount);
    QCOMPARE(stampante.pagine().size(), std::size_t(1));
    QCOMPARE(righe(stampante.pagine().front()), paginaAttesa(prima, "Courier New"));
    QCOMPARE(stampante.documentiAbbandonati(), 1);
    verificaInvariata(prima, s);
}

void TstStampaScheda::guastoAncheNelloScarto()
{
    // A printer that cannot even drop its document still gives the message, not a crash.
    const Caso prima = preparaScheda(Anteprima::Alunni, 4, 5, 1);
    Caso s = prima;
    StampanteRegistratrice stampante;
    // The third Print is the first item, so the document is already begun when dropping it fails
    // as well.
    stampante.fallisciAl(Op::Print, 3);
    stampante.fallisciAl(Op::KillDoc);
    QCOMPARE(StampaScheda(stampante, daStampare(s.dati), s.impostazioni),
             EsitoStampa::ProblemaStampa);
    QVERIFY(stampante.pagine().empty());
    verificaInvariata(prima, s);
    QCOMPARE(StampaScheda(stampante, daStampare(s.dati), s.impostazioni), EsitoStampa::Stampata);
}

void TstStampaScheda::piuPagine()
{
    // Several sheets in one document: each page is the whole page of its sheet, from the top.
    const Caso fogli[]
        = {preparaScheda(Anteprima::Alunni, 12, 10, 1), preparaScheda(Anteprima::Docenti, 4, 5, 2),
           preparaScheda(Anteprima::Alunni, 8, 10, 1)};
    StampanteRegistratrice stampante({"Courier", "Courier New"});
    // The sheets are drawn directly rather than through StampaScheda, which would end the document
    // after each one. The caller therefore does the font check and the font choice, once for all
    // the pages.
    const std::string font = FontDellaScheda(stampante);
    QCOMPARE(font, std::string("Courier"));
    stampante.SetFontName(font);
    for (std::size_t n = 0; n < std::size(fogli); ++n) {
        if (n > 0)
            stampante.NewPage();
        PaginaScheda(daStampare(fogli[n].dati), fogli[n].impostazioni).disegna(stampante, font);
    }
    // Pages count as printed only once the document has ended; until then all three are still
    // pending.
    QVERIFY(stampante.pagine().empty());
    stampante.EndDoc();

    // One job of three pages, not three jobs of one.
    QCOMPARE(stampante.lavori(), std::vector<int> {3});
    QCOMPARE(stampante.pagine().size(), std::size(fogli));
    for (std::size_t n = 0; n < std::size(fogli); ++n)
        QCOMPARE(righe(stampante.pagine()[n]), paginaAttesa(fogli[n], "Courier"));
}

void TstStampaScheda::messaggi()
{
    QCOMPARE(messaggioEsito(EsitoStampa::Stampata), "");
    QCOMPARE(messaggioEsito(EsitoStampa::FontMancante),
             "Devi installare il font Courier o il font Courier New");
    QCOMPARE(messaggioEsito(EsitoStampa::ProblemaStampa),
             "Problema di stampa nella stampante utilizzata.");
}

void TstStampaScheda::fabbricaSostituibile()
{
    // The services made by this factory record into this one object, so both prints can be counted
    // here although each asks for a service of its own.
    StampanteRegistratrice registratrice;
    impostaFabbricaStampante(registratrice.fabbrica());
    Caso s = preparaScheda(Anteprima::Alunni, 4, 5, 1);
    for (int volta = 0; volta < 2; ++volta) {
        auto stampante = stampantePredefinita();
        QVERIFY(stampante);
        QCOMPARE(StampaScheda(*stampante, daStampare(s.dati), s.impostazioni),
                 EsitoStampa::Stampata);
    }
    QCOMPARE(registratrice.pagine().size(), std::size_t(2));

    // The factory outlives the services it makes, so it is put back here. An empty one brings back
    // the program's own printer, and asking for that must add nothing to the two recorded pages.
    impostaFabbricaStampante({});
    auto predefinita = stampantePredefinita();
    QVERIFY(predefinita);
    QVERIFY(!dynamic_cast<StampanteRegistratrice *>(predefinita.get()));
    QCOMPARE(registratrice.pagine().size(), std::size_t(2));
}

// This macro creates no Qt application object, so nothing these tests reach may depend on one.
QTEST_APPLESS_MAIN(TstStampaScheda)
#include "tst_stampascheda.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
#include "AiutiRipasso.h"
#include "CodiceScheda.h"
#include "RiepilogoClasse.h"
#include "Risultati.h"
#include "SchedaClasse.h"
#include "SchedaRipasso.h"

#include <QRegularExpression>
#include <QTest>

#include <map>

using namespace vorteno;
using namespace vorteno::prova;

// Checks how a teacher's text of missed facts becomes rows tied to sheets, and how those rows add
// up to a class summary. Two sets of sheets are built once, on first use, and shared by the tests
// as constants: one mixes unrelated sheets, the other is a set made for a class list. Inputs and
// expected results are templates with placeholders, filled from those same sheets, so no code or
// factor of a generated page is written by hand. Names reach a sheet by two routes, a lookup
// function from name to code, or the class list together with a code that tells which set is
// meant. The summary tests skip the reader and build their rows directly.
Q_DECLARE_METATYPE(std::vector<vorteno::RigaRisultati>)

namespace {

// The sheets the results files speak of: three of tables 6 to 9 (120 items each), one of level
// 4 with 20 items (room for two missed facts), one of column multiplications.
struct Fissaggio
{
    std::vector<SchedaClasse> schede;
    std::vector<std::vector<Coppia>> fatti; // on each page, in order
    Coppia fuoriDallaPagina;                // of level 4's deck, not on sheet 3's page
};

// The cases refer to sheets by position: 0 to 2 are the tables set, 3 the small level sheet, 4 the
// column sheet. Adding a sheet anywhere but at the end would shift the placeholders.
const Fissaggio &fissaggio()
{
    // The lambda runs at the first call only. Its own f can be changed while it is filled; the
    // static one is constant from then on, so every test sees the same sheets.
    static const Fissaggio f = [] {
        Fissaggio f;
        RicettaScheda tabelline;
        tabelline.fonte = FonteScheda::Tabelline;
        tabelline.tabelline = tabelle({6, 7, 8, 9});
        tabelline.senzaRipetizioni = true;
        tabelline.seme = 64 * 1000;
        f.schede = componiSerie(tabelline, 3);
        RicettaScheda piccola;
        piccola.livello = 4;
        piccola.esercizi = 4;
        piccola.operazioni = 5;
        // The low six bits of the seed pick the sheet within its set, counted from 0: 64 * 77 + 3
        // is the fourth sheet of that set. The multiples of 64 used elsewhere are first sheets.
        piccola.seme = 64 * 77 + 3;
        f.schede.push_back(componiScheda(piccola, 25));
        RicettaScheda colonna;
        colonna.versione = kVersioneColonna;
        colonna.fonte = FonteScheda::Colonna;
        colonna.colonna.perScheda = 4;
        colonna.seme = 64 * 5;
        f.schede.push_back(componiScheda(colonna, 25));
        // Stops before the column sheet, so fatti has no entry 4: a template may use {c4}, but
        // {a4.0} would index past the end.
        for (std::size_t k = 0; k < 4; ++k)
            f.fatti.push_back(fattiDellaPagina(f.schede[k].dati, f.schede[k].ricetta));
        // There is no break, so the last fact of the deck that the page lacks is the one kept. It
        // belongs to the level and is still wrong for this sheet, which is a finer test than a
        // fact from outside the deck.
        for (const Coppia &c : fattiDellaRicetta(piccola))
            if (std::find(f.fatti[3].begin(), f.fatti[3].end(), c) == f.fatti[3].end())
                f.fuoriDallaPagina = c;
        return f;
    }();
    return f;
}

// {c0} sheet 0's code, {a1.2} and {b1.2} the factors of the third fact on sheet 1's page,
// {fa} {fb} those of a fact of the level that sheet 3 does not show.
std::string compila(QString modello)
{
    const Fissaggio &f = fissaggio();
    // Group 1 is the kind, group 2 a single digit for the sheet, group 3 the fact's position,
    // empty for {c0}, and group 4 the letter of {fa} or {fb}. Anything else in braces does not
    // match and is copied as it is; righeRifiutate relies on this for its {x}.
    static const QRegularExpression segnaposto("\\{(c|a|b)(\\d)(?:\\.(\\d+))?\\}|\\{f(a|b)\\}");
    QString testo;
    qsizetype da = 0;
    // Copies the text between placeholders and puts each value in its place. For "{c0}: {a0.0}"
    // the first turn adds the code, the second adds ": " and then the factor; da is where the
    // uncopied text begins.
    for (auto m = segnaposto.globalMatch(modello); m.hasNext();) {
        const auto trovato = m.next();
        testo += modello.mid(da, trovato.capturedStart() - da);
        da = trovato.capturedEnd();
        // Group 4 is filled only by the second alternative of the pattern, so it tells the two
        // apart. Groups 1 to 3 are empty in that case and must not be read.
        if (!trovato.captured(4).isEmpty()) {
            testo += QString::number(trovato.captured(4) == "a" ? f.fuoriDallaPagina.first
                                                                : f.fuoriDallaPagina.second);
            continue;
        }
        const auto scheda = trovato.captured(2).toUInt();
        if (trovato.captured(1) == "c") {
            testo += QString::fromStdString(f.schede[scheda].codice);
            continue;
        }
        // Fact positions count from 0 along the page. They are not checked here, so a template
        // must name a fact the sheet really has.
        const Coppia &c = f.fatti[scheda][trovato.captured(3).toUInt()];
        testo += QString::number(trovato.captured(1) == "a" ? c.first : c.second);
    }
    // Adds what follows the last placeholder, or the whole template if there was none. The result
    // is UTF-8, the encoding the reader takes.
    return (testo + modello.mid(da)).toStdString();
}

// The class list as a plain map from name to code. The transparent std::less<> lets codiceDi
// search with a string_view without building a string. The third name has a code that is not
// valid, for the case where the fault lies in the list and not in the results file.
const std::map<std::string, std::string, std::less<>> &elenco()
{
    static const std::map<std::string, std::string, std::less<>> e = {
        {"Rossi Maria", fissaggio().schede[0].codice},
        {"Bianchi Luca", fissaggio().schede[1].codice},
        {"Verdi Anna", "7KQ2M-XF03E"},
    };
    return e;
}

// The lookup handed to leggiRisultati. It wants the exact name, and an unknown one gives nullopt,
// which the reader must turn into an error for that line.
std::optional<std::string> codiceDi(std::string_view nome)
{
    const auto v = elenco().find(nome);
    return v == elenco().end() ? std::nullopt : std::optional(v->second);
}

// Builds a row for the summary tests without going through the reader; code and recipe stay at
// their defaults. The factors are stored in the order given, so the cases must write the smaller
// one first.
RigaRisultati riga(std::initializer_list<Coppia> fatti, std::string alunno = {})
{
    RigaRisultati r;
    r.alunno = std::move(alunno);
    for (const Coppia &c : fatti)
        r.sbagliati.push_back({static_cast<int8_t>(c.first), static_cast<int8_t>(c.second)});
    return r;
}

// A set printed for a class list of four, the third pupil adapted with the times table, the
// fourth adapted: 20 items a sheet, so that some facts of the level are on no sheet's page.
struct Classe
{
    ElencoClasse elenco;
    std::vector<SchedaClasse> schede;       // as componiSerie gives them for the list
    std::vector<std::vector<Coppia>> fatti; // on each page, in order
    std::string altraSerie;                 // a sheet's code of another set of the same recipe
    std::string ripasso;                    // a review code of sheet 1
    Coppia soloSulla1;                      // a fact on sheet 1's page, not on sheet 0's
};

// Same plan as fissaggio: built once, then shared. The position of a pupil in the list is also the
// position of the sheet in schede and of its facts in fatti.
const Classe &classe()
{
    static const Classe c = [] {
        Classe c;
        // A semicolon parts the name from the adaptations and commas part these from each other.
        // The last line leaves out the accent of "leggibilità", and the pupil is still expected to
        // be adapted.
        c.elenco = leggiElencoClasse("Rossi Maria\nBianchi Luca\nNúñez José; alta leggibilità, "
                                     "tavola pitagorica\nD'Angelo Pia; alta leggibilita\n")
                       .elenco;
        RicettaScheda base;
        base.livello = 4;
        base.esercizi = 4;
        base.operazioni = 5;
        base.seme = 64 * 300;
        c.schede = componiSerie(base, c.elenco);
        for (const SchedaClasse &s : c.schede)
            c.fatti.push_back(fattiDellaPagina(s.dati, s.ricetta));
        // The last fact of sheet 1 that sheet 0 lacks is kept. On a line for the first pupil it
        // must be refused, which shows that the name led to the right sheet.
        for (const Coppia &f : c.fatti[1])
            if (std::find(c.fatti[0].begin(), c.fatti[0].end(), f) == c.fatti[0].end())
                c.soloSulla1 = f;
        // Only the seed changes: set 301 instead of 300, and its third sheet. The recipe is
        // otherwise the same, so the two sets can be told apart by the seed alone.
        base.seme = 64 * 301 + 2;
        c.altraSerie = componiScheda(base).codice;
        const Fatto f {static_cast<int8_t>(c.fatti[0][0].first),
                       static_cast<int8_t>(c.fatti[0][0].second)};
        // A review in round 0 of schede[0] with its first fact missed; its code is the one a
        // "Serie" line must not accept.
        c.ripasso = componiRipasso(RicettaRipasso {c.schede[0].ricetta, {f}, 0}).codice;
        return c;
    }();
    return c;
}

// {k0}..{k3} the sheets' codes, {a1.2}/{b1.2} the factors of sheet 1's third fact, {z} another
// set's code, {r} a review code, {n} a fact of sheet 1 that sheet 0 does not show, as "axb".
std::string compilaClasse(QString modello)
{
    const Classe &c = classe();
    // Groups 1 to 3 work as in compila, with k for a code. Group 4 holds one of the letters z, r
    // and n, which stand for a whole text and take no sheet number.
    static const QRegularExpression segnaposto("\\{(k|a|b)(\\d)(?:\\.(\\d+))?\\}|\\{(z|r|n)\\}");
    QString testo;
    qsizetype da = 0;
    for (auto m = segnaposto.globalMatch(modello); m.hasNext();) {
        const auto trovato = m.next();
        testo += modello.mid(da, trovato.capturedStart() - da);
        da = trovato.capturedEnd();
        if (!trovato.captured(4).isEmpty()) {
            const QString quale = trovato.captured(4);
            testo += quale == "n"
                ? QStringLiteral("%1x%2").arg(c.soloSulla1.first).arg(c.soloSulla1.second)
                : QString::fromStdString(quale == "z" ? c.altraSerie : c.ripasso);
            continue;
        }
        const auto k = trovato.captured(2).toUInt();
        if (trovato.captured(1) == "k") {
            testo += QString::fromStdString(c.schede[k].codice);
            continue;
        }
        const Coppia &f = c.fatti[k][trovato.captured(3).toUInt()];
        testo += QString::number(trovato.captured(1) == "a" ? f.first : f.second);
    }
    return (testo + modello.mid(da)).toStdString();
}

} // namespace

// Qt Test runs each slot ending in _data first, then the slot of the same name once for each row
// it added. Both names must change together, or the test loses its rows.
class TestRisultati : public QObject
{
    Q_OBJECT

private slots:
    void righeLette_data();
    void righeLette();
    void righeRifiutate_data();
    void righeRifiutate();
    void riepilogo_data();
    void riepilogo();
    void perNome_data();
    void perNome();
    void perNomeRifiutate_data();
    void perNomeRifiutate();
};

void TestRisultati::righeLette_data()
{
    QTest::addColumn<QString>("file");
    // Says whether the reader gets the name lookup; without it whatever stands before the colon
    // has to be a code.
    QTest::addColumn<bool>("conElenco");
    // Each line read: "sheet:a,b;a,b" with the facts as written, in order.
    QTest::addColumn<QStringList>("attese");
    // The third fact is typed with its factors swapped, yet the expected text has them in page
    // order: the direction in which a fact is written must not matter.
    QTest::newRow("le forme di un fatto")
        << "{c0}: {a0.0}x{b0.0}, {a0.1} \u00d7 {b0.1}, {b0.2}x{a0.2}, {a0.3}X{b0.3}" << false
        << QStringList {"0:{a0.0},{b0.0};{a0.1},{b0.1};{a0.2},{b0.2};{a0.3},{b0.3}"};
    // Commas, runs of blanks and both together part the facts, and a comma at the end adds no
    // empty fact.
    QTest::newRow("virgole e spazi, spazi intorno al segno")
        << "{c1}:{a1.0} x {b1.0}   {a1.1}\u00d7{b1.1},{a1.2} * {b1.2} ,  {a1.3}x{b1.3}," << false
        << QStringList {"1:{a1.0},{b1.0};{a1.1},{b1.1};{a1.2},{b1.2};{a1.3},{b1.3}"};
    QTest::newRow("lo stesso fatto scritto due volte, nei due versi")
        << "{c0}: {a0.0}x{b0.0}, {b0.0}x{a0.0}" << false << QStringList {"0:{a0.0},{b0.0}"};
    // Nothing after the colon means the same as "tutte giuste": the sheet was handed in without
    // mistakes. It still gives a row, unlike comments and blank lines.
    QTest::newRow("tutte giuste, niente, commenti, righe vuote, CRLF, BOM")
        << "\xEF\xBB\xBF# 3\u00aa B\r\n\r\n{c0}: tutte giuste\r\n  {c1}:   # assente? no\n"
           "{c2}: TUTTE   giuste\n   \n# fine"
        << false << QStringList {"0:", "1:", "2:"};
    QTest::newRow("il codice come lo si batte") << "  "
            + QString::fromStdString(fissaggio().schede[2].codice).toLower().remove('-')
            + "\t: {a2.0}x{b2.0}" << false << QStringList {"2:{a2.0},{b2.0}"};
    // Rows come in the order of the file, not of the list, hence sheets 0, 2, 1. The last name has
    // nothing after its colon and counts as all right.
    QTest::newRow("nomi dall'elenco, con codici accanto")
        << "Rossi Maria: {a0.4}x{b0.4}\n {c2} : {a2.1}x{b2.1}\nBianchi Luca:" << true
        << QStringList {"0:{a0.4},{b0.4}", "2:{a2.1},{b2.1}", "1:"};
    QTest::newRow("20 operazioni, i due fatti che ci stanno")
        << "{c3}: {a3.0}x{b3.0} {a3.1}x{b3.1}" << false
        << QStringList {"3:{a3.0},{b3.0};{a3.1},{b3.1}"};
}

// Every accepted form of a line gives its sheet and the facts missed, in the order written,
// each once.
void TestRisultati::righeLette()
{
    QFETCH(QString, file);
    QFETCH(bool, conElenco);
    QFETCH(QStringList, attese);
    // An empty CodiceDiAlunno stands for "no class list".
    const LetturaRisultati l
        = leggiRisultati(compila(file), conElenco ? codiceDi : CodiceDiAlunno {});
    // The condition is repeated in the message so that front() is not called on an empty list when
    // all went well.
    QVERIFY2(l.errori.empty(), l.errori.empty() ? "" : testoErrore(l.errori.front()).c_str());
    QCOMPARE(l.righe.size(), std::size_t(attese.size()));
    for (qsizetype k = 0; k < attese.size(); ++k) {
        const RigaRisultati &r = l.righe[std::size_t(k)];
        // The expected text is filled like the file, then cut at the colon: "1:" gives sheet 1 and
        // an empty list of facts.
        const QStringList parti = QString::fromStdString(compila(attese[k])).split(':');
        const SchedaClasse &s = fissaggio().schede[parti[0].toUInt()];
        QCOMPARE(r.codice, s.codice);
        QCOMPARE(r.ricetta, s.ricetta);
        QCOMPARE(r.numero, s.numero);
        QString letti;
        for (const Fatto &f : r.sbagliati) {
            const Coppia c(f.minore, f.maggiore);
            letti += (letti.isEmpty() ? "" : ";") + QString("%1,%2").arg(c.first).arg(c.second);
        }
        QStringList scritti;
        // Skipping empty parts matters for a sheet without mistakes: splitting "" would otherwise
        // give one empty part, and ab[1] below would be out of range.
        for (const QString &f : parti[1].split(';', Qt::SkipEmptyParts)) {
            const QStringList ab = f.split(',');
            const Coppia c = coppia(ab[0].toInt(), ab[1].toInt());
            scritti << QString("%1,%2").arg(c.first).arg(c.second);
        }
        // Joining the facts into one text compares their number and their order as well as their
        // factors.
        QCOMPARE(letti, scritti.join(';'));
    }
    // Only the first row is checked for its name, so a case that uses the list must begin with
    // that pupil's line.
    if (conElenco)
        QCOMPARE(l.righe.front().alunno, std::string("Rossi Maria"));
}

void TestRisultati::righeRifiutate_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("conElenco");
    // "line:text the reason holds", one for each line refused, in order.
    QTest::addColumn<QStringList>("errori");
    const QString c0 = QString::fromStdString(fissaggio().schede[0].codice);
    QString errato = c0;
    // Swaps the fourth character for A, or for B if it was already A, so the code differs from the
    // right one whatever the seed gave.
    errato[3] = errato[3] == 'A' ? 'B' : 'A';
    QTest::newRow("un carattere del codice sbagliato")
        << "{c1}: tutte giuste\n" + errato + ": {a0.0}x{b0.0}" << false
        << QStringList {"2:il codice \"" + errato + "\" non è valido"};
    QTest::newRow("un fatto che non è sulla scheda")
        << "{c0}: {a0.0}x{b0.0}\n\n{c3}: {a3.0}x{b3.0}, {fa}x{fb}" << false
        << QStringList {"3:{fa} × {fb} non è sulla scheda {c3}."};
    QTest::newRow("due fatti fuori da tabelline, su due righe")
        << "{c0}: 2x3, 11 x 4\n{c1}: {a1.0}x{b1.0}\n{c2}: 5x5" << false
        << QStringList {"1:2 × 3, 11 × 4 non sono sulla scheda {c0}.",
                        "3:5 × 5 non è sulla scheda {c2}."};
    QTest::newRow("fatti che non si leggono")
        << "{c0}: {a0.0} {b0.0}\n{c1}: {a1.0}x\n{c2}: {a2.0}x{b2.0}=56\n{c0}: quasi tutte" << false
        << QStringList {"1:\"{a0.0} {b0.0}\" non si legge come un'operazione",
                        "2:\"{a1.0}x\" non si legge", "3:\"{a2.0}x{b2.0}=56\" non si legge",
                        "4:\"quasi tutte\" non si legge"};
    QTest::newRow("senza i due punti, senza codice")
        << "{c0} {a0.0}x{b0.0}\n: {a0.0}x{b0.0}" << false
        << QStringList {"1:manca \":\"", "2:manca il codice"};
    // The second line types the code in lower case: sheets are compared by the code as read, not
    // by the letters typed, and the reason shows the proper form.
    QTest::newRow("la stessa scheda due volte") << "{c0}: {a0.0}x{b0.0}\n# altro\n" + c0.toLower()
            + ": tutte giuste" << false << QStringList {"3:la scheda {c0} è già alla riga 1."};
    // A review shows each missed fact at least twice, with three known items for each of those.
    // Two facts take 4 + 12 = 16 items and fit in 20; three would take 6 + 18 = 24.
    QTest::newRow("più fatti di quanti ne stanno in un ripasso")
        << "{c3}: {a3.0}x{b3.0}, {a3.1}x{b3.1}, {a3.2}x{b3.2}" << false
        << QStringList {"1:3 operazioni sbagliate non stanno in un ripasso di 20 operazioni"};
    // The code itself is good and no fact is given; the line is refused for the kind of sheet
    // alone.
    QTest::newRow("una scheda in colonna")
        << "{c4}:" << false << QStringList {"1:non con le moltiplicazioni in colonna"};
    QTest::newRow("non UTF-8") << "{c0}: {a0.0}{x}{b0.0}" << false
                               << QStringList {"1:non è testo UTF-8"};
    QTest::newRow("un nome senza l'elenco")
        << "Rossi Maria: {a0.0}x{b0.0}" << false
        << QStringList {"1:il codice \"Rossi Maria\" non è valido"};
    // Three different reasons: a text that is neither code nor name, a name found whose code in
    // the list is bad, and a text shaped like a code, which is reported as a bad code even when
    // there is a list.
    QTest::newRow("un nome che non è nell'elenco, un codice errato nell'elenco")
        << "Rossi Mario: {a0.0}x{b0.0}\nVerdi Anna: tutte giuste\n" + errato + ":" << true
        << QStringList {"1:\"Rossi Mario\" non è un codice né un nome dell'elenco",
                        "2:nell'elenco della classe, il codice \"7KQ2M-XF03E\" non è valido",
                        "3:il codice \"" + errato + "\" non è valido"};
    QTest::newRow("lo stesso alunno per nome e per codice")
        << "{c0}: tutte giuste\nRossi Maria: {a0.0}x{b0.0}" << true
        << QStringList {"2:la scheda {c0} è già alla riga 1."};
    QTest::newRow("solo commenti") << "# niente\n\n"
                                   << false << QStringList {"0:non ci sono risultati"};
}

// A bad line is refused with its number and its reason; every bad line of the file is told,
// and nothing is read from a file with one.
void TestRisultati::righeRifiutate()
{
    QFETCH(QString, file);
    QFETCH(bool, conElenco);
    QFETCH(QStringList, errori);
    // {x}: the sign × as a Latin-1 file has it, one byte that UTF-8 does not take.
    std::string testo = compila(file);
    // Done on the bytes, after compila: had × been in the template, the conversion to UTF-8 would
    // have written it as two valid bytes, and there would be nothing to refuse.
    for (std::size_t k; (k = testo.find("{x}")) != testo.npos;)
        testo.replace(k, 3, "\xd7");
    const LetturaRisultati l = leggiRisultati(testo, conElenco ? codiceDi : CodiceDiAlunno {});
    QStringList letti;
    for (const ErroreRisultati &e : l.errori)
        letti << QString::number(e.riga) + ":" + QString::fromStdString(e.motivo);
    // Equal counts rule out extra errors for good lines, and keep the indexes below within range.
    QCOMPARE(letti.size(), errori.size());
    for (qsizetype k = 0; k < errori.size(); ++k) {
        const QString atteso = QString::fromStdString(compila(errori[k]));
        const QString riga = atteso.section(':', 0, 0);
        QCOMPARE(letti[k].section(':', 0, 0), riga);
        // Everything after the first colon is the reason, which may hold colons of its own, as in
        // the one about a missing ":". The expected text need only be a part of it.
        QVERIFY2(letti[k].section(':', 1, -1).contains(atteso.section(':', 1, -1)),
                 qPrintable(letti[k]));
        // testoErrore puts "riga n: " before a line's error; an error of the whole file is left
        // out of this check.
        if (riga != "0")
            QVERIFY(testoErrore(l.errori[std::size_t(k)])
                        .starts_with("riga " + riga.toStdString() + ": "));
    }
}

void TestRisultati::riepilogo_data()
{
    // Qt Test can carry this type in a column because of the Q_DECLARE_METATYPE above.
    QTest::addColumn<std::vector<RigaRisultati>>("righe");
    QTest::addColumn<QString>("fatti"); // "a×b n, …" most missed first
    QTest::addColumn<QString>("daRipassare");
    // The empty rows count as pupils: a quarter of 8 is 2, so 7×8 with 3 and 6×8 with 2 are in,
    // and 7×9 with 1 is out.
    QTest::newRow("otto alunni: un quarto sono due")
        << std::vector {riga({{7, 8}, {6, 8}}),
                        riga({{7, 8}}),
                        riga({{7, 9}, {7, 8}}),
                        riga({{6, 8}}),
                        riga({}),
                        riga({}),
                        riga({}),
                        riga({})}
        << "7×8 3, 6×8 2, 7×9 1"
        << "Da ripassare con tutta la classe: 7 × 8, 6 × 8";
    // With 4 pupils a quarter is 1, so even 9×9, missed once, is for the whole class. 2×5 and 3×4
    // are level at 2, and the smaller factors go first.
    QTest::newRow("alla pari, in ordine di fattori")
        << std::vector {riga({{3, 4}}), riga({{2, 5}}), riga({{9, 9}, {2, 5}}), riga({{3, 4}})}
        << "2×5 2, 3×4 2, 9×9 1"
        << "Da ripassare con tutta la classe: 2 × 5, 3 × 4, 9 × 9";
    // A quarter of 5 is 1.25. One pupil is below it and two are above, so 4×8 stays out; rounding
    // the quarter down to 1 would wrongly let it in.
    QTest::newRow("cinque alunni: uno su cinque è meno di un quarto")
        << std::vector {riga({{6, 7}}), riga({{6, 7}, {4, 8}}), riga({}), riga({}), riga({})}
        << "6×7 2, 4×8 1"
        << "Da ripassare con tutta la classe: 6 × 7";
    QTest::newRow("tutte giuste")
        << std::vector {riga({}), riga({})} << ""
        << "Nessuna operazione è stata sbagliata da un quarto della classe o più.";
}

// The summary counts, for each fact, the pupils who missed it, most missed first; the facts for
// the whole class are those a quarter of the pupils or more missed.
void TestRisultati::riepilogo()
{
    QFETCH(std::vector<RigaRisultati>, righe);
    QFETCH(QString, fatti);
    QFETCH(QString, daRipassare);
    const RiepilogoClasse r = riepilogoClasse(righe);
    QCOMPARE(r.alunni, int(righe.size()));
    QCOMPARE(r.schede.size(), righe.size());
    // The summary keeps the sheets in the order of the rows; only the facts are sorted.
    for (std::size_t k = 0; k < righe.size(); ++k)
        QCOMPARE(r.schede[k].sbagliati, int(righe[k].sbagliati.size()));
    QStringList letti;
    for (const auto &f : r.fatti)
        letti << QString("%1×%2 %3").arg(f.fatto.minore).arg(f.fatto.maggiore).arg(f.alunni);
    // Joined in the order given, so a wrong sorting fails as surely as a wrong count.
    QCOMPARE(letti.join(", "), fatti);
    QCOMPARE(QString::fromStdString(rigaDaRipassare(r)), daRipassare);
}

void TestRisultati::perNome_data()
{
    QTest::addColumn<QString>("file");
    // Each line read: "pupil (position in the list):a,b" with the facts as written.
    QTest::addColumn<QStringList>("attese");
    // Names match whatever their case and the blanks inside or around them, which the lookup map
    // of the other tests does not allow.
    QTest::newRow("un codice della serie, poi i nomi come li si batte")
        << "{k0}: {a0.0}x{b0.0}\nbianchi   luca: {a1.1} × {b1.1}\n Núñez José : tutte giuste"
        << QStringList {"0:{a0.0},{b0.0}", "1:{a1.1},{b1.1}", "2:"};
    // The code that tells the set comes last, so names can be resolved only once the whole file
    // has been seen.
    QTest::newRow("i nomi prima del codice che dice la serie")
        << "D'Angelo Pia:\nRossi Maria: {b0.2}x{a0.2}\n{k1}: tutte giuste"
        << QStringList {"3:", "0:{a0.2},{b0.2}", "1:"};
    // The "Serie" line tells the set and gives no row itself: three useful lines, two rows. An
    // adapted sheet's code names the set as well as a plain one does.
    QTest::newRow("la riga Serie, con il codice di una scheda adattata")
        << "# 3ª B\nSERIE : {k2}\nBianchi Luca: {a1.0}x{b1.0}\nNúñez José:"
        << QStringList {"1:{a1.0},{b1.0}", "2:"};
    // The first two codes found belong to different sets, which would leave the last name
    // undecided without the "Serie" line. Position -1 marks the row from the other set, which has
    // no place in the list.
    QTest::newRow("la riga Serie scioglie codici di due serie")
        << "{z}: tutte giuste\nserie: {k3}\n{k0}:\nD'Angelo Pia:"
        << QStringList {"-1:", "0:", "3:"};
}

// A name stands for the sheet of its place in the list, of the set a code of the file names:
// the codes the set itself was printed with, adapted sheets too.
void TestRisultati::perNome()
{
    QFETCH(QString, file);
    QFETCH(QStringList, attese);
    const Classe &c = classe();
    // Here the reader gets the class list itself instead of a lookup function, and has to work out
    // each pupil's code from the set and the position.
    const LetturaRisultati l = leggiRisultati(compilaClasse(file), c.elenco);
    QVERIFY2(l.errori.empty(), l.errori.empty() ? "" : testoErrore(l.errori.front()).c_str());
    QCOMPARE(l.righe.size(), std::size_t(attese.size()));
    for (qsizetype k = 0; k < attese.size(); ++k) {
        const RigaRisultati &r = l.righe[std::size_t(k)];
        const QStringList parti = QString::fromStdString(compilaClasse(attese[k])).split(':');
        const int posto = parti[0].toInt();
        // The sheet of the other set is not in schede, so its code is all there is to compare.
        if (posto < 0) {
            QCOMPARE(r.codice, c.altraSerie);
        } else {
            const SchedaClasse &s = c.schede[std::size_t(posto)];
            QCOMPARE(r.codice, s.codice);
            QCOMPARE(r.ricetta, s.ricetta);
            // A line naming the pupil carries the list's own spelling of the name.
            QCOMPARE(r.alunno,
                     ("\n" + file).contains("\n{k" + parti[0] + "}:") ? std::string() : s.alunno);
        }
        QStringList letti;
        for (const Fatto &f : r.sbagliati)
            letti << QString("%1,%2").arg(f.minore).arg(f.maggiore);
        QStringList scritti;
        // As in righeLette, a pupil without mistakes must give no parts at all.
        for (const QString &f : parti[1].split(';', Qt::SkipEmptyParts)) {
            const QStringList ab = f.split(',');
            const Coppia p = coppia(ab[0].toInt(), ab[1].toInt());
            scritti << QString("%1,%2").arg(p.first).arg(p.second);
        }
        QCOMPARE(letti, scritti);
    }
}

void TestRisultati::perNomeRifiutate_data()
{
    QTest::addColumn<QString>("file");
    // "line:text the reason holds", one for each line refused, in order.
    QTest::addColumn<QStringList>("errori");
    QTest::newRow("nomi senza alcun codice della serie")
        << "Rossi Maria: {a0.0}x{b0.0}\n# nient'altro\nBianchi Luca:"
        << QStringList {"1:\"Rossi Maria\" è nell'elenco della classe, ma nessuna riga dice",
                        "3:\"Bianchi Luca\" è nell'elenco della classe, ma nessuna riga dice"};
    // The two codes are fine by themselves; only the name, which could belong to either set, is
    // refused.
    QTest::newRow("codici di due serie e un nome")
        << "{k0}:\n{z}:\nBianchi Luca:"
        << QStringList {"3:\"Bianchi Luca\" è nell'elenco della classe, ma le righe con un "
                        "codice sono di serie diverse"};
    QTest::newRow("un nome che non è nell'elenco")
        << "{k0}:\nRossi Mario: {a0.0}x{b0.0}"
        << QStringList {"2:\"Rossi Mario\" non è un codice né un nome dell'elenco"};
    // The fact is on the page of sheet 1, whose code opens the file, but the name stands for sheet
    // 0. The reason gives both the pupil and the code worked out for the name.
    QTest::newRow("un fatto che non è sulla scheda dell'alunno")
        << "{k1}:\nRossi Maria: {n}" << QStringList {"2:non è sulla scheda di Rossi Maria ({k0})."};
    QTest::newRow("lo stesso alunno per codice e per nome")
        << "{k1}: tutte giuste\nBianchi Luca:"
        << QStringList {"2:la scheda {k1} è già alla riga 1."};
    QTest::newRow("righe Serie sbagliate o discordi")
        << "Serie: {r}\nSerie: {k0}\nserie: {z}\nSerie: 7KQ2M-XF03E\nSerie: {k3}\nRossi Maria:"
        << QStringList {"1:non di un ripasso", "3:la riga 2 indica già un'altra serie",
                        "4:il codice \"7KQ2M-XF03E\" non è valido"};
}

// Names that cannot be tied to a sheet are refused by line, and nothing is read.
void TestRisultati::perNomeRifiutate()
{
    QFETCH(QString, file);
    QFETCH(QStringList, errori);
    const LetturaRisultati l = leggiRisultati(compilaClasse(file), classe().elenco);
    QStringList letti;
    for (const ErroreRisultati &e : l.errori)
        letti << QString::number(e.riga) + ":" + QString::fromStdString(e.motivo);
    // The whole list of errors is compared, so a good line reported by mistake fails here.
    QCOMPARE(letti.size(), errori.size());
    for (qsizetype k = 0; k < errori.size(); ++k) {
        const QString atteso = QString::fromStdString(compilaClasse(errori[k]));
        // The line number must match exactly, while the reason only has to contain the expected
        // words.
        QCOMPARE(letti[k].section(':', 0, 0), atteso.section(':', 0, 0));
        QVERIFY2(letti[k].section(':', 1, -1).contains(atteso.section(':', 1, -1)),
                 qPrintable(letti[k]));
    }
}

// No application object is created: the tests work on texts in memory and need no event loop.
QTEST_APPLESS_MAIN(TestRisultati)
#include "tst_risultati.moc"

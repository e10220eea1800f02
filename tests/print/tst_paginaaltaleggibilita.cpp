// SPDX-License-Identifier: GPL-3.0-or-later
// High-readability pages of a class set: what the painter hands the printer (texts, sizes, lines,
// answer room), what the PDF holds (embedded face, sizes, words), and that the rest of the set
// is the set made without them.
#include "CodiceScheda.h"
#include "FontPagine.h"
#include "GeometriaAltaLeggibilita.h"
#include "LetturaPdf.h"
#include "PaginaColonna.h"
#include "SchedaAdattata.h"
#include "SchedaClasse.h"
#include "StampaClasse.h"
#include "StampantePdf.h"
#include "StampanteRegistratrice.h"

#include <QFontMetricsF>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

using namespace vorteno;
using vorteno::prova::FontPdf;
using vorteno::prova::fontPdf;
using vorteno::prova::ParolaPdf;
using vorteno::prova::parolePdf;
using vorteno::prova::StampanteRegistratrice;
using Voce = StampanteRegistratrice::Voce;
using Linea = StampanteRegistratrice::Linea;

Q_DECLARE_METATYPE(vorteno::Soluzioni)
Q_DECLARE_METATYPE(vorteno::RicettaScheda)

namespace {

constexpr float kTwipPerMm = 1440 / 25.4f;
constexpr float kTwipPerPunto = 20;
constexpr float kStanzaMinima = 12 * kTwipPerMm; // writing room of an answer
constexpr float kTolleranza = 0.5f;              // twips
constexpr const char *kAndika = "Andika";
// The printable area of a printer with the usual 1/6 inch hardware margins, from its corner.
constexpr float kAreaLarghezza = 11906 - 2 * 240;
constexpr float kAreaAltezza = 16838 - 2 * 240;

RicettaScheda ricetta(int calcolo, int livello)
{
    RicettaScheda r;
    r.calcolo = static_cast<std::int16_t>(calcolo);
    r.livello = static_cast<std::int16_t>(livello);
    r.seme = std::uint64_t(0x31415) << kBitNumeroScheda;
    return r;
}

InsiemeSchede schede(std::initializer_list<int> numeri)
{
    InsiemeSchede s;
    for (const int n : numeri)
        s.set(static_cast<std::size_t>(n - 1));
    return s;
}

QStringList parole(const std::string &testo)
{
    return QString::fromStdString(testo).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// What a row of the adapted page reads, from the sheet's own texts of that item: "×" for "x",
// the number to find left out (its place is drawn) or, on the key, written where it goes.
QStringList rigaAttesa(const SchedaClasse &s, int i, int j, bool soluzioni)
{
    static const QRegularExpression traParentesi(QStringLiteral("\\(\\s*(\\d+)\\)"));
    QString testo
        = QString::fromStdString(soluzioni ? s.dati.TestoDocenti[i][j] : s.dati.TestoAlunni[i][j]);
    const QString risposta = traParentesi.match(testo).captured(1); // "( 4)"
    testo.remove(traParentesi);
    QStringList t = parole(testo.toStdString());
    t.replaceInStrings(QRegularExpression(QStringLiteral("^x$")), QStringLiteral("×"));
    if (!soluzioni) {
        t.removeAll(QStringLiteral("."));
        return t;
    }
    const qsizetype punto = t.indexOf(QStringLiteral("."));
    if (punto >= 0)
        t[punto] = risposta;
    else
        t.append(risposta);
    return t;
}

// The bottom of a line of text of the printer's font: its top plus the ascent (numbers and
// the instruction have no descenders worth counting for the room above a line).
float baseDelTesto(const Voce &v)
{
    QFont f(QString::fromStdString(v.font));
    f.setPixelSize(qRound(v.punti * kTwipPerPunto));
    return v.y + static_cast<float>(QFontMetricsF(f).ascent());
}

float destraDelTesto(const Voce &v)
{
    QFont f(QString::fromStdString(v.font));
    f.setPixelSize(qRound(v.punti * kTwipPerPunto));
    return v.x
        + static_cast<float>(QFontMetricsF(f).horizontalAdvance(QString::fromStdString(v.testo)));
}

const GeometriaAltaLeggibilita &g()
{
    return kGeometriaAltaLeggibilita;
}

bool orizzontale(const Linea &l)
{
    return l.y1 == l.y2;
}

// Which of the two columns of items a place at x belongs to.
int colonnaDi(float x)
{
    return x < kGeometriaAltaLeggibilita.xColonne[1] ? 0 : 1;
}

// The parts of an adapted page as the recording printer has them.
struct PaginaLetta
{
    std::vector<Voce>
        intestazione; // name line (with the score strip on a pupils' page), instruction
    std::map<std::pair<int, float>, std::vector<Voce>> righe; // (column, y) -> its texts by x
    std::vector<Voce> tavola;
    std::vector<Voce> piede;
    std::vector<Linea> lineeVoci; // lines above the times table
    std::vector<Linea> cornice;   // the times table's frame
};

PaginaLetta leggi(const std::vector<Voce> &testi, const std::vector<Linea> &linee)
{
    PaginaLetta p;
    std::vector<Voce> voci = testi;
    std::sort(voci.begin(), voci.end(),
              [](const Voce &a, const Voce &b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
    // The frame is the table's heaviest rule; without a table there is none.
    float spessa = 0;
    for (const Linea &l : linee)
        if (l.tratto.nero == 1)
            spessa = std::max(spessa, l.tratto.punti);
    float altoTavola = 1e9f, bassoTavola = -1;
    for (const Linea &l : linee) {
        if (spessa > 1.2f && l.tratto.nero == 1 && l.tratto.punti == spessa) {
            p.cornice.push_back(l);
            altoTavola = std::min({altoTavola, l.y1, l.y2});
            bassoTavola = std::max({bassoTavola, l.y1, l.y2});
        }
    }
    for (const Linea &l : linee)
        if (std::max(l.y1, l.y2) < altoTavola)
            p.lineeVoci.push_back(l);
    const auto corpo = std::find_if(voci.begin(), voci.end(), [](const Voce &v) {
        return v.y > kGeometriaAltaLeggibilita.yConsegna;
    });
    p.intestazione.assign(voci.begin(), corpo);
    p.piede.assign(voci.end() - 4, voci.end());
    // The sign, set larger than the digits, has a top of its own: it belongs to the row whose
    // texts are nearest, in its column.
    const auto rigaDi = [&](const Voce &v) {
        if (v.testo != "×")
            return v.y;
        float y = v.y, distanza = 1e9f;
        for (const Voce &altra : voci)
            if (altra.testo != "×" && colonnaDi(altra.x) == colonnaDi(v.x)
                && std::abs(altra.y - v.y) < distanza) {
                distanza = std::abs(altra.y - v.y);
                y = altra.y;
            }
        return y;
    };
    for (auto v = corpo; v != voci.end() - 4; ++v) {
        if (v->y >= altoTavola - 100 && v->y <= bassoTavola)
            p.tavola.push_back(*v);
        else
            p.righe[{colonnaDi(v->x), rigaDi(*v)}].push_back(*v);
    }
    for (auto &[chiave, riga] : p.righe)
        std::sort(riga.begin(), riga.end(), [](const Voce &a, const Voce &b) { return a.x < b.x; });
    return p;
}

// The rows of a column in reading order, from the top.
std::vector<std::vector<Voce>> colonna(const PaginaLetta &p, int c)
{
    std::vector<std::vector<Voce>> r;
    for (const auto &[chiave, testi] : p.righe)
        if (chiave.first == c)
            r.push_back(testi);
    return r;
}

QStringList testi(const std::vector<Voce> &riga)
{
    QStringList t;
    for (const Voce &v : riga)
        t.append(QString::fromStdString(v.testo));
    return t;
}

// The fonts of a page as pdffonts lists them: name and whether embedded.
QStringList fontDelPdf(const QString &pdf, int pagina)
{
    QStringList r;
    for (const FontPdf &f : fontPdf(pdf, pagina))
        r.append(f.nome + (f.incorporato ? QStringLiteral(" yes") : QStringLiteral(" no")));
    return r;
}

RicettaScheda ricettaColonna(CifreColonna cifre, RiportiColonna riporti, bool prova)
{
    RicettaScheda r;
    r.versione = kVersioneColonna;
    r.fonte = FonteScheda::Colonna;
    r.colonna.cifre = cifre;
    r.colonna.riporti = riporti;
    r.colonna.quadretti = QuadrettiColonna::Cinque;
    r.colonna.provaDelNove = prova;
    r.colonna.perScheda = 4;
    r.seme = std::uint64_t(0x2718) << kBitNumeroScheda;
    return r;
}

bool soloCifre(const QString &t)
{
    return !t.isEmpty() && std::all_of(t.begin(), t.end(), [](QChar c) { return c.isDigit(); });
}

QString salva(const QTemporaryDir &cartella, const QString &nome, const QByteArray &documento)
{
    const QString percorso = cartella.filePath(nome);
    QFile f(percorso);
    if (!f.open(QIODevice::WriteOnly) || f.write(documento) != documento.size())
        return {};
    return percorso;
}

} // namespace

class TstPaginaAltaLeggibilita : public QObject
{
    Q_OBJECT

private slots:
    void pagina_data();
    void pagina();
    void altrePagineInvariate_data();
    void altrePagineInvariate();
    void soluzioniCompatte();
    void carattereSostituto_data();
    void carattereSostituto();
    void anteprima();
    void paginaColonna_data();
    void paginaColonna();
    void dalPdf();
    void perAltoQuantoLeCifre_data();
    void perAltoQuantoLeCifre();
    void tavola_data();
    void tavola();
    void chiaveColonna();
    void rigaDelNome_data();
    void rigaDelNome();
};

void TstPaginaAltaLeggibilita::pagina_data()
{
    QTest::addColumn<int>("calcolo");
    QTest::addColumn<bool>("soluzioni");
    QTest::addColumn<bool>("tavola");
    QTest::newRow("prodotto, alunni") << 0 << false << false;
    QTest::newRow("fattore, alunni, tavola") << 1 << false << true;
    QTest::newRow("a caso, alunni, tavola") << 2 << false << true;
    QTest::newRow("a caso, soluzioni") << 2 << true << false;
    QTest::newRow("fattore, soluzioni, tavola") << 1 << true << true;
}

// The adapted page: every text in the readable type and at its size, left-aligned rows of the
// sheet's first 20 items, a box or a line with room to write for every answer, pitches of at
// least 1.5 times the type, the times table framed, nothing outside the printable area.
void TstPaginaAltaLeggibilita::pagina()
{
    QFETCH(int, calcolo);
    QFETCH(bool, soluzioni);
    QFETCH(bool, tavola);
    const auto serie = componiSerie(ricetta(calcolo, 4), 3, {schede({2}), tavola});
    const SchedaClasse &s = serie[1];
    QVERIFY(s.ricetta.altaLeggibilita);
    StampanteRegistratrice stampante({"Andika", "Courier New", "DejaVu Sans"});
    QCOMPARE(StampaClasse(stampante, serie, Soluzioni::PaginaPerScheda), EsitoStampa::Stampata);
    // Pupils 1, 2 (and its table's page), 3; then the keys.
    const std::size_t n = soluzioni ? (tavola ? 5 : 4) : 1;
    QCOMPARE(stampante.pagine().size(), std::size_t(tavola ? 7 : 6));
    QCOMPARE(stampante.pagine().at(2).front().testo == "Tavola pitagorica", tavola);
    const auto &voci = stampante.pagine().at(n);
    const auto &linee = stampante.lineePagine().at(n);
    const PaginaLetta p = leggi(voci, linee);

    for (const Voce &v : voci) {
        QCOMPARE(v.font, std::string(kAndika));
        QVERIFY2(v.x >= 0 && v.y >= 0 && destraDelTesto(v) <= kAreaLarghezza
                     && v.y + v.punti * kTwipPerPunto * 1.7f <= kAreaAltezza,
                 v.testo.c_str());
    }
    for (const Linea &l : linee)
        QVERIFY(std::min(l.x1, l.x2) >= 0 && std::max(l.x1, l.x2) <= kAreaLarghezza
                && std::min(l.y1, l.y2) >= 0 && std::max(l.y1, l.y2) <= kAreaAltezza);

    // Header and footer: their texts, sizes, left edges and pitches.
    // A key page names the sheet it solves where a pupils' page asks for the name.
    QCOMPARE(testi(p.intestazione).join(QLatin1Char('|')),
             (soluzioni ? QString::fromStdString(rigaSoluzioni(s))
                        : QStringLiteral("Cognome e nome:|Esatte: ____ su 20"))
                 + QLatin1Char('|') + QString::fromStdString(s.impostazioni.Consegna));
    const std::vector<std::string> piede
        = {s.impostazioni.Obiettivo, soluzioni ? kPiePaginaDocenti : kPiePaginaAlunni,
           "Livello di difficoltà " + s.impostazioni.Livello,
           soluzioni ? rigaSoluzioni(s) : rigaCodice(s)};
    for (std::size_t k = 0; k < 4; ++k) {
        QCOMPARE(p.piede[k].testo, piede[k]);
        QCOMPARE(p.piede[k].punti, 10.0f);
        QCOMPARE(p.piede[k].x, p.intestazione[0].x);
        if (k > 0)
            QVERIFY(p.piede[k].y - p.piede[k - 1].y >= 1.5f * 10 * kTwipPerPunto);
    }
    for (const Voce &v : p.intestazione)
        QCOMPARE(v.punti, 16.0f);
    QVERIFY(p.intestazione.back().y - p.intestazione.front().y >= 1.5f * 16 * kTwipPerPunto);

    // The items: two columns of ten rows, exercises 1 and 3 on the left, 2 and 4 on the right.
    QCOMPARE(int(p.righe.size()), kVociAdattate);
    float primaRiga = 1e9f;
    for (int c = 0; c < 2; ++c) {
        const auto righe = colonna(p, c);
        QCOMPARE(int(righe.size()), 2 * kOperazioniAdattate);
        for (int r = 0; r < int(righe.size()); ++r) {
            const int i = 1 + c + 2 * (r / kOperazioniAdattate);
            const int j = 1 + r % kOperazioniAdattate;
            const auto &riga = righe[static_cast<std::size_t>(r)];
            QCOMPARE(testi(riga), rigaAttesa(s, i, j, soluzioni));
            for (const Voce &v : riga)
                if (v.testo != "×")
                    QCOMPARE(v.punti, 16.0f);
                else
                    QVERIFY(v.punti >= 16.0f);
            if (r > 0)
                QVERIFY(riga.front().y - righe[static_cast<std::size_t>(r - 1)].front().y
                        >= 1.5f * 16 * kTwipPerPunto);
            primaRiga = std::min(primaRiga, riga.front().y);
        }
    }
    QVERIFY(primaRiga - p.intestazione.back().y >= 1.5f * 16 * kTwipPerPunto);

    // Every answer has its place: a line under the product, a box for a factor, each at least
    // 12 mm wide, a box 12 mm high and 12 mm of paper above every line. On the key the answer
    // stands in it; on the pupils' page it is empty.
    struct Rettangolo
    {
        float sinistra, destra, alto, basso;
    };
    std::vector<Rettangolo> caselleDisegnate, righeDisegnate;
    {
        std::vector<Linea> verticali, orizzontali;
        for (const Linea &l : p.lineeVoci)
            (orizzontale(l) ? orizzontali : verticali).push_back(l);
        // A box: two upright sides of the same height, joined by lines across at both ends.
        const auto traverso = [&](float x1, float x2, float y) {
            return std::any_of(orizzontali.begin(), orizzontali.end(), [&](const Linea &l) {
                return l.y1 == y && std::min(l.x1, l.x2) == x1 && std::max(l.x1, l.x2) == x2;
            });
        };
        for (const Linea &a : verticali) {
            for (const Linea &b : verticali) {
                const Rettangolo r = {a.x1, b.x1, std::min(a.y1, a.y2), std::max(a.y1, a.y2)};
                if (a.x1 < b.x1 && r.alto == std::min(b.y1, b.y2) && r.basso == std::max(b.y1, b.y2)
                    && traverso(r.sinistra, r.destra, r.alto)
                    && traverso(r.sinistra, r.destra, r.basso))
                    caselleDisegnate.push_back(r);
            }
        }
        for (const Linea &l : orizzontali) {
            const bool lato = std::any_of(
                caselleDisegnate.begin(), caselleDisegnate.end(), [&](const Rettangolo &c) {
                    return (l.y1 == c.alto || l.y1 == c.basso) && std::min(l.x1, l.x2) == c.sinistra
                        && std::max(l.x1, l.x2) == c.destra;
                });
            if (!lato)
                righeDisegnate.push_back({std::min(l.x1, l.x2), std::max(l.x1, l.x2), l.y1, l.y1});
        }
        QCOMPARE(int(orizzontali.size()), int(righeDisegnate.size() + 2 * caselleDisegnate.size()));
        QCOMPARE(verticali.size(), 2 * caselleDisegnate.size());
    }
    int caselle = 0, righeRisposta = 0;
    std::map<int, std::set<float>> bordiSinistri; // of each column's rows: one, all left-aligned
    for (const auto &[chiave, riga] : p.righe) {
        const float y = chiave.second;
        const float base = baseDelTesto(riga.front());
        const float inizio = riga.front().x;
        const auto dellaRiga
            = [&](const Rettangolo &r) { return colonnaDi(r.sinistra) == chiave.first; };
        std::vector<Rettangolo> sue, linee;
        for (const Rettangolo &c : caselleDisegnate)
            if (dellaRiga(c) && c.alto < base && c.basso > base)
                sue.push_back(c);
        for (const Rettangolo &l : righeDisegnate)
            if (dellaRiga(l) && l.alto > base && l.alto - base < g().passoRiga / 2)
                linee.push_back(l);
        QCOMPARE(int(sue.size() + linee.size()), 1);
        const Rettangolo posto = sue.empty() ? linee.front() : sue.front();
        bordiSinistri[chiave.first].insert(std::min(inizio, posto.sinistra));
        QVERIFY(posto.destra - posto.sinistra >= kStanzaMinima - kTolleranza);
        const auto dentro = std::count_if(riga.begin(), riga.end(), [&](const Voce &v) {
            return v.x >= posto.sinistra && v.x < posto.destra;
        });
        QCOMPARE(int(dentro), soluzioni ? 1 : 0);
        if (!sue.empty()) {
            ++caselle;
            QVERIFY(posto.basso - posto.alto >= kStanzaMinima - kTolleranza);
            QVERIFY(posto.alto < y);
            continue;
        }
        ++righeRisposta;
        // The nearest ink above the line across its length: texts' baselines, lines, boxes.
        float sopra = 0;
        for (const auto &[altra, testiAltri] : p.righe)
            for (const Voce &v : testiAltri)
                if (v.y < y && destraDelTesto(v) > posto.sinistra && v.x < posto.destra)
                    sopra = std::max(sopra, baseDelTesto(v));
        for (const Linea &l : p.lineeVoci)
            if (std::max(l.y1, l.y2) < posto.alto - 1 && std::max(l.x1, l.x2) > posto.sinistra
                && std::min(l.x1, l.x2) < posto.destra)
                sopra = std::max(sopra, std::max(l.y1, l.y2));
        for (const Voce &v : p.intestazione)
            sopra = std::max(sopra, baseDelTesto(v));
        QVERIFY2(posto.alto - sopra >= kStanzaMinima - kTolleranza,
                 qPrintable(QString::number((posto.alto - sopra) / kTwipPerMm)));
    }
    QCOMPARE(bordiSinistri.size(), std::size_t(2));
    for (const auto &[c, bordi] : bordiSinistri)
        QCOMPARE(int(bordi.size()), 1);
    int fattori = 0;
    for (int i = 1; i <= kEserciziAdattati; ++i)
        for (int j = 1; j <= kOperazioniAdattate; ++j)
            fattori += s.dati.TestoAlunni[i][j].find('.') != std::string::npos;
    QCOMPARE(caselle, fattori);
    QCOMPARE(righeRisposta, kVociAdattate - fattori);

    // The times table is never squeezed under the items: it has a page of its own (tavola()).
    QVERIFY(p.tavola.empty());
    QVERIFY(p.cornice.empty());
}

void TstPaginaAltaLeggibilita::altrePagineInvariate_data()
{
    QTest::addColumn<Soluzioni>("soluzioni");
    QTest::newRow("una pagina di soluzioni per scheda") << Soluzioni::PaginaPerScheda;
    QTest::newRow("senza soluzioni") << Soluzioni::Nessuna;
}

// A set with two adapted sheets differs from the set without them in those sheets' pages only,
// each followed by its times table's page: every other page gets the same texts, fonts, sizes
// and places, and the sheet's own type again.
void TstPaginaAltaLeggibilita::altrePagineInvariate()
{
    QFETCH(Soluzioni, soluzioni);
    const RicettaScheda r = ricetta(2, 3);
    StampanteRegistratrice senza({"Andika", "Courier New"});
    StampanteRegistratrice con({"Andika", "Courier New"});
    QCOMPARE(StampaClasse(senza, componiSerie(r, kCopieIniziali), soluzioni),
             EsitoStampa::Stampata);
    QCOMPARE(StampaClasse(con, componiSerie(r, kCopieIniziali, {schede({3, 17}), true}), soluzioni),
             EsitoStampa::Stampata);
    QCOMPARE(con.pagine().size(), senza.pagine().size() + 2);
    // Pages of the set with them, by the set's page without them: sheet 3 and its table are
    // pages 3 and 4, sheet 17 and its table 18 and 19 (both after one table more).
    std::set<std::size_t> adattate = {2, 17}, tavole = {3, 18};
    if (soluzioni == Soluzioni::PaginaPerScheda)
        adattate.insert({kCopieIniziali + 2 + 2, kCopieIniziali + 16 + 2});
    std::size_t kSenza = 0;
    for (std::size_t k = 0; k < con.pagine().size(); ++k) {
        if (tavole.count(k)) {
            QCOMPARE(con.pagine()[k].front().testo, std::string("Tavola pitagorica"));
            QCOMPARE(con.pagine()[k].front().font, std::string(kAndika));
            continue;
        }
        if (adattate.count(k)) {
            QVERIFY(con.pagine()[k] != senza.pagine()[kSenza]);
            QCOMPARE(con.pagine()[k].front().font, std::string(kAndika));
            ++kSenza;
            continue;
        }
        QVERIFY2(con.pagine()[k] == senza.pagine()[kSenza], qPrintable(QString::number(k + 1)));
        QVERIFY(con.lineePagine()[k] == senza.lineePagine()[kSenza]);
        ++kSenza;
    }
}

// A compact key holds an adapted sheet's block as it holds the others, with its 20 items only,
// marked; the blocks that follow move up, and every sheet's block is there once.
void TstPaginaAltaLeggibilita::soluzioniCompatte()
{
    const auto serie = componiSerie(ricetta(1, 2), 9, {schede({1, 2, 9}), false});
    StampanteRegistratrice stampante;
    QCOMPARE(StampaClasse(stampante, serie, Soluzioni::Compatte), EsitoStampa::Stampata);
    // 12 x 10 sheets take two blocks a page; the three adapted ones take far less room.
    QCOMPARE(int(stampante.pagine().size()), 9 + 4);
    std::vector<Voce> chiavi;
    for (std::size_t k = 9; k < stampante.pagine().size(); ++k)
        chiavi.insert(chiavi.end(), stampante.pagine()[k].begin(), stampante.pagine()[k].end());
    for (const SchedaClasse &s : serie) {
        const std::string intestazione
            = rigaSoluzioni(s) + (s.ricetta.altaLeggibilita ? ", alta leggibilità" : "");
        const auto inizio = std::find_if(chiavi.begin(), chiavi.end(),
                                         [&](const Voce &v) { return v.testo == intestazione; });
        QVERIFY2(inizio != chiavi.end(), intestazione.c_str());
        const int esercizi = s.ricetta.altaLeggibilita ? kEserciziAdattati : s.ricetta.esercizi;
        const int operazioni
            = s.ricetta.altaLeggibilita ? kOperazioniAdattate : s.ricetta.operazioni;
        auto v = inizio + 1;
        for (int i = 1; i <= esercizi; ++i)
            for (int j = 1; j <= operazioni; ++j, ++v)
                QCOMPARE(v->testo, s.dati.TestoDocenti[i][j]);
        // Then the next block's heading or the footer: no item of the block is left over.
        QVERIFY(v == chiavi.end() || v->testo.starts_with("Soluzioni della scheda")
                || v->y >= 15100);
    }
}

void TstPaginaAltaLeggibilita::carattereSostituto_data()
{
    QTest::addColumn<QStringList>("offerti");
    QTest::addColumn<QString>("font");
    QTest::addColumn<bool>("avviso");
    QTest::newRow("OpenDyslexic") << QStringList {"Courier New", "DejaVu Sans", "OpenDyslexic"}
                                  << "OpenDyslexic" << false;
    // This machine's fontconfig answers "sans-serif" with DejaVu Sans.
    QTest::newRow("nessun carattere adatto")
        << QStringList {"Courier New", "DejaVu Sans"} << "DejaVu Sans" << true;
    QTest::newRow("nemmeno il sans-serif") << QStringList {"Courier New"} << "Courier New" << true;
}

// Without a readable type the adapted pages are printed all the same, in the best stand-in, and
// the teacher is told what to install.
void TstPaginaAltaLeggibilita::carattereSostituto()
{
    QFETCH(QStringList, offerti);
    QFETCH(QString, font);
    QFETCH(bool, avviso);
    std::vector<std::string> nomi;
    for (const QString &o : offerti)
        nomi.push_back(o.toStdString());
    StampanteRegistratrice stampante(nomi);
    const FontPagine scelti = FontDellePagine(stampante);
    QCOMPARE(QString::fromStdString(scelti.leggibile.nome), font);
    QCOMPARE(scelti.scheda, std::string("Courier New"));
    const QString testo = QString::fromStdString(avvisoFontLeggibile(scelti.leggibile));
    QCOMPARE(testo.isEmpty(), !avviso);
    if (avviso) {
        QVERIFY(testo.contains(QStringLiteral("fonts-sil-andika")));
        QVERIFY(testo.endsWith(QStringLiteral("stampate in ") + font + QLatin1Char('.')));
    }
    const auto serie = componiSerie(ricetta(0, 1), 2, {schede({1}), false});
    QCOMPARE(StampaClasse(stampante, serie, Soluzioni::Nessuna), EsitoStampa::Stampata);
    for (const Voce &v : stampante.pagine().at(0))
        QCOMPARE(QString::fromStdString(v.font), font);
    for (const Voce &v : stampante.pagine().at(1))
        QCOMPARE(v.font, std::string("Courier New"));
}

// The window's preview of an adapted sheet is the adapted page, the one the pupil writes on,
// with or without its table's page after it; between the items and the footer, nothing.
void TstPaginaAltaLeggibilita::anteprima()
{
    const auto conTavola = componiSerie(ricetta(2, 1), 2, {schede({2}), true});
    const auto senzaTavola = componiSerie(ricetta(2, 1), 2, {schede({2}), false});
    const QImage adattata = anteprimaPaginaAlunni(conTavola[1], 50);
    const QImage normale = anteprimaPaginaAlunni(conTavola[0], 50);
    QVERIFY(!adattata.isNull());
    QCOMPARE(adattata.size(), normale.size());
    QVERIFY(adattata != normale);
    auto scuri = [](const QImage &im) {
        int n = 0;
        for (int y = im.height() * 66 / 100; y < im.height() * 85 / 100; ++y)
            for (int x = 0; x < im.width(); ++x)
                n += qGray(im.pixel(x, y)) < 128;
        return n;
    };
    QCOMPARE(scuri(adattata), 0);
    QCOMPARE(scuri(anteprimaPaginaAlunni(senzaTavola[1], 50)), 0);
}

void TstPaginaAltaLeggibilita::paginaColonna_data()
{
    QTest::addColumn<int>("cifre");
    QTest::addColumn<int>("perScheda");
    QTest::addColumn<bool>("prova");
    QTest::addColumn<int>("quante"); // blocks on the adapted page, worked out by hand below
    // 1 cm squares: 17 across the body's 10 000 twips, 21 down its 12 000 (below the larger
    // instruction, above the footer); blocks two squares apart; at most four operations.
    // 2 x 1: blocks 4 squares wide (3 digits and the signs), 5 tall: 3 a row, 3 rows: 4 of 12.
    QTest::newRow("2 per 1, 12 a 5 mm") << int(CifreColonna::DuePerUno) << 12 << false << 4;
    // 3 x 2 with the cross: 5 + 1 + 5 wide, 9 tall (letters, 2 carry rows, factors, the sum's
    // carries, 2 partial products, result): 1 a row, 2 rows: 2 of 6.
    QTest::newRow("3 per 2, prova del nove") << int(CifreColonna::TrePerDue) << 6 << true << 2;
    // 2 x 2: 5 wide, 9 tall: 2 a row, 2 rows: all 3.
    QTest::newRow("2 per 2, tre sole") << int(CifreColonna::DuePerDue) << 3 << false << 3;
}

// A column sheet for high readability: its first operations only, at most four, on 1 cm squares,
// digits of 16 points, every text in the readable type, the times table on the next page; the
// sheets around it as in the set without it.
void TstPaginaAltaLeggibilita::paginaColonna()
{
    QFETCH(int, cifre);
    QFETCH(int, perScheda);
    QFETCH(bool, prova);
    QFETCH(int, quante);
    RicettaScheda r;
    r.versione = kVersioneColonna;
    r.fonte = FonteScheda::Colonna;
    r.colonna.cifre = static_cast<CifreColonna>(cifre);
    r.colonna.riporti = RiportiColonna::Misti;
    r.colonna.quadretti = QuadrettiColonna::Cinque;
    r.colonna.provaDelNove = prova;
    r.colonna.perScheda = static_cast<std::int16_t>(perScheda);
    r.seme = std::uint64_t(0x2718) << kBitNumeroScheda;
    QVERIFY(ricettaValida(r));
    StampanteRegistratrice senza({"Andika", "Courier New"});
    StampanteRegistratrice con({"Andika", "Courier New"});
    const auto serieSenza = componiSerie(r, 3);
    const auto serie = componiSerie(r, 3, {schede({2}), true});
    QCOMPARE(StampaClasse(senza, serieSenza, Soluzioni::PaginaPerScheda), EsitoStampa::Stampata);
    QCOMPARE(StampaClasse(con, serie, Soluzioni::PaginaPerScheda), EsitoStampa::Stampata);
    // Pupils 1, 2 and its table, 3; keys 1, 2, 3.
    QCOMPARE(con.pagine().size(), senza.pagine().size() + 1);
    QVERIFY(serie[1].moltiplicazioni == serieSenza[1].moltiplicazioni);
    for (const auto &[k, kSenza] :
         {std::pair(0, 0), std::pair(3, 2), std::pair(4, 3), std::pair(6, 5)})
        QVERIFY(con.pagine()[std::size_t(k)] == senza.pagine()[std::size_t(kSenza)]);

    for (const std::size_t n : {std::size_t(1), std::size_t(5)}) {
        const auto &testi = con.pagine()[n];
        for (const Voce &v : testi)
            QCOMPARE(v.font, std::string(kAndika));
        // The grid: upright lines 1 cm apart.
        std::set<float> xGriglia;
        for (const Linea &l : con.lineePagine()[n])
            if (l.x1 == l.x2 && l.tratto.nero < 1)
                xGriglia.insert(l.x1);
        QVERIFY(xGriglia.size() > 10);
        for (auto a = xGriglia.begin(), b = std::next(a); b != xGriglia.end(); ++a, ++b)
            QVERIFY(std::abs(*b - *a - 10 * kTwipPerMm) < 1);
        // The factors' digits at 16 points, the first operations of the sheet's own, in order.
        QString cifreStampate;
        for (const Voce &v : testi)
            if (v.testo.size() == 1 && std::isdigit(static_cast<unsigned char>(v.testo[0]))
                && std::abs(v.punti - 16) < 0.01f)
                cifreStampate += QString::fromStdString(v.testo);
        // As many blocks as fit, never more than four; on the pupils' page the factors only,
        // each row written from the right.
        QCOMPARE(int(std::count_if(testi.begin(), testi.end(),
                                   [](const Voce &v) { return v.testo == "×"; })),
                 quante);
        // The grid ends above the footer, and every block lies wholly on it.
        const float piede = kGeometriaAltaLeggibilita.yPiede[0];
        float alto = 1e9f, basso = 0;
        for (const Linea &l : con.lineePagine()[n])
            if (l.tratto.nero < 1) {
                alto = std::min({alto, l.y1, l.y2});
                basso = std::max({basso, l.y1, l.y2});
            }
        QVERIFY2(basso < piede, qPrintable(QString::number(basso)));
        for (const Voce &v : testi)
            if (v.operazione == StampanteRegistratrice::Operazione::Print && v.y > alto
                && v.y < piede)
                QVERIFY2(
                    v.y + v.punti * 20 <= basso,
                    qPrintable(QString::fromStdString(v.testo) + " at " + QString::number(v.y)));
        if (n != 1)
            continue;
        QString attese;
        for (int k = 0; k < quante; ++k) {
            const OperazioneColonna &o = serie[1].moltiplicazioni[std::size_t(k)];
            for (const int f : {o.a, o.b}) {
                QString c = QString::number(f);
                std::reverse(c.begin(), c.end());
                attese += c;
            }
        }
        QCOMPARE(cifreStampate, attese);
    }
    // Compact keys: its block holds those operations only, marked; the others all theirs.
    StampanteRegistratrice compatte({"Andika", "Courier New"});
    QCOMPARE(StampaClasse(compatte, serie, Soluzioni::Compatte), EsitoStampa::Stampata);
    std::map<std::string, int> segniPerBlocco;
    std::string blocco;
    for (std::size_t k = 4; k < compatte.pagine().size(); ++k)
        for (const Voce &v : compatte.pagine()[k]) {
            if (v.testo.rfind("Soluzioni della scheda", 0) == 0)
                blocco = v.testo;
            else if (v.testo == "×")
                ++segniPerBlocco[blocco];
        }
    QCOMPARE(int(segniPerBlocco.size()), 3);
    for (const SchedaClasse &s : serie) {
        const bool adattata = s.ricetta.altaLeggibilita;
        const std::string intestazione = rigaSoluzioni(s) + (adattata ? ", alta leggibilità" : "");
        QCOMPARE(segniPerBlocco[intestazione], adattata ? quante : perScheda);
    }

    // Its times table right after it, in its type, with its code.
    const auto &tavola = con.pagine()[2];
    QCOMPARE(int(tavola.size()), 1 + 121 + 1);
    QCOMPARE(tavola.back().testo, rigaCodice(serie[1]));
    for (const Voce &v : tavola)
        QCOMPARE(v.font, std::string(kAndika));
}

// From the PDF: on the adapted page only the readable type, embedded; its words at 16 and 10
// points, as that face's advances show; the other pages' words where the set without the
// option puts them, to the hundredth of a point.
void TstPaginaAltaLeggibilita::dalPdf()
{
    QTemporaryDir cartella;
    const RicettaScheda r = ricetta(2, 4);
    StampantePdf senza, con;
    QCOMPARE(StampaClasse(senza, componiSerie(r, 4), Soluzioni::PaginaPerScheda),
             EsitoStampa::Stampata);
    const auto serie = componiSerie(r, 4, {schede({2}), false});
    QCOMPARE(StampaClasse(con, serie, Soluzioni::PaginaPerScheda), EsitoStampa::Stampata);
    const QString pdfSenza = salva(cartella, QStringLiteral("senza.pdf"), senza.documento());
    const QString pdfCon = salva(cartella, QStringLiteral("con.pdf"), con.documento());
    QVERIFY(!pdfSenza.isEmpty() && !pdfCon.isEmpty());

    for (const int pagina : {2, 6})
        QCOMPARE(fontDelPdf(pdfCon, pagina), QStringList {QStringLiteral("Andika yes")});
    for (const int pagina : {1, 3, 4, 5, 7, 8}) {
        const auto a = parolePdf(pdfCon, pagina);
        QVERIFY(!a.isEmpty());
        QVERIFY2(a == parolePdf(pdfSenza, pagina), qPrintable(QString::number(pagina)));
        QCOMPARE(fontDelPdf(pdfCon, pagina), fontDelPdf(pdfSenza, pagina));
    }

    // Sizes: pdftotext's box of a word is the face's ascent and descent at the word's size.
    QFont andika(QString::fromLatin1(kAndika));
    andika.setPixelSize(1000);
    const QFontMetricsF metriche(andika);
    const auto punti = [&](const ParolaPdf &p) {
        return (p.yMax - p.y) * 1000 / (metriche.ascent() + metriche.descent());
    };
    const auto parole = parolePdf(pdfCon, 2);
    const double primoPiede
        = kGeometriaAltaLeggibilita.yPiede[0] / 20.0; // twips to points, from the sheet's corner
    QStringList voci;
    for (const ParolaPdf &p : parole) {
        QVERIFY2(p.x >= 0 && p.xMax <= kAreaLarghezza / 20 && p.yMax <= kAreaAltezza / 20,
                 qPrintable(p.testo));
        const double attesi = p.y >= primoPiede - 1 ? 10 : 16;
        // The sign is set larger, as tall as the digits (perAltoQuantoLeCifre()).
        if (p.testo != QStringLiteral("×"))
            QVERIFY2(std::abs(punti(p) - attesi) < 0.05,
                     qPrintable(p.testo + QLatin1Char(' ') + QString::number(punti(p))));
        // Below the instruction (the sign, larger, starts higher than the digits).
        if (p.y > 110 && p.y < primoPiede - 1)
            voci.append(p.testo);
    }
    // It needs no more of the printable area than the set's ordinary pages.
    double destra = 0, basso = 0, destraNormale = 0, bassoNormale = 0;
    for (const ParolaPdf &p : parole) {
        destra = std::max(destra, p.xMax);
        basso = std::max(basso, p.yMax);
    }
    for (const ParolaPdf &p : parolePdf(pdfCon, 1)) {
        destraNormale = std::max(destraNormale, p.xMax);
        bassoNormale = std::max(bassoNormale, p.yMax);
    }
    QVERIFY(destra <= destraNormale);
    QVERIFY2(basso <= bassoNormale,
             qPrintable(QStringLiteral("%1 > %2").arg(basso).arg(bassoNormale)));
    // The words of the items are those of the sheet's first 20, however pdftotext orders them.
    QStringList attese;
    for (int i = 1; i <= kEserciziAdattati; ++i)
        for (int j = 1; j <= kOperazioniAdattate; ++j)
            attese.append(rigaAttesa(serie[1], i, j, false));
    voci.sort();
    attese.sort();
    QCOMPARE(voci, attese);
}

// The PDF of a set, its sheets named adapted, written to the folder; empty if it could not be.
QString pdfDellaSerie(const QTemporaryDir &cartella, const RicettaScheda &r, int copie,
                      const ImpaginazioneSerie &impaginazione, Soluzioni soluzioni)
{
    StampantePdf stampante;
    if (StampaClasse(stampante, componiSerie(r, copie, impaginazione), soluzioni)
        != EsitoStampa::Stampata)
        return {};
    return salva(cartella, QStringLiteral("serie.pdf"), stampante.documento());
}

void TstPaginaAltaLeggibilita::perAltoQuantoLeCifre_data()
{
    QTest::addColumn<RicettaScheda>("r");
    QTest::addColumn<int>("pagina");
    QTest::newRow("tabelline, alunni") << ricetta(2, 4) << 1;
    QTest::newRow("tabelline, soluzioni") << ricetta(0, 2) << 2;
    QTest::newRow("in colonna, alunni")
        << ricettaColonna(CifreColonna::TrePerDue, RiportiColonna::Con, true) << 1;
    QTest::newRow("in colonna, soluzioni")
        << ricettaColonna(CifreColonna::DuePerUno, RiportiColonna::Misti, false) << 2;
}

// On the rendered page the "×" is at least as tall as the digits, whatever the readable face
// draws, and the middle of its ink is level with theirs.
void TstPaginaAltaLeggibilita::perAltoQuantoLeCifre()
{
    QFETCH(RicettaScheda, r);
    QFETCH(int, pagina);
    QTemporaryDir cartella;
    const QString pdf
        = pdfDellaSerie(cartella, r, 1, {schede({1}), false}, Soluzioni::PaginaPerScheda);
    QVERIFY(!pdf.isEmpty());
    constexpr int kDpi = 288;
    const QImage immagine = prova::immaginePdf(pdf, pagina, kDpi);
    QVERIFY(!immagine.isNull());
    struct Inchiostro
    {
        double alto, basso;
        double altezza() const { return basso - alto; }
        double mezzo() const { return (alto + basso) / 2; }
    };
    std::vector<Inchiostro> segni, cifre;
    const double primoPiede = kGeometriaAltaLeggibilita.yPiede[0] / 20.0;
    for (const ParolaPdf &p : parolePdf(pdf, pagina)) {
        // The items' (or the blocks') numbers, not the header's or the footer's.
        if (p.y < 100 || p.y > primoPiede - 1)
            continue;
        const bool segno = p.testo == QStringLiteral("×");
        if (!segno && !soloCifre(p.testo))
            continue;
        const auto i = prova::inchiostroParola(immagine, kDpi, p);
        QVERIFY2(i, qPrintable(p.testo));
        (segno ? segni : cifre).push_back({i->first, i->second});
    }
    QVERIFY(!segni.empty());
    QVERIFY(cifre.size() > segni.size());
    double piuAlta = 0;
    for (const Inchiostro &c : cifre)
        piuAlta = std::max(piuAlta, c.altezza());
    constexpr double kPixel = 72.0 / kDpi;
    for (const Inchiostro &s : segni) {
        QVERIFY2(s.altezza() >= piuAlta - 2 * kPixel,
                 qPrintable(QStringLiteral("× %1 pt, digits %2 pt").arg(s.altezza()).arg(piuAlta)));
        // Level with the digits of its row: the nearest ones.
        const auto vicina
            = std::min_element(cifre.begin(), cifre.end(), [&](const auto &a, const auto &b) {
                  return std::abs(a.mezzo() - s.mezzo()) < std::abs(b.mezzo() - s.mezzo());
              });
        QVERIFY2(std::abs(vicina->mezzo() - s.mezzo()) <= 0.1 * piuAlta,
                 qPrintable(QString::number(vicina->mezzo() - s.mezzo())));
    }
}

void TstPaginaAltaLeggibilita::tavola_data()
{
    QTest::addColumn<RicettaScheda>("r");
    QTest::newRow("tabelline") << ricetta(1, 3);
    QTest::newRow("in colonna") << ricettaColonna(CifreColonna::TrePerDue, RiportiColonna::Con,
                                                  true);
}

// The times table of an adapted sheet, on its own page right after it, read back from the PDF:
// every product and heading at 16 points at least, in square cells of over 9 mm, across most of
// the sheet's width and down more than half its height, with only its title above it.
void TstPaginaAltaLeggibilita::tavola()
{
    QFETCH(RicettaScheda, r);
    QTemporaryDir cartella;
    const QString pdf = pdfDellaSerie(cartella, r, 2, {schede({2}), true}, Soluzioni::Nessuna);
    QVERIFY(!pdf.isEmpty());
    constexpr int kPagina = 3; // pupils 1, 2 and its table
    QFont andika(QString::fromLatin1(kAndika));
    andika.setPixelSize(1000);
    const QFontMetricsF metriche(andika);
    const auto punti = [&](const ParolaPdf &p) {
        return (p.yMax - p.y) * 1000 / (metriche.ascent() + metriche.descent());
    };
    const QList<ParolaPdf> parole = parolePdf(pdf, kPagina);
    QVERIFY(parole.size() > 2);
    QCOMPARE(parole[0].testo + u' ' + parole[1].testo, QStringLiteral("Tavola pitagorica"));
    const double ultimaRiga
        = std::max_element(parole.begin(), parole.end(), [](const auto &a, const auto &b) {
              return a.y < b.y;
          })->y;
    std::multiset<QString> attesi {QStringLiteral("×")}, trovati;
    for (int a = 1; a <= 10; ++a) {
        attesi.insert({QString::number(a), QString::number(a)});
        for (int b = 1; b <= 10; ++b)
            attesi.insert(QString::number(a * b));
    }
    double alto = 1e9, basso = 0;
    for (const ParolaPdf &p : parole.mid(2)) {
        if (p.y >= ultimaRiga - 0.5) // the code line
            continue;
        trovati.insert(p.testo);
        QVERIFY2(punti(p) >= 16 - 0.05, qPrintable(p.testo + u' ' + QString::number(punti(p))));
        alto = std::min(alto, p.y);
        basso = std::max(basso, p.yMax);
    }
    QVERIFY(trovati == attesi);

    // The grid from its lines: 12 uprights and 12 across, evenly spaced, the cells square.
    std::set<double> xs, ys;
    for (const prova::LineaPdf &l : prova::lineePdf(pdf, kPagina)) {
        if (l.punti > 3) // the headings' shading, painted as broad strokes
            continue;
        if (std::abs(l.da.x() - l.a.x()) < 0.01)
            xs.insert(std::round(l.da.x() * 10) / 10);
        else if (std::abs(l.da.y() - l.a.y()) < 0.01)
            ys.insert(std::round(l.da.y() * 10) / 10);
    }
    QVERIFY2(xs.size() >= 12 && ys.size() >= 12, qPrintable(QString::number(xs.size())));
    constexpr double kPuntiPerMm = 72 / 25.4;
    const auto passoMinimo = [](const std::set<double> &v) {
        double m = 1e9;
        for (auto a = v.begin(), b = std::next(a); b != v.end(); ++a, ++b)
            m = std::min(m, *b - *a);
        return m;
    };
    QVERIFY(passoMinimo(xs) >= 9 * kPuntiPerMm);
    QVERIFY(passoMinimo(ys) >= 9 * kPuntiPerMm);
    const double larghezza = *xs.rbegin() - *xs.begin(), altezza = *ys.rbegin() - *ys.begin();
    QVERIFY(std::abs(larghezza - altezza) < 1);
    constexpr double kFoglioLarghezza = 11906 / 20.0, kFoglioAltezza = 16838 / 20.0;
    QVERIFY2(larghezza >= 0.75 * kFoglioLarghezza, qPrintable(QString::number(larghezza)));
    QVERIFY(*xs.rbegin() <= kAreaLarghezza / 20);
    QVERIFY(altezza >= 0.5 * kFoglioAltezza);
    // Its numbers inside it; above it only the title, clear of it.
    QVERIFY(alto > *ys.begin() && basso < *ys.rbegin());
    QVERIFY(*ys.begin() - parole[0].yMax >= 5);
}

// The key of an adapted column sheet, read back from the PDF: every carry about 0.65 times the
// operation's digits (as on the ordinary keys), one for each carry worked out here by hand, and
// no digit (the cross's included) larger than the operation's.
void TstPaginaAltaLeggibilita::chiaveColonna()
{
    const RicettaScheda r = ricettaColonna(CifreColonna::TrePerDue, RiportiColonna::Con, true);
    QTemporaryDir cartella;
    const QString pdf
        = pdfDellaSerie(cartella, r, 1, {schede({1}), false}, Soluzioni::PaginaPerScheda);
    QVERIFY(!pdf.isEmpty());
    const SchedaClasse s = componiSerie(r, 1, {schede({1}), false})[0];
    QFont andika(QString::fromLatin1(kAndika));
    andika.setPixelSize(1000);
    const QFontMetricsF metriche(andika);
    const auto punti = [&](const ParolaPdf &p) {
        return (p.yMax - p.y) * 1000 / (metriche.ascent() + metriche.descent());
    };
    // Carries by hand: of each digit of the second factor times the first, but the last (it is
    // written as a digit of the partial product); of the sum of the partial products, but into
    // a column past the product's.
    int riporti = 0;
    // 3 x 2 with the cross on 1 cm squares: blocks 11 wide and 9 tall, one a row, two rows
    // (worked out as in paginaColonna).
    const int quante = 2;
    for (int k = 0; k < quante; ++k) {
        const OperazioneColonna &o = s.moltiplicazioni[std::size_t(k)];
        const QString a = QString::number(o.a), b = QString::number(o.b);
        std::vector<int> colonne(a.size() + b.size() + 1, 0);
        for (qsizetype j = 0; j < b.size(); ++j) {
            const int d = b[b.size() - 1 - j].digitValue();
            int c = 0;
            for (qsizetype i = 0; i < a.size(); ++i) {
                const int t = a[a.size() - 1 - i].digitValue() * d + c;
                c = t / 10;
                if (c != 0 && i + 1 < a.size())
                    ++riporti;
                colonne[std::size_t(i + j)] += t % 10;
            }
            colonne[std::size_t(a.size() + j)] += c;
        }
        if (b.size() > 1) {
            int c = 0;
            for (std::size_t col = 0; col < colonne.size(); ++col) {
                const int t = colonne[col] + c;
                c = t / 10;
                if (c != 0 && col + 1 < std::size_t(a.size() + b.size()))
                    ++riporti;
            }
        }
    }
    QVERIFY(riporti > 0);
    const double primoPiede = kGeometriaAltaLeggibilita.yPiede[0] / 20.0;
    double maggiore = 0;
    std::vector<double> grandezze;
    for (const ParolaPdf &p : parolePdf(pdf, 2))
        if (p.y > 110 && p.y < primoPiede - 1 && p.testo.size() == 1 && p.testo[0].isDigit()) {
            grandezze.push_back(punti(p));
            maggiore = std::max(maggiore, punti(p));
        }
    QVERIFY(std::abs(maggiore - kPuntiCifreLeggibili) < 0.05);
    int piccole = 0;
    for (const double g : grandezze) {
        if (std::abs(g - maggiore) < 0.05)
            continue;
        ++piccole;
        QVERIFY2(g >= 0.6 * maggiore && g <= 0.7 * maggiore, qPrintable(QString::number(g)));
    }
    QCOMPARE(piccole, riporti);
}

void TstPaginaAltaLeggibilita::rigaDelNome_data()
{
    QTest::addColumn<RicettaScheda>("r");
    QTest::addColumn<int>("pagina");
    QTest::addColumn<bool>("riga");
    QTest::newRow("tabelline, alunni") << ricetta(0, 1) << 1 << true;
    QTest::newRow("tabelline, soluzioni") << ricetta(0, 1) << 2 << false;
    QTest::newRow("in colonna, alunni")
        << ricettaColonna(CifreColonna::DuePerDue, RiportiColonna::Misti, false) << 1 << true;
    QTest::newRow("in colonna, soluzioni")
        << ricettaColonna(CifreColonna::DuePerDue, RiportiColonna::Misti, false) << 2 << false;
}

// A pupils' page for high readability has a rule to write the name on, right of its label and
// just under its baseline, over 45 mm long and ending before the score strip at the line's right
// end; a key, which names its sheet there, has none.
void TstPaginaAltaLeggibilita::rigaDelNome()
{
    QFETCH(RicettaScheda, r);
    QFETCH(int, pagina);
    QFETCH(bool, riga);
    QTemporaryDir cartella;
    const QString pdf
        = pdfDellaSerie(cartella, r, 1, {schede({1}), false}, Soluzioni::PaginaPerScheda);
    QVERIFY(!pdf.isEmpty());
    const QList<ParolaPdf> parole = parolePdf(pdf, pagina);
    QVERIFY(!parole.isEmpty());
    // The first line's last word before the score strip ("nome:" or the key's code), and where
    // the strip starts.
    double fine = 0, striscia = 1e9, alto = parole[0].y, basso = parole[0].yMax;
    for (const ParolaPdf &p : parole) {
        if (std::abs(p.y - alto) >= 0.5)
            continue;
        if (p.testo == "Esatte:")
            striscia = p.x;
        else if (p.x < striscia)
            fine = std::max(fine, p.xMax);
    }
    QCOMPARE(striscia < 1e9, riga);
    int trovate = 0;
    for (const prova::LineaPdf &l : prova::lineePdf(pdf, pagina))
        if (std::abs(l.da.y() - l.a.y()) < 0.01 && l.da.y() > alto && l.da.y() < basso + 8
            && std::min(l.da.x(), l.a.x()) > fine && std::max(l.da.x(), l.a.x()) < striscia
            && std::abs(l.a.x() - l.da.x()) >= 45 * 72 / 25.4 && l.trattini.isEmpty())
            ++trovate;
    QCOMPARE(trovate, riga ? 1 : 0);
}

QTEST_MAIN(TstPaginaAltaLeggibilita)
#include "tst_paginaaltaleggibilita.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// Pages with decimal numbers, read back from what they print: a column block's numbers read
// square by square with their commas, each key's result the exact product of the factors as
// read; the items of a sheet times 10, 100, 1000 whole, inside their column.
#include "DisposizioneColonna.h"
#include "GeneraPerDieci.h"
#include "SchedaClasse.h"
#include "StampaClasse.h"
#include "StampanteRegistratrice.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <set>

using namespace vorteno;
using namespace vorteno::prova;

Q_DECLARE_METATYPE(vorteno::RicettaColonna)
Q_DECLARE_METATYPE(vorteno::RicettaPerDieci)

namespace {

using Voce = StampanteRegistratrice::Voce;

struct Frazione
{
    std::int64_t num = 0;
    std::int64_t den = 1;
    static Frazione di(std::int64_t n, std::int64_t d)
    {
        const std::int64_t g = std::gcd(n, d);
        return {n / g, d / g};
    }
    bool operator==(const Frazione &) const = default;
};

// A row of a block as a pupil reads it: digits left to right, the comma where it stands.
struct Numero
{
    std::string cifre; // without the comma
    int decimali = 0;  // digits right of the comma
    int virgole = 0;
    Frazione valore() const
    {
        return Frazione::di(std::stoll(cifre), std::llround(std::pow(10, decimali)));
    }
};

std::vector<SchedaClasse> serie(const RicettaColonna &c)
{
    RicettaScheda r;
    r.versione = kVersioneColonna;
    r.fonte = FonteScheda::Colonna;
    r.colonna = c;
    r.seme = std::uint64_t(77) << kBitNumeroScheda;
    return componiSerie(r, 3);
}

// The prints of a row, left to right, read as a number; the comma must stand halfway between
// the squares of its two digits (the starts of same-size glyphs half a square apart).
Numero leggiRiga(std::vector<Voce> riga, double lato, QString &errore)
{
    std::sort(riga.begin(), riga.end(), [](const Voce &a, const Voce &b) { return a.x < b.x; });
    Numero n;
    for (std::size_t k = 0; k < riga.size(); ++k) {
        const std::string &t = riga[k].testo;
        if (t == ",") {
            ++n.virgole;
            if (k == 0 || k + 1 >= riga.size() || std::abs(riga[k].x - riga[k - 1].x - lato / 2) > 1
                || std::abs(riga[k + 1].x - riga[k].x - lato / 2) > 1)
                errore = "virgola fuori dalla riga tra due quadretti";
            n.decimali = 0;
            for (std::size_t d = k + 1; d < riga.size(); ++d)
                n.decimali += riga[d].testo.size() == 1 && std::isdigit(riga[d].testo[0]) ? 1 : 0;
        } else if (t.size() == 1 && std::isdigit(static_cast<unsigned char>(t[0]))) {
            n.cifre += t;
        }
    }
    return n;
}

int nove(const std::string &cifre)
{
    int s = 0;
    for (const char c : cifre)
        s += c - '0';
    return s % 9;
}

} // namespace

class TstPagineDecimali : public QObject
{
    Q_OBJECT

private slots:
    void colonnaConVirgola_data();
    void colonnaConVirgola();
    void perDieciNellaColonna_data();
    void perDieciNellaColonna();
};

void TstPagineDecimali::colonnaConVirgola_data()
{
    QTest::addColumn<RicettaColonna>("ricetta");
    const struct
    {
        const char *nome;
        CifreColonna cifre;
        VirgolaColonna virgola;
        bool prova;
    } casi[] = {
        {"3x1 nel primo", CifreColonna::TrePerUno, VirgolaColonna::NelPrimo, true},
        {"2x1 nel primo", CifreColonna::DuePerUno, VirgolaColonna::NelPrimo, false},
        {"4x1 nel primo", CifreColonna::QuattroPerUno, VirgolaColonna::NelPrimo, true},
        {"2x2 in entrambi", CifreColonna::DuePerDue, VirgolaColonna::InEntrambi, true},
        {"3x3 in entrambi", CifreColonna::TrePerTre, VirgolaColonna::InEntrambi, false},
        {"3x2 senza virgola", CifreColonna::TrePerDue, VirgolaColonna::Nessuna, true},
    };
    for (const auto &c : casi) {
        RicettaColonna r;
        r.cifre = c.cifre;
        r.riporti = RiportiColonna::Con;
        r.virgola = c.virgola;
        r.provaDelNove = c.prova;
        r.perScheda
            = static_cast<std::int16_t>(operazioniCheStanno(r.cifre, r.quadretti, r.provaDelNove));
        QTest::newRow(c.nome) << r;
    }
}

void TstPagineDecimali::colonnaConVirgola()
{
    QFETCH(RicettaColonna, ricetta);
    const std::vector<SchedaClasse> schede = serie(ricetta);
    StampanteRegistratrice stampante({"Courier New"});
    QCOMPARE(StampaClasse(stampante, schede, Soluzioni::PaginaPerScheda), EsitoStampa::Stampata);
    const auto &pagine = stampante.pagine();
    QCOMPARE(pagine.size(), 2 * schede.size());

    const DisposizioneColonna d = disponiColonna(ricetta);
    const FormaBlocco &f = d.forma;
    int blocchiLetti = 0;
    for (std::size_t p = 0; p < pagine.size(); ++p) {
        const bool soluzioni = p >= schede.size();
        const SchedaClasse &s = schede[p % schede.size()];
        float puntiCifre = 0;
        for (const Voce &v : pagine[p])
            if (v.operazione == StampanteRegistratrice::Operazione::Print && v.testo == "×")
                puntiCifre = v.punti;
        QVERIFY(puntiCifre > 0);
        for (std::size_t k = 0; k < s.moltiplicazioni.size(); ++k) {
            const double bx = kCorpoColonnaX + d.blocchi[k].colonna * d.lato;
            const double by = kCorpoColonnaY + d.blocchi[k].riga * d.lato;
            // The block's full-size prints but its cross's (beside or under it), by row.
            const double cx = bx + f.colonnaCroce() * d.lato, cy = by + f.rigaCroce() * d.lato;
            // (A text's top may stand above its square: under the operation, the cross's rows
            // are told by their squares' lower edges.)
            const auto nellaCroce = [&](const Voce &v) {
                if (!f.croceSotto)
                    return v.x >= bx + (f.colonnaSegni() + 1) * d.lato;
                return v.x >= cx - d.lato && v.x < cx + d.lato && v.y >= cy - 2 * d.lato
                    && v.y < cy + d.lato;
            };
            std::map<float, std::vector<Voce>> righe;
            std::vector<Voce> croce;
            for (const Voce &v : pagine[p]) {
                if (v.operazione != StampanteRegistratrice::Operazione::Print
                    || v.punti != puntiCifre || v.y < by || v.y >= by + f.righe() * d.lato
                    || v.x < bx - d.lato || v.x >= bx + f.colonne() * d.lato)
                    continue;
                if (nellaCroce(v))
                    croce.push_back(v);
                else
                    righe[v.y].push_back(v);
            }
            std::vector<Numero> numeri;
            for (const auto &[y, riga] : righe) {
                QString errore;
                numeri.push_back(leggiRiga(riga, d.lato, errore));
                QVERIFY2(errore.isEmpty(), qPrintable(errore));
            }
            const std::size_t attese = soluzioni ? 3 + (f.conSomma() ? f.cifreB : 0) : 2;
            QCOMPARE(numeri.size(), attese);
            const Numero &a = numeri[0], &b = numeri[1];
            QCOMPARE(int(a.cifre.size()), f.cifreA);
            QCOMPARE(int(b.cifre.size()), f.cifreB);
            QCOMPARE(a.virgole, ricetta.virgola == VirgolaColonna::Nessuna ? 0 : 1);
            QCOMPARE(b.virgole, ricetta.virgola == VirgolaColonna::InEntrambi ? 1 : 0);
            for (const Numero *n : {&a, &b})
                if (n->virgole > 0) {
                    QVERIFY(n->decimali >= 1 && n->decimali <= 2);
                    QVERIFY(n->cifre.back() != '0');
                    QVERIFY(int(n->cifre.size()) > n->decimali);
                }
            ++blocchiLetti;
            if (!soluzioni)
                continue;
            // Partial products carry no comma; the result its factors' places, and is their
            // exact product.
            for (std::size_t j = 2; j + 1 < numeri.size(); ++j)
                QCOMPARE(numeri[j].virgole, 0);
            const Numero &r = numeri.back();
            QCOMPARE(r.virgole, a.decimali + b.decimali > 0 ? 1 : 0);
            QCOMPARE(r.decimali, a.decimali + b.decimali);
            const Frazione pa = a.valore(), pb = b.valore();
            QCOMPARE(r.valore(), Frazione::di(pa.num * pb.num, pa.den * pb.den));
            if (ricetta.provaDelNove) {
                // The cross: first factor and second above, their product and the result
                // below, each reduced by nine from the digits alone.
                QCOMPARE(croce.size(), std::size_t(4));
                std::sort(croce.begin(), croce.end(), [](const Voce &u, const Voce &v) {
                    return std::pair(u.y, u.x) < std::pair(v.y, v.x);
                });
                const int na = nove(a.cifre), nb = nove(b.cifre);
                QCOMPARE(croce[0].testo, std::to_string(na));
                QCOMPARE(croce[1].testo, std::to_string(nb));
                QCOMPARE(croce[2].testo, std::to_string(na * nb % 9));
                QCOMPARE(croce[3].testo, std::to_string(nove(r.cifre)));
            }
        }
    }
    QCOMPARE(blocchiLetti, int(2 * schede.size() * schede.front().moltiplicazioni.size()));
}

void TstPagineDecimali::perDieciNellaColonna_data()
{
    QTest::addColumn<RicettaPerDieci>("ricetta");
    QTest::addColumn<int>("calcolo");
    QTest::newRow("interi, prodotto") << RicettaPerDieci {false, 0b111} << 0;
    QTest::newRow("decimali, un fattore") << RicettaPerDieci {true, 0b111} << 1;
    QTest::newRow("decimali per 1000, a caso") << RicettaPerDieci {true, 0b100} << 2;
}

void TstPagineDecimali::perDieciNellaColonna()
{
    QFETCH(RicettaPerDieci, ricetta);
    QFETCH(int, calcolo);
    RicettaScheda r;
    r.versione = kVersionePerDieci;
    r.fonte = FonteScheda::PerDieci;
    r.perDieci = ricetta;
    r.calcolo = static_cast<std::int16_t>(calcolo);
    r.seme = std::uint64_t(5) << kBitNumeroScheda;
    const std::vector<SchedaClasse> schede = componiSerie(r, 2);
    StampanteRegistratrice stampante({"Courier New"});
    QCOMPARE(StampaClasse(stampante, schede, Soluzioni::PaginaPerScheda), EsitoStampa::Stampata);
    const auto &pagine = stampante.pagine();
    QCOMPARE(pagine.size(), std::size_t(4));

    // The columns' starts, as on every drill page; an item ends (at 0.6 of its size a
    // character, a fifth for a thin space) before the next one's start.
    const float colonne[] = {1000, 3500, 6000, 8500, 11000};
    const std::string sottile = "\xe2\x80\x89";
    for (std::size_t p = 0; p < pagine.size(); ++p) {
        const bool soluzioni = p >= 2;
        const GrigliaTesti &testi
            = soluzioni ? schede[p % 2].dati.TestoDocenti : schede[p % 2].dati.TestoAlunni;
        // The item lines: the prints of the body, by line and column, their pieces joined.
        std::map<std::pair<float, int>, std::pair<std::string, float>> voci;
        for (const Voce &v : pagine[p]) {
            if (v.operazione != StampanteRegistratrice::Operazione::Print || v.y < 2000
                || v.y > 14600 || v.punti > 12)
                continue;
            const int c = int(std::upper_bound(std::begin(colonne), std::end(colonne), v.x)
                              - std::begin(colonne))
                - 1;
            auto &[testo, fine] = voci[{v.y, c}];
            if (!testo.empty()) {
                // A thin space: a gap of a fifth of the size after the piece before.
                QVERIFY(std::abs(v.x - fine - 0.2f * v.punti * 20) < 0.5f);
                testo += sottile;
            }
            std::size_t caratteri = 0;
            for (const char ch : v.testo)
                caratteri += (ch & 0xc0) != 0x80;
            testo += v.testo;
            fine = v.x + static_cast<float>(caratteri) * 0.6f * v.punti * 20;
            QVERIFY2(fine < colonne[c + 1] - 100, v.testo.c_str());
        }
        QCOMPARE(voci.size(), std::size_t(kEsercizi * kOperazioni));
        std::multiset<std::string> stampate, attese;
        for (const auto &[posto, voce] : voci)
            stampate.insert(voce.first);
        for (int i = 1; i <= kEsercizi; ++i)
            for (int j = 1; j <= kOperazioni; ++j)
                attese.insert(testi[std::size_t(i)][std::size_t(j)]);
        QCOMPARE(stampate, attese);
    }
}

QTEST_MAIN(TstPagineDecimali)
#include "tst_paginedecimali.moc"

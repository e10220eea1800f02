// SPDX-License-Identifier: GPL-3.0-or-later
// The class summary page after a set of review sheets, as the recording printer receives it.
#include "PaginaRiepilogo.h"
#include "RiepilogoClasse.h"
#include "StampaRipasso.h"
#include "StampaScheda.h"
#include "StampanteRegistratrice.h"

#include <QTest>

#include <algorithm>

using namespace vorteno;
using vorteno::prova::StampanteRegistratrice;
using Voce = StampanteRegistratrice::Voce;

Q_DECLARE_METATYPE(std::vector<vorteno::RigaRisultati>)

namespace {

using Coppie = std::vector<std::pair<int, int>>;

RigaRisultati riga(int numero, const Coppie &fatti, std::string alunno = {})
{
    RigaRisultati r;
    r.numero = numero;
    r.codice = "7KQ2M-XF03D";
    r.alunno = std::move(alunno);
    for (const auto &[a, b] : fatti)
        r.sbagliati.push_back({static_cast<int8_t>(a), static_cast<int8_t>(b)});
    return r;
}

// n pupils, the k-th missing its own fact k x 19 and every pupil the facts of `comuni`.
std::vector<RigaRisultati> classe(int n, const Coppie &comuni = {})
{
    std::vector<RigaRisultati> righe;
    for (int k = 0; k < n; ++k) {
        Coppie fatti = comuni;
        fatti.emplace_back(k % 19, 19);
        righe.push_back(riga(k + 1, fatti));
    }
    return righe;
}

float larghezza(const Voce &v)
{
    return float(QString::fromStdString(v.testo).size()) * 0.6f * v.punti * 20;
}

} // namespace

class TstPaginaRiepilogo : public QObject
{
    Q_OBJECT

private slots:
    void pagina_data();
    void pagina();
    void dopoIRipassi();
};

void TstPaginaRiepilogo::pagina_data()
{
    QTest::addColumn<std::vector<RigaRisultati>>("righe");
    // The texts of the page from the top, each part's lines in reading order (a column down,
    // then the next), "…" for lines left out of the check.
    QTest::addColumn<QStringList>("testi");
    QTest::newRow("tre schede") << std::vector {riga(1, {{4, 9}, {8, 9}}), riga(2, {{4, 9}}),
                                                riga(3, {}, "Rossi Mario")}
                                << QStringList {"Riepilogo della classe",
                                                "3 schede corrette, 2 con almeno un errore",
                                                "Da ripassare con tutta la classe: 4 × 9, 8 × 9",
                                                "Le operazioni più sbagliate",
                                                "4 × 9: 2 alunni",
                                                "8 × 9: 1 alunno",
                                                "Scheda per scheda",
                                                "Scheda 1, 7KQ2M-XF03D: 2 sbagliate",
                                                "Scheda 2, 7KQ2M-XF03D: 1 sbagliata",
                                                "Rossi Mario: tutte giuste",
                                                "Riepilogo stampato con Vorteno.1"};
    // 35 facts and 45 sheets: the page lists 29 and 39, then how many more.
    QStringList molti = {"Riepilogo della classe", "45 schede corrette, 45 con almeno un errore",
                         "Da ripassare con tutta la classe: 7 × 8", "Le operazioni più sbagliate",
                         "7 × 8: 45 alunni"};
    for (int k = 0; k < 19; ++k)
        molti << QString("%1 × 19: %2 alunni").arg(k).arg(k < 7 ? 3 : 2);
    molti << "…";
    molti << "e 6 altre operazioni"
          << "Scheda per scheda";
    for (int k = 1; k <= 39; ++k)
        molti << QString("Scheda %1, 7KQ2M-XF03D: %2 sbagliate").arg(k).arg(k <= 15 ? 3 : 2);
    molti << "e 6 altre schede"
          << "Riepilogo stampato con Vorteno.1";
    auto righeMolte = classe(45, {{7, 8}});
    for (int k = 0; k < 15; ++k) // fifteen facts more, 2 x 2 to 2 x 16, missed once each
        righeMolte[std::size_t(k)].sbagliati.push_back({2, static_cast<int8_t>(k + 2)});
    QTest::newRow("più di quante ne stanno") << righeMolte << molti;
}

// The parts of the page in order, each in its size, within the body's width.
void TstPaginaRiepilogo::pagina()
{
    QFETCH(std::vector<RigaRisultati>, righe);
    QFETCH(QStringList, testi);
    const RiepilogoClasse riepilogo = riepilogoClasse(righe);
    StampanteRegistratrice stampante;
    PagineDocumento pagine;
    pagine.push_back(std::make_unique<PaginaRiepilogo>(riepilogo));
    QCOMPARE(StampaDocumento(stampante, pagine), EsitoStampa::Stampata);
    QCOMPARE(stampante.pagine().size(), std::size_t(1));
    const auto &voci = stampante.pagine().front();

    QStringList letti;
    for (const Voce &v : voci) {
        letti << QString::fromStdString(v.testo);
        QVERIFY2(v.x >= 1000 && v.x + larghezza(v) <= 11100 && v.y >= 1000 && v.y <= 15700,
                 v.testo.c_str());
    }
    // "…" in the expected texts skips the lines up to the next one expected.
    qsizetype k = 0;
    for (qsizetype a = 0; a < testi.size(); ++a) {
        if (testi[a] == "…") {
            while (k < letti.size() && letti[k] != testi[a + 1])
                ++k;
            continue;
        }
        QVERIFY2(k < letti.size(), qPrintable(testi[a]));
        QCOMPARE(letti[k], testi[a]);
        ++k;
    }
    QCOMPARE(k, letti.size());
    // Titles larger than the lists; a list's later line lower, or in a column to the right.
    QCOMPARE(voci.front().punti, 14.0f);
    for (std::size_t v = 1; v + 1 < voci.size(); ++v)
        QVERIFY(voci[v].y > voci[v - 1].y || voci[v].x > voci[v - 1].x);
}

// The review document: every review sheet's pupils' page, then their keys, then the summary;
// on both sides the summary starts on a front.
void TstPaginaRiepilogo::dopoIRipassi()
{
    RicettaScheda r;
    r.fonte = FonteScheda::Tabelline;
    r.tabelline = 0x1e0;
    r.senzaRipetizioni = true;
    r.seme = 64 * 33;
    const auto serie = componiSerie(r, 3);
    std::string testo;
    for (const SchedaClasse &s : serie)
        testo += s.codice + ": " + s.dati.TestoA[1][1] + "x" + s.dati.TestoB[1][1] + "\n";
    const LetturaRisultati l = leggiRisultati(testo);
    QVERIFY(l.errori.empty());
    const auto ripassi = schedeDiRipasso(l.righe);
    const RiepilogoClasse riepilogo = riepilogoClasse(l.righe);
    for (const bool fronteRetro : {false, true}) {
        StampanteRegistratrice stampante;
        QCOMPARE(StampaDocumento(
                     stampante,
                     pagineRipasso(ripassi, Soluzioni::PaginaPerScheda, riepilogo, fronteRetro)),
                 EsitoStampa::Stampata);
        const auto &pagine = stampante.pagine();
        // Three sheets, three keys, the summary.
        // On both sides a blank back after each pupils' page and after the last key.
        QCOMPARE(pagine.size(), std::size_t(fronteRetro ? 7 + 4 : 7));
        QCOMPARE(pagine.back().front().testo, std::string(kTitoloRiepilogo));
        QCOMPARE((pagine.size() - 1) % 2, std::size_t(0));
        QCOMPARE(pagine.front().back().testo, rigaCodice(ripassi[0]));
        QVERIFY(rigaCodice(ripassi[0]).starts_with("Ripasso della scheda 1, codice "));
    }
}

QTEST_MAIN(TstPaginaRiepilogo)
#include "tst_paginariepilogo.moc"

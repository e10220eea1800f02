// SPDX-License-Identifier: GPL-3.0-or-later
// Time of a class set inside one process: composing its sheets from their recipes, drawing all
// their pages and finishing the PDF. Prints figures; asserts nothing.
//   bench_classe [RUNS] [COPIES] [LINES_FILE]   LINES_FILE receives every page's lines (page,
//   x, y, size, text) for the same set drawn by another PDF library.
#include "SchedaClasse.h"
#include "StampaClasse.h"
#include "StampantePdf.h"
#include "StampanteRegistratrice.h"

#include <QFile>
#include <QGuiApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

using namespace vorteno;
using Orologio = std::chrono::steady_clock;

namespace {

// Both figures are in milliseconds and come from the same sorted list of runs.
struct Misura
{
    double mediana;
    double minimo;
};

// Times each run of passo on its own, so the bookkeeping between runs stays out of the figures.
// volte must be at least 1: with no times there is neither a middle nor a first element to read.
// main guarantees this by raising the argument to 1.
Misura misura(int volte, const std::function<void()> &passo)
{
    std::vector<double> tempi;
    for (int k = 0; k < volte; ++k) {
        const auto t0 = Orologio::now();
        passo();
        tempi.push_back(std::chrono::duration<double, std::milli>(Orologio::now() - t0).count());
    }
    std::sort(tempi.begin(), tempi.end());
    // With 21 runs this takes index 10, the true middle; with an even count such as 4 it takes
    // index 2, the upper of the two middle values.
    return {tempi[tempi.size() / 2], tempi.front()};
}

void stampa(const char *cosa, Misura m)
{
    std::printf("%-56s median %8.3f ms   min %8.3f ms\n", cosa, m.mediana, m.minimo);
}

} // namespace

int main(int argc, char *argv[])
{
    // Qt chooses its platform plugin while the application object is built, so the variable has to
    // be set before that. A value already in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // atoi gives 0 for text that is not a number, which then becomes 1 run here and 1 copy below.
    const int volte = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    const int copie = argc > 2 ? std::clamp(std::atoi(argv[2]), 1, kCopieMassime) : 30;

    RicettaScheda base;
    base.calcolo = 2;
    base.livello = 4;
    // The shift leaves the lowest kBitNumeroScheda bits of the seed at zero.
    base.seme = std::uint64_t(123456) << kBitNumeroScheda;
    const std::vector<SchedaClasse> serie = componiSerie(base, copie);

    // The lines are written before anything is timed, so the file work does not touch the figures.
    if (argc > 3) {
        prova::StampanteRegistratrice registratrice;
        if (StampaClasse(registratrice, serie, Soluzioni::PaginaPerScheda) != EsitoStampa::Stampata)
            return 1;
        QFile f(QString::fromLocal8Bit(argv[3]));
        if (!f.open(QIODevice::WriteOnly))
            return 1;
        int numero = 0;
        for (const auto &pagina : registratrice.pagine()) {
            ++numero;
            for (const auto &r : pagina)
                f.write(QStringLiteral("%1\t%2\t%3\t%4\t%5\n")
                            .arg(numero)
                            .arg(r.x)
                            .arg(r.y)
                            .arg(r.punti)
                            .arg(QString::fromStdString(r.testo))
                            .toUtf8());
        }
    }

    QByteArray documento;
    // Each call builds a new printer, so no run adds to the document of the one before. The sheets
    // in serie are already composed, which keeps composing out of the drawing time.
    const auto insieme = [&] {
        StampantePdf pdf;
        StampaClasse(pdf, serie, Soluzioni::PaginaPerScheda);
        documento = pdf.documento();
    };
    insieme(); // fonts found and loaded once per process
    std::printf("class set: %d sheets, %d pages with one key page each, %d runs each\n", copie,
                2 * copie, volte);
    stampa("compose the sheets (recipe -> generator -> texts)",
           misura(volte, [&] { componiSerie(base, copie); }));
    stampa("draw every page and finish the PDF", misura(volte, insieme));
    std::printf("%-56s %lld bytes\n", "PDF size", static_cast<long long>(documento.size()));

    // The same number of column sheets: "3 per 2" with carries on 5-mm squares.
    RicettaScheda colonna;
    colonna.versione = kVersioneColonna;
    colonna.fonte = FonteScheda::Colonna;
    colonna.colonna.cifre = CifreColonna::TrePerDue;
    colonna.colonna.riporti = RiportiColonna::Con;
    colonna.colonna.quadretti = QuadrettiColonna::Cinque;
    colonna.seme = base.seme;
    const std::vector<SchedaClasse> serieColonna = componiSerie(colonna, copie);
    const auto insiemeColonna = [&] {
        StampantePdf pdf;
        StampaClasse(pdf, serieColonna, Soluzioni::PaginaPerScheda);
        documento = pdf.documento();
    };
    // This untimed call also replaces documento, so the size of the first set has to be printed
    // before it.
    insiemeColonna();
    // A separate recording printer draws the column set once, only to count its texts and lines
    // per page, outside the timings.
    prova::StampanteRegistratrice conta;
    StampaClasse(conta, serieColonna, Soluzioni::PaginaPerScheda);
    std::size_t testi = 0, linee = 0;
    for (const auto &pagina : conta.pagine())
        testi += pagina.size();
    for (const auto &pagina : conta.lineePagine())
        linee += pagina.size();
    std::printf("column set: %d sheets of 12 operations \"3 per 2\", 5-mm squares, %d pages\n",
                copie, 2 * copie);
    stampa("compose the column sheets", misura(volte, [&] { componiSerie(colonna, copie); }));
    stampa("draw every column page and finish the PDF", misura(volte, insiemeColonna));
    std::printf("%-56s %lld bytes, %zu operations, %zu lines\n", "PDF size",
                static_cast<long long>(documento.size()), testi, linee);
    return 0;
}

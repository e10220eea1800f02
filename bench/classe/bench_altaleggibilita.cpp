// SPDX-License-Identifier: GPL-3.0-or-later
// A class set of 25 with two sheets for high readability (and the times table) against the same
// set without them, inside one process: composing and drawing every page to a finished PDF.
// Prints figures and their ratio; asserts nothing. The goal is for the reader: within 1.1 times.
//   bench_altaleggibilita [RUNS]
#include "SchedaClasse.h"
#include "StampaClasse.h"
#include "StampantePdf.h"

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

double mediana(int volte, const std::function<void()> &passo)
{
    std::vector<double> tempi;
    for (int k = 0; k < volte; ++k) {
        const auto t0 = Orologio::now();
        passo();
        tempi.push_back(std::chrono::duration<double, std::milli>(Orologio::now() - t0).count());
    }
    std::sort(tempi.begin(), tempi.end());
    return tempi[tempi.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int volte = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;

    RicettaScheda base;
    base.calcolo = 2;
    base.livello = 4;
    base.seme = std::uint64_t(123456) << kBitNumeroScheda;
    ImpaginazioneSerie due;
    due.altaLeggibilita.set(2).set(16); // sheets 3 and 17
    due.tavolaPitagorica = true;

    QByteArray documento;
    const auto insieme = [&](const ImpaginazioneSerie &impaginazione) {
        return [&, impaginazione] {
            StampantePdf pdf;
            StampaClasse(pdf, componiSerie(base, kCopieIniziali, impaginazione),
                         Soluzioni::PaginaPerScheda);
            documento = pdf.documento();
        };
    };
    // Fonts found and loaded once per process, the readable type too.
    insieme({})();
    insieme(due)();
    std::printf("class set: %d sheets, one key page each, %d runs each, runs alternated\n",
                kCopieIniziali, volte);
    // Alternated in small rounds so that both see the same load.
    std::vector<double> senza, con;
    for (int k = 0; k < volte; ++k) {
        senza.push_back(mediana(1, insieme({})));
        con.push_back(mediana(1, insieme(due)));
    }
    std::sort(senza.begin(), senza.end());
    std::sort(con.begin(), con.end());
    const double ms = senza[senza.size() / 2], mc = con[con.size() / 2];
    std::printf("%-56s median %8.3f ms   min %8.3f ms\n", "25 sheets, none adapted", ms,
                senza.front());
    std::printf("%-56s median %8.3f ms   min %8.3f ms\n",
                "25 sheets, 3 and 17 adapted, times table", mc, con.front());
    std::printf("%-56s %.3f\n", "ratio adapted / plain (goal: at most 1.10)", mc / ms);
    std::printf("%-56s %lld bytes\n", "PDF size with the adapted sheets",
                static_cast<long long>(documento.size()));
    return 0;
}
